/*
 * Tests the Frenzy-mode colour-move hint search on Board. The search should pick one of the colour
 * moves available now at random, following the srand seed. When there is none, it should look two
 * and three moves ahead. It should not count a same-colour neighbour as a colour move, and it must
 * leave the cell bytes and the position list exactly as they were. The last test checks a
 * MoveUndoRecord applied to the board against tryMove on a rebuilt reference board, then checks
 * the record undoes itself when its scope closes.
 */
#include "BoardTestSupport.h"

#include "board/MoveUndoRecord.h"

namespace {

class FrenzyHintTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        // The mode is set after the base SetUp has run, so every test in this fixture plays by
        // Frenzy rules.
        settings.gameMode = kGameFrenzy;
    }

    int find(Board& board, CellPos* pos, int* dx, int* dy) { return board.findColourMoveWithin3(pos, dx, dy); }
};

} // namespace

TEST_F(FrenzyHintTest, PicksAColourMoveAtRandom)
{
    Board board;
    // The 3 and 4 on the bottom row differ in colour, so throwing one at the other is not a colour
    // move and is not counted.
    placeDiagram(board, {"1.1....", ".......", "2...2..", ".......", ".......", ".......", "3.....4", "......."});
    // The colour moves: (0,0) right, (0,2) right, (2,0) left, (4,2) left. Every pick is one of them, and over
    // 40 seeds each of them comes.
    const CellPos expectedPos[] = {{0, 0}, {0, 2}, {2, 0}, {4, 2}};
    const int expectedDx[] = {1, 1, -1, -1};
    ASSERT_EQ(4, board.countColourMoves());
    int picked[4] = {0, 0, 0, 0};
    // Each seed gives a fixed rand sequence, so the spread over these 40 seeds is repeatable and
    // not a matter of chance between runs.
    for (unsigned seed = 1; seed <= 40; seed++) {
        srand(seed);
        CellPos pos;
        int dx = 0, dy = 0;
        ASSERT_EQ(1, find(board, &pos, &dx, &dy));
        EXPECT_EQ(0, dy);
        int which = -1;
        for (int k = 0; k < 4; k++)
            if (pos == expectedPos[k] && dx == expectedDx[k])
                which = k;
        ASSERT_NE(-1, which) << "seed " << seed << ": " << pos.x << "," << pos.y << " by " << dx;
        picked[which]++;
    }
    for (int k = 0; k < 4; k++)
        EXPECT_GT(picked[k], 0) << "move " << k;
}

TEST_F(FrenzyHintTest, LooksTwoAndThreeMovesAhead)
{
    struct AheadCase {
        const char* name;
        Diagram rows;
        int found;
    };
    const AheadCase cases[] = {
        // No colour line now; throwing the 2 right opens the column between the 1s.
        {"two moves", {"1......", ".......", "2.3....", ".......", "1......", ".......", ".......", "......."}, 1},
        {"neighbours only", {"12.....", "34.....", ".......", ".......", ".......", ".......", ".......", "......."}, 0},
        {"no furball", {".......", ".......", ".......", ".......", ".......", ".......", ".......", "......."}, 0},
    };
    for (const AheadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        placeDiagram(board, c.rows);
        // Snapshot taken before any search, so the checks at the end prove that both searches left
        // cells and positions untouched.
        std::vector<unsigned char> before = cellBytes(board);
        std::string positions = renderPositions(board);
        CellPos pos;
        int dx = 0, dy = 0;
        // The one-level search, called as here with 1 and false, finds nothing in every case, so a
        // hit from find can only come from looking further ahead.
        EXPECT_EQ(0, board.searchColourMoves(&pos, &dx, &dy, 1, false));
        EXPECT_EQ(c.found, find(board, &pos, &dx, &dy));
        if (c.found) {
            // Only the "two moves" case reaches this: the hint is the 2 at (0, 2) thrown right.
            EXPECT_EQ((CellPos{0, 2}), pos);
            EXPECT_EQ(1, dx);
        }
        EXPECT_TRUE(before == cellBytes(board));
        EXPECT_EQ(positions, renderPositions(board));
    }
}

TEST_F(FrenzyHintTest, NeighbourOfTheSameColourIsNoColourMove)
{
    Board board;
    placeDiagram(board, {"11.1...", ".......", ".......", ".......", ".......", ".......", ".......", "......."});
    // Zero, because the right-hand neighbour of (0, 0) has the same colour.
    EXPECT_EQ(0, board.scanDirection(CellPos{0, 0}, 1, 0));
    // Only (1,0) right and (3,0) left remain.
    EXPECT_EQ(2, board.countColourMoves());
    for (unsigned seed = 1; seed <= 6; seed++) {
        srand(seed);
        CellPos pos;
        int dx = 0, dy = 0;
        ASSERT_EQ(1, board.searchColourMoves(&pos, &dx, &dy, 1, false));
        EXPECT_TRUE((pos == CellPos{1, 0} && dx == 1) || (pos == CellPos{3, 0} && dx == -1));
    }
}

TEST_F(FrenzyHintTest, RecordedMoveFollowsTheFrenzyRuleAndRestoresExactly)
{
    srand(31);
    // Boards hold 20 to 39 furballs in 3 colours, and the seed set above makes every round
    // repeatable.
    for (int round = 0; round < 40; round++) {
        OwnedPtr<Board> board(Board::createRandom(20 + round % 20, 3));
        std::vector<unsigned char> before = cellBytes(*board);
        for (const CellPos& p : board->positions) {
            for (int d = 0; d < 4; d++) {
                static const int kDx[4] = {1, -1, 0, 0};
                static const int kDy[4] = {0, 0, 1, -1};
                // The look-ahead applies exactly what the move rule does.
                Board reference;
                // The reference gets a copy of each cell the board holds, so tryMove on it leaves
                // the tested board alone.
                reference.clearPositions();
                for (const CellPos& q : board->positions)
                    reference.placeFurballAt(q.x, q.y, board->cellAt(q.x, q.y));
                int made = reference.tryMove(p, kDx[d], kDy[d], true, 0, 1.0f);
                {
                    // The record lives only inside this block; once the brace closes it, the board
                    // must match its snapshot again.
                    MoveUndoRecord move(*board);
                    move.apply(p.x, p.y, kDx[d], kDy[d]);
                    ASSERT_EQ(made == 1, move.applied());
                    if (made) {
                        ASSERT_EQ(render(reference), render(*board));
                    }
                }
                ASSERT_TRUE(before == cellBytes(*board));
            }
        }
        CellPos pos;
        int dx = 0, dy = 0;
        // The result is ignored: this only checks that the three-move search leaves the cells
        // unchanged.
        board->findColourMoveWithin3(&pos, &dx, &dy);
        ASSERT_TRUE(before == cellBytes(*board));
    }
}
