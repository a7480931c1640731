// The alerts the application object raises and its answers to them, by the
// id the answer comes back under (AlertId.h); ids it never raised are ignored.

#include <cstdio>

#include "Core/GameClock.h"
#include "Core/Language.h"
#include "Core/Log.h"
#include "Core/Platform.h"
#include "board/Board.h"
#include "game/AlertId.h"
#include "game/KelzoGame.h"
#include "game/SelectedMode.h"
#include "modes/ChallengeBests.h"
#include "platform/ServerAddresses.h"
#include "settings/AbSettings.h"
#include "settings/Settings.h"
#include "settings/Statistics.h"
#include "ui/CustomAlertView.h"
#include "ui/TappableLog.h"

namespace {

// Every alert raised here uses this message size, including the String overload's alerts.
const int kMessageFontSize = 16;
const int kTimeUpTip = 12;
const int kTimeUpTipLimit = 3;
const int kAwayFromLevelTip = 22;
const int kRatedVersion = 162;         // the rating answer of a player who agreed to rate

}  // namespace

// An empty second button is passed on as null, not as an empty string, with no start delay and the
// shared message size.
void KelzoGame::showAlert(int id, const String& title, const String& message, const String& button1,
                          const String& button2)
{
    showAlert(id, title.c_str(), message.c_str(), button1.c_str(), button2.isEmpty() ? nullptr : button2.c_str(),
              0, kMessageFontSize);
}

void KelzoGame::showAlert(int id, const char* title, const char* message, const char* button1, const char* button2,
                          int startDelayMs, int messageFontSize)
{
    MutexLock lock(&frameMutex);
    // Only the latest id is kept, so the next answer is routed under whichever alert was raised
    // last.
    currentAlertId = id;
    AlertOptions options;
    options.messageFontSize = messageFontSize;
    // The menu stack owns it from here.
    CustomAlertView* alert = new CustomAlertView(this, title, message, button1, button2, nullptr, options);
    alert->startDelayMs = startDelayMs;
    logAlert(id, title, alert);
}

void KelzoGame::logAlert(int id, const char* title, CustomAlertView* alert)
{
    // A null title is logged as an empty string.
    logPrintf("LOG", "alert %d: %s", id, title ? title : "");
    logPrintf("LOG", "alert %d taps: %s", id, tappableChildrenText(alert->inner).c_str());
}

// True only between raising this id and its answer, because alertButtonClicked resets the id to
// -1.
bool KelzoGame::isAlertShowing(int id) { return currentAlertId == id; }

void KelzoGame::alertButtonClicked(int button, CustomAlertView* alert)
{
    MutexLock lock(&frameMutex);
    if (alert)
        alert->answered = true;   // however the answer came, the alert waits no longer
    // The id is read and cleared before answerAlert runs, so an alert raised while answering (such
    // as the information alert after clearing scores) keeps its own id instead of being wiped to
    // -1.
    const int id = currentAlertId;
    currentAlertId = -1;
    logPrintf("LOG", "alert %d answered %d", id, button);
    answerAlert(id, button);
}

void KelzoGame::answerAlert(int id, int button)
{
    switch (id) {
    case AlertTimeUp:
        // Losing the life now, or seeing the puzzle through given up (the life goes when it is done).
        if (!currentGame)
            return;
        if (button == 0) {
            currentGame->endGame();
        } else if (currentGame->board) {
            currentGame->board->givenUp = 1;
            // The time-up tip shows only while the tips record allows it, with kTimeUpTipLimit
            // passed as the limit.
            if (tips.shouldShow(kTimeUpTip, kTimeUpTipLimit, false))
                showTip(kTimeUpTip, TipParams());
        }
        return;
    case AlertFreePlayNewLevel:
    case AlertFreePlayLevelResult:
        answerFreePlayLevelAlert(id, button);
        return;
    case AlertConfirmHint:
        if (button == 1)
            hintPressed();
        return;
    case AlertSkipPuzzle:
        // The board level is restarted before nextPuzzle moves on, and each confirmed skip is
        // counted in the statistics.
        if (button == 1) {
            soundPlayer.playLostLifeEffect();
            if (currentGame)
                currentGame->startBoardLevel(false, false);
            nextPuzzle(false);
            gAbSettings.count(StatSkippedPuz);
        }
        return;
    case AlertLeaveTutorial:
        if (button == 1)
            leaveTutorial(false);
        return;
    case AlertHowToPlayStart:
        startTutorial();
        return;
    case AlertGameIntro:
        showMenu(ScreenPlaying);
        // The tip appears only in free play, when the game's level differs from currentLevel and
        // the spaced tip rule allows it.
        if (currentGame && currentGame->type() == kGameFreePlay && currentGame->level != currentLevel &&
            tips.shouldShowSpaced(kAwayFromLevelTip, 3, 3, 3))
            showTip(kAwayFromLevelTip, TipParams());
        return;
    case AlertRestartLevel:
        if (button == 1 && currentGame) {
            currentGame->restartLevel();
            if (currentScreen != ScreenPlaying)
                showMenu(ScreenPlaying);
        }
        return;
    case AlertResume:
        if (button == 1) {
            resumeToPlay();
        } else {
            pauseClockIfRunning();
            showMenu(ScreenModeMenu);
        }
        return;
    case AlertGiveUpForHint:
        if (button == 1) {
            if (currentGame)
                currentGame->giveUp();
            hintPressed();
        }
        return;
    case AlertContinueGame:
    case AlertSameFreePlayLevel:
        continueKeptGame(id, button);
        return;
    case AlertGameOver:
        if (button == 1) {
            startSelectedMode();
        } else {
            setCurrentGame(nullptr);
            if (selectedMode() >= 0 && selectedMode() < kKeptGameTypes)
                deleteGame(keptGames[selectedMode()]);
            showMenu(ScreenModeMenu);
        }
        return;
    case AlertClearScores:
        if (button == 1) {
            hiScores.setDefaults();
            // This alert has a single button, and its answer falls through to the default case.
            showAlert(AlertInformation, getText(280).c_str(), getText(281).c_str(), getText(0).c_str(), nullptr,
                      0, kMessageFontSize);
        }
        return;
    case AlertResetProgress:
        if (button == 1) {
            resetProgress();
            showAlert(AlertInformation, getText(282).c_str(), getText(283).c_str(), getText(0).c_str(), nullptr,
                      0, kMessageFontSize);
        }
        return;
    case AlertRatingRequest:
        if (button == 1) {
            gAbSettings.count(StatClickedRateMe);
            // The agreement is stored and saved before the browser opens, so it persists if the
            // app is left for the store page.
            if (gSettings)
                gSettings->ratingValue2 = kRatedVersion;
            saveState(false);
            launchBrowser(gOwnStoreLink);
        }
        return;
    case AlertThemeChosen:
        showPreviousScreen();
        return;
    default:
        // AlertInformation, and ids nobody raised: nothing to do.
        return;
    }
}

void KelzoGame::continueKeptGame(int id, int button)
{
    // The kept game may be null, and each branch below handles that.
    CurrentGameI* kept = keptGame(selectedMode());
    if (id == AlertContinueGame) {
        // Continuing resumes the kept game. Declining, or having nothing kept, starts a fresh
        // game; when that leaves the play screen without a board outside challenge mode, a first
        // puzzle is fetched.
        if (button == 1 && kept) {
            setCurrentGame(kept);
        } else {
            startGame(false, true);
            if (currentScreen == ScreenPlaying && currentGame && currentGame->board.isNull() &&
                currentGame->type() != kGameChallenge)
                nextPuzzle(true);
        }
    } else {
        // For the same-level question the kept game becomes current either way. Answering other
        // than 1 restarts its board level and moves to the next puzzle, and both answers then show
        // the intro.
        setCurrentGame(kept);
        if (button != 1 && kept) {
            if (kept->board)
                kept->startBoardLevel(false, false);
            nextPuzzle(false);
        }
        showMenu(ScreenGameIntro);
    }
    // Runs after either path, once the current game has been settled.
    alignBoardTimers();
}

void KelzoGame::resetProgress()
{
    MutexLock lock(&frameMutex);
    if (gSettings) {
        // The time already played stays in the totals the history no longer holds.
        for (const HistoryRecord& record : history) {
            // Abandoned games add no play time.
            if (record.flags & HistoryRecord::kAbandoned)
                continue;
            // Milliseconds are truncated to whole seconds, so a record of 59,999 ms adds 59 s to
            // the totals.
            const int seconds = record.playMs / 1000;
            gSettings->playTimeTotal += seconds;
            // Only game types 0 to 3 have a per-mode total; any other type adds to the overall
            // total only.
            if (record.gameType >= 0 && record.gameType < 4)
                gSettings->playTimeByMode[record.gameType] += seconds;
        }
        gSettings->startLevel = 1;
    }
    history.clear();
    currentLevel = 1;
    const int mode = selectedMode();
    // The current game is dropped only when the selected mode is free play or challenge, the two
    // modes whose kept games are deleted next.
    if (mode == kGameFreePlay || mode == kGameChallenge)
        setCurrentGame(nullptr);
    deleteGame(keptGames[kGameFreePlay]);
    deleteGame(keptGames[kGameChallenge]);
    // Saving comes after the history, level and kept games are cleared, so the stored state
    // matches the reset.
    saveState(false);
    // The Frenzy bests ("fPersonalBests.dat") are not progress: they stay.
    remove(dataFilePath(kChallengeBestsFileName).c_str());
    loadPersonalBests();   // empties the three lists and reads the file that is no longer there
}
