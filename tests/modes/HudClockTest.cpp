#include <functional>
#include <string>

#include "board/Board.h"
#include "board/NumberDisplay.h"
#include "modes/ArcadeGame.h"
#include "modes/BlitzGame.h"
#include "modes/BtCGame.h"
#include "tests/modes/HudDrawFixture.h"

namespace {

const int kClockX = 228;
const int kClockTop = 27;
const int kClockSize = 36;

// The clock of Arcade and Blitz on the score board: the gauge runs while a board is timed; without a board, for
// a given-up board and once the bank is spent only the empty clock face shows.
class HudClockTest : public HudDrawTest {
protected:
    // Pixels of the clock in the frame drawn last that differ from the empty clock face alone.
    static int clockPixelsOffTheEmptyFace(const Bitmap& hud)
    {
        drawSecondFrame([]() { drawTimeCircle(kClockGaugeEmpty, kClockX, kClockTop - 1, 1.0f, false, true); });
        Bitmap* empty = frame();
        int differing = 0;
        const int top = kClockTop + gScoreBoard.verticalOffset;
        for (int y = top; y < top + kClockSize; y++)
            for (int x = kClockX; x < kClockX + kClockSize; x++)
                if (!pixelNear(hud.at(x, y), empty->at(x, y), 2))
                    differing++;
        delete empty;
        return differing;
    }

    static int bankOf(CurrentGameI& g)
    {
        return g.type() == kGameArcade ? static_cast<ArcadeGame&>(g).bankMs : static_cast<BlitzGame&>(g).bankMs;
    }
};

TEST_F(HudClockTest, TheClockFaceIsEmptyWhenNoTimeRuns)
{
    struct Situation {
        const char* what;
        std::function<void(CurrentGameI&)> make;
        bool gaugeShown;
    } situations[] = {
        {"running", [this](CurrentGameI& g) { giveBoard(g); advance(bankOf(g) / 2); }, true},
        {"time up", [this](CurrentGameI& g) { giveBoard(g); advance(bankOf(g) + 1000); }, false},
        {"no board", [](CurrentGameI&) {}, false},
        {"given up", [this](CurrentGameI& g) { giveBoard(g).givenUp = 1; advance(1000); }, false},
    };
    for (int mode : {kGameArcade, kGameBlitz}) {
        for (const Situation& s : situations) {
            SCOPED_TRACE(std::string(mode == kGameArcade ? "Arcade, " : "Blitz, ") + s.what);
            CurrentGameI* g = newGame(mode, 1);
            ASSERT_NE(nullptr, g);
            s.make(*g);
            drawHudSecondFrame(*g);
            Bitmap* hud = frame();
            const int differing = clockPixelsOffTheEmptyFace(*hud);
            delete hud;
            if (s.gaugeShown)
                EXPECT_GT(differing, 200) << "the gauge over the face";
            else
                EXPECT_EQ(0, differing) << "the empty face alone";
        }
    }
}

// Beat the Clock's time: the colon stands on the wood between the minutes' box and the seconds' box, clear of both.
TEST_F(HudClockTest, BeatTheClocksColonHasRoomBetweenItsBoxes)
{
    CurrentGameI* g = newGame(kGameBeatTheClock, 1);
    ASSERT_NE(nullptr, g);
    giveBoard(*g);
    advance(65000);
    drawHudSecondFrame(*g);
    saveFrame("beat_the_clock_time");
    Bitmap* f = frame();
    const int offset = gScoreBoard.verticalOffset;
    // Nothing is drawn on the black frame where the score board shows its bare wood.
    auto bare = [&](int x, int y) {
        const RGBA p = f->at(x, y + offset);
        return p.r + p.g + p.b == 0;
    };
    // Between the colon's dots, the run of wood from the minutes' box to the seconds' box.
    const int betweenDots = 43;
    int x = 50;
    while (x < 120 && !bare(x, betweenDots))
        x++;
    const int gapStart = x;
    while (x < 120 && bare(x, betweenDots))
        x++;
    const int gapEnd = x;
    ASSERT_GE(gapEnd - gapStart, 9) << "room for the colon between the boxes";
    int colonPixels = 0;
    for (int y = 36; y < 52; y++) {
        EXPECT_TRUE(bare(gapStart, y) && bare(gapEnd - 1, y)) << "wood on each side of the colon, row " << y;
        for (int c = gapStart + 1; c < gapEnd - 1; c++)
            colonPixels += bare(c, y) ? 0 : 1;
    }
    EXPECT_GT(colonPixels, 20) << "the colon between them";
    delete f;
}

} // namespace
