/*
 * Tests the Frenzy best-times store: a global table of 45 slots, one per level index, where -1
 * means no best, saved to and loaded from a file of 32-bit words. Before each test the fixture
 * clears the table and allows saving, all inside a temporary folder. The tests check that a
 * missing, empty or foreign-tagged file gives no bests. They check that a save writes tag, count,
 * entries and tag again, and that only a lower time replaces a best. They also check that levels
 * outside 1..37 are never read or stored, how odd counts and values are read, and that a
 * suppressed save leaves the file alone.
 */
#include "tests/modes/BestsFileTestSupport.h"
#include "tests/support/TempFolder.h"

#include "Core/MemoryStream.h"
#include "modes/FrenzyBests.h"
#include "settings/Settings.h"

namespace {

class FrenzyBestsTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // Every test starts with saving allowed and an empty table; TearDown clears the table
        // again so no best reaches a later test in the same process.
        gSaveSuppressed = false;
        gFrenzyBests.clear();
    }

    void TearDown() override
    {
        gFrenzyBests.clear();
        TempFolderTest::TearDown();
    }

    // Reads all slots, index 0 through kEntries - 1, in order, so one comparison also covers the
    // slots that must stay -1.
    static std::vector<int> bests()
    {
        std::vector<int> all;
        for (int level = 0; level < FrenzyBests::kEntries; ++level)
            all.push_back(gFrenzyBests.best(level));
        return all;
    }
};

TEST_F(FrenzyBestsTest, MissingEmptyOrForeignFileGivesNoBests)
{
    ensureFrenzyBestsLoaded();
    EXPECT_EQ(bests(), std::vector<int>(45, -1));
    writeFile(kFrenzyBestsFileName, "");
    loadFrenzyBests();
    EXPECT_EQ(bests(), std::vector<int>(45, -1));
    // Count, entries and closing tag are well formed here; only the leading tag differs, and that
    // alone makes the load keep no best.
    writeFile(kFrenzyBestsFileName, fileWords({makeTag("flex"), 2, -1, 5000, kFr01}));
    loadFrenzyBests();
    EXPECT_EQ(bests(), std::vector<int>(45, -1));
}

TEST_F(FrenzyBestsTest, RoundTripWritesTheLayout)
{
    ensureFrenzyBestsLoaded();
    EXPECT_TRUE(gFrenzyBests.record(1, 61234));
    EXPECT_TRUE(gFrenzyBests.record(37, 300000));
    ASSERT_TRUE(saveFrenzyBests());

    // Expected words: tag, count 45, slot 0 (-1), slot 1 (61234), 35 empty slots for levels 2 to
    // 36, slot 37 (300000), 7 empty slots for 38 to 44, closing tag, which is 1 + 1 + 45 + 1 = 48
    // words.
    std::vector<int> expected = {kFr01, 45, -1, 61234};
    appendNone(&expected, 35);
    expected.push_back(300000);
    appendNone(&expected, 7);
    expected.push_back(kFr01);
    EXPECT_EQ(wordsOf(readFile(kFrenzyBestsFileName)), expected);

    // Clearing the table makes the next ensureFrenzyBestsLoaded read the file again, so these
    // checks see what was saved.
    gFrenzyBests.clear();
    ensureFrenzyBestsLoaded();
    EXPECT_EQ(gFrenzyBests.best(1), 61234);
    EXPECT_EQ(gFrenzyBests.best(37), 300000);
    EXPECT_EQ(gFrenzyBests.best(2), -1);
}

TEST_F(FrenzyBestsTest, EqualTimeKeepsTheBest)
{
    gFrenzyBests.pad();
    EXPECT_TRUE(gFrenzyBests.record(4, 70000));
    // Only a strictly lower time replaces the best; an equal or slower time returns false and
    // leaves 70000.
    EXPECT_FALSE(gFrenzyBests.record(4, 70000));
    EXPECT_FALSE(gFrenzyBests.record(4, 90000));
    EXPECT_TRUE(gFrenzyBests.record(4, 69999));
    EXPECT_EQ(gFrenzyBests.best(4), 69999);
}

TEST_F(FrenzyBestsTest, LevelsOutsideOneTo37ReadNothingAndAreNeverStored)
{
    // Each of the 45 slots holds 1000 + its index, so a kept value shows which slot it came from.
    std::vector<int> words = {kFr01, 45};
    for (int i = 0; i < 45; ++i)
        words.push_back(1000 + i);
    words.push_back(kFr01);
    writeFile(kFrenzyBestsFileName, fileWords(words));
    loadFrenzyBests();
    EXPECT_EQ(gFrenzyBests.best(1), 1001);
    EXPECT_EQ(gFrenzyBests.best(37), 1037);
    // Slots 0 and 38 to 44 are in the file yet read as -1, and indices outside 0..44 such as -1
    // and 45 also answer -1.
    for (int level : {0, -1, 38, 39, 44, 45})
        EXPECT_EQ(gFrenzyBests.best(level), -1) << level;

    ASSERT_TRUE(saveFrenzyBests());
    std::string before = readFile(kFrenzyBestsFileName);
    // Recording at any level outside 1..37, a huge index included, returns false and changes
    // nothing, which the identical file bytes confirm.
    for (int level : {0, -1, 38, 39, 1 << 30})
        EXPECT_FALSE(gFrenzyBests.record(level, 1)) << level;
    ASSERT_TRUE(saveFrenzyBests());
    EXPECT_EQ(readFile(kFrenzyBestsFileName), before);
}

TEST_F(FrenzyBestsTest, HugeOrCutCountsKeepWhatArrived)
{
    // Entries as the game writes them, whatever time it was given; below -1 reads as no best.
    gFrenzyBests.pad();
    // A time of -2 still counts as lower than no best, so the record succeeds; reading it back
    // gives -1.
    ASSERT_TRUE(gFrenzyBests.record(1, -2));
    ASSERT_TRUE(gFrenzyBests.record(2, 0));
    ASSERT_TRUE(saveFrenzyBests());
    const std::vector<int> written = wordsOf(readFile(kFrenzyBestsFileName));

    struct Best {
        int level, value;
    };
    struct Case {
        const char* what;
        std::vector<int> words;
        bool readWhole;
        std::vector<Best> kept;   // every other best reads as none
    } cases[] = {
        // A count of a million with two entries behind it: the reader takes them and stops at the end of the data.
        {"count 1,000,000", {kFr01, 1000000, -1, 40000, 50000}, false, {{1, 40000}, {2, 50000}}},
        // Counts outside 0..1,000,000 stop the read before anything is taken.
        {"count 1,000,001", {kFr01, 1000001, -1, 40000}, false, {}},
        {"count -2", {kFr01, -2, -1, 40000}, false, {}},
        {"count -1", {kFr01, -1, -1, 40000}, false, {}},
        {"count 0", {kFr01, 0, kFr01}, true, {}},
        {"entries -2 and 0", written, true, {{2, 0}}},
    };
    // Each case is read twice: straight through FrenzyBests::read, whose result says whether the
    // whole record parsed, and through loadFrenzyBests from the file, which must keep exactly the
    // listed bests even when the record is cut short.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = fileWords(c.words);
        FrenzyBests fresh;
        MemoryStreamIn in(bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ(fresh.read(in), c.readWhole);

        writeFile(kFrenzyBestsFileName, bytes);
        loadFrenzyBests();
        std::vector<int> expected(45, -1);
        for (const Best& best : c.kept)
            expected[best.level] = best.value;
        EXPECT_EQ(bests(), expected);
    }
}

TEST_F(FrenzyBestsTest, SaveLeavesTheFileAloneWhileSuppressed)
{
    writeFile(kFrenzyBestsFileName, "old");
    gFrenzyBests.pad();
    gFrenzyBests.record(3, 10);
    gSaveSuppressed = true;
    // With the flag set, the save reports false and the earlier file content stays byte for byte.
    EXPECT_FALSE(saveFrenzyBests());
    gSaveSuppressed = false;
    EXPECT_EQ(readFile(kFrenzyBestsFileName), "old");
}

} // namespace
