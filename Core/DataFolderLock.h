#pragma once

// One game per data folder. Two games saving into one folder overwrite each other's files, and a game that
// closes still writes for a moment after its window goes; a second start there must not read the files until
// the first one has ended. The lock is an flock on "kelzo.lock" in the folder, held by an open descriptor for
// the whole life of the process: the system lets go of it when the process ends, however it ends, so a crash or
// a kill -9 never leaves a stale lock behind.
//
//     if (!takeDataFolderLock(kDataFolderWaitMs))
//         return 1;   // another game holds the folder; it was said on the log and on standard error
//
// A folder where the lock file can neither be made nor opened (read-only, full) is played without a lock: no
// game can save there, so none can overwrite another.

// How long a start waits for a game that holds its folder, closing or not, to end: far above the seconds a
// closing game may spend on its last requests to the servers.
const int kDataFolderWaitMs = 10000;

// Takes the lock of the working directory, waiting up to `waitMs` for the game that holds it to end. False
// when it is still held after that, with a line on the log and on standard error; nothing else is touched.
bool takeDataFolderLock(int waitMs);
