/*
 * Tests of how a board chooses its puzzle from the new store. They cover the retry limits that
 * keep it from repeating recent puzzles, shapes or complexities, how the store's furball
 * preference is applied, and how schemes and ids map to records. Each test writes small puzzle
 * files into a temp folder, then closes the global store so the next lookup reads them again. The
 * number of tries a choice took is read from how many picks the store made. The store setting pd
 * is held at 0 and pml at 3, and both are restored afterwards. Further tests cover the old store
 * for negative schemes, loading by packed id, and what a board keeps when the files are missing.
 */
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "Core/OwnedPtr.h"
#include "board/Board.h"
#include "board/GameType.h"
#include "board/LevelSchemes.h"
#include "board/NewLevelData.h"
#include "board/OldLevelData.h"
#include "settings/AbSettings.h"
#include "settings/Settings.h"
#include "tests/board/FakeBoardHost.h"
#include "tests/board/PuzzleStoreSupport.h"
#include "tests/support/TempFolder.h"

namespace {

// A complexity that only level `level` (2..30) of a scheme takes.
float complexityForLevel(int scheme, int level)
{
    // levelWindows fills each level list's complexity bounds. List index is level - 1.
    double lower[kLevelCount], upper[kLevelCount];
    levelWindows(scheme, lower, upper);
    int list = level - 1;
    // Level 2 (list 1) starts at complexity 0, so 10 falls inside it.
    if (list == 1)
        return 10.0f;
    // The geometric mean of the previous list's upper bound and this list's upper bound. With
    // windows [0, 4000) and [4000, 5960) this gives sqrt(4000 * 5960) ≈ 4883 for level 3. That
    // lies at or above every earlier upper bound, so no earlier window takes it.
    return float(std::sqrt(upper[list - 1] * upper[list]));
}

// The same puzzle with its second stored move thrown back from where the first
// move's chain stopped: another fingerprint.
LevelRecord otherShape(LevelRecord record)
{
    // Only the second move and its direction bit change, so complexity stays the same while the
    // fingerprint differs.
    record.moves[1] = 3 * 8 + 0;
    record.directions = 1 << 2;
    return record;
}

class PuzzleChoiceTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // gSettings points at this fixture's member; saving stays off so the test never writes
        // settings.
        gSettingsSaveSuppressed = true;
        settings.gameMode = kGameArcade;
        settings.levelSetVariation = -1;
        gSettings = &settings;
        savedPd_ = gAbSettings.pd;
        savedPml_ = gAbSettings.pml;
        gAbSettings.pd = 0;
        // pd 0 gives one candidate per pick. pml 3 makes a second pick with more furballs win.
        gAbSettings.pml = 3;
        gBoardHost = nullptr;
        // Closing the global store makes the next lookup read the files each test writes.
        gNewLevelData.close();
    }
    void TearDown() override
    {
        gAbSettings.pd = savedPd_;
        gAbSettings.pml = savedPml_;
        gSettings = nullptr;
        gNewLevelData.close();
        // Points the old store at a file that does not exist, so the old.dat from a test is not
        // kept open.
        gOldLevelData.open("none");
        gBoardHost = nullptr;
        TempFolderTest::TearDown();
    }

    // The store the game reads from its working directory, with `records` as
    // the whole list of `level` under scheme 2 (level 1: the only records).
    void writeStore(int level, const std::vector<LevelRecord>& records)
    {
        // Level 1 records must sit in batch 0, so nothing goes before them. Any other level gets
        // all of batch 0 first, so its records start in batch 1.
        SyntheticStore store(level == 1 ? 0 : kPuzzleBatchStarts[1], 1.0f);
        for (LevelRecord record : records) {
            if (level > 1)
                record.complexity = complexityForLevel(2, level) * (1.0f + 0.01f * float(store.records.size() % 7));
            store.records.push_back(record);
        }
        store.write("newLdPuzzles.dat", "newLdComplexities.dat");
    }

    // Tries the choice made: the first pick has try 0, and tries 0..5 pick twice.
    static int triesOf(int picks)
    {
        // Tries 0..5 cost two picks each and later tries one, so t tries cost t + min(t, 6) picks.
        // For example, 57 picks gives t = 51, which is try 50, the highest limit tested. The
        // result is -1 when no count of tries matches.
        for (int tries = 1; tries <= 51; tries++)
            if (tries + std::min(tries, 6) == picks)
                return tries;
        return -1;
    }

    int acceptedAtTry(Board& board, const LevelRecord* p1, const LevelRecord* p2, const LevelRecord* p3)
    {
        // picksMade is cumulative, so only the difference across this load counts.
        int before = gNewLevelData.picksMade();
        EXPECT_TRUE(board.loadPuzzle(p1, p2, p3, 0.5f));
        return triesOf(gNewLevelData.picksMade() - before) - 1;
    }

    Settings settings;
    int savedPd_ = 0;
    int savedPml_ = 0;
};

TEST_F(PuzzleChoiceTest, EveryRepeatRuleStopsAtItsTryLimit)
{
    LevelRecord only = smallPuzzle(0.0f);
    const int kNone = -1;
    enum Prev { kSame, kSameShape, kSameComplexity };
    struct Case {
        const char* what;
        int level;
        int slot;    // which previous record (0..2), or kNone
        Prev prev;
        int acceptedAt;
    } cases[] = {
        {"nothing to avoid", 5, kNone, kSame, 0},
        {"last puzzle again", 5, 0, kSame, 50},
        {"last puzzle's shape", 5, 0, kSameShape, 40},
        {"last puzzle's complexity", 5, 0, kSameComplexity, 50},
        {"second-last puzzle's complexity", 5, 1, kSameComplexity, 50},
        {"second-last puzzle's shape", 5, 1, kSameShape, 30},
        {"third-last puzzle's complexity", 5, 2, kSameComplexity, 50},
        {"third-last puzzle's shape", 5, 2, kSameShape, 15},
        {"third-last puzzle at level 3", 3, 2, kSame, 0},
        {"last puzzle at level 1", 1, 0, kSame, 40},
        {"last puzzle's complexity at level 1", 1, 0, kSameComplexity, 0},
        {"second-last puzzle at level 1", 1, 1, kSame, 0},
    };
    for (const Case& c : cases) {
        // The store holds a single record, so every pick returns it. Each repeat rule then rejects
        // that record until its try limit, where the choice is accepted anyway.
        writeStore(c.level, {only});
        gNewLevelData.close();
        LevelRecord stored;
        int level = 0;
        ASSERT_TRUE(gNewLevelData.getPuzzle(&stored, c.level * 10000, &level, 2));
        LevelRecord previous = stored;
        // Same fingerprint as the stored record but a different complexity, so only the shape rule
        // can match.
        if (c.prev == kSameShape)
            previous.complexity += 1.0f;
        // Same complexity but a different fingerprint, so only the complexity rule can match.
        if (c.prev == kSameComplexity)
            previous = otherShape(stored);
        const LevelRecord* given[3] = {nullptr, nullptr, nullptr};
        if (c.slot != kNone)
            given[c.slot] = &previous;
        OwnedPtr<Board> board(new Board());
        board->level = c.level;
        EXPECT_EQ(acceptedAtTry(*board, given[0], given[1], given[2]), c.acceptedAt) << c.what;
        // The only record is entry 0 of its level's list, so its id is level × 10000.
        EXPECT_EQ(board->puzzleId, c.level * 10000) << c.what;
    }
}

TEST_F(PuzzleChoiceTest, ChoosingAgainOnTheSameBoardAvoidsItsOwnPuzzle)
{
    writeStore(7, {smallPuzzle(0.0f)});
    Board board;
    board.level = 7;
    EXPECT_EQ(acceptedAtTry(board, nullptr, nullptr, nullptr), 0);
    // The board's own current puzzle counts as the last puzzle, so the second choice runs to the
    // same limit, 50.
    EXPECT_EQ(acceptedAtTry(board, nullptr, nullptr, nullptr), 50);
}

TEST_F(PuzzleChoiceTest, FreePlayAvoidsPuzzlesPlayedInTheSameScheme)
{
    writeStore(5, {smallPuzzle(0.0f)});
    FakeBoardHost host;
    gBoardHost = &host;
    struct Case {
        int gameType;
        int playedScheme;
        int playedType;
        int acceptedAt;
    } cases[] = {{2, 2, 2, 10}, {2, 39, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}};
    for (const Case& c : cases) {
        settings.gameMode = c.gameType;
        host.history.clear();
        // One history entry for puzzle 50000 with the given type and scheme. Only an entry in game
        // mode 2 whose type and scheme both match makes the choice run to try 10.
        host.history.append(HistoryRecord{50000, 1000, c.playedType, 0, 0, 2, c.playedScheme, 0});
        Board board;
        board.level = 5;
        EXPECT_EQ(acceptedAtTry(board, nullptr, nullptr, nullptr), c.acceptedAt)
            << "game " << c.gameType << " played scheme " << c.playedScheme << " type " << c.playedType;
    }
}

TEST_F(PuzzleChoiceTest, ASecondPickWithMoreFurballsWins)
{
    LevelRecord three = smallPuzzle(0.0f);
    LevelRecord four = smallPuzzle(0.0f);
    // Adds one furball to row 5, so this record has 4 against the other's 3.
    four.rows[5] = 0x01;
    writeStore(6, {three, four});
    const int furballs[2] = {3, 4};
    // Two random picks of the two puzzles: with "pml" 3 the second wins when it has more furballs, so the three
    // comes only when both picks are the three (a quarter of the time); with 4 it wins when it has no more, so
    // the four comes only when both are the four. Over 100 seeds that is about 75 fours against about 25.
    const int seeds = 100;
    for (int pml : {3, 4}) {
        gAbSettings.pml = pml;
        int fours = 0;
        for (unsigned seed = 1; seed <= seeds; seed++) {
            Board board;
            board.level = 6;
            srand(seed);
            ASSERT_TRUE(board.loadPuzzle(nullptr, nullptr, nullptr, 0.5f));
            // The two records are entries 0 and 1 of level 6's list, so the ids are 60000 and
            // 60001.
            const int chosen = board.puzzleId - 60000;
            ASSERT_TRUE(chosen == 0 || chosen == 1) << board.puzzleId;
            EXPECT_EQ(board.furballCount(), furballs[chosen]);
            fours += chosen;
        }
        // The thresholds 65% and 35% leave room for random spread around the expected 75% and 25%.
        if (pml == 3)
            EXPECT_GE(fours, seeds * 65 / 100) << "the puzzle with more furballs is preferred";
        else
            EXPECT_LE(fours, seeds * 35 / 100) << "the puzzle with fewer furballs is preferred";
    }
}

TEST_F(PuzzleChoiceTest, TheChosenPuzzleIsBuiltAndItsRecordFetchedById)
{
    LevelRecord record = smallPuzzle(0.0f);
    // Bits 0 and 6 of row 7 add two furballs to the three in smallPuzzle, giving 5, with one at
    // (6, 7).
    record.rows[7] = 0x41;
    writeStore(12, {record});
    settings.levelSetVariation = 15;   // served by scheme 2
    OwnedPtr<Board> board(Board::createForPuzzle(12, nullptr, nullptr, nullptr, 0.5f));
    EXPECT_EQ(board->scheme, 2);
    EXPECT_EQ(board->level, 12);
    EXPECT_EQ(board->puzzleId, 120000);
    EXPECT_EQ(board->furballCount(), 5);
    EXPECT_TRUE(board->hasFurballAt(6, 7));
    EXPECT_EQ(board->record.rows[7], 0x41);
    EXPECT_EQ(board->complexity, board->record.complexity);

    // A saved board fetches the same record back by id and scheme.
    Board loaded;
    // The record is fetched by id 120000 under scheme 2, and the level is taken from the id.
    ASSERT_TRUE(loaded.loadLevelRecord(120000, 2));
    EXPECT_EQ(loaded.level, 12);
    EXPECT_EQ(memcmp(loaded.record.rows, board->record.rows, 13), 0);
    EXPECT_EQ(loaded.complexity, board->complexity);
}

TEST_F(PuzzleChoiceTest, NegativeSchemesChooseFromTheOldStore)
{
    std::string bytes;
    // One record per level. Each header count is read as an int, followed by the raw records.
    int counts[kOldLevelCount] = {1, 1, 1};
    bytes.append(reinterpret_cast<const char*>(counts), sizeof counts);
    for (int level = 1; level <= 3; level++) {
        LevelRecord record = smallPuzzle(float(level));
        // Row 4 bit `level` and complexity `level` tell the three records apart.
        record.rows[4] = uint8_t(1 << level);
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    SyntheticStore::writeBytes("old.dat", bytes);
    ASSERT_TRUE(gOldLevelData.open("old.dat"));
    // A new store is also present; scheme -4 must still choose from the old one.
    writeStore(3, {smallPuzzle(0.0f)});
    settings.levelSetVariation = -4;
    OwnedPtr<Board> board(Board::createForPuzzle(3, nullptr, nullptr, nullptr, 0.5f));
    EXPECT_EQ(board->scheme, -4);
    EXPECT_EQ(board->puzzleId, 30000);
    // Level 3's record from the old store: bit 3 of row 4, and complexity 3.
    EXPECT_EQ(board->record.rows[4], 1 << 3);
    EXPECT_TRUE(board->hasFurballAt(3, 4));
    EXPECT_EQ(board->complexity, 3.0f);
}

TEST_F(PuzzleChoiceTest, ConsolePuzzlesComeByPackedId)
{
    SyntheticStore store(kPuzzleBatchStarts[3] + 10);
    store.records[size_t(kPuzzleBatchStarts[2] + 7)].rows[6] = 0x7F;
    store.write("newLdPuzzles.dat", "newLdComplexities.dat");
    Board board;
    // A packed id is batch << 13 plus the index in that batch. This one is record 7 of batch 2,
    // whose row 6 has seven bits set on top of smallPuzzle's 3, giving 10 furballs.
    ASSERT_TRUE(loadPuzzleByPackedId(board, (2 << 13) + 7));
    EXPECT_EQ(board.furballCount(), 10);
    EXPECT_EQ(board.record.rows[6], 0x7F);
    // A puzzle loaded by packed id has no level-list id and no scheme.
    EXPECT_EQ(board.puzzleId, -1);
    EXPECT_EQ(board.scheme, -1);
    EXPECT_FALSE(loadPuzzleByPackedId(board, (3 << 13) + 10));   // beyond the file
    EXPECT_FALSE(loadPuzzleByPackedId(board, (12 << 13) + 1));
    // Failed loads leave the board as it was.
    EXPECT_EQ(board.furballCount(), 10);
}

TEST_F(PuzzleChoiceTest, WithoutPuzzleFilesTheChoiceReportsFailure)
{
    // Nothing was written, so no store file exists.
    OwnedPtr<Board> board(Board::createForPuzzle(4, nullptr, nullptr, nullptr, 0.5f));
    EXPECT_EQ(board->puzzleId, -1);
    EXPECT_EQ(board->furballCount(), 0);
    EXPECT_FALSE(board->loadPuzzle(nullptr, nullptr, nullptr, 0.5f));
    // A saved board whose puzzle the store lacks keeps no stored solution:
    // its hints come from the search.
    board->record = smallPuzzle(1.0f);
    EXPECT_FALSE(board->loadLevelRecord(40000, 2));
    // The level is still taken from id 40000.
    EXPECT_EQ(board->level, 4);
    // Every stored move is reset to 255 even though the record was filled before the failed load.
    for (uint8_t move : board->record.moves)
        EXPECT_EQ(move, 255);
}

} // namespace
