/*
 * Runs the Challenge ladder. Each level is a run of puzzles, timed against a par or graded by
 * medal while medals are on. setUpLevel resets the hints, the run clock, the puzzle count and par
 * for the level. showLevelIntro and showResult open the between-levels popup, and
 * alertButtonClicked sends its answer to answerResult or answerIntro according to resultPending.
 * puzzleSolved either banks a puzzle's time or ends the run with the result. The popup answers
 * only set flags such as restartPending and introTipsPending, and drawHud acts on them at its next
 * call, after applying the hurry and time-up rules.
 */
#include "modes/ChallengeGame.h"

#include <algorithm>

#include "Core/Language.h"
#include "board/Board.h"
#include "board/NumberDisplay.h"
#include "modes/ArcadeRules.h"
#include "modes/BetweenLevelsPopup.h"
#include "modes/ChallengeBests.h"
#include "modes/ChallengeRules.h"
#include "modes/GameHost.h"
#include "modes/MedalIndicator.h"
#include "settings/AbSettings.h"
#include "settings/Statistics.h"

namespace {

// Timed event kinds.
const int kEventFailed = 0;
const int kEventYay = 3;
const int kEventHurry = 10;
// The result sound comes 1200 ms after the level ends. The hurry warning sounds twice, the second
// time 1000 ms after the first.
const int kResultEventDelayMs = 1200;
const int kHurryRepeatMs = 1000;

// How long the result popup waits after the level ends.
const int kResultDelayMs = 800;

// Tips.
const int kTipLevelAgain = 19;
const int kTipTimeUp = 29;
const int kTipHurryEarly = 32;
// Presented in this order when a resumed intro is answered, unless medals are on or the lt
// variation is 3 or higher.
const int kIntroTips[] = {0, 1, 4, 5};
// The early hurry tip needs over 68% of par used and a level below 7.
const float kHurryTipFraction = 0.68f;
const int kHurryTipBelowLevel = 7;
const int kLongIntroTipsFrom = 3;   // "_lt_" from here on shows no intro tips

// Medals count as on whenever ncm is positive. Medal mode drops par timing and the hurry and
// time-up rules.
bool medalsOn() { return gAbSettings.ncm > 0; }

// Keeps every level, a saved one included, within the ladder's range.
int clampLevel(int level) { return std::clamp(level, kChallengeFirstLevel, kChallengeLastLevel); }

String duration(int seconds) { return formatDurationText(seconds); }

void scheduleEvent(int kind, int delayMs)
{
    if (gGameHost)
        gGameHost->scheduleEvent(kind, delayMs);
}

// The result sounds come exactly on time, without the lead of scheduled events.
void appendEvent(int kind, int delayMs)
{
    if (gGameHost)
        gGameHost->appendTimedEvent(kind, delayMs);
}

// The heads-up display's places: the numbers' boxes, the clock and the restart button.
const float kChallengeLeftX = 64.0f;
const float kChallengeLevelX = 161.0f;
const int kChallengeClockX = 242;
const int kChallengeClockSize = 36;
const int kChallengeRestartX = 237;
const int kChallengeRestartWidth = 33;

// Draws the value at x on the heads-up line at height 36; levelStyle selects the level box's look.
void drawNumber(int value, float x, bool levelStyle)
{
    NumberDisplay number;
    number.init(value, 100, levelStyle, x, 36, 1.0f);
    number.draw();
}

} // namespace

// Medal mode forces difficulty 0 in this game's settings copy and in the global settings before
// the start level is chosen.
ChallengeGame::ChallengeGame(GameGraphics* graphics) : CurrentGameI(graphics)
{
    ensurePersonalBestsLoaded();
    if (medalsOn()) {
        settings.difficulty = 0;
        if (gSettings)
            gSettings->difficulty = 0;
    }
    level = clampLevel(challengeStartLevel(settings.difficulty, settings.startLevel, gAbSettings.ncm));
    setUpLevel();
}

// Forgets this game as the popup's callback first, so a popup answered later can't reach it, and
// then writes the bests.
ChallengeGame::~ChallengeGame()
{
    BetweenLevelsPopup::forgetCallback(this);
    savePersonalBests();
}

bool ChallengeGame::hasProgress()
{
    return challengeHasProgress(level, difficulty(), movesRemaining, puzzleSize());
}

String ChallengeGame::modeName() { return getText(15); }

int ChallengeGame::puzzleSize() { return challengePuzzleCount(level, settings.levelRepeatsVariation); }

void ChallengeGame::startNewLevel(const LevelRecord* recent1, const LevelRecord* recent2, const LevelRecord* recent3)
{
    CurrentGameI::startNewLevel(recent1, recent2, recent3);
    // Each new board gets its own hurry warning.
    hurryWarned_ = false;
}

bool ChallengeGame::saveState(StreamOut& out) { return writeInt32(out, accumulatedMs); }

bool ChallengeGame::loadState(StreamIn& in)
{
    int value = 0;
    if (!readInt(in, &value))
        return false;
    // A game the plain stand-in kept ends with the saved-game tag where the run's time now stands: its
    // run starts afresh rather than counting that mark as time.
    accumulatedMs = value == kTag ? 0 : std::max(value, 0);
    // Saved games carry any level the format allows; the ladder has 30.
    level = clampLevel(level);
    // Par depends on the clamped level, so it is recomputed after the clamp.
    par = challengeParTime(level, difficulty(), settings, gAbSettings);
    return true;
}

// Called at construction, on restart, when the intro's start button is pressed and before a
// pending restart's intro. Setting accumulatedMs to 0 starts the run's clock afresh.
void ChallengeGame::setUpLevel()
{
    hintsRemaining = challengeHintsForLevel(level, difficulty(), gAbSettings.ncm, gAbSettings.cmh);
    accumulatedMs = 0;
    movesRemaining = puzzleSize();
    par = challengeParTime(level, difficulty(), settings, gAbSettings);
}

int ChallengeGame::elapsedOfBoard() const { return board.isNull() ? 0 : board->elapsedMs(); }

// The lines give the puzzle count, then hints in medal mode or par otherwise, then the best time
// when one exists (-1 means none). A resumed intro also queues the intro tips for the next
// heads-up draw.
void ChallengeGame::showLevelIntro(bool resume)
{
    Array<String> lines;
    appendLabelledLine(&lines, 240, String::fromInt(puzzleSize()));
    if (medalsOn())
        appendLabelledLine(&lines, 241, String::fromInt(hintsRemaining));
    else
        appendLabelledLine(&lines, 242, duration(par));
    const int best = gChallengeBests.best(difficulty(), level);
    if (best != -1)
        appendLabelledLine(&lines, 243, duration(best));
    const String tip = settings.ltVariation != 0 ? newLevelText(level) : String();
    const String button = getText(resume ? 246 : 247);
    BetweenLevelsPopup::show(formatText(239, int(level)), &lines, String(), getText(medalsOn() ? 245 : 244), tip,
                             this, button.c_str(), nullptr, 0, resume, BetweenLevelsPopup::kNoMedal,
                             false, String());
    // Kept until answerIntro clears it, so resumeWithoutBoard doesn't show the intro again.
    introOpen_ = true;
    if (resume)
        introTipsPending = 1;
}

bool ChallengeGame::resumeWithoutBoard()
{
    // A result still open is answered first; an intro already up is not shown twice.
    if (!introOpen_ && !resultPending)
        showLevelIntro(true);
    return true;
}

// Records the board as played and unfinished, drops it through endLevel, then resets the run and
// shows the starting intro.
void ChallengeGame::restartLevel()
{
    startBoardLevel(false, false);
    endLevel();
    setUpLevel();
    showLevelIntro(false);
}

void ChallengeGame::puzzleSolved(bool* advance, bool* deleteBoard)
{
    const int elapsed = elapsedOfBoard();
    const bool givenUp = !board.isNull() && board->givenUp;
    if (gGameHost) {
        const bool hintedThrough = !board.isNull() && board->hintedThrough > 1;
        // The praise counts as fast when the puzzle took under half the arcade time limit for the
        // level.
        const bool fast = elapsed < arcadeTimeLimitMs(level, 0, settings, gAbSettings) / 2.0f;
        gGameHost->showPraise(hintedThrough, fast, nullptr, 300);
    }
    if (movesRemaining < 1) {
        // Nothing is left to play in this run: it starts over, the rest of the game untouched.
        *advance = false;
        *deleteBoard = false;
        restartLevel();
        return;
    }
    const int total = elapsed + accumulatedMs;
    const bool passes = challengeRunPasses(total, par, gAbSettings.ncm, givenUp);
    // Example: with 5 puzzles left and the run passing, the total is banked and 4 remain. With 1
    // left and passing, the run is recorded instead, and the count stays at 1 until answerResult
    // takes it off. A run that doesn't pass ends here at any count.
    if (movesRemaining > 1 && passes) {
        accumulatedMs = total;
        movesRemaining--;
        showUnlockNotice();
        return;
    }
    int oldBest = -1;
    bool newBest = false;
    const bool recorded = movesRemaining <= 1 && passes;
    if (recorded) {
        appendEvent(kEventYay, kResultEventDelayMs);
        oldBest = gChallengeBests.best(difficulty(), level);
        // Bests are kept in whole seconds; record reports whether this run beat the stored one.
        newBest = gChallengeBests.record(difficulty(), level, total / 1000);
        if (newBest)
            savePersonalBests();
    } else {
        appendEvent(kEventFailed, kResultEventDelayMs);
    }
    showResult(total, givenUp, recorded, oldBest, newBest);
    *advance = false;
    *deleteBoard = false;
    showUnlockNotice();
}

void ChallengeGame::showResult(int totalMs, bool givenUp, bool recorded, int oldBest, bool newBest)
{
    const int seconds = totalMs / 1000;
    // There is no grade unless medals are on and the run wasn't given up.
    const int grade = !medalsOn() || givenUp ? kMedalNone : challengeMedalForTime(totalMs, par, gAbSettings.ncm, nullptr);
    const bool lastLevel = level >= kChallengeLastLevel;
    Array<String> lines;
    String title, second, third, button1, button2;
    if (recorded) {
        title = getText(248);
        if (!medalsOn())
            appendLabelledLine(&lines, 242, duration(par));
        // The earlier best is shown only when it existed and this run beat it.
        const bool beatEarlier = newBest && oldBest != -1;
        appendRunLines(&lines, duration(seconds), duration(gChallengeBests.best(difficulty(), level)),
                       beatEarlier ? duration(oldBest) : String());
        second = getText(lastLevel ? 251 : 252);
        if (!medalsOn() && newBest)
            third = getText(253);
        else if (!medalsOn() && seconds == oldBest)
            third = getText(254);
        button1 = getText(261);
        // The last level offers no second button.
        if (!lastLevel)
            button2 = getText(262);
    } else {
        title = getText(255);
        const int count = puzzleSize();
        const bool solved = !board.isNull() && board->furballCount() == 1 && !givenUp;
        // Reports the puzzles done out of the count; the text differs for a board solved down to
        // one furball.
        second = formatText(solved ? 256 : 257, count - movesRemaining, count) + "\n\n" + getText(258);
        button1 = getText(260);
        button2 = getText(259);
    }
    const String closing = formatText(484, medalName(grade).c_str(), duration(seconds).c_str(), int(level));
    BetweenLevelsPopup::show(title, &lines, second, third, String(), this, button1.c_str(),
                             button2.isEmpty() ? nullptr : button2.c_str(), kResultDelayMs, false, grade,
                             newBest, closing);
    // resultPending sends the next popup answer to answerResult, and levelPassed tells it how to
    // read the buttons.
    resultPending = 1;
    levelPassed = recorded ? 1 : 0;
}

void ChallengeGame::showUnlockNotice() { showFrenzyUnlockedNotice(level); }

void ChallengeGame::alertButtonClicked(int buttonIndex, CustomAlertView*)
{
    if (resultPending)
        answerResult(buttonIndex);
    else
        answerIntro(buttonIndex);
}

// A passed run, or a failed run answered with any button but the first, takes the last puzzle off
// and drops the board. Button 1 on a passed run below the last level moves up a level. Any other
// answer to a passed run, or button 1 on a failed run, replays the level. Button 0 on a failed run
// goes to the main menu and keeps the board.
void ChallengeGame::answerResult(int buttonIndex)
{
    resultPending = 0;
    if (levelPassed || buttonIndex != 0) {
        movesRemaining--;
        board.reset();
    }
    if (levelPassed && buttonIndex == 1 && level < kChallengeLastLevel) {
        restartPending = 1;
        level++;
        gAbSettings.count(StatFinLev);
        // StatLevelC keeps the highest level reached; it is never lowered.
        gAbSettings.setCounter(StatLevelC, std::max(gAbSettings.counter(StatLevelC), int(level)));
    } else if (levelPassed || buttonIndex == 1) {
        restartPending = 1;   // the same level again
    } else if (gGameHost) {
        gGameHost->showMainMenu();
    }
}

void ChallengeGame::answerIntro(int buttonIndex)
{
    introOpen_ = false;
    // Button 0 starts the run: a fresh setup and the first puzzle. On a level below the first
    // unsolved one, the level-again tip may follow, with a limit of 2 or 3 set by extraFlag1.
    if (buttonIndex == 0) {
        setUpLevel();
        if (gGameHost) {
            gGameHost->nextPuzzle(false);
            const int limit = settings.extraFlag1 ? 2 : 3;
            if (level < gGameHost->firstUnsolvedLevelOfSelectedMode() && gGameHost->shouldShowGameTip(kTipLevelAgain, limit, false))
                gGameHost->showTip(kTipLevelAgain, TipParams());
        }
    }
    // Any answer resumes the game clock.
    if (gGameHost)
        gGameHost->resumeGameClock();
}

void ChallengeGame::presentIntroTips()
{
    if (medalsOn() || settings.ltVariation >= kLongIntroTipsFrom || !gGameHost)
        return;
    TipParams params;
    params.showMs = 0;
    for (int id : kIntroTips)
        gGameHost->presentTip(id, params);
}

int ChallengeGame::currentMedal(float* progress)
{
    // With no board, or a board whose clock hasn't started (startTime -1), full gold shows.
    if (board.isNull() || board->startTime == -1) {
        *progress = 1.0f;
        return kMedalGold;
    }
    if (!medalsOn())
        return kMedalNone;
    return challengeMedalForTime(accumulatedMs + elapsedOfBoard(), par, gAbSettings.ncm, progress);
}

int ChallengeGame::puzzlesLeftShown()
{
    if ((gGameHost && gGameHost->onHowToPlayScreen()) || (resultPending && levelPassed))
        return 0;
    return std::max(int(movesRemaining), 0);
}

void ChallengeGame::applyTimeRules()
{
    // The hurry warning fires once per board, since hurryWarned_ is reset in startNewLevel, and it
    // is scheduled twice. It needs par timing, a board and the play screen.
    const bool onPlay = gGameHost && gGameHost->onPlayScreen();
    const int elapsed = elapsedOfBoard();
    if (!medalsOn() && !board.isNull() && !hurryWarned_ && onPlay &&
        challengeHurryDue(par, accumulatedMs, elapsed)) {
        scheduleEvent(kEventHurry, 0);
        scheduleEvent(kEventHurry, kHurryRepeatMs);
        hurryWarned_ = true;
    }
    // Once the run's time reaches par, the board is marked given up. That happens once, because a
    // given-up board is skipped here.
    if (medalsOn() || board.isNull() || board->givenUp ||
        challengeTimeFraction(accumulatedMs, elapsed, par) < 1.0f)
        return;
    // Time is up: the run fails when this puzzle ends.
    board->givenUp = 1;
    if (gGameHost) {
        // The time-up tip replaces any other tip bubbles, and the lost-life sound plays.
        gGameHost->removeTipBubbles();
        gGameHost->showTip(kTipTimeUp, TipParams());
        gGameHost->playLostLifeEffect();
    }
}

int ChallengeGame::isAnimating()
{
    const bool onPlay = gGameHost && gGameHost->onPlayScreen();
    // Nonzero while play is on screen and a live board still holds more than one furball.
    return onPlay && !board.isNull() && !board->givenUp && board->furballCount() > 1;
}

void ChallengeGame::drawHud()
{
    // Runs first so that the gauge below already reflects a board given up this frame.
    applyTimeRules();
    if (restartPending) {
        restartPending = 0;
        // The intro and the heads-up display already tell the new run's puzzles and hints, not what the
        // last run left.
        setUpLevel();
        showLevelIntro(false);
    }
    // Set by a resumed intro and handled here, outside the popup's callback.
    if (introTipsPending) {
        introTipsPending = 0;
        presentIntroTips();
    }
    const bool howToPlay = gGameHost && gGameHost->onHowToPlayScreen();
    const bool onPlay = gGameHost && gGameHost->onPlayScreen();
    const float fraction = howToPlay ? 0.0f : challengeTimeFraction(accumulatedMs, elapsedOfBoard(), par);
    const bool running = !board.isNull() && !board->givenUp;
    // The early hurry tip also needs a live board and the play screen, and shouldShowGameTip must
    // allow it with a limit of 3.
    if (!medalsOn() && onPlay && running && fraction > kHurryTipFraction && level < kHurryTipBelowLevel &&
        gGameHost->shouldShowGameTip(kTipHurryEarly, 3, false))
        gGameHost->showTip(kTipHurryEarly, TipParams());

    HudLabel labels[3];
    labels[0].text = getText(264);
    labels[0].centre = numberBoxCentre(100, kChallengeLeftX, false);
    labels[1].text = getText(265);
    labels[1].centre = numberBoxCentre(100, kChallengeLevelX, true);
    // The third label and widget depend on the mode. Without medals it is the clock gauge. With
    // medals it is a restart picture while ncp is below 1, and the medal indicator otherwise.
    if (!medalsOn()) {
        labels[2].text = getText(263);
        labels[2].centre = kChallengeClockX + kChallengeClockSize / 2.0f;
        drawHudLabels(labels, 3);
        // An expired or given-up run shows the empty gauge.
        const int gauge = running && fraction < 1.0f ? clockGaugeFrame(fraction) : kClockGaugeEmpty;
        drawTimeCircle(gauge, kChallengeClockX, 26, 1.0f, onPlay, false);
    } else if (gAbSettings.ncp < 1) {
        labels[2].text = getText(269);
        labels[2].centre = kChallengeRestartX + kChallengeRestartWidth / 2.0f;
        drawHudLabels(labels, 3);
        drawPictureIntoScoreBoard("Restart_33x27.png", kChallengeRestartX, 31);
    } else {
        labels[2].text = getText(kMedalLabelText);
        labels[2].centre = kMedalCentre;
        drawHudLabels(labels, 3);
        float progress = 0.5f;
        const int grade = currentMedal(&progress);
        drawMedalIndicator(grade, progress);
    }
    drawNumber(puzzlesLeftShown(), kChallengeLeftX, false);
    drawNumber(level, kChallengeLevelX, true);
}
