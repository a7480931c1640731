/*
 * Tests the settings engine that keeps 78 variations in "settings2b.dat" and the statistics
 * counters in "settings3.dat". Building AbSettings with a device id loads both files, or draws
 * fresh values from that id when no usable file exists, and writes the result back at once. The
 * default constructor touches no file until loadAtStart or loadCounters is called. A save runs on
 * demand and again when the engine is destroyed, unless saving is suppressed. The tests cover the
 * byte layout, header checks, migration from the older "settings2.dat" and "settings.dat",
 * generation-tagged stored values, counters, the report encodings and the game helpers that read
 * variations.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <sys/stat.h>

#include "Core/File.h"
#include "Core/MemoryStream.h"
#include "ScopedVariation.h"
#include "TempDirTest.h"
#include "settings/AbSettings.h"
#include "settings/Settings.h"
#include "settings/Statistics.h"

namespace {

// Tags that frame the files. The variation file opens with kAb02, ends its header with kFr01 then
// kAb01, and closes its values with kAb01. The counter file also ends with kAb01, and the oldest
// "settings2.dat" has kAb01 on both sides of its values.
const int kAb01 = 0x61623031;
const int kAb02 = 0x61623032;
const int kFr01 = 0x66723031;

// Expected draws for one device id, in registration order, so they can be compared with valuesOf.
struct DeviceValues {
    const char* id;
    std::vector<int> values;   // all 78, as drawn ("mem" before it is forced to 1)
};

// Worked out from the seed and draw rules with glibc's rand(), apart from the game.
const DeviceValues kDeviceValues[] = {
    {"", {0, 3, 4, 5, 1, 0, 0, 1, 11, 129, 3, 2, 0, 5, 1, 3, 3, 4, 6, 0, 1, 15, 4, 0, 0, 2,
          0, 1, 2, 7, 3, 0, 2, 0, 3, 2, 0, 2, 0, 1, 15, 0, 3, 1, 0, 2, 4, 3, 1, 5, 0, 4,
          5, 4, 2, 4, 1, 1, 0, 8, 0, 0, 4, 0, 2, 0, 0, 0, 1, 0, 0, 0, 5, 1, 2, 1, 3, 2}},
    {"ff", {0, 2, 5, 4, 2, 0, 1, 1, 27, 137, 3, 2, 2, 3, 1, 0, 2, 4, 8, 0, 0, 15, 3, 0, 2, 3,
            0, 7, 5, 7, 3, 2, 2, 0, 3, 2, 0, 2, 0, 1, 15, 6, 4, 1, 0, 3, 4, 3, 1, 0, 6, 6,
            3, 4, 1, 4, 1, 1, 1, 1, 2, 4, 0, 1, 5, 0, 0, 0, 1, 1, 0, 0, 5, 0, 3, 1, 2, 0}},
    {"deadbeef", {1, 1, 0, 1, 0, 0, 1, 1, 11, 228, 3, 2, 0, 3, 1, 1, 0, 4, 8, 0, 2, 15, 10, 1, 1, 4,
                  0, 5, 10, 7, 3, 0, 2, 1, 3, 0, 1, 1, 0, 1, 15, 0, 1, 1, 0, 4, 3, 3, 1, 4, 6, 4,
                  6, 4, 4, 2, 1, 0, 0, 8, 0, 8, 5, 2, 1, 1, 2, 0, 1, 0, 1, 2, 0, 0, 1, 0, 3, 0}},
    {"0123456789abcdef0123456789abcdef01234567",
     {1, 1, 2, 6, 3, 0, 0, 1, 9, 26, 2, 2, 2, 6, 1, 2, 2, 4, 3, 0, 2, 15, 3, 4, 2, 0,
      0, 6, 2, 7, 3, 8, 0, 1, 3, 1, 1, 5, 1, 1, 15, 0, 1, 1, 0, 2, 4, 5, 1, 6, 1, 5,
      0, 4, 2, 1, 1, 0, 1, 1, 2, 0, 4, 0, 5, 1, 2, 0, 1, 0, 0, 2, 2, 1, 2, 1, 3, 2}},
};

// Position of "mem" in the registration order. The engine sets it to 1 whether the value was drawn
// or read from a file, so every expected vector patches this slot.
const int kMemIndex = 10;

class AbSettingsTest : public TempDirTest {
protected:
    // Reads each value through Variation::value() in registration order, so the result lines up
    // index for index with kDeviceValues.
    static std::vector<int> valuesOf(const AbSettings& ab)
    {
        std::vector<int> values;
        for (const Variation& v : ab.variations)
            values.push_back(v.value());
        return values;
    }

    // "settings2b.dat" with the given run counts and stored values.
    static void writeVariationFile(const std::vector<int>& stored, int runs = 0, int realRuns = 0)
    {
        // Header as the engine lays it out: tag, runs, oldVersion 150, session id 77, realRuns,
        // then the two closing tags. A stored list shorter than 78 makes a file as an older game
        // would have written it.
        std::vector<int> ints = {kAb02, runs, 150, 77, realRuns, kFr01, kAb01};
        ints.insert(ints.end(), stored.begin(), stored.end());
        ints.push_back(kAb01);
        writeInts("settings2b.dat", ints);
    }

    // Gives an empty vector for an id not in the table, which no test relies on.
    static std::vector<int> drawnFor(const char* id)
    {
        for (const DeviceValues& d : kDeviceValues) {
            if (std::string(d.id) == id)
                return d.values;
        }
        return {};
    }
};

// Each id must yield its table row with mem at 1. A fresh install starts at runs 0 and oldVersion
// 162.
TEST_F(AbSettingsTest, FreshInstallDrawsFromTheDeviceId)
{
    for (const DeviceValues& d : kDeviceValues) {
        SCOPED_TRACE(d.id);
        std::vector<int> expected = d.values;
        expected[kMemIndex] = 1;
        {
            AbSettings ab(d.id);
            EXPECT_EQ(valuesOf(ab), expected);
            EXPECT_EQ(ab.mem, 1);
            EXPECT_EQ(ab.runs, 0);
            EXPECT_EQ(ab.oldVersion, 162);
        }
        // Installing again gives the same values.
        remove("settings2b.dat");
        remove("settings3.dat");
        {
            AbSettings again(d.id);
            EXPECT_EQ(valuesOf(again), expected);
        }
        // Both files are cleared again, because a file left behind would win over the next id's
        // draws in this loop.
        remove("settings2b.dat");
        remove("settings3.dat");
    }
}

// A default-built engine reads -1 for cpl and for any variation until something is loaded, and its
// destructor writes no file.
TEST_F(AbSettingsTest, EngineTouchesNoFileBeforeItIsLoaded)
{
    {
        AbSettings ab;
        EXPECT_EQ(ab.cpl, -1);
        EXPECT_EQ(ab.variationValue("tat"), -1);
    }
    EXPECT_FALSE(exists("settings2b.dat"));
    EXPECT_FALSE(exists("settings3.dat"));

    AbSettings ab;
    ab.loadAtStart("ff");
    std::vector<int> expected = drawnFor("ff");
    expected[kMemIndex] = 1;
    EXPECT_EQ(valuesOf(ab), expected);
    // loadAtStart saves straight away, so the file exists before any explicit save.
    EXPECT_TRUE(exists("settings2b.dat"));
    ab.loadAtStart("deadbeef");   // only the first call loads
    EXPECT_EQ(valuesOf(ab), expected);
}

// Index 19 must be "cpl" and point at the cpl field, since variationValue and setVariation go
// through that target pointer.
TEST_F(AbSettingsTest, RegistrationMatchesTheVariationTable)
{
    AbSettings ab("ff");
    ASSERT_EQ(ab.variations.size(), 78);
    EXPECT_STREQ(ab.variations[0].key, "as");
    EXPECT_STREQ(ab.variations[19].key, "cpl");
    EXPECT_EQ(ab.variations[19].target, &ab.cpl);
    EXPECT_STREQ(ab.variations[77].key, "tat");
    const Variation* pml = ab.findVariation("pml");
    ASSERT_NE(pml, nullptr);
    // pml is not drawn for old players and takes 3 in their case, while tbb is drawn within 1..3
    // and has no fixed old-player value.
    EXPECT_EQ(pml->oldUserValue, 3);
    EXPECT_FALSE(pml->drawForOldUsers);
    const Variation* tbb = ab.findVariation("tbb");
    ASSERT_NE(tbb, nullptr);
    EXPECT_EQ(tbb->min, 1);
    EXPECT_EQ(tbb->max, 3);
    EXPECT_EQ(tbb->oldUserValue, -1);
    EXPECT_TRUE(tbb->drawForOldUsers);
    EXPECT_FALSE(ab.findVariation("ncp")->drawForOldUsers);
    EXPECT_EQ(ab.findVariation("nope"), nullptr);
    EXPECT_EQ(ab.variationValue("nope"), -1);
    // variationValue reads through the target, so it always matches the field.
    EXPECT_EQ(ab.variationValue("lvt"), ab.lvt);
}

// 344 bytes is 86 ints: 7 of header, 78 values and the closing tag. 448 bytes is 111 counters and
// the tag at offset 444.
TEST_F(AbSettingsTest, FilesHaveTheirSizesAndLayout)
{
    {
        AbSettings ab("ff");
        ab.runs = 5;
        ab.realRuns = 4;
        ab.sessionId = 100;
        ab.count(StatUndid);
        ab.findVariation("hw")->generation = 2;
        ASSERT_TRUE(ab.save());
    }
    std::vector<unsigned char> values = readBytes("settings2b.dat");
    ASSERT_EQ(values.size(), 344u);
    EXPECT_EQ(intAt(values, 0), kAb02);
    EXPECT_EQ(intAt(values, 4), 5);
    EXPECT_EQ(intAt(values, 8), 162);
    EXPECT_EQ(intAt(values, 12), 100);
    EXPECT_EQ(intAt(values, 16), 4);
    EXPECT_EQ(intAt(values, 20), kFr01);
    EXPECT_EQ(intAt(values, 24), kAb01);
    EXPECT_EQ(intAt(values, 28), 0);            // "as"
    EXPECT_EQ(intAt(values, 32), 200002);       // "hw" 2 in generation 2
    // mem is stored as 1, not as the drawn value.
    EXPECT_EQ(intAt(values, 28 + 4 * kMemIndex), 1);
    EXPECT_EQ(intAt(values, 340), kAb01);

    std::vector<unsigned char> counters = readBytes("settings3.dat");
    ASSERT_EQ(counters.size(), 448u);
    EXPECT_EQ(intAt(counters, 4 * StatUndid), 1);
    EXPECT_EQ(intAt(counters, 444), kAb01);
}

// Writes every field of both files with distinct values, then checks that a load followed by the
// destructor's save gives identical bytes.
TEST_F(AbSettingsTest, FilesReadBackAndRewriteToTheSameBytes)
{
    {
        AbSettings ab("deadbeef");
        ab.runs = 7;
        ab.realRuns = 3;
        ab.setVariation("lvt", 200);
        ab.findVariation("lvt")->generation = 1;
        ab.findVariation("sll")->generation = 3;
        // Each counter gets its own value, so a shifted slot would show. The first ones are
        // negative.
        for (int i = 0; i < StatisticCount; i++)
            ab.setCounter(i, i * 3 - 5);
        // The chosen theme is set back inside 0..5. A start rewrites that counter clamped, which
        // would otherwise change the bytes.
        ab.setCounter(StatChosenTheme, 4);
        ASSERT_TRUE(ab.save());
    }
    std::vector<unsigned char> values = readBytes("settings2b.dat");
    std::vector<unsigned char> counters = readBytes("settings3.dat");
    {
        AbSettings ab("ff");   // the files win over this device's draws
        EXPECT_EQ(ab.lvt, 200);
        EXPECT_EQ(ab.findVariation("lvt")->generation, 1);
        EXPECT_EQ(ab.findVariation("sll")->generation, 3);
        EXPECT_EQ(ab.runs, 7);
        EXPECT_EQ(ab.realRuns, 3);
        // StatTbrNo sits at index 110, so it holds 110 * 3 - 5.
        EXPECT_EQ(ab.counter(StatTbrNo), 110 * 3 - 5);
    }
    // The load and the destructor's save rewrite both files byte for byte.
    EXPECT_EQ(readBytes("settings2b.dat"), values);
    EXPECT_EQ(readBytes("settings3.dat"), counters);
}

// A stored int above 90000 carries a generation in units of 100000, so 200005 decodes to value 5
// in generation 2. 90001 and 99999 round up to generation 1, which gives -9999 and -1. Up to 90000
// the int is a plain value in generation 0.
TEST_F(AbSettingsTest, StoredValuesCarryTheirGeneration)
{
    struct { int stored, value, generation; } cases[] = {
        {100003, 3, 1}, {90000, 90000, 0}, {90001, -9999, 1}, {200005, 5, 2}, {-1, -1, 0}, {99999, -1, 1},
    };
    for (auto c : cases) {
        // Starts at -7, so a decode that never wrote the generation cannot pass for a decode that
        // wrote 0.
        int generation = -7;
        EXPECT_EQ(decodeStoredVariation(c.stored, &generation), c.value) << c.stored;
        EXPECT_EQ(generation, c.generation) << c.stored;
        // Encoding must invert every row, including the negative values of generation 1.
        EXPECT_EQ(encodeStoredVariation(c.value, c.generation), c.stored);
    }
}

// Values read from a file are not clamped to the row's range. Only mem is changed.
TEST_F(AbSettingsTest, ValuesFromAFileAreStoredAsTheyCame)
{
    std::vector<int> stored = drawnFor("ff");
    stored[0] = 7;           // "as" 0..1
    stored[1] = -1;          // "hw" 0..3: outside the experiment
    stored[2] = -40;         // "f1" 0..6
    stored[8] = 90001;       // "bhe": 90001 - 100000 in generation 1
    stored[9] = 100003;      // "lvt" 3 in generation 1
    stored[30] = 90000;      // "pml" fixed 3: not above 90000, so a plain value
    writeVariationFile(stored);
    struct Expected { const char* key; int value, generation; };
    const Expected expected[] = {
        {"as", 7, 0}, {"hw", -1, 0}, {"f1", -40, 0}, {"bhe", -9999, 1}, {"lvt", 3, 1}, {"pml", 90000, 0},
    };
    std::vector<unsigned char> written;
    {
        AbSettings ab("ff");
        for (const Expected& e : expected) {
            EXPECT_EQ(ab.variationValue(e.key), e.value) << e.key;
            EXPECT_EQ(ab.findVariation(e.key)->generation, e.generation) << e.key;
        }
        written = readBytes("settings2b.dat");   // saved at once by the start-up
    }
    // Saved and read again, every value and generation comes back unchanged.
    {
        // A different device id shows the values come from the file and not from a draw.
        AbSettings again("deadbeef");
        for (const Expected& e : expected) {
            EXPECT_EQ(again.variationValue(e.key), e.value) << e.key;
            EXPECT_EQ(again.findVariation(e.key)->generation, e.generation) << e.key;
        }
    }
    // The second start wrote back the very bytes of the first, with the encoded forms checked at
    // 28 plus four times the index.
    EXPECT_EQ(readBytes("settings2b.dat"), written);
    EXPECT_EQ(intAt(written, 28 + 4 * 9), 100003);
    EXPECT_EQ(intAt(written, 28 + 4 * 8), 90001);
}

// The console bypasses the row range. Only an unknown key is refused, and the set value survives a
// save and a load under another id.
TEST_F(AbSettingsTest, TheConsoleSetsAnyValueAndItIsKept)
{
    {
        AbSettings ab("ff");
        EXPECT_TRUE(ab.setVariation("sll", 99));    // range 2..5
        EXPECT_EQ(ab.sll, 99);
        EXPECT_TRUE(ab.setVariation("f1", -1));     // a row starting at 0
        EXPECT_EQ(ab.f1, -1);
        EXPECT_FALSE(ab.setVariation("zzz", 1));
        ASSERT_TRUE(ab.save());
    }
    AbSettings loaded("deadbeef");
    EXPECT_EQ(loaded.sll, 99);
    EXPECT_EQ(loaded.f1, -1);
    // A plain set leaves the generation at 0, so the value is stored unencoded.
    EXPECT_EQ(loaded.findVariation("f1")->generation, 0);
}

// A file with 57 or 60 values keeps those values. Each later variation is drawn within its range
// when drawForOldUsers is set, and is -1 otherwise.
TEST_F(AbSettingsTest, OlderFileGivesNewVariationsTheirOldPlayerTreatment)
{
    for (int count : {57, 60}) {
        SCOPED_TRACE(count);
        std::vector<int> stored = drawnFor("ff");
        stored.resize(static_cast<size_t>(count));
        writeVariationFile(stored, 9, 8);
        AbSettings ab("deadbeef");
        std::vector<int> values = valuesOf(ab);
        for (int i = 0; i < count; i++) {
            if (i != kMemIndex) {
                // mem is skipped because it reads 1 whatever was stored.
                EXPECT_EQ(values[i], stored[i]) << ab.variations[i].key;
            }
        }
        for (int i = count; i < 78; i++) {
            const Variation& v = ab.variations[i];
            if (v.drawForOldUsers) {
                EXPECT_TRUE(v.inRange(values[i])) << v.key << " " << values[i];
            } else {
                EXPECT_EQ(values[i], -1) << v.key;
            }
        }
        // The run counts from the header survive, since the header itself is good.
        EXPECT_EQ(ab.runs, 9);
        EXPECT_EQ(ab.realRuns, 8);
        remove("settings2b.dat");
    }
}

TEST_F(AbSettingsTest, HeaderCountsFromMinusOneUpAreKeptAndDamageGivesAFullDraw)
{
    // Rows with a field are written by the game: runs 4, oldVersion 150, realRuns 3, then that field
    // set to the row's value. Each count is taken until the first one refused.
    struct Case {
        const char* name;
        std::vector<int> ints;   // the file as it lies, for rows without a field
        // Member the writer overwrites with value before saving; null for rows that give a raw
        // file.
        int AbSettings::*field;
        int value;
        bool kept;
        int runs, oldVersion, realRuns;   // after the read
    } cases[] = {
        {"unknown header tag", {0x12345678, 4, 150, 77, 3, kFr01, kAb01, 1, kAb01}, nullptr, 0, false, 0, 162, 0},
        {"bad header end", {kAb02, 4, 150, 77, 3, 0, kAb01, 1, kAb01}, nullptr, 0, false, 4, 150, 3},
        {"runs below -1", {kAb02, -111, 150, 77, 3, kFr01, kAb01, 1, kAb01}, nullptr, 0, false, 0, 162, 0},
        {"cut inside the values", {kAb02, 4, 150, 77, 3, kFr01, kAb01, 1, 1}, nullptr, 0, false, 4, 150, 3},
        {"no closing tag", {}, nullptr, 0, false, 4, 150, 3},
        {"runs", {}, &AbSettings::runs, -1, true, -1, 150, 3},
        {"runs", {}, &AbSettings::runs, INT_MAX, true, INT_MAX, 150, 3},
        {"runs", {}, &AbSettings::runs, -2, false, 0, 162, 0},
        {"oldVersion", {}, &AbSettings::oldVersion, -1, true, 4, -1, 3},
        {"oldVersion", {}, &AbSettings::oldVersion, -2, false, 4, 162, 0},
        {"realRuns", {}, &AbSettings::realRuns, -1, true, 4, 150, -1},
        {"realRuns", {}, &AbSettings::realRuns, INT_MAX, true, 4, 150, INT_MAX},
        {"realRuns", {}, &AbSettings::realRuns, -2, false, 4, 150, 0},
    };
    // The "no closing tag" row: a good header and 78 values of 2, with 0 where the closing tag
    // belongs.
    std::vector<int> full = {kAb02, 4, 150, 77, 3, kFr01, kAb01};
    for (int i = 0; i < 78; i++)
        full.push_back(2);
    full.push_back(0);
    cases[4].ints = full;

    std::vector<int> expected = drawnFor("ff");
    expected[kMemIndex] = 1;
    std::vector<int> written = drawnFor("deadbeef");
    written[kMemIndex] = 1;
    for (const Case& c : cases) {
        testing::Message trace;
        trace << c.name;
        if (c.field)
            trace << " written as " << c.value;
        SCOPED_TRACE(trace);
        remove("settings2b.dat");
        remove("settings3.dat");
        // Rows with a field let the engine's own save write the header, so only that one count
        // differs from a good file.
        if (c.field) {
            AbSettings writer("deadbeef");
            writer.runs = 4;
            writer.oldVersion = 150;
            writer.realRuns = 3;
            writer.*c.field = c.value;
            ASSERT_TRUE(writer.save());
        } else {
            writeInts("settings2b.dat", c.ints);
        }
        AbSettings ab("ff");
        // Kept rows read back the writer's deadbeef values. Any refusal or damage gives ff's fresh
        // draw.
        EXPECT_EQ(valuesOf(ab), c.kept ? written : expected);
        EXPECT_EQ(ab.runs, c.runs);
        EXPECT_EQ(ab.oldVersion, c.oldVersion);
        EXPECT_EQ(ab.realRuns, c.realRuns);
        // No case keeps a generation: the kept files were saved with none, and a fresh draw starts
        // at 0.
        for (const Variation& v : ab.variations)
            EXPECT_EQ(v.generation, 0);
    }
}

// The oldest layout: values between two kAb01 tags in "settings2.dat", plus counts at byte offsets
// 33, 37 and 165 of a 169-byte "settings.dat".
TEST_F(AbSettingsTest, OldestFileIsMigratedWithTheRunCounts)
{
    std::vector<int> stored = drawnFor("deadbeef");
    stored.insert(stored.begin(), kAb01);
    stored.push_back(kAb01);
    writeInts("settings2.dat", stored);
    std::vector<unsigned char> settings(169, 0);
    putInt(settings, 33, 140);
    putInt(settings, 37, 25);
    putInt(settings, 165, 20);
    writeBytes("settings.dat", settings);
    {
        AbSettings ab("ff");
        // 228 is deadbeef's draw for lvt, taken from the old file and not drawn for ff.
        EXPECT_EQ(ab.lvt, 228);
        EXPECT_EQ(ab.oldVersion, 140);
        EXPECT_EQ(ab.runs, 25);
        EXPECT_EQ(ab.realRuns, 20);
    }
    // Migration writes the current 344-byte file at once.
    EXPECT_EQ(readBytes("settings2b.dat").size(), 344u);

    // A shorter settings file has no real-run count: the runs stand for it.
    remove("settings2b.dat");
    // At 100 bytes the real-run offset 165 lies past the end.
    settings.resize(100);
    writeBytes("settings.dat", settings);
    AbSettings ab("ff");
    EXPECT_EQ(ab.realRuns, 25);
}

TEST_F(AbSettingsTest, MigrationTakesCountsFromMinusOneUpButNotThePlaceholders)
{
    // "settings.dat" holds the version at 33 and the runs at 37 once longer than 40 bytes, and the
    // real runs at 165 from 169 bytes on; a shorter file's runs stand for its real runs.
    struct Case {
        const char* name;
        size_t length;
        // Read from -1 upward, but unlike the current header each count is judged on its own. A
        // version of -2 falls back to 162 while the runs and realRuns are still taken.
        int version, runs, realRuns;               // as stored
        int versionRead, runsRead, realRunsRead;   // as taken
    } cases[] = {
        {"placeholders of the current file", 194, -111, -111, -111, 162, 0, 0},
        {"version", 169, -1, 25, 20, -1, 25, 20},
        {"version", 169, -2, 25, 20, 162, 25, 20},
        {"runs", 169, 140, -1, 20, 140, -1, 20},
        {"runs", 169, 140, -2, 20, 140, 0, 20},
        {"realRuns", 169, 140, 25, -1, 140, 25, -1},
        {"realRuns", 169, 140, 25, -2, 140, 25, 0},
        {"length", 40, 140, 25, 20, 162, 0, 0},
        {"length", 41, 140, 25, 20, 140, 25, 25},
        {"length", 168, 140, 25, 20, 140, 25, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ": " << c.length << " bytes holding version " << c.version
                                        << ", runs " << c.runs << ", realRuns " << c.realRuns);
        remove("settings2b.dat");
        remove("settings3.dat");
        std::vector<unsigned char> settings(200, 0);
        putInt(settings, 33, c.version);
        putInt(settings, 37, c.runs);
        putInt(settings, 165, c.realRuns);
        settings.resize(c.length);
        writeBytes("settings.dat", settings);
        {
            AbSettings ab("ff");
            EXPECT_EQ(ab.oldVersion, c.versionRead);
            EXPECT_EQ(ab.runs, c.runsRead);
            EXPECT_EQ(ab.realRuns, c.realRunsRead);
            // lvt is set away from ff's draw, so the second start proves the saved values were
            // read and not redrawn.
            ab.setVariation("lvt", 3);
            ASSERT_TRUE(ab.save());
        }
        // The saved header is good, so the next start keeps the values and the counts.
        AbSettings ab("ff");
        EXPECT_EQ(ab.lvt, 3);
        EXPECT_EQ(ab.oldVersion, c.versionRead);
        EXPECT_EQ(ab.runs, c.runsRead);
        EXPECT_EQ(ab.realRuns, c.realRunsRead);
    }
}

// A counter file with 100 counters and its tag fills those 100 and leaves the rest at 0.
TEST_F(AbSettingsTest, PartialCounterFileRestoresWhatItHolds)
{
    std::vector<int> ints;
    for (int i = 0; i < 100; i++)
        ints.push_back(i + 1);
    ints.push_back(kAb01);
    writeInts("settings3.dat", ints);
    AbSettings ab("ff");
    EXPECT_EQ(ab.counter(0), 1);
    EXPECT_EQ(ab.counter(99), 100);
    for (int i = 100; i < StatisticCount; i++)
        EXPECT_EQ(ab.counter(i), 0) << i;
}

// loadCounters returns true when the closing tag follows the counters, however many there are.
// Without the tag it returns false yet keeps what it read.
TEST_F(AbSettingsTest, CounterFileTellsAnOlderFileFromACutOne)
{
    struct Case {
        int count;
        bool withTag;
        bool whole;
    };
    const Case cases[] = {{100, true, true}, {StatisticCount, true, true}, {100, false, false},
                          {StatisticCount, false, false}};
    for (const Case& c : cases) {
        std::vector<int> ints;
        for (int i = 0; i < c.count; i++)
            ints.push_back(i + 1);
        if (c.withTag)
            ints.push_back(kAb01);
        writeInts("settings3.dat", ints);
        // Default-built, so only the explicit loadCounters reads the file.
        AbSettings ab;
        EXPECT_EQ(ab.loadCounters(), c.whole) << c.count << (c.withTag ? " with" : " without") << " its tag";
        EXPECT_EQ(ab.counter(c.count - 1), c.count);  // what came before a cut still counts
    }
}

// A stored 2 for mem is overridden to 1 on load.
TEST_F(AbSettingsTest, MemIsForcedToOne)
{
    std::vector<int> stored = drawnFor("ff");
    stored[kMemIndex] = 2;
    writeVariationFile(stored);
    AbSettings ab("ff");
    EXPECT_EQ(ab.mem, 1);
}

TEST_F(AbSettingsTest, ChosenThemeIsKeptInsideTheThemeTable)
{
    // The start reads the counter and writes it back inside the table's 0..5.
    struct { int stored, read; } cases[] = {{77, 5}, {0, 0}, {5, 5}, {-1, 0}, {6, 5}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "chosenTheme stored as " << c.stored);
        {
            AbSettings writer("ff");
            writer.setCounter(StatChosenTheme, c.stored);
            ASSERT_TRUE(writer.save());
        }
        // save writes the counter as set. Only the next start clamps it.
        ASSERT_EQ(intAt(readBytes("settings3.dat"), 4 * StatChosenTheme), c.stored);
        AbSettings ab("ff");
        EXPECT_EQ(ab.counter(StatChosenTheme), c.read);
        // The start rewrote the file with the clamped value.
        EXPECT_EQ(intAt(readBytes("settings3.dat"), 4 * StatChosenTheme), c.read);
    }
    AbSettings ab("ff");
    // chosenTheme clamps the in-memory counter the same way without changing it: -3 gives 0 and 6
    // gives 5.
    for (auto c : {std::make_pair(-3, 0), std::make_pair(2, 2), std::make_pair(6, 5)}) {
        ab.setCounter(StatChosenTheme, c.first);
        EXPECT_EQ(ab.chosenTheme(), c.second);
    }
}

TEST_F(AbSettingsTest, ReportTexts)
{
    // The 3 matches the counter count that leads the encoding below.
    AbTester tester(3, "");
    int a = -1, b = 0, c = 14;
    Variation v;
    v.key = "a";
    v.target = &a;
    tester.addVariation(v);
    v.key = "b";
    v.target = &b;
    v.generation = 2;
    tester.addVariation(v);
    v.key = "c";
    v.target = &c;
    v.generation = 0;
    tester.addVariation(v);
    // -1 in generation 0 -> 0; 0 in generation 2 -> 3; 14 -> 30, the letter k.
    EXPECT_STREQ(tester.encodeVariations().c_str(), "03k");
    // Each variation reads "_key_value", with "OR" before the value when its generation is not 0,
    // as for b.
    EXPECT_STREQ(tester.variationsText().c_str(), "_a_-1_b_OR0_c_14");

    tester.setCounter(0, -1);
    tester.setCounter(1, 31);
    tester.setCounter(2, 2147483647);
    // Count 3, then -1 -> "0", 31 -> 32 = "l1", the top value wraps to a negative count -> "0".
    EXPECT_STREQ(tester.encodeCounters().c_str(), "30l10");
}

// count adds 1 by default or the given amount. Counting by name adds 1 and reports whether the
// name exists. Indexes outside the table are ignored, and reading one gives 0.
TEST_F(AbSettingsTest, CountersByIndexAndName)
{
    AbSettings ab("ff");
    ab.count(StatMoved);
    ab.count(StatMoved, 2);
    EXPECT_TRUE(ab.count("Moved"));
    EXPECT_FALSE(ab.count("NoSuchCounter"));
    ab.count(500);
    ab.count(-1);
    // 1 + 2 + 1 from the three accepted counts.
    EXPECT_EQ(ab.counter(StatMoved), 4);
    EXPECT_EQ(ab.counter(500), 0);
    EXPECT_STREQ(gStatisticNames[StatTbrNo], "tbrNo");
    EXPECT_STREQ(gStatisticNames[StatChosenTheme], "chosenTheme");
    // Name lookup maps to the same index order as gStatisticNames.
    EXPECT_EQ(statisticIndex("MovWrongKelzoBetter"), 23);
}

TEST_F(AbSettingsTest, FailedSaveKeepsValuesAndReportsIt)
{
    AbSettings ab("ff");
    const std::vector<unsigned char> variations = readBytes("settings2b.dat");
    const std::vector<unsigned char> counters = readBytes("settings3.dat");
    // A folder stands where each file's temporary file goes: neither file can be replaced.
    ASSERT_EQ(mkdir("settings2b.dat.tmp", 0700), 0);
    ASSERT_EQ(mkdir("settings3.dat.tmp", 0700), 0);
    ab.setVariation("lvt", 5);
    ab.count(StatMoved, 3);
    // A failed save returns false but keeps the in-memory values, and neither file on disk
    // changes.
    EXPECT_FALSE(ab.save());
    EXPECT_EQ(ab.lvt, 5);
    EXPECT_EQ(ab.counter(StatMoved), 3);
    EXPECT_EQ(readBytes("settings2b.dat"), variations);
    EXPECT_EQ(readBytes("settings3.dat"), counters);

    // Once the way is clear, the next save writes both, as a later start reads them.
    ASSERT_EQ(rmdir("settings2b.dat.tmp"), 0);
    ASSERT_EQ(rmdir("settings3.dat.tmp"), 0);
    EXPECT_TRUE(ab.save());
    {
        AbSettings next("deadbeef");   // the files win over this device's draws
        EXPECT_EQ(next.lvt, 5);
        EXPECT_EQ(next.counter(StatMoved), 3);
    }

    // A folder in a file's own place fails the save as well.
    remove("settings3.dat");
    ASSERT_EQ(mkdir("settings3.dat", 0700), 0);
    // Removing the folder afterwards leaves the place free for later tests.
    EXPECT_FALSE(ab.save());
    ASSERT_EQ(rmdir("settings3.dat"), 0);
}

TEST_F(AbSettingsTest, ResetToAFreshInstallIsNotUndoneOnTheWayOut)
{
    // Sets the global suppression flag for its lifetime and clears it again, so no other test runs
    // with saving off.
    struct Suppressed {
        Suppressed() { gSettingsSaveSuppressed = true; }
        ~Suppressed() { gSettingsSaveSuppressed = false; }
    };
    {
        std::unique_ptr<AbSettings> ab(new AbSettings("ff"));
        ab->count(StatMoved, 5);
        // The reset removes the files, suppresses saving and ends the program.
        remove("settings2b.dat");
        remove("settings3.dat");
        Suppressed suppressed;
        // A suppressed save reports failure and recreates neither removed file.
        EXPECT_FALSE(ab->save());
        // The reset comes while Suppressed is still alive. Left to the scope's end, Suppressed,
        // declared later, would be destroyed first and re-enable saving before the destructor ran.
        ab.reset();  // the engine's destructor, as at program exit
    }
    // The destructor wrote nothing back while saving was suppressed.
    EXPECT_FALSE(exists("settings2b.dat"));
    EXPECT_FALSE(exists("settings3.dat"));
}

// kindCountForLevel depends on cpl. With 0 or an unknown cpl (-1, 7) it gives 8. With 1 it turns a
// count of 3 into 5 and keeps 6. With 2 or 3 it rises with the level, from 5 up to 8 at level 14
// or 15.
TEST_F(AbSettingsTest, GameFunctionsReadTheirVariations)
{
    AbSettings ab("ff");
    struct { int cpl, level, count, kinds; } cases[] = {
        {0, 1, 5, 8}, {1, 1, 3, 5}, {-1, 1, 9, 8}, {1, 1, 6, 6}, {2, 4, 0, 5}, {2, 8, 0, 6}, {2, 13, 0, 7},
        {2, 14, 0, 8}, {3, 6, 0, 5}, {3, 10, 0, 6}, {3, 14, 0, 7}, {3, 15, 0, 8}, {7, 1, 5, 8},
    };
    for (auto c : cases) {
        ab.cpl = c.cpl;
        EXPECT_EQ(ab.kindCountForLevel(c.level, c.count), c.kinds) << c.cpl << " " << c.level;
    }
    EXPECT_FALSE(ab.repickEnabled(2));
    // Mode 3 has levels only while the "ncm" experiment is on.
    struct { int mode, ncm; bool levels; } modes[] = {
        {0, 1, false}, {1, 0, true},  {2, 0, true},   {3, 1, true},  {3, 2, true},
        {3, 0, false}, {3, -1, false}, {4, 1, false}, {5, 0, true}, {6, 0, true},
    };
    // Modes 1, 2, 5 and 6 have levels and modes 0 and 4 do not, whatever ncm is.
    for (auto m : modes) {
        ScopedVariation ncm(gAbSettings.ncm, m.ncm);
        EXPECT_EQ(modeHasLevels(m.mode), m.levels) << "mode " << m.mode << ", ncm " << m.ncm;
    }
}

} // namespace
