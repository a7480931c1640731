#ifndef KELZO_TESTS_MODES_HUDDRAWFIXTURE_H
#define KELZO_TESTS_MODES_HUDDRAWFIXTURE_H

#include "board/GameGraphics.h"
#include "board/ScoreBoard.h"
#include "tests/board/LoadedGraphics.h"
#include "tests/modes/HudFrame.h"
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

    void drawHudSecondFrame(CurrentGameI& g)
    {
        drawSecondFrame([&g]() { g.drawHud(); });
    }

    OwnedPtr<CurrentGameI> game;
};

#endif
