/*
 * Tests a high score table kept in a binary file laid out as the FileBuilder writes it: a tag, the
 * last name, the slot count, each slot's entry list, the online name and a closing tag. Once a
 * table has loaded from a file, each change saves at once and destroying it saves again; a table
 * that never loaded writes nothing. A file that fails any check loads the defaults and is left as
 * it is by load, though destroying the table then replaces it. An entry whose checksum fails loads
 * as not pending, and saves go through a temporary file so a failed write keeps the old file.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "HiScoreTableFixture.h"

namespace {

// Relative to the fixture's folder; the same name with ".tmp" appended is the temporary file a
// save writes first.
const char* const kFile = "hiScores.dat";

// Twelve empty entries, as every slot of a table without defaults holds them.
FileBuilder& emptyEntries(FileBuilder& file, int count = 12)
{
    for (int i = 0; i < count; ++i)
        file.plainEntry("", -1);
    return file;
}

class HiScoreFileTest : public HiScoreTableTest {
protected:
    // A table loaded from the file as it now is.
    void reload(HiScoreTable* table) { table->load(kFile); }
};

TEST_F(HiScoreFileTest, ChecksumsOfTheGuardText)
{
    // Pinned values: a change to entryChecksum would change every saved file and make existing
    // pending entries load as not pending.
    EXPECT_EQ(HiScoreTable::entryChecksum(HiScoreEntry("Bob", 4500, 123, true)), 55);
    EXPECT_EQ(HiScoreTable::entryChecksum(HiScoreEntry("Anna", 25, 0, true)), 93);
}

TEST_F(HiScoreFileTest, AFirstScoreWritesTheFileByteForByte)
{
    HiScoreTable table;
    table.load(kFile);  // missing: every slot gets 12 empty entries
    // The result is the position the score took, 0 here as the first in an empty slot.
    EXPECT_EQ(table.addScore(1, 4500, "Bob", 123), 0);

    FileBuilder expected;
    // Tag, last name "Bob" and 32 slots; slot 0 holds 12 empty entries, slot 1 Bob's checked entry
    // and 11 empty ones, slots 2 to 31 twelve empty entries each, then an empty online name and
    // the closing tag.
    expected.i32(kTag).name("Bob").i32(32);
    expected.i32(12);
    emptyEntries(expected);
    expected.i32(12).checkedEntry("Bob", 4500, 123, 56);
    emptyEntries(expected, 11);
    for (int slot = 2; slot < 32; ++slot)
        emptyEntries(expected.i32(12));
    expected.name("").i32(kTag);
    EXPECT_EQ(readFile(kFile), expected.bytes);
}

TEST_F(HiScoreFileTest, RoundTripKeepsPendingEntriesAndBothNames)
{
    {
        HiScoreTable table;
        table.load(kFile);
        table.addScore(1, 4500, "Bob", 123);
        table.addScore(1, 9000, "Anna", 77);
        // Bob and Anna stop being pending; Cleo, added afterwards, stays pending.
        table.clearPending(1);
        table.addScore(1, 2000, "Cleo", 5);              // pending, after two that are not
        table.addScoreLowerBetter(30, 83500, "Dan", -42);
        table.setOnlineName("Bobby");
        table.addScore(31, 10, "Last", 1);               // lastName is this one
    }
    HiScoreTable loaded;
    EXPECT_TRUE(loaded.load(kFile));
    EXPECT_EQ(describe(loaded, 1, 4), "Anna=9000 Bob=4500 Cleo=2000* =-1");
    EXPECT_EQ(loaded.slotList(1)[0].gameId, -1) << "a sent entry is stored without its gameId";
    EXPECT_EQ(loaded.slotList(1)[2].gameId, 5);
    EXPECT_EQ(describe(loaded, 30, 1), "Dan=83500*");
    EXPECT_EQ(loaded.slotList(30)[0].gameId, -42);
    EXPECT_EQ(str(loaded.onlineName()), "Bobby");
    EXPECT_EQ(str(loaded.lastName()), "Last");
    // The most recently added entry is not part of the file.
    EXPECT_EQ(loaded.lastAdded(), nullptr);
    for (int slot = 0; slot < 32; ++slot)
        EXPECT_EQ(loaded.slotList(slot).count(), 12) << slot;
}

TEST_F(HiScoreFileTest, EveryChangeIsSavedAtOnce)
{
    // Each case starts with no file, adds Bob and Al to slot 1, applies one change and reads the
    // file with a second table, so only what was written to disk is seen.
    struct Case {
        const char* what;
        void (*change)(HiScoreTable&);
        const char* slot1;
        const char* onlineName;
    } cases[] = {
        {"insert before others", [](HiScoreTable& t) { t.addScore(1, 9000, "Top", 1); },
         "Top=9000* Bob=4500* Al=100*", ""},
        {"lower is better", [](HiScoreTable& t) { t.addScoreLowerBetter(1, 50, "Quick", 1); },
         "Quick=50* Bob=4500* Al=100*", ""},
        {"clear pending", [](HiScoreTable& t) { t.clearPending(1); }, "Bob=4500 Al=100", ""},
        {"online name", [](HiScoreTable& t) { t.setOnlineName("Ollie"); }, "Bob=4500* Al=100*", "Ollie"},
        {"reset", [](HiScoreTable& t) { t.setDefaults(); }, "", ""},
    };
    for (const Case& c : cases) {
        remove(kFile);
        HiScoreTable table;
        table.load(kFile);
        table.addScore(1, 4500, "Bob", 1);
        table.addScore(1, 100, "Al", 2);
        c.change(table);

        HiScoreTable loaded;
        loaded.load(kFile);
        const HiScoreList& list = loaded.slotList(1);
        std::string shown;
        // The listing stops at the first score of -1, where the empty entries begin.
        for (int i = 0; i < list.count() && list[i].score != -1; ++i)
            shown += (i ? " " : "") + str(list[i].name) + "=" + std::to_string(list[i].score) +
                     (list[i].pending ? "*" : "");
        EXPECT_EQ(shown, c.slot1) << c.what;
        EXPECT_EQ(str(loaded.onlineName()), c.onlineName) << c.what;
    }
}

// A run that stores nothing still leaves the file, with the default tables, when the table goes; a damaged
// file is replaced then.
TEST_F(HiScoreFileTest, TheTableIsSavedWhenItGoes)
{
    // This defaults kind gives the World Champion and Champion tables the checks expect.
    settings.hiScoreDefaultsKind = 2;
    for (const char* before : {"", "damaged"}) {
        remove(kFile);
        if (*before)
            writeFile(kFile, before);
        {
            HiScoreTable table;
            table.load(kFile);
        }
        HiScoreTable nextRun;
        // Load succeeds because the first table's destruction wrote a valid file, replacing the
        // damaged one in the second round.
        EXPECT_TRUE(nextRun.load(kFile)) << "file before: \"" << before << "\"";
        EXPECT_EQ(describe(nextRun, 5, 2), "World Champion=5000 Champion=4000");
    }
    remove(kFile);
    {
        HiScoreTable unnamed;  // never loaded: it has no file to write
    }
    EXPECT_EQ(readFile(kFile), "<missing>");
}

TEST_F(HiScoreFileTest, RefusedFilesGiveTheDefaults)
{
    settings.hiScoreDefaultsKind = 2;
    // Builds a file that is valid except where the test's arguments push past a range; the cases
    // and the edge test below put those ranges at 1 to 32 slots, 0 to 1000 entries in a list,
    // names up to 255 bytes and scores from -1 to 9,999,999.
    auto good = [](int slots, int entries, int nameLength, int score) {
        FileBuilder f;
        f.i32(kTag).name("Kept").i32(slots);
        f.i32(entries);
        for (int i = 0; i < entries; ++i)
            f.plainEntry(std::string(static_cast<size_t>(nameLength), 'n'), score);
        f.emptySlots(slots - 1).name("").i32(kTag);
        return f.bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"bad tag", FileBuilder().i32(0x66723032).name("Kept").i32(1).i32(0).name("").i32(kTag).bytes},
        {"S = 33", good(33, 1, 3, 10)},
        {"S = 0", good(0, 0, 3, 10)},
        {"n = 1001", good(1, 1001, 3, 10)},
        {"negative n", FileBuilder().i32(kTag).name("Kept").i32(1).i32(-1).bytes},
        {"header 256: check 1, empty name, then name bytes as the score", good(1, 1, 256, 10)},
        {"negative header", FileBuilder().i32(kTag).name("Kept").i32(1).i32(1).i32(-5).raw("abc").i32(1).bytes},
        // Taken as an empty name, the -1 would leave a whole file behind it.
        {"entry header -1",
         FileBuilder().i32(kTag).name("Kept").i32(1).i32(1).i32(-1).i32(10).name("").i32(kTag).bytes},
        {"score 10,000,000", good(1, 1, 3, 10000000)},
        {"score -2", good(1, 1, 3, -2)},
        {"last name 256", FileBuilder().i32(kTag).name(std::string(256, 'x')).i32(1).i32(0).name("").i32(kTag).bytes},
        {"last name length -1", FileBuilder().i32(kTag).i32(-1).i32(1).i32(0).name("").i32(kTag).bytes},
        {"online name 256", FileBuilder().i32(kTag).name("Kept").i32(1).i32(0).name(std::string(256, 'o')).i32(kTag).bytes},
        {"online name length -1", FileBuilder().i32(kTag).name("Kept").i32(1).i32(0).i32(-1).i32(kTag).bytes},
        {"no end tag", FileBuilder().i32(kTag).name("Kept").i32(1).i32(0).name("Olga").i32(0).bytes},
        {"cut short", good(1, 2, 3, 10).substr(0, 30)},
    };
    for (const Case& c : cases) {
        writeFile(kFile, c.bytes);
        HiScoreTable table;
        // A score added before loading is thrown away: the refused load leaves only the defaults.
        table.addScore(0, 7, "Before", 1);  // in memory only: the table has no file yet
        // Each refused file makes load return false and leaves 12 entries in each slot.
        EXPECT_FALSE(table.load(kFile)) << c.what;
        EXPECT_EQ(describe(table, 0, 2), "World Champion=5000 Champion=4000") << c.what;
        EXPECT_EQ(describe(table, 31, 1), "World Champion=5000") << c.what;
        EXPECT_EQ(table.slotList(0).count(), 12) << c.what;
        EXPECT_EQ(readFile(kFile), c.bytes) << c.what << ": the fallback is not saved";
    }
}

TEST_F(HiScoreFileTest, ValuesAtTheEdgesOfTheRangesLoad)
{
    std::string longest(255, 'z');
    FileBuilder f;
    f.i32(kTag).name(longest).i32(32);
    // 1000 entries is the largest list load accepts.
    f.i32(1000);
    f.plainEntry("top", 9999999).plainEntry("", -1);
    for (int i = 2; i < 1000; ++i)
        f.plainEntry("x", 1);
    f.emptySlots(31).name(longest).i32(kTag);
    writeFile(kFile, f.bytes);

    HiScoreTable table;
    EXPECT_TRUE(table.load(kFile));
    EXPECT_EQ(str(table.lastName()), longest);
    EXPECT_EQ(str(table.onlineName()), longest);
    EXPECT_EQ(table.slotList(0).count(), 12) << "a long list is cut to 12 when read";
    // Entries keep the order they were read in: the empty entry stays second and is not sorted
    // below x.
    EXPECT_EQ(describe(table, 0, 3), "top=9999999 =-1 x=1");

    // A pending entry, as the game writes it, at the ends of its name and score.
    struct Case {
        const char* what;
        std::string name;
        int score;
        bool lowerIsBetter;   // puts a score of -1 first, ahead of the empty entries
    } cases[] = {
        {"pending entry name length 255", std::string(255, 'p'), 4500, false},
        {"pending entry score 9,999,999", "Top", 9999999, false},
        {"pending entry score -1", "None", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        remove(kFile);
        {
            // The writer's own scope ends before loading, so its save on destruction has landed
            // too.
            HiScoreTable writer;
            writer.load(kFile);
            if (c.lowerIsBetter)
                writer.addScoreLowerBetter(2, c.score, c.name.c_str(), 321);
            else
                writer.addScore(2, c.score, c.name.c_str(), 321);
        }
        HiScoreTable loaded;
        EXPECT_TRUE(loaded.load(kFile));
        const HiScoreEntry& entry = loaded.slotList(2)[0];
        EXPECT_EQ(str(entry.name), c.name);
        EXPECT_EQ(entry.score, c.score);
        // A pending entry keeps its gameId, unlike a sent one.
        EXPECT_EQ(entry.gameId, 321);
        EXPECT_TRUE(entry.pending);
    }
}

TEST_F(HiScoreFileTest, AnEditedEntryLoadsNotPendingAndItsGameIdIsConsumed)
{
    FileBuilder f;
    // Empty last name, 2 slots, slot 0 with no entries and slot 1 with three.
    f.i32(kTag).name("").i32(2).i32(0).i32(3);
    f.checkedEntry("Bob", 9999, 123, checkOf("Bob", 4500, 123));   // score edited by hand
    f.checkedEntry("Eve", 300, 9, 1);                               // check 1 that does not match
    f.checkedEntry("Ann", 200, 8, checkOf("Ann", 200, 8));         // honest
    f.name("").i32(kTag);
    writeFile(kFile, f.bytes);

    HiScoreTable table;
    table.load(kFile);
    EXPECT_EQ(describe(table, 1, 3), "Bob=9999 Eve=300 Ann=200*");
    // The edited entry loses its pending mark but keeps its gameId.
    EXPECT_EQ(table.slotList(1)[0].gameId, 123);
    EXPECT_EQ(table.slotList(1)[2].gameId, 8);
    const HiScoreEntry* pending = table.pendingEntry(1);
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(str(pending->name), "Ann") << "an edited entry is never offered for upload";
}

TEST_F(HiScoreFileTest, AFileWithoutTheOnlineNameLoadsWhole)
{
    FileBuilder f;
    // The file ends with the closing tag straight after the slots, with no online name field.
    f.i32(kTag).name("Old").i32(1).i32(1).plainEntry("Zed", 42).i32(kTag);
    writeFile(kFile, f.bytes);

    HiScoreTable table;
    table.setOnlineName("kept");  // not saved: the table has no file yet
    table.load(kFile);
    EXPECT_EQ(describe(table, 0, 1), "Zed=42");
    EXPECT_EQ(str(table.lastName()), "Old");
    // With no online name in the file, the one set before loading stays.
    EXPECT_EQ(str(table.onlineName()), "kept");
}

TEST_F(HiScoreFileTest, AFailedWriteKeepsTheTableAndTheOldFile)
{
    HiScoreTable table;
    table.load(kFile);
    table.addScore(3, 500, "Saved", 1);
    std::string before = readFile(kFile);
    ASSERT_EQ(mkdir("hiScores.dat.tmp", 0755), 0);  // the safe save cannot make its temporary file

    // The score still takes position 0 in memory although its save fails.
    EXPECT_EQ(table.addScore(3, 900, "Unsaved", 2), 0);
    EXPECT_FALSE(table.save());
    EXPECT_EQ(describe(table, 3, 2), "Unsaved=900* Saved=500*") << "nothing is reset";
    EXPECT_EQ(readFile(kFile), before);

    // With the directory gone, the temporary file can be made and both entries reach the disk.
    rmdir("hiScores.dat.tmp");
    EXPECT_TRUE(table.save());
    HiScoreTable loaded;
    loaded.load(kFile);
    EXPECT_EQ(describe(loaded, 3, 2), "Unsaved=900* Saved=500*");
}

// The online name set while its save cannot land is saved when the player sets it again.
TEST_F(HiScoreFileTest, AnOnlineNameWhoseSaveFailedIsSavedWhenSetAgain)
{
    HiScoreTable table;
    table.load(kFile);
    table.setOnlineName("Before");
    ASSERT_EQ(mkdir("hiScores.dat.tmp", 0755), 0);
    table.setOnlineName("After");
    rmdir("hiScores.dat.tmp");
    HiScoreTable unsaved;
    unsaved.load(kFile);
    EXPECT_EQ(str(unsaved.onlineName()), "Before");

    // Setting the name already held in memory still saves, so the earlier failed save is made
    // good.
    table.setOnlineName("After");
    HiScoreTable loaded;
    loaded.load(kFile);
    EXPECT_EQ(str(loaded.onlineName()), "After");
}

TEST_F(HiScoreFileTest, NothingIsWrittenWhileSavingIsSuppressed)
{
    HiScoreTable table;
    table.load(kFile);
    table.addScore(0, 5, "First", 1);
    std::string before = readFile(kFile);
    // While this global is set, neither the mutators below nor an explicit save write the file.
    gSaveSuppressed = true;
    table.addScore(0, 6, "Second", 2);
    table.clearPending(0);
    table.setOnlineName("Name");
    table.setDefaults();
    EXPECT_FALSE(table.save());
    EXPECT_EQ(readFile(kFile), before);
}

TEST_F(HiScoreFileTest, ALongNameIsCutAtACharacterBoundaryAndRoundTrips)
{
    // 254 ASCII bytes, then two-byte characters: byte 255 would fall inside one.
    std::string name = std::string(254, 'a');
    // 23 two-byte characters add 46 bytes, making 300; a cut at 255 bytes would split the first of
    // them, so 254 are kept.
    for (int i = 0; i < 23; ++i)
        name += "\xc3\xa9";
    ASSERT_EQ(name.size(), 300u);
    {
        HiScoreTable table;
        table.load(kFile);
        table.addScore(2, 100, String(name.c_str()), 1);
        table.setOnlineName(String(name.c_str()));
        // The name is already cut in memory when it is added.
        EXPECT_EQ(table.lastName().length(), 254);
    }
    HiScoreTable loaded;
    loaded.load(kFile);
    EXPECT_EQ(str(loaded.slotList(2)[0].name), name.substr(0, 254));
    EXPECT_TRUE(loaded.slotList(2)[0].pending) << "the checksum covers the name as stored";
    EXPECT_EQ(str(loaded.onlineName()), name.substr(0, 254));
    EXPECT_EQ(str(loaded.lastName()), name.substr(0, 254));
}

TEST(CutScoreName, KeepsWholeCharacters)
{
    // Cuts to at most 255 bytes and backs off to a character start: 253 + 3 = 256 bytes drops the
    // three-byte character, 252 + 3 = 255 keeps it but drops the x, and 252 + 4 = 256 drops the
    // four-byte one; a string of continuation bytes alone keeps nothing.
    std::string ascii255(255, 'a');
    struct Case {
        std::string in;
        size_t kept;
    } cases[] = {
        {"", 0},
        {"Bob", 3},
        {ascii255, 255},
        {ascii255 + "b", 255},
        {std::string(253, 'a') + "\xe2\x82\xac" + "x", 253},     // three-byte character across 255
        {std::string(252, 'a') + "\xe2\x82\xac" + "x", 255},     // ends exactly at 255
        {std::string(252, 'a') + "\xf0\x9f\x98\x80", 252},       // four-byte character across 255
        {std::string(300, '\x80'), 0},                           // no character start at all
    };
    for (const Case& c : cases) {
        String cut = cutScoreName(String(c.in.c_str(), static_cast<int>(c.in.size())));
        EXPECT_EQ(str(cut), c.in.substr(0, c.kept)) << c.in.size();
    }
}

} // namespace
