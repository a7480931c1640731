/*
 * Runs the contact form: an email field, a feedback field and a subscribe switch, filled from the
 * stored form state when the menu is built and written back by saveForm when it is destroyed. A
 * tap on Send checks the address and hands the text to the shared feedback sender. render then
 * polls the sender each frame, draws a busy indicator while it works and, once it is idle, sets a
 * leave code that takeLeaveCode hands out once. Whether a send went through is read from a
 * program-wide count of accepted sends, so the screen learns it even when another screen showed
 * the answer.
 */
#include "menus/ContactMenu.h"

#include "Core/GameClock.h"
#include "Core/Language.h"
#include "menus/ConsoleCommands.h"
#include "menus/ContactFormState.h"
#include "menus/FeedbackForm.h"
#include "menus/FeedbackSender.h"
#include "menus/MenuAlertLog.h"
#include "settings/Settings.h"
#include "ui/CustomAlertView.h"
#include "ui/CustomSwitch.h"
#include "ui/TextEntryField.h"

namespace {

const int kScreenCentreX = 160;
const int kScreenCentreY = 240;
// The prompts the empty fields show, in the player's language; the file keeps
// only what was typed.
const int kEmailPromptText = 495;
const int kFeedbackPromptText = 496;
// The subscribe paragraph and the room between it and its switch.
const int kSubscribeTextWidth = 166;
const int kSubscribeTextHeight = 36;
const int kSubscribeSwitchGap = 8;

// Sends the server accepted, program-wide: a screen that started a send sees
// from it whether its feedback went through, whoever showed the answer.
int gAcceptedFeedbacks = 0;

// A one-button alert whose title and message are looked up by text id, with text 0 on its button;
// the callback (null for a plain notice) hears the button, and the alert is passed to
// logMenuAlert.
void showFormAlert(AlertViewCallbackI* callback, int title, int message)
{
    const String heading = getText(title);
    logMenuAlert(heading.c_str(), new CustomAlertView(callback, heading.c_str(), getText(message).c_str(),
                                                      getText(0).c_str(), nullptr, nullptr, AlertOptions()));
}

// A live text field is read when the entry has one; otherwise the entry's own text.
String fieldText(const TextEntryField* entry)
{
    return entry->field ? entry->field->getText() : entry->text;
}

bool fieldShowsPreset(const TextEntryField* entry)
{
    return entry->field ? entry->field->showsPreset != 0 : entry->showsPreset != 0;
}

}  // namespace

// Takes the sender's answer at most once. NoResult changes nothing and returns false; Sent raises
// the accepted count and clears the stored feedback before its alert; any other result shows the
// other alert. True when an alert was shown.
bool showFeedbackResult()
{
    const FeedbackSender::Result result = gFeedbackSender.takeResult();
    if (result == FeedbackSender::NoResult)
        return false;
    if (result == FeedbackSender::Sent) {
        gAcceptedFeedbacks++;
        ContactFormState::clearStoredFeedback();
        showFormAlert(nullptr, 135, 136);
    } else {
        showFormAlert(nullptr, 137, 138);
    }
    return true;
}

ContactMenu::ContactMenu(Settings& settings, AbTester& engine, ConsoleHostI& console)
    : TiledMenu(512, 512, -1, -1), settings_(settings), engine_(engine), console_(console)
{
    build(0, true, 50);
}

ContactMenu::~ContactMenu()
{
    saveForm();
}

void ContactMenu::addContents()
{
    ContactFormState stored;
    stored.load();

    addVerticalSpace(0, 5);
    addBackButton(kTagBack, 1, false);
    addVerticalSpace(2, 12);
    // An empty stored email shows the prompt instead; showsPreset marks this, and emailValue
    // passes that flag on together with the prompt.
    const bool emailPreset = stored.email.length() == 0;
    const String emailPrompt = getText(kEmailPromptText);
    emailField = addTextEntryField(3, getText(139).c_str(), emailPreset ? emailPrompt.c_str() : stored.email.c_str(),
                                   false);
    emailField->showsPreset = emailPreset ? 1 : 0;
    emailField->fieldKind = TextEntryField::KindEmail;
    addVerticalSpace(4, 10);
    const bool feedbackPreset = stored.feedback.length() == 0;
    const String feedbackPrompt = getText(kFeedbackPromptText);
    feedbackField = addTextEntryField(5, getText(140).c_str(),
                                      feedbackPreset ? feedbackPrompt.c_str() : stored.feedback.c_str(), false);
    feedbackField->showsPreset = feedbackPreset ? 1 : 0;
    feedbackField->fieldKind = TextEntryField::KindPlain;
    addVerticalSpace(6, 14);
    // Wrapped short of the switch, whose edge a full line would touch, in a box two lines at 13 fill whole; a longer
    // text shrinks.
    addTextParagraph(7, getText(141).c_str(), kSubscribeTextWidth, kSubscribeTextHeight, false, true);
    addHorizontalSpace(7, kSubscribeSwitchGap);
    subscribeSwitch = addSwitch(-1, 7);
    // The switch starts on each time the form is built; stored.subscribe is not read here.
    subscribeSwitch->setOn(true);
    addVerticalSpace(8, 20);
    ButtonOptions large;
    large.style = ButtonStyleLarge;
    addButton(kTagSend, 9, getText(142).c_str(), true, large);
    addVerticalSpace(10, 4);
}

String ContactMenu::emailValue() const
{
    return formFieldValue(fieldText(emailField), fieldShowsPreset(emailField), getText(kEmailPromptText).c_str());
}

String ContactMenu::feedbackValue() const
{
    return formFieldValue(fieldText(feedbackField), fieldShowsPreset(feedbackField),
                          getText(kFeedbackPromptText).c_str());
}

void ContactMenu::saveForm()
{
    // Nothing is saved until addContents has made all three widgets.
    if (!emailField || !feedbackField || !subscribeSwitch)
        return;
    ContactFormState form;
    form.email = emailValue();
    // With a send in flight, it counts as accepted once the program-wide count has moved since the
    // send began, whichever screen showed the answer; otherwise keepFeedbackText alone decides.
    const bool accepted = sending_ ? gAcceptedFeedbacks != acceptedAtSend_ : false;
    if (keepFeedbackText && !accepted)
        form.feedback = feedbackValue();
    form.subscribe = subscribeSwitch->on != 0;
    form.save();
}

int ContactMenu::render()
{
    int more = TiledMenu::render();
    if (subscribeSwitch && subscribeSwitch->isSliding())
        more = 1;
    if (!sending_)
        return more;
    // Polled on every frame while a send runs, so the answer alert appears as soon as the sender
    // has it.
    showFeedbackResult();
    if (gFeedbackSender.isBusy()) {
        if (busyIndicator)
            busyIndicator->render(kScreenCentreX, kScreenCentreY, GameClock::wallMs());
        // Returning 1 asks for another frame, so the indicator keeps being drawn while the sender
        // is busy.
        return 1;
    }
    if (gAcceptedFeedbacks != acceptedAtSend_)
        keepFeedbackText = false;
    sending_ = false;
    busyIndicator.reset();
    // Set whatever the answer was, so the owner leaves as if Send were tapped once the sender is
    // idle.
    leaveCode_ = kTagSend;
    return 1;
}

int ContactMenu::takeLeaveCode()
{
    // The pending code is handed out once and reset to -1, so one finished send leads to one
    // leave.
    const int code = leaveCode_;
    leaveCode_ = -1;
    return code;
}

void ContactMenu::highlightFields(bool on)
{
    for (TextEntryField* entry : {emailField, feedbackField})
        entry->setHighlighted(on);
}

void ContactMenu::alertButtonClicked(int buttonIndex, CustomAlertView* alert)
{
    (void)buttonIndex, (void)alert;
    // Any button of the bad-address alert, which has this menu as its callback, clears the marks
    // that send set.
    if (emailField && feedbackField)
        highlightFields(false);
}

// Always returns -1, so the menu stays open; the leave comes later through the code render sets.
int ContactMenu::send()
{
    const String address = emailValue();
    if (!isWellFormedAddress(address)) {
        // Both fields stay marked until the alert is answered.
        highlightFields(true);
        showFormAlert(this, 133, 134);
        return -1;
    }
    const String question =
        feedbackQuestion(feedbackValue(), feedbackScoreSlot(settings_.gameMode, settings_.difficulty),
                         settings_.startLevel, settings_.difficulty);
    if (!gFeedbackSender.start(address, question, subscribeSwitch->on != 0)) {
        // An earlier send still runs (or the game is closing): nothing is posted twice.
        showFormAlert(nullptr, 137, 138);
        return -1;
    }
    sending_ = true;
    acceptedAtSend_ = gAcceptedFeedbacks;
    busyIndicator.reset(new MyBusyIndicator);
    return -1;
}

int ContactMenu::handleTouch(int phase, int x, int y)
{
    if (!emailField || !feedbackField || !subscribeSwitch)
        return -1;
    const int tag = TiledMenu::handleTouch(phase, x, y);
    // Each touch-down's time is kept so that a release on Back can tell a long press.
    if (phase == TouchDown)
        touchDownTime = gGameClock.current;
    if (tag == kTagBack) {
        // A long press on Back runs the email field's text as a console command, then leaves
        // through Back all the same.
        if (touchDownTime != -1 && elapsedOnWrappingCounter(gGameClock.current, touchDownTime) > kLongPressMs)
            runConsoleCommand(fieldText(emailField), settings_, engine_, console_);
        return kTagBack;
    }
    if (tag == kTagSend)
        return sending_ ? -1 : send();
    return tag;
}
