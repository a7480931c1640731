/*
 * Drives the real ContactMenu through simulated touches, typed keys and rendered frames, with a
 * loopback HTTP server set as the support host through gSupportServerHost. The form is stored
 * through ContactFormState when a menu is destroyed, so tests read the file after a menu's scope
 * ends. A send runs in the global gFeedbackSender, and its answer reaches the screen through
 * rendered frames or showFeedbackResult(). SetUp and TearDown reset the globals these tests share:
 * the menu stack, the game clock, the save flag, the server host and the sender's time-out. The
 * last tests reach the form and the console host through KelzoGame, with gSettings pointed at the
 * fixture's settings.
 */
#include <algorithm>
#include <chrono>
#include <climits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Core/GameClock.h"
#include "Core/Language.h"
#include "graphics/RenderBatch.h"
#include "game/KelzoGame.h"
#include "menus/ContactFormState.h"
#include "menus/ContactMenu.h"
#include "menus/FeedbackSender.h"
#include "menus/KelzoConsoleHost.h"
#include "menus/KelzoScreenFactory.h"
#include "platform/ServerAddresses.h"
#include "settings/AbTester.h"
#include "settings/Settings.h"
#include "tests/menus/FakeConsoleHost.h"
#include "tests/menus/FileBuilder.h"
#include "tests/menus/ScreenTestSupport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LinkCatcher.h"
#include "tests/support/LoopbackServer.h"
#include "tests/ui/MenuPictures.h"
#include "ui/CustomAlertView.h"
#include "ui/CustomSwitch.h"
#include "ui/MenuStack.h"
#include "ui/TextEntryField.h"

namespace {

// Types the text key by key, as SDL gives the keys.
void type(TextEntryField* entry, const std::string& text)
{
    ASSERT_NE(entry->field.get(), nullptr);
    for (char c : text) {
        // '@' and '.' go in as the field's own key codes and a space as 32; every other character
        // passes its own code as the key, and the character itself goes as the last argument.
        const int sym = c == '@' ? MyTextField::KeyAt : c == '.' ? MyTextField::KeyFullStop : c == ' ' ? 32 : c;
        entry->field->onKey(sym, 0, true, c);
    }
}

std::string stateFile(const std::string& email, const std::string& feedback, int subscribe)
{
    // Same layout as the form file; the subscribe value goes in as one raw byte.
    return FileBuilder().tag().text(email).text(feedback).raw(std::string(1, (char)subscribe)).tag().bytes();
}

class ContactMenuTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        linkMenuPictures();
        // The menu pictures and the four switch images are linked; ASSERT_NO_FATAL_FAILURE stops
        // SetUp if any file could not be linked.
        ASSERT_NO_FATAL_FAILURE(linkDataFiles({"OnOffSlider_145x25.png", "BlankSwitch.png", "OnOffMask_92x25.png",
                                               "OnOffHighlightShadow_92x27.png"}));
        // Each test starts without a stored form, so the menu shows its presets.
        remove(ContactFormState::kFileName);
        // English texts by id; 495 and 496 are the presets the fields show while empty, which the
        // tests compare against the field text.
        useTextsById(kEnglish, {{0, "OK"}, {133, "Bad address"}, {134, "Check it"}, {135, "Thanks"},
                                {136, "Sent"}, {137, "Sorry"}, {138, "Not sent"}, {139, "E-mail"},
                                {140, "Feedback"}, {141, "Send me news"}, {142, "Send"}, {495, "Tap to enter"},
                                {496, "Tap to enter feedback"}});
        gMenuStack.deleteAllMenus();
        gGameClock.current = 5000;
        gSaveSuppressed = false;
        // The level and difficulty reappear in the posted body as level=4 and diff=1.
        settings.gameMode = 2;
        settings.startLevel = 4;
        settings.difficulty = 1;
    }
    void TearDown() override
    {
        // Waits up to 1000 × 10 ms, about ten seconds, for a send a test left running. It takes
        // the answer on each round, so no alert or busy sender is carried into the next test.
        for (int i = 0; i < 1000 && gFeedbackSender.isBusy(); i++) {
            showFeedbackResult();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        showFeedbackResult();
        // Tests change the sender's time-out and the server host, so both go back to their
        // defaults here.
        gFeedbackSender.setTimeout(FeedbackSender::kTimeoutSeconds);
        gSupportServerHost = kLoopbackServerHost;
        gMenuStack.deleteAllMenus();
        ScreenTest::TearDown();
    }

    // Each call builds a new screen; releasing it stores the form, as the file checks after each
    // closed scope show.
    std::unique_ptr<ContactMenu> open() { return std::unique_ptr<ContactMenu>(new ContactMenu(settings, engine, console)); }

    // A press and a release on the child of the tag, `heldMs` apart on the game clock.
    int tap(ContactMenu& menu, int tag, int heldMs = 50)
    {
        // The touch lands at the element's centre. The clock step between press and release is
        // what the menu measures as the hold: Back held 1001 ms runs the console, and 1000 ms does
        // not. Returns -2 when no child carries the tag, else whatever the release returns.
        ViewChild* child = menu.cellChild(menu.findCell(tag));
        EXPECT_NE(child, nullptr);
        if (!child)
            return -2;
        ViewElementI* element = child->element.get();
        const int x = element->x + element->width() / 2, y = element->y + element->height() / 2;
        menu.handleTouch(TouchDown, x, y);
        gGameClock.current += heldMs;
        return menu.handleTouch(TouchUp, x, y);
    }

    void settle(ContactMenu& menu)
    {
        // Forty frames let the elements take their places before a tap computes a centre from
        // them.
        for (int i = 0; i < 40; i++)
            menu.render();
    }

    void serve(const std::string& plan) { serve("loopback_http_server.py", {plan}); }
    // Another server script of tests/support, with its arguments.
    void serve(const std::string& script, const std::vector<std::string>& arguments)
    {
        // Drops the previous server first, so only one runs at a time.
        server.reset();
        server.reset(new LoopbackServer(script, arguments));
        ASSERT_TRUE(server->started());
        host = server->host();
        // The host string lives in the fixture because the global keeps only its pointer, which
        // must stay valid for the whole test.
        gSupportServerHost = host.c_str();
    }

    // Frames until the screen asks to leave (up to about five seconds); its leave code.
    int framesUntilLeave(ContactMenu& menu)
    {
        // 500 frames 10 ms apart; takeLeaveCode() answers -1 until the screen has a code, and this
        // helper also returns -1 when none came.
        for (int i = 0; i < 500; i++) {
            menu.render();
            const int code = menu.takeLeaveCode();
            if (code != -1)
                return code;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    ContactFormState storedForm()
    {
        ContactFormState form;
        // The result of load() is ignored: a missing or bad file leaves the defaults, including an
        // empty feedback.
        form.load();
        return form;
    }

    Settings settings;
    AbTester engine{4, String("device")};
    FakeConsoleHost console;
    std::unique_ptr<LoopbackServer> server;
    std::string host;
};

// The subscribe paragraph's last letters, in every language, keep clear of the switch beside them.
TEST_F(ContactMenuTest, TheSubscribeTextKeepsClearOfItsSwitchInEveryLanguage)
{
    // Pixels of white required between the last ink and the switch.
    const int clearance = 6;
    ASSERT_NO_FATAL_FAILURE(
        linkDataFiles({"english.txt", "german.txt", "spanish.txt", "french.txt", "italian.txt"}));
    for (int language = 0; language < kLanguageCount; language++) {
        unloadLanguage();
        gLanguage = new Language(language);
        std::unique_ptr<ContactMenu> menu = open();
        menu->render();  // everything takes its place
        // Row 7, column 0 is the cell of the subscribe paragraph.
        ViewElementI* paragraph = menu->cellChild(&menu->cellAt(7, 0))->element.get();
        ASSERT_NE(menu->subscribeSwitch, nullptr);
        // The paragraph alone on white: its rightmost column with ink.
        clearFrame(1, 1, 1, 1);
        paragraph->render(0, 0, 1.0f, 1.0f, 1.0f, 0.0f, false);
        gRenderBatch.flush();
        std::unique_ptr<Bitmap> drawn(frame());
        int inkRight = -1;
        // A pixel counts as ink when its red is below 200 on the white frame. With ink reaching x
        // = 150 in a paragraph at x = 20, the switch must start at 176 or further right.
        for (int y = 0; y < paragraph->height(); y++)
            for (int x = 0; x < paragraph->width(); x++)
                if (drawn->at(x, y).r < 200)
                    inkRight = std::max(inkRight, x);
        ASSERT_GE(inkRight, 0) << gLanguageNames[language] << ": no text drawn";
        EXPECT_LE(paragraph->x + inkRight + clearance, menu->subscribeSwitch->x)
            << gLanguageNames[language] << ": the text ends at " << paragraph->x + inkRight << ", the switch begins at "
            << menu->subscribeSwitch->x;
    }
}

TEST_F(ContactMenuTest, FormComesBackNextVisitWithTheSwitchOnAndPresetsStoredAsNothing)
{
    {
        // Destroyed untouched at the end of this block, so the file holds two empty texts and
        // subscribe 1.
        std::unique_ptr<ContactMenu> untouched = open();
        EXPECT_EQ(untouched->emailField->field->textBytes(), "Tap to enter");
        EXPECT_EQ(untouched->feedbackField->field->textBytes(), "Tap to enter feedback");
        EXPECT_EQ(untouched->emailField->fieldKind, TextEntryField::KindEmail);
        EXPECT_EQ(untouched->feedbackField->fieldKind, TextEntryField::KindPlain);
    }
    std::string bytes;
    ASSERT_TRUE(readFileBytes(ContactFormState::kFileName, &bytes));
    EXPECT_EQ(bytes, stateFile("", "", 1)) << "an untouched form stores two empty texts";

    {
        std::unique_ptr<ContactMenu> menu = open();
        type(menu->emailField, "kim@b.c");
        type(menu->feedbackField, "nice game");
        // Turned off here and stored as 0, yet the next visit shows the switch on.
        menu->subscribeSwitch->setOn(false);
    }
    ASSERT_TRUE(readFileBytes(ContactFormState::kFileName, &bytes));
    EXPECT_EQ(bytes, stateFile("kim@b.c", "nice game", 0)) << "the first key replaced each preset";

    std::unique_ptr<ContactMenu> again = open();
    EXPECT_EQ(again->emailField->field->textBytes(), "kim@b.c");
    EXPECT_EQ(again->feedbackField->field->textBytes(), "nice game");
    EXPECT_TRUE(again->subscribeSwitch->on) << "on at every visit, whatever the file says";
    type(again->emailField, "x");
    EXPECT_EQ(again->emailField->field->textBytes().size(), 8u) << "a stored text is the player's, not a preset";
}

TEST_F(ContactMenuTest, EmptyFieldsPromptInThePlayersLanguageAndThePromptsAreNoText)
{
    useTextsById(kGerman, {{139, "E-Mail"}, {140, "Feedback"}, {495, "Hier antippen"}, {496, "Feedback eintippen"}});
    {
        std::unique_ptr<ContactMenu> menu = open();
        EXPECT_EQ(menu->emailField->field->textBytes(), "Hier antippen");
        EXPECT_EQ(menu->feedbackField->field->textBytes(), "Feedback eintippen");
        EXPECT_EQ(menu->emailValue().length(), 0);
        EXPECT_EQ(menu->feedbackValue().length(), 0);
        menu->feedbackField->field->showsPreset = 0;   // as an older version kept a prompt it showed
        EXPECT_EQ(menu->feedbackValue().length(), 0) << "a prompt is no text even without its flag";
        type(menu->emailField, "kim@b.c");
        EXPECT_EQ(menu->emailField->field->textBytes(), "kim@b.c") << "the first key replaced the prompt";
    }
    std::string bytes;
    ASSERT_TRUE(readFileBytes(ContactFormState::kFileName, &bytes));
    EXPECT_EQ(bytes, stateFile("kim@b.c", "", 1)) << "the file keeps what was typed, never a prompt";
}

TEST_F(ContactMenuTest, ABadFeedbackLengthKeepsTheAddressAndGivesTheFeedbackPreset)
{
    FILE* file = fopen(ContactFormState::kFileName, "wb");
    ASSERT_NE(file, nullptr);
    // The file ends right after the bad length. The address before it still loads, and the
    // feedback field falls back to its preset.
    const std::string bytes = FileBuilder().tag().text("a@b").int32(1000000).raw("xyz").bytes();
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    std::unique_ptr<ContactMenu> menu = open();
    EXPECT_EQ(menu->emailField->field->textBytes(), "a@b");
    EXPECT_EQ(menu->feedbackField->field->textBytes(), "Tap to enter feedback");
    EXPECT_EQ(menu->feedbackValue().length(), 0);
}

TEST_F(ContactMenuTest, OnlyWellFormedAddressesAreSent)
{
    serve(R"([{"status": 200, "body": "Ok"}])");
    struct Case {
        const char* address;   // nullptr: the untouched preset
        bool sent;
    } cases[] = {
        {"a@b.c", true},  {"a@b.c.d", true}, {"a@@b.c", true}, {nullptr, false}, {"@b.c", false},
        {"a@.c", false},  {"a@b.", false},   {"a.b@c", false},
    };
    int posts = 0;
    for (const Case& c : cases) {
        remove(ContactFormState::kFileName);
        std::unique_ptr<ContactMenu> menu = open();
        settle(*menu);
        if (c.address)
            type(menu->emailField, c.address);
        const int alertsBefore = gMenuStack.size();
        // The tap returns -1 whether the address is sent or refused; only isSending() and the
        // alert tell the two apart.
        EXPECT_EQ(tap(*menu, ContactMenu::kTagSend), -1) << (c.address ? c.address : "preset");
        if (c.sent) {
            EXPECT_TRUE(menu->isSending());
            // The answer to a sent form makes the screen ask to leave with code 1.
            EXPECT_EQ(framesUntilLeave(*menu), 1) << c.address;
            posts++;
        } else {
            EXPECT_FALSE(menu->isSending()) << (c.address ? c.address : "preset");
            ASSERT_EQ(gMenuStack.size(), alertsBefore + 1);
            CustomAlertView* alert = dynamic_cast<CustomAlertView*>(gMenuStack.top());
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->callback, menu.get()) << "the address alert answers to the form";
            for (TextEntryField* entry : {menu->emailField, menu->feedbackField}) {
                EXPECT_EQ(entry->field->highlighted, 1) << "both fields are marked while the alert is up";
                EXPECT_EQ(entry->field->hidden, 0) << "and their texts still show";
            }
            // Button 0 dismisses the alert and must clear the marks on both fields.
            menu->alertButtonClicked(0, alert);
            for (TextEntryField* entry : {menu->emailField, menu->feedbackField}) {
                EXPECT_EQ(entry->field->highlighted, 0);
                EXPECT_EQ(entry->field->hidden, 0);
            }
        }
        gMenuStack.deleteAllMenus();
    }
    // Waiting for one request more than expected, up to 1000 ms, lets an extra post show up as a
    // larger count.
    EXPECT_EQ(server->requests(posts + 1, 1000).size(), (size_t)posts) << "one post for each well-formed address";
}

TEST_F(ContactMenuTest, TheFormIsPostedWithTheGameFactsAndASuccessForgetsTheFeedback)
{
    serve(R"([{"status": 200, "body": "Ok thanks"}])");
    {
        std::unique_ptr<ContactMenu> menu = open();
        settle(*menu);
        type(menu->emailField, "kim@b.c");
        type(menu->feedbackField, "hello");
        EXPECT_EQ(tap(*menu, ContactMenu::kTagSend), -1);
        // The busy indicator exists only while the send is in flight and is gone once the answer
        // has been taken.
        ASSERT_NE(menu->busyIndicator.get(), nullptr);
        EXPECT_EQ(framesUntilLeave(*menu), 1);
        EXPECT_EQ(menu->busyIndicator.get(), nullptr);
        CustomAlertView* alert = dynamic_cast<CustomAlertView*>(gMenuStack.top());
        ASSERT_NE(alert, nullptr) << "the answer's alert";
        // The answer's alert answers to no screen, so it can outlive the form.
        EXPECT_EQ(alert->callback, nullptr);
        EXPECT_EQ(menu->takeLeaveCode(), -1) << "once";
    }
    std::vector<LoggedRequest> posted = server->requests(1);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].method, "POST");
    EXPECT_EQ(posted[0].path, "/support/service_submit/");
    // The body is URL-encoded, with '@', '.', newlines and brackets escaped. The feedback is
    // followed by two newlines and the bracketed game facts, and subscribe=yes comes from the
    // switch left on.
    EXPECT_EQ(posted[0].body, "email=kim%40b%2ec&question=hello%0a%0a%5bKelzo1%2e6%2e2%20%2c%20game%2dmode%3d7%2c%20"
                              "level%3d4%2c%20diff%3d1%5d&topic=kelzo&subscribe=yes");
    const ContactFormState stored = storedForm();
    EXPECT_TRUE(stored.email == "kim@b.c");
    EXPECT_EQ(stored.feedback.length(), 0) << "L2 = 0 after a success";
}

TEST_F(ContactMenuTest, AFailedSendKeepsTheFeedback)
{
    // The sender counts only bodies such as "Ok" or "Ok thanks" as sent, so "OK" is a failure; the
    // screen still leaves with code 1.
    serve(R"([{"status": 200, "body": "OK"}])");
    {
        std::unique_ptr<ContactMenu> menu = open();
        settle(*menu);
        type(menu->emailField, "kim@b.c");
        type(menu->feedbackField, "hello");
        tap(*menu, ContactMenu::kTagSend);
        EXPECT_EQ(framesUntilLeave(*menu), 1);
    }
    EXPECT_TRUE(storedForm().feedback == "hello");
}

// The server holds the form far longer than the sender's 25 s time-out: had a tap, a frame or Back waited for the
// exchange, the send would have ended by the time they returned.
TEST_F(ContactMenuTest, AHangingServerNeverHoldsTheWindowAndBackLeavesAtOnce)
{
    serve("loopback_score_server.py", {"--modes", "hang", "--hang", "300", "--lifetime", "300"});
    std::unique_ptr<ContactMenu> menu = open();
    settle(*menu);
    type(menu->emailField, "kim@b.c");
    type(menu->feedbackField, "hello");
    EXPECT_EQ(tap(*menu, ContactMenu::kTagSend), -1);
    // The second tap returns -1 and starts nothing; the request count further down confirms a
    // single post.
    EXPECT_EQ(tap(*menu, ContactMenu::kTagSend), -1) << "a second tap while sending posts nothing";
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(menu->render(), 1) << "the spinner keeps the frames coming";
    // Back returns 0 at once while the send is still out.
    EXPECT_EQ(tap(*menu, ContactMenu::kTagBack), 0);
    EXPECT_TRUE(gFeedbackSender.isBusy()) << "no answer was taken";
    EXPECT_FALSE(showFeedbackResult()) << "nor is one waiting: the send is still on its way";
    // requests(1, 30000) waits up to 30 s for the one post to arrive.
    EXPECT_EQ(server->requests(1, 30000).size(), 1u) << "the server holds the form";
    menu.reset();   // the screen goes; the send goes on
    EXPECT_TRUE(gFeedbackSender.isBusy());

    // Dropping the server ends the connection, so the sender finishes with a failure within the
    // polling below.
    server.reset();   // the server goes away without a word
    bool shown = false;
    // Up to 3000 × 10 ms, or 30 s, which is longer than the sender's 25 s time-out.
    for (int i = 0; i < 3000 && !shown; i++) {
        shown = showFeedbackResult();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(shown) << "the answer shows over whatever screen is current";
    EXPECT_NE(dynamic_cast<CustomAlertView*>(gMenuStack.top()), nullptr);
    EXPECT_TRUE(storedForm().feedback == "hello") << "the failed send kept the feedback";
}

TEST_F(ContactMenuTest, HoldingBackOverASecondRunsTheConsoleAndStillLeaves)
{
    struct Case {
        int heldMs;
        int buildInfoShown;
    } cases[] = {{50, 0}, {1000, 0}, {1001, 1}};
    for (const Case& c : cases) {
        remove(ContactFormState::kFileName);
        FakeConsoleHost fresh;
        ContactMenu menu(settings, engine, fresh);
        settle(menu);
        // The console command is typed into the e-mail field, and a long enough Back hold hands it
        // to the console host.
        type(menu.emailField, "bv.version");
        EXPECT_EQ(tap(menu, ContactMenu::kTagBack, c.heldMs), 0) << c.heldMs;
        EXPECT_EQ(fresh.buildInfoShown, c.buildInfoShown) << c.heldMs;
    }
}

TEST_F(ContactMenuTest, NothingIsStoredWhileSavesAreSuppressed)
{
    std::unique_ptr<ContactMenu> menu = open();
    type(menu->emailField, "kim@b.c");
    // Set after typing but before the menu is destroyed, which is when the form would otherwise be
    // stored.
    gSaveSuppressed = true;
    menu.reset();
    gSaveSuppressed = false;
    std::string bytes;
    EXPECT_FALSE(readFileBytes(ContactFormState::kFileName, &bytes));
}

}  // namespace

// The game's own screens: the main menu's contact entry opens the form, Back returns, and after a send the frame
// takes the screen's leave code and returns as well.
TEST_F(ContactMenuTest, TheMainMenuOpensTheFormAndBackOrAFinishedSendReturns)
{
    serve(R"([{"status": 200, "body": "Ok thanks"}])");
    // gSettings points at the fixture's settings for this test and is put back at the end.
    Settings* const oldSettings = gSettings;
    gSettings = &settings;
    KelzoScreenFactory screens;
    {
        KelzoGame game;
        game.screenFactory = &screens;
        // The main menu's action number that opens the contact form.
        const int kContactEntry = 6;
        // A tap through the game on a row of the contact screen.
        auto tapRow = [&](int tag) {
            // Unlike tap(), these touches go through KelzoGame's touchBegan and touchEnded, so any
            // screen change they cause is the game's own.
            ContactMenu* menu = dynamic_cast<ContactMenu*>(game.currentMenu.get());
            ASSERT_NE(menu, nullptr);
            ViewElementI* element = menu->cellChild(menu->findCell(tag))->element.get();
            const int x = element->x + element->width() / 2, y = element->y + element->height() / 2;
            game.touchBegan(x, y);
            gGameClock.current += 50;
            game.touchEnded(x, y);
        };

        game.showMenu(ScreenMainMenu);
        game.screenAction(kContactEntry);
        ASSERT_EQ(game.currentScreen, ScreenContact);
        ASSERT_NE(dynamic_cast<ContactMenu*>(game.currentMenu.get()), nullptr) << "the real form, no stand-in";
        settle(*dynamic_cast<ContactMenu*>(game.currentMenu.get()));
        tapRow(ContactMenu::kTagBack);
        EXPECT_EQ(game.currentScreen, ScreenMainMenu);

        game.screenAction(kContactEntry);
        ContactMenu* menu = dynamic_cast<ContactMenu*>(game.currentMenu.get());
        ASSERT_NE(menu, nullptr);
        settle(*menu);
        type(menu->emailField, "kim@b.c");
        type(menu->feedbackField, "hello");
        tapRow(ContactMenu::kTagSend);
        EXPECT_EQ(game.currentScreen, ScreenContact) << "sending stays on the form";
        // Frames until the game leaves the contact screen, up to 500 × 10 ms.
        for (int i = 0; i < 500 && game.currentScreen == ScreenContact; i++) {
            game.drawFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(game.currentScreen, ScreenMainMenu) << "the answered send leaves as Back does";
        EXPECT_NE(dynamic_cast<CustomAlertView*>(gMenuStack.top()), nullptr) << "with the answer's alert";
        game.screenFactory = nullptr;
    }
    gSettings = oldSettings;
    EXPECT_EQ(server->requests(1).size(), 1u);
}

// "bv.version" on the game's console shows the build-info line in its own alert.
TEST_F(ContactMenuTest, TheConsoleShowsTheBuildInfo)
{
    Settings* const oldSettings = gSettings;
    gSettings = &settings;
    {
        KelzoGame game;
        KelzoConsoleHost host(game);
        host.showBuildInfo();
        CustomAlertView* alert = dynamic_cast<CustomAlertView*>(gMenuStack.top());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(gMenuStack.size(), 1);
        gMenuStack.deleteAllMenus();
    }
    gSettings = oldSettings;
}

// "bv.score" sets the score of an Arcade game in play, and of nothing else.
TEST_F(ContactMenuTest, TheConsoleSetsTheScoreOfTheArcadeGameInPlay)
{
    Settings* const oldSettings = gSettings;
    gSettings = &settings;
    {
        KelzoGame game;
        KelzoConsoleHost host(game);
        host.setArcadeScore(500);   // no game: nothing happens

        // gameMode is set before each create() call, and the game type checked below follows it.
        settings.gameMode = kGameArcade;
        CurrentGameI* arcade = CurrentGameI::create(nullptr, false);
        game.ownedGame.reset(arcade);
        game.setCurrentGame(arcade);
        EXPECT_EQ(host.currentGameType(), kGameArcade);
        host.setArcadeScore(500);
        EXPECT_EQ(arcade->score(), 500);
        EXPECT_TRUE(arcade->isScoreRecordable());

        settings.gameMode = kGameBlitz;
        CurrentGameI* blitz = CurrentGameI::create(nullptr, false);
        // The current game is cleared before ownedGame.reset() deletes the arcade game it points
        // at, and cleared again before the game itself is destroyed.
        game.setCurrentGame(nullptr);
        game.ownedGame.reset(blitz);
        game.setCurrentGame(blitz);
        host.setArcadeScore(700);
        // In a Blitz game the call changes nothing: its score stays 0.
        EXPECT_EQ(blitz->score(), 0);
        game.setCurrentGame(nullptr);
    }
    gSettings = oldSettings;
}

TEST_F(ContactMenuTest, TheConsoleMailsAndShowsTheGamesSuggestionCounts)
{
    Settings* const oldSettings = gSettings;
    gSettings = &settings;
    {
        KelzoGame game;
        game.suggestionCounts[0] = 7;
        // The first and last slots are set, the last one negative, to check both ends of the text
        // and the sign.
        game.suggestionCounts[KelzoGame::kSuggestionKinds - 1] = -2;
        KelzoConsoleHost host(game);
        // Each count is followed by ", ", so the text holds as many commas as there are kinds; "7,
        // 0, " opens it and "0, -2, " ends it.
        const std::string counts = host.suggestionCountsText().c_str();
        EXPECT_EQ(counts.substr(0, 6), "7, 0, ");
        EXPECT_EQ(counts.substr(counts.size() - 7), "0, -2, ");
        EXPECT_EQ(std::count(counts.begin(), counts.end(), ','), KelzoGame::kSuggestionKinds);

        char cwd[PATH_MAX];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        // LinkCatcher, started in the working folder, takes the link the host opens.
        LinkCatcher links(cwd);
        host.mailVersionInfo();
        const std::string link = links.link();
        // The mail link is a mailto with subject Log. Its URL-encoded body starts with the version
        // info, lists the counts later, and ends with two encoded newlines after "-2, ".
        EXPECT_EQ(link.rfind("mailto:?subject=Log&body=Version%20Info%3a%0a%0aVersion%3a%201%2e6%2e2", 0), 0u) << link;
        EXPECT_NE(link.find("Suggestions%3a%0a%0a7%2c%200%2c%20"), std::string::npos) << link;
        EXPECT_EQ(link.substr(link.size() - 23), "0%2c%20%2d2%2c%20%0a%0a") << link;
    }
    gSettings = oldSettings;
}
