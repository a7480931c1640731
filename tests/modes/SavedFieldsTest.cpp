/*
 * Tests the extra records that Arcade, Blitz and Frenzy write into a saved game. Each record is
 * written with its mode's writer into a memory stream and read back through a MemoryStreamIn over
 * the bytes, and the readers return false for edited, truncated or out-of-range records. putInt
 * overwrites a four-byte little-endian integer at a byte offset to simulate an edit, and the
 * cut-short loops try every prefix shorter than the full record.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Hash.h"
#include "Core/MemoryStream.h"
#include "modes/ArcadeSavedFields.h"
#include "modes/BlitzSavedFields.h"
#include "modes/FrenzySavedFields.h"

namespace {

// Runs `write` against an in-memory stream and returns everything it wrote, so layouts can be
// checked byte by byte.
template <typename Writer>
std::string bytesOf(Writer write)
{
    MemoryStreamOut out;
    write(out);
    return std::string(out.data(), out.size());
}

// Writes the low byte first: value 0x0102 at offset 4 sets byte 4 to 0x02 and byte 5 to 0x01. The
// offset plus 3 must lie inside the string.
void putInt(std::string* bytes, int offset, int value)
{
    for (int i = 0; i < 4; ++i)
        (*bytes)[offset + i] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
}

bool readArcade(const std::string& bytes, ArcadeSavedFields* fields)
{
    MemoryStreamIn in(bytes.data(), static_cast<int>(bytes.size()));
    return readArcadeSavedFields(in, fields);
}

bool readBlitz(const std::string& bytes, BlitzSavedFields* fields)
{
    MemoryStreamIn in(bytes.data(), static_cast<int>(bytes.size()));
    return readBlitzSavedFields(in, fields);
}

bool readFrenzy(const std::string& bytes, int colours, FrenzySavedFields* fields)
{
    MemoryStreamIn in(bytes.data(), static_cast<int>(bytes.size()));
    return readFrenzySavedFields(in, colours, fields);
}

std::string arcadeBytes(int lives, int score, int bank)
{
    return bytesOf([&](StreamOut& out) { writeArcadeSavedFields(out, ArcadeSavedFields{lives, score, bank}); });
}

// The Arcade record is 20 bytes: lives and the low 16 bits of the score as int16s, then the bank
// as int32, the "fr01" tag, the full 32-bit score and the check. The check is hashMod97 of
// "l<lives>s<score>t<bank>", here "l1s123456t40000".
TEST(ArcadeSavedFieldsTest, RoundTripAndLayout)
{
    std::string bytes = arcadeBytes(1, 123456, 40000);
    ASSERT_EQ(bytes.size(), 20u);
    ArcadeSavedFields read;
    ASSERT_TRUE(readArcade(bytes, &read));
    EXPECT_EQ(read.lives, 1);
    EXPECT_EQ(read.score, 123456);
    EXPECT_EQ(read.bankMs, 40000);

    MemoryStreamIn in(bytes.data(), static_cast<int>(bytes.size()));
    int lives = 0, score16 = 0, bank = 0, tag = 0, score = 0, check = 0;
    ASSERT_TRUE(readInt16(in, &lives) && readInt16(in, &score16) && readInt(in, &bank) && readInt(in, &tag) &&
                readInt(in, &score) && readInt(in, &check));
    EXPECT_EQ(score16, static_cast<int16_t>(123456 & 0xFFFF));
    EXPECT_EQ(tag, makeTag("fr01"));
    EXPECT_EQ(check, hashMod97("l1s123456t40000"));
}

// The tagless layout is 12 bytes with only a 16-bit score, whose check uses the same text, so a
// score of 500 and a bank of 30000 are still read.
TEST(ArcadeSavedFieldsTest, OlderLayoutWithoutTheTagStillLoads)
{
    std::string bytes = bytesOf([](StreamOut& out) {
        writeInt16(out, 1);
        writeInt16(out, 500);
        writeInt32(out, 30000);
        writeInt32(out, hashMod97("l1s500t30000"));
    });
    ArcadeSavedFields read;
    ASSERT_TRUE(readArcade(bytes, &read));
    EXPECT_EQ(read.score, 500);
    EXPECT_EQ(read.bankMs, 30000);
}

TEST(ArcadeSavedFieldsTest, EditedOrDamagedRecordsAreRefused)
{
    const std::string good = arcadeBytes(1, 70000, 12000);
    ArcadeSavedFields untouched{7, 7, 7};
    struct Edit {
        const char* what;
        int offset;
        int value;
    };
    // The offsets follow the layout above: 4 is the bank, 8 the tag and 12 the 32-bit score, each
    // changed without updating the check.
    const Edit edits[] = {
        {"bank", 4, 99999}, {"32-bit score", 12, 70001}, {"tag", 8, makeTag("fr02")},
    };
    for (const Edit& e : edits) {
        std::string bytes = good;
        putInt(&bytes, e.offset, e.value);
        EXPECT_FALSE(readArcade(bytes, &untouched)) << e.what;
    }
    std::string moreLives = good;
    // Raises the low byte of the 16-bit lives from 1 to 2, which the check no longer matches.
    moreLives[0] = 2;
    EXPECT_FALSE(readArcade(moreLives, &untouched));
    for (size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(readArcade(good.substr(0, cut), &untouched)) << cut << " bytes";
    // Every refused read above left the output's fields at 7, so a failed read does not write into
    // the caller's record.
    EXPECT_EQ(untouched.lives, 7);

    ArcadeSavedFields read;
    // 999 lives is the highest count accepted and 1000 is refused, even with a matching check.
    EXPECT_TRUE(readArcade(arcadeBytes(999, 5, 5), &read));
    EXPECT_FALSE(readArcade(arcadeBytes(1000, 5, 5), &read));
}

std::string blitzBytes(int peak, int bank)
{
    return bytesOf([&](StreamOut& out) { writeBlitzSavedFields(out, BlitzSavedFields{peak, bank}); });
}

// The accepted peak runs from -1 to 98; 99 and -2 are refused even with a matching check.
TEST(BlitzSavedFieldsTest, RoundTripAndPeakRange)
{
    BlitzSavedFields read;
    ASSERT_TRUE(readBlitz(blitzBytes(98, 51234), &read));
    EXPECT_EQ(read.peak, 98);
    EXPECT_EQ(read.bankMs, 51234);
    EXPECT_TRUE(readBlitz(blitzBytes(-1, 0), &read));
    EXPECT_FALSE(readBlitz(blitzBytes(99, 51234), &read));
    EXPECT_FALSE(readBlitz(blitzBytes(-2, 51234), &read));
}

TEST(BlitzSavedFieldsTest, EditedOrDamagedRecordsAreRefused)
{
    // The Blitz record is 16 bytes, with the peak at offset 0, the bank at 4 and the tag at 12.
    const std::string good = blitzBytes(12, 90000);
    ASSERT_EQ(good.size(), 16u);
    BlitzSavedFields read;
    std::string bank = good;
    putInt(&bank, 4, 180000);
    EXPECT_FALSE(readBlitz(bank, &read));
    std::string peak = good;
    putInt(&peak, 0, 13);
    EXPECT_FALSE(readBlitz(peak, &read));
    std::string tag = good;
    putInt(&tag, 12, 0);
    EXPECT_FALSE(readBlitz(tag, &read));
    for (size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(readBlitz(good.substr(0, cut), &read)) << cut << " bytes";
}

// Every field holds a value that differs from its default, including a negative time since spawn,
// so a round trip that loses any field shows up.
FrenzySavedFields sampleFrenzy()
{
    FrenzySavedFields fields;
    fields.clearedTotal = 321;
    fields.spawnX = 6;
    fields.spawnY = 7;
    fields.nextColour = 3;
    fields.undoUsed = true;
    fields.constantField = 10;
    fields.intervalMs = 4321;
    fields.quotaBeforeMove = 12;
    fields.msSinceSpawnTime = -850;
    return fields;
}

std::string frenzyBytes(const FrenzySavedFields& fields)
{
    return bytesOf([&](StreamOut& out) { writeFrenzySavedFields(out, fields); });
}

TEST(FrenzySavedFieldsTest, RoundTrip)
{
    const std::string bytes = frenzyBytes(sampleFrenzy());
    // 41 bytes in all, read back against a level with 3 colours.
    ASSERT_EQ(bytes.size(), 41u);
    FrenzySavedFields read;
    ASSERT_TRUE(readFrenzy(bytes, 3, &read));
    FrenzySavedFields want = sampleFrenzy();
    EXPECT_EQ(read.clearedTotal, want.clearedTotal);
    EXPECT_EQ(read.spawnX, want.spawnX);
    EXPECT_EQ(read.spawnY, want.spawnY);
    EXPECT_EQ(read.nextColour, want.nextColour);
    EXPECT_EQ(read.undoUsed, want.undoUsed);
    EXPECT_EQ(read.constantField, want.constantField);
    EXPECT_EQ(read.intervalMs, want.intervalMs);
    EXPECT_EQ(read.quotaBeforeMove, want.quotaBeforeMove);
    EXPECT_EQ(read.msSinceSpawnTime, want.msSinceSpawnTime);
}

TEST(FrenzySavedFieldsTest, ChangedClearedTotalOrDamageRefuses)
{
    const std::string good = frenzyBytes(sampleFrenzy());
    FrenzySavedFields read;
    std::string total = good;
    putInt(&total, 0, 322);
    EXPECT_FALSE(readFrenzy(total, 3, &read));
    std::string tag = good;
    // The tag occupies the last four bytes, 37 to 40.
    putInt(&tag, 37, makeTag("fr02"));
    EXPECT_FALSE(readFrenzy(tag, 3, &read));
    for (size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(readFrenzy(good.substr(0, cut), 3, &read)) << cut << " bytes";

    // A cleared total of -1 is still accepted and -2 is not; the writer's own check matches in
    // both cases.
    FrenzySavedFields belowRange = sampleFrenzy();
    belowRange.clearedTotal = -2;
    EXPECT_FALSE(readFrenzy(frenzyBytes(belowRange), 3, &read));
    belowRange.clearedTotal = -1;
    EXPECT_TRUE(readFrenzy(frenzyBytes(belowRange), 3, &read));
}

// The record still loads when the drop is bad, but spawnX, spawnY and nextColour all come back as
// -1. That happens when a coordinate is negative, when x is 7 or y is 8 (x 6 and y 7 are kept), or
// when the colour falls outside 1 to levelColours. The cleared total is kept in every case.
TEST(FrenzySavedFieldsTest, ADropOffTheBoardOrInAForeignColourIsNoDrop)
{
    struct Case {
        int x;
        int y;
        int colour;
        int levelColours;
        bool kept;
    };
    const Case cases[] = {
        {6, 7, 3, 3, true},  {0, 0, 1, 1, true},  {7, 2, 1, 3, false}, {2, 8, 1, 3, false},
        {-1, -1, -1, 3, false}, {-5, 2, 2, 3, false}, {3, 3, 4, 3, false}, {3, 3, 0, 3, false},
        {3, 3, 65535, 7, false}, {-1, 2, 1, 3, false}, {2, -1, 1, 3, false},
    };
    for (const Case& c : cases) {
        FrenzySavedFields fields = sampleFrenzy();
        fields.spawnX = c.x;
        fields.spawnY = c.y;
        fields.nextColour = c.colour;
        FrenzySavedFields read;
        ASSERT_TRUE(readFrenzy(frenzyBytes(fields), c.levelColours, &read)) << c.x << "," << c.y;
        EXPECT_EQ(read.spawnX, c.kept ? c.x : -1) << c.x << "," << c.y << " colour " << c.colour;
        EXPECT_EQ(read.spawnY, c.kept ? c.y : -1) << c.x << "," << c.y << " colour " << c.colour;
        EXPECT_EQ(read.nextColour, c.kept ? c.colour : -1) << c.x << "," << c.y << " colour " << c.colour;
        EXPECT_EQ(read.clearedTotal, 321);
    }
}

} // namespace
