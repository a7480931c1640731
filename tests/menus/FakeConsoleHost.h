/*
 * Records every call the console makes through ConsoleHostI in public fields a test can read.
 * These hold the values given to the setters, lists of loaded puzzles, themes, alerts and mail
 * requests, and counters for build info, saved variations and quit requests. Queries answer from
 * fields a test may set, and the two texts are fixed. A field still at -1 shows its setter was
 * never called.
 */
#pragma once

// A console host that records what the console asks of the game.

#include <string>
#include <vector>

#include "menus/ConsoleHostI.h"

struct ConsoleAlert {
    std::string title;
    std::string message;
    AlertOptions options;
};

class FakeConsoleHost : public ConsoleHostI {
public:
    int currentGameType() override { return gameType; }
    void setArcadeScore(int score) override { arcadeScore = score; }
    void setFreePlayLevel(int level) override { freePlayLevel = level; }
    bool hasBoard() override { return board; }
    // A puzzle exists for any id from 0 to storeSize - 1, which is 0 to 99 by default.
    bool puzzleExists(int packedId) override { return packedId >= 0 && packedId < storeSize; }
    void loadPuzzle(int packedId) override { loaded.push_back(packedId); }
    void loadThemeBitmaps(int theme) override { themes.push_back(theme); }
    void showAlert(const char* title, const char* message, const AlertOptions& options) override
    {
        alerts.push_back({title, message, options});
    }
    void showBuildInfo() override { buildInfoShown++; }
    String statisticsText() override { return String("abcdefg"); }
    String suggestionCountsText() override { return String("1, 2, "); }
    void mailHistory() override { mails.push_back("history"); }
    void mailVersionInfo() override { mails.push_back("version"); }
    // The character limit is kept in the entry, as "log 500" for 500.
    void mailLogFile(int maxChars) override { mails.push_back("log " + std::to_string(maxChars)); }
    void mailErrorLog() override { mails.push_back("errors"); }
    void saveVariations() override { variationsSaved++; }
    // Only counted: ending the game's loop is the real host's part, tested through it.
    void requestQuit() override { quitRequested++; }

    int gameType = -1;
    bool board = false;
    int storeSize = 100;
    int arcadeScore = -1;
    int freePlayLevel = -1;
    std::vector<int> loaded;
    std::vector<int> themes;
    std::vector<ConsoleAlert> alerts;
    std::vector<std::string> mails;
    int buildInfoShown = 0;
    int variationsSaved = 0;
    int quitRequested = 0;
};
