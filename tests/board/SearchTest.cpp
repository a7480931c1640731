/*
 * Checks the board's solution search: hasPossibleMove, colour-line scans, the board hash and
 * findSolvingMove with its counting helpers. A ReferenceSolver works only on an OccupancyGrid
 * copied from the position set and answers, by memoised depth-first search, whether some sequence
 * of throws leaves exactly one furball. Random clustered boards are searched both ways, and the
 * two must agree on solvability and on the first solving try, taken in set order and then right,
 * left, up, down. A slower search built from trySearchMove must pick the same move, and every
 * search must leave cells and positions as they were.
 */
#include "BoardTestSupport.h"

#include <unordered_map>

#include "board/OccupancyGrid.h"

namespace {

// Independent reference: can this occupancy be brought down to one furball?
class ReferenceSolver {
public:
    bool solvable(const OccupancyGrid& grid)
    {
        // Each row is a bitmask shifted 7 bits per row, so eight rows fit in 56 bits and the key
        // names the whole occupancy.
        uint64_t key = 0;
        int count = 0;
        for (int y = 0; y < 8; y++) {
            key |= uint64_t(grid.rows[y]) << (7 * y);
            count += __builtin_popcount(grid.rows[y]);
        }
        // One furball left is solved; an empty grid counts as unsolvable.
        if (count <= 1)
            return count == 1;
        // Results depend on occupancy alone, so one solver and its memo serve every board it is
        // asked about.
        auto known = memo_.find(key);
        if (known != memo_.end())
            return known->second;
        bool result = false;
        // Stops at the first solving throw; only the yes or no answer is kept, so the order of
        // tries does not matter here.
        for (int y = 0; y < 8 && !result; y++)
            for (int x = 0; x < 7 && !result; x++)
                if (grid.occupied(x, y))
                    for (int d = 0; d < 4 && !result; d++)
                        result = legalAndSolvable(grid, x, y, kDx[d], kDy[d]);
        memo_[key] = result;
        return result;
    }

    bool legalAndSolvable(const OccupancyGrid& grid, int x, int y, int dx, int dy)
    {
        if (!legal(grid, x, y, dx, dy))
            return false;
        OccupancyGrid next = grid;
        next.replayMove(x, y, dx, dy);
        return solvable(next);
    }

    // A throw needs an empty playable cell next to the thrower, then slides over empty cells and
    // must stop against another furball; sliding off the field is no move. For example, "1.1" from
    // x 0 rightward: x 1 is empty and the slide stops at x 2, so it is legal, while "11" fails the
    // first check.
    static bool legal(const OccupancyGrid& grid, int x, int y, int dx, int dy)
    {
        int cx = x + dx, cy = y + dy;
        if (!isPlayableCell(cx, cy) || grid.occupied(cx, cy))
            return false;
        while (isPlayableCell(cx, cy) && !grid.occupied(cx, cy)) {
            cx += dx;
            cy += dy;
        }
        return isPlayableCell(cx, cy);
    }

    // Right, left, up, down: the order the board search tries directions in.
    static constexpr int kDx[4] = {1, -1, 0, 0};
    static constexpr int kDy[4] = {0, 0, -1, 1};

private:
    std::unordered_map<uint64_t, bool> memo_;
};

OccupancyGrid occupancyOf(const Board& board)
{
    OccupancyGrid grid;
    // Built from the position set, not the cells, so the reference sees the furballs the search
    // iterates over.
    for (const CellPos& p : board.positions)
        grid.set(p.x, p.y, true);
    return grid;
}

// The caller owns the board. Draws until count distinct cells of the 25 are filled, so count must
// stay at most 25 or the loop never ends; callers here ask for at most 12.
Board* clusteredBoard(int count)
{
    // Furballs packed into a 5 x 5 corner so that most boards have moves.
    Board* board = new Board();
    while (board->furballCount() < count) {
        int x = rand() % 5, y = rand() % 5;
        if (!board->hasFurballAt(x, y)) {
            board->placeFurballAt(x, y, freshCell());
            // Colours 1 to 8.
            board->cellAt(x, y).colour = uint16_t(rand() % 8 + 1);
        }
    }
    return board;
}

// The search as worked on the board itself: each throw in order, counting
// solutions below it with trySearchMove.
int searchOnTheBoard(Board& board, CellPos* pos, int* dx, int* dy)
{
    static const int kDx[4] = {1, -1, 0, 0};
    static const int kDy[4] = {0, 0, -1, 1};
    // The positions are copied first so the order of tries is settled before trySearchMove works
    // on the board.
    std::vector<CellPos> start(board.positions.begin(), board.positions.end());
    for (const CellPos& p : start) {
        for (int d = 0; d < 4; d++) {
            int count = 0;
            // A count above zero after the call means this throw leads to a solution.
            board.trySearchMove(p, kDx[d], kDy[d], count);
            if (count > 0) {
                *pos = p;
                *dx = kDx[d];
                *dy = kDy[d];
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

TEST_F(BoardTest, StuckTestTable)
{
    struct StuckCase {
        const char* name;
        Diagram rows;
        int expected;
    };
    // Only two furballs in one row or column with a gap between them give a move; touching and
    // diagonal neighbours give 0.
    const StuckCase cases[] = {
        {"empty", {".......", ".......", ".......", ".......", ".......", ".......", ".......", "......."}, 0},
        {"one furball", {".......", ".......", "...1...", ".......", ".......", ".......", ".......", "......."}, 0},
        {"side by side", {".......", ".......", "..11...", ".......", ".......", ".......", ".......", "......."}, 0},
        {"gap in a row", {".......", ".......", "..1.1..", ".......", ".......", ".......", ".......", "......."}, 1},
        {"touching pair then gap", {".......", ".......", "11.1...", ".......", ".......", ".......", ".......", "......."}, 1},
        {"gap in a column", {".......", "....2..", ".......", ".......", "....3..", ".......", ".......", "......."}, 1},
        {"diagonal only", {"1......", ".1.....", "..1....", ".......", ".......", ".......", ".......", "......."}, 0},
        {"block", {"11.....", "11.....", ".......", ".......", ".......", ".......", ".......", "......."}, 0},
    };
    for (const StuckCase& c : cases) {
        Board board;
        placeDiagram(board, c.rows);
        EXPECT_EQ(c.expected, board.hasPossibleMove()) << c.name;
    }
}

TEST_F(BoardTest, ColourLines)
{
    Board board;
    placeDiagram(board, {"1.1.1..", "11.....", "1..2...", ".......", ".......", ".......", ".......", "......3"});
    EXPECT_EQ(1, board.scanDirection(CellPos{0, 0}, 1, 0));    // same colour all along
    EXPECT_EQ(0, board.scanDirection(CellPos{0, 1}, 1, 0));    // neighbour of the same colour
    EXPECT_EQ(0, board.scanDirection(CellPos{0, 2}, 1, 0));    // another colour further on
    EXPECT_EQ(0, board.scanDirection(CellPos{6, 7}, 1, 0));    // leaves the board at once
    EXPECT_EQ(0, board.scanDirection(CellPos{6, 7}, 0, -1));   // nothing met
    EXPECT_EQ(0, board.scanDirection(CellPos{0, 0}, 0, 1));    // neighbour below
    EXPECT_EQ(1, board.scanDirection(CellPos{4, 0}, -1, 0));
    // Row 0: (0,0) right, (2,0) both ways, (4,0) left; (1,1) nowhere ((0,1) is its neighbour).
    EXPECT_EQ(4, board.countColourMoves());
}

TEST_F(BoardTest, BoardHashDigestsColoursAndPositions)
{
    const Diagram rows = {"2......", ".......", ".......", ".......", ".......", ".......", ".......", "......."};
    Board board;
    placeDiagram(board, rows);
    // The exact value is pinned, so any change to how hash digests the board fails here.
    EXPECT_EQ(-1994593158, board.hash());
    Board same;
    placeDiagram(same, rows);
    EXPECT_EQ(board.hash(), same.hash());
    const Diagram others[] = {
        {"3......", ".......", ".......", ".......", ".......", ".......", ".......", "......."},   // colour
        {".2.....", ".......", ".......", ".......", ".......", ".......", ".......", "......."},   // place
        {"2......", ".......", ".......", ".......", ".......", ".......", ".......", "......1"},   // one more
    };
    for (const Diagram& other : others) {
        Board changed;
        placeDiagram(changed, other);
        EXPECT_NE(board.hash(), changed.hash()) << render(changed);
    }
}

TEST_F(BoardTest, TwoFurballsThrowOneTowardTheOther)
{
    Board board;
    placeDiagram(board, {".......", ".......", ".1...2.", ".......", ".......", ".......", ".......", "......."});
    // Either may be thrown at the other; the random sequence picks which, and over 20 seeds both come.
    int leftThrown = 0, rightThrown = 0;
    for (unsigned seed = 1; seed <= 20; seed++) {
        srand(seed);
        CellPos pos;
        int dx = 0, dy = 0;
        ASSERT_EQ(1, board.findSolvingMove(&pos, &dx, &dy));
        EXPECT_EQ(0, dy);
        if (pos == CellPos{1, 2} && dx == 1)
            leftThrown++;
        else if (pos == CellPos{5, 2} && dx == -1)
            rightThrown++;
        else
            ADD_FAILURE() << "seed " << seed << ": " << pos.x << "," << pos.y << " by " << dx;
    }
    EXPECT_GT(leftThrown, 0);
    EXPECT_GT(rightThrown, 0);
    const Diagram none[] = {
        {".......", ".......", ".12....", ".......", ".......", ".......", ".......", "......."},
        {".......", ".......", ".1.....", "...2...", ".......", ".......", ".......", "......."},
    };
    // Neither board has a move, yet the search must draw exactly one rand() first: the value after
    // srand(3) and one rand() is recorded, and after the search the next rand() must equal it.
    for (const Diagram& rows : none) {
        placeDiagram(board, rows);
        srand(3);
        rand();
        int second = rand();
        srand(3);
        CellPos pos;
        int dx = 0, dy = 0;
        EXPECT_EQ(0, board.findSolvingMove(&pos, &dx, &dy));
        EXPECT_EQ(second, rand()) << "one random number is drawn first";
    }
}

TEST_F(BoardTest, SearchAnswersInItsOrderOfTries)
{
    struct SearchCase {
        const char* name;
        Diagram rows;
        int found;
        CellPos pos;
        int dx, dy;
    };
    // The expected answers pin the order of tries, not just that some solving move exists.
    const SearchCase cases[] = {
        {"three in a row", {"1.1.1..", ".......", ".......", ".......", ".......", ".......", ".......", "......."},
         1, {0, 0}, 1, 0},
        {"two full columns", {"11.....", "11.....", "11.....", "11.....", "11.....", "11.....", "11.....", "11....."},
         0, {0, 0}, 0, 0},
        {"a column: the first thrower's only move fails",
         {".......", "...1...", ".......", "...1...", "...1...", ".......", ".......", "......."}, 1, {3, 3}, 0, -1},
        {"no move at all", {"1......", "..1....", "....1..", ".......", ".......", ".......", ".......", "......."},
         0, {0, 0}, 0, 0},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        placeDiagram(board, c.rows);
        CellPos pos;
        int dx = 0, dy = 0;
        ASSERT_EQ(c.found, board.findSolvingMove(&pos, &dx, &dy));
        if (c.found) {
            EXPECT_EQ(c.pos, pos);
            EXPECT_EQ(c.dx, dx);
            EXPECT_EQ(c.dy, dy);
        }
    }
}

TEST_F(BoardTest, SearchAgreesWithAReferenceSolverAndLeavesTheBoardAsItWas)
{
    // One solver serves all 400 boards, sharing its memo.
    ReferenceSolver reference;
    srand(2024);
    int solvedBoards = 0;
    for (int i = 0; i < 400; i++) {
        // 3 to 10 furballs.
        int count = 3 + i % 8;
        OwnedPtr<Board> board(clusteredBoard(count));
        std::vector<unsigned char> before = cellBytes(*board);
        std::string positionsBefore = renderPositions(*board);
        OccupancyGrid grid = occupancyOf(*board);

        CellPos pos;
        int dx = 0, dy = 0;
        int found = board->findSolvingMove(&pos, &dx, &dy);
        // Both the cells and the position set must be back as before the search.
        ASSERT_TRUE(before == cellBytes(*board)) << i;
        ASSERT_EQ(positionsBefore, renderPositions(*board)) << i;

        ASSERT_EQ(reference.solvable(grid), found == 1) << "board " << i << "\n" << render(*board);
        if (found) {
            solvedBoards++;
            ASSERT_TRUE(reference.legalAndSolvable(grid, pos.x, pos.y, dx, dy)) << i;
            // No earlier try (set order, then right, left, up, down) solves.
            static const int kDx[4] = {1, -1, 0, 0};
            static const int kDy[4] = {0, 0, -1, 1};
            // Walks the order the search uses; every try before the chosen one must fail to solve.
            for (const CellPos& p : board->positions) {
                for (int d = 0; d < 4; d++) {
                    if (p == pos && kDx[d] == dx && kDy[d] == dy)
                        goto checked;
                    ASSERT_FALSE(reference.legalAndSolvable(grid, p.x, p.y, kDx[d], kDy[d])) << i;
                }
            }
        checked:;
        }
    }
    // Enough solvable boards that the order check has been exercised.
    EXPECT_GT(solvedBoards, 50);
}

TEST_F(BoardTest, CountingStopsAtTwoSolutions)
{
    Board board;
    // 12 furballs in three alternating rows, a board with many solutions.
    placeDiagram(board, {"1.1.1.1", ".......", "1.1.1.1", ".......", "1.1.1.1", ".......", ".......", "......."});
    int count = 0;
    // countSolutions stops adding once count reaches 2, however many solutions exist.
    board.countSolutions(count);
    EXPECT_EQ(2, count);
    // With count already past the limit, trySearchMove neither counts nor changes the board.
    count = 5;
    std::vector<unsigned char> before = cellBytes(board);
    board.trySearchMove(CellPos{0, 0}, 1, 0, count);
    EXPECT_EQ(5, count);
    EXPECT_TRUE(before == cellBytes(board));
}

TEST_F(BoardTest, SearchGivesUpOnBoardsAboveSixteenFurballs)
{
    Board board;
    // 17 furballs, one over the limit; the answer is 0 whether or not the board could be solved.
    placeDiagram(board, {"1.1.1.1", ".......", "1.1.1.1", ".......", "1.1.1.1", ".......", "1.1.1.1", "1......"});
    ASSERT_EQ(17, board.furballCount());
    CellPos pos;
    int dx = 0, dy = 0;
    EXPECT_EQ(0, board.findSolvingMove(&pos, &dx, &dy));
}

TEST_F(BoardTest, RememberingSearchFindsTheSameMoveAsTheSearchOnTheBoard)
{
    srand(4711);
    for (int i = 0; i < 600; i++) {
        // 3 to 12 furballs.
        OwnedPtr<Board> board(clusteredBoard(3 + i % 10));
        CellPos fast, slow;
        int fastDx = 0, fastDy = 0, slowDx = 0, slowDy = 0;
        int foundFast = board->findSolvingMove(&fast, &fastDx, &fastDy);
        // The snapshot is taken after findSolvingMove, so it checks only that the board search
        // leaves the cells as it found them.
        std::vector<unsigned char> before = cellBytes(*board);
        int foundSlow = searchOnTheBoard(*board, &slow, &slowDx, &slowDy);
        ASSERT_TRUE(before == cellBytes(*board)) << i;
        ASSERT_EQ(foundSlow, foundFast) << i << "\n" << render(*board);
        if (foundFast) {
            ASSERT_EQ(slow, fast) << i;
            ASSERT_EQ(slowDx, fastDx) << i;
            ASSERT_EQ(slowDy, fastDy) << i;
        }
    }
}
