/*
 * Tests a two-player mode in which two boards share one screen. The fixture sets the mode and
 * start level in the global settings, enters play with a fake host, creates the game through the
 * CurrentGameI factory and points the host at it, and tears this down in roughly the reverse
 * order. Tests drive the game through handleTouch with phases 0 (press), 1 (move) and 2 (release),
 * check which board each running touch is bound to, swap in boards built from hand-placed
 * diagrams, and round-trip the game through save and load byte streams. A second fixture draws the
 * heads-up tallies into a real GL frame and inspects its pixels.
 */
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/MemoryStream.h"
#include "board/Board.h"
#include "board/NewLevelData.h"
#include "board/OldLevelData.h"
#include "modes/TwoPlayerGame.h"
#include "settings/Settings.h"
#include "tests/board/BoardTestSupport.h"
#include "tests/board/LoadedGraphics.h"
#include "tests/graphics/GlTestContext.h"
#include "tests/modes/FakeGameHost.h"
#include "tests/modes/PlayGlobals.h"
#include "tests/support/TempFolder.h"

namespace {

// A two-player game over the fake application, in a folder with the shipped puzzle store.
class TwoPlayerGameTest : public TempFolderTest, protected PlayGlobals {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // A fatal failure here ends SetUp early, and gtest then skips the test body.
        ASSERT_TRUE(useShippedPuzzleStore());
        settings.gameMode = kGameTwoPlayer;
        // Level 4 is what the tests expect on both boards, including on a renewed second board.
        settings.startLevel = 4;
        enterPlay(&host, &host, 300000);
        // create builds the game for settings.gameMode, so the mode must be set first for this
        // static_cast to hold; no graphics are passed because this fixture has no GL context.
        game.reset(static_cast<TwoPlayerGame*>(CurrentGameI::create(nullptr, false)));
        // The host gets a non-owning pointer so its callbacks reach the game; TearDown clears it
        // before the game is destroyed so the host never holds a dangling pointer.
        host.game = game.get();
    }

    void TearDown() override
    {
        host.game = nullptr;
        game.reset();
        finishAnimations();
        gNewLevelData.close();
        leavePlay();
        TempFolderTest::TearDown();
    }

    // Copies the serialised game into a plain byte vector so tests can cut or flip bytes before
    // loading; a failed save is recorded as a non-fatal failure and whatever was written is still
    // returned.
    std::vector<unsigned char> saved()
    {
        MemoryStreamOut out;
        EXPECT_TRUE(game->save(out));
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(out.data());
        return std::vector<unsigned char>(bytes, bytes + out.size());
    }

    // Returns whatever CurrentGameI::load gives, which is null for a refused stream; the caller
    // takes ownership of a non-null result.
    static CurrentGameI* load(const std::vector<unsigned char>& bytes)
    {
        MemoryStreamIn in(bytes.data(), int(bytes.size()));
        return CurrentGameI::load(in, nullptr);
    }

    FakeGameHost host;
    OwnedPtr<TwoPlayerGame> game;
};

// The heads-up tallies drawn with the game's pictures, in a folder of the test's own with the shipped puzzle store.
class TwoPlayerHudTest : public GlTest, protected PlayGlobals {
protected:
    // Unlike the fixture above, this one runs on a GL test base, keeps the start level from
    // settings, and creates the game with the loaded pictures so drawHud really renders into the
    // frame.
    void SetUp() override
    {
        GlTest::SetUp();
        enterOwnFolder();
        ASSERT_TRUE(useShippedPuzzleStore());
        settings.gameMode = kGameTwoPlayer;
        enterPlay(&host, &host, 300000);
        game.reset(static_cast<TwoPlayerGame*>(CurrentGameI::create(&loadedGraphics(), false)));
        host.game = game.get();
    }

    void TearDown() override
    {
        host.game = nullptr;
        game.reset();
        finishAnimations();
        gNewLevelData.close();
        leavePlay();
        GlTest::TearDown();
    }

    FakeGameHost host;
    OwnedPtr<TwoPlayerGame> game;
};

} // namespace

TEST_F(TwoPlayerGameTest, BothBoardsHoldPuzzlesOfTheLevel)
{
    EXPECT_EQ("Two Player", std::string(game->modeName().c_str()));
    EXPECT_EQ(3, game->puzzleSize());
    EXPECT_EQ(-1, game->hintsLeft());
    ASSERT_FALSE(game->board.isNull());
    ASSERT_FALSE(game->secondBoard.isNull());
    EXPECT_EQ(4, game->board->level);
    EXPECT_EQ(4, game->secondBoard->level);
    // More than one furball shows that the second board holds a real puzzle of the level rather
    // than an empty board.
    EXPECT_GT(game->secondBoard->furballCount(), 1);
}

// Each step: a touch and where the two running touches stand after it ("-" none).
TEST_F(TwoPlayerGameTest, TouchRouting)
{
    // phase is the touch phase and x, y its screen point; the last four are the expected running
    // first and second touch points, with -1 meaning none.
    struct Step {
        const char* what;
        int phase, x, y;
        int firstX, firstY, secondX, secondY;
    };
    // Steps run in order, and each relies on the touches left by the ones before. On the
    // equal-distance move, y 345 is 45 from the first touch at 390 and 45 from the second at 300,
    // and the tie goes to the second; on the move before it, y 390 is 10 from 400 but 90 from 300.
    const Step steps[] = {
        {"a press in the lower half: the second board", 0, 100, 300, -1, -1, 100, 300},
        {"another there: the first board, the second is busy", 0, 100, 400, 100, 400, 100, 300},
        {"a third press while both run: nobody's", 0, 50, 50, 100, 400, 100, 300},
        {"a move nearer the first", 1, 100, 390, 100, 390, 100, 300},
        {"a move at equal distance: the second", 1, 100, 345, 100, 390, 100, 345},
        {"a release clears only its board", 2, 100, 340, 100, 390, -1, -1},
        {"with one running, a move is its", 1, 300, 10, 300, 10, -1, -1},
        {"a press anywhere then goes to the free board", 0, 20, 20, 300, 10, 20, 20},
        {"release", 2, 20, 20, 300, 10, -1, -1},
        {"release", 2, 300, 10, -1, -1, -1, -1},
        {"a move with none running: nobody's", 1, 10, 10, -1, -1, -1, -1},
        {"a press in the upper half: the first board", 0, 10, 239, 10, 239, -1, -1},
    };
    for (const Step& s : steps) {
        game->handleTouch(s.phase, s.x, s.y);
        EXPECT_EQ(s.firstX, game->firstTouchX) << s.what;
        EXPECT_EQ(s.firstY, game->firstTouchY) << s.what;
        EXPECT_EQ(s.secondX, game->secondTouchX) << s.what;
        EXPECT_EQ(s.secondY, game->secondTouchY) << s.what;
    }
}

// The screen's y axis is a board's x axis: a drag down the lower half is a swipe to the right on the second board.
TEST_F(TwoPlayerGameTest, ASwipeReachesItsBoardTurned)
{
    // The second board is replaced by a diagram whose row 5 has a move to make, so a swipe on it
    // records exactly one history entry.
    Board* second = new Board();
    placeDiagram(*second, rowDiagram(5, "1..1..."));
    game->secondBoard.reset(second);
    // The first board's history length is kept to prove the swipe never reached it.
    const int firstMoves = game->board->history.size();
    // Cell (0, 5) at 45 px a cell: board point (22, 247) is screen (320 - 247 / 1.5, 240 + 22 / 1.5).
    const int x = 320 - 247 * 2 / 3;
    const int y = 240 + 22 * 2 / 3;
    game->handleTouch(0, x, y);
    // Four moves 10 px apart drag 40 px down the screen before the release, which is a swipe to
    // the right on the second board.
    for (int step = 1; step <= 4; step++)
        game->handleTouch(1, x, y + 10 * step);
    game->handleTouch(2, x, y + 40);
    EXPECT_EQ(1, second->history.size());
    EXPECT_EQ(firstMoves, game->board->history.size());
}

TEST_F(TwoPlayerGameTest, ASolvedSecondBoardIsRenewedAndTheFirstPlaysOn)
{
    Board* first = game->board.get();
    const int firstPuzzle = first->puzzleId;
    game->secondBoard.reset(new Board());
    placeDiagram(*game->secondBoard, rowDiagram(5, "..1...."));
    Board* solved = game->secondBoard.get();
    // A press in the lower half leaves a running touch on the second board, so the test can see
    // that touch dropped once the board is replaced.
    game->handleTouch(0, 100, 300);
    game->otherBoardFinished(*solved);
    // Exactly one event reaches the host; the test pins its values without naming them.
    const std::vector<FakeBoardHost::Event> burst = {{9, 0}};
    EXPECT_EQ(burst, host.events);
    // The replacement is checked only after this draw call.
    game->drawBoard();
    ASSERT_FALSE(game->secondBoard.isNull());
    EXPECT_NE(solved, game->secondBoard.get());
    EXPECT_EQ(4, game->secondBoard->level);
    EXPECT_GT(game->secondBoard->furballCount(), 1);
    EXPECT_EQ(-1, game->secondTouchX) << "the finger on the old board is forgotten";
    EXPECT_EQ(first, game->board.get());
    EXPECT_EQ(firstPuzzle, first->puzzleId);
    // The host was never asked for a next puzzle: renewing the second board is the game's own
    // work.
    EXPECT_EQ(0, host.nextPuzzles);

    // The first board's end is the application's: the game only lets it move on.
    bool advance = true, deleteBoard = true;
    game->puzzleSolved(&advance, &deleteBoard);
    EXPECT_TRUE(advance && deleteBoard);
}

TEST_F(TwoPlayerGameTest, SavedGames)
{
    // Player is an aggregate, so {1, 2, 3} fills count first and third last; the checks below read
    // players[0].third and players[1].count back.
    game->players[0] = TwoPlayerGame::Player{1, 2, 3};
    game->players[1] = TwoPlayerGame::Player{4, 5, 6};
    game->spare = 77;
    const int secondPuzzle = game->secondBoard->puzzleId;
    OwnedPtr<CurrentGameI> loaded(load(saved()));
    TwoPlayerGame* restored = dynamic_cast<TwoPlayerGame*>(loaded.get());
    ASSERT_NE(nullptr, restored);
    EXPECT_EQ(3, restored->players[0].third);
    EXPECT_EQ(4, restored->players[1].count);
    EXPECT_EQ(77, restored->spare);
    ASSERT_FALSE(restored->secondBoard.isNull());
    EXPECT_EQ(secondPuzzle, restored->secondBoard->puzzleId);

    // Dropping both boards saves a game with neither, and it must load with neither.
    game->secondBoard.reset();
    game->board.reset();
    loaded.reset(load(saved()));
    restored = dynamic_cast<TwoPlayerGame*>(loaded.get());
    ASSERT_NE(nullptr, restored);
    EXPECT_TRUE(restored->secondBoard.isNull()) << "saved without a second board, it loads without one";
    EXPECT_TRUE(restored->board.isNull());

    std::vector<unsigned char> bytes = saved();
    // Removing the last byte leaves the trailing tag incomplete, so load must refuse the stream.
    bytes.resize(bytes.size() - 1);
    EXPECT_EQ(nullptr, load(bytes)) << "the end tag cut short";
    bytes = saved();
    bytes[bytes.size() - 5] ^= 1;   // the second-board byte becomes 1 with no board after it
    EXPECT_EQ(nullptr, load(bytes));
}

TEST_F(TwoPlayerGameTest, TheHeadsUpRowsAlwaysHoldFourAndSix)
{
    game->players[0].count = 0;
    game->players[1].count = 9;
    // drawHud resets the counts to 4 and 6 whatever they held, here 0 and 9.
    game->drawHud();
    EXPECT_EQ(4, game->players[0].count);
    EXPECT_EQ(6, game->players[1].count);
}

// The tallies lie in the strip between the two boards, the first player's above the second's, each icon apart
// from its neighbours: drawn on grey, nothing of them (shadows included) reaches onto either board.
TEST_F(TwoPlayerHudTest, TheTalliesStayInTheStripBetweenTheBoards)
{
    const int stripTop = 214;   // the first board's picture ends at two thirds of 320
    const int stripBottom = TwoPlayerGame::kSecondBoardTop;
    // A 0.5 grey clears to pixel values near 128, which the touched test below compares against
    // with a tolerance of 8.
    clearFrame(0.5f, 0.5f, 0.5f, 1.0f);
    game->drawHud();
    // The batched draws are flushed so they are in the frame before it is read back.
    gRenderBatch.flush();
    saveFrame("two_player_tallies");
    std::unique_ptr<Bitmap> f(frame());
    auto touched = [&](int x, int y) {
        const RGBA p = f->at(x, y);
        return std::abs(p.r - 128) > 8 || std::abs(p.g - 128) > 8 || std::abs(p.b - 128) > 8;
    };
    std::vector<int> touchedRows;
    // Scans the 320 by 480 frame top to bottom, so touchedRows is in increasing order and its
    // front and back are the tallies' vertical extent.
    for (int y = 0; y < 480; y++) {
        bool any = false;
        for (int x = 0; x < 320 && !any; x++)
            any = touched(x, y);
        if (any)
            touchedRows.push_back(y);
    }
    ASSERT_FALSE(touchedRows.empty()) << "no tally drawn";
    EXPECT_GE(touchedRows.front(), stripTop) << "onto the first board";
    EXPECT_LT(touchedRows.back(), stripBottom) << "onto the second board";
    // Two bands of rows, one per player, with an untouched row between them.
    std::vector<std::pair<int, int>> bands;
    // Consecutive rows merge into one band: rows 220, 221, 222 and 230 make bands (220, 222) and
    // (230, 230).
    for (int y : touchedRows) {
        if (bands.empty() || y != bands.back().second + 1)
            bands.push_back({y, y});
        else
            bands.back().second = y;
    }
    ASSERT_EQ(bands.size(), 2u) << "the two tallies run into each other";
    // Across each band, one run of touched columns per icon: untouched columns part the icons.
    const int counts[2] = {4, 6};
    // For each band, a column counts as touched if any row of the band is; a run starts at each
    // touched column whose left neighbour is not, so columns 10 to 15 and 20 to 25 give two runs,
    // one per icon.
    for (int p = 0; p < 2; p++) {
        auto columnTouched = [&](int x) {
            for (int y = bands[p].first; y <= bands[p].second; y++)
                if (touched(x, y))
                    return true;
            return false;
        };
        int runs = 0;
        for (int x = 0; x < 320; x++)
            runs += columnTouched(x) && (x == 0 || !columnTouched(x - 1));
        EXPECT_EQ(runs, counts[p]) << "player " << p + 1 << "'s icons";
    }
}
