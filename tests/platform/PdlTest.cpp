/*
 * Tests a desktop layer behind the PDL_ platform calls: how the device id is derived and kept, the
 * language read from locale variables, OS and hardware facts, the init and quit state, a
 * connection-status service that answers through a callback, the default server hosts, and how
 * links reach an opener command. Folder tests run in a temporary folder where writeFile and
 * readFile work on relative paths and readFile gives "<missing>" for an absent file.
 * pdlSetUniqueId and pdlSetOpenCommand change process-wide state, and the tests hand them nullptr
 * afterwards to go back to the derived id and the default opener.
 */
#include "platform/Pdl.h"
#include "platform/ServerAddresses.h"

#include "tests/support/LinkCatcher.h"
#include "tests/support/LocaleVariables.h"
#include "tests/support/TempFolder.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool isHexId(const std::string& id)
{
    // Non-empty, at most 64 characters and lowercase hex digits only: an uppercase digit fails.
    return !id.empty() && id.size() <= 64 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string uniqueId()
{
    // 65 bytes hold the longest id isHexId accepts, 64 digits, plus the terminator.
    char buffer[65];
    EXPECT_EQ(PDL_GetUniqueID(buffer, sizeof buffer), PdlOk);
    return buffer;
}

class PdlFolderTest : public TempFolderTest {};

}  // namespace

TEST(Pdl, DeviceIdIsStableHexAndCanBeSet)
{
    // nullptr drops any override so the id derived from the machine is read.
    pdlSetUniqueId(nullptr);
    std::string id = uniqueId();
    EXPECT_TRUE(isHexId(id)) << id;
    EXPECT_EQ(uniqueId(), id);

    pdlSetUniqueId("0123abcd");
    EXPECT_EQ(uniqueId(), "0123abcd");
    char small[5];
    // A 5-byte buffer keeps four characters and the terminator.
    PDL_GetUniqueID(small, sizeof small);
    EXPECT_STREQ(small, "0123") << "cut to the caller's buffer";
    pdlSetUniqueId("");
    EXPECT_EQ(uniqueId(), id);
}

TEST_F(PdlFolderTest, DeviceIdSources)
{
    writeFile("machine-id", "0123456789abcdef0123456789abcdef\n");
    // The three arguments are two candidate machine-id files and the file a made-up id is kept in.
    // A readable machine id in either of the first two positions gives the same hashed id, and it
    // is never returned as it stands.
    std::string hashed = pdlDeviceIdFrom("absent", "machine-id", "kept.txt");
    EXPECT_TRUE(isHexId(hashed)) << hashed;
    EXPECT_EQ(hashed.find("0123456789abcdef"), std::string::npos) << "the machine id itself is never sent";
    EXPECT_EQ(pdlDeviceIdFrom("machine-id", "absent", "kept.txt"), hashed);
    writeFile("other-id", "fedcba9876543210fedcba9876543210\n");
    EXPECT_NE(pdlDeviceIdFrom("other-id", "machine-id", "kept.txt"), hashed);
    // With a machine id available, nothing is written to the keep file.
    EXPECT_EQ(readFile("kept.txt"), "<missing>");

    // No machine id: a random id, kept, and the same on the next run.
    std::string made = pdlDeviceIdFrom("absent", "absent", "kept.txt");
    EXPECT_TRUE(isHexId(made)) << made;
    EXPECT_EQ(pdlDeviceIdFrom("absent", "absent", "kept.txt"), made);
    // A keep file that does not hold a hex id is replaced by a fresh id followed by a newline.
    writeFile("kept.txt", "NOT-HEX\n");
    std::string remade = pdlDeviceIdFrom("absent", "absent", "kept.txt");
    EXPECT_TRUE(isHexId(remade)) << remade;
    EXPECT_EQ(readFile("kept.txt"), remade + "\n");
}

TEST_F(PdlFolderTest, AnIdThatCannotBeKeptWholeIsNotKeptCutOff)
{
    // A nearly full disk: the child may write 10 bytes per file.
    pid_t child = fork();
    // The limit is set in a forked child so it never reaches the test process. Ignoring SIGXFSZ
    // turns an over-limit write into a failed write instead of the signal's default termination.
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits of 10 bytes per file.
        struct rlimit limit = {10, 10};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        // Exit code 0 means a valid id came back despite the failed write, 2 that the limit could
        // not be set, 3 an invalid id; _exit leaves the parent's gtest state and exit handlers
        // untouched.
        _exit(isHexId(pdlDeviceIdFrom("absent", "absent", "kept.txt")) ? 0 : 3);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // The next run must not take the first ten digits for its id.
    EXPECT_EQ(readFile("kept.txt"), "<missing>");
    EXPECT_EQ(readFile("kept.txt.tmp"), "<missing>");
}

TEST(Pdl, LanguageFromTheLocale)
{
    LocaleVariables restore;
    // The fields feed LC_ALL, LC_MESSAGES and LANG in that order of precedence, as the cases show:
    // an empty value counts as unset, the encoding and modifier are stripped, and "C", "POSIX" or
    // nothing at all give en_US. A "C" in the first field still wins over LANG rather than falling
    // through to it.
    struct Case {
        const char *all, *messages, *lang, *expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, "en_US"},     {nullptr, nullptr, "de_DE.UTF-8", "de_DE"},
        {nullptr, "fr_FR", "de_DE", "fr_FR"},     {"it_IT@euro", "fr_FR", "de_DE", "it_IT"},
        {"", "", "es_ES", "es_ES"},               {"C", nullptr, "de_DE", "en_US"},
        {nullptr, nullptr, "POSIX", "en_US"},
    };
    for (const Case& c : cases) {
        restore.set(c.all, c.messages, c.lang);
        char buffer[64];
        EXPECT_EQ(PDL_GetLanguage(buffer, sizeof buffer), PdlOk);
        EXPECT_STREQ(buffer, c.expected);
    }
}

TEST(Pdl, SystemFacts)
{
    PdlOsVersion version;
    ASSERT_EQ(PDL_GetOSVersion(&version), PdlOk);
    EXPECT_GT(strlen(version.text), 0u);
    EXPECT_GT(version.majorVersion, 0);
    EXPECT_NE(pdlHardwareName(PDL_GetHardware()), nullptr);
    // An unknown hardware code gives no name.
    EXPECT_EQ(pdlHardwareName(99), nullptr);
}

// The start-up calls that have no desktop counterpart (music playing, touch aggression) are accepted and
// change nothing; Init and Quit are what a failed start reads back to know whether to quit.
TEST(Pdl, StartUpCallsAreAcceptedAndQuitUndoesInit)
{
    // Quit before Init still reports success and leaves the layer uninitialised.
    EXPECT_EQ(PDL_Quit(), PdlOk);
    EXPECT_FALSE(pdlIsInitialised());
    EXPECT_EQ(PDL_Init(0), PdlOk);
    EXPECT_TRUE(pdlIsInitialised());
    EXPECT_EQ(PDL_NotifyMusicPlaying(true), PdlOk);
    EXPECT_EQ(PDL_SetTouchAggression(2), PdlOk);
    EXPECT_TRUE(pdlIsInitialised());
    EXPECT_EQ(PDL_Quit(), PdlOk);
    EXPECT_FALSE(pdlIsInitialised());
}

namespace {

// The defaults show whether the callback ran: calls stays 0 otherwise, and missing starts as
// "unset" so an empty string afterwards proves the getter wrote an empty result for an absent
// parameter.
struct StatusReply {
    int calls = 0;
    bool hasFlag = false;
    std::string flag;
    std::string missing = "unset";
};

// Counts its calls and records whether the status flag exists, its value and the value read for an
// unknown name, then reports the reply as handled.
bool onStatus(PdlServiceParams* params, void* context)
{
    StatusReply* reply = static_cast<StatusReply*>(context);
    ++reply->calls;
    reply->hasFlag = PDL_ParamExists(params, "isInternetConnectionAvailable");
    char buffer[16];
    PDL_GetParamString(params, "isInternetConnectionAvailable", buffer, sizeof buffer);
    reply->flag = buffer;
    PDL_GetParamString(params, "noSuchParam", buffer, sizeof buffer);
    reply->missing = buffer;
    return true;
}

}  // namespace

TEST(Pdl, ConnectionStatusService)
{
    StatusReply reply;
    EXPECT_EQ(PDL_ServiceCallWithCallback(kConnectionStatusService, "{}", onStatus, &reply, true), PdlOk);
    // The callback has already run once by the time the call returns.
    EXPECT_EQ(reply.calls, 1);
    EXPECT_TRUE(reply.hasFlag);
    EXPECT_TRUE(reply.flag == "true" || reply.flag == "false") << reply.flag;
    EXPECT_EQ(reply.missing, "");

    StatusReply other;
    // A service the layer does not know fails and never calls back.
    EXPECT_NE(PDL_ServiceCallWithCallback("palm://com.example/none", "{}", onStatus, &other, true), PdlOk);
    EXPECT_EQ(other.calls, 0);
}

TEST(Pdl, ServersDefaultToThisMachine)
{
    // rfind from position 0 is a starts-with check: each host must be the loopback address
    // followed by a port.
    for (const char* host : {gStatisticsServerHost, gScoreServerHost, gSupportServerHost})
        EXPECT_EQ(std::string(host).rfind("127.0.0.1:", 0), 0u) << host;
}

TEST_F(PdlFolderTest, LinksReachTheOpenerAsOneArgumentWithoutAShell)
{
    LinkCatcher links(folder());
    // The string mixes spaces, semicolons, command substitution, backticks, quotes, a pipe and an
    // ampersand; run through a shell, each touch would create a file in the folder, so their
    // absence and the exact link caught show it reached the opener as one argument.
    const char* tricky = "http://127.0.0.1/a b;touch pwned$(touch pwned2)`touch pwned3`'\"|&";
    EXPECT_EQ(PDL_LaunchBrowser(tricky), PdlOk);
    EXPECT_EQ(links.link(), tricky);
    EXPECT_EQ(readFile("pwned"), "<missing>");
    EXPECT_EQ(readFile("pwned2"), "<missing>");
    EXPECT_EQ(readFile("pwned3"), "<missing>");

    EXPECT_EQ(PDL_LaunchEmail("Hi there", "a&b=c\n"), PdlOk);
    // Subject and body are percent-encoded with lowercase hex: the space becomes %20, & %26, = %3d
    // and the newline %0a.
    EXPECT_EQ(links.link(), "mailto:?subject=Hi%20there&body=a%26b%3dc%0a");
}

TEST_F(PdlFolderTest, OnlyWebAndMailLinksAreOpened)
{
    LinkCatcher links(folder());
    // Other schemes, a string that looks like an option and an empty string are refused, while the
    // scheme match ignores case, as the uppercase HTTPS link shows.
    for (const char* link : {"file:///etc/passwd", "--help", "javascript:x", ""})
        EXPECT_NE(PDL_LaunchBrowser(link), PdlOk) << link;
    EXPECT_EQ(PDL_LaunchBrowser("HTTPS://127.0.0.1/"), PdlOk);
    EXPECT_EQ(links.link(), "HTTPS://127.0.0.1/") << "the refused links never reached the opener";
}

TEST_F(PdlFolderTest, MissingOpenerIsReportedNotFatal)
{
    // A missing opener reports PdlFailed instead of ending the process; nullptr then brings back
    // the default opener for later tests.
    pdlSetOpenCommand("/nonexistent/opener");
    EXPECT_EQ(PDL_LaunchBrowser("http://127.0.0.1/"), PdlFailed);
    pdlSetOpenCommand(nullptr);
}
