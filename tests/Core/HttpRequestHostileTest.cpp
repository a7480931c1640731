/*
 * Runs httpRequest against HostileServer scenarios that misbehave, and checks that each ends
 * either with the complete reply or with a failure inside the scenario's time ceiling. requestFrom
 * times one call and gathers its outputs into a HostileOutcome. Further tests check that setting a
 * cancel flag from another thread ends a long wait, and that a request made on the thread marked
 * as the main loop logs an error.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "Core/HttpRequest.h"
#include "Core/Thread.h"
#include "tests/support/HostileServer.h"

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The flags start at the values of success, so a failure shows only if httpRequest writes them.
struct HostileOutcome {
    String body;
    bool ok = true;
    bool failed = false;
    double seconds = 0;
};

HostileOutcome requestFrom(const HostileServer& server, const String& postBody, int timeoutSeconds, int attempts,
                    const std::atomic<bool>* cancel = nullptr)
{
    HostileOutcome o;
    auto start = std::chrono::steady_clock::now();
    String url = String("http://") + server.host().c_str() + "/kelzo/buy/?data=1";
    httpRequest(&o.body, url, postBody, &o.ok, &o.failed, timeoutSeconds, attempts, cancel);
    o.seconds = secondsSince(start);
    return o;
}

// What the server's "rows" scenario sends.
std::string rowsReply()
{
    // A body of 100000 rows is far larger than any single read, so a reply cut short fails the
    // comparison.
    std::string rows = "header 5\n";
    for (int n = 0; n < 100000; ++n)
        rows += "Row " + std::to_string(n) + "," + std::to_string(100000 - n) + "\n";
    return rows;
}

TEST(HttpRequestHostileTest, EveryBadServerIsAFailureWithinTheTimeOut)
{
    for (const HostileScenario& s : kHostileScenarios) {
        SCOPED_TRACE(s.name);
        HostileServer server(s.name);
        ASSERT_TRUE(server.started());
        // The empty body sends a GET and "score=1" sends a POST, so both paths meet each bad
        // server.
        for (const char* post : {"", "score=1"}) {
            HostileOutcome o = requestFrom(server, post, hostileTimeoutSeconds(s), 2);
            EXPECT_EQ(o.ok, s.answersWithABody);
            EXPECT_EQ(o.failed, !s.answersWithABody);
            if (s.answersWithABody) {
                // Compared as std::string because the expected text is built that way; a failure
                // prints only the note, not the huge body.
                EXPECT_TRUE(std::string(o.body.c_str()) == rowsReply()) << "the whole reply, however long";
            } else {
                EXPECT_TRUE(o.body.isEmpty());
                // Two tries of a one-second time-out: about 2 s.
                EXPECT_LT(o.seconds * 1000, hostileCeilingMs(s));
            }
        }
    }
}

// A server that holds on for minutes, against a time-out of a minute a try: only the cancel ends the wait within
// the ceiling of 30 s, however busy the machine.
TEST(HttpRequestHostileTest, ACancelEndsTheWaitLongBeforeTheTimeOut)
{
    for (const char* scenario : {"silent", "byte_a_second"}) {
        SCOPED_TRACE(scenario);
        HostileServer server(scenario, 300);
        ASSERT_TRUE(server.started());
        std::atomic<bool> cancel{false};
        // The flag is set 300 ms after start, while the request is still waiting on the server.
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            cancel = true;
        });
        // Three tries of 60 s each could last minutes; only the cancel keeps this under the 30 s
        // ceiling.
        HostileOutcome o = requestFrom(server, "", 60, 3, &cancel);
        // Joined before the loop iteration ends, because the thread holds a reference to cancel.
        canceller.join();
        EXPECT_FALSE(o.ok);
        EXPECT_TRUE(o.failed);
        EXPECT_TRUE(o.body.isEmpty());
        EXPECT_LT(o.seconds, 30.0) << "the wait went on past the cancel";
    }
}

TEST(HttpRequestHostileTest, ARequestOnTheMainLoopsThreadIsLoggedAsAnError)
{
    HostileServer server("refused");
    ASSERT_TRUE(server.started());
    // Marks the calling thread as the main loop, so the request below should log an error.
    setMainLoopThread(true);
    testing::internal::CaptureStdout();
    requestFrom(server, "", 1, 1);
    std::string onLoop = testing::internal::GetCapturedStdout();

    std::string elsewhere;
    // Another thread is not the marked one, so its request must log no error.
    std::thread worker([&] {
        testing::internal::CaptureStdout();
        requestFrom(server, "", 1, 1);
        elsewhere = testing::internal::GetCapturedStdout();
    });
    worker.join();
    // Clearing the mark must stop the logging, which the third request checks; it also keeps the
    // mark from leaking into later tests.
    setMainLoopThread(false);
    testing::internal::CaptureStdout();
    requestFrom(server, "", 1, 1);
    std::string afterTheLoop = testing::internal::GetCapturedStdout();

    EXPECT_NE(onLoop.find("ERR"), std::string::npos) << onLoop;
    EXPECT_NE(onLoop.find("main loop"), std::string::npos) << onLoop;
    EXPECT_EQ(elsewhere.find("ERR"), std::string::npos) << elsewhere;
    EXPECT_EQ(afterTheLoop.find("ERR"), std::string::npos) << afterTheLoop;
}

}  // namespace
