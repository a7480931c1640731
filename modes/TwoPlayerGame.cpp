/*
 * Two-player mode: two boards of the same level, each drawn at two-thirds scale, the first at the
 * top and the second at kSecondBoardTop. Each touch goes to one board, chosen by which player's
 * touch is already running. When the second board is down to one furball, otherBoardFinished flags
 * it and drawBoard builds it a new puzzle after drawing. The first board ends its puzzles through
 * the shared flow. The saved state is three tagged sections: each player, then spare and an
 * optional second board.
 */
#include "modes/TwoPlayerGame.h"

#include "board/Board.h"
#include "board/BoardDraw.h"
#include "board/ExplodeFurballAnimation.h"
#include "board/GameGraphics.h"
#include "modes/GameHost.h"

namespace {

const float kBoardScale = 0.6666667f;
// The inverse of kBoardScale: it turns screen distances into board distances.
const float kTouchScale = 1.5f;
const int kScreenWidth = 320;
const float kPuzzleTarget = 0.5f;
const int kEventPuzzleDone = 9;

// The heads-up rows of furball icons lie in the strip between the two boards' pictures, each player's in the half
// beside their own board; the icons, shadows included, are sized to stay inside it.
const int kFirstRowCount = 4;
const int kSecondRowCount = 6;
// 320 × 0.6666667 ≈ 213.3.
const float kStripTop = kScreenWidth * kBoardScale;   // where the first board's picture ends
// Each player's row takes half of the strip.
const float kRowHeight = (TwoPlayerGame::kSecondBoardTop - kStripTop) / 2.0f;
const float kIconScale = 0.28f;
// 45 × 0.28 = 12.6, so each icon takes 14.6 including a 2-pixel gap.
const float kIconBox = 45.0f * kIconScale;            // a furball's cell box at that scale
const float kIconStep = kIconBox + 2.0f;
const float kIconLeft = 3.0f;

float rowTop(int player)
{
    // The icon is centred in its row. Player 1's row starts one row height below player 0's.
    return kStripTop + kRowHeight * player + (kRowHeight - kIconBox) / 2.0f;
}

Board* freshBoard(int level)
{
    // There are no recent puzzles to avoid, and the target is the middle difficulty.
    return Board::createForPuzzle(level, nullptr, nullptr, nullptr, kPuzzleTarget);
}

bool writePlayer(StreamOut& out, const TwoPlayerGame::Player& player)
{
    return writeInt32(out, player.count) && writeInt32(out, player.second) && writeInt32(out, player.third);
}

bool readPlayer(StreamIn& in, TwoPlayerGame::Player* player)
{
    return readInt(in, &player->count) && readInt(in, &player->second) && readInt(in, &player->third);
}

bool readTag(StreamIn& in)
{
    int tag = 0;
    // A failed read and a wrong tag both give false.
    return readInt(in, &tag) && tag == CurrentGameI::kTag;
}

int squaredDistance(int x, int y, int toX, int toY)
{
    const int dx = x - toX;
    const int dy = y - toY;
    // Only compared, so no square root is needed.
    return dx * dx + dy * dy;
}

} // namespace

TwoPlayerGame::TwoPlayerGame(GameGraphics* graphics) : CurrentGameI(graphics)
{
    // A start level below 1 becomes 1.
    level = settings.startLevel < 1 ? 1 : settings.startLevel;
    hintsRemaining = -1;
    movesRemaining = -1;
    board.reset(freshBoard(level));
    secondBoard.reset(freshBoard(level));
}

TwoPlayerGame::~TwoPlayerGame()
{
    secondBoard.reset();
}

bool TwoPlayerGame::drawBoard()
{
    bool moving = false;
    if (graphics && !board.isNull())
        moving = ::drawBoard(*graphics, *board, kBoardScale, 0, 0);
    if (graphics && !secondBoard.isNull())
        moving = ::drawBoard(*graphics, *secondBoard, kBoardScale, kSecondBoardTop, 0) || moving;
    // Renewed only now: the board is not replaced while it is being drawn.
    if (secondBoardDone_) {
        secondBoardDone_ = false;
        renewSecondBoard();
        moving = true;
    }
    return moving;
}

void TwoPlayerGame::otherBoardFinished(Board& finished)
{
    // This acts only for this game's own second board once it is down to one furball.
    if (finished.furballCount() != 1 || &finished != secondBoard.get())
        return;
    explodeFurballsOf(finished, kSecondBoardTop, 0, true, false, true, 0);
    if (gGameHost)
        gGameHost->scheduleEvent(kEventPuzzleDone, 0);
    secondBoardDone_ = true;
}

void TwoPlayerGame::renewSecondBoard()
{
    secondBoard.reset(freshBoard(level));
    // Clears the second player's running touch, so the next touch is routed afresh.
    secondTouchX = secondTouchY = -1;
}

void TwoPlayerGame::puzzleSolved(bool*, bool*)
{
    // Both flags stay set: the application ends the puzzle and gives the first board its next one.
}

void TwoPlayerGame::handleTouch(int phase, int x, int y)
{
    if (!isInputBlocked())
        routeTouch(phase, x, y);
}

void TwoPlayerGame::routeTouch(int phase, int x, int y)
{
    // A touch counts as running unless both its coordinates are -1.
    const bool firstRuns = firstTouchX != -1 || firstTouchY != -1;
    const bool secondRuns = secondTouchX != -1 || secondTouchY != -1;
    bool toFirst;
    // For a press (phase 0): if the first slot is free, the press goes to the first board when the
    // second player's touch is already running or when it lies above kSecondBoardTop. Otherwise it
    // goes to the second board when that slot is free, and with both running it is dropped.
    if (phase == 0) {
        if (!firstRuns)
            toFirst = secondRuns || y < kSecondBoardTop;
        else if (!secondRuns)
            toFirst = false;
        else
            return;
    } else {
        if (!firstRuns && !secondRuns)
            return;
        // When only one touch runs, that touch gets the event; with both running, the nearer one
        // does. Example: first at (100,50), second at (100,300); a move at (100,200) is 150 from
        // the first and 100 from the second, so it goes to the second.
        if (firstRuns != secondRuns)
            toFirst = firstRuns;
        else
            toFirst = squaredDistance(x, y, firstTouchX, firstTouchY) <
                      squaredDistance(x, y, secondTouchX, secondTouchY);
    }
    Board* target = toFirst ? board.get() : secondBoard.get();
    const int top = toFirst ? 0 : kSecondBoardTop;
    if (target)
        target->handleTouch(phase, int(kTouchScale * (y - top)), int(kTouchScale * (kScreenWidth - x)));
    int32_t& touchX = toFirst ? firstTouchX : secondTouchX;
    int32_t& touchY = toFirst ? firstTouchY : secondTouchY;
    // A release (phase 2) frees the slot. Other phases track the latest point.
    touchX = phase == 2 ? -1 : x;
    touchY = phase == 2 ? -1 : y;
}

void TwoPlayerGame::drawHud()
{
    // The counts are reset on every draw, so the rows always show 4 and 6 icons.
    players[0].count = kFirstRowCount;
    players[1].count = kSecondRowCount;
    if (!graphics)
        return;
    const float scale = graphics->scale;
    // The graphics scale is swapped for the icons and restored afterwards.
    graphics->scale = kIconScale;
    for (int p = 0; p < 2; p++) {
        for (int i = 0; i < players[p].count; i++) {
            BoardCell icon{};
            icon.colour = 1;
            // The faces cycle 0 to 3 along a row.
            icon.face = uint16_t(i % 4);
            icon.specialStart = -1;
            drawFurball(*graphics, &icon, kIconLeft + kIconStep * i, rowTop(p), 1.0f, 1.0f);
        }
    }
    graphics->scale = scale;
}

bool TwoPlayerGame::saveState(StreamOut& out)
{
    bool ok = writeInt32(out, kTag) && writePlayer(out, players[0]) && writeInt32(out, kTag) &&
              writePlayer(out, players[1]) && writeInt32(out, kTag) && writeInt32(out, spare) &&
              writeByte(out, secondBoard.isNull() ? 0 : 1);
    if (ok && !secondBoard.isNull())
        secondBoard->save(out);
    return ok && writeInt32(out, kTag);
}

bool TwoPlayerGame::loadState(StreamIn& in)
{
    int present = 0;
    if (!readTag(in) || !readPlayer(in, &players[0]) || !readTag(in) || !readPlayer(in, &players[1]) ||
        !readTag(in) || !readInt(in, &spare) || !readByte(in, &present))
        return false;
    // Any earlier second board is dropped before reading, so a board that fails to load leaves
    // none.
    secondBoard.reset();
    if (present) {
        // A second board that does not load is dropped: the game goes on without one.
        OwnedPtr<Board> loaded(new Board());
        // `loaded` keeps ownership until take, so a board that fails to load is deleted here.
        if (loaded->load(in))
            secondBoard.reset(loaded.take());
    }
    return readTag(in);
}
