#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "Core/DataFolderLock.h"
#include "tests/support/TempFolder.h"

namespace {

// Each case runs its games as child processes in the test's own folder: the lock lasts as long as the process
// that took it.
class DataFolderLockTest : public TempFolderTest {
protected:
    // A game that takes the folder and holds it until it is killed, or for `holdMs`, playing or (`closing`)
    // with its last saves made; returns once it holds it.
    pid_t startHolder(int holdMs, bool closing = false)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            close(ready[0]);
            const char held = takeDataFolderLock(0, 0) ? 'y' : 'n';
            if (closing)
                letGoOfPlayingLock();
            if (write(ready[1], &held, 1) != 1)
                _exit(2);
            usleep(static_cast<useconds_t>(holdMs) * 1000);
            _exit(0);
        }
        close(ready[1]);
        char held = 0;
        const bool told = read(ready[0], &held, 1) == 1;
        close(ready[0]);
        return told && held == 'y' ? pid : -1;
    }

    // Whether a start that waits up to `playingWaitMs` for a game that plays, and up to `closingWaitMs` for one
    // that is closing, gets the folder, taken in a child of its own.
    static bool startGetsIn(int playingWaitMs, int closingWaitMs = 0)
    {
        const pid_t pid = fork();
        if (pid == 0)
            _exit(takeDataFolderLock(playingWaitMs, closingWaitMs) ? 0 : 1);
        int status = -1;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    static void end(pid_t pid)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

} // namespace

TEST_F(DataFolderLockTest, OneGameAtATimeAndNoneLeftLockedByAKill)
{
    EXPECT_TRUE(startGetsIn(0)) << "a free folder is taken at once";
    EXPECT_TRUE(startGetsIn(0)) << "the lock went with the process that held it";

    const pid_t holder = startHolder(60000);
    ASSERT_GT(holder, 0);
    EXPECT_FALSE(startGetsIn(0));
    EXPECT_FALSE(startGetsIn(200)) << "a game that does not end keeps the folder";

    end(holder);   // a kill -9, as a crash or a power cut
    EXPECT_TRUE(startGetsIn(0)) << "a killed game left the folder locked";
}

// A start beside a game waits for it to end and then plays: a few seconds for a game that still plays, longer
// for one that has made its last saves and only finishes its requests; a game that plays on keeps the folder
// even from a start that would wait long for a closing one.
TEST_F(DataFolderLockTest, AStartWaitsForTheGameThatIsEndingAndLongerForOneThatIsClosing)
{
    struct Case {
        const char* what;
        int holdMs;
        bool closing;
        int playingWaitMs;
        int closingWaitMs;
        bool getsIn;
    };
    const Case cases[] = {
        {"a playing game that ends within the wait", 300, false, 30000, 0, true},
        {"a closing game that ends within the longer wait", 300, true, 0, 30000, true},
        {"a closing game that outlasts the longer wait", 60000, true, 0, 200, false},
        {"a playing game, however long a closing one is waited for", 60000, false, 200, 60000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pid_t holder = startHolder(c.holdMs, c.closing);
        ASSERT_GT(holder, 0);
        EXPECT_EQ(startGetsIn(c.playingWaitMs, c.closingWaitMs), c.getsIn);
        end(holder);
    }
}

// What the lock gives to the processes a game starts (a mail program, a browser) is not the lock: they may
// outlive the game.
TEST_F(DataFolderLockTest, AProgramTheGameStartsDoesNotHoldTheFolder)
{
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!takeDataFolderLock(0, 0))
            _exit(1);
        // A program that outlives the game, as a browser it handed a link to. The game goes on once the
        // program runs: the pipe closes at its exec.
        int execed[2];
        if (pipe2(execed, O_CLOEXEC) != 0)
            _exit(1);
        const pid_t program = fork();
        if (program == 0) {
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
            _exit(1);
        }
        close(execed[1]);
        char none;
        if (read(execed[0], &none, 1) != 0)
            _exit(1);
        _exit(write(told[1], &program, sizeof program) == sizeof program ? 0 : 1);
    }
    close(told[1]);
    pid_t program = -1;
    const bool gotProgram = read(told[0], &program, sizeof program) == sizeof program;
    close(told[0]);
    int status = -1;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(gotProgram && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(startGetsIn(0)) << "the program the game started kept the folder locked";
    kill(program, SIGKILL);
}
