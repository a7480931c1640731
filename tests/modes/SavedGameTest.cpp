/*
 * Tests whole saved games. A save holds the type word, a tagged copy of the settings, a flags byte
 * and a second tag, then the ended flag, seed, hints, moves, level and check value, and it may be
 * followed by a board and the mode's own part. The fixture installs a local Settings with saving
 * suppressed, builds Free Play games with known counters and loads their saved bytes back; a null
 * game means the load was refused. Cases patch bytes at offsets derived from that layout. A second
 * fixture checks that destroying games never rewrites settings.dat.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "Core/Hash.h"
#include "Core/MemoryStream.h"
#include "board/Board.h"
#include "modes/CurrentGameI.h"
#include "settings/Settings.h"
#include "tests/board/BoardTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

// Byte offsets in a saved game without a board.
const int kSettingsAt = 4;
// The "10rf" tag sits between the settings copy and the flags byte. kEndedAt skips the flags byte
// and the second tag, so it equals kFlagsAt + 5, and each counter after the 4-byte seed is an
// int16.
const int kFlagsAt = kSettingsAt + Settings::kFileSize + 4;
const int kEndedAt = kFlagsAt + 1 + 4;
const int kSeedAt = kEndedAt + 1;
const int kHintsAt = kSeedAt + 4;
const int kMovesAt = kHintsAt + 2;
const int kLevelAt = kMovesAt + 2;
const int kCheckAt = kLevelAt + 2;
const int kSecondTagAt = kFlagsAt + 1;

class SavedGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keeps the games' settings from being written to disk while this fixture's Settings
        // serves as gSettings.
        gSettingsSaveSuppressed = true;
        settings.gameMode = kGameFreePlay;
        gSettings = &settings;
    }
    void TearDown() override
    {
        gSettings = nullptr;
        gSettingsSaveSuppressed = false;
    }

    // A Free Play game with hints 3, moves 2, level 1, seed 12345.
    CurrentGameI* makeGame()
    {
        // The game's mode comes from gSettings, set to Free Play in SetUp.
        CurrentGameI* game = CurrentGameI::create(nullptr, false);
        game->hintsRemaining = 3;
        game->movesRemaining = 2;
        game->level = 1;
        game->seed = 12345;
        return game;
    }

    std::string saved(CurrentGameI& game)
    {
        MemoryStreamOut out;
        EXPECT_TRUE(game.save(out));
        return std::string(out.data(), out.size());
    }

    // Returns null when the bytes are refused, which the tests read as rejection.
    CurrentGameI* loaded(const std::string& bytes)
    {
        MemoryStreamIn in(bytes.data(), int(bytes.size()));
        return CurrentGameI::load(in, nullptr);
    }

    // Little-endian like the game's own writers: 300 is written as 0x2C then 0x01.
    static void putInt16(std::string& bytes, int at, int value)
    {
        bytes[at] = char(value & 0xFF);
        bytes[at + 1] = char((value >> 8) & 0xFF);
    }
    static void putInt32(std::string& bytes, int at, int value)
    {
        for (int i = 0; i < 4; i++)
            bytes[at + i] = char((unsigned(value) >> (8 * i)) & 0xFF);
    }

    Settings settings;
};

} // namespace

// The check is hashMod97 of "h<hints>p<moves>l<level>g<seed>e<ended>", with minus signs kept and
// ended written as 0 or 1.
TEST_F(SavedGameTest, CheckValueIsTheHashOfTheCommonFields)
{
    OwnedPtr<CurrentGameI> game(makeGame());
    EXPECT_EQ(hashMod97("h3p2l1g12345e0"), game->checkValue());
    game->hintsRemaining = -1;
    game->seed = -7;
    game->ended = true;
    EXPECT_EQ(hashMod97("h-1p2l1g-7e1"), game->checkValue());
}

TEST_F(SavedGameTest, GameWithABoardComesBackWhole)
{
    OwnedPtr<CurrentGameI> game(makeGame());
    game->levelPopupShown = true;
    game->board.reset(new Board());
    placeDiagram(*game->board, rowDiagram(2, "1.2.3.."));
    game->board->hintedThrough = 2;
    const std::string bytes = saved(*game);
    // The settings copy is followed by the four-byte tag "10rf".
    EXPECT_EQ(std::string("10rf"), bytes.substr(kSettingsAt + Settings::kFileSize, 4));

    OwnedPtr<CurrentGameI> back(loaded(bytes));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(kGameFreePlay, back->type());
    EXPECT_EQ(3, back->hintsRemaining);
    EXPECT_EQ(2, back->movesRemaining);
    EXPECT_EQ(1, back->level);
    EXPECT_EQ(12345, back->seed);
    EXPECT_FALSE(back->ended);
    EXPECT_TRUE(back->levelPopupShown);
    ASSERT_FALSE(back->board.isNull());
    EXPECT_EQ(render(*game->board), render(*back->board));
    EXPECT_EQ(2, back->board->hintedThrough);
}

TEST_F(SavedGameTest, GameWithoutABoardResumesWithoutOne)
{
    OwnedPtr<CurrentGameI> game(makeGame());
    const std::string bytes = saved(*game);
    // A flags byte of 0 marks a save with no board.
    EXPECT_EQ(0, bytes[kFlagsAt]);
    OwnedPtr<CurrentGameI> back(loaded(bytes));
    ASSERT_FALSE(back.isNull());
    EXPECT_TRUE(back->board.isNull());
}

// Every damage refuses the game; the values at the edges of the ranges are taken.
TEST_F(SavedGameTest, DamagedGamesAreRefused)
{
    // Each case patches its own copy of one save, and none updates the check. Out-of-range
    // counters, type words outside the modes and bad settings fields (difficulty at +8 and mode at
    // +12 of the copy) are all refused, as is a save cut off two bytes into the check.
    struct Case {
        const char* what;
        std::function<void(std::string&)> change;
        bool accepted;
    } cases[] = {
        {"as saved", [](std::string&) {}, true},
        {"level 40", [](std::string& b) { putInt16(b, kLevelAt, 40); }, false},
        {"hints 5000", [](std::string& b) { putInt16(b, kHintsAt, 5000); }, false},
        {"moves -2", [](std::string& b) { putInt16(b, kMovesAt, -2); }, false},
        {"seed changed", [](std::string& b) { b[kSeedAt] ^= 1; }, false},
        {"ended changed", [](std::string& b) { b[kEndedAt] = 1; }, false},
        {"check value changed", [](std::string& b) { b[kCheckAt] ^= 1; }, false},
        {"wrong first tag", [](std::string& b) { b[kFlagsAt - 1] = 'x'; }, false},
        {"wrong second tag", [](std::string& b) { b[kSecondTagAt] = 'x'; }, false},
        {"type 7", [](std::string& b) { putInt32(b, 0, 7); }, false},
        {"type -1", [](std::string& b) { putInt32(b, 0, -1); }, false},
        {"settings copy with difficulty 7", [](std::string& b) { putInt32(b, kSettingsAt + 8, 7); }, false},
        {"settings copy with mode 9", [](std::string& b) { putInt32(b, kSettingsAt + 12, 9); }, false},
        {"settings copy without its tag", [](std::string& b) { b[kSettingsAt] = 'x'; }, false},
        {"cut short", [](std::string& b) { b.resize(kCheckAt + 2); }, false},
    };
    OwnedPtr<CurrentGameI> game(makeGame());
    const std::string bytes = saved(*game);
    for (const Case& c : cases) {
        std::string changed = bytes;
        c.change(changed);
        OwnedPtr<CurrentGameI> back(loaded(changed));
        EXPECT_EQ(c.accepted, !back.isNull()) << c.what;
    }
}

// The range edges, each written with a matching check value.
TEST_F(SavedGameTest, RangeEdgesOfTheCountersWithMatchingCheckValues)
{
    // Each game here is saved by the game itself, so the check always matches and only the ranges
    // decide. Hints run from -1 to 4999, moves from -1 to at least 32767 and level from -1 to 39.
    struct Case {
        int hints, moves, level;
        bool accepted;
    } cases[] = {
        {-1, -1, -1, true}, {4999, 0, 39, true}, {5000, 0, 1, false}, {-2, 0, 1, false},
        {0, 0, 40, false},  {0, -2, 1, false},   {0, 32767, 1, true},  {0, 0, -2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hints " << c.hints << ", moves " << c.moves << ", level " << c.level);
        OwnedPtr<CurrentGameI> game(makeGame());
        game->hintsRemaining = c.hints;
        game->movesRemaining = c.moves;
        game->level = c.level;
        OwnedPtr<CurrentGameI> back(loaded(saved(*game)));
        EXPECT_EQ(c.accepted, !back.isNull());
        if (back.isNull())
            continue;
        EXPECT_EQ(c.hints, back->hintsRemaining);
        EXPECT_EQ(c.moves, back->movesRemaining);
        EXPECT_EQ(c.level, back->level);
    }
}

TEST_F(SavedGameTest, AGameSavedAfterItEndedIsNeverResumed)
{
    OwnedPtr<CurrentGameI> game(makeGame());
    game->ended = true;
    // The check matches, but a save whose ended flag is set never loads as a game.
    EXPECT_TRUE(loaded(saved(*game)) == nullptr);
}

// The type word decides the mode: a copy whose mode says otherwise is set right.
TEST_F(SavedGameTest, TheSettingsCopyTakesTheTypeWordAsItsMode)
{
    OwnedPtr<CurrentGameI> game(makeGame());
    game->settings.gameMode = kGameFrenzy;   // copy and type word now disagree
    std::string bytes = saved(*game);
    putInt32(bytes, 0, kGameChallenge);
    // After the type word is patched to Challenge, four zero bytes are appended for the part that
    // Challenge reads after the common fields.
    bytes += std::string(4, '\0');   // Challenge's own part: the run's time so far
    OwnedPtr<CurrentGameI> back(loaded(bytes));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(kGameChallenge, back->type());
    EXPECT_EQ(kGameChallenge, back->settings.gameMode);
}

TEST_F(SavedGameTest, ADamagedBoardAloneLeavesTheGameWithoutABoard)
{
    OwnedPtr<CurrentGameI> game(makeGame());
    game->board.reset(new Board());
    placeDiagram(*game->board, rowDiagram(2, "1.2.3.."));
    MemoryStreamOut boardOnly;
    game->board->save(boardOnly);
    std::string bytes = saved(*game);
    // A colour above 8 in the board's first playable cell: the board refuses itself.
    std::string boardBytes(boardOnly.data(), boardOnly.size());
    // The board's own bytes are found inside the save so single bytes can be damaged in place.
    const size_t boardAt = bytes.find(boardBytes);
    ASSERT_NE(std::string::npos, boardAt);
    Board probe;
    // Each board byte is set in turn to 0xEE. A byte is skipped if the board alone still loads it,
    // and also if the whole save is then refused, since then the board's length or end has moved.
    // The first byte left over shows that the game loads with no board.
    for (size_t i = 0; i < boardBytes.size(); i++) {
        std::string damaged = bytes;
        damaged[boardAt + i] = char(0xEE);
        MemoryStreamIn in(damaged.data() + boardAt, int(boardBytes.size()));
        if (probe.load(in))
            continue;
        // The board's record is now refused while its length is unchanged.
        OwnedPtr<CurrentGameI> back(loaded(damaged));
        if (back.isNull())
            continue;   // this byte also moved where the reader stops
        EXPECT_TRUE(back->board.isNull());
        return;
    }
    ADD_FAILURE() << "no damaged board byte found that the board alone refuses";
}

class GameSettingsFileTest : public TempFolderTest {};

// A game carries a copy of the settings; destroying it must not write that
// copy over the player's newer choices.
TEST_F(GameSettingsFileTest, DestroyingAnyGameLeavesSettingsDatUntouched)
{
    // Writes a real settings.dat in the temporary folder and snapshots it, so any later write
    // would show as a changed file.
    gSettingsSaveSuppressed = false;
    Settings* global = new Settings("settings.dat", String("test-device"));
    gSettings = global;
    global->gameMode = kGameArcade;
    ASSERT_TRUE(global->save());
    const std::string before = readFile("settings.dat");
    ASSERT_EQ(size_t(Settings::kFileSize), before.size());
    // Modes 0 to 6 are created directly; pass 7 creates an Arcade game with the second argument
    // set to true.
    for (int mode = 0; mode <= 7; mode++) {
        global->gameMode = mode < 7 ? mode : kGameArcade;
        CurrentGameI* game = CurrentGameI::create(nullptr, mode == 7);
        ASSERT_NE(nullptr, game) << mode;
        // Changing the copy makes any write of it differ from the snapshot.
        game->settings.startLevel = 17;
        game->settings.sliderA = 0.1f;
        delete game;
        EXPECT_EQ(before, readFile("settings.dat")) << mode;
    }
    // A saved game read back and dropped leaves it too.
    global->gameMode = kGameFrenzy;
    OwnedPtr<CurrentGameI> game(CurrentGameI::create(nullptr, false));
    MemoryStreamOut out;
    ASSERT_TRUE(game->save(out));
    MemoryStreamIn in(out);
    delete CurrentGameI::load(in, nullptr);
    game.reset();
    EXPECT_EQ(before, readFile("settings.dat"));
    // The global settings are deleted with saving suppressed, and the flag is cleared again for
    // later tests.
    gSettings = nullptr;
    gSettingsSaveSuppressed = true;
    delete global;
    gSettingsSaveSuppressed = false;
}
