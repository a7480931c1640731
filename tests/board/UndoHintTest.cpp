/*
 * Covers undo and hints. Undo must bring back the colours, faces and positions of each throw, and
 * refuse boards whose cells, positions and history disagree without changing them. On the game
 * board it also plays sounds, asks for tips and records statistics. Hints come from a puzzle's
 * stored moves while the player's moves match them, with sameAsStoredMove accepting a throw that
 * leaves the same cells. Where the stored path ends or names a move that cannot be played, hints
 * come from findSolvingMove, and after three moves off the path they come from the search too.
 * setUpPuzzle keeps the record on the board, which findHintMove needs.
 */
#include "BoardTestSupport.h"

#include <cmath>

namespace {

const Diagram kRowOfFour = {"1.2.3.4", ".......", ".......", ".......", ".......", ".......", ".......", "......."};

// Row 0 "1.2.3.4" is solved by throwing right three times: (0,0), (1,0), (2,0).
LevelRecord rowOfFourRecord(int storedMoves = 3)
{
    LevelRecord record = recordOf(kRowOfFour);
    // Stored move k is cell (k, 0) with direction 0, which the hints give back as dx 1, dy 0.
    for (int k = 0; k < storedMoves; k++)
        setStoredMove(record, k, k, 0, 0);
    return record;
}

void setUpPuzzle(Board& board, const LevelRecord& record, int id)
{
    // Level comes from the id, so build and record agree.
    board.level = levelOfPuzzleId(id);
    board.buildFromRecord(record, id);
    // Keeps the record on the board, where findHintMove reads the stored moves.
    board.record = record;
    board.puzzleId = id;
    board.scheme = 2;
}

std::vector<std::pair<int, int>> colourAndFace(const Board& board)
{
    // Empty cells get face -1, so a face byte left in an empty cell does not count as a
    // difference.
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 7; x++)
            cells.emplace_back(board.colourAt(x, y), board.colourAt(x, y) ? int(board.cellAt(x, y).face) : -1);
    return cells;
}

MoveEntry hintOf(Board& board)
{
    MoveEntry hint;
    // EXPECT rather than ASSERT, so a missing hint fails the test but still returns the default
    // entry.
    EXPECT_EQ(1, board.findHintMove(&hint));
    return hint;
}

} // namespace

TEST_F(BoardTest, UndoGivesBackTheChainWithColoursAndFaces)
{
    Board board;
    placeDiagram(board, {".......", ".......", ".......", "1..2.3.", ".......", ".......", ".......", "......."});
    auto before = colourAndFace(board);
    ASSERT_EQ(1, board.tryMove(CellPos{0, 3}, 1, 0, false, 0, 1.0f));
    ASSERT_EQ(1, board.undo());
    EXPECT_EQ(before, colourAndFace(board));
    EXPECT_EQ(render(board), renderPositions(board));
    EXPECT_EQ(0, board.history.size());
    EXPECT_EQ(1, board.undoCount);
}

TEST_F(BoardTest, UndoTakesBackMoveAfterMoveExactly)
{
    srand(77);
    for (int round = 0; round < 30; round++) {
        // 8 to 17 furballs; OwnedPtr owns the board.
        OwnedPtr<Board> board(Board::createRandom(8 + round % 10, 8));
        std::vector<std::vector<std::pair<int, int>>> states;
        // Play up to ten legal moves, remembering each position.
        for (int move = 0; move < 10; move++) {
            states.push_back(colourAndFace(*board));
            bool made = false;
            for (const CellPos& p : board->positions) {
                static const int kDx[4] = {1, -1, 0, 0};
                static const int kDy[4] = {0, 0, 1, -1};
                // The direction varies with the move number and column, so the throws are not all
                // alike.
                int d = (move + p.x) % 4;
                if (board->tryMove(p, kDx[d], kDy[d], true, 0, 1.0f)) {
                    made = true;
                    break;
                }
            }
            // The last snapshot was taken for a move that never happened, so it is dropped before
            // undoing.
            if (!made) {
                states.pop_back();
                break;
            }
        }
        // Undo in reverse; each must restore the snapshot taken before that move.
        for (int i = int(states.size()) - 1; i >= 0; i--) {
            ASSERT_EQ(1, board->undo());
            ASSERT_EQ(states[i], colourAndFace(*board)) << "round " << round << " move " << i;
            ASSERT_EQ(render(*board), renderPositions(*board));
        }
    }
}

TEST_F(BoardTest, UndoRefusesAnInconsistentBoardWithoutChangingIt)
{
    Board board;
    placeDiagram(board, {".......", ".......", ".......", "1..2.3.", ".......", ".......", ".......", "......."});
    ASSERT_EQ(1, board.tryMove(CellPos{0, 3}, 1, 0, false, 0, 1.0f));
    // A furball whose cell holds a colour but that the position set lost.
    board.positions.remove(4, 3);
    std::vector<unsigned char> before = cellBytes(board);
    // Refused: returns 0, keeps cells and history, and undoCount stays 0.
    EXPECT_EQ(0, board.undo());
    EXPECT_TRUE(before == cellBytes(board));
    EXPECT_EQ(1, board.history.size());
    EXPECT_EQ(0, board.undoCount);

    // A history entry whose start cell is occupied.
    Board other;
    placeDiagram(other, {"1.1....", ".......", ".......", ".......", ".......", ".......", ".......", "......."});
    MoveEntry entry;
    entry.x = 0;
    entry.y = 0;
    entry.colour = 3;
    entry.dx = 1;
    entry.dy = 0;
    // The entry's start (0,0) is occupied, so putting the thrower back would land on a furball.
    other.history.append(entry);
    EXPECT_EQ(0, other.undo());
    EXPECT_EQ(render({"1.1....", ".......", ".......", ".......", ".......", ".......", ".......", "......."}),
              render(other));
}

TEST_F(GameBoardTest, UndoOnEmptyHistoryShowsItsTipOnlyAfterAWhile)
{
    placeDiagram(board(), kRowOfFour);
    // An empty history still returns 1 but plays the wrong-move sound and, the first time, asks
    // for no tip.
    EXPECT_EQ(1, board().undo());
    EXPECT_TRUE(host.tipAsks.empty());
    EXPECT_EQ(1, host.wrongMoveSounds);
    // 3001 ms past 100000, long enough for the tip to be asked.
    gGameClock.updateAt(100000 + 3001);
    EXPECT_EQ(1, board().undo());
    EXPECT_EQ((std::vector<FakeBoardHost::TipAsk>{{33, 1, 3, 999}}), host.tipAsks);
    EXPECT_EQ(std::vector<int>{33}, host.shownTips);
    EXPECT_EQ(2, host.wrongMoveSounds);
    // Neither undo of an empty history counts.
    EXPECT_EQ(0, board().undoCount);
}

TEST_F(GameBoardTest, UndoQueuesItsSoundAndCounts)
{
    placeDiagram(board(), kRowOfFour);
    ASSERT_EQ(1, board().tryMove(CellPos{0, 0}, 1, 0, false, 0, 1.0f));
    gGameClock.updateAt(120000);
    ASSERT_EQ(1, board().undo());
    EXPECT_EQ((std::vector<FakeBoardHost::Event>{{7, 0}}), host.events);
    EXPECT_EQ(1, boardStatistic("Undid"));
    EXPECT_EQ(120000, board().lastUndoTime);
}

TEST_F(BoardTest, FrenzyUndoPutsBackTheLastMove)
{
    settings.gameMode = kGameFrenzy;
    Board board;
    placeDiagram(board, {"1..1.2.", ".......", ".......", ".......", ".......", ".......", ".......", "......."});
    auto before = colourAndFace(board);
    ASSERT_EQ(1, board.tryMove(CellPos{0, 0}, 1, 0, false, 0, 1.0f));
    // The second 1 passes the push on; the chain stops at the 2.
    EXPECT_EQ(render({"..1.12.", ".......", ".......", ".......", ".......", ".......", ".......", "......."}),
              render(board));
    ASSERT_EQ(1, board.undo());
    EXPECT_EQ(before, colourAndFace(board));
    EXPECT_EQ(render(board), renderPositions(board));
}

TEST_F(BoardTest, HintsFollowTheStoredSolution)
{
    Board board;
    setUpPuzzle(board, rowOfFourRecord(), 10005);
    // Each hint is the next stored move, and playing it keeps the board on the stored path.
    for (int k = 0; k < 3; k++) {
        MoveEntry hint = hintOf(board);
        EXPECT_EQ(k, hint.x);
        EXPECT_EQ(0, hint.y);
        EXPECT_EQ(1, hint.dx);
        EXPECT_EQ(0, hint.dy);
        ASSERT_EQ(1, board.tryMove(CellPos{hint.x, hint.y}, hint.dx, hint.dy, true, 0, 1.0f));
    }
    EXPECT_EQ(1, board.furballCount());
    MoveEntry none;
    // One furball left: solved, no hint.
    EXPECT_EQ(0, board.findHintMove(&none));
}

TEST_F(BoardTest, EquivalentDeviationKeepsTheStoredSolution)
{
    Board board;
    setUpPuzzle(board, rowOfFourRecord(), 10005);
    // Throwing the far end left leaves the same cells as the stored first move.
    ASSERT_EQ(1, board.tryMove(CellPos{6, 0}, -1, 0, true, 0, 1.0f));
    // The deviation counts as the stored first move, so the hint goes on to the stored second
    // move.
    EXPECT_TRUE(board.sameAsStoredMove(board.history[0], MoveEntry{0, 0, 0, 0, 1, 0}, 0));
    MoveEntry hint = hintOf(board);
    EXPECT_EQ(1, hint.x);
    EXPECT_EQ(1, hint.dx);

    // A move that leaves other cells: no hint until it is undone.
    Board strayed;
    setUpPuzzle(strayed, rowOfFourRecord(), 10005);
    ASSERT_EQ(1, strayed.tryMove(CellPos{2, 0}, -1, 0, true, 0, 1.0f));
    MoveEntry none;
    // (2,0) thrown left leaves other cells, so no stored move fits and, this early, the search
    // gives no hint either.
    EXPECT_EQ(0, strayed.findHintMove(&none));
    ASSERT_EQ(1, strayed.undo());
    // Back on the path, the hint is the stored first move again.
    EXPECT_EQ(0, hintOf(strayed).x);
}

TEST_F(BoardTest, SearchTakesOverWhereTheStoredSolutionEnds)
{
    Board board;
    // Only two stored moves; after both, the hint must come from findSolvingMove.
    setUpPuzzle(board, rowOfFourRecord(2), 10005);
    ASSERT_EQ(1, board.tryMove(CellPos{0, 0}, 1, 0, true, 0, 1.0f));
    ASSERT_EQ(1, board.tryMove(CellPos{1, 0}, 1, 0, true, 0, 1.0f));
    // findSolvingMove draws random numbers, so each run is reseeded alike to compare answers.
    srand(5);
    CellPos pos;
    int dx = 0, dy = 0;
    ASSERT_EQ(1, board.findSolvingMove(&pos, &dx, &dy));
    srand(5);
    MoveEntry hint = hintOf(board);
    EXPECT_EQ(pos.x, hint.x);
    EXPECT_EQ(dx, hint.dx);

    // After more than three moves the search answers even off the stored path.
    Board longer;
    const Diagram rows = {"1.1.1.1", ".......", "1.1.1.1", ".......", ".......", ".......", ".......", "......."};
    LevelRecord record = recordOf(rows);
    setStoredMove(record, 0, 6, 6, 1);   // a stored first move the player never makes
    setUpPuzzle(longer, record, 20003);
    // Four moves chosen by the search; after each of the first three the board is off the stored
    // path and findHintMove finds nothing.
    for (int move = 0; move < 4; move++) {
        ASSERT_EQ(1, longer.findSolvingMove(&pos, &dx, &dy));
        ASSERT_EQ(1, longer.tryMove(pos, dx, dy, true, 0, 1.0f));
        MoveEntry probe;
        if (move < 3) {
            EXPECT_EQ(0, longer.findHintMove(&probe)) << move;
        }
    }
    srand(9);
    int found = longer.findSolvingMove(&pos, &dx, &dy);
    srand(9);
    MoveEntry after;
    EXPECT_EQ(found, longer.findHintMove(&after));
    EXPECT_EQ(1, found);
    EXPECT_EQ(pos.x, after.x);
    EXPECT_EQ(pos.y, after.y);
}

TEST_F(BoardTest, StoredMoveThatCannotBePlayedHereGivesWayToTheSearch)
{
    // Cells that disagree with the record, as a damaged saved game gives: the
    // stored moves name an empty cell, a cell off the field and a wrong move.
    const Diagram rows = {".1.1.1.", ".......", ".......", ".......", ".......", ".......", ".......", "......."};
    LevelRecord record = recordOf(kRowOfFour);
    struct Stored {
        const char* what;
        int x, y, direction;
    };
    // Each stored first move fails here: (0,0) is empty in rows, x 12 is off the field, and (5,0)
    // thrown right has nothing to stop it.
    const Stored cases[] = {{"empty cell", 0, 0, 0}, {"off the field", 12, 0, 0}, {"throw off the edge", 5, 0, 0}};
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.what);
        setStoredMove(record, 0, c.x, c.y, c.direction);
        Board board;
        setUpPuzzle(board, record, 10005);
        // Rows replace the built cells, so they no longer match the record.
        placeDiagram(board, rows);
        // The search's answer here is (1,0) thrown right.
        MoveEntry hint = hintOf(board);
        EXPECT_EQ(1, hint.x);
        EXPECT_EQ(0, hint.y);
        EXPECT_EQ(1, hint.dx);
        EXPECT_EQ(0, hint.dy);
    }
}

TEST_F(BoardTest, RandomBoardsHaveNoHint)
{
    OwnedPtr<Board> board(Board::createRandom(5, 5));
    MoveEntry hint;
    EXPECT_EQ(0, board->findHintMove(&hint));
}

TEST_F(BoardTest, HintPointerFollowsMovesWhileHinted)
{
    Board board;
    setUpPuzzle(board, rowOfFourRecord(), 10005);
    // With hintedThrough 2, the first move sets the marker on the next stored move and the second
    // clears it.
    board.hintedThrough = 2;
    gGameClock.updateAt(200000);
    ASSERT_EQ(1, board.tryMove(CellPos{0, 0}, 1, 0, true, 0, 1.0f));
    EXPECT_TRUE(board.hintPending());
    EXPECT_EQ(1, board.hint.active);
    EXPECT_EQ(1, board.hint.x);
    // The marker lasts 1500 ms and starts 1650 ms after the move.
    EXPECT_EQ(1500, board.hint.durationMs);
    EXPECT_EQ(200000 + 1650, board.hint.startMs);
    ASSERT_EQ(1, board.tryMove(CellPos{1, 0}, 1, 0, true, 0, 1.0f));
    EXPECT_FALSE(board.hintPending());
    EXPECT_EQ(0, board.hint.active);

    // The hinted furball swells once: 1 + 0.2 sin(t / 150) until t / 150 passes pi.
    board.setHintMarker(MoveEntry{2, 0, 0, 0, 1, 0}, 500);
    EXPECT_EQ(200000 + 650, board.hint.startMs);
    // Before the marker's start the scale is 1.
    EXPECT_FLOAT_EQ(1.0f, board.hintPulseScale(2, 0));
    gGameClock.updateAt(200000 + 650 + 150);
    EXPECT_NEAR(1.1683, board.hintPulseScale(2, 0), 1e-4);   // 150 ms in: 1 + 0.2 sin 1
    EXPECT_FLOAT_EQ(1.0f, board.hintPulseScale(3, 0));
    // 480 / 150 = 3.2 is past pi, so the swell is over and the scale is back to 1.
    gGameClock.updateAt(200000 + 650 + 480);
    EXPECT_FLOAT_EQ(1.0f, board.hintPulseScale(2, 0));
    // Once the swell is over, the marker's start is set 5000 ms after the clock.
    EXPECT_EQ(200000 + 650 + 480 + 5000, board.hint.startMs);
}
