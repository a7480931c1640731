/*
 * Drives the high-score screen's logic through LogicScreen against the fixture's loopback score
 * server. The shared game clock is moved by hand, and frames go through appFrame, so a finished
 * upload is applied before each update. The tests cover when the prompts open and what the online
 * list shows when scores are off or out of reach. They also cover arrow hints, declining or
 * deferring the prompt, upload results, paged fetching while scrolling, row emphasis, the chosen
 * period, and leaving a screen while its worker still runs. Each test opens a screen with open(),
 * answers the alerts it pushes on the global menu stack and checks the server's request log.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "menus/HiScoresMenuBase.h"
#include "tests/menus/HiScoresScreenFixture.h"
#include "ui/CustomAlertView.h"

namespace {

// Records instead of acting: each segment the screen selects is appended to selected and each
// redraw request is counted, so tests can see which list the screen switched to.
class LogicScreen : public HiScoresMenuBase {
public:
    using HiScoresMenuBase::HiScoresMenuBase;
    // Detaches the score workers before the base part is destroyed, so a worker that finishes
    // later has no screen to call back into.
    ~LogicScreen() override { detachWorkers(); }
    void selectSourceSegment(int s) override { selected.push_back(s); }
    void requestRedraw() override { ++redraws; }
    std::vector<int> selected;
    std::atomic<int> redraws{0};
};

class HiScoresLogicTest : public HiScoresScreenTest {
protected:
    // With afterNew the screen opens on the entry just added, otherwise on the slot's pending
    // entry, which is null when nothing waits; table, host, uploader and fetcher are passed by
    // pointer and must outlive the screen.
    std::unique_ptr<LogicScreen> open(bool afterNew, int slot = 0, bool times = false)
    {
        const HiScoreEntry* e = afterNew ? table.lastAdded() : table.pendingEntry(slot);
        return std::unique_ptr<LogicScreen>(
            new LogicScreen(&table, afterNew, e, slot, times, &scoresHost, &uploader, &fetcher));
    }

    // One frame at `ms` since the screen was opened.
    void frameAt(LogicScreen& s, int openedAt, int ms)
    {
        // Sets the clock absolutely, so successive calls with growing ms all count from the same
        // opening time instead of adding up.
        gGameClock.current = openedAt + ms;
        appFrame(s);
    }

    // Bob's pending score, the screen opened on it and, two seconds on, its long prompt answered "upload".
    std::unique_ptr<LogicScreen> openAndAcceptUpload()
    {
        // clearLastAdded leaves the score pending but not marked as just added, so open(false)
        // finds it through pendingEntry(0) and the long prompt is the one that appears.
        table.addScore(0, 4500, "Bob", 99);
        table.clearLastAdded();
        const int opened = gGameClock.current;
        auto screen = open(false);
        // 2001 ms is the first frame past the threshold that the first test pins at 2000.
        frameAt(*screen, opened, 2001);
        // Button 1 on the long prompt accepts the upload; a missing prompt is recorded as a
        // failure, but the screen is still returned so the caller's own checks run.
        if (screen->longPrompt)
            screen->alertButtonClicked(1, screen->longPrompt);
        else
            ADD_FAILURE() << "no long prompt after two seconds";
        return screen;
    }
};

TEST_F(HiScoresLogicTest, ThePromptOpensAfterTwoSecondsOrAtTheFirstTap)
{
    table.addScore(0, 4500, "Bob", 99);
    const int opened = gGameClock.current;
    auto screen = open(true);
    // At exactly 2000 ms nothing opens; at 2001 ms the short prompt opens, sits on top of the menu
    // stack and leaves nothing scheduled.
    frameAt(*screen, opened, 2000);
    EXPECT_EQ(screen->shortPrompt, nullptr) << "not before 2000 ms have passed";
    frameAt(*screen, opened, 2001);
    ASSERT_NE(screen->shortPrompt, nullptr);
    EXPECT_EQ(gMenuStack.top(), screen->shortPrompt);
    EXPECT_FALSE(screen->promptScheduled());
    // Prompt and screen are dropped so the second screen starts from an empty menu stack.
    gMenuStack.deleteAllMenus();
    screen.reset();

    const int opened2 = gGameClock.current;
    auto tapped = open(true);
    // A return of 1 means the touch was used only to pull the prompt forward; the prompt itself
    // shows at the next frame, and a later tap returns 0 because it is offered once.
    EXPECT_EQ(tapped->handleTouch(TouchDown, 160, 300), 1) << "the tap only brings the prompt forward";
    frameAt(*tapped, opened2, 10);
    EXPECT_NE(tapped->shortPrompt, nullptr);
    EXPECT_EQ(tapped->handleTouch(TouchDown, 160, 300), 0) << "the prompt is offered once";
}

TEST_F(HiScoresLogicTest, WithOnlineScoresOffNoPromptOpensAndNothingIsSent)
{
    ASSERT_TRUE(startServer({}));
    // With switchA off, the screen neither prompts, nor sends anything, nor reports the server as
    // unreachable: text 501 is shown instead of 165.
    settings.switchA = false;
    settings.gameMode = 2;  // Free Play fetches at once
    table.addScore(7, 30, "Bob", 99);
    const int opened = gGameClock.current;
    auto screen = open(false, 7);
    // Game mode 2 on slot 7 opens straight on segment 2, the online list.
    EXPECT_EQ(screen->shownSegment(), 2);
    EXPECT_EQ(screen->handleTouch(TouchDown, 160, 300), 0) << "no prompt to bring forward";
    frameAt(*screen, opened, 3000);
    EXPECT_EQ(screen->longPrompt, nullptr);
    EXPECT_EQ(gMenuStack.size(), 0);
    EXPECT_TRUE(framesUntil(*screen, [&] { return screen->noConnectionShown(); }));
    EXPECT_EQ(screen->emptyListText(), 501) << "online scores are off, not out of reach";
    EXPECT_FALSE(screen->busyShown());
    // An empty log shows the switch stopped the fetch as well as the upload.
    EXPECT_TRUE(server->requests(1, 500).empty()) << "a request reached the server";
}

TEST_F(HiScoresLogicTest, TheOnlineListIsBusyUntilTheFetchEndsThenSaysThereIsNoConnection)
{
    // The server is told to hang, and the fetcher's time-out is cut to 1 from the fixture's 2, so
    // the fetch can only end by failing, well inside the 8000 ms frame budget.
    ASSERT_TRUE(startServer({"--modes", "hang", "--hang", "4"}));
    fetcher.setTimeout(1);
    settings.gameMode = 2;
    auto screen = open(false, 7);
    // One frame 10 ms after opening starts the fetch, and busy shows while it is pending.
    gGameClock.current += 10;
    screen->update(41, 120);
    EXPECT_TRUE(screen->busyShown()) << "the fetch is on its way";
    EXPECT_FALSE(screen->noConnectionShown());
    ASSERT_TRUE(framesUntil(*screen, [&] { return screen->noConnectionShown(); }, 8000));
    // Text 165 is the out-of-reach message, as opposed to 501 when online scores are switched off.
    EXPECT_EQ(screen->emptyListText(), 165) << "the server is out of reach";
    EXPECT_FALSE(screen->busyShown());
    EXPECT_EQ(rowCount(), -1);
}

TEST_F(HiScoresLogicTest, ATapOnAnArrowExplainsItOnTheRelease)
{
    ASSERT_NO_FATAL_FAILURE(linkDataFiles({"InstructionBubble_50x50_inverted.png"}));
    settings.switchA = false;
    settings.gameMode = 2;
    auto screen = open(false, 7);
    screen->update(41, 152);  // rows from 152: the lower arrow's place is 340, the upper one's 143
    screen->handleTouch(TouchDown, 160, 150);
    screen->handleTouch(TouchUp, 160, 150);
    EXPECT_TRUE(screen->hintAnimation.isNull()) << "no upper arrow at the top of the list";
    screen->handleTouch(TouchDown, 174, 340);
    screen->handleTouch(TouchUp, 174, 340);
    EXPECT_TRUE(screen->hintAnimation.isNull()) << "beside the arrow";
    // A press and release both on the lower arrow are needed, and the bubble starts only on the
    // release; while one bubble lives, another tap keeps the same animation object, compared by
    // pointer.
    screen->handleTouch(TouchDown, 160, 340);
    EXPECT_TRUE(screen->hintAnimation.isNull()) << "shown on the release";
    screen->handleTouch(TouchUp, 160, 340);
    ASSERT_FALSE(screen->hintAnimation.isNull());
    Ref<AnimationI> first = screen->hintAnimation;
    screen->handleTouch(TouchDown, 160, 340);
    screen->handleTouch(TouchUp, 160, 340);
    EXPECT_EQ(screen->hintAnimation.get(), first.get()) << "one hint bubble at a time";
}

TEST_F(HiScoresLogicTest, DecliningTheLongPromptClearsThePendingScoresForGood)
{
    // Two pending scores in slot 0: declining with button 0 clears both and saves the table, which
    // a fresh table loaded from disk confirms.
    table.addScore(0, 4500, "Bob", 99);
    table.addScore(0, 300, "Ann", 98);
    table.clearLastAdded();
    ASSERT_NE(table.pendingEntry(0), nullptr);
    const int opened = gGameClock.current;
    auto screen = open(false);
    frameAt(*screen, opened, 2001);
    ASSERT_NE(screen->longPrompt, nullptr);
    screen->alertButtonClicked(0, screen->longPrompt);
    EXPECT_EQ(table.pendingEntry(0), nullptr);
    HiScoreTable reloaded;
    ASSERT_TRUE(reloaded.load("hiScores.dat"));
    EXPECT_EQ(reloaded.pendingEntry(0), nullptr) << "saved at once";
    // The local list, segment 0, stays shown after declining.
    EXPECT_EQ(screen->shownSegment(), 0);
}

TEST_F(HiScoresLogicTest, ASegmentTapWhileThePromptWaitsDefersTheListUntilTheAnswer)
{
    ASSERT_TRUE(startServer({}));
    table.addScore(0, 4500, "Bob", 99);
    table.clearLastAdded();
    const int opened = gGameClock.current;
    auto screen = open(false);
    // A segment tap while the prompt is only scheduled is held back: the screen stays on segment 0
    // and the prompt is pulled forward to the next frame.
    screen->segmentSelected(1, nullptr);
    EXPECT_EQ(screen->shownSegment(), 0) << "deferred";
    frameAt(*screen, opened, 10);
    ASSERT_NE(screen->longPrompt, nullptr) << "the tap brought the prompt forward";
    // Button 2 answers "later": the deferred choice is then carried out, segment 2 is shown and
    // passed to selectSourceSegment, hiScoreValue2 records it, the score stays pending and the
    // server sees one GET.
    screen->alertButtonClicked(2, screen->longPrompt);
    EXPECT_EQ(screen->shownSegment(), 2);
    ASSERT_FALSE(screen->selected.empty());
    EXPECT_EQ(screen->selected.back(), 2);
    EXPECT_EQ(settings.hiScoreValue2, 2);
    EXPECT_NE(table.pendingEntry(0), nullptr) << "later: still offered";
    EXPECT_EQ(requestsOf("GET", 1).size(), 1u);
}

TEST_F(HiScoresLogicTest, AFailedUploadAlertsAndAnyFinishedUploadShowsTheOnlineList)
{
    // The first case's server modes make the upload fail and the second's let it succeed, as the
    // fails flag records.
    struct Case {
        const char* modes;
        bool fails;
    };
    for (Case c : {Case{"status,normal", true}, Case{"normal", false}}) {
        SCOPED_TRACE(c.modes);
        ASSERT_TRUE(startServer({"--modes", c.modes}));
        // setDefaults resets the table so each case starts from the same single pending score.
        table.setDefaults();
        auto screen = openAndAcceptUpload();
        EXPECT_TRUE(screen->uploadStarted);
        // uploadStarted drops once the worker has reported, whatever the result.
        ASSERT_TRUE(framesUntil(*screen, [&] { return !screen->uploadStarted; }));
        EXPECT_EQ(screen->uploadFailedAlert != nullptr, c.fails);
        EXPECT_EQ(screen->shownSegment(), 2);
        const auto gets = requestsOf("GET", 1);
        ASSERT_EQ(gets.size(), 1u);
        // The online list's first page asks for 51 rows.
        EXPECT_NE(gets[0].path.find("max_res=51"), std::string::npos);
        EXPECT_EQ(requestsOf("POST", 1).size(), 1u);
        // Only applyResult in appFrame, on the main thread, clears the pending flag, and only for
        // an accepted upload.
        EXPECT_EQ(table.pendingEntry(0) != nullptr, c.fails) << "cleared on the main thread only when accepted";
        gMenuStack.deleteAllMenus();
        screen.reset();
        uploader.clearDone();
    }
}

TEST_F(HiScoresLogicTest, ScrollingAsksFor201And1001RowsOnceEach)
{
    // 1100 rows leave room for three pages: 51 rows, then 150 from offset 51 (201 in all), then
    // 800 from offset 201 (1001 in all).
    ASSERT_TRUE(startServer({"--rows", "1100", "--max-requests", "50"}));
    settings.gameMode = 2;
    auto screen = open(false, 7);
    ASSERT_TRUE(framesUntil(*screen, [&] { return rowCount() > 0; }));
    EXPECT_EQ(rowCount(), 51);

    // Drags upward through the list, frames in between, until it stands 100 rows down.
    for (int drag = 0; drag < 40 && screen->scroll->shownPosition() < 10.5f; drag++) {
        // Each drag goes from y 420 to 60 in 20-pixel steps, 40 ms apart with a frame after each,
        // then waits for the fling and any fetch to settle; the loop gives up after 40 drags.
        gGameClock.current += 10;
        screen->handleTouch(TouchDown, 160, 420);
        for (int y = 400; y >= 60; y -= 20) {
            gGameClock.current += 40;
            screen->handleTouch(TouchMove, 160, y);
            screen->update(41, 120);
        }
        screen->handleTouch(TouchUp, 160, 60);
        framesUntil(*screen, [&] { return resultsReady() && !screen->scroll->isMoving(); }, 3000);
    }
    // Reaching position 10 triggers the second page; waiting for more than 201 rows makes sure the
    // third has arrived too.
    ASSERT_GE(screen->scroll->shownPosition(), 10.0f);
    ASSERT_TRUE(framesUntil(*screen, [&] { return rowCount() > 201; }));
    const auto gets = requestsOf("GET", 3);
    EXPECT_EQ(countContaining(gets, "max_res=51"), 1);
    EXPECT_EQ(countContaining(gets, "max_res=150&offset=51"), 1);
    EXPECT_EQ(countContaining(gets, "max_res=800&offset=201"), 1);
    // Exactly three GETs: going down the list never asks for a page twice.
    EXPECT_EQ(gets.size(), 3u);
}

TEST_F(HiScoresLogicTest, RowTexts)
{
    // A score of 0 or -1 is an empty place and shows a dash; alpha and fontSize carry the row's
    // emphasis.
    struct Case {
        int mode;
        bool times;
        int score;
        int rank;
        bool highlight, large;
        const char* left;
        const char* right;
        int alpha;
        int fontSize;
    };
    // 1234567 gains thousands separators. Rank -1 drops the rank prefix, and the large row gets
    // 255 and size 16. An unhighlighted row dims to 140. With times, 83500 shows as 1:23 and
    // 600000 as 10:00. In mode 2, scores up to 30 use the format text 161, while 31 falls back to
    // text 160.
    const Case cases[] = {
        {1, false, 1234567, 3, true, false, "3. Bob", "1,234,567", 216, 15},
        {1, false, 4500, -1, true, true, "Bob", "4,500", 255, 16},
        {1, false, 0, 4, false, false, "4.   -", "-  ", 140, 15},
        {1, false, -1, 5, true, false, "5.   -", "-  ", 216, 15},
        {6, true, 83500, 1, true, false, "1. Bob", "1:23", 216, 15},
        {6, true, 600000, 2, true, false, "2. Bob", "10:00", 216, 15},
        {2, false, 12, 7, true, false, "7. Bob", "Level 12", 216, 15},
        {2, false, 30, 7, true, false, "7. Bob", "Level 30", 216, 15},
        {2, false, 31, 7, true, false, "7. Bob", "t160", 216, 15},
    };
    for (const Case& c : cases) {
        settings.gameMode = c.mode;
        auto screen = open(false, 0, c.times);
        // rowText is called directly on a made-up entry, so it formats independently of the
        // screen's list.
        const ScoreRowText t = screen->rowText(HiScoreEntry("Bob", c.score, 1, false), c.rank, c.highlight, c.large);
        EXPECT_EQ(std::string(t.left.c_str()), c.left) << c.score;
        EXPECT_EQ(std::string(t.right.c_str()), c.right) << c.score;
        EXPECT_EQ(t.alpha, c.alpha) << c.score;
        EXPECT_EQ(t.fontSize, c.fontSize) << c.score;
    }
}

TEST_F(HiScoresLogicTest, TheNewScoreStandsOutInTheLocalList)
{
    // Sorted by score the slot reads 4500, 900, 300, so the entry just added is second: row 1 is
    // large and bright, the other rows dim to 140.
    table.addScore(0, 300, "Ann", 1);
    table.addScore(0, 4500, "Bob", 2);
    table.addScore(0, 900, "Cid", 3);  // the entry just added: third
    auto screen = open(true);
    screen->update(41, 120);
    for (int i = 0; i < 3; i++) {
        const ScoreRowText& t = screen->shownRow(i).text;
        ASSERT_NE(screen->shownRow(i).left.get(), nullptr) << i;
        EXPECT_EQ(t.fontSize, i == 1 ? 16 : 15) << i;
        EXPECT_EQ(t.alpha, i == 1 ? 255 : 140) << i;
    }
    EXPECT_EQ(std::string(screen->shownRow(1).text.left.c_str()), "2. Cid");

    // With no new entry nothing is dimmed: all twelve rows use 216 at size 15, and row 5, past the
    // three scores, is an empty place.
    auto plain = open(false);
    plain->update(41, 120);
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(plain->shownRow(i).text.alpha, 216) << i;
        EXPECT_EQ(plain->shownRow(i).text.fontSize, 15) << i;
    }
    EXPECT_EQ(std::string(plain->shownRow(5).text.right.c_str()), "-  ") << "an empty place";
}

TEST_F(HiScoresLogicTest, ThePlayersOnlineRankStandsOut)
{
    ASSERT_TRUE(startServer({"--rows", "30"}));
    settings.gameMode = 2;
    // The host's free-play level is what the server ranks for the player, and the row bearing the
    // online name is the one drawn large.
    scoresHost.level = 2400;  // among the 30 rows of the server (100 to 3000)
    table.setOnlineName("Zed");
    auto screen = open(false, 7);
    ASSERT_TRUE(framesUntil(*screen, [&] { return rowCount() > 0 && screen->shownRow(0).left; }));
    int mine = -1;
    for (int i = 0; i < 10; i++) {
        if (screen->shownRow(i).text.fontSize == 16)
            mine = i;
        // Every other row among the first ten dims to 140.
        EXPECT_EQ(screen->shownRow(i).text.alpha, screen->shownRow(i).text.fontSize == 16 ? 255 : 140) << i;
    }
    ASSERT_NE(mine, -1);
    EXPECT_EQ(std::string(screen->shownRow(mine).text.left.c_str()), std::to_string(mine + 1) + ". Zed");
}

TEST_F(HiScoresLogicTest, RowsOfAnotherSlotAreNotDimmed)
{
    auto screen = open(false, 0);
    // Another slot has no new entry, so its rows keep 216, while the period chosen with it is
    // written to settings.
    screen->showSlot(1, 2);
    EXPECT_EQ(screen->rowText(HiScoreEntry("Bob", 10, 1, false), 1, false, false).alpha, 216);
    EXPECT_EQ(settings.scoreTimeFilter, 2) << "the period is kept for the next opening";
}

TEST_F(HiScoresLogicTest, ThePeriodComesFromTheSavedOneOrTheExperiment)
{
    struct Case {
        int saved, rhc, dh, expected;
    };
    // With rhc 1 the saved period is used, -1 giving 0; with rhc 0 dh is used, and here -3 gives 0
    // and 7 gives 2.
    for (Case c : {Case{1, 1, 2, 1}, Case{1, 0, 2, 2}, Case{-1, 1, 0, 0}, Case{-1, 0, -3, 0}, Case{-1, 0, 7, 2}}) {
        settings.scoreTimeFilter = c.saved;
        gAbSettings.rhc = c.rhc;
        gAbSettings.dh = c.dh;
        EXPECT_EQ(open(false)->shownTimeFilter(), c.expected) << c.saved << " " << c.rhc << " " << c.dh;
    }
    // The experiment values are global, so they are put back to the fixture's defaults.
    gAbSettings.rhc = 0;
    gAbSettings.dh = 2;
}

TEST_F(HiScoresLogicTest, LeavingDuringAnUploadTouchesNoFreedScreen)
{
    // The hanging server keeps the upload in flight while the screen is destroyed.
    ASSERT_TRUE(startServer({"--modes", "hang", "--hang", "1"}));
    auto screen = openAndAcceptUpload();
    ASSERT_TRUE(screen->uploadStarted);
    screen.reset();  // the worker ends later and must call nobody
    // Polls real time for up to five seconds for the worker to finish; the POST still reaches the
    // server with no screen left to answer to.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (uploader.isBusy() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(uploader.isBusy());
    EXPECT_EQ(requestsOf("POST", 1).size(), 1u);
}

// A screen left before the server answered: the next screen does not offer the score on its way, and once the
// answer is taken the score waits no more.
TEST_F(HiScoresLogicTest, AScoreOnItsWayIsNotOfferedAgain)
{
    // The server holds its answer until openGate, so the uploader is still busy when the second
    // screen opens.
    ASSERT_TRUE(startGatedServer({"--modes", "late", "--late", "0"}));  // held until the second screen has looked
    auto first = openAndAcceptUpload();
    ASSERT_TRUE(uploader.isBusy());
    first.reset();
    gMenuStack.deleteAllMenus();
    const int opened = gGameClock.current;
    auto second = open(false);
    frameAt(*second, opened, 2001);
    // The second screen sees the score in flight and offers neither prompt.
    EXPECT_EQ(second->longPrompt, nullptr) << "the score is on its way";
    EXPECT_EQ(second->handleTouch(TouchDown, 160, 300), 0) << "no prompt to bring forward either";
    openGate();
    ASSERT_TRUE(framesUntil(*second, [&] { return !uploader.isBusy(); }));
    // One more frame applies the accepted result, which clears the pending score; across both
    // screens the server got one POST.
    appFrame(*second);
    EXPECT_EQ(table.pendingEntry(0), nullptr);
    EXPECT_EQ(requestsOf("POST", 2, 500).size(), 1u);
}

}  // namespace
