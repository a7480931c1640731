/*
 * Drives beat-the-clock games through the timed-game fixture. newGame writes the mode, the
 * faster-clock flag and the start level into the settings before creating the game. The score is
 * the milliseconds summed over the puzzles played. The tests check puzzle counts, the difficulty
 * target with and without speed-up, the give-up penalty, the tip shown when no hint is left, and
 * which saved totals load again.
 */
#include "Core/MemoryStream.h"
#include "modes/BtCGame.h"
#include "tests/modes/TimedGameFixture.h"

namespace {

class BtCGameTest : public TimedGameTest {
protected:
    BtCGame& newGame(bool speedUp, int startLevel = 5)
    {
        settings.gameMode = kGameBeatTheClock;
        settings.fasterClock = speedUp;
        settings.startLevel = startLevel;
        game.reset(static_cast<BtCGame*>(CurrentGameI::create(nullptr, false)));
        host.game = game.get();
        return *game;
    }

    OwnedPtr<BtCGame> game;
};

TEST_F(BtCGameTest, NewGameRunsItsPuzzlesAtTheChosenLevel)
{
    BtCGame& g = newGame(false, 7);
    // Without speed-up a game holds eight puzzles at the chosen level.
    EXPECT_EQ(8, g.movesLeft());
    EXPECT_EQ(7, g.level);
    EXPECT_EQ(3, g.hintsLeft());
    EXPECT_EQ(0, g.score());
    EXPECT_FALSE(g.hasStarted());
    EXPECT_FALSE(g.recordsScoreOnQuit());
    EXPECT_EQ(std::string("Beat the Clock"), g.modeName().c_str());
    EXPECT_FLOAT_EQ(0.0f, g.difficultyTarget());
}

TEST_F(BtCGameTest, WithSpeedUpTwoPuzzlesTheSecondTheHardestAndTheGameEndsAfterIt)
{
    BtCGame& g = newGame(true);
    EXPECT_EQ(2, g.movesLeft());
    // The first of the two speed-up puzzles aims at half difficulty, and the second at full
    // difficulty.
    EXPECT_FLOAT_EQ(0.5f, g.difficultyTarget());
    giveBoard(g);
    solveAfter(g, 30000);
    EXPECT_EQ(1, host.nextPuzzles);
    // The score is the solve time in milliseconds: 30000 here, and 30000 + 12000 = 42000 after the
    // second puzzle.
    EXPECT_EQ(30000, g.score());
    EXPECT_FALSE(g.isScoreRecordable());   // leaving now offers no score
    EXPECT_FLOAT_EQ(1.0f, g.difficultyTarget());

    giveBoard(g);
    solveAfter(g, 12000);
    EXPECT_EQ(42000, g.score());
    EXPECT_EQ(0, g.movesLeft());
    EXPECT_TRUE(g.isScoreRecordable());
    EXPECT_EQ(1, host.gameOvers);
    EXPECT_EQ(1, host.nextPuzzles);   // no third puzzle
    EXPECT_TRUE(g.board.isNull());
    EXPECT_EQ(2, host.praises);
}

TEST_F(BtCGameTest, AGivenUpPuzzleCountsItsTimePlus9999999Ms)
{
    BtCGame& g = newGame(false);
    giveBoard(g);
    advance(4000);
    g.giveUp();
    g.onPuzzleFinished();
    // A given-up puzzle adds its 4000 ms played on top of the 9999999 ms penalty.
    EXPECT_EQ(9999999 + 4000, g.score());
    EXPECT_EQ(7, g.movesLeft());
    EXPECT_EQ(0, host.gameOvers);
}

TEST_F(BtCGameTest, NoHintLeftShowsTip34AndPlaysNothing)
{
    BtCGame& g = newGame(false);
    g.hintsRemaining = 0;
    giveBoard(g);
    g.playHint();
    ASSERT_EQ(1u, host.shownTips.size());
    EXPECT_EQ(34, host.shownTips[0]);
    EXPECT_TRUE(host.playedMoves.empty());
    EXPECT_TRUE(host.alerts.empty());
}

TEST_F(BtCGameTest, SavedTotalRoundTripsAndAStandInOrNegativeTotalIsRefused)
{
    struct Case {
        int total;
        bool kept;
    } cases[] = {
        {65000, true}, {0, true}, {-1, false}, {int(CurrentGameI::kTag), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "total stored as " << c.total);
        BtCGame& g = newGame(false);
        g.totalMs = c.total;
        MemoryStreamOut out;
        ASSERT_TRUE(g.save(out));
        MemoryStreamIn in(out);
        OwnedPtr<CurrentGameI> back(CurrentGameI::load(in, nullptr));
        EXPECT_EQ(c.kept, !back.isNull());
        if (c.kept && !back.isNull()) {
            EXPECT_EQ(c.total, back->score());
        }
    }
}

} // namespace
