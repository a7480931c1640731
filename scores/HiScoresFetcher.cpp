/*
 * Fetches online score pages on a ScoreWorker thread. start() runs on the caller's thread: it
 * copies the query into query_, bumps startCount_ and wakes the worker. serveOne() runs on the
 * worker: it sees startCount_ move, copies the query and requestCounter_, makes the HTTP request
 * with gHiScoresMutex released, then relocks and stores the reply into rows_. If clearResults
 * bumped the counter meanwhile, it fetches again instead. The uploader's lock is always taken
 * before gHiScoresMutex.
 */
#include "scores/HiScoresFetcher.h"

#include "Core/HttpRequest.h"
#include "Core/Platform.h"
#include "platform/ServerAddresses.h"
#include "scores/HiScoresMutex.h"
#include "scores/HiScoresUploader.h"
#include "settings/AbSettings.h"
#include "settings/Settings.h"
#include "settings/Statistics.h"

HiScoresFetcher::HiScoresFetcher(HiScoresUploader& uploader) : ScoreWorker("HiScoresFetcher"), uploader_(uploader) {}

HiScoresFetcher::~HiScoresFetcher()
{
    shutDown();
}

void HiScoresFetcher::start(const String& myName, HiScoresListenerI* listener, int myScore, int slot, int timeFilter,
                            int maxRows)
{
    bool ownScoreSent = uploader_.isDone();  // its lock before ours, as on the screen
    MutexLock lock(&gHiScoresMutex);
    listener_ = listener;
    resultsReady_ = false;
    // With the switch off, no request is made; results read as ready at once and the rows stay as
    // they were.
    if (gSettings && !gSettings->switchA) {
        resultsReady_ = true;
        return;
    }
    ScoreQuery query;
    query.host = String(gScoreServerHost);
    query.slot = slot;
    query.timeFilter = timeFilter;
    query.maxRows = maxRows;
    query.myScore = myScore;
    query.myName = myName;
    query.gameMode = gSettings ? gSettings->gameMode : 0;
    query.uniqueNames = gAbSettings.uhs == 1;
    query.ownScoreSent = ownScoreSent;
    query.deviceId = getUniqueDeviceId();
    if (query.gameMode == ScoreQuery::kFreePlay && myScore != -1 && !myName.isEmpty())
        gAbSettings.count(StatSubNameL);
    query_ = query;
    // Several starts before the worker serves them collapse into one request that carries the
    // newest query.
    ++startCount_;
    wake();
}

void HiScoresFetcher::clearResults()
{
    MutexLock lock(&gHiScoresMutex);
    // Makes any reply still in flight stale, so serveOne fetches again instead of storing it.
    ++requestCounter_;
    rows_.clear();
    resultsReady_ = false;
}

void HiScoresFetcher::setListener(HiScoresListenerI* listener)
{
    MutexLock lock(&gHiScoresMutex);
    listener_ = listener;
}

bool HiScoresFetcher::serveOne()
{
    MutexLock lock(&gHiScoresMutex);
    if (servedStarts_ == startCount_)
        return false;
    for (;;) {
        // The fields as they are now; a start meanwhile is served by this copy.
        servedStarts_ = startCount_;
        ScoreQuery query = query_;
        int counter = requestCounter_;
        // The page offset counts only the server's own rows, not a row of the player's put in
        // between them.
        String url = fetchUrl(query, rows_.serverRowsStored());
        lock.unlock();

        String body;
        bool ok = false;
        bool failed = false;
        httpRequest(&body, url, String(), &ok, &failed, timeoutSeconds_, kAttempts, cancelFlag());
        // Split before the lock: the screen takes it every frame, and a reply may hold 100,000 lines.
        const Array<String> lines = ok ? body.split('\n') : Array<String>();

        lock.lock();
        // A cancelled worker returns without marking the results ready.
        if (isCancelled())
            return false;
        // Loops with a fresh copy of the query; the cleared rows make the offset 0.
        if (requestCounter_ != counter)
            continue;  // the results were cleared meanwhile: this reply is stale
        if (ok)
            rows_.storeReplyLines(lines, query.rankedScore(), query.myName);
        // Also set after a failed request, which leaves the rows unchanged, so the screen stops
        // waiting either way.
        resultsReady_ = true;
        if (listener_)
            listener_->requestRedraw();
        return true;
    }
}
