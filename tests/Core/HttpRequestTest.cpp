/*
 * Tests httpTargetOf, which splits a URL into host, port and path, and httpRequest against a
 * LoopbackServer that plays a scripted list of replies in order and logs what it receives. Cases
 * cover status handling, a retry after a dropped connection, time-outs, chunked replies, zero
 * attempts, a port with no listener and cancellation through an atomic flag. The request helper
 * starts from values that differ from the expected results, so each result shows that the call
 * wrote it.
 */
#include "Core/HttpRequest.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/RefusingPort.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include "tests/support/StdString.h"

namespace {

// ok starts true and hadFailure starts true, so a false in either can only come from httpRequest.
struct Outcome {
    std::string body;
    bool ok = true;
    bool hadFailure = true;
};

Outcome request(const std::string& url, const std::string& post, int timeout, int attempts)
{
    Outcome o;
    // A failed call must leave an empty body, not this old text.
    String body("stale");
    httpRequest(&body, String(url.c_str()), String(post.c_str()), &o.ok, &o.hadFailure, timeout, attempts);
    o.body = str(body);
    return o;
}

}  // namespace

// Defaults are port 80 and path "/". IPv6 brackets are removed, the path and query are kept as
// written, and port 0, ports above 65535, https and URLs without a scheme are all invalid.
TEST(HttpTarget, SplitsHostPortAndPath)
{
    struct Case {
        const char* url;
        bool valid;
        const char* host;
        int port;
        const char* path;
    } cases[] = {
        {"http://example.org", true, "example.org", 80, "/"},
        {"http://127.0.0.1:8470/", true, "127.0.0.1", 8470, "/"},
        {"http://h/a/b/", true, "h", 80, "/a/b/"},
        {"http://h/a//b?x=1&y=/z", true, "h", 80, "/a//b?x=1&y=/z"},
        {"http://[::1]:99/p", true, "::1", 99, "/p"},
        {"http://h:0/", false, "", 80, ""},
        {"http://h:70000/", false, "", 80, ""},
        {"https://h/", false, "", 80, ""},  // no TLS here
        {"http:", false, "", 80, ""},
        {"h/a", false, "", 80, ""},
    };
    for (const Case& c : cases) {
        HttpTarget t = httpTargetOf(String(c.url));
        EXPECT_EQ(t.valid, c.valid) << c.url;
        if (!c.valid)
            continue;
        EXPECT_EQ(t.host, c.host) << c.url;
        EXPECT_EQ(t.port, c.port) << c.url;
        EXPECT_EQ(t.path, c.path) << c.url;
    }
}

TEST(HttpRequest, GetAndPostReachTheServerAsSent)
{
    // Each JSON entry answers one request in turn: the first request gets "first" and the second
    // gets the text that has a NUL byte inside it.
    LoopbackServer server(R"([{"status": 200, "body": "first"}, {"status": 200, "body": "second\u0000hidden"}])");
    ASSERT_TRUE(server.started());
    std::string base = "http://" + server.host();

    Outcome get = request(base, "", 5, 1);
    EXPECT_TRUE(get.ok);
    EXPECT_FALSE(get.hadFailure);
    EXPECT_EQ(get.body, "first");

    // A non-empty post body turns the request into a POST, as the log below shows.
    Outcome post = request(base + "/kelzo/submit_score/?a=1", "name=Anna&score=7", 5, 1);
    EXPECT_TRUE(post.ok);
    EXPECT_EQ(post.body, "second") << "the body ends at its first NUL byte";

    // Waits for up to two logged requests and returns the ones that arrived.
    std::vector<LoggedRequest> seen = server.requests(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/");
    EXPECT_EQ(seen[0].body, "");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].path, "/kelzo/submit_score/?a=1");
    EXPECT_EQ(seen[1].body, "name=Anna&score=7");
}

TEST(HttpRequest, OnlyStatus200Succeeds)
{
    // No redirect is followed, and a 500 reply without a body fails like the others.
    LoopbackServer server(R"([{"status": 404, "body": "nope"}, {"status": 302, "body": ""}, {"status": 500}])");
    ASSERT_TRUE(server.started());
    std::string url = "http://" + server.host() + "/x";
    for (int i = 0; i < 3; ++i) {
        Outcome o = request(url, "", 5, 1);
        EXPECT_FALSE(o.ok) << i;
        EXPECT_TRUE(o.hadFailure) << i;
        EXPECT_EQ(o.body, "") << "a failed attempt's body is dropped";
    }
}

TEST(HttpRequest, SecondAttemptAfterAFailure)
{
    // The first connection is closed without a reply, so only a second attempt can succeed.
    LoopbackServer server(R"([{"close": true}, {"status": 200, "body": "ok"}])");
    ASSERT_TRUE(server.started());
    Outcome o = request("http://" + server.host() + "/", "", 5, 2);
    EXPECT_TRUE(o.ok);
    // hadFailure stays true after a later attempt succeeds: it records that some attempt failed.
    EXPECT_TRUE(o.hadFailure);
    EXPECT_EQ(o.body, "ok");
    EXPECT_EQ(server.requests(2).size(), 2u);
}

TEST(HttpRequest, SlowServerIsCutOffAtTheTimeOut)
{
    // The reply comes after 4 s while the time-out is 1 s.
    LoopbackServer server(R"([{"status": 200, "body": "late", "delay": 4}])");
    ASSERT_TRUE(server.started());
    Outcome o = request("http://" + server.host() + "/slow", "", 1, 1);
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.hadFailure);
    EXPECT_EQ(o.body, "");
}

TEST(HttpRequest, ChunkedReply)
{
    // The chunks must come back joined into the plain body text.
    LoopbackServer server(R"([{"status": 200, "body": "a chunked reply body", "chunked": true}])");
    ASSERT_TRUE(server.started());
    Outcome o = request("http://" + server.host() + "/", "", 5, 1);
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.body, "a chunked reply body");
}

TEST(HttpRequest, NoAttemptsSendsNothing)
{
    LoopbackServer server(R"([{"status": 200, "body": "x"}])");
    ASSERT_TRUE(server.started());
    Outcome o = request("http://" + server.host() + "/", "", 5, 0);
    EXPECT_FALSE(o.ok);
    // With no attempt made there was no failure either, unlike the unusable URL below.
    EXPECT_FALSE(o.hadFailure);
    EXPECT_EQ(o.body, "");
    EXPECT_EQ(server.requests(1, 300).size(), 0u);
}

TEST(HttpRequest, NobodyListening)
{
    // A port with nobody listening, so every connection attempt is refused.
    RefusingPort nobody;
    ASSERT_TRUE(nobody.ready());
    Outcome o = request("http://" + nobody.host() + "/", "", 2, 2);
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.hadFailure);

    // An unusable URL counts as a failure even though nothing is sent.
    Outcome bad = request("not a url", "", 2, 1);
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(bad.hadFailure);
}

// Without the cancel the request would wait a minute (its time-out, and the server's life; the reply would come
// after 90 s) and try again: a ceiling of 30 s tells the cancel apart from that, on a busy machine too.
TEST(HttpRequest, ACancelEndsAHangingRequest)
{
    // The server delays its reply 90 s against a 60 s time-out with two attempts.
    LoopbackServer server(R"([{"status": 200, "body": "too late", "delay": 90}])");
    ASSERT_TRUE(server.started());
    std::atomic<bool> cancel{false};
    Outcome o;
    std::thread caller([&] {
        String body("stale");
        httpRequest(&body, String(("http://" + server.host() + "/hang").c_str()), String(), &o.ok, &o.hadFailure,
                    60, 2, &cancel);
        o.body = str(body);
    });
    // Waits until the server has the request, so the cancel arrives during the wait rather than
    // before sending.
    const bool sent = server.requests(1, 60000).size() == 1u;
    const auto cancelled = std::chrono::steady_clock::now();
    cancel = true;
    // Joined before o is read, because the thread writes to it.
    caller.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelled).count();
    ASSERT_TRUE(sent) << "the request was sent before the cancel";
    EXPECT_LT(seconds, 30.0) << "it waited for its time-out instead of ending at the cancel";
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.hadFailure);
    EXPECT_EQ(o.body, "");
    // Asking again for two requests still finds one, so no retry followed the cancel.
    EXPECT_EQ(server.requests(2, 300).size(), 1u) << "no second try after the cancel";
}

TEST(HttpRequest, ACancelledRequestIsNotSent)
{
    LoopbackServer server(R"([{"status": 200, "body": "x"}])");
    ASSERT_TRUE(server.started());
    // The flag is already set, so nothing is sent, yet failed is true, unlike a call with zero
    // attempts.
    std::atomic<bool> cancel{true};
    String body;
    bool ok = true, failed = false;
    httpRequest(&body, String(("http://" + server.host() + "/").c_str()), String(), &ok, &failed, 5, 2, &cancel);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(failed);
    EXPECT_EQ(server.requests(1, 300).size(), 0u);
}

TEST(HttpRequest, AnUncancelledFlagChangesNothing)
{
    // A close followed by a 200 retries just as it would without a flag, so an unset flag leaves
    // retries unchanged.
    LoopbackServer server(R"([{"close": true}, {"status": 200, "body": "second"}])");
    ASSERT_TRUE(server.started());
    std::atomic<bool> cancel{false};
    String body;
    bool ok = false, failed = false;
    httpRequest(&body, String(("http://" + server.host() + "/").c_str()), String("a=1"), &ok, &failed, 5, 2,
                &cancel);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(failed);
    EXPECT_EQ(str(body), "second");
}
