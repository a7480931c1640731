/*
 * Drives a FrenzyGame through the popup-game fixture's host, clock and menu stack, checking its
 * rules frame by frame. Each test starts from a new level-1 game with no bests file and an empty
 * best table, and TearDown plays out pending animations before destroying the game. Helpers swap
 * in boards built from diagrams or counts, make moves and hand the host's record of each to
 * onMoveMade as the application does, and move the clock exactly to the next drop before one tick.
 * The tests cover level start values, undo and the drop pull after a move, losing on a full board
 * and restarting, finishing a level with its best time and popup, and reading saved games back
 * with their checks.
 */
#include <unistd.h>

#include <string>

#include "Core/GameClock.h"
#include "Core/MemoryStream.h"
#include "board/Board.h"
#include "modes/FrenzyBests.h"
#include "modes/FrenzyGame.h"
#include "modes/ChallengeRules.h"
#include "graphics/AnimationList.h"
#include "tests/board/BoardTestSupport.h"
#include "tests/modes/PopupGameFixture.h"

namespace {

// A Frenzy game on small boards of its own, its drops and moves driven by the test.
class FrenzyGameTest : public PopupGameTest {
protected:
    void SetUp() override
    {
        PopupGameTest::SetUp();
        // The bests file is removed so a best from an earlier run cannot turn a new time into an
        // unchanged one.
        unlink(kFrenzyBestsFileName);
        settings.gameMode = kGameFrenzy;
        gFrenzyBests.clear();
        game.reset(new FrenzyGame(nullptr));
        game->settings.gameMode = kGameFrenzy;
        // The host is pointed at this game so the moves, sounds, counters and popups it reports
        // are counted against it.
        host.game = game.get();
    }

    void TearDown() override
    {
        // Animations are advanced 1000 ms at a time until none remain, so none outlives the game
        // destroyed next.
        while (updateAnimations(gAnimationList))
            advance(1000);
        game.reset();
        gFrenzyBests.clear();
        PopupGameTest::TearDown();
    }

    // The game's board replaced by the diagram's furballs.
    Board& giveBoard(const Diagram& rows)
    {
        game->board.reset(new Board());
        placeDiagram(*game->board, rows);
        // The board takes the game's level, so level-dependent board rules match the game.
        game->board->level = game->level;
        return *game->board;
    }

    // A board of `count` furballs of one colour, row by row.
    Board& boardOf(int count)
    {
        // Cells are filled row by row from the top-left corner, index i at column i % kColumns and
        // row i / kColumns, so a count fixes how full the board is, not its pattern.
        game->board.reset(new Board());
        BoardCell cell;
        Board::resetCell(cell);
        for (int i = 0; i < count; i++)
            game->board->placeFurballAt(i % Board::kColumns, i / Board::kColumns, cell);
        return *game->board;
    }

    // A move made on the board the way the application passes it on.
    int move(int x, int y, int dx, int dy)
    {
        const size_t before = host.movesMade.size();
        // makeMove reports the move through the host. When the host's list grew, its last entry is
        // handed to onMoveMade; later tests assert that entry is true when the move cleared. The
        // count from makeMove is returned unchanged.
        const int made = game->makeMove(CellPos{x, y}, dx, dy, true, 0, 1.0f);
        if (host.movesMade.size() > before)
            game->onMoveMade(host.movesMade.back());
        return made;
    }

    // The clock moved to the next drop's time, and one frame's rules.
    void tickAtDrop()
    {
        // Setting the clock to exactly nextSpawnTime makes the drop due on this frame, neither
        // early nor late.
        clock = game->nextSpawnTime;
        gGameClock.updateAt(clock);
        game->tick();
    }

    OwnedPtr<FrenzyGame> game;
};

} // namespace

TEST_F(FrenzyGameTest, FirstLevelStartsWithItsQuotaHintsAndTheFirstDropTwoSecondsLater)
{
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(game->movesLeft(), 40);
    EXPECT_EQ(game->hintsLeft(), 3);
    EXPECT_EQ(game->nextColour(), -1);
    // Level 1 drops every 1450 + 1000 x 7 ms (its pace, 7.5, in whole seconds) on a board not yet played.
    EXPECT_EQ(game->intervalMs, 8450);
    // On top of the interval, the first drop waits an extra 2000 ms from the level's start.
    EXPECT_EQ(game->nextSpawnTime, clock + 2000 + 8450);

    gGameHost = nullptr;   // the game makes its own board
    game->startLevel();
    gGameHost = &host;
    ASSERT_FALSE(game->board.isNull());
    // A new level-1 board starts with 15 furballs.
    EXPECT_EQ(game->board->furballCount(), 15);
    EXPECT_EQ(game->board->level, 1);
    game->tick();
    // The next drop's colour is chosen on the first tick, not by startLevel; before it,
    // nextColour() was -1.
    EXPECT_EQ(game->nextColour(), 1) << "one colour at level 1";
    EXPECT_FALSE(game->board->hasFurballAt(game->spawnX, game->spawnY));
}

TEST_F(FrenzyGameTest, AChainStoppedByAnotherColourKeepsTheQuotaButPullsTheDropAndAllowsUndoAgain)
{
    giveBoard({"1.1....", ".......", "1.12...", ".......", ".......", ".......", ".......", "......."});
    ASSERT_EQ(move(0, 0, 1, 0), 1);
    // The host's entry is true here because the push cleared the furball it reached.
    ASSERT_TRUE(host.movesMade.back());
    EXPECT_EQ(game->movesLeft(), 39);
    EXPECT_EQ(game->clearedTotal, 1);

    // Undoing the first move restores the quota to 40 but leaves clearedTotal at 1, and spends the
    // single undo that move allowed.
    EXPECT_TRUE(game->undo());
    EXPECT_EQ(game->movesLeft(), 40);
    EXPECT_EQ(game->clearedTotal, 1) << "an undo gives the quota back, not the cleared total";
    EXPECT_FALSE(game->canUndo()) << "one undo per move";
    EXPECT_FALSE(game->undo());

    // The due time is taken before the blocked move so that the pull it causes can be measured.
    const int due = game->nextSpawnTime;
    ASSERT_EQ(move(0, 2, 1, 0), 1);
    ASSERT_FALSE(host.movesMade.back()) << "the push stops at the furball of colour 2";
    EXPECT_EQ(game->movesLeft(), 40);
    EXPECT_EQ(game->clearedTotal, 1);
    // Level 1 pulls by 0.39 of the 8450 ms interval, and more on a board short of its 18 furballs: five are
    // 13, 8 and 3 short of its three marks, + 0.011, 0.019 and 0.026 each: 0.763 of the interval.
    EXPECT_EQ(game->nextSpawnTime, due - 6447);
    EXPECT_TRUE(game->canUndo()) << "a new move makes undo possible again";
}

// A drop is due: a board of 54 furballs takes it, one of 55 or more is lost.
TEST_F(FrenzyGameTest, FiftyFourFurballsTakeTheDropFiftyFiveLoseTheLevel)
{
    // Each count gets a new game so a lost level or restart time from the previous count cannot
    // carry over; the counters are read beforehand because the host and stats keep counting across
    // iterations.
    for (int count : {54, 55, 56}) {
        SCOPED_TRACE(count);
        game.reset(new FrenzyGame(nullptr));
        game->settings.gameMode = kGameFrenzy;
        host.game = game.get();
        const int lostBefore = host.lostLifeSounds;
        const int failedBefore = gAbSettings.counter(StatFLevFail);
        boardOf(count);
        // chooseSpawn picks the drop's cell now; on a board of 56 no empty cell is left.
        game->chooseSpawn(false);
        if (count == 56) {
            EXPECT_EQ(game->spawnX, -1) << "a full board has no cell for a drop";
            EXPECT_EQ(game->nextColour(), -1);
        }
        const int due = game->nextSpawnTime;
        tickAtDrop();
        // With 54 furballs the drop lands (55), the next one is due a full interval after the old
        // due time, and no restart is scheduled.
        if (count == 54) {
            EXPECT_EQ(game->board->furballCount(), 55);
            EXPECT_EQ(game->nextSpawnTime, due + game->intervalMs);
            EXPECT_EQ(game->restartTime, -1);
            EXPECT_GE(game->nextColour(), 1) << "the next drop is chosen at once";
            continue;
        }
        // At 55 or 56 no drop lands. The level is lost, a restart is set 1800 ms ahead, a
        // lost-life sound and a failed-level count are recorded, and input is blocked.
        EXPECT_EQ(game->board->furballCount(), count);
        EXPECT_EQ(game->restartTime, clock + 1800);
        EXPECT_EQ(host.lostLifeSounds, lostBefore + 1);
        EXPECT_EQ(gAbSettings.counter(StatFLevFail), failedBefore + 1);
        EXPECT_TRUE(game->isInputBlocked());
        EXPECT_FALSE(game->undo()) << "no undo after a lost level";
    }
}

TEST_F(FrenzyGameTest, ALostLevelStartsAgainAfterItsPauseWhateverTheBoardHolds)
{
    boardOf(55);
    tickAtDrop();
    ASSERT_NE(game->restartTime, -1);
    game->board->removeFurballAt(0, 0);   // a furball gone meanwhile does not hold the restart back
    // After 1000 ms the restart is not yet due; at 1800 ms the host is asked for the next puzzle
    // once.
    advance(1000);
    game->tick();
    EXPECT_EQ(host.nextPuzzles, 0);
    advance(800);
    game->tick();
    EXPECT_EQ(host.nextPuzzles, 1);
    // The restarted level clears the restart time and the block, gives back the full quota of 40
    // and schedules its first drop 2000 ms plus an interval ahead, as at a level's start.
    EXPECT_EQ(game->restartTime, -1);
    EXPECT_FALSE(game->isInputBlocked());
    EXPECT_EQ(game->movesLeft(), 40);
    EXPECT_EQ(game->nextSpawnTime, clock + 2000 + game->intervalMs);
}

TEST_F(FrenzyGameTest, ClearedQuotaFreezesTheTimeKeepsTheBestAndAnswersLeadOn)
{
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        giveBoard({"1.1....", ".......", ".......", ".......", ".......", ".......", ".......", "......."});
        // The start time is set 65 s back and only one move remains, so the single clearing move
        // finishes the level at exactly 65000 ms.
        game->board->startTime = clock - 65000;
        game->movesRemaining = 1;
        ASSERT_EQ(move(0, 0, 1, 0), 1);
        EXPECT_EQ(game->movesLeft(), 0);
        // Clearing the quota freezes the board and leaves no drop chosen.
        EXPECT_TRUE(game->board->frozen);
        EXPECT_TRUE(hasAppendedEvent(9, 250));
        EXPECT_EQ(game->nextColour(), -1);
        advance(5000);   // the frozen time stays 65 s
        // Two ticks pass, yet only one popup is pushed.
        game->tick();
        game->tick();
        ASSERT_EQ(gMenuStack.size(), 1) << "one popup";
        EXPECT_EQ(gFrenzyBests.best(1), 65000);
        EXPECT_EQ(popup()->newBest, round == 0) << "an equal time keeps the best";
        EXPECT_EQ(popup()->grade, kMedalGold) << "65 s is within level 1's gold par of 80 s";
        // Answer 0 replays the level: the host gets a next puzzle and a clock resume, and the
        // level stays 1.
        answer(game.get(), 0);   // replay
        EXPECT_EQ(game->level, 1);
    }
    // The table is cleared and read back from the file, so the check below sees only what the game
    // wrote.
    gFrenzyBests.clear();
    loadFrenzyBests();
    EXPECT_EQ(gFrenzyBests.best(1), 65000) << "kept in the file at once";

    // Two finishes of level 1 give two successes and two replays, one of each per round.
    EXPECT_EQ(gAbSettings.counter(StatFLevSuc), 2);
    EXPECT_EQ(gAbSettings.counter(StatFLevRep), 2);
    EXPECT_EQ(gAbSettings.counter(StatLevelF), 2);
    EXPECT_EQ(host.nextPuzzles, 2);
    EXPECT_EQ(host.clockResumes, 2);

    giveBoard({"1.1....", ".......", ".......", ".......", ".......", ".......", ".......", "......."});
    game->movesRemaining = 1;
    // A third finish, this time without setting the start time; answer 1 then goes on to level 2
    // with its own quota of 35.
    move(0, 0, 1, 0);
    game->tick();
    answer(game.get(), 1);   // next level
    EXPECT_EQ(game->level, 2);
    EXPECT_EQ(game->movesLeft(), 35) << "level 2's quota";
    EXPECT_EQ(gAbSettings.counter(StatFLevNotRep), 1);
    EXPECT_EQ(gAbSettings.counter(StatLevelF), 2) << "level 1 was passed already";
}

TEST_F(FrenzyGameTest, LastLevelOffersReplayOrTheMenu)
{
    // At level 37, the last level, answer 0 goes to the main menu and the game stays at 37.
    game->level = 37;
    giveBoard({"1.1....", ".......", ".......", ".......", ".......", ".......", ".......", "......."});
    game->movesRemaining = 1;
    move(0, 0, 1, 0);
    game->tick();
    answer(game.get(), 0);
    EXPECT_EQ(host.mainMenus, 1);
    EXPECT_EQ(game->level, 37);
    EXPECT_EQ(gAbSettings.counter(StatFLevNotRep), 1);
}

TEST_F(FrenzyGameTest, SavedGameKeepsTheDropAheadAndChecksWhatItCannotTrust)
{
    giveBoard({"1.1....", ".......", ".......", ".......", ".......", ".......", ".......", "......."});
    game->clearedTotal = 12;
    game->spawnX = 4;
    game->spawnY = 6;
    game->nextFurball.colour = 1;
    // The drop is set 3000 ms ahead; loaded 60 s later it is again 3000 ms ahead of the clock, so
    // the wait is kept relative to the clock rather than as the old clock time.
    game->nextSpawnTime = clock + 3000;
    MemoryStreamOut out;
    ASSERT_TRUE(game->save(out));
    const std::string bytes(out.data(), out.size());
    advance(60000);   // the drop stays 3 s ahead of a later start

    auto load = [](const std::string& data) {
        MemoryStreamIn in(data.data(), int(data.size()));
        return dynamic_cast<FrenzyGame*>(CurrentGameI::load(in, nullptr));
    };
    OwnedPtr<FrenzyGame> loaded(load(bytes));
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded->clearedTotal, 12);
    EXPECT_EQ(loaded->spawnX, 4);
    EXPECT_EQ(loaded->spawnY, 6);
    EXPECT_EQ(loaded->nextColour(), 1);
    EXPECT_EQ(loaded->nextSpawnTime, clock + 3000);

    // The fields end with: cleared total, spawn x, spawn y, colour, undo byte, six words. A level is saved by
    // the game itself (the common part's check value covers it): Frenzy has levels 1 to 37, -1 the tutorial.
    const size_t clearedAt = bytes.size() - 41;
    const size_t noPatch = 0;
    enum Outcome { Refused, NoDrop, DropKept };
    struct Case {
        const char* what;
        int level;
        size_t at;
        int value;
        Outcome outcome;
        int readLevel;
    };
    for (const Case& c : {Case{"changed cleared total", 1, clearedAt, 13, Refused, 0},
                          Case{"spawn cell off the board", 1, clearedAt + 4, 9, NoDrop, 1},
                          Case{"spawn row below the board", 1, clearedAt + 8, -3, NoDrop, 1},
                          Case{"a colour of another level", 1, clearedAt + 12, 5, NoDrop, 1},
                          Case{"level -1", -1, noPatch, 0, DropKept, -1},
                          Case{"level 1", 1, noPatch, 0, DropKept, 1},
                          Case{"level 37", 37, noPatch, 0, DropKept, 37},
                          Case{"level 0", 0, noPatch, 0, DropKept, 1},
                          Case{"level 38", 38, noPatch, 0, DropKept, 37}}) {
        SCOPED_TRACE(c.what);
        std::string edited = bytes;
        // Other levels come from saving the game again at that level, then putting its level back
        // for the next case.
        if (c.level != game->level) {
            const int level = game->level;
            game->level = c.level;
            MemoryStreamOut atLevel;
            ASSERT_TRUE(game->save(atLevel));
            game->level = level;
            edited.assign(atLevel.data(), atLevel.size());
        }
        // A patched value is written as four little-endian bytes, lowest first; 9 and -3 place the
        // spawn cell off the board, and 5 is a colour level 1 does not use.
        if (c.at != noPatch)
            for (int i = 0; i < 4; i++)
                edited[c.at + i] = char((unsigned(c.value) >> (8 * i)) & 0xFF);
        OwnedPtr<FrenzyGame> game2(load(edited));
        // A changed cleared total makes load return null.
        if (c.outcome == Refused) {
            EXPECT_TRUE(game2.isNull());
            continue;
        }
        ASSERT_FALSE(game2.isNull());
        // Levels 0 and 38 load as 1 and 37, the nearest level Frenzy has, while -1 loads
        // unchanged.
        EXPECT_EQ(game2->level, c.readLevel);
        if (c.outcome == DropKept) {
            EXPECT_EQ(game2->clearedTotal, 12);
            EXPECT_EQ(game2->spawnX, 4);
            EXPECT_EQ(game2->spawnY, 6);
            EXPECT_EQ(game2->nextColour(), 1);
            continue;
        }
        EXPECT_EQ(game2->nextColour(), -1) << "no drop chosen";
        EXPECT_EQ(game2->spawnX, -1);
        // The host and board host are pointed at the loaded game so its tick can place a drop;
        // afterwards the host goes back to the fixture's game.
        host.game = game2.get();
        gBoardHost = &host;
        clock = game2->nextSpawnTime;
        gGameClock.updateAt(clock);
        const int before = game2->board->furballCount();
        game2->tick();
        EXPECT_EQ(game2->board->furballCount(), before + 1) << "a drop of its own lands instead";
        host.game = game.get();
    }
}

// A game the plain stand-in kept (the common part, then only the saved-game tag) goes on with its board;
// a record cut short anywhere else is refused.
TEST_F(FrenzyGameTest, AGameKeptByThePlainStandInGoesOnWithItsBoard)
{
    giveBoard({"1.1....", ".......", ".......", ".......", ".......", ".......", ".......", "......."});
    MemoryStreamOut out;
    ASSERT_TRUE(game->save(out));
    const std::string bytes(out.data(), out.size());
    // The last 41 bytes, the Frenzy fields, are dropped and replaced by the saved-game tag in the
    // machine's own byte order.
    std::string old = bytes.substr(0, bytes.size() - 41);
    const int tag = CurrentGameI::kTag;
    old.append(reinterpret_cast<const char*>(&tag), 4);
    old += "next";   // what follows the game in the state file stays unread

    MemoryStreamIn in(old.data(), int(old.size()));
    OwnedPtr<CurrentGameI> loaded(CurrentGameI::load(in, nullptr));
    ASSERT_FALSE(loaded.isNull());
    FrenzyGame* frenzy = dynamic_cast<FrenzyGame*>(loaded.get());
    ASSERT_NE(frenzy, nullptr);
    ASSERT_FALSE(frenzy->board.isNull());
    EXPECT_EQ(frenzy->board->furballCount(), 2);
    EXPECT_EQ(frenzy->clearedTotal, 0);
    EXPECT_EQ(frenzy->nextColour(), -1);
    // Reading stops right after the tag, leaving the 4 bytes of what follows in the stream.
    EXPECT_EQ(in.tell(), int(old.size()) - 4);

    // Cuts 40 and 37 bytes before the end leave only one byte and one word of the Frenzy fields,
    // and load refuses both.
    for (int cut : {int(bytes.size()) - 40, int(bytes.size()) - 37}) {
        MemoryStreamIn shortIn(bytes.data(), cut);
        EXPECT_EQ(CurrentGameI::load(shortIn, nullptr), nullptr) << cut;
    }
}
