/*
 * Pins the byte layout of a saved board and checks that load accepts exactly the records it
 * should. A fixture board with three moves, non-default flags and 65000 ms of play time is written
 * by save into a MemoryStreamOut, copied into a vector, patched at fixed offsets and read back by
 * load through a MemoryStreamIn. The offsets used throughout are: four marker bytes, then puzzle
 * id at 4, level at 8, a scheme number at 12 and history count at 16. Six-byte moves follow from
 * 20, then play time and four flag bytes. A grid of 13-byte cells in rows of 16 starts at 46, and
 * an undo count and end tag close the record.
 */
#include "BoardTestSupport.h"

#include <functional>

#include "Core/MemoryStream.h"

namespace {

const Diagram kPuzzle = {"1.2.3.4", ".......", "5......", ".......", "6......", ".......", ".......", "......."};

// Copies the whole stream so the result can be cut, patched and compared byte for byte.
std::vector<unsigned char> saved(const Board& board)
{
    MemoryStreamOut out;
    board.save(out);
    return std::vector<unsigned char>(out.data(), out.data() + out.size());
}

bool loadInto(Board& board, const std::vector<unsigned char>& bytes)
{
    // The size is narrowed to int for the stream; the records here stay a few kilobytes long.
    MemoryStreamIn in(bytes.data(), int(bytes.size()));
    return board.load(in);
}

void putInt(std::vector<unsigned char>& bytes, size_t at, int value)
{
    // Writes the int in the machine's own byte order, the same order the tests read back with
    // memcpy; at must leave four bytes in the vector.
    memcpy(&bytes[at], &value, 4);
}

class SaveLoadTest : public BoardTest {
protected:
    // A level-3 puzzle with three moves made: right, then up, then left.
    void SetUp() override
    {
        // Level is set before building so record and level agree; as "level of another puzzle"
        // shows, puzzle 30012 does not load with level 4.
        BoardTest::SetUp();
        board.level = 3;
        board.buildFromRecord(recordOf(kPuzzle), 30012);
        board.puzzleId = 30012;
        board.scheme = 2;
        // Each throw must succeed, or the later offsets would point at the wrong moves.
        ASSERT_EQ(1, board.tryMove(CellPos{0, 0}, 1, 0, true, 0, 1.0f));
        ASSERT_EQ(1, board.tryMove(CellPos{0, 4}, 0, -1, true, 0, 1.0f));
        ASSERT_EQ(1, board.tryMove(CellPos{5, 0}, -1, 0, true, 0, 1.0f));
        // Non-default values throughout, so RecordLayout can find every field's byte.
        board.carriedFlag = 1;
        board.replayFlag = 1;
        board.hintedThrough = 2;
        board.undoCount = 4;
        board.givenUp = 1;
        board.ended = 1;
        // Started 65000 ms before now, so the saved play time is 65000.
        board.startTime = boardNow() - 65000;
    }

    Board board;
};

} // namespace

TEST_F(SaveLoadTest, RecordLayout)
{
    std::vector<unsigned char> bytes = saved(board);
    // 3382 = 46 header bytes + 256 cells x 13 bytes + 8 tail bytes.
    ASSERT_EQ(3382u, bytes.size());
    // Marker bytes, then puzzle id 30012, level 3, a scheme number of 3 (the board's scheme is 2)
    // and history count 3, each a four-byte little-endian int.
    const unsigned char head[] = {0xC0, 0x1D, 0xFE, 0xFF, 0x3C, 0x75, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0};
    EXPECT_TRUE(std::equal(head, head + 20, bytes.begin()));
    // Second move: x 0, y 4, colour, dx 0, dy -1 as FF, face.
    EXPECT_EQ(0, bytes[26]);
    EXPECT_EQ(4, bytes[27]);
    EXPECT_EQ(0x00, bytes[29]);
    EXPECT_EQ(0xFF, bytes[30]);
    // Entry 2 starts at 20 + 2 x 6 = 32; its byte 3 is dx.
    EXPECT_EQ(0xFF, bytes[20 + 12 + 3]);   // third move, dx -1
    int elapsed = 0;
    // Play time follows the three entries: 20 + 3 x 6 = 38.
    memcpy(&elapsed, &bytes[38], 4);
    EXPECT_EQ(65000, elapsed);
    EXPECT_EQ(3, bytes[42]);   // 2 * replay + carried
    EXPECT_EQ(2, bytes[43]);
    // Bytes 44 and 45 hold givenUp and ended, both 1 here.
    EXPECT_EQ(1, bytes[44]);
    EXPECT_EQ(1, bytes[45]);
    // The grid is stored as the raw bytes of board.cells.
    EXPECT_EQ(0, memcmp(&bytes[46], board.cells, sizeof board.cells));
    // Undo count 4 as a four-byte int, then a four-character end tag.
    const unsigned char tail[] = {4, 0, 0, 0, '1', '0', 'r', 'f'};
    EXPECT_TRUE(std::equal(tail, tail + 8, bytes.end() - 8));
}

TEST_F(SaveLoadTest, RoundTripIsByteExact)
{
    std::vector<unsigned char> bytes = saved(board);
    // The clock moves before load, so the play time checked below must come from the record.
    gGameClock.updateAt(500000);
    Board loaded;
    ASSERT_TRUE(loadInto(loaded, bytes));
    EXPECT_EQ(render(board), render(loaded));
    // After load the cells and the position set must agree.
    EXPECT_EQ(render(loaded), renderPositions(loaded));
    ASSERT_EQ(3, loaded.history.size());
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(board.history[i].x, loaded.history[i].x);
        EXPECT_EQ(board.history[i].y, loaded.history[i].y);
        EXPECT_EQ(board.history[i].dx, loaded.history[i].dx);
        EXPECT_EQ(board.history[i].dy, loaded.history[i].dy);
        EXPECT_EQ(board.history[i].colour, loaded.history[i].colour);
        EXPECT_EQ(board.history[i].face, loaded.history[i].face);
    }
    EXPECT_EQ(30012, loaded.puzzleId);
    EXPECT_EQ(3, loaded.level);
    EXPECT_EQ(2, loaded.scheme);
    EXPECT_EQ(4, loaded.undoCount);
    EXPECT_EQ(2, loaded.hintedThrough);
    EXPECT_EQ(1, loaded.carriedFlag);
    EXPECT_EQ(1, loaded.replayFlag);
    EXPECT_EQ(1, loaded.givenUp);
    EXPECT_EQ(1, loaded.ended);
    // Play time goes on from the saved value.
    EXPECT_EQ(65000, loaded.elapsedMs());
    gGameClock.updateAt(501000);
    EXPECT_EQ(66000, loaded.elapsedMs());
    // Saving again (at the same play time) gives the same bytes.
    gGameClock.updateAt(500000);
    EXPECT_TRUE(bytes == saved(loaded));
    // And the loaded board plays on: the moves undo.
    for (int i = 0; i < 3; i++)
        ASSERT_EQ(1, loaded.undo());
    // Undoing all three moves reaches the freshly built puzzle, so the loaded history holds the
    // real moves.
    Board start;
    start.level = 3;
    start.buildFromRecord(recordOf(kPuzzle), 30012);
    EXPECT_EQ(render(start), render(loaded));
}

TEST_F(SaveLoadTest, OlderFormWithoutMagicLoads)
{
    std::vector<unsigned char> bytes = saved(board);
    // The older form starts at the puzzle id and ends after the grid.
    std::vector<unsigned char> older(bytes.begin() + 4, bytes.end() - 8);
    Board loaded;
    ASSERT_TRUE(loadInto(loaded, older));
    EXPECT_EQ(render(board), render(loaded));
    EXPECT_EQ(0, loaded.undoCount);
    EXPECT_EQ(3, loaded.history.size());
}

// A damaged record loads nothing; the ends of each checked range load and save back the same bytes.
TEST_F(SaveLoadTest, DamagedRecordsLoadNothing)
{
    const std::vector<unsigned char> good = saved(board);
    const size_t grid = 46;
    // 46 + 13 x (6 + 16 x 7) = 1580; a cell's colour is its byte 2 and its face its byte 6.
    const size_t cellX6Y7 = grid + 13 * (6 + 16 * 7);   // the last playable cell
    const size_t cellX7Y7 = grid + 13 * (7 + 16 * 7);   // the wall beside it
    struct Damage {
        const char* name;
        std::function<void(std::vector<unsigned char>&)> apply;
        bool loads;
    };
    // Each entry patches a copy of good, and loads says whether load must accept it. The pairs
    // mark the edges: history count up to 256, move x up to 6 and y up to 7, move colours 1 to 8,
    // dx and dy in -1..1, one of them zero and not both, faces 0 to 3, field colours up to 8, and
    // wall cells colour 1 but not 2 or 3.
    const Damage damages[] = {
        {"history count 257", [](std::vector<unsigned char>& b) { putInt(b, 16, 257); }, false},
        {"negative history count", [](std::vector<unsigned char>& b) { putInt(b, 16, -1); }, false},
        {"level of another puzzle", [](std::vector<unsigned char>& b) { putInt(b, 8, 4); }, false},
        {"wrong end tag", [](std::vector<unsigned char>& b) { b[b.size() - 1] = 'x'; }, false},
        {"cut short", [](std::vector<unsigned char>& b) { b.resize(b.size() - 3); }, false},
        {"cut in the grid", [](std::vector<unsigned char>& b) { b.resize(grid + 100); }, false},
        {"colour 9 on the field", [&](std::vector<unsigned char>& b) { b[grid + 13 * (1 + 16 * 2) + 2] = 9; }, false},
        {"furball in a wall", [&](std::vector<unsigned char>& b) { b[grid + 13 * (8 + 16 * 2) + 2] = 3; }, false},
        {"history off the board", [](std::vector<unsigned char>& b) { b[20] = 7; }, false},
        {"history without direction", [](std::vector<unsigned char>& b) { b[23] = 0; b[24] = 0; }, false},
        {"diagonal history", [](std::vector<unsigned char>& b) { b[24] = 1; }, false},
        {"history face 4", [](std::vector<unsigned char>& b) { b[25] = 4; }, false},
        {"face 200 on the field", [&](std::vector<unsigned char>& b) { b[grid + 13 * (1 + 16 * 2) + 6] = 200; }, false},
        {"history count 0",
         [](std::vector<unsigned char>& b) {
             // Count 0 must also drop its 18 bytes of entries, or the play time would be read from
             // move bytes.
             putInt(b, 16, 0);
             b.erase(b.begin() + 20, b.begin() + 38);
         },
         true},
        {"history x 6, y 7", [](std::vector<unsigned char>& b) { b[20] = 6; b[21] = 7; }, true},
        {"history y 8", [](std::vector<unsigned char>& b) { b[21] = 8; }, false},
        {"history colour 1", [](std::vector<unsigned char>& b) { b[28] = 1; }, true},
        {"history colour 8", [](std::vector<unsigned char>& b) { b[28] = 8; }, true},
        {"history colour 0", [](std::vector<unsigned char>& b) { b[28] = 0; }, false},
        {"history colour 9", [](std::vector<unsigned char>& b) { b[28] = 9; }, false},
        {"history dy +1", [](std::vector<unsigned char>& b) { b[23] = 0; b[24] = 1; }, true},
        {"history dx -2", [](std::vector<unsigned char>& b) { b[23] = 0xFE; }, false},
        {"history dx 2", [](std::vector<unsigned char>& b) { b[23] = 2; }, false},
        {"history dy -2", [](std::vector<unsigned char>& b) { b[23] = 0; b[24] = 0xFE; }, false},
        {"history dy 2", [](std::vector<unsigned char>& b) { b[23] = 0; b[24] = 2; }, false},
        {"history face 3", [](std::vector<unsigned char>& b) { b[25] = 3; }, true},
        {"colour 8 on the field", [&](std::vector<unsigned char>& b) { b[cellX6Y7 + 2] = 8; }, true},
        {"face 3 on the field", [&](std::vector<unsigned char>& b) { b[cellX6Y7 + 6] = 3; }, true},
        {"face 4 on the field", [&](std::vector<unsigned char>& b) { b[cellX6Y7 + 6] = 4; }, false},
        {"colour 1 in a wall", [&](std::vector<unsigned char>& b) { b[cellX7Y7 + 2] = 1; }, true},
        {"colour 2 in a wall", [&](std::vector<unsigned char>& b) { b[cellX7Y7 + 2] = 2; }, false},
    };
    for (const Damage& damage : damages) {
        // SCOPED_TRACE names the damage in any failure message.
        SCOPED_TRACE(damage.name);
        std::vector<unsigned char> bytes = good;
        damage.apply(bytes);
        Board fresh;
        if (damage.loads) {
            EXPECT_TRUE(loadInto(fresh, bytes));
            // An accepted record must save back to the same bytes, so load keeps every value it
            // reads.
            EXPECT_TRUE(bytes == saved(fresh));
            continue;
        }
        // A refused record must leave the board as fresh: same cells, no furballs, empty history,
        // puzzle id -1.
        std::vector<unsigned char> before = cellBytes(fresh);
        EXPECT_FALSE(loadInto(fresh, bytes));
        EXPECT_TRUE(before == cellBytes(fresh));
        EXPECT_EQ(0, fresh.furballCount());
        EXPECT_EQ(0, fresh.history.size());
        EXPECT_EQ(-1, fresh.puzzleId);
    }
    Board fresh;
    // The unpatched record still loads, so each refusal comes from its damage alone.
    EXPECT_TRUE(loadInto(fresh, good));
}

TEST_F(SaveLoadTest, ExtremePlayTimesLoadAndWrap)
{
    const std::vector<unsigned char> good = saved(board);
    // The play time goes on from the saved one; the game clock reads a difference far below zero as a clock
    // that wrapped, 2^31 - 1 on.
    const struct {
        int saved, shown;
    } cases[] = {{INT32_MAX, INT32_MAX}, {-1, -1}, {INT32_MIN, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        std::vector<unsigned char> bytes = good;
        // 20 + 6 x 3 = 38, the play-time slot.
        putInt(bytes, 20 + 6 * 3, c.saved);
        Board loaded;
        ASSERT_TRUE(loadInto(loaded, bytes));
        EXPECT_EQ(c.shown, loaded.elapsedMs());
    }
}

TEST_F(SaveLoadTest, ExtremeSchemesRoundTrip)
{
    // A scheme outside the new store's range names the old store; any stored
    // number loads and saves back unchanged.
    for (int stored : {INT32_MIN, INT32_MAX, -7}) {
        SCOPED_TRACE(stored);
        std::vector<unsigned char> bytes = saved(board);
        // Offset 12 is the scheme number's slot.
        putInt(bytes, 12, stored);
        Board loaded;
        ASSERT_TRUE(loadInto(loaded, bytes));
        EXPECT_TRUE(bytes == saved(loaded));
    }
}

TEST_F(SaveLoadTest, VeryLongHistoryStaysLoadable)
{
    // Clones the first move 300 times, giving 303 entries, more than the 256 a record may hold.
    for (int i = 0; i < 300; i++) {
        MoveEntry again = board.history[0];
        board.history.append(again);
    }
    std::vector<unsigned char> bytes = saved(board);
    // 3364 is the record without moves (3382 - 3 x 6); save writes only 256 moves.
    EXPECT_EQ(3364u + 6 * 256, bytes.size());
    Board loaded;
    EXPECT_TRUE(loadInto(loaded, bytes));
    // The longest history load accepts comes back whole.
    EXPECT_EQ(256, loaded.history.size());
}
