/*
 * Tests the best-time table gChallengeBests and the file it is saved to, inside a temporary
 * folder. Each test starts with the table cleared and saving allowed. A file opens with kFr01,
 * then holds the count and entries of difficulty 0, kFlex, the count and entries of difficulty 1,
 * the count and entries of difficulty 2, and a closing kFr01. Beyond the layout, the tests cover
 * refused or damaged files, levels outside 1 to 30, values below -1, strict improvement,
 * suppressed saves, loading once, and medal grades.
 */
#include "tests/modes/BestsFileTestSupport.h"
#include "tests/modes/RulesFixture.h"
#include "tests/support/TempFolder.h"

#include "modes/ChallengeBests.h"
#include "modes/ChallengeRules.h"
#include "settings/Settings.h"

namespace {

const int kFlex = makeTag("flex");

class ChallengeBestsTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // One test turns suppression on, so every test resets it here first.
        gSaveSuppressed = false;
        gChallengeBests.clear();
    }

    void TearDown() override
    {
        gChallengeBests.clear();
        TempFolderTest::TearDown();
    }

    // Reads the table's full row for one difficulty, where -1 means no best.
    static std::vector<int> bestsOf(int difficulty)
    {
        std::vector<int> bests;
        for (int level = 0; level < ChallengeBests::kEntriesPerDifficulty; ++level)
            bests.push_back(gChallengeBests.best(difficulty, level));
        return bests;
    }

    static void expectAllNone()
    {
        for (int difficulty = 0; difficulty < 3; ++difficulty)
            EXPECT_EQ(bestsOf(difficulty), std::vector<int>(32, -1)) << difficulty;
    }
};

TEST_F(ChallengeBestsTest, MissingEmptyOrForeignFileGivesNoBests)
{
    ensurePersonalBestsLoaded();
    expectAllNone();
    // Even with no file, the ensured load leaves the table non-empty, so a second ensure does not
    // read again.
    EXPECT_FALSE(gChallengeBests.isEmpty());

    writeFile(kChallengeBestsFileName, "");
    loadPersonalBests();
    expectAllNone();

    // A file with a different opening tag is refused as a whole.
    writeFile(kChallengeBestsFileName, fileWords({makeTag("fr02"), 2, 5, 6, kFlex, 0, 0, kFr01}));
    loadPersonalBests();
    expectAllNone();
}

TEST_F(ChallengeBestsTest, RoundTripWritesTheLayout)
{
    ensurePersonalBestsLoaded();
    EXPECT_TRUE(gChallengeBests.record(0, 1, 25));
    EXPECT_TRUE(gChallengeBests.record(2, 30, 4000));
    ASSERT_TRUE(savePersonalBests());

    // record(0, 1, 25) fills entry 1 of difficulty 0 after a none at entry 0. record(2, 30, 4000)
    // leaves 30 nones before entry 30 and one none after it.
    std::vector<int> expected = {kFr01, 32, -1, 25};
    appendNone(&expected, 30);
    expected.push_back(kFlex);
    expected.push_back(32);
    appendNone(&expected, 32);
    expected.push_back(32);
    appendNone(&expected, 30);
    expected.push_back(4000);
    appendNone(&expected, 1);
    expected.push_back(kFr01);
    EXPECT_EQ(wordsOf(readFile(kChallengeBestsFileName)), expected);

    gChallengeBests.clear();
    ensurePersonalBestsLoaded();
    EXPECT_EQ(gChallengeBests.best(0, 1), 25);
    EXPECT_EQ(gChallengeBests.best(2, 30), 4000);
    EXPECT_EQ(gChallengeBests.best(1, 1), -1);
}

TEST_F(ChallengeBestsTest, OnlyAStrictlyFasterRunReplacesTheBest)
{
    ensurePersonalBestsLoaded();
    EXPECT_TRUE(gChallengeBests.record(1, 5, 100));
    EXPECT_FALSE(gChallengeBests.record(1, 5, 100));
    EXPECT_FALSE(gChallengeBests.record(1, 5, 101));
    EXPECT_EQ(gChallengeBests.best(1, 5), 100);
    EXPECT_TRUE(gChallengeBests.record(1, 5, 99));
    EXPECT_EQ(gChallengeBests.best(1, 5), 99);
}

TEST_F(ChallengeBestsTest, LevelsAndDifficultiesOutsideTheLadderAreNeverStored)
{
    // A file that holds entries there (written by hand or damaged).
    std::vector<int> words = {kFr01, 40};
    for (int i = 0; i < 40; ++i)
        words.push_back(1000 + i);
    // Closes with an empty second and third list after the 40 difficulty-0 entries.
    words.insert(words.end(), {kFlex, 0, 0, kFr01});
    writeFile(kChallengeBestsFileName, fileWords(words));
    loadPersonalBests();
    EXPECT_EQ(gChallengeBests.best(0, 1), 1001);
    EXPECT_EQ(gChallengeBests.best(0, 30), 1030);
    // Entry 0 of the file held 1000 and entries 31 to 39 held values, yet all of them read as
    // none.
    for (int level : {0, -1, 31, 38, 39})
        EXPECT_EQ(gChallengeBests.best(0, level), -1) << level;

    ASSERT_TRUE(savePersonalBests());
    std::string before = readFile(kChallengeBestsFileName);
    for (int level : {0, -1, 31, 39, 1 << 30})
        EXPECT_FALSE(gChallengeBests.record(1, level, 5)) << level;
    for (int difficulty : {-1, 3})
        EXPECT_FALSE(gChallengeBests.record(difficulty, 3, 5)) << difficulty;
    EXPECT_EQ(gChallengeBests.best(3, 3), -1);
    ASSERT_TRUE(savePersonalBests());
    // The refused records left the file byte-for-byte unchanged.
    EXPECT_EQ(readFile(kChallengeBestsFileName), before);
    for (int difficulty = 1; difficulty < 3; ++difficulty)
        EXPECT_EQ(bestsOf(difficulty), std::vector<int>(32, -1)) << difficulty;
}

TEST_F(ChallengeBestsTest, HugeOrCutCountsKeepWhatArrived)
{
    struct Best {
        int difficulty, level, value;
    };
    struct Case {
        const char* what;
        std::vector<int> words;
        std::vector<Best> kept;   // every other best reads as none
    } cases[] = {
        // A count of a million with three entries behind it: the reader takes
        // the three and stops at the end of the data.
        {"first count 1,000,000", {kFr01, 1000000, -1, 50, 60}, {{0, 1, 50}, {0, 2, 60}}},
        // Counts outside 0..1,000,000 stop the read before anything is taken;
        // a third list behind a second count taken would show.
        {"first count 1,000,001", {kFr01, 1000001, -1, 50}, {}},
        {"second count -3", {kFr01, 2, -1, 70, kFlex, -3, 1, 2}, {{0, 1, 70}}},
        {"second count -1", {kFr01, 2, -1, 70, kFlex, -1, 2, -1, 90, kFr01}, {{0, 1, 70}}},
        // A cut second list keeps its first entries; a wrong separator stops
        // after the first list.
        {"first count 0, second list cut", {kFr01, 0, kFlex, 5, -1, 80}, {{1, 1, 80}}},
        {"wrong separator", {kFr01, 2, -1, 70, kFr01, 2, -1, 90}, {{0, 1, 70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(kChallengeBestsFileName, fileWords(c.words));
        loadPersonalBests();
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            std::vector<int> expected(32, -1);
            for (const Best& best : c.kept)
                if (best.difficulty == difficulty)
                    expected[best.level] = best.value;
            EXPECT_EQ(bestsOf(difficulty), expected) << "difficulty " << difficulty;
        }
    }
}

TEST_F(ChallengeBestsTest, EntriesBelowMinusOneReadAsNoBestSoARunCanBeatThem)
{
    // The -7 at level 1 and the lowest int at level 3 become none, as does the -5 in difficulty 1.
    // The 40 at level 2 is kept.
    writeFile(kChallengeBestsFileName, fileWords({kFr01, 4, -1, -7, 40, -2147483647 - 1, kFlex, 2, -1, -5, 0, kFr01}));
    loadPersonalBests();
    EXPECT_EQ(gChallengeBests.best(0, 1), -1);
    EXPECT_EQ(gChallengeBests.best(0, 2), 40);
    EXPECT_EQ(gChallengeBests.best(0, 3), -1);
    EXPECT_EQ(gChallengeBests.best(1, 1), -1);
    EXPECT_TRUE(gChallengeBests.record(0, 1, 500));
    EXPECT_TRUE(gChallengeBests.record(1, 1, 500));

    // Written by the game itself, which stores any time it is given, and read back afresh.
    struct Case {
        int stored, readBack;
    } cases[] = {{0, 0}, {-2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "best stored as " << c.stored);
        gChallengeBests.clear();
        // pad gives the emptied table its entries before record, in place of a load.
        gChallengeBests.pad();
        ASSERT_TRUE(gChallengeBests.record(2, 30, c.stored));
        ASSERT_TRUE(savePersonalBests());
        gChallengeBests.clear();
        loadPersonalBests();
        EXPECT_EQ(gChallengeBests.best(2, 30), c.readBack);
    }
}

TEST_F(ChallengeBestsTest, SaveLeavesTheFileAloneWhileSuppressed)
{
    writeFile(kChallengeBestsFileName, "old");
    gChallengeBests.pad();
    gChallengeBests.record(0, 2, 10);
    gSaveSuppressed = true;
    // A suppressed save reports failure and leaves the file's content untouched.
    EXPECT_FALSE(savePersonalBests());
    gSaveSuppressed = false;
    EXPECT_EQ(readFile(kChallengeBestsFileName), "old");
}

TEST_F(ChallengeBestsTest, LoadOnlyOnceUntilEmptied)
{
    writeFile(kChallengeBestsFileName, fileWords({kFr01, 2, -1, 70, kFlex, 0, 0, kFr01}));
    ensurePersonalBestsLoaded();
    EXPECT_EQ(gChallengeBests.best(0, 1), 70);
    writeFile(kChallengeBestsFileName, fileWords({kFr01, 2, -1, 30, kFlex, 0, 0, kFr01}));
    ensurePersonalBestsLoaded();
    // The table still holds 70 because the second ensure does not read the changed file; only
    // clear makes the next ensure load again.
    EXPECT_EQ(gChallengeBests.best(0, 1), 70);
    gChallengeBests.clear();
    ensurePersonalBestsLoaded();
    EXPECT_EQ(gChallengeBests.best(0, 1), 30);
}

class ChallengeMedalForLevelTest : public ChallengeBestsTest {
protected:
    void SetUp() override
    {
        ChallengeBestsTest::SetUp();
        // Fixes the settings the medal grade reads, so only the recorded best and ncm vary between
        // checks.
        settings.slowdownB = -1;
        settings.mainVariation = 0;
        settings.fasterClock = false;
        settings.levelRepeatsVariation = 0;
        ab.ncm = 1;
        gChallengeBests.pad();
    }

    Settings settings;
    AbSettings ab;
};

TEST_F(ChallengeMedalForLevelTest, GradesTheDifficultyZeroBestAgainstItsPar)
{
    // Level 1 at difficulty 0 has a par of 60 s.
    EXPECT_EQ(challengeMedalForLevel(1, settings, ab), kMedalNone);
    // Bests are graded only from difficulty 0.
    gChallengeBests.record(1, 1, 5);   // another difficulty's best counts for nothing
    EXPECT_EQ(challengeMedalForLevel(1, settings, ab), kMedalNone);
    gChallengeBests.record(0, 1, 43);
    // Against the 60 s par, 43 s earns bronze, 42 s silver and 21 s gold.
    EXPECT_EQ(challengeMedalForLevel(1, settings, ab), kMedalBronze);
    gChallengeBests.record(0, 1, 42);
    EXPECT_EQ(challengeMedalForLevel(1, settings, ab), kMedalSilver);
    gChallengeBests.record(0, 1, 21);
    EXPECT_EQ(challengeMedalForLevel(1, settings, ab), kMedalGold);
    ab.ncm = 0;
    // With ncm at 0 no medal is graded, and level 31 lies outside the ladder.
    EXPECT_EQ(challengeMedalForLevel(1, settings, ab), kMedalNone);
    EXPECT_EQ(challengeMedalForLevel(31, settings, ab), kMedalNone);
}

} // namespace
