/*
 * Drives the score fetcher and uploader end to end against the loopback score server from
 * ScoreServerTest, checking both what each one sends and what it leaves behind. Fetch tests start
 * under gHiScoresMutex, wait for resultsReady, and then read the rows, the rank and the logged GET
 * paths. Upload tests go through UploadTest, which gives slot 7 a pending entry, posts it, and
 * applies the result on the test thread. Gated servers hold their replies until openGate, so a
 * test can clear, detach or look before an answer lands.
 */
#include <gtest/gtest.h>

#include "Core/HttpRequest.h"
#include "ScoreServerFixture.h"
#include "scores/HiScoreTable.h"
#include "scores/ScoreSubmission.h"
#include "tests/support/StdString.h"

namespace {

std::string pathOf(const LoggedRequest& r) { return r.path; }


TEST_F(ScoreServerTest, AFetchAsksAsTheSettingsSayAndStoresTheList)
{
    ASSERT_TRUE(startServer({}));
    // Bob's own score of 5550 goes with the request for slot 7 and time filter 2 under game mode
    // 2, so the server can rank it; 51 rows are asked for.
    startFetch("Bob", 5550, 7, 2, 51);
    ASSERT_TRUE(waitUntil([&] { return resultsReady(); }));

    std::vector<LoggedRequest> gets = requestsOf("GET", 1);
    ASSERT_EQ(gets.size(), 1u);
    // The hash of "5550" and the device, worked out apart from the game.
    EXPECT_EQ(pathOf(gets[0]), "/kelzo/top_scores_sql/?game_id=0&game_mode=1007&max_res=51&my_name=Bob"
                               "&my_dev_id=0123456789abcdef&hash=2300&my_score=5550");
    // Players 1..5 score 6000..5600: the player ranks 6th and is put in there.
    EXPECT_EQ(rowCount(), 52);
    // Index 4 is rank 5 and Bob at index 5 is rank 6, so every server row from Player 6 on sits
    // one place lower: 51 server rows plus Bob make 52.
    EXPECT_EQ(rowName(4), "Player 5");
    EXPECT_EQ(rowName(5), "Bob");
    EXPECT_EQ(rowScore(5), 5550);
    EXPECT_EQ(rowName(6), "Player 6");
    {
        // Every read of the fetcher's results in these tests is made under gHiScoresMutex, the
        // lock startFetch also takes.
        MutexLock lock(&gHiScoresMutex);
        EXPECT_EQ(fetcher.results().myRank, 6) << "the server checked the hash and ranked the score";
    }
    EXPECT_EQ(listener.calls, 1);
    // SetUp zeroes every counter, so this 1 comes from this fetch alone.
    EXPECT_EQ(gAbSettings.counter(StatSubNameL), 1);

    // The next page starts after the 51 rows of the server, not after the 52 shown.
    startFetch("Bob", 5550, 7, 2, 201);
    ASSERT_TRUE(waitUntil([&] { return resultsReady(); }));
    std::vector<LoggedRequest> more = requestsOf("GET", 2);
    ASSERT_EQ(more.size(), 2u);
    // 201 asked for minus the 51 server rows already held gives max_res=150, and the offset is 51
    // rather than the 52 rows shown.
    EXPECT_NE(more[1].path.find("&max_res=150&offset=51&"), std::string::npos) << more[1].path;
    EXPECT_EQ(rowCount(), 61);
    // Bob's extra row keeps the server's rows one index down, so the last first-page row, Player
    // 51, is at 51 and the second page begins with Player 52 at 52.
    EXPECT_EQ(rowName(51), "Player 51");
    EXPECT_EQ(rowName(52), "Player 52");
}

TEST_F(ScoreServerTest, OtherModesAskWithoutTheDeviceAndRankOnlyAfterTheUpload)
{
    // Game mode 6 with uhs set sends reverse=true and unq=1. With no upload made, it sends no
    // name, device id, hash or score, as the path below shows.
    settings.gameMode = 6;
    gAbSettings.uhs = 1;
    ASSERT_TRUE(startServer({}));
    startFetch("Bob", 83500, 1, 0, 51);
    ASSERT_TRUE(waitUntil([&] { return resultsReady(); }));
    std::vector<LoggedRequest> gets = requestsOf("GET", 1);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].path, "/kelzo/top_scores_sql/?game_id=0&game_mode=1001&max_res=51&reverse=true&tf=d&unq=1");
    EXPECT_EQ(gAbSettings.counter(StatSubNameL), 0);
    {
        MutexLock lock(&gHiScoresMutex);
        // The server never got Bob's score, so no rank is read and no own row is put in: the 51
        // rows are the server's alone.
        EXPECT_EQ(fetcher.results().myRank, -1);
        EXPECT_EQ(fetcher.results().rowCount, 51);
    }
}

TEST_F(ScoreServerTest, AFailedFetchLeavesTheRowsAndEnds)
{
    // The hanging server answers after a minute: only the one-second time-out ends a try sooner. Each failing
    // fetch is held at the gate until the test has looked, so even quick refusals cannot beat the first look.
    ASSERT_TRUE(startGatedServer({"--modes", "normal,status,status,hang", "--hang", "60"}));
    openGate();
    // One second is far below the hanging server's minute, so a hanging try ends on this time-out.
    fetcher.setTimeout(1);
    startFetch("", -1, 7, 2, 51);
    ASSERT_TRUE(waitUntil([&] { return resultsReady(); }));
    ASSERT_EQ(rowCount(), 51);

    // The second fetch meets status 500 on both attempts and the third hangs on both; each must
    // leave the 51 rows of the first fetch.
    for (const char* what : {"status 500 twice", "no answer in time, twice"}) {
        closeGate();
        startFetch("", -1, 7, 2, 201);
        // The gate is closed, so no reply can have come; readiness must already be reset by the
        // start itself.
        EXPECT_FALSE(resultsReady()) << what << ": a new fetch is not ready before its answer";
        openGate();
        ASSERT_TRUE(waitUntil([&] { return resultsReady(); })) << what;
        EXPECT_EQ(rowCount(), 51) << what;
        EXPECT_EQ(rowName(50), "Player 51") << what;
    }
    // One GET for the good fetch and two for each failing one: 1 + 2 + 2 = 5.
    EXPECT_EQ(requestsOf("GET", 5).size(), 5u) << "fetches make two attempts";
    // One call per fetch, the failed ones included.
    EXPECT_EQ(listener.calls, 3);
}

TEST_F(ScoreServerTest, AClearDuringASlowReplyAsksOnceMore)
{
    // The first reply is held until the clear has been made: it is surely the late one.
    ASSERT_TRUE(startGatedServer({"--modes", "late,normal", "--late", "0"}));
    startFetch("", -1, 7, 2, 51);
    // Seeing the GET logged means the request is out, so the clear below falls while its reply is
    // held at the gate.
    ASSERT_EQ(requestsOf("GET", 1).size(), 1u);
    fetcher.clearResults();
    openGate();
    ASSERT_TRUE(waitUntil([&] { return resultsReady(); }));
    EXPECT_EQ(rowCount(), 51);
    EXPECT_EQ(rowName(0), "Player 1") << "the late reply was dropped";
    // The held request and one re-ask, and no third, even with a second to show up.
    EXPECT_EQ(requestsOf("GET", 3, 1000).size(), 2u);
    // The dropped late reply does not call the listener; only the re-ask does.
    EXPECT_EQ(listener.calls, 1);
}

// A start made just as a pass ends (here from the listener, which the pass
// calls last) is served, however many times in a row.
class RestartingListener : public HiScoresListenerI {
public:
    explicit RestartingListener(HiScoresFetcher& f) : fetcher(f) {}
    void requestRedraw() override
    {
        // Each end of a pass counts one call; below kRounds it starts a new fetch from inside that
        // call, so every pass must take up the start made as the one before it ended.
        if (++calls < kRounds)
            fetcher.start("", this, -1, 7, 2, 51);
    }
    static constexpr int kRounds = 20;
    HiScoresFetcher& fetcher;
    // Atomic because the test's waitUntil reads it while fetch passes bump it.
    std::atomic<int> calls{0};
};

TEST_F(ScoreServerTest, AStartAsAPassEndsIsNotLost)
{
    ASSERT_TRUE(startServer({"--rows", "3"}));
    RestartingListener restarting(fetcher);
    {
        MutexLock lock(&gHiScoresMutex);
        fetcher.start("", &restarting, -1, 7, 2, 51);
    }
    ASSERT_TRUE(waitUntil([&] { return restarting.calls == RestartingListener::kRounds; }, 20000))
        << restarting.calls << " of " << RestartingListener::kRounds;
    EXPECT_EQ(requestsOf("GET", RestartingListener::kRounds).size(), static_cast<size_t>(RestartingListener::kRounds));
    // restarting is a local of this test, so the fetcher is made to let go of it before it is
    // destroyed.
    fetcher.setListener(nullptr);
}

TEST_F(ScoreServerTest, OverlongListsStopAt1024Rows)
{
    ASSERT_TRUE(startServer({"--modes", "many"}));
    startFetch("", -1, 7, 2, 1001);
    ASSERT_TRUE(waitUntil([&] { return resultsReady(); }));
    // 1024 rows are kept although 1001 were asked for, so the stop comes from the list's cap.
    EXPECT_EQ(rowCount(), 1024);
    EXPECT_EQ(rowName(1023), "Many 1023");
}

TEST_F(ScoreServerTest, NamesWithCommasAndGarbledScores)
{
    ASSERT_TRUE(startServer({"--modes", "commas,garbage"}));
    startFetch("", -1, 7, 2, 51);
    ASSERT_TRUE(waitUntil([&] { return resultsReady(); }));
    // The name runs up to the last comma, so a comma inside the name stays part of it.
    EXPECT_EQ(rowName(0), "Smith, Player 1");
    EXPECT_EQ(rowScore(0), 6000);

    fetcher.clearResults();
    startFetch("", -1, 7, 2, 51);
    ASSERT_TRUE(waitUntil([&] { return resultsReady(); }));
    EXPECT_EQ(rowCount(), 51);
    EXPECT_EQ(rowScore(0), 6000);
    // Garbled scores are kept as rows with score -1, so the count stays 51 and later rows keep
    // their places.
    EXPECT_EQ(rowScore(1), -1);
    EXPECT_EQ(rowScore(3), -1);
    EXPECT_EQ(rowScore(4), 5600);
}

// Gives slot 7 a pending entry (Bob, 4500, game id 987654) in a table loaded from the temp
// folder's hiScores.dat.
class UploadTest : public ScoreServerTest {
protected:
    void SetUp() override
    {
        ScoreServerTest::SetUp();
        table.load("hiScores.dat");
        table.addScore(7, 4500, "Bob", 987654);
    }

    // Needs a pending entry for slot 7, since pendingEntry's result is dereferenced as it stands.
    bool startUpload() { return uploader.start(*table.pendingEntry(7), 7, &listener, &history); }

    HiScoreTable table;
    FakeHistory history;
};

TEST_F(UploadTest, AnAcceptedUploadReportsItsRankAndClearsPendingOnTheMainThread)
{
    ASSERT_TRUE(startServer({}));
    ASSERT_TRUE(startUpload());
    EXPECT_FALSE(uploader.start(*table.pendingEntry(7), 7, &listener, &history)) << "one upload at a time";
    ASSERT_TRUE(waitUntil([&] { return uploader.isDone(); }));
    EXPECT_FALSE(uploader.hasFailed());
    EXPECT_EQ(uploader.rank(), 17) << "behind the 16 players with 4500 points or more";
    EXPECT_EQ(listener.calls, 1);
    // The worker leaves the table alone; clearing pending is left to applyResult on this thread.
    EXPECT_NE(table.pendingEntry(7), nullptr) << "the worker does not touch the table";

    // applyResult clears the entry's pending mark and saves, as the reload of hiScores.dat below
    // shows.
    EXPECT_TRUE(uploader.applyResult(table));
    EXPECT_EQ(table.pendingEntry(7), nullptr);
    EXPECT_FALSE(uploader.applyResult(table)) << "once";
    HiScoreTable saved;
    saved.load("hiScores.dat");
    EXPECT_EQ(saved.pendingEntry(7), nullptr);

    std::vector<LoggedRequest> posts = requestsOf("POST", 1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, "/kelzo/submit_score/");
    std::map<std::string, std::string> form = formFields(posts[0].body);
    EXPECT_EQ(form["user_name"], "Bob");
    EXPECT_EQ(form["score"], "4500");
    EXPECT_EQ(form["game_id"], "987654");
    EXPECT_EQ(form["game_mode"], "1007");
    // extra_data is FakeHistory's sample, and act=U is what mode 2 sends with a name.
    EXPECT_EQ(form["extra_data"], "3,17,30017,41000,0,2,5");
    EXPECT_EQ(form["act"], "U");
    EXPECT_EQ(history.calls, 1);
    // The history sample was taken during start on this thread, before any work moved to the
    // worker.
    EXPECT_TRUE(history.onMainThread);
    EXPECT_EQ(gAbSettings.counter(StatSubGlobalS), 1);

    table.addScore(7, 100, "Al", 1);
    // Even with Al now pending, a finished upload blocks new starts until clearDone.
    EXPECT_FALSE(startUpload()) << "done until a new screen clears it";
    uploader.clearDone();
    EXPECT_TRUE(startUpload());
    ASSERT_TRUE(waitUntil([&] { return uploader.isDone(); }));
}

TEST_F(UploadTest, AFailedUploadStaysPending)
{
    ASSERT_TRUE(startServer({"--modes", "status"}));
    ASSERT_TRUE(startUpload());
    ASSERT_TRUE(waitUntil([&] { return uploader.isDone(); }));
    EXPECT_TRUE(uploader.hasFailed());
    EXPECT_EQ(uploader.rank(), -1);
    EXPECT_FALSE(uploader.applyResult(table));
    ASSERT_NE(table.pendingEntry(7), nullptr);
    EXPECT_TRUE(uploader.entry().pending);
    // Looking for two POSTs for half a second finds one, so a failed submit is not retried.
    EXPECT_EQ(requestsOf("POST", 2, 500).size(), 1u) << "a submit is tried once";
}

TEST_F(UploadTest, TheServerAcceptsOnlyTheRightHash)
{
    // So an accepted upload above means the hash was right.
    ASSERT_TRUE(startServer({}));
    ScoreSubmission s;
    s.host = String(host.c_str());
    s.name = "Bob";
    s.score = 4500;
    s.gameId = 987654;
    s.slot = 1;
    s.deviceId = "0123456789abcdef";
    String body = submitBody(s);
    // submitBody for this submission carries h=4193, as the request test fixes; one digit off must
    // be refused.
    body.replaceFirst("&h=4193", "&h=4194");
    String reply;
    bool ok = false, failed = false;
    httpRequest(&reply, submitUrl(s), body, &ok, &failed, 5, 1);
    // ok only means a reply came back; the refusal is in its text, which readSubmitReply rejects.
    EXPECT_TRUE(ok);
    int rank = -1;
    EXPECT_FALSE(readSubmitReply(reply, &rank)) << reply.c_str();
}

TEST_F(UploadTest, AHangingSubmitArrivesOnce)
{
    // The server answers after a minute: only the one-second time-out ends the try sooner.
    ASSERT_TRUE(startServer({"--modes", "hang", "--hang", "60"}));
    uploader.setTimeout(1);
    ASSERT_TRUE(startUpload());
    ASSERT_TRUE(waitUntil([&] { return uploader.isDone(); }));
    EXPECT_TRUE(uploader.hasFailed());
    EXPECT_NE(table.pendingEntry(7), nullptr);
    // Even 2.5 s of looking finds a single POST: the timed-out submit is not repeated.
    EXPECT_EQ(requestsOf("POST", 2, 2500).size(), 1u);
}

TEST_F(UploadTest, LeavingTheScreenMidUploadTouchesNothingOfIt)
{
    ASSERT_TRUE(startGatedServer({"--modes", "late", "--late", "0"}));
    // Both are heap objects and are deleted before any reply, to show neither worker reaches back
    // into them afterwards.
    auto* screenListener = new CountingListener;
    auto* ownEntry = new HiScoreEntry("Freddy", 12, 0, true);
    ASSERT_TRUE(uploader.start(*ownEntry, 7, screenListener, &history));
    {
        MutexLock lock(&gHiScoresMutex);
        fetcher.start(ownEntry->name, screenListener, ownEntry->score, 7, 2, 51);
    }
    ASSERT_EQ(requestsOf("POST", 1).size(), 1u);
    // What the screen's destructor does, then the screen is gone.
    uploader.detach();
    fetcher.setListener(nullptr);
    fetcher.clearResults();
    delete ownEntry;
    delete screenListener;
    openGate();  // the replies come only now that the screen is gone

    ASSERT_TRUE(waitUntil([&] { return uploader.isDone(); }));
    EXPECT_FALSE(uploader.hasFailed());
    // The uploader holds its own copy of the entry: the name reads "Freddy" after ownEntry is
    // deleted.
    EXPECT_EQ(str(uploader.entry().name), "Freddy");
    ASSERT_TRUE(waitUntil([&] { return resultsReady(); }));
}

// The screen that started the upload is gone before the reply; the application's frame picks the result up.
TEST_F(UploadTest, AnAcceptedUploadStaysAcceptedAfterItsScreenLeft)
{
    ASSERT_TRUE(startGatedServer({"--modes", "late", "--late", "0"}));
    CountingListener application;
    // After detach, the idle listener, not the screen's listener, is the one asked for a frame
    // when the upload ends.
    uploader.setIdleListener(&application);
    ASSERT_TRUE(startUpload());
    uploader.detach();
    openGate();  // the reply comes only after the screen has let go
    ASSERT_TRUE(waitUntil([&] { return uploader.isDone(); }));
    EXPECT_EQ(application.calls, 1) << "the application is asked for a frame";
    EXPECT_EQ(listener.calls, 0);

    EXPECT_TRUE(uploader.applyResult(table));
    EXPECT_EQ(table.pendingEntry(7), nullptr);
    HiScoreTable nextRun;
    nextRun.load("hiScores.dat");
    EXPECT_EQ(nextRun.pendingEntry(7), nullptr) << "nothing left to offer";
    uploader.clearDone();
    // After the accepted upload, the reloaded entry is no longer pending, so start refuses it and
    // no second POST goes out.
    EXPECT_FALSE(uploader.start(nextRun.list(7)[0], 7, &listener, &history)) << "the entry is no longer pending";
    EXPECT_EQ(requestsOf("POST", 2, 500).size(), 1u);
    uploader.setIdleListener(nullptr);
}

TEST_F(UploadTest, AQuitBeforeTheReplyWaitsForItAndKeepsTheScoreAccepted)
{
    ASSERT_TRUE(startServer({"--modes", "late", "--late", "1"}));
    ASSERT_TRUE(startUpload());
    uploader.detach();
    // Waits up to 10 s for the held reply and applies it, so the reloaded file below has nothing
    // pending.
    EXPECT_TRUE(uploader.finishBeforeExit(table, 10000));
    EXPECT_FALSE(uploader.isBusy());
    HiScoreTable nextRun;
    nextRun.load("hiScores.dat");
    EXPECT_EQ(nextRun.pendingEntry(7), nullptr);
    EXPECT_EQ(requestsOf("POST", 2, 500).size(), 1u) << "the server counts one submission";
}

TEST_F(UploadTest, AQuitWaitsNoLongerThanItsLimitAndKeepsAnUnansweredScorePending)
{
    // The server answers after a minute, within the upload's own time-out: only the quit's limit ends
    // the wait sooner.
    ASSERT_TRUE(startServer({"--modes", "hang", "--hang", "60"}));
    uploader.setTimeout(120);
    ASSERT_TRUE(startUpload());
    // The 100 ms limit ends the wait long before the 120 s time-out and the 60 s reply; it returns
    // false and leaves the entry pending on disk.
    EXPECT_FALSE(uploader.finishBeforeExit(table, 100));
    HiScoreTable nextRun;
    nextRun.load("hiScores.dat");
    EXPECT_NE(nextRun.pendingEntry(7), nullptr) << "no reply: the server may not have it";
}

TEST_F(ScoreServerTest, NothingIsSentWithOnlineScoresSwitchedOff)
{
    ASSERT_TRUE(startServer({}));
    // With switchA off, nothing goes to the server: the fetch ends at once with rowCount still -1,
    // and the upload refuses without asking for history.
    settings.switchA = false;
    startFetch("Bob", 12, 7, 2, 51);
    EXPECT_TRUE(resultsReady()) << "the fetch ends at once";
    EXPECT_EQ(rowCount(), -1) << "with nothing to show: the screen says so";
    HiScoreEntry entry("Bob", 12, 1, true);
    FakeHistory history;
    EXPECT_FALSE(uploader.start(entry, 7, &listener, &history));
    EXPECT_EQ(history.calls, 0);
    EXPECT_EQ(server->requests(1, 500).size(), 0u);
}

TEST_F(ScoreServerTest, ShutDownDoesNotWaitForAHangingServer)
{
    // The server answers after 90 s, and neither worker gives up before: only the cancel ends their waits
    // sooner.
    ASSERT_TRUE(startServer({"--modes", "hang", "--hang", "90"}));
    fetcher.setTimeout(120);
    uploader.setTimeout(120);
    HiScoreEntry entry("Bob", 12, 1, true);
    ASSERT_TRUE(uploader.start(entry, 7, &listener, nullptr));
    startFetch("Bob", 12, 7, 2, 51);
    // Both requests must be out before the cancels, so the test times waits that really are stuck
    // on the server.
    ASSERT_EQ(server->requests(2).size(), 2u);

    auto started = std::chrono::steady_clock::now();
    // Both cancels come before either shutDown, so neither shutDown waits behind the other
    // worker's hanging request.
    fetcher.cancel();
    uploader.cancel();
    fetcher.shutDown();
    uploader.shutDown();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Far below the 90 s reply, so only the cancels can have ended the waits.
    EXPECT_LT(seconds, 30.0) << "it waited for the server";
    EXPECT_FALSE(fetcher.isRunning());
    EXPECT_FALSE(uploader.isRunning());

    startFetch("Bob", 12, 7, 2, 51);
    // Three requests are looked for, but still only two arrive: the fetch after shutDown sends
    // nothing.
    EXPECT_EQ(server->requests(3, 300).size(), 2u) << "nothing starts after shut-down";
}

} // namespace
