/*
 * Tests KelzoGame, the application object, through the interfaces it shows to boards, modes and
 * reports, each of which answers from the game that setCurrentGame made current or does nothing
 * when there is none. The tests share global state (gGameClock, gAbSettings, gSettings,
 * gMenuStack, gScoreBoard): the fixture restarts the clock at 1000 ms, and tests that change other
 * globals put them back. Dialog tests need a ready GL context and the data folder, because their
 * alerts are really built, laid out and logged.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "Core/File.h"
#include "Core/GameClock.h"
#include "board/Board.h"
#include "board/MovingFurball.h"
#include "board/ScoreBoard.h"
#include "game/KelzoGame.h"
#include "modes/FreePlayNewLevelPopup.h"
#include "tests/modes/PlainTestGame.h"
#include "settings/AbSettings.h"
#include "settings/ReportFacts.h"
#include "settings/Settings.h"
#include "tests/graphics/GlTestContext.h"
#include "ui/MenuStack.h"

namespace {

// Each test starts from a fresh, running global clock at 1000 ms, so expected due times such as
// 1090 and 1250 are counted from 1000.
class KelzoGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gGameClock = GameClock();
        gGameClock.updateAt(1000);
    }
};

// Whether the log's tap list of `what` ("alert 2") names a child tagged `tag`.
bool tapListHas(const std::string& log, const std::string& what, int tag)
{
    // The label is searched with a leading space and its list ends at the next newline; a missing
    // label means the tap list was never logged.
    const size_t start = log.find(" " + what + " taps:");
    if (start == std::string::npos)
        return false;
    // A trailing space is added, and each tag is matched as " N:", so tag 1 cannot match inside "
    // 11:". If there is no newline, substr simply stops at the end of the log.
    const std::string list = log.substr(start, log.find('\n', start) - start) + " ";
    return list.find(" " + std::to_string(tag) + ":") != std::string::npos;
}

}  // namespace

TEST_F(KelzoGameTest, ProgressBarSitsLowOnTheSplash)
{
    KelzoGame game;
    float position[2], size[2];
    game.progressBarRect(position, size);
    EXPECT_EQ(position[0], 60);
    EXPECT_EQ(position[1], 400);
    EXPECT_EQ(size[0], 200);
    EXPECT_EQ(size[1], 8);
}

// A menu that stops the game for a while resumes the clock only when it was
// running before it paused it.
TEST_F(KelzoGameTest, PauseClockResumesOnlyWhatItPaused)
{
    struct Case {
        bool pausedBefore;
        bool pausedAfter;
    };
    // A running clock is paused and then resumed; a clock that was already paused stays paused,
    // because resumeClock undoes only a pause that pauseClock made itself.
    const Case cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        KelzoGame game;
        // The fixture's SetUp runs once per test, so each case restarts the global clock itself.
        gGameClock = GameClock();
        gGameClock.updateAt(1000);
        if (c.pausedBefore)
            gGameClock.pause();
        game.pauseClock();
        EXPECT_TRUE(gGameClock.paused);
        game.resumeClock();
        EXPECT_EQ(gGameClock.paused, c.pausedAfter) << c.pausedBefore;
    }
}

TEST_F(KelzoGameTest, ClockHelpersOnlyChangeWhatNeedsIt)
{
    KelzoGame game;
    game.resumeClockIfPaused();
    EXPECT_FALSE(gGameClock.paused);
    game.pauseClockIfRunning();
    EXPECT_TRUE(gGameClock.paused);
    const int32_t pausedAt = gGameClock.pausedAt;
    // The clock moves on while paused, so a second pause that restarted would give a different
    // pausedAt.
    gGameClock.updateAt(5000);
    game.pauseClockIfRunning();   // already paused: the pause keeps its start
    EXPECT_EQ(gGameClock.pausedAt, pausedAt);
    game.resumeClockIfPaused();
    EXPECT_FALSE(gGameClock.paused);
}

TEST_F(KelzoGameTest, ReportFactsTellOfTheHistoryAndTheBoardInPlay)
{
    KelzoGame game;
    ReportFactsI& facts = game;
    int elapsed = 0, undos = 0, kind = 0, flags = 0;
    bool hasMove = false;
    // With no current game there is no board to report.
    EXPECT_FALSE(facts.currentBoard(&elapsed, &undos, &hasMove));

    // playHistoryRecord reports the record's second, third and sixth values: 4500, 2 and 4.
    game.history.append(HistoryRecord{10001, 4500, 2, 0, 0, 4, 0, 1});
    ASSERT_EQ(facts.playHistoryCount(), 1);
    facts.playHistoryRecord(0, &elapsed, &kind, &flags);
    EXPECT_EQ(elapsed, 4500);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(flags, 4);

    // keptGames owns the game; setCurrentGame only points at it.
    game.keptGames[kGameArcade].reset(new PlainTestGame(nullptr, false));
    game.setCurrentGame(game.keptGames[kGameArcade].get());
    EXPECT_FALSE(facts.currentBoard(&elapsed, &undos, &hasMove));   // a game without a board
    game.currentGame->board.reset(new Board());
    Board& board = *game.currentGame->board;
    BoardCell furball = {};
    furball.colour = 1;
    // Two same-coloured furballs on row 1, at x 1 and 4, are enough for currentBoard to report a
    // possible move.
    board.placeFurballAt(1, 1, furball);
    board.placeFurballAt(4, 1, furball);
    board.undoCount = 3;
    ASSERT_TRUE(facts.currentBoard(&elapsed, &undos, &hasMove));
    EXPECT_EQ(undos, 3);
    EXPECT_TRUE(hasMove);
}

namespace {

// A game that remembers what the board told it.
class ListeningGame : public PlainTestGame {
public:
    ListeningGame() : PlainTestGame(nullptr, false) {}
    // Records each chainLeftBoard flag in the order the host passes them, so the test can check
    // both the forwarding and its order.
    void onMoveMade(bool chainLeftBoard) override { moves.push_back(chainLeftBoard); }
    void puzzleSolved(bool* advance, bool*) override
    {
        finished++;
        *advance = false;
    }
    std::vector<bool> moves;
    int finished = 0;
};

}  // namespace

TEST_F(KelzoGameTest, AsBoardHostItAnswersFromTheGameInPlay)
{
    KelzoGame game;
    BoardHost& host = game;
    EXPECT_FALSE(host.hasCurrentGame());
    EXPECT_EQ(host.currentGameBoard(), nullptr);
    EXPECT_FALSE(host.outOfMoves());
    EXPECT_EQ(host.hintsLeft(), 0);
    // With no current game, these calls must return quietly.
    host.tellMoveMade(true);   // no game: nobody to tell
    host.puzzleFinished();

    ListeningGame* listening = new ListeningGame();
    // ownedGame takes ownership and frees the game when the KelzoGame goes; setCurrentGame only
    // points at it.
    game.ownedGame.reset(listening);
    game.setCurrentGame(listening);
    listening->hintsRemaining = 4;
    EXPECT_TRUE(host.hasCurrentGame());
    EXPECT_EQ(host.currentGameBoard(), nullptr);   // a game without a board
    EXPECT_EQ(host.hintsLeft(), 4);
    listening->movesRemaining = 0;
    EXPECT_TRUE(host.outOfMoves());
    listening->movesRemaining = 1;
    EXPECT_FALSE(host.outOfMoves());
    host.tellMoveMade(true);
    host.tellMoveMade(false);
    EXPECT_EQ(listening->moves, (std::vector<bool>{true, false}));
    host.puzzleFinished();
    EXPECT_EQ(listening->finished, 1);
    listening->board.reset(new Board());
    EXPECT_EQ(host.currentGameBoard(), listening->board.get());

    game.history.append(HistoryRecord{10001, 4500, 2, 0, 0, 4, 0, 1});
    EXPECT_EQ(&host.playedPuzzles(), &game.history);

    // Only ScreenPlaying counts as the play screen, and only ScreenHowToPlay counts as the
    // instruction screen.
    struct Screen {
        int id;
        bool playing, instruction;
    } screens[] = {{ScreenGameIntro, false, false},
                   {ScreenPlaying, true, false},
                   {ScreenHowToPlay, false, true}};
    for (const Screen& s : screens) {
        game.currentScreen = ScreenId(s.id);
        EXPECT_EQ(host.onPlayScreen(), s.playing) << s.id;
        EXPECT_EQ(host.onInstructionScreen(), s.instruction) << s.id;
    }
}

TEST_F(KelzoGameTest, AsBoardHostItKeepsTipsEventsFurballsAndTheInstruction)
{
    KelzoGame game;
    BoardHost& host = game;
    // The tips' spacing rule: the reminder after a tap passes at the second ask.
    EXPECT_FALSE(host.shouldShowTip(30, 0, 3, 6));
    EXPECT_TRUE(host.shouldShowTip(30, 0, 3, 6));
    TipParams params;
    params.delayMs = 450;
    host.showTip(30, params);
    EXPECT_TRUE(game.tips.isOpen(30));
    EXPECT_EQ(game.tips.lastParams().delayMs, 450);
    EXPECT_FALSE(host.shouldShowTip(33, 1, 3, 999));   // refused while a tip is open
    host.dismissTip(30);
    EXPECT_FALSE(game.tips.isOpen(30));
    // resetTipCounters restarts the tips' quiet time at the given moment.
    host.resetTipCounters(4321);
    EXPECT_EQ(game.tips.quietFrom(), 4321);

    // Events fall due with the frame's 100 ms lead: asked for at 1000 ms, 190 ms on, one is due at 1090 ms.
    ASSERT_EQ(gGameClock.now(), 1000);
    host.scheduleEvent(6, 190);
    ASSERT_EQ(game.timedEvents.size(), 1);
    EXPECT_EQ(game.timedEvents.at(0).kind, 6);
    EXPECT_EQ(game.timedEvents.at(0).dueMs, 1090);
    // Challenge's and Frenzy's end-of-level sounds come without the lead.
    GameHost& gameHost = game;
    // 1000 ms now plus 250 gives 1250, with no lead taken off.
    gameHost.appendTimedEvent(9, 250);
    ASSERT_EQ(game.timedEvents.size(), 2);
    EXPECT_EQ(game.timedEvents.at(1).kind, 9);
    EXPECT_EQ(game.timedEvents.at(1).dueMs, 1250);

    // Furballs in flight join the current game's board; without one they are dropped.
    BoardCell furball = {};
    furball.colour = 2;
    // There is no current game yet, so this furball is dropped; the size of 1 checked below proves
    // it.
    host.addMovingFurball(furball, 1, 0, CellPos{0, 3}, CellPos{0, 3}, CellPos{2, 3}, false, 70, 1.2f, false);
    game.ownedGame.reset(new PlainTestGame(nullptr, false));
    game.setCurrentGame(game.ownedGame.get());
    game.currentGame->board.reset(new Board());
    host.addMovingFurball(furball, 1, 0, CellPos{0, 3}, CellPos{0, 3}, CellPos{2, 3}, false, 70, 1.2f, false);
    const Array<MovingFurball>& moving = game.currentGame->board->movingFurballs;
    ASSERT_EQ(moving.size(), 1);
    EXPECT_EQ(moving[0].target, (CellPos{2, 3}));
    EXPECT_EQ(moving[0].delayMs, 70);

    // The guided instruction.
    EXPECT_EQ(host.instructionStep(), -1);
    host.advanceTutorial();
    EXPECT_EQ(game.tutorialStep, -1);   // not running: stays off
    // A step of 49 stands for a running tutorial; a misthrow marks one undo as pending, and
    // advancing then moves the step to 50.
    game.tutorialStep = 49;
    EXPECT_EQ(host.instructionStep(), 49);
    host.noteInstructionMisthrow();
    EXPECT_EQ(game.tutorialUndoPending, 1);
    host.advanceTutorial();
    EXPECT_EQ(game.tutorialStep, 50);
}

namespace {

// The experiment values a hint move is presented by.
struct HintValues {
    int ddh, nhq, nhd, nhs, nhf;
};

class PlayMoveTest : public KelzoGameTest {
protected:
    void SetUp() override
    {
        KelzoGameTest::SetUp();
        // The five hint values are global; they are saved here so TearDown can restore whatever
        // use() changed.
        saved = {gAbSettings.ddh, gAbSettings.nhq, gAbSettings.nhd, gAbSettings.nhs, gAbSettings.nhf};
    }
    void TearDown() override { use(saved); }

    // A game at `level` on a board of furballs at (0, 4), (3, 4) and (6, 4).
    static void prepare(KelzoGame& game, int level)
    {
        game.ownedGame.reset(new PlainTestGame(nullptr, false));
        game.setCurrentGame(game.ownedGame.get());
        game.currentGame->level = level;
        game.currentGame->board.reset(new Board());
        BoardCell furball = {};
        furball.colour = 1;
        // Three furballs of one colour on row 4. A move played at once leaves 2 of them, while a
        // marked hint leaves all 3.
        for (int x : {0, 3, 6})
            game.currentGame->board->placeFurballAt(x, 4, furball);
    }

    static void use(const HintValues& v)
    {
        gAbSettings.ddh = v.ddh;
        gAbSettings.nhq = v.nhq;
        gAbSettings.nhd = v.nhd;
        gAbSettings.nhs = v.nhs;
        gAbSettings.nhf = v.nhf;
    }

    HintValues saved{};
};

}  // namespace

// A hint is played at once, or marked on the board and explained by a tip
// whose kind, time and place the experiment values choose.
TEST_F(PlayMoveTest, AHintMoveIsPlayedOrMarkedAndExplained)
{
    // From the cases: ddh 9 plays the move at once. ddh 12 marks it with tip 58 up to level 2 but
    // not at level 3, and ddh 15 still marks it at level 30. nhd 1 makes the tip a direction
    // arrow: 59 right, 60 left, 61 up, 62 down (flipped). nhq 2 shortens the tip to 4000 ms shown
    // and 1500 ms fade. With nhs 1 and ddh 10, edge moves get an arrow shown for 9000 ms, while
    // nhs 0 leaves them without a tip.
    struct Case {
        const char* what;
        HintValues values;
        int level;
        MoveEntry move;
        bool playedAtOnce;
        int tip;   // -1 none
        int showMs, fadeOutMs;
        bool flipped;
    } cases[] = {
        {"played at once", {9, 0, 0, 0, 0}, 1, MoveEntry{0, 4, 0, 0, 1, 0}, true, -1, 0, 0, false},
        {"plain tip", {12, 0, 0, 0, 0}, 2, MoveEntry{3, 4, 0, 0, -1, 0}, false, 58, 5000, 1800, false},
        {"above the level limit", {12, 0, 0, 0, 0}, 3, MoveEntry{3, 4, 0, 0, -1, 0}, false, -1, 0, 0, false},
        {"no limit past 14", {15, 0, 0, 0, 0}, 30, MoveEntry{3, 4, 0, 0, -1, 0}, false, 58, 5000, 1800, false},
        {"arrow right, shorter", {12, 2, 1, 0, 1}, 1, MoveEntry{3, 4, 0, 0, 1, 0}, false, 59, 4000, 1500, false},
        {"arrow down, flipped", {12, 0, 1, 0, 0}, 1, MoveEntry{3, 4, 0, 0, 0, 1}, false, 62, 5000, 1800, true},
        {"arrow up", {12, 0, 1, 0, 0}, 1, MoveEntry{3, 4, 0, 0, 0, -1}, false, 61, 5000, 1800, false},
        {"edge move forced", {10, 0, 0, 1, 0}, 9, MoveEntry{0, 4, 0, 0, 1, 0}, false, 59, 9000, 1800, false},
        {"edge move from the right forced", {10, 0, 0, 1, 0}, 9, MoveEntry{6, 4, 0, 0, -1, 0}, false, 60, 9000, 1800,
         false},
        {"edge move like any other with nhs 0", {10, 0, 0, 0, 0}, 9, MoveEntry{0, 4, 0, 0, 1, 0}, false, -1, 0, 0,
         false},
    };
    for (const Case& c : cases) {
        KelzoGame game;
        prepare(game, c.level);
        use(c.values);
        // playMove either removes a furball now, or sets board.hint.active and opens at most one
        // tip.
        game.playMove(c.move);
        Board& board = *game.currentGame->board;
        EXPECT_EQ(c.playedAtOnce ? 2 : 3, board.furballCount()) << c.what;
        EXPECT_EQ(!c.playedAtOnce, bool(board.hint.active)) << c.what;
        EXPECT_EQ(c.tip != -1, game.tips.isOpen(c.tip)) << c.what;
        EXPECT_EQ(c.tip == -1 ? 0 : 1, game.tips.openCount()) << c.what;
        if (c.tip != -1) {
            const TipParams& params = game.tips.lastParams();
            EXPECT_EQ(c.showMs, params.showMs) << c.what;
            // Every tip case shows after 100 ms, at scale 0.75.
            EXPECT_EQ(100, params.delayMs) << c.what;
            EXPECT_EQ(c.fadeOutMs, params.fadeOutMs) << c.what;
            EXPECT_FLOAT_EQ(0.75f, params.scale) << c.what;
            EXPECT_EQ(c.flipped, params.flipArrow != 0) << c.what;
            // The tip points at the cell above the move, or at the move's own cell when the arrow
            // is flipped; then it is offset by 22 and 46 pixels. For "arrow up", move (3, 4)
            // anchors at cell (3, 3); for "arrow down", it anchors at (3, 4).
            const ScreenPoint at = cellToScreen(game.graphics, c.move.x, c.flipped ? c.move.y : c.move.y - 1);
            EXPECT_EQ(int(at.x) + 22, params.x) << c.what;
            EXPECT_EQ(int(at.y) + 46, params.y) << c.what;
        }
    }
}

// The focus goes during the tutorial: the settings are kept, the tutorial
// board never reaches the state files.
TEST_F(KelzoGameTest, PausingOnTheHowToPlayScreenKeepsOnlyTheSettings)
{
    // mkdtemp fills in the X's and creates a fresh folder under the working directory, so the
    // files checked below can only come from this pause.
    char folder[] = "kelzo_pause_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string base = std::string(folder) + "/";
    // The test's Settings writes into the temporary folder and is swapped into gSettings for the
    // pause to save; the previous one is restored afterwards.
    Settings* global = new Settings((base + "settings.dat").c_str(), String("test-device"));
    Settings* before = gSettings;
    gSettings = global;
    {
        KelzoGame game;
        game.statePath = String((base + "gameState.dat").c_str());
        // On the how-to-play screen, pause writes settings.dat but must not write gameState.dat
        // for the tutorial board.
        game.currentScreen = ScreenHowToPlay;
        global->sliderB = 0.25f;
        game.pause();
        EXPECT_TRUE(fileExists((base + "settings.dat").c_str()));
        EXPECT_FALSE(fileExists((base + "gameState.dat").c_str()));
        game.statePath = String();
    }
    gSettings = before;
    delete global;
    // Every file pause might have written is removed, gameState.dat0 included, so rmdir finds the
    // folder empty.
    for (const char* leaf : {"settings.dat", "gameState.dat", "gameState.dat0"})
        remove((base + leaf).c_str());
    rmdir(folder);
}

TEST_F(KelzoGameTest, AsBoardHostItOpensTheFreePlayPopupHeldBackOnlyTheFirstTime)
{
    ASSERT_TRUE(testGlContext().isReady());   // the dialogs are built for real
    // Menus left by earlier tests are cleared, so gMenuStack.top() is the dialog this test opens.
    gMenuStack.deleteAllMenus();
    KelzoGame game;
    BoardHost& host = game;
    // With no current game, the type is -1 and the level is 0.
    EXPECT_EQ(host.currentGameType(), -1);
    EXPECT_EQ(host.currentGameLevel(), 0);
    PlainTestGame* freePlay = new PlainTestGame(nullptr, false);
    freePlay->settings.gameMode = kGameFreePlay;
    freePlay->level = 12;
    game.ownedGame.reset(freePlay);
    game.setCurrentGame(freePlay);
    EXPECT_EQ(host.currentGameType(), kGameFreePlay);
    EXPECT_EQ(host.currentGameLevel(), 12);

    // At level 12 the ordinary new-level popup opens: alert 2, whose Next Level button is tag 1.
    game.currentLevel = 12;
    testing::internal::CaptureStdout();
    host.showFreePlayNewLevelPopup();
    // Logged with its buttons, as the walks through the game by its log need: Next Level is tag 1.
    const std::string popupLog = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(tapListHas(popupLog, "alert 2", 1)) << popupLog;
    EXPECT_TRUE(freePlay->levelPopupShown);
    EXPECT_EQ(game.currentAlertId, FreePlayNewLevelPopup::kPopupAlertId);
    FreePlayNewLevelPopup* first = dynamic_cast<FreePlayNewLevelPopup*>(gMenuStack.top());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->level, 12);
    // The first showing waits kDelayMs. The second, after levelPopupShown has been set, opens with
    // kShownAtOnce.
    EXPECT_EQ(first->startDelayMs, FreePlayNewLevelPopup::kDelayMs);
    EXPECT_EQ(first->callback, static_cast<AlertViewCallbackI*>(&game));   // its answer reaches the game
    gMenuStack.deleteAllMenus();
    host.showFreePlayNewLevelPopup();
    ASSERT_NE(gMenuStack.top(), nullptr);
    EXPECT_EQ(static_cast<CustomAlertView*>(gMenuStack.top())->startDelayMs, FreePlayNewLevelPopup::kShownAtOnce);
    gMenuStack.deleteAllMenus();

    // At level 30 the final alert (alert 14, tag 0) opens instead, as a plain CustomAlertView that
    // still answers to the game.
    game.currentLevel = 30;
    testing::internal::CaptureStdout();
    host.showFreePlayNewLevelPopup();
    const std::string finalLog = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(tapListHas(finalLog, "alert 14", 0)) << finalLog;
    EXPECT_EQ(game.currentAlertId, FreePlayNewLevelPopup::kFinalAlertId);
    EXPECT_EQ(dynamic_cast<FreePlayNewLevelPopup*>(gMenuStack.top()), nullptr);
    ASSERT_NE(dynamic_cast<CustomAlertView*>(gMenuStack.top()), nullptr);
    EXPECT_EQ(static_cast<CustomAlertView*>(gMenuStack.top())->callback, static_cast<AlertViewCallbackI*>(&game));
    gMenuStack.deleteAllMenus();
}

TEST_F(KelzoGameTest, AnOpenDialogTakesTheTouchesBeforeTheBoard)
{
    ASSERT_TRUE(testGlContext().isReady());
    gMenuStack.deleteAllMenus();
    KelzoGame game;
    game.currentScreen = ScreenPlaying;
    PlainTestGame* plain = new PlainTestGame(nullptr, false);
    game.ownedGame.reset(plain);
    game.setCurrentGame(plain);
    plain->board.reset(new Board());
    Board& board = *plain->board;

    // The working directory is saved, because the dialog loads its pictures and font relative to
    // KELZO_DATA_DIR; it is restored right after construction.
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(KELZO_DATA_DIR), 0);   // the dialog's pictures and font
    AlertOptions options;
    options.noAnimation = 1;
    // noAnimation and the render below give the OK button its final place, so its centre can be
    // touched.
    CustomAlertView* alert = new CustomAlertView(nullptr, "News", "Frenzy is open.", "OK", nullptr, nullptr, options);
    ASSERT_EQ(chdir(here), 0);
    alert->render();
    // Cell 0 holds the OK button; the touch point is the centre of its element.
    const ViewChild* ok = alert->cellChild(alert->findCell(0));
    ASSERT_NE(ok, nullptr);
    const TouchPoint button{ok->element->x + ok->element->width() / 2, ok->element->y + ok->element->height() / 2};

    // While the dialog is open, every touch goes to it, so board.touchActive stays 0. Only the
    // release (2) over the button closes it, and a release beside it leaves the stack at one menu.
    game.handleTouch(0, TouchPoint{100, 200}, TouchPoint{});
    EXPECT_EQ(board.touchActive, 0) << "the board under the dialog sees nothing";
    game.handleTouch(2, TouchPoint{100, 200}, TouchPoint{});
    EXPECT_EQ(gMenuStack.size(), 1) << "a tap beside the button leaves the dialog open";
    game.handleTouch(0, button, TouchPoint{});
    EXPECT_EQ(board.touchActive, 0);
    game.handleTouch(2, button, TouchPoint{});
    EXPECT_EQ(gMenuStack.size(), 0);
    game.handleTouch(0, TouchPoint{100, 200}, TouchPoint{});
    EXPECT_EQ(board.touchActive, 1) << "with the dialog gone the board has the touches again";
    gMenuStack.deleteAllMenus();
}

// A new application object composes its own score board: the old one's cache is not drawn for it.
TEST_F(KelzoGameTest, DestroyingTheApplicationStartsTheScoreBoardOver)
{
    // 7 is set on the global score board; destroying a KelzoGame must change the key, so the next
    // application builds its board afresh.
    gScoreBoard.key = 7;
    { KelzoGame game; }
    EXPECT_NE(gScoreBoard.key, 7);
}
