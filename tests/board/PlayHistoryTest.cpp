/*
 * Tests for how a finished or abandoned board is written to the host's play history, and for what
 * that write triggers. Each fixture starts a known puzzle with a fixed start time, so play time,
 * hint count and flags can be checked exactly. Restarting from a history entry feeds the entry
 * back into a fresh board and changes the entry's flags. The Free Play level end opens real alert
 * dialogs on the global menu stack, so that fixture needs a drawing context and empties the stack
 * before and after each test. Two smaller groups check hit-testing of screen points and the text
 * shown when a new level starts.
 */
#include "BoardTestSupport.h"

#include "../graphics/GlTestContext.h"
#include "Core/Language.h"
#include "tests/support/TempFolder.h"
#include "ui/CustomAlertView.h"
#include "ui/MenuStack.h"

namespace {

// Eight rows of seven cells, with entries only in the first row; every fixture builds its boards
// from this record.
const Diagram kHistoryPuzzle = {"1.2.3.4", ".......", ".......", ".......", ".......", ".......", ".......", "......."};

class PlayHistoryTest : public GameBoardTest {
protected:
    void SetUp() override
    {
        GameBoardTest::SetUp();
        // Every history test starts from puzzle 50007; recordPlayedPuzzle compares against this
        // id, so a test that needs another puzzle calls startPuzzle again.
        startPuzzle(board(), 50007);
        // Comes back as the entry's credit (3) when a puzzle is entered.
        host.hints = 3;
    }

    // Builds the puzzle under scheme 2 and backdates the start by 42000 ms, so entries made right
    // away report exactly that play time.
    void startPuzzle(Board& b, int id)
    {
        b.level = levelOfPuzzleId(id);
        b.record = recordOf(kHistoryPuzzle);
        b.rebuildPuzzle(id, 2);
        b.startTime = boardNow() - 42000;
    }
};

} // namespace

TEST_F(PlayHistoryTest, FinishedPuzzleIsRecordedOnce)
{
    board().hintedThrough = 2;
    board().undoCount = 5;
    board().carriedFlag = 1;
    // Solved, no bookmark: flags gets bit 2 for the solve and bit 1 from carriedFlag, giving 3.
    // undoCount is stored as extra, and scheme 2 is the one given to rebuildPuzzle.
    board().recordPlayedPuzzle(true, false, kGameFreePlay);
    ASSERT_EQ(1, host.history.size());
    const HistoryRecord& r = host.history[0];
    EXPECT_EQ(50007, r.puzzleId);
    EXPECT_EQ(42000, r.playMs);
    EXPECT_EQ(kGameFreePlay, r.gameType);
    EXPECT_EQ(2, r.hintedThrough);
    EXPECT_EQ(3, r.credit);
    EXPECT_EQ(2 + 1, r.flags);
    EXPECT_EQ(2, r.scheme);
    EXPECT_EQ(5, r.extra);
    // The same puzzle right after it is not entered again.
    board().recordPlayedPuzzle(true, false, kGameFreePlay);
    EXPECT_EQ(1, host.history.size());
}

TEST_F(PlayHistoryTest, BoardsThatAreNotEntered)
{
    // Each case changes one thing on a freshly started puzzle that keeps it out of the history.
    struct Case {
        const char* name;
        void (*prepare)(Board&);
    };
    const Case cases[] = {
        {"random board", [](Board& b) { b.puzzleId = -1; }},
        {"replayed puzzle", [](Board& b) { b.replayFlag = 1; }},
        {"no play time", [](Board& b) { b.startTime = boardNow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarting the puzzle for each case keeps one case's change from hiding whether the next
        // one is entered.
        startPuzzle(board(), 50007);
        c.prepare(board());
        board().recordPlayedPuzzle(false, false, kGameArcade);
        EXPECT_EQ(0, host.history.size());
    }
}

TEST_F(PlayHistoryTest, OneBookmarkPerLevelAndFreeHintsHideTheHintCount)
{
    // With free hints on, hintedThrough is stored as 0 even though 4 hints were used.
    settings.freeHints = true;
    board().hintedThrough = 4;
    board().recordPlayedPuzzle(false, true, kGameFreePlay);
    Board next;
    startPuzzle(next, 50008);
    // Both ids share a level. When the second bookmarked entry is made, the first loses its
    // bookmark bit 8, so its flags go from 8 to 0.
    next.recordPlayedPuzzle(false, true, kGameFreePlay);
    ASSERT_EQ(2, host.history.size());
    EXPECT_EQ(0, host.history[0].flags);
    EXPECT_EQ(8, host.history[1].flags);
    EXPECT_EQ(0, host.history[0].hintedThrough);
}

TEST_F(PlayHistoryTest, RestartGoesOnWithAnUnsolvedPuzzle)
{
    // One move is made, so the board is left unsolved before it is entered with a bookmark.
    ASSERT_EQ(1, board().tryMove(CellPos{0, 0}, 1, 0, true, 0, 1.0f));
    board().hintedThrough = 1;
    board().undoCount = 2;
    board().carriedFlag = 1;
    board().recordPlayedPuzzle(false, true, kGameFreePlay);
    ASSERT_EQ(1, host.history.size());

    Board again;
    again.record = recordOf(kHistoryPuzzle);
    again.level = 5;
    // Restarting an unsolved entry takes up the game where it stopped: id, scheme, play time,
    // hints, undos and carriedFlag come from the entry. The entry gains the replayed bit 4 and
    // loses bookmark bit 8. replayFlag stays 0.
    again.restartPuzzle(host.history[0]);
    EXPECT_EQ(4, host.history[0].flags & 12);   // replayed, bookmark cleared
    EXPECT_EQ(4, again.furballCount());
    EXPECT_EQ(50007, again.puzzleId);
    EXPECT_EQ(2, again.scheme);
    EXPECT_EQ(42000, again.elapsedMs());
    EXPECT_EQ(1, again.hintedThrough);
    EXPECT_EQ(2, again.undoCount);
    EXPECT_EQ(1, again.carriedFlag);
    EXPECT_EQ(0, again.replayFlag);
    // A new entry is allowed after a replayed one of the same puzzle.
    again.startTime -= 1000;
    // This entry is accepted even though it is the same puzzle as the one just entered.
    again.recordPlayedPuzzle(true, false, kGameFreePlay);
    EXPECT_EQ(2, host.history.size());
}

TEST_F(PlayHistoryTest, RestartOfASolvedPuzzleStartsAfresh)
{
    board().recordPlayedPuzzle(true, false, kGameArcade);
    Board again;
    again.record = recordOf(kHistoryPuzzle);
    // For a solved entry, the restart leaves the entry's flags at 2 and marks the board as a
    // replay (replayFlag 1). Play time and undo count start again from 0.
    again.restartPuzzle(host.history[0]);
    EXPECT_EQ(2, host.history[0].flags);
    EXPECT_EQ(1, again.replayFlag);
    EXPECT_EQ(0, again.elapsedMs());
    EXPECT_EQ(0, again.undoCount);
}

namespace {

// The last puzzle of a Free Play level: the game around the board is Free Play and nothing is left to play.
// The alerts opened are real dialogs, built with the test's drawing context.
class FreePlayLevelEndTest : public PlayHistoryTest {
protected:
    void SetUp() override
    {
        PlayHistoryTest::SetUp();
        // The alerts built at level end need a ready drawing context.
        ASSERT_TRUE(testGlContext().isReady());
        gMenuStack.deleteAllMenus();
        // -1 means the Frenzy news has not been shown yet. The level-end tests check whether this
        // turns into 1.
        settings.frenzyUnlocked = -1;
        host.gameType = kGameFreePlay;
        host.gameLevel = 9;
        host.puzzlesLeft = 0;
        // Level 9 in both the host and the puzzle id. Puzzles left is 0, so finishing this puzzle
        // ends the level.
        startPuzzle(board(), 90007);
    }

    void TearDown() override
    {
        gMenuStack.deleteAllMenus();
        PlayHistoryTest::TearDown();
    }

    // Counts host events equal to {3, 1600}. Each level end checked here adds exactly one.
    int yays() const
    {
        int count = 0;
        for (const FakeBoardHost::Event& e : host.events)
            if (e == FakeBoardHost::Event{3, 1600})
                count++;
        return count;
    }
};

} // namespace

TEST_F(FreePlayLevelEndTest, CompletedLevelOpensThePopupAndOpensFrenzyOnce)
{
    // At level 9 the first completion opens the level popup and sets frenzyUnlocked to 1. It also
    // pushes one alert that has no callback and has cell 0 for closing it.
    board().recordPlayedPuzzle(true, false, kGameFreePlay);
    EXPECT_EQ(1, host.levelPopups);
    EXPECT_EQ(1, settings.frenzyUnlocked);
    ASSERT_EQ(1, gMenuStack.size());
    CustomAlertView* frenzy = dynamic_cast<CustomAlertView*>(gMenuStack.top());
    ASSERT_NE(nullptr, frenzy);
    EXPECT_EQ(nullptr, frenzy->callback);
    EXPECT_NE(nullptr, frenzy->findCell(0)) << "it can be closed";
    EXPECT_EQ(1, yays());

    // The next completion (the same level shown again, say) opens the popup, not the Frenzy news.
    Board next;
    startPuzzle(next, 90008);
    // frenzyUnlocked is already 1, so no second alert is stacked. The popup and the event still
    // come a second time.
    next.recordPlayedPuzzle(true, false, kGameFreePlay);
    EXPECT_EQ(2, host.levelPopups);
    EXPECT_EQ(1, gMenuStack.size());
    EXPECT_EQ(2, yays());
}

TEST_F(FreePlayLevelEndTest, FrenzyNewsOnlyAboveLevel8)
{
    // The puzzle and the host are moved to level 8. The popup and the event still happen, but no
    // Frenzy alert is shown and frenzyUnlocked stays at -1.
    startPuzzle(board(), 80007);
    host.gameLevel = 8;
    board().recordPlayedPuzzle(true, false, kGameFreePlay);
    EXPECT_EQ(1, host.levelPopups);
    EXPECT_EQ(-1, settings.frenzyUnlocked);
    EXPECT_EQ(0, gMenuStack.size());
    EXPECT_EQ(1, yays());
}

TEST_F(FreePlayLevelEndTest, EvenAPuzzleThatIsNotEnteredCompletesTheLevel)
{
    // A replayed board is kept out of the history, yet finishing it still counts as the level's
    // end.
    board().replayFlag = 1;
    board().recordPlayedPuzzle(true, false, kGameFreePlay);
    EXPECT_EQ(0, host.history.size());
    EXPECT_EQ(1, host.levelPopups);
}

TEST_F(FreePlayLevelEndTest, NoPopupOutsideAFreePlayLevelsEnd)
{
    struct Case {
        const char* name;
        int gameType, gameLevel, puzzlesLeft;
        bool gameRuns;
    };
    // Each case breaks one of the level-end conditions: the game mode, puzzles left, a level past
    // the last one, or no game running.
    const Case cases[] = {
        {"Arcade", kGameArcade, 9, 0, true},
        {"Challenge", kGameChallenge, 9, 0, true},
        {"puzzles left", kGameFreePlay, 9, 1, true},
        {"past the last level", kGameFreePlay, 31, 0, true},
        {"no game", kGameFreePlay, 9, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.gameType = c.gameType;
        host.gameLevel = c.gameLevel;
        host.puzzlesLeft = c.puzzlesLeft;
        host.gameRuns = c.gameRuns;
        startPuzzle(board(), 90007);
        board().startTime -= 1000;
        // The entry's game type follows the case, so the Arcade and Challenge cases are not
        // entered as Free Play.
        board().recordPlayedPuzzle(true, false, c.gameType);
        EXPECT_EQ(0, host.levelPopups);
        EXPECT_EQ(-1, settings.frenzyUnlocked);
        EXPECT_EQ(0, gMenuStack.size());
        EXPECT_EQ(0, yays());
    }
    // At least one entry is made, because a repeat of the same puzzle right after itself may be
    // skipped.
    EXPECT_GE(host.history.size(), 1) << "the puzzles are still entered";
}

TEST_F(BoardTest, CellUnderAScreenPoint)
{
    EXPECT_EQ((CellPos{0, 0}), cellAtPoint(3, 73));
    // 92 pixels across and 163 down land in column 1, row 2 when measured from the same corner as
    // (3, 73).
    EXPECT_EQ((CellPos{1, 2}), cellAtPoint(3 + 45 + 44, 73 + 90));
    EXPECT_EQ((CellPos{0, 0}), cellAtPoint(-20, 40));   // truncated toward zero
}

namespace {

// A language whose every text names its id ("T0", "T1", ...), so a text read from the wrong line shows.
class NewLevelTextTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        std::string file;
        // 500 lines "T0".."T499". Line n is text id n, so any id the code reads shows up in the
        // result.
        for (int id = 0; id < 500; id++)
            file += "T" + std::to_string(id) + "\n";
        writeFile("english.txt", file);
        unloadLanguage();
        // The language is loaded from the english.txt just written in the temp folder.
        gLanguage = new Language(kEnglish);
        gSettingsSaveSuppressed = true;
        gSettings = &settings;
    }

    void TearDown() override
    {
        unloadLanguage();
        // gSettings points at this fixture's member, which is destroyed with the fixture, so the
        // global pointer is cleared first.
        gSettings = nullptr;
        TempFolderTest::TearDown();
    }

    Settings settings;
};

} // namespace

TEST_F(NewLevelTextTest, EachLevelHasItsTextAndChallengeAddsItsWords)
{
    const struct {
        int level;
        const char* text;            // the other modes
        const char* challengeText;
    } cases[] = {
        {0, "T433", "T433"},     {1, "T433", "T433"},     {5, "T437", "T437T463"}, {6, "T438", "T438T437"},
        {7, "T439", "T439T438"}, {8, "T440", "T440"},     {10, "T442", "T442T464"},
    };
    for (const auto& c : cases) {
        settings.gameMode = kGameArcade;
        EXPECT_STREQ(c.text, newLevelText(c.level).c_str()) << "level " << c.level;
        settings.gameMode = kGameChallenge;
        EXPECT_STREQ(c.challengeText, newLevelText(c.level).c_str()) << "Challenge level " << c.level;
    }
}
