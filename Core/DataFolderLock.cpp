#include "Core/DataFolderLock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Core/GameClock.h"
#include "Core/Log.h"
#include "Core/Platform.h"
#include "Core/Thread.h"

namespace {

const char kLockFileName[] = "kelzo.lock";
const int kRetryMs = 20;

int openLockFile(const char* name)
{
    const int fd = ::open(name, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    return fd >= 0 ? fd : ::open(name, O_RDONLY | O_CLOEXEC);
}

bool tryLock(int fd)
{
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

bool takeDataFolderLock(int waitMs)
{
    const String name = dataFilePath(kLockFileName);
    const int fd = openLockFile(name.c_str());
    if (fd < 0) {
        logPrintf("ERR", "cannot open %s (%s): playing without the lock of the data folder", name.c_str(),
                  strerror(errno));
        return true;
    }
    const uint32_t startMs = GameClock::wallMs();
    bool waited = false;
    while (!tryLock(fd)) {
        if (errno != EWOULDBLOCK) {
            logPrintf("ERR", "cannot lock %s (%s): playing without the lock of the data folder", name.c_str(),
                      strerror(errno));
            ::close(fd);
            return true;
        }
        if (!waited)
            logPrintf("LOG", "another game holds this data folder: waiting up to %d s for it to end", waitMs / 1000);
        waited = true;
        if (static_cast<int>(GameClock::wallMs() - startMs) >= waitMs) {
            ::close(fd);
            const char message[] = "another Kelzo game is running in this data folder; this one ends without "
                                   "touching its files";
            logPrintf("ERR", "%s", message);
            fprintf(stderr, "kelzo: %s\n", message);
            return false;
        }
        Thread::sleepMs(kRetryMs);
    }
    if (waited)
        logPrintf("LOG", "the data folder is free after %d ms", static_cast<int>(GameClock::wallMs() - startMs));
    // The descriptor stays open for the rest of the process: closing it would let go of the lock.
    return true;
}
