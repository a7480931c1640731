/*
 * Tests how the promo history is saved to and read from "hist.dat". The file holds five int32
 * counters, an entry count, and each entry as an id, two length-prefixed strings and two int32
 * values. It ends with five zero words and a four-byte end tag. The helpers build such files byte
 * by byte, and written() produces them through the history's own writer, so range limits can be
 * probed from both sides. On reading, a count above 1000 or below zero keeps the counters and
 * ignores the entries. Any other fault resets the counters and entry 1 to the defaults and makes
 * load() return false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/MemoryStream.h"
#include "FileBuilder.h"
#include "menus/PromoHistory.h"
#include "platform/ServerAddresses.h"
#include "settings/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/StdString.h"

namespace {

class PromoHistoryTest : public TempFolderTest {
protected:
    // Clears the save suppression and deletes the program-wide history, so neither leaks into the
    // next test.
    void TearDown() override
    {
        gSaveSuppressed = false;
        delete gPromoHistory;
        gPromoHistory = nullptr;
        TempFolderTest::TearDown();
    }
};


// Writes the five counters in file order, as five int32 values.
FileBuilder& counters(FileBuilder& b, int c0, int c1, int c2, int c3, int c4)
{
    return b.int32(c0).int32(c1).int32(c2).int32(c3).int32(c4);
}

// Writes one entry: id, image and link as length-prefixed text, then paramA and paramB.
FileBuilder& entry(FileBuilder& b, int id, const std::string& image, const std::string& link, int a, int p)
{
    return b.int32(id).text(image).text(link).int32(a).int32(p);
}

// Writes five zero reserved words followed by the end tag that load() checks.
FileBuilder& trailer(FileBuilder& b)
{
    return b.int32(0).int32(0).int32(0).int32(0).int32(0).tag();
}

std::vector<int> countersOf(const PromoHistory& h)
{
    return {h.counter0, h.counter1, h.counter2, h.counter3, h.counter4};
}

// Walking the ads container gives the ids in ascending order, which is the order the expected
// vectors use.
std::vector<int> idsOf(const PromoHistory& h)
{
    std::vector<int> ids;
    for (const auto& e : h.ads)
        ids.push_back(e.first);
    return ids;
}

// The counters a fresh history starts with, and the ones restored after a faulty read.
const std::vector<int> kDefaultCounters = {0, 0, 0, 3, 5};

// Matches the single default entry: id 1, the default picture and link, paramA 100 and paramB 0.
bool isDefaultAd(const PromoAd& ad)
{
    return ad.id == 1 && str(ad.image) == "harpsleyad.png" && str(ad.link) == gPromoDefaultAdLink && ad.paramA == 100 &&
           ad.paramB == 0;
}

TEST_F(PromoHistoryTest, TheDefaultsAreSavedByteForByte)
{
    PromoHistory history;
    ASSERT_TRUE(history.save());

    FileBuilder expected;
    counters(expected, 0, 0, 0, 3, 5).int32(1);
    entry(expected, 1, "harpsleyad.png", gPromoDefaultAdLink, 100, 0);
    trailer(expected);
    // readFile returns "<missing>" for an absent file; here the file must exist, since save()
    // succeeded.
    std::string bytes = readFile("hist.dat");
    EXPECT_EQ(bytes, expected.bytes());
    // The picture name is a 14-byte string right after the id.
    EXPECT_EQ(bytes.substr(28, 4), std::string("\x0e\0\0\0", 4));
    // The last four bytes are the end tag, and the 20 bytes before it are the five reserved zero
    // words.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "10rf");
    EXPECT_EQ(bytes.substr(bytes.size() - 24, 20), std::string(20, '\0'));
}

TEST_F(PromoHistoryTest, EntriesAreWrittenInIdOrderAndComeBackWhole)
{
    PromoHistory history;
    history.counter0 = 10000000;
    history.counter3 = -1;
    history.counter4 = 10000;
    // Ids are inserted out of order and include negative and zero parameters, to show that the
    // writer sorts by id and that signs survive.
    history.ads[40] = PromoAd{"forty.png", "http://127.0.0.1/40", 40, -7, 8};
    history.ads[2] = PromoAd{"", "", 2, 0, 1};
    history.ads[1].paramB = 9;
    ASSERT_TRUE(history.save());

    std::string bytes = readFile("hist.dat");
    // The first entry follows 24 bytes: five counters and the count.
    size_t firstEntry = 24;
    EXPECT_EQ(bytes.substr(firstEntry, 4), std::string("\x01\0\0\0", 4));
    // Entry 1 spans id (4), image length (4), the 14-byte image name, link length (4), the link
    // bytes, and the two parameters (8). Entry 2 has empty strings, so it is 4 + 4 + 4 + 8 = 20
    // bytes long, and id 40 follows at secondEntry + 20.
    size_t secondEntry = firstEntry + 4 + 4 + 14 + 4 + std::string(gPromoDefaultAdLink).size() + 8;
    EXPECT_EQ(bytes.substr(secondEntry, 4), std::string("\x02\0\0\0", 4));
    EXPECT_EQ(bytes.substr(secondEntry + 20, 4), std::string("\x28\0\0\0", 4)) << "40 after 2";

    PromoHistory loaded;
    // Clearing first means entry 1's paramB of 9 can only have come from the file, not from the
    // default entry.
    loaded.ads.clear();
    EXPECT_TRUE(loaded.load());
    EXPECT_EQ(countersOf(loaded), (std::vector<int>{10000000, 0, 0, -1, 10000}));
    EXPECT_EQ(idsOf(loaded), (std::vector<int>{1, 2, 40}));
    EXPECT_EQ(loaded.ads[1].paramB, 9);
    EXPECT_EQ(str(loaded.ads[40].image), "forty.png");
    EXPECT_EQ(str(loaded.ads[40].link), "http://127.0.0.1/40");
    EXPECT_EQ(loaded.ads[40].paramA, -7);
    EXPECT_EQ(loaded.ads[40].paramB, 8);
    EXPECT_EQ(loaded.ads[2].paramB, 1);
}

struct ReadCase {
    const char* name;
    std::string bytes;           // "hist.dat"; "<missing>" for none
    std::vector<int> counters;   // after load
    std::vector<int> ids;        // after load, the object starting with ads 1 and 77
    bool entryOneIsDefault;      // entry 1 starts changed: true when the defaults came back
    bool whole = false;          // what load() says
    std::vector<PromoAd> stored = {};   // entries that must come back as they were written
};

// "hist.dat" as the game's own writer stores these counters and entries.
std::string written(const std::vector<int>& c, const std::vector<PromoAd>& ads = {})
{
    PromoHistory history;
    history.counter0 = c[0];
    history.counter1 = c[1];
    history.counter2 = c[2];
    history.counter3 = c[3];
    history.counter4 = c[4];
    history.ads.clear();
    for (const PromoAd& ad : ads)
        history.ads[ad.id] = ad;
    MemoryStreamOut out;
    history.write(out);
    return std::string(out.data(), static_cast<size_t>(out.size()));
}

String repeated(char c, int count)
{
    return String(std::string(static_cast<size_t>(count), c).c_str());
}

std::vector<ReadCase> readCases()
{
    std::vector<ReadCase> cases;
    {
        FileBuilder b;
        counters(b, 1, 2, 3, 4, 6).int32(0);
        trailer(b);
        // The last flag is what load() returns; in cases that leave it out, the default false is
        // expected.
        cases.push_back({"no entries: counters read, entries kept", b.bytes(), {1, 2, 3, 4, 6}, {1, 77}, false, true});
    }
    {
        FileBuilder b;
        counters(b, 7, 8, 9, 10, 11).int32(1001);
        entry(b, 5, "x.png", "l", 1, 1);
        trailer(b);
        // Only one entry follows a count of 1001, yet the counters are kept and entry 1 is not
        // reset. Only the entries are skipped, and load() still reports false.
        cases.push_back({"1001 entries: counters read, rest ignored", b.bytes(), {7, 8, 9, 10, 11}, {1, 77}, false});
    }
    {
        FileBuilder b;
        counters(b, 7, 8, 9, 10, 11).int32(-1);
        trailer(b);
        cases.push_back({"negative count is a count above 1000", b.bytes(), {7, 8, 9, 10, 11}, {1, 77}, false});
    }
    {
        FileBuilder b;
        counters(b, 0, 0, 0, -1, 0).int32(0);
        trailer(b);
        cases.push_back({"counter 3 may be -1", b.bytes(), {0, 0, 0, -1, 0}, {1, 77}, false, true});
    }
    {
        FileBuilder b;
        counters(b, 7, 8, 9, 10, -1).int32(0);
        trailer(b);
        // counter 4 must lie between 0 and 10,000, so -1 fails and all counters revert.
        cases.push_back({"counter 4 at -1 restores the defaults", b.bytes(), kDefaultCounters, {1, 77}, true});
    }
    {
        FileBuilder b;
        counters(b, 7, 8, 10000001, 10, 11).int32(0);
        trailer(b);
        cases.push_back({"counter 2 above its range", b.bytes(), kDefaultCounters, {1, 77}, true});
    }
    {
        FileBuilder b;
        counters(b, 7, 8, 9, 10001, 11).int32(0);
        trailer(b);
        cases.push_back({"counter 3 above its range", b.bytes(), kDefaultCounters, {1, 77}, true});
    }
    {
        FileBuilder b;
        counters(b, 7, 8, 9, 10, 11).int32(3);
        entry(b, 1, "mine.png", "mine", 1, 2);
        entry(b, 2, "two.png", "two", 3, 4);
        // The cut lands two bytes into entry 3's link. Its offset is the start of entry 3, plus
        // the id (4), the image length (4), "three.png" (9) and the link length (4), plus 2.
        size_t insideLink = b.size() + 4 + 4 + 9 + 4 + 2;
        entry(b, 3, "three.png", "three-link", 5, 6);
        b.cut(insideLink);
        // Entry 1 read from the file is reset to the default, entry 2 read before the fault stays,
        // and 77 from before the load remains.
        cases.push_back({"cut inside a link", b.bytes(), kDefaultCounters, {1, 2, 77}, true});
    }
    {
        FileBuilder b;
        counters(b, 7, 8, 9, 10, 11).int32(1);
        // The image length of 1,000,000 is at the limit that fails, and only three bytes follow
        // it.
        b.int32(4).int32(1000000).raw("abc");
        cases.push_back({"image length out of range", b.bytes(), kDefaultCounters, {1, 77}, true});
    }
    {
        FileBuilder b;
        counters(b, 7, 8, 9, 10, 11).int32(1);
        entry(b, 4, "four.png", "four", 1, 2);
        // The reserved words are right but the tag differs, so entry 4, already read, stays while
        // the defaults return.
        b.int32(0).int32(0).int32(0).int32(0).int32(0).raw("20rf");
        cases.push_back({"wrong end tag", b.bytes(), kDefaultCounters, {1, 4, 77}, true});
    }
    {
        FileBuilder b;
        // The file ends after two of the five reserved words.
        counters(b, 7, 8, 9, 10, 11).int32(0).int32(0).int32(0);
        cases.push_back({"cut in the reserved words", b.bytes(), kDefaultCounters, {1, 77}, true});
    }
    {
        FileBuilder b;
        counters(b, 7, 8, 9, 10, 11);
        cases.push_back({"no count", b.bytes(), kDefaultCounters, {1, 77}, true});
    }
    cases.push_back({"no file", "<missing>", kDefaultCounters, {1, 77}, true});

    // The ends of each range, as the game writes them, and the value just past each.
    const std::vector<int> high1 = {7, 10000000, 9, 10, 11};
    const std::vector<int> high2 = {7, 8, 10000000, 10, 11};
    const std::vector<int> high3 = {7, 8, 9, 10000, 11};
    // Each counter accepts its upper bound: 10,000,000 for counters 0 to 2 and 10,000 for counters
    // 3 and 4. Counter 3 alone also accepts -1.
    cases.push_back({"counter 1 at 10,000,000", written(high1), high1, {1, 77}, false, true});
    cases.push_back({"counter 2 at 10,000,000", written(high2), high2, {1, 77}, false, true});
    cases.push_back({"counter 3 at 10,000", written(high3), high3, {1, 77}, false, true});
    cases.push_back({"counter 0 at -1", written({-1, 8, 9, 10, 11}), kDefaultCounters, {1, 77}, true});
    cases.push_back({"counter 1 at -1", written({7, -1, 9, 10, 11}), kDefaultCounters, {1, 77}, true});
    cases.push_back({"counter 2 at -1", written({7, 8, -1, 10, 11}), kDefaultCounters, {1, 77}, true});
    cases.push_back({"counter 0 at 10,000,001", written({10000001, 8, 9, 10, 11}), kDefaultCounters, {1, 77}, true});
    cases.push_back({"counter 1 at 10,000,001", written({7, 10000001, 9, 10, 11}), kDefaultCounters, {1, 77}, true});
    cases.push_back({"counter 3 at -2", written({7, 8, 9, -2, 11}), kDefaultCounters, {1, 77}, true});
    cases.push_back({"counter 4 at 10,001", written({7, 8, 9, 10, 10001}), kDefaultCounters, {1, 77}, true});
    {
        std::vector<PromoAd> ads;
        std::vector<int> ids = {1, 77};
        // Ids 100 to 1099 make exactly 1000 entries, the largest count that is read. Each entry
        // carries its id in paramA and its negation in paramB, so any mix-up between entries
        // shows.
        for (int id = 100; id < 1100; ++id) {
            ads.push_back(PromoAd{"", "", id, id, -id});
            ids.push_back(id);
        }
        cases.push_back({"1000 entries", written({7, 8, 9, 10, 11}, ads), {7, 8, 9, 10, 11}, ids, false, true, ads});
    }
    {
        // A string length of 999,999 is the longest accepted; the next case shows that 1,000,000
        // fails.
        PromoAd longest{repeated('i', 999999), repeated('l', 999999), 4, 1, 2};
        cases.push_back({"image and link lengths 999,999", written({7, 8, 9, 10, 11}, {longest}), {7, 8, 9, 10, 11},
                         {1, 4, 77}, false, true, {longest}});
    }
    {
        PromoAd tooLong{"four.png", repeated('l', 1000000), 4, 1, 2};
        cases.push_back({"link length 1,000,000", written({7, 8, 9, 10, 11}, {tooLong}), kDefaultCounters, {1, 77},
                         true});
    }
    {
        FileBuilder b;
        counters(b, 7, 8, 9, 10, 11).int32(1);
        b.int32(4).int32(-1).text("l").int32(1).int32(2);
        trailer(b);
        cases.push_back({"image length -1", b.bytes(), kDefaultCounters, {1, 77}, true});
    }
    return cases;
}

TEST_F(PromoHistoryTest, ReadingKeepsWhatIsSoundAndOtherwiseFallsBackToTheDefaults)
{
    // Each case starts from a fresh object whose entry 1 image is changed and which holds an extra
    // entry 77. This shows whether the defaults came back and whether earlier entries survive a
    // load.
    for (const ReadCase& c : readCases()) {
        SCOPED_TRACE(c.name);
        // Removes the file left by the previous case, so "<missing>" really means no file.
        remove("hist.dat");
        if (c.bytes != "<missing>")
            writeFile("hist.dat", c.bytes);
        PromoHistory history;
        history.ads[1].image = "changed.png";  // shows whether the defaults came back
        history.ads[77] = PromoAd{"old.png", "old", 77, 0, 0};
        EXPECT_EQ(history.load(), c.whole);
        EXPECT_EQ(countersOf(history), c.counters);
        EXPECT_EQ(idsOf(history), c.ids);
        EXPECT_EQ(isDefaultAd(history.ads[1]), c.entryOneIsDefault) << str(history.ads[1].image);
        for (const PromoAd& ad : c.stored) {
            auto read = history.ads.find(ad.id);
            bool same = read != history.ads.end() && read->second.id == ad.id && read->second.image == ad.image &&
                        read->second.link == ad.link && read->second.paramA == ad.paramA &&
                        read->second.paramB == ad.paramB;
            if (!same) {
                ADD_FAILURE() << "entry " << ad.id << " did not come back as written";
                // One failure per case is enough; reporting all 1000 entries would bury the
                // message.
                break;   // the first is enough to tell
            }
        }
    }
}

TEST_F(PromoHistoryTest, AnEntryOfAKnownIdReplacesIt)
{
    FileBuilder b;
    // The count is 2 but both entries share id 9, so the second overwrites the first and only ids
    // 1 and 9 remain.
    counters(b, 0, 0, 0, 3, 5).int32(2);
    entry(b, 9, "first.png", "a", 1, 1);
    entry(b, 9, "second.png", "b", 2, 2);
    trailer(b);
    writeFile("hist.dat", b.bytes());
    PromoHistory history;
    history.load();
    EXPECT_EQ(idsOf(history), (std::vector<int>{1, 9}));
    EXPECT_EQ(str(history.ads[9].image), "second.png");
    EXPECT_EQ(history.ads[9].paramA, 2);
}

TEST_F(PromoHistoryTest, ExitSavesAndFreesTheProgramsHistoryOnlyWhenThereIsOne)
{
    // With no history in the program, exit writes no file at all.
    destroyPromoHistory();
    EXPECT_EQ(readFile("hist.dat"), "<missing>");

    gPromoHistory = new PromoHistory;
    gPromoHistory->counter2 = 12;
    // Exit saves the history, deletes it and sets the global to null; loading afterwards sees the
    // saved counter.
    destroyPromoHistory();
    EXPECT_EQ(gPromoHistory, nullptr);
    PromoHistory loaded;
    loaded.load();
    EXPECT_EQ(loaded.counter2, 12);
}

TEST_F(PromoHistoryTest, NothingIsWrittenWhileSavingIsSuppressed)
{
    writeFile("hist.dat", "old");
    // While suppressed, exit still frees the history but writes neither the file nor the
    // "hist.dat.tmp" file.
    gSaveSuppressed = true;
    gPromoHistory = new PromoHistory;
    destroyPromoHistory();
    EXPECT_EQ(gPromoHistory, nullptr);
    EXPECT_EQ(readFile("hist.dat"), "old");
    EXPECT_EQ(readFile("hist.dat.tmp"), "<missing>");
}

} // namespace
