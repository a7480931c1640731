// The application's state files: "gameState.dat" with the players and the
// current player k, and "gameState.dat<k>" with that player's state.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "Core/GameClock.h"
#include "Core/MemoryStream.h"
#include "board/Board.h"
#include "game/KelzoGame.h"
#include "tests/modes/PlainTestGame.h"
#include "settings/Settings.h"
#include "tests/board/BoardTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

const char* const kPath = "gameState.dat";

// Where the history count lies in the player's file, and the size of a record as the game writes it.
const size_t kHistoryCountAt = 2 + 2 * Tips::kSavedCounters + 4 + 4 + 4;
const size_t kRecordBytes = 20;

std::string int32Bytes(int value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; i++)
        bytes[i] = char((unsigned(value) >> (8 * i)) & 0xFF);
    return bytes;
}

std::string byteString(const std::string& text)
{
    return int32Bytes(int(text.size())) + text;
}

class GameStateFileTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        gSettingsSaveSuppressed = false;
        settings.gameMode = kGameArcade;
        gSettings = &settings;
        gGameClock = GameClock();
        gGameClock.updateAt(100000);
    }
    void TearDown() override
    {
        gSettings = nullptr;
        TempFolderTest::TearDown();
    }

    // A game of a kept type with a board, in its slot.
    CurrentGameI* keep(KelzoGame& game, int type, int level)
    {
        settings.gameMode = type;
        CurrentGameI* kept = CurrentGameI::create(nullptr, false);
        kept->level = level;
        kept->board.reset(new Board());
        placeDiagram(*kept->board, rowDiagram(level % 8, "1.2.3.4"));
        game.setKeptGame(type, kept);
        return kept;
    }

    // A saved game of `type`, changed by `change` before it is returned.
    std::string savedGame(int type, const std::function<void(CurrentGameI&)>& change = nullptr)
    {
        settings.gameMode = type;
        OwnedPtr<CurrentGameI> game(CurrentGameI::create(nullptr, false));
        game->seed = 12345;
        if (change)
            change(*game);
        MemoryStreamOut out;
        game->save(out);
        return std::string(out.data(), out.size());
    }

    // The player's file with no history and the given kept-game entries
    // (each the bytes after the presence byte; empty = absent).
    std::string playerFile(int selectedType, bool inProgress, const std::string* entries, int entryCount)
    {
        KelzoGame blank;
        MemoryStreamOut tips;
        blank.tips.save(tips);
        std::string bytes(tips.data(), tips.size());
        bytes += int32Bytes(-1) + int32Bytes(-1) + byteString("") + int32Bytes(0);
        bytes += int32Bytes(1) + std::string("\x05\x00", 2) + std::string(1, '\0') + std::string(1, inProgress ? 1 : 0);
        bytes += int32Bytes(selectedType);
        for (int i = 0; i < entryCount; i++) {
            bytes += std::string(1, entries[i].empty() ? 0 : 1) + entries[i];
            bytes += "10rf";
        }
        return bytes;
    }

    bool readPlayerFile(KelzoGame& game, const std::string& bytes)
    {
        MemoryStreamIn in(bytes.data(), int(bytes.size()));
        return game.readGameModeState(in);
    }

    Settings settings;
};

} // namespace

TEST_F(GameStateFileTest, AFirstRunStartsFresh)
{
    KelzoGame game;
    game.setFilesAndLoad(kPath, "hiScores.dat");
    ASSERT_EQ(1, game.playerNames.size());
    EXPECT_EQ(String("Test User"), game.playerNames[0]);
    EXPECT_EQ(0, game.currentPlayer);
    EXPECT_EQ(1, game.currentLevel);
    EXPECT_TRUE(game.history.isEmpty());
    EXPECT_GE(game.history.capacity(), 2048);
    EXPECT_EQ(-1, game.reservedA);
    EXPECT_EQ(1, game.reservedC);
    for (int type = 0; type < KelzoGame::kKeptGameTypes; type++)
        EXPECT_EQ(nullptr, game.keptGame(type));
    EXPECT_EQ(nullptr, game.currentGame);
}

TEST_F(GameStateFileTest, StateComesBackWhole)
{
    {
        KelzoGame game;
        game.setFilesAndLoad(kPath, "hiScores.dat");
        game.playerNames.append(String("Second"));
        game.reservedA = 7;
        game.reservedB = -9;
        game.reservedC = 3;
        game.playerText = "note";
        game.currentLevel = 12;
        game.tutorialDone = true;
        game.tips.setShownCount(71, 4);
        game.history.append(HistoryRecord{120034, 4500, kGameFreePlay, 2, 1, HistoryRecord::kFinished, 5, 3});
        game.history.append(HistoryRecord{30001, 800, kGameArcade, 0, 0, HistoryRecord::kKept, -1, 0});
        keep(game, kGameArcade, 3);
        CurrentGameI* freePlay = keep(game, kGameFreePlay, 6);
        game.setCurrentGame(freePlay);
        settings.gameMode = kGameFreePlay;
        game.saveState(false);
    }
    EXPECT_NE("<missing>", readFile("gameState.dat0"));
    EXPECT_EQ("<missing>", readFile("gameState.dat.tmp"));

    settings.gameMode = kGameArcade;
    KelzoGame game;
    game.setFilesAndLoad(kPath, "hiScores.dat");
    ASSERT_EQ(2, game.playerNames.size());
    EXPECT_EQ(String("Second"), game.playerNames[1]);
    EXPECT_EQ(7, game.reservedA);
    EXPECT_EQ(-9, game.reservedB);
    EXPECT_EQ(3, game.reservedC);
    EXPECT_EQ(String("note"), game.playerText);
    EXPECT_EQ(12, game.currentLevel);
    EXPECT_TRUE(game.tutorialDone);
    EXPECT_EQ(4, game.tips.shownCount(71));
    ASSERT_EQ(2, game.history.size());
    const HistoryRecord& first = game.history[0];
    EXPECT_EQ(120034, first.puzzleId);
    EXPECT_EQ(5, first.scheme);
    EXPECT_EQ(4500, first.playMs);
    EXPECT_EQ(kGameFreePlay, first.gameType);
    EXPECT_EQ(2, first.credit);
    EXPECT_EQ(1, first.hintedThrough);
    EXPECT_EQ(HistoryRecord::kFinished | HistoryRecord::kSaved, first.flags);
    EXPECT_EQ(3, first.extra);
    EXPECT_EQ(-1, game.history[1].scheme);
    ASSERT_NE(nullptr, game.keptGame(kGameArcade));
    EXPECT_EQ(3, game.keptGame(kGameArcade)->level);
    ASSERT_NE(nullptr, game.keptGame(kGameFreePlay));
    ASSERT_FALSE(game.keptGame(kGameFreePlay)->board.isNull());
    EXPECT_EQ(render(rowDiagram(6, "1.2.3.4")), render(*game.keptGame(kGameFreePlay)->board));
    // The selected Free Play game was in progress: it is current again, and the settings say Free Play.
    EXPECT_EQ(game.keptGame(kGameFreePlay), game.currentGame);
    EXPECT_EQ(kGameFreePlay, settings.gameMode);
}

TEST_F(GameStateFileTest, PlayerThreeHasTheSecondFileUnderHisNumber)
{
    KelzoGame game;
    game.setFilesAndLoad(kPath, "hiScores.dat");
    for (const char* name : {"B", "C", "D"})
        game.playerNames.append(String(name));
    game.currentPlayer = 3;
    game.currentLevel = 9;
    game.saveState(false);
    EXPECT_NE("<missing>", readFile("gameState.dat3"));
    EXPECT_EQ("<missing>", readFile("gameState.dat0"));
    KelzoGame again;
    again.setFilesAndLoad(kPath, "hiScores.dat");
    EXPECT_EQ(3, again.currentPlayer);
    EXPECT_EQ(9, again.currentLevel);
}

// k must name one of the players read; otherwise player 0's file is read.
TEST_F(GameStateFileTest, CurrentPlayerOutsideTheNamesFallsBackToTheFirst)
{
    struct Case {
        const char* what;
        std::string names;
        int player;
        int nameCount;
        bool damaged;  // the fall-back is logged
    } cases[] = {
        {"k past the names", int32Bytes(2) + byteString("A") + byteString("B") + int32Bytes(2), 0, 2, true},
        {"k negative", int32Bytes(1) + byteString("A") + int32Bytes(-1), 0, 1, true},
        {"k cut short", int32Bytes(2) + byteString("A") + byteString("B") + std::string("\x01\x00", 2), 0, 2, true},
        {"k in range", int32Bytes(2) + byteString("A") + byteString("B") + int32Bytes(1), 1, 2, false},
    };
    for (const Case& c : cases) {
        writeFile("gameState.dat", c.names);
        writeFile("gameState.dat0", "");
        writeFile("gameState.dat1", "");
        KelzoGame game;
        testing::internal::CaptureStdout();
        game.setFilesAndLoad(kPath, "hiScores.dat");
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.player, game.currentPlayer) << c.what;
        EXPECT_EQ(c.nameCount, game.playerNames.size()) << c.what;
        EXPECT_EQ(c.damaged, log.find("gameState.dat is damaged") != std::string::npos) << c.what << log;
        EXPECT_NE(log.find(std::string("gameState.dat") + (c.player == 1 ? "1" : "0") + " is damaged"), std::string::npos)
            << c.what << ": the empty player file is no whole state" << log;
    }
}

// A damaged list of names takes what came whole and reads no k after it. A count outside 0..1,000,000 reads
// no name: the names an earlier load left (leaving the tutorial loads again) stay.
TEST_F(GameStateFileTest, NamesAreTakenAsTheyArrive)
{
    const std::string threeNames = byteString("A") + byteString("B") + byteString("C");
    struct Case {
        const char* what;
        std::string names;
        int nameCount;
        bool namedBefore;   // "Before" and "Second" were loaded earlier
    } cases[] = {
        {"huge count", int32Bytes(2000000) + byteString("A") + int32Bytes(0), 1, false},   // kept as fresh
        {"name cut short", int32Bytes(3) + byteString("A") + int32Bytes(50) + "xy", 1, false},
        {"length out of range", int32Bytes(2) + byteString("A") + int32Bytes(1000000), 1, false},
        {"count claims more than there is", int32Bytes(900000) + byteString("A") + byteString("B"), 2, false},
        {"no names", int32Bytes(0) + int32Bytes(0), 1, false},   // the first player's name comes back
        {"an empty file", "", 1, false},
        {"count 1000000", int32Bytes(1000000) + threeNames, 3, true},
        {"count 1000001", int32Bytes(1000001) + threeNames, 2, true},
        {"count -1", int32Bytes(-1) + int32Bytes(0), 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("gameState.dat", c.names);
        writeFile("gameState.dat0", "");   // there, so the names are not replaced by a fresh start
        KelzoGame game;
        if (c.namedBefore) {
            game.playerNames.append(String("Before"));
            game.playerNames.append(String("Second"));
        }
        game.setFilesAndLoad(kPath, "hiScores.dat");
        EXPECT_EQ(c.nameCount, game.playerNames.size());
        EXPECT_EQ(0, game.currentPlayer);
    }
}

// No scheme (-1) leaves the top byte 0; schemes 0..254 are stored there as 1..255.
TEST_F(GameStateFileTest, RecordIdCarriesTheSchemeInItsTopByte)
{
    const int schemes[] = {5, -1, 0, 254};
    KelzoGame game;
    for (int scheme : schemes)
        game.history.append(HistoryRecord{120034, 1, kGameFreePlay, 0, 0, 0, scheme, 0});
    MemoryStreamOut out;
    ASSERT_TRUE(game.writeGameModeState(out));
    const std::string bytes(out.data(), out.size());
    const size_t firstRecord = kHistoryCountAt + 4;
    EXPECT_EQ(int32Bytes(120034 + (6 << 24)), bytes.substr(firstRecord, 4));
    EXPECT_EQ(int32Bytes(120034), bytes.substr(firstRecord + kRecordBytes, 4));
    EXPECT_EQ("10rp", bytes.substr(firstRecord + 16, 4));

    KelzoGame back;
    ASSERT_TRUE(readPlayerFile(back, bytes));
    ASSERT_EQ(4, back.history.size());
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(testing::Message() << "scheme " << schemes[i]);
        EXPECT_EQ(120034, back.history[i].puzzleId);
        EXPECT_EQ(schemes[i], back.history[i].scheme);
    }
}

// The newest 799 records stay whatever their game; older ones only when they are from Free Play.
TEST_F(GameStateFileTest, OldRecordsOutsideFreePlayAreDropped)
{
    struct Case {
        const char* what;
        int arcadeCount;   // of the 1000 records, the oldest are Arcade and the rest Free Play
        int keptCount;
    } cases[] = {
        {"the oldest 200 Arcade", 200, 800},
        {"all Arcade: the 799th from last is kept, the 800th dropped", 1000, 799},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KelzoGame game;
        for (int i = 0; i < 1000; i++)
            game.history.append(
                HistoryRecord{10000 + i, 100, i < c.arcadeCount ? kGameArcade : kGameFreePlay, 0, 0, 0, 2, 0});
        MemoryStreamOut out;
        ASSERT_TRUE(game.writeGameModeState(out));
        KelzoGame back;
        ASSERT_TRUE(readPlayerFile(back, std::string(out.data(), out.size())));
        ASSERT_EQ(c.keptCount, back.history.size());
        EXPECT_EQ(11000 - c.keptCount, back.history[0].puzzleId);
        EXPECT_EQ(10999, back.history[c.keptCount - 1].puzzleId);
        // Saved and read again, nothing more goes.
        MemoryStreamOut again;
        ASSERT_TRUE(back.writeGameModeState(again));
        KelzoGame third;
        ASSERT_TRUE(readPlayerFile(third, std::string(again.data(), again.size())));
        EXPECT_EQ(c.keptCount, third.history.size());
    }
}

// A saved type of 0..4 becomes the settings' mode; another one leaves the settings' mode, used when it is
// 0..4 (else Arcade). A kept game of the type used (0..3) resumes when one was in progress.
TEST_F(GameStateFileTest, TheSelectedTypeDecidesTheCurrentGame)
{
    const std::string arcade = savedGame(kGameArcade);
    const std::string freePlay = savedGame(kGameFreePlay);
    const std::string entries[4] = {arcade, "", freePlay, ""};
    const int kBefore = -1;   // the game current before the load stays
    struct Case {
        const char* what;
        int settingsMode, savedType;
        bool inProgress;
        int current;   // the kept type made current, or kBefore
        int settingsModeAfter;
    } cases[] = {
        {"type 6 as selected", kGameBeatTheClock, kGameBeatTheClock, true, kBefore, kGameBeatTheClock},
        {"type 2 in progress", kGameArcade, kGameFreePlay, true, kGameFreePlay, kGameFreePlay},
        {"type 2 not in progress", kGameArcade, kGameFreePlay, false, kBefore, kGameFreePlay},
        {"type 9 saved", kGameFreePlay, 9, true, kGameFreePlay, kGameFreePlay},
        {"type 5 saved: the settings' mode is used", kGameFreePlay, kGameTwoPlayer, true, kGameFreePlay, kGameFreePlay},
        {"type 0 saved: taken and resumed", kGameFreePlay, kGameArcade, true, kGameArcade, kGameArcade},
        {"type 4 saved: taken, no kept game to resume", kGameFreePlay, kGameBlitz, true, kBefore, kGameBlitz},
        {"type -1 saved: the settings' mode is used", kGameFreePlay, -1, true, kGameFreePlay, kGameFreePlay},
        {"type 9 saved, settings' mode 4: used, nothing to resume", kGameBlitz, 9, true, kBefore, kGameBlitz},
        {"type 9 saved, settings' mode 5: Arcade is used", kGameTwoPlayer, 9, true, kGameArcade, kGameTwoPlayer},
        {"type 9 saved, settings' mode -1: Arcade is used", -1, 9, true, kGameArcade, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KelzoGame game;
        game.ownedGame.reset(new PlainTestGame(nullptr, false));
        CurrentGameI* before = game.ownedGame.get();
        game.setCurrentGame(before);
        settings.gameMode = c.settingsMode;
        ASSERT_TRUE(readPlayerFile(game, playerFile(c.savedType, c.inProgress, entries, 4)));
        ASSERT_NE(nullptr, game.keptGame(kGameArcade));
        ASSERT_NE(nullptr, game.keptGame(kGameFreePlay));
        EXPECT_EQ(c.current == kBefore ? before : game.keptGame(c.current), game.currentGame);
        EXPECT_EQ(c.settingsModeAfter, settings.gameMode);
    }
}

TEST_F(GameStateFileTest, AFileEndingAfterTheSecondKeptGameKeepsTheFirstTwo)
{
    const std::string entries[2] = {savedGame(kGameArcade), savedGame(kGameFrenzy)};
    KelzoGame game;
    EXPECT_TRUE(readPlayerFile(game, playerFile(kGameArcade, false, entries, 2)));
    EXPECT_NE(nullptr, game.keptGame(kGameArcade));
    EXPECT_NE(nullptr, game.keptGame(kGameFrenzy));
    EXPECT_EQ(nullptr, game.keptGame(kGameFreePlay));
}

// A kept entry that is damaged, over, or of another type is never kept.
TEST_F(GameStateFileTest, DamagedKeptGamesAreRefused)
{
    auto changeByte = [this](int at, char value) {
        std::string bytes = savedGame(kGameArcade);
        bytes[at] = value;
        return bytes;
    };
    const int settingsAt = 4;
    const int flagsAt = settingsAt + Settings::kFileSize + 4;
    struct Case {
        const char* what;
        std::string entry;
        bool readsOn;   // the reader stays in step and reaches the end
    } cases[] = {
        {"level 40", savedGame(kGameArcade, [](CurrentGameI& g) { g.level = 40; }), false},
        {"hints 5000", savedGame(kGameArcade, [](CurrentGameI& g) { g.hintsRemaining = 5000; }), false},
        {"ended", savedGame(kGameArcade, [](CurrentGameI& g) { g.ended = true; }), true},
        {"check field changed (h3p2l1g12345e0)", changeByte(flagsAt + 1 + 4 + 1, 0x38), false},
        {"wrong tag", changeByte(flagsAt - 1, 'x'), false},
        {"type 7", int32Bytes(7) + savedGame(kGameArcade).substr(4), false},
        {"a Frenzy game in the Arcade slot", savedGame(kGameFrenzy), true},
        {"damaged settings copy", changeByte(settingsAt + 8, 7), false},
    };
    for (const Case& c : cases) {
        KelzoGame game;
        keep(game, kGameArcade, 2);
        const std::string entries[2] = {c.entry, savedGame(kGameFrenzy)};
        bool result = readPlayerFile(game, playerFile(kGameArcade, true, entries, 2));
        EXPECT_EQ(nullptr, game.keptGame(kGameArcade)) << c.what;
        EXPECT_EQ(nullptr, game.currentGame) << c.what;
        if (c.readsOn) {
            EXPECT_TRUE(result) << c.what;
            EXPECT_NE(nullptr, game.keptGame(kGameFrenzy)) << c.what;
        }
    }
}

// A history count outside 0..1,000,000 reads no record: the history held stays and the fields after the count
// still read. A count of 1,000,000 is taken: the records that come whole replace the history.
TEST_F(GameStateFileTest, AHugeHistoryCountIsNotAllocatedAndTheRestStillReads)
{
    KelzoGame writer;
    writer.history.append(HistoryRecord{20001, 7, kGameFreePlay, 0, 0, 0, -1, 0});
    writer.history.append(HistoryRecord{20002, 7, kGameFreePlay, 0, 0, 0, -1, 0});
    MemoryStreamOut out;
    ASSERT_TRUE(writer.writeGameModeState(out));
    const std::string twoRecords = std::string(out.data(), out.size()).substr(kHistoryCountAt + 4, 2 * kRecordBytes);
    struct Case {
        int count;
        bool taken;
    } cases[] = {{2000000, false}, {1000001, false}, {-1, false}, {1000000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "history count " << c.count);
        KelzoGame game;
        game.history.append(HistoryRecord{10001, 5, kGameFreePlay, 0, 0, 0, -1, 0});
        std::string bytes = playerFile(kGameArcade, false, nullptr, 0);
        bytes.replace(kHistoryCountAt, 4, int32Bytes(c.count));
        if (c.taken)
            bytes = bytes.substr(0, kHistoryCountAt + 4) + twoRecords;   // the file ends after two of the million
        EXPECT_EQ(!c.taken, readPlayerFile(game, bytes));
        ASSERT_EQ(c.taken ? 2 : 1, game.history.size());
        EXPECT_EQ(c.taken ? 20001 : 10001, game.history[0].puzzleId);
        EXPECT_EQ(c.taken ? 1 : 5, game.currentLevel);
    }
}

// A save that cannot finish replaces nothing it did not write whole. The names file goes first: when it cannot
// be replaced the player's file is not written either, and both hold the last good save; when only the
// player's file cannot be, the new names stand beside the player's last good state, a pair that loads.
TEST_F(GameStateFileTest, ASaveThatCannotFinishLeavesTheLastGoodFiles)
{
    struct Case {
        const char* blocked;   // the temporary file a folder stands in the way of
        bool namesReplaced;
    } cases[] = {
        {"gameState.dat.tmp", false},
        {"gameState.dat0.tmp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        remove(kPath);
        remove("gameState.dat0");
        KelzoGame game;
        game.setFilesAndLoad(kPath, "hiScores.dat");
        game.currentLevel = 4;
        ASSERT_TRUE(game.saveState(false));
        const std::string names = readFile(kPath);
        const std::string player = readFile("gameState.dat0");

        ASSERT_EQ(0, mkdir(c.blocked, 0755));
        game.playerNames.append(String("Second"));
        game.currentLevel = 5;
        EXPECT_FALSE(game.saveState(false));
        ASSERT_EQ(0, rmdir(c.blocked));
        EXPECT_EQ(player, readFile("gameState.dat0")) << "the player's file of the last good save";
        EXPECT_EQ(c.namesReplaced, names != readFile(kPath));

        KelzoGame again;
        again.setFilesAndLoad(kPath, "hiScores.dat");
        ASSERT_EQ(c.namesReplaced ? 2 : 1, again.playerNames.size());
        EXPECT_EQ(String("Test User"), again.playerNames[0]);
        EXPECT_EQ(0, again.currentPlayer);
        EXPECT_EQ(4, again.currentLevel);
    }
}

// Without the names file (deleted, or a link to nothing) player 0's own file is still read, so the
// next save keeps the kept games instead of writing a fresh state over them.
TEST_F(GameStateFileTest, PlayerZerosFileIsReadWithoutTheNamesFile)
{
    const std::string names[] = {"", "dangling"};
    for (const std::string& leftAt : names) {
        SCOPED_TRACE("names file: " + (leftAt.empty() ? std::string("missing") : leftAt));
        {
            KelzoGame game;
            game.setFilesAndLoad(kPath, "hiScores.dat");
            keep(game, kGameChallenge, 7);
            game.currentLevel = 9;
        }
        ASSERT_EQ(0, remove(kPath));
        if (!leftAt.empty()) {
            ASSERT_EQ(0, symlink("gone/nowhere", kPath));
        }
        {
            KelzoGame game;
            game.setFilesAndLoad(kPath, "hiScores.dat");
            EXPECT_EQ(String("Test User"), game.playerNames[0]);
            EXPECT_EQ(9, game.currentLevel);
            ASSERT_NE(nullptr, game.keptGame(kGameChallenge));
        }
        KelzoGame again;
        again.setFilesAndLoad(kPath, "hiScores.dat");
        ASSERT_NE(nullptr, again.keptGame(kGameChallenge));
        EXPECT_EQ(7, again.keptGame(kGameChallenge)->level);
        remove(kPath);
        remove("gameState.dat0");
    }
}

// Nothing of the tutorial reaches the state files, but the settings are kept.
TEST_F(GameStateFileTest, TheHowToPlayScreenWritesNoState)
{
    KelzoGame game;
    game.setFilesAndLoad(kPath, "hiScores.dat");
    game.currentScreen = ScreenHowToPlay;
    game.saveState(false);
    EXPECT_EQ("<missing>", readFile("gameState.dat"));
    game.currentScreen = ScreenPlaying;
    gSaveSuppressed = true;
    game.saveState(false);
    EXPECT_EQ("<missing>", readFile("gameState.dat"));
    gSaveSuppressed = false;
}

TEST_F(GameStateFileTest, DeletingTheApplicationSavesItsState)
{
    {
        KelzoGame game;
        game.setFilesAndLoad(kPath, "hiScores.dat");
        keep(game, kGameChallenge, 7);
    }
    KelzoGame again;
    again.setFilesAndLoad(kPath, "hiScores.dat");
    ASSERT_NE(nullptr, again.keptGame(kGameChallenge));
    EXPECT_EQ(7, again.keptGame(kGameChallenge)->level);
}

// Builds before the Arcade rules kept a stand-in game in the Arcade slot, its own part only the tag: it
// cannot be resumed as Arcade, but the kept games after it still load.
TEST_F(GameStateFileTest, AStandInArcadeGameIsDroppedAndTheKeptGamesAfterItLoad)
{
    const std::string arcade = savedGame(kGameArcade);
    const std::string standIn = arcade.substr(0, arcade.size() - 20) + "10rf";
    const std::string freePlay = savedGame(kGameFreePlay, [](CurrentGameI& g) { g.level = 7; });
    const std::string entries[4] = {standIn, "", freePlay, ""};
    KelzoGame game;
    ASSERT_TRUE(readPlayerFile(game, playerFile(kGameFreePlay, true, entries, 4)));
    EXPECT_EQ(nullptr, game.keptGame(kGameArcade));
    ASSERT_NE(nullptr, game.keptGame(kGameFreePlay));
    EXPECT_EQ(7, game.keptGame(kGameFreePlay)->level);
    EXPECT_EQ(game.keptGame(kGameFreePlay), game.currentGame);
}

// A kept Free Play game is its common body alone; files of an earlier build close it with one more mark.
// Either way the Challenge game kept after it loads; a damaged mark or a file cut there keeps what came whole.
TEST_F(GameStateFileTest, TheKeptGameAfterFreePlayLoadsFromEitherLayout)
{
    const std::string freePlay = savedGame(kGameFreePlay, [](CurrentGameI& g) { g.level = 7; });
    const std::string challenge = savedGame(kGameChallenge, [](CurrentGameI& g) { g.level = 5; });
    struct Case {
        const char* what;
        std::string freePlayEntry;
        int entryCount;   // 3: the file ends after the Free Play slot
        bool whole;
        bool challengeKept;
    } cases[] = {
        {"body alone", freePlay, 4, true, true},
        {"earlier build's mark", freePlay + "10rf", 4, true, true},
        {"body alone, file ends after it", freePlay, 3, true, false},
        {"earlier build's mark, file ends after it", freePlay + "10rf", 3, true, false},
        {"damaged mark", freePlay + "10rx", 4, false, false},
        {"cut mark", freePlay + "10", 4, false, false},
    };
    for (const Case& c : cases) {
        const std::string entries[4] = {"", "", c.freePlayEntry, challenge};
        KelzoGame game;
        EXPECT_EQ(c.whole, readPlayerFile(game, playerFile(kGameChallenge, true, entries, c.entryCount))) << c.what;
        ASSERT_NE(nullptr, game.keptGame(kGameFreePlay)) << c.what;
        EXPECT_EQ(7, game.keptGame(kGameFreePlay)->level) << c.what;
        if (c.challengeKept) {
            ASSERT_NE(nullptr, game.keptGame(kGameChallenge)) << c.what;
            EXPECT_EQ(5, game.keptGame(kGameChallenge)->level) << c.what;
            EXPECT_EQ(game.keptGame(kGameChallenge), game.currentGame) << c.what;
        } else {
            EXPECT_EQ(nullptr, game.keptGame(kGameChallenge)) << c.what;
        }
    }
}

// What this build writes for a Free Play game ends with the common body's check value and closing tag.
TEST_F(GameStateFileTest, AWrittenFreePlayGameIsTheCommonBodyAlone)
{
    settings.gameMode = kGameFreePlay;
    OwnedPtr<CurrentGameI> game(CurrentGameI::create(nullptr, false));
    game->level = 9;
    MemoryStreamOut out;
    ASSERT_TRUE(game->save(out));
    const std::string bytes(out.data(), out.size());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(int32Bytes(game->checkValue()) + "10rf", bytes.substr(bytes.size() - 8));
}
