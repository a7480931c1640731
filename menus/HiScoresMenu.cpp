/*
 * Builds and runs the high-score screen around HiScoresMenuBase's list. addContents lays out the
 * rows: Back, the mode row (three difficulty tiles, or in Free Play the online-name field), the
 * stretched list frame with its shadow, and the local/online control outside Free Play. render
 * draws the tiled menu, then over the online list the period bar with its two arrows and dots,
 * then the rows. Touches go first to the opening tip, then to both period arrows, then to the
 * list, then to the tiled menu. A newly armed tile switches the shown slot. Name typing is stored
 * at once, while the list is fetched again from render once the keys stop.
 */
#include "menus/HiScoresMenu.h"

#include <algorithm>
#include <string>

#include "Core/GameClock.h"
#include "Core/Language.h"
#include "game/PlatformState.h"
#include "graphics/DrawParams.h"
#include "graphics/GlState.h"
#include "graphics/ImageLoading.h"
#include "graphics/TextRender.h"
#include "menus/BubbleDrop.h"
#include "menus/SmallModeOption.h"
#include "menus/widgets/CustomMultiSelect.h"
#include "scores/HiScoreTable.h"
#include "settings/Settings.h"
#include "ui/ImageElementExt.h"
#include "ui/IndexElementExt.h"
#include "ui/MenuBubble.h"
#include "ui/MenuTextStyle.h"
#include "ui/SharedMenuTextures.h"
#include "ui/TextEntryField.h"
#include "ui/WoodOverlay.h"

bool gChallengeScoresTipShown = false;
bool gFreePlayScoresTipShown = false;

namespace {

// Names start 41 px from the left edge; drawRows right-aligns the scores 41 px from the right edge
// of the 320 px screen.
const int kListLeft = 41;
const int kRowsBelowFrameTop = 20;
// The title bitmap's pixels take the shared wood from row top + 65, with its columns centred on x
// 160.
const int kTitleWidth = 128;
const int kTitleHeight = 20;
const int kTitleWoodRow = 65;
const float kPressedArrowScale = 1.5f;
// The list frame is stretched from its 28 px picture to 262 px: twenty px above the rows, the twelve local rows
// with their descenders, or ten online rows, the arrow below them and the 46 px period bar. The shadow's stretch
// makes the frame's row just as tall (with the 12 px below it), so the source control comes below the frame.
const int kFrameHeightStretch = 234;
const int kFrameWidthStretch = 257;
const int kShadowHeightStretch = -15;
const int kShadowWidthStretch = 127;
// Free Play's screen lies over the play screen's heads-up display, whose number boxes it must leave whole: its panel
// goes lower, and, to keep clear of the bottom bar all the same, its name field's row takes only the field and a
// gap above the list, and Back stands closer to it.
const int kFreePlayDrop = 11;
const int kFreePlayFieldGap = 6;
const int kBackGap = 9;
const int kFreePlayBackGap = 3;
// Free Play's first-visit tip stands above the name field, its tail on the field's top edge: below it, it would lie
// over the first rows of the list.
const int kFreePlayTipX = 225;

// One difficulty tile of the mode row: its caption's text id, its picture, and the x of its centre
// within the row.
struct SmallTile {
    int captionId;
    const char* picture;
    int centreX;
};
// The tile centres are 58 px apart. A tile's tag (0, 1 or 2) is the slot that followSelectedTile
// shows when the tile is armed.
const SmallTile kTiles[3] = {{2, "Easy_small.png", 72}, {3, "Medium_small.png", 130}, {4, "Hard_small.png", 188}};

// Null or zero-width textures are passed over, so the bar can be drawn before every texture
// exists.
void drawTextureAt(Texture* texture, float x, float y, DrawParams p)
{
    if (texture && texture->width > 0)
        drawTexture(texture, x, y, p);
}

}  // namespace

// Only reorders the arguments for applyWoodOverlay.
void engraveIntoWood(Bitmap* text, const Bitmap* wood, int left, int top)
{
    applyWoodOverlay(text, left, top, wood);
}

HiScoresMenu::HiScoresMenu(HiScoreTable* scoreTable, bool afterNewHighScore, const HiScoreEntry* given, int shownSlot,
                           bool lowerIsBetter, HiScoresHostI* shell, HiScoresUploader* ownUploader,
                           HiScoresFetcher* ownFetcher)
    : TiledMenu(512, 512, -1, -1),
      HiScoresMenuBase(scoreTable, afterNewHighScore, given, shownSlot, lowerIsBetter, shell, ownUploader, ownFetcher)
{
    // The mode row must exist before build, because addContents places it and fills it.
    modeRow = new MyView();
    modeRow->viewWidth = 260;
    modeRow->viewHeight = 62;
    modeRow->children.reserve(64);
    // Free Play's panel sits 11 px lower, as the constants above explain.
    build(freePlay() ? kFreePlayDrop : 0, true, 50);
    // Throws away anything the base constructor's state may have started: results, paging, scroll,
    // textures. It also sets the segment back to the initial one.
    resetResults();
    // Only outside Free Play is there a control. The online segment 2 arms its second tag (1), and
    // anything else arms tag 0.
    if (sourceControl)
        sourceControl->armedTag = segment == 2 ? 1 : 0;
    // Runs after build, because the Free Play tip is anchored at the name field's laid-out y.
    showFirstVisitTip();
}

HiScoresMenu::~HiScoresMenu()
{
    // Unhooks the uploader and fetcher before any member goes, so that no result reaches a
    // half-destroyed screen. The base destructor does this again.
    detachWorkers();
    dropBubbleNow(&tipAnimationRef);
}

void HiScoresMenu::addContents()
{
    // Rows 0 to 7, top to bottom: gap and Back, a gap, the mode row, the frame with its shadow, a
    // 12 px gap, then the control and a last gap.
    addVerticalSpace(0, 4);
    addBackButton(0, 1, false);
    addVerticalSpace(2, freePlay() ? kFreePlayBackGap : kBackGap);

    ViewChild* row = addElement(-1, 3, false);
    row->element.reset(modeRow);
    row->centred = 1;
    if (freePlay()) {
        // Starts with the stored online name. textFieldKey receives this field's keys through
        // listener.
        nameField = new TextEntryField(&atlas, getText(149).c_str(), table->onlineName().c_str(), false);
        nameField->labelWidth += 40;
        nameField->listener = this;
        // The row is just the field plus the 6 px gap, so the frame below moves up.
        modeRow->viewHeight = nameField->height() + kFreePlayFieldGap;
        ViewChild& field = modeRow->addChild();
        field.element.reset(nameField);
        field.centred = 1;
    } else {
        for (int i = 0; i < 3; i++) {
            ViewChild& tile = modeRow->addChild();
            tile.element.reset(new SmallModeOption(&atlas, getText(kTiles[i].captionId).c_str(), kTiles[i].picture));
            tile.tag = i;
            tile.x = kTiles[i].centreX - SmallModeOption::kWidth / 2;
            tile.tappable = 1;
        }
        // A press arms a tile. The armed tag starts at the saved difficulty, or 0 without
        // settings.
        modeRow->touchMode = TouchPressSelect;
        modeRow->armedTag = gSettings ? gSettings->difficulty : 0;
    }

    ViewChild* frame = addElement(-1, 4, true);
    frame->element.reset(
        new ImageElementExt(loadStretchedBitmap("Overlay_shrunk.png", kFrameHeightStretch, kFrameWidthStretch), 0));
    frame->centred = 1;
    // The frame was the last child added. render fetches it by this index every frame to find the
    // list's origin and the period bar's top.
    overlayChildIndex_ = inner.children.size() - 1;
    Bitmap* shadowPicture = loadStretchedBitmap("HighScoreShadow_shrunk.png", kShadowHeightStretch, kShadowWidthStretch);
    auto* shadow = new IndexElementExt(atlas.addBitmap(shadowPicture, true, 0));
    shadow->padX = 1;
    shadow->extraHeight = 150;
    // The shadow shares row 4 with the frame.
    ViewChild* shadowChild = addElement(-1, 4, false);
    shadowChild->element.reset(shadow);
    shadowChild->centred = 1;

    addVerticalSpace(5, 12);
    // Free Play has no control, because it always shows the online list. Row 6 is then only an 8
    // px gap.
    if (freePlay()) {
        addVerticalSpace(6, 8);
        return;
    }
    // The control's tag 0 is the local list and tag 1 the online list (see selectSourceSegment).
    String captions[2] = {getText(146), getText(148)};
    sourceControl = new CustomMultiSelect(this, captions, 2);
    ViewChild* control = addElement(-1, 6, false);
    control->element.reset(sourceControl);
    control->centred = 1;
    addVerticalSpace(7, 8);
}

void HiScoresMenu::showFirstVisitTip()
{
    MenuBubble* bubble = nullptr;
    // Mode 3 and mode 2 each show their tip at most once per run, through the global flags. Other
    // modes show none.
    if (mode == 3 && !gChallengeScoresTipShown) {
        bubble = createMenuBubble(getText(152), -1, 370, 1, 295, 2000, 0.89f, 1);
        gChallengeScoresTipShown = true;
    } else if (mode == 2 && !gFreePlayScoresTipShown) {
        // The text depends on whether an online name is stored yet. nameField exists here because
        // addContents creates it whenever mode is 2.
        const int text = table->onlineName().isEmpty() ? 153 : 154;
        bubble = createMenuBubble(getText(text), kFreePlayTipX, nameField->y, 0, 290, 2000, 0.89f, 1);
        gFreePlayScoresTipShown = true;
    }
    if (bubble)
        MenuBubble::animate(&tipAnimationRef, bubble, 8000);
}

void HiScoresMenu::requestRedraw()
{
    // Forces frames even while framesWanted returns 0, for example when a result comes in or a key
    // is typed.
    gPlatformState.keepDrawing = true;
}

void HiScoresMenu::selectSourceSegment(int source)
{
    if (sourceControl)
        sourceControl->armedTag = source == 2 ? 1 : 0;
}

void HiScoresMenu::makePeriodTitle(int top)
{
    const int ids[3] = {143, 144, 145};
    Bitmap* text = new Bitmap(kTitleWidth, kTitleHeight, true);
    TextStyle style;
    style.align = 1;
    // A time filter outside 0..2 takes the last title.
    renderTextBitmap(text, getText(ids[timeFilter < 0 || timeFilter > 2 ? 2 : timeFilter]).c_str(), 15, style, 0, 0,
                     kTitleWidth, kTitleHeight);
    // Loaded before the wood texture is read.
    loadSharedMenuTextures();
    engraveIntoWood(text, gSharedMenuTextures[kSharedWood], 160 - kTitleWidth / 2, top + kTitleWoodRow);
    // Kept until stepZone drops it on a period change, then rebuilt on the next drawing.
    periodTitle.reset(new Texture(text, false, false));
}

void HiScoresMenu::drawPeriodBar(int fx, int top)
{
    DrawParams background;
    // Drawn 1 px right of the frame and 3 px narrower than the picture. For example, a 284 px bar
    // is drawn 281 px wide.
    background.scaleX = (float)(periodBackground->width - 3) / (float)periodBackground->width;
    background.scaleY = 1.0f;
    drawTextureAt(periodBackground.get(), (float)(fx + 1), (float)top, background);
    for (int i = 0; i < 3; i++) {
        DrawParams dot;
        dot.centreX = 1;
        // Dots at x 150, 160 and 170. The current period's dot is opaque and the others are at
        // 0.67.
        dot.alpha = i == timeFilter ? 1.0f : 0.67f;
        drawTextureAt(pageDot.get(), (float)(150 + 10 * i), (float)(top + 36), dot);
    }
    if (!periodTitle)
        makePeriodTitle(top);
    DrawParams title;
    title.centreX = 1;
    drawTextureAt(periodTitle.get(), 160.0f, (float)(top + 12), title);

    // With a 46 px bar the arrows' middle is at top + 28.
    const int centreY = top + 5 + periodBackground->height / 2;
    prevZone.centreX = 37;
    prevZone.centreY = centreY;
    nextZone.centreX = 283;
    nextZone.centreY = centreY;
    // Set for the hit test. The next zone is 224 px wide around x 194 (touches from 83 to 305) and
    // gets its drawing x 283 back next frame. The previous zone keeps x 37 and its 44 px width.
    nextZone.halfWidth = 112;
    for (TouchZone* zone : {&prevZone, &nextZone}) {
        const float target = zone->armed ? kPressedArrowScale : 1.0f;
        // Grows 0.2 per frame and shrinks 0.05 per frame. A press goes 1 → 1.2 → 1.4 → 1.5, and a
        // release takes ten frames back. Clamping to the target makes it land exactly, so the
        // inequality below ends the easing.
        zone->scale = std::min(zone->scale + 0.2f, std::max(zone->scale - 0.05f, target));
        arrowsEasing_ = arrowsEasing_ || zone->scale != target;
        DrawParams arrow;
        arrow.angle = zone == &prevZone ? 90 : -90;
        arrow.scaleX = zone->scale;
        arrow.centreX = 1;
        arrow.centreY = 1;
        arrow.insetTexel = 1;
        drawTextureAt(arrowTexture_.get(), (float)zone->centreX, (float)centreY, arrow);
    }
    nextZone.centreX = 194;
    // The zones turn on once the bar has been drawn. render turns them off whenever the local list
    // shows, so taps there never change the period.
    if (!prevZone.enabled)
        prevZone.enabled = nextZone.enabled = 1;
}

int HiScoresMenu::render()
{
    TiledMenu::render();
    // The typed name's fetch waits until 500 ms have passed since the last key, measured on the
    // wrapping game clock.
    if (nameFetchDue_ && elapsedOnWrappingCounter(gGameClock.current, nameTypedAt_) >= kNameFetchDelayMs)
        fetchTypedName();
    ViewElementI* frame = inner.children[overlayChildIndex_].element.get();
    const int fx = frame->x, fy = frame->y;
    // Cleared here and set again by drawPeriodBar while an arrow still eases.
    arrowsEasing_ = false;
    if (segment != 2) {
        prevZone.enabled = nextZone.enabled = 0;
        update(kListLeft, fy + kRowsBelowFrameTop);
        noteControls(frame);
        return framesWanted();
    }
    if (!periodBackground) {
        periodBackground.reset(new Texture("PeriodBackground_284x46.png", 1.0f, false));
        pageDot.reset(new Texture("PageDot_4x4.png", 1.0f, false));
    }
    // The bar sits on the frame's bottom edge. It is drawn before the rows and noted after them.
    periodTop_ = fy + frame->height() - periodBackground->height;
    drawPeriodBar(fx, periodTop_);
    update(kListLeft, fy + kRowsBelowFrameTop);
    noteControls(frame);
    notePeriodBar(fx);
    return framesWanted();
}

// What the layout must keep apart, as drawn in this frame: the list's frame, the controls around it.
void HiScoresMenu::noteControls(ViewElementI* frame)
{
    if (!recordLayout)
        return;
    noteLaidOut("list frame", frame->x, frame->y, frame->width(), frame->height());
    if (sourceControl)
        noteLaidOut("local/online control", sourceControl->x, sourceControl->y, sourceControl->width(),
                    sourceControl->height());
    if (nameField)
        noteLaidOut("name field", nameField->x, nameField->y, nameField->width(), nameField->height());
    for (int i = 0; !freePlay() && i < modeRow->children.size(); i++) {
        // What the tile shows: its caption's letters over its picture.
        auto* tile = static_cast<SmallModeOption*>(modeRow->children[i].element.get());
        // Child 1 of the tile's view is its picture. The noted box is the wider of caption and
        // picture, centred in the tile, down to the picture's bottom.
        ViewElementI* picture = tile->view.children[1].element.get();
        const int captionWidth = menuTextWidth(getText(kTiles[i].captionId).c_str(), SmallModeOption::kCaptionFontSize);
        const int w = std::max(captionWidth, picture->width());
        noteLaidOut("difficulty tile " + std::to_string(i + 1), tile->x + (tile->width() - w) / 2, tile->y, w,
                    SmallModeOption::kPictureTop + picture->height());
    }
}

void HiScoresMenu::notePeriodBar(int fx)
{
    if (!recordLayout)
        return;
    const int barWidth = periodBackground->width - 3;
    noteLaidOut("period bar", fx + 1, periodTop_, barWidth, periodBackground->height);
    // Each arrow's box is its longer side at the pressed scale, centred at the drawn x 37 and 283.
    // A 10 by 5 arrow gives a 15 px square.
    const int side = (int)(std::max(arrowTexture_->width, arrowTexture_->height) * kPressedArrowScale);
    noteLaidOut("period arrow left", 37 - side / 2, prevZone.centreY - side / 2, side, side);
    noteLaidOut("period arrow right", 283 - side / 2, nextZone.centreY - side / 2, side, side);
}

// Frames while something on the screen moves: the list glides, the busy wheel turns, a period arrow eases. A
// list at rest lets the loop rest; an answer of the score server shows on its next idle frame.
int HiScoresMenu::framesWanted() const
{
    return listGliding() || busyShown() || arrowsEasing_ ? 1 : 0;
}

bool HiScoresMenu::tipTakesTouch()
{
    // While the tip runs, a touch closes it over 600 ms and is swallowed. With no bubble yet the
    // touch is still swallowed. Once the tip is closing, touches pass through.
    if (!bubbleRunning(tipAnimationRef))
        return false;
    MenuBubble* bubble = static_cast<MenuBubble::BubbleAnimation*>(tipAnimationRef.get())->bubble;
    if (!bubble)
        return true;
    if (bubble->life.closing)
        return false;
    bubble->close(600, false);
    return true;
}

void HiScoresMenu::stepZone(TouchZone& zone, int phase, int x, int y, int step)
{
    // A disabled zone ignores every phase and keeps whatever armed state it has.
    if (!zone.enabled)
        return;
    if (phase == TouchDown) {
        // Strictly inside: halfWidth 22 takes presses up to 21 px from the centre.
        zone.armed = std::abs(x - zone.centreX) < zone.halfWidth && std::abs(y - zone.centreY) < zone.halfHeight;
        if (zone.armed) {
            zone.downX = x;
            zone.downY = y;
        }
        return;
    }
    if (!zone.armed)
        return;
    const int dx = x - zone.downX, dy = y - zone.downY;
    // A move of more than 20 px from the press disarms the zone, so 20 px still counts as a tap.
    if (dx * dx + dy * dy > kDragCancel * kDragCancel) {
        zone.armed = 0;
        return;
    }
    if (phase != TouchUp)
        return;
    zone.armed = 0;
    periodTitle.reset();
    // Wraps around through the three periods. From 0, step −1 gives (0 − 1 + 3) % 3 = 2; from 2,
    // step +1 gives 0.
    showSlot(slot, (timeFilter + step + 3) % 3);
}

void HiScoresMenu::followSelectedTile()
{
    // −1 means no tile is armed. The period is kept when switching slot.
    if (!freePlay() && modeRow->armedTag != -1 && modeRow->armedTag != slot)
        showSlot(modeRow->armedTag, timeFilter);
}

int HiScoresMenu::handleTouch(int phase, int x, int y)
{
    if (tipTakesTouch())
        return -1;
    // Both zones see every touch, even one the list or the tiled menu takes.
    stepZone(prevZone, phase, x, y, -1);
    stepZone(nextZone, phase, x, y, 1);
    // A nonzero answer means the list used a touch-down to bring the upload prompt forward. The
    // tiled menu then never sees it, and the screen reports no action.
    if (HiScoresMenuBase::handleTouch(phase, x, y) != 0) {
        followSelectedTile();
        return -1;
    }
    const int result = TiledMenu::handleTouch(phase, x, y);
    // Runs after the tiled menu, so that a tile armed by this very touch switches the slot at
    // once.
    followSelectedTile();
    return result;
}

void HiScoresMenu::textFieldKey(int key)
{
    (void)key;
    if (!nameField)
        return;
    // Takes the whole text from the field's bytes when the field has an editor, otherwise its
    // stored text.
    const String text = nameField->field ? String(nameField->field->textBytes().c_str(),
                                                   (int)nameField->field->textBytes().size())
                                         : nameField->text;
    table->setOnlineName(text);
    // With both paging flags cleared, refetch asks for the first page again.
    fetched201 = false;
    fetched1001 = false;
    requestRedraw();
    // The name is kept at every key; the list is asked for once the typing pauses.
    nameTypedAt_ = gGameClock.current;
    nameFetchDue_ = true;
}

void HiScoresMenu::fetchTypedName()
{
    // Cleared first, so that render fetches once per pause in typing.
    nameFetchDue_ = false;
    refetch();
}
