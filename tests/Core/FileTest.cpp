/*
 * Tests the File class and its stream helpers: plain reads, appends, and above all the save, where
 * a file opened for writing leaves the old bytes in place until commit() and the tests check that
 * no "save.dat.tmp" is left beside it. Each case gets its own folder from the fixture, writes
 * through File, then inspects the real file with readWhole and, where it matters, its inode and
 * modification time. The crash, full-disk and unreadable-file cases run the save in a forked
 * child, so its abrupt exit, size limit or lowered rights never reach the test process.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <grp.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Core/File.h"

namespace {

// Each test works in its own empty folder under the test's working directory.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name comes from the current test, so each test has a folder of its own under the
        // working directory.
        folder = std::string("file_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left if it stopped before TearDown; without this, mkdir would
        // fail on an existing folder.
        removeFolder();
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    }
    void TearDown() override { removeFolder(); }

    void removeFolder()
    {
        // Only these three names are removed, so rmdir fails on a folder that still holds anything
        // else; the tests that make other entries delete them themselves.
        for (const char* leaf : {"/save.dat", "/save.dat.tmp", "/log.txt"})
            remove((folder + leaf).c_str());
        rmdir(folder.c_str());
    }

    std::string path(const char* leaf) const { return folder + "/" + leaf; }

    void writeWhole(const std::string& name, const std::string& bytes)
    {
        bool ok = false;
        // Uses the same save path as the code under test; an ASSERT here only returns from this
        // helper, and the test goes on.
        File file(name.c_str(), false, false, true, &ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(file.write(bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
        ASSERT_TRUE(file.commit());
    }

    std::string readWhole(const std::string& name)
    {
        bool ok = false;
        File file(name.c_str(), &ok);
        // A sentinel that differs from the empty string, which the save cases need for a file that
        // holds no bytes.
        if (!ok)
            return "<missing>";
        String all = file.readAll();
        return std::string(all.c_str(), all.length());
    }

    // Runs `save` in a child process and returns its exit status.
    template <class Save>
    int inChild(Save save)
    {
        pid_t pid = fork();
        // The child leaves through _exit with the lambda's value, so it runs no gtest teardown and
        // no atexit handlers.
        if (pid == 0)
            _exit(save());
        int status = -1;
        waitpid(pid, &status, 0);
        // -1 covers a child killed by a signal, which a save test must not count as success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string folder;
};

} // namespace

TEST_F(FileTest, MissingFileReportsFailureAndDoesNothing)
{
    bool ok = true;
    File file(path("absent.dat").c_str(), &ok);
    EXPECT_FALSE(ok);
    char buffer[4];
    EXPECT_EQ(file.read(buffer, 4), 0);
    EXPECT_EQ(file.write("abcd", 4), 0);
    EXPECT_EQ(file.tell(), 0);
    EXPECT_EQ(file.readAll(), "");
    int value = 9;
    // A failed read leaves the output untouched, so value keeps its 9.
    EXPECT_FALSE(readInt(file, &value));
    EXPECT_EQ(value, 9);
    // A null name with a null ok pointer must not crash and gives a closed File.
    File noName(static_cast<const char*>(nullptr), nullptr);
    EXPECT_FALSE(noName.isOpen());
}

TEST_F(FileTest, SaveAndLoadRoundTrip)
{
    {
        bool ok = false;
        File out(String(path("save.dat").c_str()), false, false, true, &ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(writeInt32(out, makeTag("ab01")));
        EXPECT_TRUE(writeByteString(out, "name"));
        EXPECT_TRUE(writeBool(out, true));
        EXPECT_TRUE(out.commit());
    }
    // 13 bytes: the four tag bytes appear as "10ba", then the byte string as a 4-byte length of 4
    // followed by "name", then the bool as one byte 1.
    EXPECT_EQ(readWhole(path("save.dat")), std::string("10ba\x04\x00\x00\x00name\x01", 13));
    EXPECT_EQ(readWhole(path("save.dat.tmp")), "<missing>");

    bool ok = false;
    File in(path("save.dat").c_str(), &ok);
    ASSERT_TRUE(ok);
    int tag = 0;
    EXPECT_TRUE(readInt(in, &tag));
    EXPECT_EQ(tag, makeTag("ab01"));
    // Skipping the 4-byte length puts the position at 8; readAll then returns only the bytes from
    // there to the end.
    in.skip(4);
    EXPECT_EQ(in.tell(), 8);
    EXPECT_EQ(in.readAll(), String("name\x01"));
    EXPECT_EQ(in.tell(), 13);
    // Back to the length prefix, so streamReadByteString reads the length and then exactly four
    // bytes.
    in.seek(4);
    String text;
    EXPECT_TRUE(streamReadByteString(in, &text));
    EXPECT_EQ(text, "name");
}

TEST_F(FileTest, CreateNewLeavesAnExistingFileAlone)
{
    writeWhole(path("save.dat"), "old");
    bool ok = true;
    // The first flag refuses an existing file; the File is then unusable and write returns 0.
    File again(path("save.dat").c_str(), true, false, true, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(again.write("new", 3), 0);
    EXPECT_EQ(readWhole(path("save.dat")), "old");
    // The same flag on a name that does not exist opens it.
    File fresh(path("log.txt").c_str(), true, false, false, &ok);
    EXPECT_TRUE(ok);
}

TEST_F(FileTest, AppendWritesAtTheEnd)
{
    writeWhole(path("log.txt"), "one\n");
    {
        bool ok = false;
        // Appending puts the bytes after the existing ones; the File closes when it leaves the
        // scope, before the read.
        File log(path("log.txt").c_str(), false, true, false, &ok);
        ASSERT_TRUE(ok);
        log << "two" << "\n";
    }
    EXPECT_EQ(readWhole(path("log.txt")), "one\ntwo\n");
}

TEST_F(FileTest, OpenForWritingIsASafeSaveToo)
{
    writeWhole(path("save.dat"), "old");
    File file;
    ASSERT_TRUE(file.open(path("save.dat").c_str(), true));
    // A second open on a File that is already open fails.
    EXPECT_FALSE(file.open(path("save.dat").c_str(), false));
    file.write("new bytes", 9);
    // Until commit, readers still see the old bytes.
    EXPECT_EQ(readWhole(path("save.dat")), "old");
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(readWhole(path("save.dat")), "new bytes");
    // After commit the File is no longer open, so close and a second commit both return false.
    EXPECT_FALSE(file.close());
    EXPECT_FALSE(file.commit());
}

// A save of the bytes the file holds already leaves the file alone (a closing game saves what it saved a
// moment before, and must not touch a file that a newer start may read); any other save replaces it.
TEST_F(FileTest, ASaveOfWhatTheFileHoldsWritesNothing)
{
    struct Case {
        const char* old;
        const char* saved;
        bool replaced;
    };
    const Case cases[] = {
        {"same bytes", "same bytes", false},
        {"", "", false},
        {"old bytes", "new bytes", true},     // the same size
        {"old", "longer new bytes", true},
        {"old bytes", "old", true},           // the start of the old ones
    };
    // An old fixed time, so a rewrite shows in the modification time even when it happens within
    // the same second.
    const timespec longAgo[2] = {{946684800, 0}, {946684800, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.old) + " -> " + c.saved);
        writeWhole(path("save.dat"), c.old);
        ASSERT_EQ(utimensat(AT_FDCWD, path("save.dat").c_str(), longAgo, 0), 0);
        struct stat before;
        ASSERT_EQ(stat(path("save.dat").c_str(), &before), 0);

        bool ok = false;
        File file(path("save.dat").c_str(), false, false, true, &ok);
        ASSERT_TRUE(ok);
        file.write(c.saved, static_cast<int>(strlen(c.saved)));
        EXPECT_TRUE(file.commit());

        struct stat after;
        ASSERT_EQ(stat(path("save.dat").c_str(), &after), 0);
        EXPECT_EQ(readWhole(path("save.dat")), c.saved);
        // A new inode means new bytes were put in place of the file; the same inode and the old
        // time mean the save never touched it. The cases show the whole content is compared: a
        // change at the same size, a longer save and a shorter prefix all replace.
        EXPECT_EQ(after.st_ino != before.st_ino, c.replaced);
        EXPECT_EQ(after.st_mtime != longAgo[1].tv_sec, c.replaced);
        EXPECT_EQ(readWhole(path("save.dat.tmp")), "<missing>");
    }
}

// A saver that gives up early (a failed write, an early return) must not
// put half a file in place of the good one, however it lets go of the file.
TEST_F(FileTest, SaveWithoutCommitKeepsTheOldFile)
{
    enum Ending { kDestroyed, kClosed, kDiscarded };
    for (Ending ending : {kDestroyed, kClosed, kDiscarded}) {
        // The enum prints as 0, 1 or 2 in the trace.
        SCOPED_TRACE(ending);
        writeWhole(path("save.dat"), "old");
        {
            bool ok = false;
            File file(path("save.dat").c_str(), false, false, true, &ok);
            ASSERT_TRUE(ok);
            EXPECT_EQ(file.write("half", 4), 4);
            if (ending == kClosed) {
                // Closing a save that was never committed reports failure and keeps the old file.
                EXPECT_FALSE(file.close());
            }
            if (ending == kDiscarded)
                file.discard();
            // While the File is still open, the target already holds the old bytes.
            EXPECT_EQ(readWhole(path("save.dat")), "old");
        }
        EXPECT_EQ(readWhole(path("save.dat")), "old");
        EXPECT_EQ(readWhole(path("save.dat.tmp")), "<missing>");
    }
}

TEST_F(FileTest, ClosingAFileReadOrAppendedIsNotACommit)
{
    writeWhole(path("log.txt"), "one\n");
    bool ok = false;
    File log(path("log.txt").c_str(), false, true, false, &ok);
    ASSERT_TRUE(ok);
    log << "two" << "\n";
    // On an appended file, commit only reports success; there is nothing to put in place.
    EXPECT_TRUE(log.commit());
    EXPECT_EQ(readWhole(path("log.txt")), "one\ntwo\n");
    File in(path("log.txt").c_str(), &ok);
    ASSERT_TRUE(ok);
    // Closing a file opened for reading succeeds, unlike closing an uncommitted save.
    EXPECT_TRUE(in.close());
}

TEST_F(FileTest, DiscardedSaveKeepsTheOldFile)
{
    writeWhole(path("save.dat"), "old");
    bool ok = false;
    File file(path("save.dat").c_str(), false, false, true, &ok);
    ASSERT_TRUE(ok);
    file.write("half", 4);
    file.discard();
    EXPECT_EQ(readWhole(path("save.dat")), "old");
    EXPECT_EQ(readWhole(path("save.dat.tmp")), "<missing>");
}

TEST_F(FileTest, SaveInterruptedByACrashLeavesTheOldFileIntact)
{
    const std::string old(5000, 'o');
    writeWhole(path("save.dat"), old);
    std::string name = path("save.dat");
    int status = inChild([&] {
        bool ok = false;
        File file(name.c_str(), false, false, true, &ok);
        if (!ok)
            return 1;
        const std::string half(3000, 'n');
        file.write(half.data(), 3000);
        // The flush pushes the 3000 bytes out, and _exit skips every destructor, so only the old
        // 5000 bytes may remain at the name.
        file.flush();
        _exit(0);   // dies mid-save: no destructor, no close
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readWhole(path("save.dat")), old);
}

TEST_F(FileTest, SaveThatRunsOutOfSpaceFailsAndKeepsTheOldFile)
{
    const std::string old(500, 'o');
    writeWhole(path("save.dat"), old);
    std::string name = path("save.dat");
    // The child may write at most 1000 bytes per file, like a nearly full disk.
    int status = inChild([&] {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits of 1000 bytes, well below the 20000 written.
        struct rlimit limit = {1000, 1000};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        bool ok = false;
        File file(name.c_str(), false, false, true, &ok);
        if (!ok)
            return 3;
        const std::string big(20000, 'n');
        file.write(big.data(), 20000);
        // The child exits with 0 only when commit reports the failure; 4 means it claimed a save
        // that could not be whole.
        return file.commit() ? 4 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readWhole(path("save.dat")), old);
    EXPECT_EQ(readWhole(path("save.dat.tmp")), "<missing>");
}

// A file the player cannot read was never loaded, so no save may replace it; a folder at the name
// cannot be replaced either. The save says so and the temporary file goes.
TEST_F(FileTest, ASaveNeverReplacesAFileItCannotReadNorAFolder)
{
    writeWhole(path("save.dat"), "old");
    std::string name = path("save.dat");
    std::string folderName = folder;
    int status = inChild([&] {
        // Root reads whatever the permissions say: the child takes a player's rights.
        if (geteuid() == 0 && (chown(folderName.c_str(), 65534, 65534) != 0 ||
                               chown(name.c_str(), 65534, 65534) != 0 || setgroups(0, nullptr) != 0 ||
                               setgid(65534) != 0 || setuid(65534) != 0))
            return 2;
        // Mode 0 makes the file unreadable to the child, which still owns it and so can restore
        // its mode afterwards.
        if (chmod(name.c_str(), 0) != 0)
            return 3;
        bool ok = false;
        File file(name.c_str(), false, false, true, &ok);
        if (ok && file.write("new", 3) == 3 && file.commit())
            return 4;
        // Restoring 0644 lets the parent read "old" and remove the file afterwards.
        return chmod(name.c_str(), 0644) == 0 ? 0 : 5;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readWhole(name), "old");
    EXPECT_EQ(readWhole(path("save.dat.tmp")), "<missing>");

    ASSERT_EQ(remove(name.c_str()), 0);
    // A folder at the save name must make commit fail and must stay a folder.
    ASSERT_EQ(mkdir(name.c_str(), 0755), 0);
    bool ok = false;
    File file(name.c_str(), false, false, true, &ok);
    EXPECT_FALSE(ok && file.write("new", 3) == 3 && file.commit());
    struct stat info;
    EXPECT_TRUE(stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
    EXPECT_EQ(readWhole(path("save.dat.tmp")), "<missing>");
    rmdir(name.c_str());
}

// The fallback's log line says what stands at the name, so a player is not told that a folder or a
// link to nothing is damaged.
TEST_F(FileTest, TheStartingFreshLineSaysWhatStandsThere)
{
    const std::string name = path("save.dat");
    struct Case {
        const char* what;   // the command that makes it at the name
        bool opened;        // what the reader passes
        const char* line;
    };
    const Case cases[] = {
        {"true", false, "not found, starting fresh"},
        {"ln -s gone/nowhere", false, "not found, starting fresh"},
        {"mkdir", true, "is not a file, starting fresh; it is kept as it is"},
        {"echo x >", true, "is damaged, starting fresh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case made at the name, a folder included.
        system(("rm -rf '" + name + "'").c_str());
        // Each command makes its thing at the quoted name; "true" makes nothing, and the link
        // points to a path that does not exist.
        ASSERT_EQ(system((std::string(c.what) + " '" + name + "'").c_str()), 0);
        testing::internal::CaptureStdout();
        // The second argument says whether the reader opened the name; a dangling link counts as
        // not found.
        logStartingFresh(name.c_str(), c.opened);
        const std::string out = testing::internal::GetCapturedStdout();
        // The line must hold the name followed by the description of what stands there.
        EXPECT_NE(out.find(name + " " + c.line), std::string::npos) << out;
    }
    system(("rm -rf '" + name + "'").c_str());
}
