#include <functional>
#include <string>

#include "board/Board.h"
#include "board/NumberDisplay.h"
#include "modes/ArcadeGame.h"
#include "modes/BlitzGame.h"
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

} // namespace
