#pragma once

// tests/support/hostile_http_server.py on 127.0.0.1: a server that refuses, hangs, trickles, lies or
// floods, by scenario. Every client of the game's servers must meet each without a crash, without
// losing what it holds, and within its time-out.
//
//   for (const HostileScenario& s : kHostileScenarios) {
//       HostileServer server(s.name);
//       ASSERT_TRUE(server.started());
//       ... point the client at server.host() ...
//   }

#include <string>

#include "tests/support/LoopbackServer.h"

struct HostileScenario {
    const char* name;
    bool answersWithABody;  // a whole 200 reply comes, only its contents are no use
};

const HostileScenario kHostileScenarios[] = {
    {"refused", false},        {"silent", false},         {"byte_a_second", false}, {"garbage", false},
    {"huge", false},           {"rows", true},            {"lying_length", false},  {"bad_chunk_size", false},
    {"bad_chunk_text", false}, {"redirect", false},       {"close_mid_body", false},
};

// The time-out a client is given against a scenario: one second for a bad server, which only the time-out
// ends sooner than its own minute (the silent one) or hundred seconds (the trickle), so a wait of well under
// that shows the time-out at work; for a whole reply, far more than reading its 1.9 MB takes on a busy
// machine, since it must be read whole.
inline int hostileTimeoutSeconds(const HostileScenario& s) { return s.answersWithABody ? 30 : 1; }
// How long a test waits for two tries against a scenario: past two time-outs and far above the normal
// figure, yet under the minute a silent server holds on.
inline int hostileCeilingMs(const HostileScenario& s)
{
    return s.answersWithABody ? 2 * hostileTimeoutSeconds(s) * 1000 + 10000 : 20000;
}

class HostileServer : public LoopbackServer {
public:
    explicit HostileServer(const char* scenario) : LoopbackServer("hostile_http_server.py", {scenario}) {}
    // A server that lives longer than its minute, for waits that must outlast a minute-long time-out.
    HostileServer(const char* scenario, int lifetimeSeconds)
        : LoopbackServer("hostile_http_server.py", {scenario, "--lifetime", std::to_string(lifetimeSeconds)})
    {
    }
};
