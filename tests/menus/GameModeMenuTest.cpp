/*
 * Tests for the game mode menu: the fixture opens a fresh menu, turns taps into touch-down, frame,
 * touch-up sequences at an element's last drawn centre, and then checks settings, panels, the
 * host's counters and the shared description bubble. Settings are set before each open, and the
 * tests show the menu writes them only when Start is tapped. The bubble (gModeBubble) and its
 * timer (gModeBubbleTimer) are globals that can outlive a menu. Timing tests move the clock with
 * setClock and then render, so each bubble step is checked against a known time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menus/GameModeMenu.h"
#include "menus/ModeOption.h"
#include "menus/widgets/LevelSelect.h"
#include "ui/MainHeading.h"
#include "tests/menus/ModeChoiceFixture.h"

namespace {

class GameModeMenuTest : public ModeChoiceTest {
protected:
    void SetUp() override
    {
        ModeChoiceTest::SetUp();
        // ASSERT_NO_FATAL_FAILURE makes a missing picture stop SetUp, so no test runs against a
        // menu drawn without its images.
        ASSERT_NO_FATAL_FAILURE(linkDataFiles({"BtC_Slider_Shadow_248x77.png", "Free_60x65.png", "Challenge.png"}));
        host.hintsShown = GameModeMenu::kOpeningHints;  // no opening hint unless a test asks for it
    }

    GameModeMenu& open(int screenLeft = 0)
    {
        // The previous menu is destroyed before the new one is built, so two menus never exist at
        // the same time.
        menu.reset();
        menu.reset(new GameModeMenu(&host, screenLeft));
        // One frame places every element, and tap and centreOf read those drawn positions.
        menu->render();
        return *menu;
    }

    // Returns the menu's answer to the release. The frame between down and up draws the pressed
    // state, as a real finger would see it.
    int tapAt(int x, int y)
    {
        menu->handleTouch(TouchDown, x, y);
        menu->render();
        return menu->handleTouch(TouchUp, x, y);
    }
    // Frames come between touches: the element's place is where it was last drawn.
    int tap(ViewElementI* element)
    {
        menu->render();
        int x, y;
        centreOf(element, &x, &y);
        return tapAt(x, y);
    }
    int tapMode(int mode) { return tap(menu->modeTile(mode)); }
    // Tag 0 is the Start cell and tag 1 is Back; the touch goes to the element inside that cell.
    int tapButton(int tag) { return tap(menu->cellChild(menu->findCell(tag))->element.get()); }
    ModeOption* modeTile(int mode) { return static_cast<ModeOption*>(menu->modeTile(mode)); }

    // Owned by the fixture and replaced by each call to open.
    OwnedPtr<GameModeMenu> menu;
};

// In the options panel, children 0 to 2 are the difficulty tiles, 3 is the slider plate and 4 is
// the slider. An alpha of 1 means shown and 0 means hidden.
TEST_F(GameModeMenuTest, ArcadeShowsTheStoredDifficultyAndNoSlider)
{
    settings.gameMode = kGameArcade;
    settings.difficulty = 2;
    GameModeMenu& m = open();
    EXPECT_EQ(kGameArcade, m.modePanel->armedTag);
    EXPECT_EQ(2, m.optionsPanel->armedTag);
    EXPECT_STREQ(getText(112).c_str(), m.optionsHeading->text.c_str());
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(1.0f, m.optionsPanel->children[i].alpha) << "difficulty tile " << i;
    EXPECT_EQ(0.0f, m.optionsPanel->children[3].alpha) << "slider plate";
    EXPECT_EQ(0.0f, m.optionsPanel->children[4].alpha) << "slider";
}

// Start with a level: the first unsolved level itself is accepted, one above is refused with the alert, the
// settings untouched and the slider sent back to the first unsolved level.
TEST_F(GameModeMenuTest, StartAcceptsTheFirstUnsolvedLevelAndRefusesOneAbove)
{
    // Each mode is paired with the ncm value set for it. Only Challenge is run with ncm 1.
    struct Case {
        int mode;
        int ncm;
    } cases[] = {{kGameFreePlay, 0}, {kGameFrenzy, 0}, {kGameChallenge, 1}, {kGameBeatTheClock, 0}};
    for (const Case& c : cases) {
        gAbSettings.ncm = c.ncm;
        const int first = host.firstUnsolved[c.mode];
        // With above at 0 the first unsolved level is chosen; with above at 1 the next one up is
        // chosen.
        for (int above : {0, 1}) {
            // Clears any alert left by the previous round, so the stack size checked below counts
            // only this round's menus.
            gMenuStack.deleteAllMenus();
            settings.gameMode = c.mode;
            settings.startLevel = 1;
            settings.difficulty = 1;
            GameModeMenu& m = open();
            // Stops this case if the mode has no level slider, since selectLevel would have
            // nothing to act on.
            ASSERT_TRUE(m.selectedModeHasLevels()) << c.mode;
            m.levelSelect->selectLevel(first + above);
            // A return of 0 means the game starts and the stack is emptied. A return of -1 means
            // the menu stays and pushes the locked-level alert.
            const int code = tapButton(0);
            if (above == 0) {
                EXPECT_EQ(0, code) << c.mode;
                EXPECT_EQ(first, settings.startLevel) << c.mode;
                EXPECT_EQ(0, gMenuStack.size()) << c.mode;
            } else {
                EXPECT_EQ(-1, code) << c.mode;
                EXPECT_EQ(1, settings.startLevel) << c.mode;
                EXPECT_EQ(1, gMenuStack.size()) << c.mode << ": the locked-level alert";
                EXPECT_EQ(first, m.levelSelect->selectedLevel()) << c.mode;
            }
            EXPECT_EQ(c.mode, settings.gameMode) << c.mode;
            EXPECT_EQ(1, settings.difficulty) << c.mode;
        }
    }
}

// Tapping a mode tile and a difficulty tile only arms them. Both values reach the settings at the
// Start tap.
TEST_F(GameModeMenuTest, StartWritesTheModeAndTheDifficultyChosen)
{
    settings.gameMode = kGameFreePlay;
    settings.difficulty = 0;
    open();
    tapMode(kGameArcade);
    tap(menu->difficultyTiles[1].get());
    EXPECT_EQ(kGameFreePlay, settings.gameMode) << "nothing is written before Start";
    EXPECT_EQ(0, settings.difficulty);
    EXPECT_EQ(0, tapButton(0));
    EXPECT_EQ(kGameArcade, settings.gameMode);
    EXPECT_EQ(1, settings.difficulty);
}

// A stored difficulty of -1 arms no tile. Start then writes Arcade and leaves the difficulty of -1
// and the start level of 7 as they were.
TEST_F(GameModeMenuTest, ArcadeWithoutADifficultySelectedKeepsTheStoredOne)
{
    settings.gameMode = kGameArcade;
    settings.difficulty = -1;
    settings.startLevel = 7;
    open();
    EXPECT_EQ(0, tapButton(0));
    EXPECT_EQ(kGameArcade, settings.gameMode);
    EXPECT_EQ(-1, settings.difficulty);
    EXPECT_EQ(7, settings.startLevel);
}

// Back answers 1 and writes nothing, even after another mode was tapped.
TEST_F(GameModeMenuTest, BackReturnsOneAndLeavesTheSettings)
{
    settings.gameMode = kGameFreePlay;
    open();
    tapMode(kGameFrenzy);
    EXPECT_EQ(1, tapButton(1));
    EXPECT_EQ(kGameFreePlay, settings.gameMode);
}

// Opened from the how-to-play screen with sgVariation 2, the menu has no Back cell (tag 1). Opened
// with screenLeft 3, it has one.
TEST_F(GameModeMenuTest, FromHowToPlayWithTheVariationOnlyStartIsOffered)
{
    settings.sgVariation = 2;
    open(GameModeMenu::kScreenHowToPlay);
    EXPECT_EQ(nullptr, menu->findCell(1));
    ASSERT_NE(nullptr, menu->findCell(0));
    open(3);
    EXPECT_NE(nullptr, menu->findCell(1)) << "from another screen Back is there";
}

// The slider's range follows the mode: maxPage is 30 for Free Play and 37 for Frenzy. The options
// panel object is reused, not rebuilt.
TEST_F(GameModeMenuTest, SwitchingBetweenModesWithLevelsKeepsThePanelAndChangesTheRange)
{
    settings.gameMode = kGameFreePlay;
    GameModeMenu& m = open();
    MyView* panel = m.optionsPanel;
    EXPECT_EQ(30, m.levelSelect->scroller.maxPage);
    // The armed tag is cleared by hand so the check below shows the tap itself arms Frenzy. A
    // return of -1 means the menu stays open.
    m.modePanel->armedTag = -1;
    EXPECT_EQ(-1, tapMode(kGameFrenzy));
    EXPECT_EQ(1, host.clicks);
    EXPECT_EQ(kGameFrenzy, m.selectedMode);
    EXPECT_EQ(37, m.levelSelect->scroller.maxPage);
    EXPECT_EQ(host.levels[kGameFrenzy], m.levelSelect->selectedLevel());
    EXPECT_EQ(panel, m.optionsPanel);
    EXPECT_EQ(1.0f, m.optionsPanel->children[4].alpha);
    EXPECT_STREQ(getText(113).c_str(), m.optionsHeading->text.c_str());
    tapMode(kGameFreePlay);
    EXPECT_EQ(30, m.levelSelect->scroller.maxPage);
    EXPECT_EQ(2, host.clicks);
    tapMode(kGameFreePlay);
    EXPECT_EQ(2, host.clicks) << "tapping the selected mode again changes nothing";
}

// Touch-down only arms the tile, with no click and no switch. The release switches the mode,
// counts one click, and swaps the difficulty tiles for the slider.
TEST_F(GameModeMenuTest, PressingATileHighlightsItAtOnceTheSwitchComesOnRelease)
{
    settings.gameMode = kGameArcade;
    GameModeMenu& m = open();
    int x, y;
    centreOf(m.modeTile(kGameFreePlay), &x, &y);
    m.handleTouch(TouchDown, x, y);
    EXPECT_EQ(kGameFreePlay, m.modePanel->armedTag);
    EXPECT_EQ(kGameArcade, m.selectedMode);
    EXPECT_EQ(0, host.clicks);
    m.handleTouch(TouchUp, x, y);
    EXPECT_EQ(kGameFreePlay, m.selectedMode);
    EXPECT_EQ(1, host.clicks);
    EXPECT_STREQ(getText(113).c_str(), m.optionsHeading->text.c_str());
    EXPECT_EQ(0.0f, m.optionsPanel->children[0].alpha);
    EXPECT_EQ(1.0f, m.optionsPanel->children[4].alpha);
}

// Leaving Arcade drops a tapped but unconfirmed difficulty (2). Coming back arms the stored one
// (0) again.
TEST_F(GameModeMenuTest, BackToArcadeSelectsTheStoredDifficultyAgain)
{
    settings.gameMode = kGameArcade;
    settings.difficulty = 0;
    GameModeMenu& m = open();
    tap(m.difficultyTiles[2].get());
    EXPECT_EQ(2, m.optionsPanel->armedTag);
    tapMode(kGameFreePlay);
    tapMode(kGameArcade);
    EXPECT_EQ(0, m.optionsPanel->armedTag);
    EXPECT_EQ(1.0f, m.optionsPanel->children[0].alpha);
}

// The opening hint shows only while hintsShown is below 4, and each showing adds one. Opens 1 to 4
// show it; open 5 finds the count at 4 and shows nothing.
TEST_F(GameModeMenuTest, OpeningHintOnTheFirstFourBuildsOnly)
{
    host.hintsShown = 0;
    settings.gameMode = kGameChallenge;
    for (int build = 1; build <= 5; build++) {
        open();
        EXPECT_EQ(build <= 4, !gModeBubble.isNull()) << "build " << build;
        EXPECT_EQ(std::min(build, 4), host.hintsShown) << "build " << build;
    }
}

// With switchB off there is no bubble, neither on opening nor on a tile tap.
TEST_F(GameModeMenuTest, NoDescriptionBubbleWithTipsOff)
{
    host.hintsShown = 0;
    settings.switchB = false;
    open();
    EXPECT_TRUE(gModeBubble.isNull());
    tapMode(kGameArcade);
    menu->render();
    EXPECT_TRUE(gModeBubble.isNull());
}

// Modes 4 to 6 have no tile: the hint is skipped and not counted, and no tile is highlighted.
TEST_F(GameModeMenuTest, ModesWithoutATileOpenWithoutHint)
{
    // The panel still arms the mode's tag, and whether a level slider appears follows
    // modeHasLevels for that mode.
    for (int mode : {kGameBlitz, kGameTwoPlayer, kGameBeatTheClock}) {
        host.hintsShown = 0;
        settings.gameMode = mode;
        GameModeMenu& m = open();
        m.render();
        EXPECT_TRUE(gModeBubble.isNull()) << mode;
        EXPECT_EQ(0, host.hintsShown) << mode;
        EXPECT_EQ(mode, m.modePanel->armedTag) << mode << ": no tile carries that tag";
        EXPECT_EQ(modeHasLevels(mode), m.selectedModeHasLevels()) << mode;
    }
}

// Opening at clock 50000 sets the timer to 52000. Closing has not started at 55000 and has started
// at 55001, after which the timer reads -1.
TEST_F(GameModeMenuTest, OpeningHintStartsToCloseFiveSecondsAfterTheFirstFrame)
{
    host.hintsShown = 0;
    setClock(50000);
    open();
    ASSERT_FALSE(gModeBubble.isNull());
    EXPECT_EQ(52000, gModeBubbleTimer);
    setClock(55000);
    menu->render();
    EXPECT_EQ(0, gModeBubble->life.closing);
    setClock(55001);
    menu->render();
    EXPECT_EQ(1, gModeBubble->life.closing);
    EXPECT_EQ(-1, gModeBubbleTimer);
}

// The opening hint rests fully shown for seconds and then waits, faded out, to be let go: the menu asks for
// frames only while it fades, so the main loop can rest in between.
TEST_F(GameModeMenuTest, OpeningHintAsksForFramesOnlyWhileItFades)
{
    // render returns 1 while the bubble is moving and 0 while it rests. That is what lets the loop
    // skip frames.
    host.hintsShown = 0;
    setClock(50000);
    open();
    ASSERT_FALSE(gModeBubble.isNull());
    struct Step {
        int32_t t;
        int moving;
        bool bubble;
    };
    const Step steps[] = {
        {50050, 1, true},   // fading in
        {50200, 0, true},   // fully shown
        {54000, 0, true},
        {55001, 1, true},   // the countdown closes it: fading out
        {55700, 1, true},
        {56000, 0, true},   // faded out, not yet let go
        {59000, 0, true},
        {59400, 0, false},  // let go
    };
    for (const Step& s : steps) {
        setClock(s.t);
        EXPECT_EQ(s.moving, menu->render()) << "at " << s.t;
        EXPECT_EQ(s.bubble, !gModeBubble.isNull()) << "at " << s.t;
    }
}

// While the finger is down the bubble never closes. The release sets the timer to the release
// time, 70000, and closing starts at 73001, the first check past three seconds later.
TEST_F(GameModeMenuTest, BubbleStaysWhileTheFingerIsDownAndClosesThreeSecondsAfterRelease)
{
    settings.gameMode = kGameArcade;
    open();
    int x, y;
    centreOf(menu->modeTile(kGameChallenge), &x, &y);
    setClock(60000);
    menu->handleTouch(TouchDown, x, y);
    menu->render();
    ASSERT_FALSE(gModeBubble.isNull());
    setClock(70000);
    menu->render();
    EXPECT_EQ(0, gModeBubble->life.closing) << "held down for 10 s";
    menu->handleTouch(TouchUp, x, y);
    EXPECT_EQ(70000, gModeBubbleTimer);
    setClock(73000);
    menu->render();
    EXPECT_EQ(0, gModeBubble->life.closing);
    setClock(73001);
    menu->render();
    EXPECT_EQ(1, gModeBubble->life.closing);
    // Once faded out, the bubble is let go and the menu stops asking for frames.
    setClock(90000);
    menu->render();
    EXPECT_TRUE(gModeBubble.isNull());
    EXPECT_EQ(0, menu->render());
}

// A drawn element's rectangle on the screen, as the bubble rectangles are.
BubbleRect drawnRect(ViewElementI* element)
{
    // Built from the element's position and size, in floats, so it can be compared with
    // gModeBubble->rect().
    BubbleRect r;
    r.left = (float)element->x;
    r.top = (float)element->y;
    r.right = r.left + (float)element->width();
    r.bottom = r.top + (float)element->height();
    return r;
}

// In every language, the description of every tile stands inside the screen less its margin, over the tile's
// top edge (5 px lower in the screen's lower half), clear of the tile and of everything below it: a mode's
// description leaves the four mode tiles, the difficulty tiles and the buttons free, a difficulty's the
// buttons. A text too tall for the room above its tile would go below the spot, over the tiles, and fails here.
TEST_F(GameModeMenuTest, EveryDescriptionStandsAboveItsTileInsideTheScreen)
{
    // The language files are linked so every language's descriptions are measured with their real
    // texts.
    ASSERT_NO_FATAL_FAILURE(linkDataFiles({"german.txt", "spanish.txt", "french.txt", "italian.txt"}));
    settings.gameMode = kGameArcade;
    const int anchorGap = 7;  // between a bubble's frame and the spot its tail points at
    const int modes[] = {kGameArcade, kGameFreePlay, kGameChallenge, kGameFrenzy};
    for (int language = 0; language < kLanguageCount; language++) {
        unloadLanguage();
        gLanguage = new Language(language);
        // Indices 0 to 3 are the mode tiles. Indices 4 to 6 are the options panel's first three
        // children, the difficulty tiles in Arcade.
        for (int i = 0; i < 7; i++) {
            open();
            ViewElementI* tile = i < 4 ? menu->modeTile(modes[i]) : menu->optionsPanel->children[i - 4].element.get();
            ViewElementI* start = menu->cellChild(menu->findCell(0))->element.get();
            ViewElementI* back = menu->cellChild(menu->findCell(1))->element.get();
            int x, y;
            centreOf(tile, &x, &y);
            // A held touch shows the tile's description, which is measured while the finger is
            // down.
            menu->handleTouch(TouchDown, x, y);
            menu->render();
            ASSERT_FALSE(gModeBubble.isNull());
            const BubbleRect r = gModeBubble->rect();
            const std::string which = std::string(gLanguageNames[language]) + " tile " + std::to_string(i);
            EXPECT_GE(r.left, kBubbleScreenMargin) << which;
            EXPECT_GE(r.top, kBubbleScreenMargin) << which;
            EXPECT_LE(r.right, kBubbleScreenWidth - kBubbleScreenMargin) << which;
            EXPECT_LE(r.bottom, kBubbleScreenHeight - kBubbleScreenMargin) << which;
            EXPECT_EQ(0, gModeBubble->style->below) << which;
            EXPECT_EQ(tile->x + ModeOption::kWidth / 2, gModeBubble->style->anchorX) << which;
            // Worked example: a tile drawn at y 250 puts the anchor at 255, while one at y 150
            // keeps 150.
            EXPECT_EQ(tile->y > 200 ? tile->y + 5 : tile->y, gModeBubble->style->anchorY) << which;
            // The frame's bottom sits exactly 7 px above the anchor. A bubble placed below its
            // tile would fail this check.
            EXPECT_EQ((float)(gModeBubble->style->anchorY - anchorGap), r.bottom) << which << ": above its tile";
            for (int mode : modes)
                EXPECT_FALSE(i < 4 && r.near(drawnRect(menu->modeTile(mode)), 0.0f)) << which << ": on mode " << mode;
            EXPECT_FALSE(r.near(drawnRect(start), 0.0f)) << which << ": on Start";
            EXPECT_FALSE(r.near(drawnRect(back), 0.0f)) << which << ": on Back";
            for (ViewChild& difficulty : menu->optionsPanel->children) {
                // Only a mode's description (i < 4) must avoid the difficulty tiles, and only
                // those currently shown. A difficulty's own description is tested against the
                // buttons alone.
                const bool shown = i < 4 && difficulty.alpha > 0.0f;
                EXPECT_FALSE(shown && r.near(drawnRect(difficulty.element.get()), 0.0f))
                    << which << ": on a difficulty";
            }
            menu->handleTouch(TouchUp, x, y);
        }
    }
}

// Destroying a menu leaves its bubble open. Building the next menu with hintsShown at 4, so no new
// hint appears, deletes the old bubble and resets the timer to -1.
TEST_F(GameModeMenuTest, TheNextMenuDeletesABubbleStillOpen)
{
    host.hintsShown = 0;
    open();
    ASSERT_FALSE(gModeBubble.isNull());
    menu.reset();
    EXPECT_FALSE(gModeBubble.isNull()) << "the bubble outlives its menu";
    host.hintsShown = 4;
    menu.reset(new GameModeMenu(&host, 0));
    EXPECT_TRUE(gModeBubble.isNull());
    EXPECT_EQ(-1, gModeBubbleTimer);
}

// newStarGlowAlpha is checked at fixed times and then sampled every 10 ms over 2200 ms. Its lowest
// value comes out near 0.0833 and its highest near 0.5.
TEST_F(GameModeMenuTest, FrenzyStarPulses)
{
    // Bright as the menu opens, dimming at first, and bright again a beat of about 2.2 s later.
    struct Case {
        int32_t t;
        float alpha;
    } cases[] = {{0, 0.47792f}, {350, 0.31375f}, {700, 0.12928f}, {2199, 0.47795f}};
    for (const Case& c : cases)
        EXPECT_NEAR(c.alpha, newStarGlowAlpha(c.t), 1e-4f) << c.t;
    float low = 1.0f, high = 0.0f;
    for (int t = 0; t < 2200; t += 10) {
        low = std::min(low, newStarGlowAlpha(t));
        high = std::max(high, newStarGlowAlpha(t));
    }
    EXPECT_NEAR(0.0833f, low, 0.002f);
    EXPECT_NEAR(0.5f, high, 0.002f);
}

TEST_F(GameModeMenuTest, FrenzyTileWearsTheStar)
{
    settings.gameMode = kGameArcade;
    // Both frames start from the same cleared black, so any pixel difference comes from the star
    // alone.
    clearFrame(0, 0, 0, 1);
    open();
    ViewElementI* frenzy = menu->modeTile(kGameFrenzy);
    // The star's 26 x 26 picture is drawn at (tx + 43, ty + 79); its middle is not the tile's own picture.
    Bitmap* withStar = frame();
    // The offset 56, 92 is 43 + 13 and 79 + 13: the centre of the 26 by 26 star.
    const RGBA starPixel = withStar->at(frenzy->x + 56, frenzy->y + 92);
    // frame() hands back a Bitmap the caller must delete.
    delete withStar;
    clearFrame(0, 0, 0, 1);
    // Calling the base TiledMenu render draws the tiles without the star. The same pixel should
    // then differ clearly, by more than 10, from the starred frame.
    menu->TiledMenu::render();
    const RGBA plain = pixel(frenzy->x + 56, frenzy->y + 92);
    EXPECT_FALSE(pixelNear(starPixel, plain, 10));
}

}  // namespace
