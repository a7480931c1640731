/*
 * Checks the checksum helpers against fixed expected values, the 64-bit FNV-1 hash, the mapping
 * between characters and their index in a 64-symbol alphabet, and the random helpers built on
 * rand(). Several random tests reseed with srand and compare against raw rand() values, which
 * shows how many values each helper draws.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Core/Alphabet.h"
#include "Core/Hash.h"
#include "Core/Random.h"

TEST(Hash, ChecksumsOnKnownValues)
{
    struct Case { const char* text; int mod97; int mod4463; };
    const Case cases[] = {
        {"", 7, 2143},
        {"a", 91, 4414},
        {"ab", 36, 3232},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hashMod97(String(c.text)), c.mod97) << c.text;
        EXPECT_EQ(hashMod97(c.text), c.mod97) << c.text;
        EXPECT_EQ(hashMod4463(String(c.text)), c.mod4463) << c.text;
        // A length of -1 gives the same value as the whole text, so -1 means the text up to its
        // end.
        EXPECT_EQ(hashMod4463(c.text, -1), c.mod4463) << c.text;
    }
    // Only the first byte of "abc" is hashed here: the result is 91, the same as for "a".
    EXPECT_EQ(hashMod97("abc", 1), 91);
}

TEST(Hash, HighBytesCountUnsigned)
{
    // Taken as 255; a byte taken as -1 gives other values.
    EXPECT_EQ(hashMod97("\xff"), 61);
    EXPECT_EQ(hashMod4463("\xff"), 262);
}

TEST(Hash, LongerTextsMatchValuesWorkedOutElsewhere)
{
    // Reference values computed independently from the same rule.
    struct Case { const char* text; int mod97; int mod4463; };
    const Case cases[] = {
        {"h3p2l7g12345e0", 92, 1923},
        {"l3s1500t20000", 86, 2898},
        {"Kelzo!", 82, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hashMod97(c.text), c.mod97) << c.text;
        EXPECT_EQ(hashMod4463(c.text), c.mod4463) << c.text;
    }
}

TEST(Hash, Fnv1Over64Bits)
{
    const uint64_t offset = 14695981039346656037ull;
    // Hashing nothing leaves the starting value unchanged.
    EXPECT_EQ(fnv1Hash64("", offset), offset);
    // FNV-1 (multiply, then xor) of "a" from the standard offset basis.
    EXPECT_EQ(fnv1Hash64("a", offset), 0xaf63bd4c8601b7beull);
    // An explicit length of 2 over "ab" matches the form without a length, with the same seed 7.
    EXPECT_EQ(fnv1Hash64("ab", 2, 7), fnv1Hash64("ab", 7));
}

TEST(Alphabet, IndexesAndRoundTrip)
{
    // Digits take 0..9, then lower and upper case alternate: 'a' is 10, 'A' is 11, so 'z' is 10 +
    // 2*25 = 60 and 'Z' is 61.
    EXPECT_EQ(alphabetIndex('Z'), 61);
    EXPECT_EQ(alphabetIndex('z'), 60);
    EXPECT_EQ(alphabetIndex('a'), 10);
    EXPECT_EQ(alphabetIndex('A'), 11);
    // Every character outside the 64 symbols maps to 63, the same index as '-'.
    EXPECT_EQ(alphabetIndex('_'), 62);
    EXPECT_EQ(alphabetIndex('-'), 63);
    EXPECT_EQ(alphabetIndex(' '), 63);
    EXPECT_EQ(alphabetIndex('\xe9'), 63);
    for (int i = 0; i < 64; i++) {
        EXPECT_EQ(alphabetIndex(alphabetChar(i)), i);
        EXPECT_EQ(alphabetChar(i), kAlphabet64[i]);
    }
    // 'n' is 13 letters after 'a', so its index is 10 + 2*13 = 36.
    EXPECT_EQ(alphabetChar(36), 'n');
    EXPECT_EQ(alphabetChar(1), '1');
}

TEST(Random, ZeroRangesDrawNothing)
{
    srand(1234);
    int expected = rand();
    srand(1234);
    EXPECT_EQ(randomFloat(0.0f), 0.0f);
    EXPECT_EQ(randomSquared(0.0f), 0.0f);
    // The next value is still the first one after srand(1234), so neither zero-range call used
    // rand().
    EXPECT_EQ(rand(), expected);
}

TEST(Random, ValuesStayInRange)
{
    seedRandomZero();
    for (int i = 0; i < 1000; i++) {
        int below = randomBelow(7);
        EXPECT_TRUE(below >= 0 && below < 7);
        float f = randomFloat(2.0f);
        EXPECT_TRUE(f >= 0.0f && f <= 2.0f);
        float sq = randomSquared(3.0f);
        EXPECT_TRUE(sq >= 0.0f && sq <= 3.0f);
        int choice = weightedRandomChoice(50, 30, 20);
        EXPECT_TRUE(choice >= 0 && choice <= 2);
    }
    EXPECT_EQ(randomBelow(0), 0);
    EXPECT_EQ(weightedRandomChoice(100, 0), 0);
    EXPECT_EQ(weightedRandomChoice(0, 100), 1);
    // With all weights zero the last index, 1, is returned.
    EXPECT_EQ(weightedRandomChoice(0, 0), 1);
}

// A draw is one value of rand() taken as a fraction of 2^31, times the range.
TEST(Random, AFloatIsOneDrawOfRandScaledToTheRange)
{
    srand(99);
    const int first = rand();
    const int second = rand();
    srand(99);
    EXPECT_FLOAT_EQ(randomFloat(10.0f), float(10.0 * first / 2147483648.0));
    EXPECT_EQ(rand(), second) << "one value of rand() per draw";
}

TEST(Random, DistinctValuesFromTheRange)
{
    seedRandomZero();
    IntSet set;
    addRandomDistinct(set, 10);
    EXPECT_EQ(set.size(), 10u);
    EXPECT_GE(*set.begin(), 0);
    // The set is ordered, so begin and rbegin are its smallest and largest values; 10 itself may
    // appear.
    EXPECT_LE(*set.rbegin(), 10);
}
