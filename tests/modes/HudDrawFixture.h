#ifndef KELZO_TESTS_MODES_HUDDRAWFIXTURE_H
#define KELZO_TESTS_MODES_HUDDRAWFIXTURE_H

#include <unistd.h>

#include "board/GameGraphics.h"
#include "board/ScoreBoard.h"
#include "tests/board/LoadedGraphics.h"
#include "tests/modes/TimedGameFixture.h"

// A mode's heads-up display drawn with the game's own pictures and fonts, on the play screen of the fake
// application.
class HudDrawTest : public TimedGameTest {
protected:
    void SetUp() override
    {
        TimedGameTest::SetUp();
        gGameGraphics = &loadedGraphics();
        host.playScreen = true;
    }

    void TearDown() override
    {
        gGameGraphics = nullptr;
        TimedGameTest::TearDown();
    }

    CurrentGameI* newGame(int mode, int startLevel)
    {
        settings.gameMode = mode;
        settings.startLevel = startLevel;
        game.reset(CurrentGameI::create(gGameGraphics, false));
        host.game = game.get();
        return game.get();
    }

    // Draws the layout `draw` makes twice on a black frame, from a fresh score board: the second frame is
    // what the player sees, the score board drawing from its cache.
    template <typename Draw>
    static void drawSecondFrame(Draw draw)
    {
        char here[4096];
        EXPECT_TRUE(getcwd(here, sizeof here) != nullptr);
        EXPECT_EQ(0, chdir(KELZO_DATA_DIR));   // the labels' font
        gScoreBoard.reset();
        for (int pass = 0; pass < 2; pass++) {
            clearFrame(0, 0, 0, 1);
            gScoreBoard.draw(31);
            draw();
        }
        EXPECT_EQ(0, chdir(here));
    }

    void drawHudSecondFrame(CurrentGameI& g)
    {
        drawSecondFrame([&g]() { g.drawHud(); });
    }

    OwnedPtr<CurrentGameI> game;
};

#endif
