// Brings the saved state of a data folder to Free Play at a level with only some of its puzzles left: the level
// reached becomes that level, clean solves of its puzzles join the play history until the game's own count says
// that many are left, and "settings.dat" starts the next Free Play game there. It reads and writes the state
// through the game's own application object, so the program finds it as if the player had got there; the rest
// of the state stays as it was (a folder without one starts fresh). Meant for a folder with no Free Play game in
// progress, whose level would win over the one written here.
//
//   freeplaystate <data folder> <level 1..30> <puzzles left>
//   freeplaystate build/data 30 1      (the last puzzle of the last level to go)

#include <cstdio>
#include <unistd.h>

#include "Core/String.h"
#include "board/HistoryRecord.h"
#include "board/LevelData.h"
#include "board/LevelSchemes.h"
#include "game/KelzoGame.h"
#include "modes/FreePlayRules.h"
#include "settings/Settings.h"

namespace {

const char kStateFile[] = "gameState.dat";
const char kHiScoresFile[] = "hiScores.dat";
const int kPlayMs = 60000;   // a minute a puzzle: a plausible play time, counted in the play statistics

bool inRange(const char* text, int low, int high, int* value)
{
    return parseInt(text, value) && *value >= low && *value <= high;
}

// A clean solve of the level's `index`th puzzle in the settings' puzzle set, as the board records one.
HistoryRecord cleanSolve(int level, int index, const Settings& settings)
{
    HistoryRecord record{};
    record.puzzleId = level * kPuzzleIdsPerLevel + index;
    record.playMs = kPlayMs;
    record.gameType = kGameFreePlay;
    record.flags = HistoryRecord::kFinished;
    record.scheme = mappedLevelScheme(settings.levelSetVariation);
    return record;
}

} // namespace

int main(int argc, char** argv)
{
    int level = 0;
    int left = 0;
    if (argc != 4 || !inRange(argv[2], 1, kFreePlayLastLevel, &level) || !inRange(argv[3], 0, 99, &left)) {
        std::fprintf(stderr, "usage: freeplaystate <data folder> <level 1..%d> <puzzles left>\n", kFreePlayLastLevel);
        return 2;
    }
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "freeplaystate: no folder %s\n", argv[1]);
        return 1;
    }
    Settings settings("settings.dat");
    gSettings = &settings;
    int status = 0;
    {
        KelzoGame game;
        game.setFilesAndLoad(kStateFile, kHiScoresFile);
        game.currentLevel = level;
        for (int index = 0; game.puzzlesLeftInLevel() > left && index < kPuzzleIdsPerLevel; index++)
            game.history.append(cleanSolve(level, index, settings));
        settings.startLevel = level;
        if (game.puzzlesLeftInLevel() != left) {
            std::fprintf(stderr, "freeplaystate: level %d has %d puzzles left, not %d\n", level,
                         game.puzzlesLeftInLevel(), left);
            status = 1;
        } else if (!game.saveState(false)) {
            std::fprintf(stderr, "freeplaystate: could not write the state in %s\n", argv[1]);
            status = 1;
        }
        // Written once, as it stands: the application's end would save again over the settings.
        game.statePath = "";
        gSettings = nullptr;
    }
    return status;
}
