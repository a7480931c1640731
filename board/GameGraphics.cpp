/*
 * Loads and holds the pictures the screens share: a sheet for the current theme, a sheet of
 * pictures common to every screen, five box pictures loaded as separate bitmaps, and a bitmap
 * taken from the Free Play entry. loadCommonGraphics first reloads the theme through
 * loadThemeBitmaps. It then fills the common entries from "fullBitmap" in the order of the
 * header's enum and uploads that sheet's pages last, reporting progress from 25 to 80 on an
 * optional loading screen. The struct also carries the board's layout, which cellToScreen and
 * cellToScreenF hand to cellCorner: its scale and view centre.
 */
#include "board/GameGraphics.h"

#include "graphics/LoadingScreen.h"
#include "Core/String.h"
#include "board/BoardViewServices.h"
#include "board/ThemeTable.h"
#include "graphics/Bitmap.h"
#include "ui/SharedMenuTextures.h"

GameGraphics* gGameGraphics = nullptr;

namespace {

// File names in BoxBitmap order, from kBoxLevel (Level_box.png) to kBoxTwoDigit (2_digit_box.png);
// since the array is sized by kBoxCount, more names than boxes will not compile.
const char* const kBoxFiles[kBoxCount] = {"Level_box.png", "SkipLevel.png", "Time_Circle.png", "Timer_box.png",
                                          "2_digit_box.png"};

// Progress reaches a screen only when one was given, since loadCommonGraphics may be called
// without one.
void showProgress(LoadingScreen* loading, int value)
{
    if (loading)
        loading->setLoadingProgress(value);
}

} // namespace

// The box slots start null, so both the destructor and a first loadCommonGraphics can delete them
// before anything was loaded.
GameGraphics::GameGraphics()
    : themeSheet(1024, 1024, true, 512, 512, 512, 256), commonSheet(1024, 1024, true, -1, -1, -1, -1)
{
    for (Bitmap*& box : boxBitmaps)
        box = nullptr;
}

// The box bitmaps are made with new in loadCommonGraphics and freePlayPicture comes from
// copyBitmap; this struct deletes them all.
GameGraphics::~GameGraphics()
{
    for (Bitmap*& box : boxBitmaps) {
        delete box;
        box = nullptr;
    }
    delete freePlayPicture;
}

// Only scale and the view centre change: setMiniBoard(100) gives scale 0.5 centred at (100, 222).
// resetView restores the starting values -1, -1 and 1.0.
void GameGraphics::setMiniBoard(int centreX)
{
    scale = 0.5f;
    viewCentreX = centreX;
    viewCentreY = 222;
}

void GameGraphics::resetView()
{
    viewCentreX = -1;
    viewCentreY = -1;
    scale = 1.0f;
}

// Whole cells go through the same cellCorner as cellToScreenF, so cellToScreen(g, 2, 3) equals
// cellToScreenF(g, 2.0f, 3.0f).
ScreenPoint cellToScreen(const GameGraphics& g, int column, int row)
{
    return cellCorner(g.scale, g.viewCentreX, g.viewCentreY, static_cast<float>(column), static_cast<float>(row));
}

ScreenPoint cellToScreenF(const GameGraphics& g, float column, float row)
{
    return cellCorner(g.scale, g.viewCentreX, g.viewCentreY, column, row);
}

// Any n other than exactly 100, such as 10 or 1000, gets the timer box; the result is null until
// loadCommonGraphics has run.
Bitmap* boxBitmapFor(const GameGraphics& g, int n)
{
    return g.boxBitmaps[n == 100 ? kBoxTwoDigit : kBoxTimer];
}

void loadThemeBitmaps(GameGraphics& graphics, int theme)
{
    // A theme outside 0..kThemeCount-1 becomes 0 before boardChooseTheme sees it, so ThemeTable is
    // never indexed out of range.
    if (theme < 0 || theme >= kThemeCount)
        theme = 0;
    boardChooseTheme(theme);
    const ThemeRow& row = ThemeTable[theme];
    // The sheet is emptied before the load so no regions of the last theme remain; the sheet is
    // named "theme" plus the number, as in "theme3".
    graphics.themeSheet.reset();
    String name("theme");
    name += String::fromInt(theme);
    graphics.themeSheet.load(name.c_str(), name.c_str(), true, false);
    graphics.background = graphics.themeSheet.addImage(row.backgroundFile, 1.0f);
    // Both are cleared first because a theme row may name neither picture; otherwise the last
    // theme's shadow or overlay would stay in place.
    graphics.themeShadow = SpriteRef();
    graphics.themeOverlay = SpriteRef();
    if (row.shadowFile)
        graphics.themeShadow = graphics.themeSheet.addImage(row.shadowFile, 1.0f);
    if (row.overlayFile)
        graphics.themeOverlay = graphics.themeSheet.addImage(row.overlayFile, 1.0f);
    // The furball run has (extraFrames + 72) * 8 regions: 576 when a row has no extra frames.
    graphics.furballFrames = graphics.themeSheet.takeRegions((row.extraFrames + 72) * 8);
    graphics.themeSheet.uploadPages();
}

void loadCommonGraphics(GameGraphics& graphics, LoadingScreen* loading)
{
    // The theme sheet is loaded before any progress is shown; it is separate from commonSheet.
    loadThemeBitmaps(graphics, boardTheme());
    SpriteSheet& sheet = graphics.commonSheet;
    SpriteRef* entry = graphics.common;
    showProgress(loading, 25);
    // From here each entry is either added from an image file or taken as a run of regions. The
    // enum in GameGraphics.h lists them in this order, so the two must change together.
    sheet.load("fullBitmap", "fullBitmap", true, true);
    showProgress(loading, 35);
    entry[kEntryWood] = sheet.addImage("Wood_320x480.png", 1.0f);
    showProgress(loading, 37);
    entry[kEntryShade] = sheet.takeRegions(1);
    showProgress(loading, 39);
    entry[kEntryAlternateBackground] = sheet.takeRegions(1);
    showProgress(loading, 40);
    entry[kEntryEndOfPuzzle] = sheet.addImagePadded("EndOfPuzzle.png", 1.0f);
    showProgress(loading, 42);
    entry[kEntryScoreboardShadow] = sheet.addImagePadded("Scoreboard_Shadow.png", 1.0f);
    entry[kEntryMenuBar] = sheet.addImagePadded("Menu_215x16.png", 1.0f);
    // Bronze, silver and gold fill the three slots starting at kEntryMedalLarge; the small medals
    // start three entries later.
    entry[kEntryMedalLarge] = sheet.addImagePadded("Medal_Bronze_36x52.png", 1.0f);
    entry[kEntryMedalLarge + 1] = sheet.addImagePadded("Medal_Silver_36x52.png", 1.0f);
    entry[kEntryMedalLarge + 2] = sheet.addImagePadded("Medal_Gold_36x52.png", 1.0f);
    showProgress(loading, 50);
    entry[kEntryMedalSmall] = sheet.addImagePadded("Medal_Bronze_18x26.png", 1.0f);
    entry[kEntryMedalSmall + 1] = sheet.addImagePadded("Medal_Silver_18x26.png", 1.0f);
    entry[kEntryMedalSmall + 2] = sheet.addImagePadded("Medal_Gold_18x26.png", 1.0f);
    showProgress(loading, 55);
    entry[kEntryFurballShadow] = sheet.addImage("FurballShadow.png", 1.0f);
    entry[kEntryFurballShading] = sheet.addImage("FurballShading.png", 1.0f);
    entry[kEntryFinger] = sheet.addImage("finger.png", 1.0f);
    entry[kEntryHighlight] = sheet.addImage("Highlight_129x152.png", 1.0f);
    entry[kEntryProgressWhite] = sheet.addImagePadded("Progress_white_5x5.png", 1.0f);
    showProgress(loading, 60);
    entry[kEntryMenuHighlight] = sheet.takeRegions(1);
    entry[kEntryTopBanner] = sheet.takeRegions(1);
    // Each old box is deleted before it is replaced, so a second call does not leak the first
    // load's bitmaps.
    for (int i = 0; i < kBoxCount; i++) {
        delete graphics.boxBitmaps[i];
        graphics.boxBitmaps[i] = new Bitmap(kBoxFiles[i], 1.0f, true);
    }
    showProgress(loading, 65);
    entry[kEntryBubbleTail] = sheet.takeRegions(1);
    entry[kEntryHud] = sheet.takeRegions(17);
    setSharedMenuTexture(0, entry[kEntryWood].copyBitmap(0));
    showProgress(loading, 68);
    entry[kEntryCellGlow] = sheet.takeRegions(1);
    entry[kEntryWrongMove] = sheet.addImage("WrongMove_X_60x71.png", 1.0f);
    entry[kEntryPadlock] = sheet.addImage("Padlock_44x50.png", 1.0f);
    entry[kEntryDigits] = sheet.addImageFrames("Numbers_44x50_x10.png", 10, 44, 50, 1);
    entry[kEntryTimeCircle] = sheet.takeRegions(38);
    entry[kEntrySmallDigits] = sheet.takeRegions(10);
    entry[kEntryClockSeparator] = sheet.takeRegions(1);
    showProgress(loading, 70);
    entry[kEntryFreePlayPicture] = sheet.takeRegions(1);
    // The copy is taken before uploadPages, because the sheet's pages give up their pixels once
    // uploaded.
    delete graphics.freePlayPicture;
    graphics.freePlayPicture = entry[kEntryFreePlayPicture].copyBitmap(0);
    entry[kEntrySparkle] = sheet.takeRegions(1);
    showProgress(loading, 73);
    entry[kEntryInstructionArrow] = sheet.addImage("InstructionArrow_16x8_inverted.png", 1.0f);
    entry[kEntrySparks] = sheet.takeRegions(60);
    showProgress(loading, 75);
    entry[kEntryLevelEndPanel] = sheet.takeRegions(1);
    entry[kEntryLevelEndGlow] = sheet.takeRegions(1);
    showProgress(loading, 77);
    // The upload comes after every entry has been added or taken.
    sheet.uploadPages();
    showProgress(loading, 80);
}
