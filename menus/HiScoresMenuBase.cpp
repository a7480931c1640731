/*
 * Holds the list logic shared by the high-score screens. It covers the local list of a slot
 * (segment 0) and the online rows the fetcher brings in (segment 2; Free Play reads 1 as 2). Each
 * row gets a name texture and a score texture, built lazily and freed as it scrolls away. update
 * runs once per frame: it opens the delayed upload prompt, steps the scroller, takes a finished
 * upload, asks for further pages, builds the rows, then draws them with arrows, the busy wheel or
 * the empty-list text. The upload path runs through openPrompt, alertButtonClicked, startUpload
 * and takeUploadResult, which then shows the online list. The uploader and fetcher call back from
 * their own threads. Code here takes mutex, then the uploader's result mutex, then gHiScoresMutex,
 * and detachWorkers unhooks both.
 */
#include "menus/HiScoresMenuBase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Core/GameClock.h"
#include "Core/Language.h"
#include "graphics/DrawParams.h"
#include "graphics/GlState.h"
#include "graphics/TextRender.h"
#include "menus/BubbleDrop.h"
#include "menus/HiScoresHostI.h"
#include "menus/MenuAlertLog.h"
#include "menus/MyBusyIndicator.h"
#include "scores/HiScoreTable.h"
#include "scores/HiScoresExchange.h"
#include "settings/AbSettings.h"
#include "settings/Settings.h"
#include "settings/Statistics.h"
#include "ui/CustomAlertView.h"
#include "ui/MenuBubble.h"
#include "ui/MenuStack.h"
#include "ui/TextEllipsis.h"
#include "ui/TiledMenu.h"

namespace {

const int kLocalRows = HiScoreTable::kShownEntries;
const int kNeverDrawnRow = 1000;
const int kNoConnectionText = 165;
const int kHintReach = 13;  // a tap this far across or up and down from a list arrow's middle explains it
const int kOnlineScoresOffText = 501;
// The list scrolls in units of 10 rows; a drag is taken within this of the screen's centre column.
const int kScrollBandHalfWidth = 160;
const float kScrollMargin = 0.3f;
// The scroller's top rest; a shorter list must not end above it, or the scroller takes its top for an overshoot.
const float kScrollTop = 0.0001f;

int now()
{
    // The game clock wraps, so every interval is measured with elapsedOnWrappingCounter.
    return gGameClock.current;
}

bool onlineScoresOn()
{
    // Off when there are no settings.
    return gSettings && gSettings->switchA;
}

HiScoreEntry entryOfRow(const HiScoreRow& row)
{
    // A server row has no game id and is never pending.
    return HiScoreEntry(row.name, row.score, -1, false);
}

bool sameEntry(const HiScoreEntry& a, const HiScoreEntry& b)
{
    // The pending flag is left out, so the player's entry still matches its stored copy after an
    // upload changes that flag.
    return a.score == b.score && a.gameId == b.gameId && a.name == b.name;
}

const int kOneLine = 2;  // TextStyle wrap mode

TextStyle rowStyle(const ScoreRowText& look, int align)
{
    TextStyle style = TextStyle();
    style.align = align;
    style.a = look.alpha;
    style.wrapMode = kOneLine;
    return style;
}

Texture* rowTexture(const String& text, int width, int height, const ScoreRowText& look, int align)
{
    // The caller owns the new texture.
    return new Texture(text.c_str(), width, height, look.fontSize, rowStyle(look, align), false);
}

std::string str(const String& text)
{
    // Built from the length, not from the terminator.
    return std::string(text.c_str(), text.length());
}

void drawPlain(Texture* texture, float x, float y, int angle)
{
    DrawParams p;
    p.angle = angle;
    drawTexture(texture, x, y, p);
}

}  // namespace

HiScoresMenuBase::HiScoresMenuBase(HiScoreTable* scoreTable, bool afterNew, const HiScoreEntry* given, int shownSlot,
                                   bool times, HiScoresHostI* shell, HiScoresUploader* ownUploader,
                                   HiScoresFetcher* ownFetcher)
    : table(scoreTable), slot(shownSlot), initialSlot(shownSlot), mode(gSettings ? gSettings->gameMode : 0),
      afterNewScore(afterNew), timeScores(times),
      uploader(ownUploader ? *ownUploader : gHiScoresUploader), fetcher(ownFetcher ? *ownFetcher : gHiScoresFetcher),
      host(shell)
{
    if (given) {
        entry = *given;
        hasEntry = true;
    }
    // One texture pair per possible online row, indexed by the row.
    onlineTexts_.resize(HiScoreRows::kMaxRows);
    arrowTexture_.reset(new Texture("Arrow_10x5.png", 1.0f, false));
    // With online scores off nothing was even tried: say so, not that the server is out of reach.
    emptyListText_ = onlineScoresOn() ? kNoConnectionText : kOnlineScoresOffText;
    noConnectionText_.reset(new Texture(getText(emptyListText_).c_str(), 160, 128, 1, "Helvetica-Bold", 14, 0, 0.7f,
                                        false, nullptr, false, true, 0));
    const int saved = gSettings ? gSettings->scoreTimeFilter : -1;
    // The saved period is used only when gAbSettings.rhc is nonzero. Otherwise dh is clamped to
    // 0..2, so dh 5 gives 2 and dh −1 gives 0.
    if (saved != -1 && gAbSettings.rhc != 0) {
        timeFilter = saved;
    } else {
        const int dh = gAbSettings.dh;
        timeFilter = dh < 0 ? 0 : (dh > 2 ? 2 : dh);
    }
    // Results left over from an earlier screen are dropped.
    uploader.clearDone();
    fetcher.clearResults();
    segment = initialSegment();
    localList = table->list(slot);
    // Starts the prompt's delay.
    promptTime = now();
    // Free Play fetches its list with the player's own entry on the first update.
    refetchOnFirstUpdate = mode == 2;
    resetScroll();
}

void HiScoresMenuBase::detachWorkers()
{
    // Same lock order as update, so this cannot deadlock against it. After these two calls, later
    // worker results no longer reach this object.
    MutexLock lock(&mutex);
    MutexLock result(&uploader.resultMutex);
    uploader.detach();
    MutexLock scores(&gHiScoresMutex);
    fetcher.setListener(nullptr);
}

HiScoresMenuBase::~HiScoresMenuBase()
{
    detachWorkers();
    MutexLock lock(&mutex);
    {
        // An accepted upload clears its pending flags in the application's frame, whether or not this screen
        // is still there.
        MutexLock result(&uploader.resultMutex);
        // Both are cleared under the result mutex, so the uploader's thread sees them change only
        // between its own steps.
        table->clearLastAdded();
        uploader.clearDone();
    }
    fetcher.clearResults();
    // An alert of this screen that is still open must not call back into it.
    for (int i = 0; i < gMenuStack.size(); i++)
        for (CustomAlertView* mine : {shortPrompt, longPrompt, uploadFailedAlert})
            if (mine && gMenuStack.at(i) == mine)
                mine->callback = nullptr;
    dropHint();
}

int HiScoresMenuBase::initialSegment() const
{
    // Free Play always shows the online list: its segment 1 is read as 2.
    return mode == 2 ? 2 : 0;
}

void HiScoresMenuBase::resetScroll()
{
    // A new scroller starts at the top with no motion.
    scroll.reset(new ListScroller(kScrollBandHalfWidth, kScrollMargin, kScrollTop));
}

void HiScoresMenuBase::resetPaging()
{
    // The next fetch or refetch starts from the first page.
    fetched201 = false;
    fetched1001 = false;
}

void HiScoresMenuBase::clearRowTextures()
{
    for (ScoreRowTextures& t : onlineTexts_) {
        t.left.reset();
        t.right.reset();
    }
    // Local rows are flagged for rebuilding, not only freed.
    for (int i = 0; i < kLocalRows; i++) {
        localTexts_[i].left.reset();
        localTexts_[i].right.reset();
        localBuilt_[i] = false;
    }
}

void HiScoresMenuBase::resetResults()
{
    MutexLock lock(&mutex);
    uploader.clearDone();
    fetcher.clearResults();
    segment = initialSegment();
    resetPaging();
    uploadStarted = false;
    deferredRefetch = false;
    resetScroll();
    clearRowTextures();
}

void HiScoresMenuBase::showSlot(int newSlot, int newTimeFilter)
{
    // Also stores the period in the settings, so the next screen opens on it.
    MutexLock lock(&mutex);
    slot = newSlot;
    timeFilter = newTimeFilter;
    if (gSettings)
        gSettings->scoreTimeFilter = newTimeFilter;
    fetcher.clearResults();
    resetPaging();
    resetScroll();
    clearRowTextures();
    localList = table->list(slot);
    // The local list needs no fetch; it was just reread.
    if (segment != 0)
        startFetch(kFirstPage);
}

void HiScoresMenuBase::refetch()
{
    MutexLock lock(&mutex);
    // The player's score is the Free Play level, plus one once it has no puzzles left. Level 7
    // finished gives 8. Without a host the score is level 1.
    const int level = host ? host->freePlayLevel() : 1;
    const bool levelDone = host && host->puzzlesLeftInLevel() <= 0;
    ownEntry = HiScoreEntry(table->onlineName(), level + (levelDone ? 1 : 0), 0, true);
    entry = ownEntry;
    hasEntry = true;
    fetcher.clearResults();
    // Asks again for as many pages as the list has already paged through.
    startFetch(fetched1001 ? kThirdPage : (fetched201 ? kSecondPage : kFirstPage));
}

void HiScoresMenuBase::startFetch(int count)
{
    // Without an entry it sends an empty name and score −1.
    const String name = hasEntry ? entry.name : String();
    const int score = hasEntry ? entry.score : -1;
    // Counts a view of the online list, as a Free Play view or a view of another mode.
    if (segment == 2)
        gAbSettings.count(mode == 2 ? StatViewGlobL : StatViewGlobS);
    // Callers already hold mutex, so the order matches update.
    MutexLock result(&uploader.resultMutex);
    MutexLock scores(&gHiScoresMutex);
    fetcher.start(name, this, score, slot, timeFilter, count);
}

void HiScoresMenuBase::restartFetch(int newSegment)
{
    MutexLock lock(&mutex);
    requestRedraw();
    // Free Play has no local list to show.
    if (mode == 2 && newSegment == 1)
        newSegment = 2;
    const bool changed = newSegment != segment;
    segment = newSegment;
    // The control and the saved segment follow even when nothing changes. Only a change clears the
    // list, and only the online segment fetches.
    selectSourceSegment(newSegment);
    if (gSettings)
        gSettings->hiScoreValue2 = newSegment;
    if (!changed)
        return;
    fetcher.clearResults();
    resetScroll();
    resetPaging();
    clearRowTextures();
    if (newSegment == 2)
        startFetch(kFirstPage);
}

void HiScoresMenuBase::startUpload()
{
    requestRedraw();
    // Starts at most once per screen, only for a held entry still marked pending, and only if the
    // uploader has not already finished one.
    if (!hasEntry || uploadStarted || uploader.isDone() || !entry.pending)
        return;
    // uploadStarted stays false when start refuses, so a later call can try again.
    if (uploader.start(entry, slot, this, host))
        uploadStarted = true;
}

bool HiScoresMenuBase::promptPending() const
{
    // Once the prompt has opened, promptTime is −1 and this stays false.
    return promptTime != -1 && onlineScoresOn() && (afterNewScore || scoreToOffer());
}

// A pending score of the slot, unless it is on its way already (sent from a screen left before the reply).
bool HiScoresMenuBase::scoreToOffer() const
{
    return table->pendingEntry(slot) != nullptr && !uploader.isBusy();
}

void HiScoresMenuBase::segmentSelected(int tag, MyView* view)
{
    (void)view;
    MutexLock lock(&mutex);
    if (promptPending()) {
        // A segment switch waits for the prompt. Moving its start back 10 s brings the prompt
        // forward; the switch runs once the prompt is answered or has nothing to ask.
        deferredRefetch = true;
        promptTime -= 10000;
        return;
    }
    // Tag 0 is the local list, except in Free Play.
    restartFetch(mode == 2 || tag != 0 ? 2 : 0);
}

void HiScoresMenuBase::alertButtonClicked(int button, CustomAlertView* alert)
{
    MutexLock lock(&mutex);
    menu();
    if (alert == shortPrompt && alert) {
        // On the short prompt button 1 uploads; any other button runs the waiting switch.
        if (button == 1)
            startUpload();
        else if (deferredRefetch)
            restartFetch(2);
        shortPrompt = nullptr;
    } else if (alert == longPrompt && alert) {
        if (button == 1) {
            startUpload();
        } else {
            // Declined for good: the score is never offered again.
            if (button == 0) {
                // Only button 0 clears the pending flag. Another non-upload button leaves the
                // score to be offered on a later visit.
                table->clearPending(slot);
                localList = table->list(slot);
            }
            if (deferredRefetch)
                restartFetch(2);
        }
        longPrompt = nullptr;
    } else if (alert == uploadFailedAlert && alert) {
        uploadFailedAlert = nullptr;
    }
    // Cleared whatever was pressed. An accepted upload switches to the online list in
    // takeUploadResult anyway.
    deferredRefetch = false;
}

void HiScoresMenuBase::openPrompt()
{
    // After a new score, the short prompt opens only with online scores on.
    if (afterNewScore) {
        if (onlineScoresOn()) {
            shortPrompt = new CustomAlertView(this, getText(155).c_str(), getText(156).c_str(), getText(1).c_str(),
                                              getText(0).c_str(), nullptr, AlertOptions());
            logMenuAlert(getText(155).c_str(), shortPrompt);
        }
    } else if (scoreToOffer() && onlineScoresOn()) {
        longPrompt = new CustomAlertView(this, getText(155).c_str(), getText(157).c_str(), getText(158).c_str(),
                                         getText(0).c_str(), getText(159).c_str(), AlertOptions());
        logMenuAlert(getText(155).c_str(), longPrompt);
    } else if (!scoreToOffer() && deferredRefetch) {
        restartFetch(2);
    }
    // Set for every outcome, so each screen runs this once.
    promptTime = -1;
}

// The table's pending flags were cleared by the application's frame (before this screen's update) when the
// server accepted the score: the local list is read again.
void HiScoresMenuBase::takeUploadResult()
{
    if (!uploadStarted)
        return;
    if (!hasEntry) {
        // A screen with no entry adopts the uploaded one, so that its row can be marked.
        entry = uploader.entry();
        hasEntry = true;
    }
    if (!uploader.isDone())
        return;
    uploadStarted = false;
    localList = table->list(slot);
    // The pending flags have changed, so every local row is rebuilt.
    for (bool& built : localBuilt_)
        built = false;
    requestRedraw();
    if (uploader.hasFailed()) {
        uploadFailedAlert = new CustomAlertView(this, getText(162).c_str(), getText(163).c_str(), getText(0).c_str(),
                                                nullptr, nullptr, AlertOptions());
        logMenuAlert(getText(162).c_str(), uploadFailedAlert);
    }
    // A finished upload always ends on the online list, failed or not.
    if (segment != 2) {
        restartFetch(2);
    } else {
        // Already on the online list: fetch it again so that the new rank shows.
        fetcher.clearResults();
        resetPaging();
        clearRowTextures();
        startFetch(kFirstPage);
    }
}

ScoreRowText HiScoresMenuBase::rowText(const HiScoreEntry& row, int rank, bool highlight, bool large) const
{
    ScoreRowText t;
    if (rank != -1)
        t.left = String::fromInt(rank) + ". ";
    t.left += row.score > 0 ? row.name : String("  -");
    // On the first slot, rows not highlighted are dimmed to 140. On any other slot the highlight
    // makes no difference, and all rows use 216, or 255 when large.
    t.alpha = !highlight && slot == initialSlot ? 140 : (large ? 255 : 216);
    t.fontSize = large ? 16 : 15;
    if (row.score < 1) {
        t.right = "-  ";
    } else if (timeScores) {
        char text[32];
        // Scores in ms show as minutes and seconds: 83500 becomes "1:23".
        snprintf(text, sizeof text, "%d:%02d", row.score / 1000 / 60, row.score / 1000 % 60);
        t.right = text;
    } else if (mode != 2) {
        t.right = groupedNumberText(row.score);
    } else {
        // Free Play scores below 31 are formatted with text 161; higher ones show text 160.
        t.right = row.score < 31 ? formatText(161, row.score) : getText(160);
    }
    return t;
}

void HiScoresMenuBase::renderRow(ScoreRowTextures* out, const HiScoreEntry& row, int rank, bool highlight, bool large)
{
    out->text = rowText(row, rank, highlight, large);
    // A long name is cut where its row's score begins: one line per row, never wrapped into the next.
    const TextStyle style = rowStyle(out->text, 0);
    const int scoreWidth = oneLineWidth(str(out->text.right), out->text.fontSize, style);
    // The name gets whatever room the score leaves, after the gap, and never more than its box.
    const int nameRoom = std::min(kNameBoxWidth, kListWidth - scoreWidth - kNameScoreGap);
    out->text.left = String(fitWithEllipsis(str(out->text.left), out->text.fontSize, style, nameRoom).c_str());
    out->leftWidth = oneLineWidth(str(out->text.left), out->text.fontSize, style);
    out->rightWidth = scoreWidth;
    const TextInk nameInk = measureOneLineInk(out->text.left.c_str(), style.fontName, out->text.fontSize);
    const TextInk scoreInk = measureOneLineInk(out->text.right.c_str(), style.fontName, out->text.fontSize);
    // The union of both texts' ink, used only for the layout notes in noteRow.
    out->ink = TextInk{std::min(nameInk.top, scoreInk.top), std::max(nameInk.bottom, scoreInk.bottom)};
    out->left.reset(rowTexture(out->text.left, kNameBoxWidth, kRowTextHeight, out->text, 0));
    out->right.reset(rowTexture(out->text.right, kScoreBoxWidth, kRowTextHeight, out->text, 2));
}

void HiScoresMenuBase::buildRows(int firstRow, int endRow)
{
    HiScoreRows& rows = fetcher.results();
    // The player counts as known in Free Play when the entry has a name, and elsewhere only on the
    // slot the screen opened with.
    const bool playerKnown = hasEntry && ((mode == 2 && !entry.name.isEmpty()) || slot == initialSlot);
    if (segment != 0) {
        for (int i = 0; i < firstRow && i < HiScoreRows::kMaxRows; i++) {
            // Rows scrolled above the window give their textures back at once.
            rows.rows[i].textsBuilt = false;
            onlineTexts_[i].left.reset();
            onlineTexts_[i].right.reset();
        }
        // When the player is ranked, only their row is highlighted and enlarged (myRank 5 is row
        // index 4). Without a rank, every row is highlighted.
        const bool ranked = playerKnown && rows.myRank != -1;
        // Rows already built are skipped, so each frame renders only newly scrolled-in rows.
        for (int i = firstRow; i < endRow && i < rows.storedCount(); i++) {
            HiScoreRow& row = rows.rows[i];
            if (row.textsBuilt)
                continue;
            const bool mine = ranked && i + 1 == rows.myRank;
            renderRow(&onlineTexts_[i], entryOfRow(row), i + 1, ranked ? mine : true, mine);
            row.textsBuilt = true;
        }
        return;
    }
    bool marked = false;
    for (int i = 0; i < kLocalRows && i < localList.count(); i++) {
        if (localBuilt_[i])
            continue;
        bool highlight = true, large = false;
        // On the local list, only after a new score and only on its first matching row is the
        // player's entry marked. Every other row is then dimmed.
        if (afterNewScore) {
            const bool mine = !marked && hasEntry && sameEntry(localList[i], entry);
            marked = marked || mine;
            highlight = mine && playerKnown;
            large = highlight;
        }
        renderRow(&localTexts_[i], localList[i], i + 1, highlight, large);
        localBuilt_[i] = true;
    }
}

void HiScoresMenuBase::drawRows(int originX, int rowsY, int firstRow, int endRow)
{
    Texture* arrow = arrowTexture_.get();
    const int stored = segment != 0 ? fetcher.results().storedCount() : localList.count();
    const int shownRows = segment != 0 ? kVisibleRows : kLocalRows;
    // Just above the first row and below the last one; their hint taps are taken there, shown or not.
    const int w = arrow ? arrow->width : 0, h = arrow ? arrow->height : 0;
    // The arrow places are set on every frame even when nothing is drawn, because handleHintTap
    // tests taps against them. The up arrow is drawn rotated by 180.
    upArrow_ = ArrowPlace{159 - w, rowsY - kArrowGap - h, w, h};
    downArrow_ = ArrowPlace{160 - w / 2, rowsY + kRowHeight * (shownRows - 1) + kRowTextHeight + kArrowGap, w, h};
    if (firstRow > 0 && arrow && w > 0) {
        drawPlain(arrow, (float)upArrow_.left, (float)upArrow_.top, 180);
        noteLaidOut("list arrow up", upArrow_.left, upArrow_.top, w, h);
    }
    // The down arrow shows only on the online list, and only when rows are stored beyond the
    // window.
    if (segment != 0 && stored > endRow && arrow && w > 0) {
        drawPlain(arrow, (float)downArrow_.left, (float)downArrow_.top, 0);
        noteLaidOut("list arrow down", downArrow_.left, downArrow_.top, w, h);
    }
    for (int i = firstRow, n = 0; i < endRow && i < stored && i < kNeverDrawnRow; i++, n++) {
        ScoreRowTextures& t = segment != 0 ? onlineTexts_[i] : localTexts_[i];
        const int y = rowsY + kRowHeight * n;
        if (t.left)
            drawPlain(t.left.get(), (float)originX, (float)y, 0);
        if (t.right)
            drawPlain(t.right.get(), (float)(320 - originX - t.right->width), (float)y, 0);
        if (recordLayout)
            noteRow(n, t, originX, y);
    }
    if (busyIndicator)
        busyIndicator->render(160.0f, (float)(rowsY + kRowHeight * kVisibleRows / 2), GameClock::wallMs());
    if (noConnection && noConnectionText_) {
        const int y = rowsY + kRowHeight * kVisibleRows / 2 - noConnectionText_->height / 2;
        drawPlain(noConnectionText_.get(), 80.0f, (float)y, 0);
        noteLaidOut("empty list text", 80, y, noConnectionText_->width, noConnectionText_->height);
    }
}

// What a row shows, as wide as its texts' letters: the name from the left edge, the score to the right edge.
void HiScoresMenuBase::noteRow(int n, const ScoreRowTextures& t, int originX, int y)
{
    const std::string row = "row " + std::to_string(n + 1);
    const int inkHeight = t.ink.bottom - t.ink.top;
    if (t.left)
        noteLaidOut(row + " name", originX, y + t.ink.top, t.leftWidth, inkHeight);
    if (t.right)
        noteLaidOut(row + " score", 320 - originX - t.rightWidth, y + t.ink.top, t.rightWidth, inkHeight);
}

void HiScoresMenuBase::updateBusy()
{
    const bool uploading = uploader.isBusy();
    bool busy = uploading;
    noConnection = false;
    // A negative row count means nothing has arrived. The wheel turns until the fetch is done; a
    // done fetch with no rows shows the empty text, unless an upload is still running.
    if (segment != 0 && fetcher.results().rowCount < 0) {
        if (!fetcher.resultsReady())
            busy = true;
        else
            noConnection = !uploading;
    }
    // The wheel is dropped when idle and started afresh when needed.
    if (!busy)
        busyIndicator.reset();
    else if (!busyIndicator)
        busyIndicator.reset(new MyBusyIndicator);
}

void HiScoresMenuBase::update(int originX, int rowsY)
{
    MutexLock lock(&mutex);
    laidOut_.clear();
    MutexLock result(&uploader.resultMutex);
    MutexLock scores(&gHiScoresMutex);
    if (refetchOnFirstUpdate && mode == 2) {
        refetch();
        refetchOnFirstUpdate = false;
    }
    if (promptTime != -1 && elapsedOnWrappingCounter(now(), promptTime) > kPromptDelayMs)
        openPrompt();

    // The scroll end is measured in windows of ten rows: 25 stored rows give 1.5. A short list and
    // the local list end at the top rest.
    const int stored = fetcher.results().storedCount();
    const float end = segment != 0 ? (float)(stored - kVisibleRows) / kVisibleRows : 0.0f;
    scroll->setMaxPos(end > kScrollTop ? end : kScrollTop);
    bool moving = false;
    const float position = scroll->step(&moving);
    listGliding_ = moving;

    takeUploadResult();

    // Position 1.57 gives first row 15. A negative position from an overshoot is clamped to 0
    // below.
    const int firstRow = segment != 0 ? (int)(position * kVisibleRows) : 0;
    const int endRow = segment != 0 ? firstRow + kVisibleRows : kLocalRows;

    // Scrolled past the first window, the list asks for the second page, and past ten windows for
    // the third. Each is asked once until the paging is reset.
    if (fetcher.resultsReady()) {
        if (position >= 1.0f && !fetched201) {
            startFetch(kSecondPage);
            fetched201 = true;
        }
        if (position >= 10.0f && !fetched1001) {
            startFetch(kThirdPage);
            fetched1001 = true;
        }
    }
    buildRows(firstRow < 0 ? 0 : firstRow, endRow);
    updateBusy();
    drawRows(originX, rowsY, firstRow < 0 ? 0 : firstRow, endRow);
}

void HiScoresMenuBase::dropHint()
{
    dropBubbleNow(&hintAnimation);
}

bool HiScoresMenuBase::ArrowPlace::near(int x, int y, int reach) const
{
    // Inclusive: a tap 13 px from the arrow's middle still counts.
    return std::abs(x - (left + width / 2)) <= reach && std::abs(y - (top + height / 2)) <= reach;
}

void HiScoresMenuBase::handleHintTap(int phase, int x, int y)
{
    // Only a press, or a release after a press on an arrow, is looked at.
    if (!(phase == TouchDown || (phase == TouchUp && hintState != 0)))
        return;
    const int p = (int)(scroll->shownPosition() * kVisibleRows);
    int arrow = 0, anchorX = 0, anchorY = 0, side = 0;
    // The taps are taken around where the arrows are drawn.
    if (upArrow_.near(x, y, kHintReach) && p > 0) {
        arrow = 1, anchorX = 162, anchorY = upArrow_.top, side = 0;
    } else if (downArrow_.near(x, y, kHintReach) && p <= 989 && segment == 2) {
        arrow = 2, anchorX = 163, anchorY = downArrow_.top + kHintReach, side = 1;
    }
    if (arrow == 0)
        return;
    if (phase == TouchDown) {
        hintState = arrow;
        return;
    }
    // Press and release must be on the same arrow, and no hint may be running.
    if (hintState == arrow && !bubbleRunning(hintAnimation)) {
        MenuBubble* bubble = createMenuBubble(getText(166), anchorX, anchorY, side, 290, 600, 1.0f, 0);
        MenuBubble::animate(&hintAnimation, bubble, 4000);
    }
    hintState = 0;
}

int HiScoresMenuBase::handleTouch(int phase, int x, int y)
{
    MutexLock lock(&mutex);
    // A touch-down during the prompt's delay brings it 10 s forward and is reported as used.
    if (phase == TouchDown && promptPending()) {
        promptTime -= 10000;
        return 1;
    }
    scroll->handleTouch(phase, x, y);
    if (phase == TouchDown)
        hintState = 0;
    // While the list moves, any hint closes and the touch is not read as a tap.
    if (scroll->isMoving()) {
        auto* showing = static_cast<MenuBubble::BubbleAnimation*>(hintAnimation.get());
        if (showing && showing->bubble)
            showing->bubble->close(600, false);
        return 0;
    }
    handleHintTap(phase, x, y);
    return 0;
}
