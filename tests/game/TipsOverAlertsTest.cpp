// Tips and the alerts over the play screen: no tip opens while an alert waits for its answer; the answer's
// own tip, and the tips that come once the alert has gone, still show.

#include <gtest/gtest.h>

#include "Core/Language.h"
#include "board/Board.h"
#include "game/AlertId.h"
#include "modes/ArcadeGame.h"
#include "tests/game/GameTouchFixture.h"
#include "ui/CustomAlertView.h"

namespace {

const int kHurryTip = 31;
const int kTimeUpTip = 12;

class TipsOverAlertsTest : public GameTouchTest {
protected:
    // The application's Arcade game at its first level, on the play screen, its board played for `percent` of
    // the level's time.
    ArcadeGame* playArcade(int percent)
    {
        settings.gameMode = kGameArcade;
        settings.difficulty = 0;
        ArcadeGame* arcade = static_cast<ArcadeGame*>(CurrentGameI::create(nullptr, false));
        arcade->board.reset(new Board());
        for (int x : {1, 3, 5})
            arcade->board->placeFurballAt(x, 2, freshCell());
        game.ownedGame.reset(arcade);
        game.setCurrentGame(arcade);
        game.showMenu(ScreenPlaying);
        startClockAt(100000);
        arcade->board->startTime = 100000 - arcade->bankMs / 100 * percent;
        return arcade;
    }

    static CustomAlertView* topAlert() { return dynamic_cast<CustomAlertView*>(gMenuStack.top()); }
};

}  // namespace

TEST_F(TipsOverAlertsTest, TheHurryTipWaitsUntilTheAlertIsAnswered)
{
    ArcadeGame* arcade = playArcade(85);
    game.showAlert(AlertSkipPuzzle, getText(1), getText(2), getText(3), getText(4));
    ASSERT_NE(nullptr, topAlert());
    for (int frame = 0; frame < 3; frame++) {
        arcade->drawHud();
        EXPECT_EQ(0, game.tips.openCount()) << "frame " << frame;
    }
    game.alertButtonClicked(0, topAlert());
    gMenuStack.deleteAllMenus();   // the stack closes an answered alert
    arcade->drawHud();
    EXPECT_TRUE(game.tips.isOpen(kHurryTip));
}

TEST_F(TipsOverAlertsTest, NoTipCoversTheTimeUpAlertAndItsAnswerBringsItsOwn)
{
    ArcadeGame* arcade = playArcade(101);
    arcade->tick();
    CustomAlertView* timeUp = topAlert();
    ASSERT_NE(nullptr, timeUp);
    EXPECT_EQ(AlertTimeUp, game.currentAlertId);
    for (int frame = 0; frame < 3; frame++) {
        advance(100);
        arcade->tick();
        arcade->drawHud();
        EXPECT_EQ(0, game.tips.openCount()) << "frame " << frame;
    }
    EXPECT_EQ(1, gMenuStack.size());

    // Seeing the board through: the answer, run while the alert is still on the stack, shows its tip.
    game.alertButtonClicked(1, timeUp);
    EXPECT_TRUE(game.tips.isOpen(kTimeUpTip));
    EXPECT_FALSE(game.tips.isOpen(kHurryTip));
}
