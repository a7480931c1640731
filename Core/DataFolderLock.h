#pragma once

// One game per data folder. Two games saving into one folder overwrite each other's files, and a game that
// closes still runs for a moment after its window goes (its last requests to the servers); a second start there
// must not read the files until the first one has ended.
//
// The lock is two record locks on "kelzo.lock" in the folder: one held for the whole life of the process, one
// while it plays, let go once a closing game has saved everything. The system lets go of both when the process
// ends, however it ends, so a crash or a kill -9 never leaves a stale lock; a program the game starts (a mail
// program, a browser) holds neither.
//
//     if (!takeDataFolderLock(kPlayingGameWaitMs, kClosingGameWaitMs))
//         return 1;   // another game holds the folder; it was said on the log and on standard error
//     ...
//     letGoOfPlayingLock();   // everything is saved: a new start may wait for this game's end
//
// A folder where the lock file can neither be made nor opened (read-only, full) is played without a lock: no
// game can save there, so none can overwrite another.

// How long a start waits for a game that still plays in its folder before it gives up.
const int kPlayingGameWaitMs = 10000;
// How long a start waits for a closing game, which has saved everything and only waits on its last requests
// to the servers, each within its time-out: far above the few seconds that takes on a busy machine.
const int kClosingGameWaitMs = 60000;

// Takes the lock of the working directory. While another game holds it, waits for that game to end: up to
// playingWaitMs while it plays, up to closingWaitMs from the start once it is closing. False when it is still
// held after that, with a line on the log and on standard error; nothing else is touched.
bool takeDataFolderLock(int playingWaitMs, int closingWaitMs);
// This game has saved for the last time and is closing: a start from now on waits for its end.
void letGoOfPlayingLock();
