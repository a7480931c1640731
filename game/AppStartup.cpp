#include "game/AppStartup.h"

#include "Core/DataFolderLock.h"
#include "Core/GameClock.h"
#include "Core/Platform.h"
#include "game/KelzoGame.h"
#include "game/ScreenFactoryI.h"
#include "graphics/FontCache.h"
#include "platform/GameWindow.h"
#include "settings/AbSettings.h"
#include "settings/Settings.h"
#include "sound/MusicCrossFader.h"

void* gPlatformHandle = nullptr;
Mutex gAppMutex;

BvGameI* appStartup(void* platformHandle, ScreenFactoryI* screens)
{
    gPlatformHandle = platformHandle;
    gAbSettings.loadAtStart();
    Settings::load(dataFilePath(kSettingsFileName).c_str());
    delete gGame;
    gGame = new KelzoGame(platformHandle);
    gGame->screenFactory = screens;
    gBoardHost = gGame;
    gGameHost = gGame;
    gBubbleHost = &gGame->bubbleHost;
    gGame->loadResources();
    gGameClock.update();
    gGame->pauseClockIfRunning();
    gGame->setFilesAndLoad(dataFilePath("gameState.dat"), dataFilePath("hiScores.dat").c_str());
    gGame->pauseClockIfRunning();
    // The first screen comes once the saved state is in: the title offers
    // to resume the game read from it. Before the launch is counted.
    gGame->showFirstScreen();
    setDefaultFontFile("Insanibu");
    gReportFacts = gGame;
    gAbSettings.callback = gSettings;
    gAbSettings.countLaunch();
    return gGame;
}

namespace {

void saveGameAndSettings()
{
    if (gGame) {
        gGame->saveState(true);
        gGame->hiScores.save();
    } else if (gSettings) {
        gSettings->save();
    }
}

// The shut-down's saves, made while the window still shows: the exit report is built first, since its making
// sets counters that are saved with the experiment files, unless the pause sent it.
void saveForClose(bool wasInactive)
{
    if (wasInactive)
        gAbSettings.save();
    else
        gAbSettings.prepareExitReport();
    saveGameAndSettings();
}

}  // namespace

void appShutdown(bool wasInactive)
{
    if (gGame && gGame->screenFactory)
        gGame->screenFactory->shutDown();
    saveForClose(wasInactive);
    // The files are final: a start from now on waits for this game's end, however long its requests take.
    letGoOfPlayingLock();
    // A closed game vanishes at once, as a desktop window does; what follows only waits on the network.
    hideGameWindow();
    // The exit report and a score still on its way to the server are given their time together, not one after
    // the other: the upload runs on its own thread while the report is sent.
    const uint32_t startMs = GameClock::wallMs();
    if (wasInactive)
        gAbSettings.waitForPauseReport();
    else
        gAbSettings.sendExitReport();
    if (gGame) {
        const int spentMs = int(GameClock::wallMs() - startMs);
        gGame->finishUploadBeforeExit(spentMs < KelzoGame::kExitUploadWaitMs ? KelzoGame::kExitUploadWaitMs - spentMs
                                                                              : 0);
    }
    gAbSettings.stop();
    // The report thread reads the settings and the game: it is over before they go.
    gAbSettings.stopAndWait();
    gMusicCrossFader.disable();
    gMusicCrossFader.stopAndWait();
    {
        MutexLock lock(&gAppMutex);
        gReportFacts = nullptr;
        delete gGame;
        gGame = nullptr;
    }
    Settings::release();
}

void saveStateFiles()
{
    gAbSettings.save();
    saveGameAndSettings();
}
