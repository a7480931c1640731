#include "Core/DataFolderLock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "Core/GameClock.h"
#include "Core/Log.h"
#include "Core/Platform.h"
#include "Core/Thread.h"

namespace {

const char kLockFileName[] = "kelzo.lock";
const int kRetryMs = 20;
// The bytes of the lock file that stand for the two locks.
const off_t kLifeByte = 0;
const off_t kPlayingByte = 1;

// The open lock file, for the rest of the process: closing any descriptor of it would let go of its locks.
int gLockFile = -1;

struct flock byteLock(short type, off_t byte)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return lock;
}

// 1 taken, 0 held by another process, -1 failed for another reason (errno tells).
int tryLock(int fd, off_t byte)
{
    struct flock lock = byteLock(F_WRLCK, byte);
    while (fcntl(fd, F_SETLK, &lock) != 0) {
        if (errno == EACCES || errno == EAGAIN)
            return 0;
        if (errno != EINTR)
            return -1;
    }
    return 1;
}

bool heldElsewhere(int fd, off_t byte)
{
    struct flock lock = byteLock(F_WRLCK, byte);
    return fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

bool playWithoutLock(const String& name, int fd)
{
    logPrintf("ERR", "cannot lock %s (%s): playing without the lock of the data folder", name.c_str(),
              strerror(errno));
    if (fd >= 0)
        ::close(fd);
    return true;
}

} // namespace

bool takeDataFolderLock(int playingWaitMs, int closingWaitMs)
{
    const String name = dataFilePath(kLockFileName);
    // Open for writing, which a lock for writing needs; made when missing.
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return playWithoutLock(name, fd);
    const uint32_t startMs = GameClock::wallMs();
    bool waited = false;
    bool sawClosing = false;
    for (;;) {
        const int life = tryLock(fd, kLifeByte);
        if (life < 0)
            return playWithoutLock(name, fd);
        if (life == 1)
            break;
        const bool closing = !heldElsewhere(fd, kPlayingByte);
        if (!waited || (closing && !sawClosing))
            logPrintf("LOG", "another game %s this data folder: waiting up to %d s for it to end",
                      closing ? "is closing in" : "plays in", (closing ? closingWaitMs : playingWaitMs) / 1000);
        waited = true;
        sawClosing = sawClosing || closing;
        const int waitedMs = static_cast<int>(GameClock::wallMs() - startMs);
        if (waitedMs >= (closing ? closingWaitMs : playingWaitMs)) {
            ::close(fd);
            const char message[] = "another Kelzo game is running in this data folder; this one ends without "
                                   "touching its files";
            logPrintf("ERR", "%s", message);
            fprintf(stderr, "kelzo: %s\n", message);
            return false;
        }
        Thread::sleepMs(kRetryMs);
    }
    // Nobody else holds the life lock, so nobody holds the playing one.
    if (tryLock(fd, kPlayingByte) != 1)
        return playWithoutLock(name, fd);
    if (waited)
        logPrintf("LOG", "the data folder is free after %d ms", static_cast<int>(GameClock::wallMs() - startMs));
    gLockFile = fd;
    return true;
}

void letGoOfPlayingLock()
{
    if (gLockFile < 0)
        return;
    struct flock lock = byteLock(F_UNLCK, kPlayingByte);
    fcntl(gLockFile, F_SETLK, &lock);
}
