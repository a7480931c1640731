/*
 * Helpers a timed mode calls with its game and its bank in milliseconds. checkTimeUp and
 * soundLowTimeAlarm act only on the play screen with a board, comparing the board's elapsed time
 * with the bank through the arcade rules. bankUsedForHud gives the fraction that drawLevelAndClock
 * turns into the clock gauge. endOnGivenUpBoard serves a mode's puzzleSolved. The only state they
 * share is the board's givenUp and alarmRaised flags and the global hosts.
 */
#include "modes/TimeBank.h"

#include "Core/Language.h"
#include "board/Board.h"
#include "board/BoardHost.h"
#include "board/NumberDisplay.h"
#include "modes/ArcadeRules.h"
#include "modes/CurrentGameI.h"
#include "modes/GameHost.h"
#include "sound/SoundPlayer.h"

namespace {

const float kBankLevelX = 148.0f;
const int kBankClockX = 228;
const int kBankClockSize = 36;

bool onHowToPlay()
{
    // With no board host there is no instruction screen, so the gauge shows real time.
    return gBoardHost && gBoardHost->onInstructionScreen();
}

} // namespace

bool checkTimeUp(CurrentGameI& game, int bankMs)
{
    // A given-up board or an alert already showing, this one included, stops the check, so time up
    // is reported once per board.
    if (!gGameHost || !gGameHost->onPlayScreen() || game.board.isNull() || game.board->givenUp ||
        gGameHost->isAnyAlertShowing())
        return false;
    if (!bankRunOut(bankMs, game.board->elapsedMs(), game.board->furballCount()))
        return false;
    if (gSoundPlayer)
        gSoundPlayer->playLostLifeEffect();
    // Recorded as neither finished nor kept.
    game.startBoardLevel(false, false);
    gGameHost->showAlert(kTimeUpAlert, getText(327), getText(328), getText(329), getText(330));
    gGameHost->removeTipBubbles();
    return true;
}

void soundLowTimeAlarm(CurrentGameI& game, int bankMs, float referenceMs)
{
    // alarmRaised makes the alarm sound once per board.
    if (!gGameHost || !gGameHost->onPlayScreen() || game.board.isNull() || game.board->alarmRaised)
        return;
    if (!lowTimeAlarmDue(bankMs, game.board->elapsedMs(), referenceMs))
        return;
    // Two events: one now and one kAlarmRepeatMs (1000 ms) later.
    gGameHost->scheduleEvent(kAlarmEvent, 0);
    gGameHost->scheduleEvent(kAlarmEvent, kAlarmRepeatMs);
    game.board->alarmRaised = 1;
}

float bankUsedForHud(CurrentGameI& game, int bankMs, float referenceMs)
{
    if (onHowToPlay())
        return 0.0f;
    // Without a board the elapsed time counts as 0.
    int elapsed = game.board.isNull() ? 0 : game.board->elapsedMs();
    return bankUsedFraction(bankMs, elapsed, referenceMs);
}

void drawLevelAndClock(CurrentGameI& game, float usedFraction, const String& firstLabel, float firstCentre)
{
    HudLabel labels[3];
    labels[0].text = firstLabel;
    labels[0].centre = firstCentre;
    labels[1].text = getText(265);
    labels[1].centre = numberBoxCentre(100, kBankLevelX, true);
    labels[2].text = getText(263);
    labels[2].centre = kBankClockX + kBankClockSize / 2.0f;
    drawHudLabels(labels, 3);
    NumberDisplay level;
    // The level number in a box 100 wide at x 148, the same box its label was centred over.
    level.init(game.level, 100, true, kBankLevelX, 36, 1.0f);
    level.draw();
    // Without a board to time, for a given-up board and once the bank is spent the clock face stands empty.
    const bool empty = game.board.isNull() || game.board->givenUp || usedFraction >= 1.0f;
    // The gauge animates only on the play screen.
    const bool animated = gGameHost && gGameHost->onPlayScreen();
    drawTimeCircle(empty ? kClockGaugeEmpty : clockGaugeFrame(usedFraction), kBankClockX, 26, 1.0f, animated, true);
}

bool endOnGivenUpBoard(CurrentGameI& game, bool* advance, bool* deleteBoard)
{
    // Any other board leaves both flags as the caller set them.
    if (game.board.isNull() || !game.board->givenUp)
        return false;
    *advance = false;
    *deleteBoard = false;
    if (gGameHost)
        gGameHost->showPraise(false, false, nullptr, 0);
    game.endGame();
    return true;
}
