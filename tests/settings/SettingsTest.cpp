/*
 * Tests the Settings record: the defaults it draws from a device id, the tagged binary layout that
 * write() produces, and how reading handles older, cut-off, foreign and out-of-range files. The
 * tests also cover saving, including failed saves, copies that must not write, and the global
 * suppression flag, along with the derived factor functions and the report string. The fixture
 * turns a record into bytes through MemoryStreamOut and reads bytes back through a file, so each
 * test compares exact bytes. A record built with a path reads that file if it holds a valid
 * record, and otherwise keeps the drawn defaults. As the tests show, the owning record saves again
 * when it is destroyed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <iomanip>
#include <limits>

#include "Core/File.h"
#include "Core/MemoryStream.h"
#include "TempDirTest.h"
#include "settings/Settings.h"

namespace {

class SettingsTest : public TempDirTest {
protected:
    // Bytes of the record as written.
    static std::vector<unsigned char> bytesOf(const Settings& s)
    {
        // Writes into memory only, so the result is exactly what write() emits with no file in
        // between.
        MemoryStreamOut out;
        s.write(out);
        return std::vector<unsigned char>(out.data(), out.data() + out.size());
    }

    // Reads bytes into a record made for the given device.
    static bool readInto(Settings& s, const std::vector<unsigned char>& bytes)
    {
        // Each call overwrites the same file, so a read never sees bytes left over from an earlier
        // call.
        writeBytes("record.bin", bytes);
        bool ok = false;
        File file("record.bin", &ok);
        // A failed open is reported, but the read still runs and its result is returned.
        EXPECT_TRUE(ok);
        // The result is false when the read stops early, on a cut-off file or an out-of-range
        // value, as the tests below expect.
        return s.read(file, false);
    }

    // A record far from the defaults in every stored field.
    static Settings unusualRecord()
    {
        // Default-constructed with no path or id, so no file is read; every stored field then gets
        // a value unlike its default, so a swapped or skipped field changes the bytes.
        Settings s;
        s.startLevel = 17;
        s.difficulty = 2;
        s.gameMode = 6;
        s.sliderA = 0.25f;
        s.sliderB = 0.75f;
        s.switchA = false;
        s.extraInt1 = 11;
        s.extraInt2 = 12;
        s.showFps = true;
        s.showFpsMore = false;
        s.fasterClock = true;
        s.mainVariation = 9;
        s.defaultModeDraw = 90;
        s.extraFlag1 = true;
        s.slowdownA = -1;
        s.slowdownB = 13;
        s.instructionsVariation = 107;
        s.avVariation = 3;
        s.mhVariation = true;
        s.extraInt3 = 33;
        s.sgVariation = 11;
        s.blVariation = 4;
        s.uvVariation = 47;
        s.ltVariation = 5;
        s.linkShareVariation = 1;
        s.freeSkipsVariation = 14;
        s.wellDoneVariation = 4;
        s.fxVariation = 1;
        s.fxSwitchVariation = 2;
        s.switchC = false;
        s.levelSetVariation = 38;
        s.levelRepeatsVariation = 10;
        s.limitBallsVariation = 6;
        s.hiScoreDefaultsKind = 3;
        s.playTimeTotal = 123456;
        // The mode times come out as 1000, 2000, 3000 and 4000; the last one shows up at offset
        // 145 in the layout test.
        for (int i = 0; i < 4; i++)
            s.playTimeByMode[i] = 1000 * (i + 1);
        s.scoreTimeFilter = 2;
        s.hiScoreValue2 = 1;
        s.ratingValue1 = 8;
        s.ratingValue2 = 162;
        s.extraInt4 = 1;
        s.powerOptions = false;
        s.freeHints = true;
        s.frenzySpeedFactor = 2.5f;
        s.frenzyLessFactor = 0.5f;
        s.frenzyUnlocked = 1;
        s.switchB = false;
        return s;
    }
};

// Expected draws for one device id; mh is kept as an int and compared as a bool.
struct DeviceDraws {
    const char* id;
    int defaultModeDraw, slowdownB, mh, sg, bl, uv, lt, fs, wd, xs, levelSet, levelRepeats, limitBalls, iv, mode;
};

// Worked out from the seed and draw rules with glibc's rand(), apart from the game.
const DeviceDraws kDeviceDraws[] = {
    {"", 6, 2, 0, 8, 1, 25, 5, -1, 0, 1, 39, 0, 1, 110, 2},
    {"ff", 20, 3, 1, 2, 3, 47, 5, -1, 4, 0, 39, 8, 1, 101, 3},
    {"deadbeef", 12, 8, 1, 1, 2, 39, 5, -1, 4, 0, 11, 5, 2, 112, 2},
    {"0123456789abcdef0123456789abcdef01234567", 8, 7, 1, 7, 2, 40, 3, 12, 3, 2, 39, 6, 0, 103, 2},
};

TEST_F(SettingsTest, DefaultsAreDrawnFromTheDeviceId)
{
    for (const DeviceDraws& d : kDeviceDraws) {
        SCOPED_TRACE(d.id);
        // Each device starts without a file of its own.
        std::string name = std::string("settings-") + d.id + ".dat";
        // The file name is built from the id so that no earlier test's file exists; every field
        // checked below therefore comes from the draw or a fixed default.
        Settings s(name.c_str(), d.id);
        EXPECT_EQ(s.defaultModeDraw, d.defaultModeDraw);
        EXPECT_EQ(s.slowdownB, d.slowdownB);
        EXPECT_EQ(s.mhVariation, d.mh != 0);
        EXPECT_EQ(s.sgVariation, d.sg);
        EXPECT_EQ(s.blVariation, d.bl);
        EXPECT_EQ(s.uvVariation, d.uv);
        EXPECT_EQ(s.ltVariation, d.lt);
        EXPECT_EQ(s.freeSkipsVariation, d.fs);
        EXPECT_EQ(s.wellDoneVariation, d.wd);
        EXPECT_EQ(s.fxSwitchVariation, d.xs);
        EXPECT_EQ(s.levelSetVariation, d.levelSet);
        EXPECT_EQ(s.levelRepeatsVariation, d.levelRepeats);
        EXPECT_EQ(s.limitBallsVariation, d.limitBalls);
        EXPECT_EQ(s.instructionsVariation, d.iv);
        EXPECT_EQ(s.gameMode, d.mode);
        // The fixed defaults.
        EXPECT_EQ(s.startLevel, 1);
        EXPECT_EQ(s.mainVariation, 0);
        EXPECT_EQ(s.slowdownA, 6);
        EXPECT_EQ(s.extraInt3, -1);
        EXPECT_TRUE(s.switchA);
        EXPECT_TRUE(s.switchB);
        EXPECT_TRUE(s.switchC);
        EXPECT_TRUE(s.powerOptions);
        EXPECT_FLOAT_EQ(s.sliderA, 0.65f);
        EXPECT_FLOAT_EQ(s.frenzySpeedFactor, 1.0f);
    }
}

// Pins the byte layout: 194 bytes with the four-byte tag at both ends and 4-byte ints at fixed
// offsets.
TEST_F(SettingsTest, WriteGivesTheTaggedLayout)
{
    Settings s = unusualRecord();
    std::vector<unsigned char> bytes = bytesOf(s);
    ASSERT_EQ(bytes.size(), 194u);
    const std::vector<unsigned char> tag = {'1', '0', 'r', 'f'};
    // The opening tag fills offsets 0..3, so startLevel starts at 4, difficulty at 8 and gameMode
    // at 12.
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4), tag);
    EXPECT_EQ(std::vector<unsigned char>(bytes.end() - 4, bytes.end()), tag);
    // Bools take one byte, so the layout is packed and unaligned: switchA sits at 24, so
    // mainVariation starts at 25 and holds 9.
    struct { int offset; int value; } fields[] = {
        {4, 17},   {8, 2},    {12, 6},   {25, 9},   {29, 11},     {33, -111}, {37, -111}, {41, 12},
        {45, 5},   {51, 90},  {55, -1},  {59, 13},  {63, 107},    {67, 3},    {72, 33},   {96, 14},
        {113, 38}, {121, 6},  {125, 3},  {129, 123456}, {145, 4000}, {149, 2}, {161, 162}, {165, -111},
        {169, 1},  {173, 0},  {186, 1},
    };
    for (auto f : fields)
        EXPECT_EQ(intAt(bytes, f.offset), f.value) << "offset " << f.offset;
    // Single-byte flags, written as 0 or 1.
    EXPECT_EQ(bytes[24], 0);    // switchA
    EXPECT_EQ(bytes[49], 0);    // switchB
    EXPECT_EQ(bytes[50], 1);    // extraFlag1
    EXPECT_EQ(bytes[71], 1);    // mhVariation
    EXPECT_EQ(bytes[112], 0);   // switchC
    EXPECT_EQ(bytes[177], 1);   // freeHints
}

// Comparing the whole rewritten buffer checks every field at once, not only the few asserted after
// it.
TEST_F(SettingsTest, RecordReadsBackToTheSameBytes)
{
    std::vector<unsigned char> original = bytesOf(unusualRecord());
    // With no path, the only values in this record are the ones the read brings in.
    Settings back;
    EXPECT_TRUE(readInto(back, original));
    EXPECT_EQ(bytesOf(back), original);
    EXPECT_EQ(back.gameMode, 6);
    EXPECT_FLOAT_EQ(back.frenzyLessFactor, 0.5f);
    EXPECT_TRUE(back.fasterClock);
    EXPECT_FALSE(back.showFpsMore);
}

TEST_F(SettingsTest, UntouchedFileIsRewrittenByteForByte)
{
    {
        Settings s = unusualRecord();
        writeBytes("settings.dat", bytesOf(s));
    }
    std::vector<unsigned char> before = readBytes("settings.dat");
    {
        // The file holds values that differ from the deadbeef draws, and the rewrite must still
        // match; the stored values win over the draw, and save() rewrites them unchanged.
        Settings s("settings.dat", "deadbeef");
        EXPECT_TRUE(s.save());
    }
    EXPECT_EQ(readBytes("settings.dat"), before);
}

TEST_F(SettingsTest, FileOfAnOlderVersionKeepsPlayersOutsideNewerExperiments)
{
    // Everything up to extraInt2, then the closing tag.
    std::vector<unsigned char> bytes = bytesOf(unusualRecord());
    // 45 bytes are the opening tag plus the fields through extraInt2, which is the int at offsets
    // 41..44.
    bytes.resize(45);
    bytes.insert(bytes.end(), {'1', '0', 'r', 'f'});
    Settings s("none.dat", "deadbeef");
    // A record whose closing tag comes early counts as complete, so the read succeeds.
    EXPECT_TRUE(readInto(s, bytes));
    EXPECT_EQ(s.startLevel, 17);
    EXPECT_EQ(s.mainVariation, 9);
    EXPECT_EQ(s.extraInt2, 12);
    // Fields the older layout lacks are set to -1, which leaves the player outside those
    // experiments.
    for (int v : {s.slowdownA, s.slowdownB, s.instructionsVariation, s.sgVariation, s.levelSetVariation,
                  s.levelRepeatsVariation, s.limitBallsVariation, s.hiScoreDefaultsKind, s.ratingValue2})
        EXPECT_EQ(v, -1);
    // This field's value for an old file is 2, not -1.
    EXPECT_EQ(s.freeSkipsVariation, 2);
    EXPECT_FALSE(s.mhVariation);
    EXPECT_TRUE(s.switchC);
    // Fields after the old end keep what they had.
    EXPECT_EQ(s.defaultModeDraw, 12);
    EXPECT_FALSE(s.showFps);
}

TEST_F(SettingsTest, CutOffFileKeepsWhatWasRead)
{
    std::vector<unsigned char> bytes = bytesOf(unusualRecord());
    // freeSkipsVariation fills 96..99, so the cut leaves none of wellDoneVariation at 100.
    bytes.resize(100);  // ends inside wellDoneVariation
    Settings s("none.dat", "deadbeef");
    // A cut with no closing tag makes the read fail, but what was read before the cut stays in the
    // record.
    EXPECT_FALSE(readInto(s, bytes));
    EXPECT_EQ(s.freeSkipsVariation, 14);
    EXPECT_EQ(s.uvVariation, 47);
    EXPECT_EQ(s.wellDoneVariation, -1);   // the old-file value set before the cut
    // playTimeTotal at offset 129 is never reached, so it keeps the constructor's 0 instead of
    // 123456.
    EXPECT_EQ(s.playTimeTotal, 0);
}

// The ranges tested are startLevel 0..39, difficulty 0..2, gameMode 0..6 and defaultModeDraw
// 0..90; both ends are accepted, and one step past either end stops the read.
TEST_F(SettingsTest, RangedFieldsKeepTheirEndsAndStopTheReadPastThem)
{
    enum Outcome { Kept, StopsBeforeGameMode, StopsAfterGameMode };
    struct Case {
        const char* name;
        int offset;
        int value;
        Outcome outcome;
    } cases[] = {
        {"startLevel", 4, 0, Kept}, {"startLevel", 4, 39, Kept},
        {"startLevel", 4, -1, StopsBeforeGameMode}, {"startLevel", 4, 40, StopsBeforeGameMode},
        {"difficulty", 8, 0, Kept}, {"difficulty", 8, 2, Kept},
        {"difficulty", 8, -1, StopsBeforeGameMode}, {"difficulty", 8, 3, StopsBeforeGameMode},
        {"gameMode", 12, 0, Kept}, {"gameMode", 12, 6, Kept},
        {"gameMode", 12, -1, StopsBeforeGameMode}, {"gameMode", 12, 7, StopsBeforeGameMode},
        {"defaultModeDraw", 51, 0, Kept}, {"defaultModeDraw", 51, 90, Kept},
        {"defaultModeDraw", 51, -1, StopsAfterGameMode}, {"defaultModeDraw", 51, 91, StopsAfterGameMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " stored as " << c.value);
        std::vector<unsigned char> bytes = bytesOf(unusualRecord());
        putInt(bytes, c.offset, c.value);
        remove("none.dat");   // a kept row's record saved it on its way out
        // The id "ff" draws gameMode 3 and defaultModeDraw 20, both different from the stored 6
        // and 90, so the checks can tell which values were read.
        Settings s("none.dat", "ff");
        if (c.outcome == Kept) {
            EXPECT_TRUE(readInto(s, bytes));
            // An accepted end value reads back and rewrites to the very same bytes.
            EXPECT_EQ(bytesOf(s), bytes);
            continue;
        }
        EXPECT_FALSE(readInto(s, bytes));
        EXPECT_EQ(s.gameMode, c.outcome == StopsAfterGameMode ? 6 : 3);   // 3: the default of this device
        // -1 instead of the stored 1 shows that the read stopped well before the end of the
        // record.
        EXPECT_EQ(s.frenzyUnlocked, -1);
        EXPECT_EQ(s.playTimeTotal, 0);
        if (c.outcome == StopsAfterGameMode) {
            // The bad value is rejected, so the field keeps the "ff" draw of 20 while the gameMode
            // before it was already read as 6.
            EXPECT_EQ(s.defaultModeDraw, 20);
        }
    }
}

TEST_F(SettingsTest, DamagedFactorsAndVolumesFallBack)
{
    // The slider stores exactly 0 and 1 at its ends; the Frenzy factors keep 0.1..30.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        // A pointer to a member lets one loop set and check whichever float field each case names.
        float Settings::*field;
        float stored;
        float readBack;
    } cases[] = {
        {"sliderA", &Settings::sliderA, 0.0f, 0.0f},
        {"sliderA", &Settings::sliderA, 1.0f, 1.0f},
        {"sliderA", &Settings::sliderA, std::nextafter(0.0f, -1.0f), 0.65f},
        {"sliderA", &Settings::sliderA, std::nextafter(1.0f, 2.0f), 0.65f},
        {"sliderA", &Settings::sliderA, -1.5f, 0.65f},
        {"sliderA", &Settings::sliderA, nan, 0.65f},
        {"sliderB", &Settings::sliderB, 0.0f, 0.0f},
        {"sliderB", &Settings::sliderB, 1.0f, 1.0f},
        {"sliderB", &Settings::sliderB, std::nextafter(0.0f, -1.0f), 0.65f},
        {"sliderB", &Settings::sliderB, std::nextafter(1.0f, 2.0f), 0.65f},
        {"sliderB", &Settings::sliderB, 29.5f, 0.65f},
        {"frenzySpeedFactor", &Settings::frenzySpeedFactor, 0.1f, 0.1f},
        {"frenzySpeedFactor", &Settings::frenzySpeedFactor, 30.0f, 30.0f},
        {"frenzySpeedFactor", &Settings::frenzySpeedFactor, std::nextafter(0.1f, 0.0f), 1.0f},
        {"frenzySpeedFactor", &Settings::frenzySpeedFactor, std::nextafter(30.0f, 31.0f), 1.0f},
        {"frenzySpeedFactor", &Settings::frenzySpeedFactor, 0.0f, 1.0f},
        {"frenzySpeedFactor", &Settings::frenzySpeedFactor, -inf, 1.0f},
        {"frenzyLessFactor", &Settings::frenzyLessFactor, 0.1f, 0.1f},
        {"frenzyLessFactor", &Settings::frenzyLessFactor, 30.0f, 30.0f},
        {"frenzyLessFactor", &Settings::frenzyLessFactor, std::nextafter(0.1f, 0.0f), 1.0f},
        {"frenzyLessFactor", &Settings::frenzyLessFactor, std::nextafter(30.0f, 31.0f), 1.0f},
        {"frenzyLessFactor", &Settings::frenzyLessFactor, 31.0f, 1.0f},
        {"frenzyLessFactor", &Settings::frenzyLessFactor, inf, 1.0f},
    };
    for (const Case& c : cases) {
        // Nine digits print a float exactly enough to tell the nextafter neighbours from the range
        // ends.
        SCOPED_TRACE(testing::Message() << c.name << " stored as " << std::setprecision(9) << c.stored);
        Settings record = unusualRecord();
        record.*c.field = c.stored;
        writeBytes("settings.dat", bytesOf(record));
        Settings back("settings.dat", "ff");
        // An exact compare: a value outside the range is replaced, not clamped; -1.5 becomes 0.65,
        // not 0.
        EXPECT_EQ(back.*c.field, c.readBack);
        // The read goes on past the value, whatever it was.
        record.*c.field = c.readBack;
        // The expected bytes come from the record with the fallback put in, so every field after
        // the damaged one must also have been read.
        EXPECT_EQ(bytesOf(back), bytesOf(record));
    }
}

TEST_F(SettingsTest, ForeignFileLeavesTheDefaults)
{
    std::vector<unsigned char> bytes = bytesOf(unusualRecord());
    // Breaking the first tag byte makes the file unrecognised, so none of it is taken.
    bytes[0] = 'X';
    writeBytes("settings.dat", bytes);
    Settings s("settings.dat", "ff");
    EXPECT_EQ(s.startLevel, 1);
    // 3 is the "ff" draw, which shows that the defaults stand.
    EXPECT_EQ(s.gameMode, 3);
}

TEST_F(SettingsTest, OverrideFilesSetTheMainAndInstructionVariations)
{
    // -5 leaves mainVariation at 0, while the 7 in fiv.dat replaces the drawn
    // instructionsVariation.
    writeInts("fv.dat", {-5});
    writeInts("fiv.dat", {7});
    {
        Settings s("settings.dat", "ff");
        EXPECT_EQ(s.mainVariation, 0);
        EXPECT_EQ(s.instructionsVariation, 7);
        // The override changes no draw.
        EXPECT_EQ(s.limitBallsVariation, 1);
    }
    // The first record saved settings.dat when it went out of scope; without the removal, the next
    // record would read that file instead of drawing.
    remove("settings.dat");
    writeInts("fv.dat", {9});
    writeBytes("fiv.dat", {1, 2});   // too short: no override
    Settings s("settings.dat", "ff");
    EXPECT_EQ(s.mainVariation, 9);
    // With no usable override, the value is the "ff" draw of 101.
    EXPECT_EQ(s.instructionsVariation, 101);
}

TEST_F(SettingsTest, FailedSaveKeepsTheRecordAndTheOldFile)
{
    Settings s("settings.dat", "ff");
    s.startLevel = 9;
    ASSERT_TRUE(s.save());
    std::vector<unsigned char> saved = readBytes("settings.dat");

    // A folder stands where the safe save puts its temporary file: the save of this very file fails.
    ASSERT_EQ(mkdir("settings.dat.tmp", 0700), 0);
    s.startLevel = 12;
    // The failed save leaves the in-memory choice in place, so a later save can still write it.
    EXPECT_FALSE(s.save());
    EXPECT_EQ(s.startLevel, 12);
    EXPECT_EQ(readBytes("settings.dat"), saved) << "the old file is whole";

    // Once the way is clear, the next save writes the newer choice.
    ASSERT_EQ(rmdir("settings.dat.tmp"), 0);
    EXPECT_TRUE(s.save());
    // A fresh record reads the file, which proves the retried save reached the disk.
    EXPECT_EQ(Settings("settings.dat", "ff").startLevel, 12);

    // A path that names a folder cannot be replaced either.
    ASSERT_EQ(mkdir("taken", 0700), 0);
    // The path can be changed on a live record; it is set back afterwards so the save on
    // destruction targets the real file again.
    s.path = "taken";
    EXPECT_FALSE(s.save());
    EXPECT_EQ(s.startLevel, 12);
    s.path = "settings.dat";
}

TEST_F(SettingsTest, OnlyTheOwningRecordWritesTheFile)
{
    Settings* owner = new Settings("settings.dat", "ff");
    owner->startLevel = 5;
    ASSERT_TRUE(owner->save());
    const std::vector<unsigned char> saved = readBytes("settings.dat");
    {
        // A copy shares the path but does not own the file, so save() refuses and returns false.
        Settings copy(*owner);
        copy.startLevel = 2;
        EXPECT_FALSE(copy.save());
        // Assignment also copies the path, and the file must still stay untouched when this record
        // goes out of scope.
        Settings assigned;
        assigned = *owner;
        assigned.startLevel = 3;
        EXPECT_EQ(assigned.path, owner->path);
    }
    EXPECT_EQ(readBytes("settings.dat"), saved) << "a copy wrote the file on its way out";
    owner->difficulty = 2;
    delete owner;   // the owner saves its newer choices

    Settings back("settings.dat", "ff");
    EXPECT_EQ(back.startLevel, 5);
    EXPECT_EQ(back.difficulty, 2);

    // While the global flag is set, save() reports failure and writes nothing; clearing it again
    // keeps the later records and the teardown saving as usual.
    gSettingsSaveSuppressed = true;
    back.startLevel = 30;
    EXPECT_FALSE(back.save());
    gSettingsSaveSuppressed = false;
    Settings again("settings.dat", "ff");
    EXPECT_EQ(again.startLevel, 5);
}

TEST_F(SettingsTest, FactorFunctions)
{
    Settings s;
    // For example, slowdownA 6 with slowdownB 3 gives speed 1.6 and scale 1.5, while main 3 and 4
    // raise only the scale, to 1.1 and 1.2.
    struct { int slowdownA, slowdownB, main; float speed, scale; } cases[] = {
        {6, 3, 0, 1.6f, 1.5f}, {-1, -1, 1, 1.1f, 1.0f}, {-1, -1, 2, 1.2f, 1.0f},
        {-1, -1, 3, 1.0f, 1.1f}, {-1, -1, 4, 1.0f, 1.2f}, {0, -1, 9, 1.0f, 0.9f},
    };
    for (auto c : cases) {
        s.slowdownA = c.slowdownA;
        s.slowdownB = c.slowdownB;
        s.mainVariation = c.main;
        EXPECT_FLOAT_EQ(s.speedFactor(), c.speed);
        EXPECT_FLOAT_EQ(s.scaleFactor(), c.scale);
    }
    // Values up to 102 give no factor, 103..106 give only an early factor, and 107 and above give
    // only a late one; 113 gives 1.07, but 114 gives 1.0.
    struct { int iv; float late, early; } ivs[] = {
        {-1, 0.0f, 0.0f}, {102, 0.0f, 0.0f}, {103, 0.0f, 0.76f}, {106, 0.0f, 0.95f},
        {107, 0.67f, 0.0f}, {113, 1.07f, 0.0f}, {114, 1.0f, 0.0f},
    };
    for (auto c : ivs) {
        s.instructionsVariation = c.iv;
        EXPECT_FLOAT_EQ(s.ivFactorLate(), c.late) << c.iv;
        EXPECT_FLOAT_EQ(s.ivFactorEarly(), c.early) << c.iv;
    }
}

TEST_F(SettingsTest, ReportDataListsTheExperimentValues)
{
    Settings s("settings.dat", "ff");
    s.playTimeTotal = 70;
    s.playTimeByMode[2] = 9;
    Array<int> playTimes;
    String data;
    s.getReportData(playTimes, data);
    // The drawn values in the string are those of the "ff" row: dm 20, iv 101, uv 47, levS 39, lr
    // 8 and lnb 1.
    EXPECT_STREQ(data.c_str(),
                 "ll_0_dm_20_sfC_3_mh_1_av_0_iv_101_sg_2_bl_3_uv_47_lt_5_ls_0_fs_-1_wd_4_xs_0_levS_39_lr_8_lnb_1");
    // Five entries: the total first, then one per mode, so playTimeByMode[2] lands at index 3.
    ASSERT_EQ(playTimes.size(), 5);
    EXPECT_EQ(playTimes[0], 70);
    EXPECT_EQ(playTimes[3], 9);
}

} // namespace
