/*
 * Builds the game-mode screen: a panel of mode tiles, then an options panel that holds both the
 * difficulty tiles and the level slider but shows only one set, depending on whether the chosen
 * mode has levels. Touches reach the slider first while it is shown, then the menu. A release
 * either starts the game, writing mode and level or difficulty into the global settings, or
 * switches the mode. The opening description bubble and its countdown live in the globals
 * gModeBubble and gModeBubbleTimer, which the constructor clears and each render runs down. A
 * pulsing glowing star is drawn on the frenzy tile.
 */
#include "menus/GameModeMenu.h"

#include <cmath>

#include "Core/GameClock.h"
#include "Core/Language.h"
#include "board/GameType.h"
#include "graphics/Bitmap.h"
#include "graphics/GlState.h"
#include "graphics/ShadowBitmap.h"
#include "menus/ModeBubble.h"
#include "menus/ModeChoiceHostI.h"
#include "menus/ModeOption.h"
#include "menus/widgets/LevelSelect.h"
#include "settings/AbSettings.h"
#include "settings/Settings.h"
#include "ui/IndexElement.h"

namespace {

// One tile: its tag, caption and description text ids, its picture file, and the horizontal centre
// in the panel from which addTile derives the tile's left edge.
struct TileSpec {
    int tag;
    int caption;
    const char* picture;
    int description;
    int centreX;
};

// In the order the mode panel holds them; the tag is the game type.
const TileSpec kModeTiles[] = {
    {kGameArcade, 100, "Arcade_60x65.png", 101, 25},
    {kGameFreePlay, 102, "Free_60x65.png", 103, 95},
    {kGameChallenge, 104, "Challenge.png", 105, 164},
    {kGameFrenzy, 106, "BtC_60x65.png", 107, 234},
};
// The tag is the difficulty.
const TileSpec kDifficultyTiles[] = {
    {0, 2, "Easy_64x64.png", 108, 43},
    {1, 3, "Medium_64x64.png", 109, 130},
    {2, 4, "Hard_64x64.png", 110, 217},
};

const char* const kStarPicture = "NewStar_26x26.png";
const char* const kSliderPlate = "BtCSliderBackground_248x78.png";
const int kStarBlurRadius = 4;
const float kStarBlurGain = 2.0f;
// The glow and the star are placed by these offsets from the frenzy tile's corner, the glow 4 px
// up and to the left of the star.
const int kGlowDx = 39, kGlowDy = 75;
const int kStarDx = 43, kStarDy = 79;

const int kPanelWidth = 260;
const int kModePanelHeight = 115;
const int kOptionsPanelHeight = 101;
const int kSliderY = 9;

const int kHeadingModes = 111;
const int kHeadingDifficulty = 112;
const int kHeadingLevel = 113;
const int kBackText = 1;
const int kStartText = 117;
const int kStartTag = 0;
const int kBackTag = 1;
const int kButtonGap = 20;

// The opening hint stays about 5 s: its countdown gets this on the first frame, and a bubble starts to fade
// kBubbleShowMs after the last release.
const int kFirstFrameExtraMs = 2000;
const int kBubbleShowMs = 3000;
const int kBubbleFadeMs = 800;

Ref<ViewElementI> makeTile(SpriteSheet* atlas, const TileSpec& spec)
{
    return Ref<ViewElementI>(ModeOption::create(atlas, getText(spec.caption).c_str(), spec.picture,
                                                getText(spec.description).c_str()));
}

void addTile(MyView* panel, const Ref<ViewElementI>& tile, const TileSpec& spec)
{
    ViewChild& child = panel->addChild();
    child.element = tile;
    child.tag = spec.tag;
    child.tappable = 1;
    // The left edge comes from the centre: Arcade at 25 starts at 25 - kWidth / 2.
    child.x = spec.centreX - ModeOption::kWidth / 2;
}

ViewChild& addCentred(MyView* panel, ViewElementI* element, int y)
{
    ViewChild& child = panel->addChild();
    child.element.reset(element);
    child.centred = 1;
    child.y = y;
    return child;
}

Texture* textureOf(Bitmap* bitmap) { return new Texture(bitmap, false, false); }

}  // namespace

float newStarGlowAlpha(int32_t tMs)
{
    // The argument is in radians, so the pulse repeats every 2π·350 ≈ 2199 ms. Alpha runs from
    // 0.5·0.41666665·0.4 ≈ 0.083 to 0.5·0.41666665·2.4 = 0.5; at t = 0, sin(90) ≈ 0.894, giving
    // about 0.478.
    return (float)(0.5 * 0.41666665 * (1.4 + std::sin(90.0 + tMs / 350.0)));
}

GameModeMenu::GameModeMenu(ModeChoiceHostI* progressHost, int leftScreen)
    : TiledMenu(512, 512, 256, 512), host(progressHost), screenLeft(leftScreen)
{
    const int storedMode = gSettings->gameMode;
    // The raw pointers are kept for direct use while the refs hold the objects; the panels reach
    // the menu later through those refs.
    levelSelect = new LevelSelect(&atlas, 1, storedMode, host);
    levelSelectRef.reset(levelSelect);
    optionsPanel = new MyView();
    modePanel = new MyView();
    optionsPanelRef.reset(optionsPanel);
    modePanelRef.reset(modePanel);
    // A bubble or countdown that an earlier screen left in the globals is dropped.
    deleteModeBubble();
    gModeBubbleTimer = -1;
    selectedMode = storedMode;

    for (const TileSpec& spec : kModeTiles)
        modeTiles[spec.tag] = makeTile(&atlas, spec);
    Bitmap* star = new Bitmap(kStarPicture, 1.0f, true);
    // The glow is a blurred copy of the star bitmap; both become textures that the menu holds.
    Bitmap* glow = makeShadowBitmap(star, kStarBlurRadius, kStarBlurGain);
    newStarTexture.reset(textureOf(star));
    newStarGlowTexture.reset(textureOf(glow));
    for (const TileSpec& spec : kDifficultyTiles)
        difficultyTiles[spec.tag] = makeTile(&atlas, spec);

    // build runs addContents, which lays out the panels made above.
    build(0, true, 50);

    // Only the modes with a tile can show their description.
    ModeOption* tile = static_cast<ModeOption*>(modeTile(selectedMode));
    // The hint opens only while its counter is below kOpeningHints, and each opening is counted.
    if (tile && host->tipShownCount(kTipHintCounter) < kOpeningHints) {
        tile->bubbleRequested = 1;
        gModeBubbleTimer = gGameClock.running();
        host->countTipShown(kTipHintCounter);
    }
}

ViewElementI* GameModeMenu::modeTile(int mode) const
{
    return mode >= 0 && mode < kModeTileCount ? modeTiles[mode].get() : nullptr;
}

bool GameModeMenu::selectedModeHasLevels() const { return modeHasLevels(selectedMode); }

void GameModeMenu::addContents()
{
    nextRow = 0;
    addVerticalSpace(nextRow++, 4, -1);
    addVerticalSpace(nextRow++, 6, -1);
    addHeading(getText(kHeadingModes).c_str(), nextRow++);
    addVerticalSpace(nextRow++, 15, -1);

    modePanel->viewWidth = kPanelWidth;
    modePanel->viewHeight = kModePanelHeight;
    modePanel->touchMode = TouchDragSelect;
    modePanel->armedTag = selectedMode;
    for (const TileSpec& spec : kModeTiles)
        addTile(modePanel, modeTiles[spec.tag], spec);
    ViewChild* modeRecord = addElement(-1, nextRow++, false);
    modeRecord->element = modePanelRef;
    modeRecord->centred = 1;

    // Called at this point because its first call adds the options heading and a spacer at
    // nextRow, between the mode panel and the options panel.
    rebuildLevelSlider();
    ViewChild* optionsRecord = addElement(-1, nextRow++, false);
    optionsRecord->element = optionsPanelRef;
    optionsRecord->centred = 1;
    addVerticalSpace(nextRow++, 14, -1);
    addButtons(nextRow++);
    addVerticalSpace(nextRow++, 6, -1);
}

void GameModeMenu::addButtons(int row)
{
    ButtonOptions options;
    // Arriving from the how-to-play screen with sgVariation 2 gives only a Start button; otherwise
    // Back and Start stand side by side.
    if (screenLeft == kScreenHowToPlay && gSettings->sgVariation == 2) {
        addButton(kStartTag, row, getText(kStartText).c_str(), true, options);
        return;
    }
    addButton(kBackTag, row, getText(kBackText).c_str(), false, options);
    addHorizontalSpace(row, kButtonGap);
    addButton(kStartTag, row, getText(kStartText).c_str(), false, options);
}

void GameModeMenu::rebuildLevelSlider()
{
    const bool levels = selectedModeHasLevels();
    const String heading = getText(levels ? kHeadingLevel : kHeadingDifficulty);
    // The heading is added only on the first call; later calls just change its text.
    if (!optionsHeading) {
        ViewChild* child = addHeading(heading.c_str(), nextRow++);
        optionsHeading = child ? static_cast<MainHeading*>(child->element.get()) : nullptr;
        addVerticalSpace(nextRow++, 13, -1);
    } else {
        optionsHeading->setText(heading.c_str());
    }
    // Filled once: children 0 to 2 are the difficulty tiles, 3 the slider's plate and 4 the
    // slider.
    if (optionsPanel->children.size() == 0) {
        for (const TileSpec& spec : kDifficultyTiles)
            addTile(optionsPanel, difficultyTiles[spec.tag], spec);
        optionsPanel->touchMode = TouchDragSelect;
        addCentred(optionsPanel, new IndexElement(atlas.addImage(kSliderPlate, 1.0f)), kSliderY);
        ViewChild& slider = optionsPanel->addChild();
        slider.element = levelSelectRef;
        slider.centred = 1;
        slider.y = kSliderY;
    }
    const int tileCount = 3;
    for (int i = 0; i < optionsPanel->children.size(); i++)
        optionsPanel->children[i].alpha = (i < tileCount) == levels ? 0.0f : 1.0f;
    optionsPanel->viewWidth = kPanelWidth;
    optionsPanel->viewHeight = kOptionsPanelHeight;
    // The stored difficulty is armed again on each rebuild.
    optionsPanel->armedTag = gSettings->difficulty;
}

int GameModeMenu::handleTouch(int phase, int x, int y)
{
    // The slider takes the touch first while it is shown, and the menu then never sees it.
    if (selectedModeHasLevels() && levelSelect->trackTouch(phase, x, y))
        return -1;
    const int r = TiledMenu::handleTouch(phase, x, y);
    if (phase != TouchUp)
        return r;
    // Any release restarts the bubble's countdown, so a bubble fades 3 s after the last release.
    gModeBubbleTimer = gGameClock.running();
    if (r == kStartTag)
        return startPressed();
    switchMode();
    return r;
}

int GameModeMenu::startPressed()
{
    if (selectedModeHasLevels()) {
        const int level = levelSelect->selectedLevel();
        const int open = host->firstUnsolvedLevel(selectedMode);
        // A level past the first unsolved one does not start the game: the slider is reset and
        // moved to that level, and the screen stays. Example: with level 5 open and the slider on
        // 8, it goes back to 5.
        if (open < level) {
            levelSelect->reset(selectedMode == kGameBeatTheClock);
            levelSelect->selectLevel(open);
            return -1;
        }
        gSettings->startLevel = level;
    }
    gSettings->gameMode = selectedMode;
    // The difficulty is written only for modes without levels and only when a tile is armed.
    if (!selectedModeHasLevels() && optionsPanel->armedTag != -1)
        gSettings->difficulty = optionsPanel->armedTag;
    return kStartTag;
}

void GameModeMenu::switchMode()
{
    const int m = modePanel->armedTag;
    if (m == -1 || m == selectedMode)
        return;
    host->playClick();
    const int old = selectedMode;
    selectedMode = m;
    if (modeHasLevels(m))
        levelSelect->setRangeForMode(1, m);
    // The options panel is rebuilt only when the new mode differs from the old in having levels.
    if (modeHasLevels(m) != modeHasLevels(old))
        rebuildLevelSlider();
}

int GameModeMenu::render()
{
    TiledMenu::render();
    drawStar();
    if (firstFrame) {
        firstFrame = 0;
        if (gModeBubbleTimer != -1)
            gModeBubbleTimer += kFirstFrameExtraMs;
    }
    runBubbleCountdown();
    // A bubble that has faded out is let go. A fading bubble or a gliding slider asks for every frame; the
    // star's pulse and the countdown go on at the slower pace of frameWantedInMs.
    if (gModeBubble && !gModeBubble->render())
        deleteModeBubble();
    // 1 keeps frames coming while the slider glides or the bubble animates.
    return levelSelect->scroller.isMoving() || (gModeBubble && gModeBubble->animating()) ? 1 : 0;
}

void GameModeMenu::drawStar()
{
    ViewElementI* tile = modeTile(kGameFrenzy);
    const float tx = (float)tile->x, ty = (float)tile->y;
    DrawParams glow;
    glow.blendMode = BlendAlpha;
    glow.alpha = newStarGlowAlpha(gGameClock.running());
    drawTexture(newStarGlowTexture.get(), tx + kGlowDx, ty + kGlowDy, glow);
    drawTexture(newStarTexture.get(), tx + kStarDx, ty + kStarDy, DrawParams());
    // The glow is drawn again over the star, so it lies both beneath and on top of it.
    drawTexture(newStarGlowTexture.get(), tx + kGlowDx, ty + kGlowDy, glow);
}

void GameModeMenu::runBubbleCountdown()
{
    if (gModeBubbleTimer == -1)
        return;
    // After 3 s on the running clock the bubble is asked to fade out over 800 ms and the countdown
    // stops.
    if (gameTimeDiff(gGameClock.running(), gModeBubbleTimer) > kBubbleShowMs) {
        if (gModeBubble)
            gModeBubble->close(kBubbleFadeMs, false);
        gModeBubbleTimer = -1;
    }
}
