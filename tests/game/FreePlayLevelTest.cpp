// A Free Play level played through the application: the records its puzzles
// leave, the progress counted over them, the new-level popup and its answer.

#include <string>
#include <vector>

#include "board/Board.h"
#include "game/AlertId.h"
#include "game/KelzoGame.h"
#include "modes/FreePlayGame.h"
#include "modes/FreePlayRules.h"
#include "settings/AbSettings.h"
#include "settings/Settings.h"
#include "tests/board/BoardTestSupport.h"
#include "tests/modes/PlayGlobals.h"
#include "tests/ui/MenuPictures.h"
#include "ui/MenuStack.h"

namespace {

class FreePlayLevelTest : public MenuTestFolder, protected PlayGlobals {
protected:
    void SetUp() override
    {
        MenuTestFolder::SetUp();
        linkMenuPictures();
        settings.gameMode = kGameFreePlay;
        settings.startLevel = 1;
        settings.freeSkipsVariation = 0;
        settings.levelRepeatsVariation = -1;   // level 1: 2 puzzles
        settings.freeHints = false;
        pin(gAbSettings.fph, 15);              // level 1 allows 1 hinted move
        enterPlay(&game, &game, 300000);
        game.currentScreen = ScreenPlaying;
        game.keptGames[kGameFreePlay].reset(CurrentGameI::create(nullptr, false));
        game.setCurrentGame(game.keptGames[kGameFreePlay].get());
    }

    void TearDown() override
    {
        gMenuStack.deleteAllMenus();
        game.setCurrentGame(nullptr);
        game.keptGames[kGameFreePlay].reset();
        finishAnimations();
        leavePlay();
        MenuTestFolder::TearDown();
    }

    // A puzzle of the level played for 5 s with `hinted` moves shown by hints, then finished.
    void finishPuzzle(int index, int hinted)
    {
        CurrentGameI& current = *game.currentGame;
        current.board.reset(new Board());
        placeDiagram(*current.board, rowDiagram(5, "1.1.1.."));
        current.board->puzzleId = current.level * 10000 + index;
        current.board->level = current.level;
        current.board->hintedThrough = hinted;
        advance(5000);
        game.puzzleFinished();
    }

    // Free Play at `level` with nothing played yet and no alert open.
    void startAtLevel(int level)
    {
        gMenuStack.deleteAllMenus();
        game.history.clear();
        game.currentAlertId = -1;
        game.currentLevel = level;
        game.currentGame->level = level;
        game.currentGame->levelPopupShown = false;
    }

    // `resumed` takes the play screen as the title's Resume leads to it, and draws its heads-up display once;
    // then the test's own application is the host again.
    void resumeOnPlayScreen(KelzoGame& resumed)
    {
        gGameHost = &resumed;
        gBoardHost = &resumed;
        resumed.currentScreen = ScreenPlaying;
        resumed.currentGame->drawHud();
        gGameHost = &game;
        gBoardHost = &game;
    }

    KelzoGame game;
};

} // namespace

TEST_F(FreePlayLevelTest, CleanSolvesCompleteTheLevelAndTheAnswerMovesOn)
{
    EXPECT_EQ(2, game.puzzlesLeftInLevel());
    finishPuzzle(1, 0);
    EXPECT_EQ(1, game.puzzlesLeftInLevel());
    EXPECT_EQ(-1, game.currentAlertId);
    finishPuzzle(2, 0);
    EXPECT_EQ(0, game.puzzlesLeftInLevel());
    EXPECT_EQ(AlertFreePlayNewLevel, game.currentAlertId);
    EXPECT_TRUE(game.currentGame->levelPopupShown);
    ASSERT_EQ(2, game.history.size());
    EXPECT_EQ(0, game.history[1].credit);

    game.alertButtonClicked(1, nullptr);
    EXPECT_EQ(2, game.currentLevel);
    EXPECT_EQ(2, game.currentGame->level);
    EXPECT_EQ(2, settings.startLevel);
    EXPECT_FALSE(game.currentGame->levelPopupShown);
    EXPECT_EQ(1, game.currentGame->hintsRemaining) << "level 2 allows one hinted move";
    EXPECT_EQ(3, game.puzzlesLeftInLevel()) << "level 2 has three puzzles";
}

// The solve that completes a level is on disk as soon as it is made, with the new-level popup (or, after the
// last level, the final alert) still waiting for its answer: a start after a kill at that moment (nothing saved
// at the end) finds the solve and the level complete, and back on the play screen the same alert opens again.
TEST_F(FreePlayLevelTest, TheSolveThatCompletesTheLevelIsSavedBeforeItsAlertIsAnswered)
{
    const struct {
        const char* what;
        int level;
        int alert;
    } cases[] = {
        {"a level before the last: the new-level popup", 1, AlertFreePlayNewLevel},
        {"the last level: the final alert", 30, AlertFreePlayLevelResult},
    };
    gSaveSuppressed = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAtLevel(c.level);
        game.statePath = "gameState.dat";
        const int size = freePlayLevelSize(c.level, -1);
        for (int i = 0; i < size; i++)
            finishPuzzle(i + 1, 0);
        ASSERT_EQ(c.alert, game.currentAlertId);

        KelzoGame next;   // reads the files while the first still runs: nothing else saves before it
        next.setFilesAndLoad("gameState.dat", "hiScores.dat");
        EXPECT_EQ(size, next.history.size());
        EXPECT_EQ(0, next.puzzlesLeftInLevel()) << "the level is complete: the answer moves on";
        ASSERT_NE(nullptr, next.currentGame) << "the game in play is resumed";
        EXPECT_TRUE(next.currentGame->levelPopupShown);
        ASSERT_FALSE(next.currentGame->board.isNull());
        resumeOnPlayScreen(next);
        EXPECT_EQ(c.alert, next.currentAlertId) << "the resumed play screen opens the alert again";
        // The ends of both are no part of the test, and the first ends after the test has left its folder.
        next.statePath = "";
        game.statePath = "";
    }
}

// Hinted moves beyond the level's allowance cost progress; a puzzle given up counts as hinted however it ended.
TEST_F(FreePlayLevelTest, HintedAndGivenUpPuzzlesDrawOnTheAllowance)
{
    finishPuzzle(1, 1);   // within the allowance: counts
    EXPECT_EQ(1, game.puzzlesLeftInLevel());
    finishPuzzle(2, 1);   // past it: costs the progress made
    EXPECT_EQ(2, game.puzzlesLeftInLevel());
    finishPuzzle(3, 0);
    EXPECT_EQ(1, game.puzzlesLeftInLevel());

    game.currentGame->board.reset(new Board());
    placeDiagram(*game.currentGame->board, rowDiagram(5, "1.1.1.."));
    game.currentGame->board->puzzleId = 10004;
    game.currentGame->giveUp();
    advance(5000);
    game.puzzleFinished();
    EXPECT_EQ(2, game.puzzlesLeftInLevel()) << "giving up is not a solve";
    EXPECT_EQ(-1, game.currentAlertId);
}

// The final alert after level 30 leaves Free Play past its last level: nothing left to count, no popup again.
TEST_F(FreePlayLevelTest, TheLastLevelEndsWithTheFinalAlert)
{
    game.currentLevel = 30;
    game.currentGame->level = 30;
    const int size = freePlayLevelSize(30, -1);
    for (int i = 0; i < size; i++)
        finishPuzzle(i + 1, 0);
    EXPECT_EQ(AlertFreePlayLevelResult, game.currentAlertId);
    game.alertButtonClicked(0, nullptr);
    EXPECT_EQ(31, game.currentLevel);
    EXPECT_FALSE(game.currentGame->levelPopupShown);
    finishPuzzle(99, 0);
    EXPECT_EQ(-1, game.currentAlertId);
}
