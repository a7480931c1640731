/*
 * Tests the mode tile that shows a picture over a caption and can open a description bubble. The
 * fixture builds each tile into its own sprite sheet with make, then places and renders it with
 * draw. Touching near the tile only records a request in bubbleRequested and stops the shared
 * gModeBubbleTimer. The bubble itself, held in the shared gModeBubble, is created by a later
 * render, and only when the tile is drawn selected with tips on. So every bubble test sets a
 * request first and then draws.
 */
#include <gtest/gtest.h>

#include "menus/ModeOption.h"
#include "tests/menus/ModeChoiceFixture.h"

namespace {

class ModeOptionTest : public ModeChoiceTest {
protected:
    // Replaces the tile held by the fixture. The atlas pages are uploaded after creation so the
    // tile's pictures are on the pages before any draw reads them.
    ModeOption* make(const char* caption)
    {
        tile.reset(ModeOption::create(&atlas, caption, "Arcade_60x65.png", "Race the clock."));
        atlas.uploadPages();
        return static_cast<ModeOption*>(tile.get());
    }

    // The position is set on the element as well as passed to render, because handleTouch and the
    // bubble anchor both read x and y from the element.
    void draw(int x, int y, bool selected)
    {
        tile->x = x;
        tile->y = y;
        tile->render((float)x, (float)y, 1.0f, -1.0f, 1.0f, 0.0f, selected);
    }

    SpriteSheet atlas{512, 512, false};
    Ref<ViewElementI> tile;
};

TEST_F(ModeOptionTest, OneLineCaptionSitsLowerThanTwoLinesAndThePictureStaysPut)
{
    ModeOption* one = make("Arcade");
    EXPECT_EQ(87, one->width());
    EXPECT_EQ(118, one->height());
    EXPECT_EQ(8, one->view.children[0].y);
    EXPECT_EQ(38, one->view.children[1].y);
    // A caption too long for one line moves the first child up from 8 to 0, while the second child
    // stays at 38.
    ModeOption* two = make("Beat the Clock Every Time");
    EXPECT_EQ(0, two->view.children[0].y);
    EXPECT_EQ(38, two->view.children[1].y);
}

// With width 87 and height 118, a tile drawn at (100, 100) accepts presses from column 98 to 188
// and from row 98 to 219. Column 189 and row 220 are the first positions outside that band. A
// release never asks for the bubble, even over the middle.
TEST_F(ModeOptionTest, PressOrDragWithinTwoPixelsOfTheTileAsksForTheBubble)
{
    // Drawn at (100, 100): the tile covers columns 100..186 and rows 100..217.
    struct Case {
        const char* name;
        int phase, x, y;
        bool asks;
    } cases[] = {
        {"2 px left", TouchDown, 98, 150, true},      {"3 px left", TouchDown, 97, 150, false},
        {"2 px right", TouchDown, 188, 150, true},    {"3 px right", TouchDown, 189, 150, false},
        {"2 px above", TouchMove, 140, 98, true},     {"3 px above", TouchMove, 140, 97, false},
        {"2 px below", TouchMove, 140, 219, true},    {"3 px below", TouchMove, 140, 220, false},
        {"release over the middle", TouchUp, 140, 150, false},
    };
    for (const Case& c : cases) {
        ModeOption* t = make("Arcade");
        draw(100, 100, false);
        // The timer is preset to a value other than -1, so that stopping it can be seen.
        gModeBubbleTimer = 5000;
        bool consumed = false;
        // In every case the touch is left for other handlers: the result is -1 and consumed stays
        // false.
        EXPECT_EQ(-1, t->handleTouch(c.phase, c.x, c.y, &consumed)) << c.name;
        EXPECT_FALSE(consumed) << c.name;
        EXPECT_EQ(c.asks ? 1 : 0, t->bubbleRequested) << c.name;
        EXPECT_EQ(c.asks ? -1 : 5000, gModeBubbleTimer) << c.name << ": a press stops the countdown";
    }
}

TEST_F(ModeOptionTest, BubbleOpensWhenDrawnSelectedWithTipsOn)
{
    struct Case {
        const char* name;
        bool selected;
        bool tips;
        bool opens;
    } cases[] = {
        {"selected, tips on", true, true, true},
        {"not selected", false, true, false},
        {"tips off", true, false, false},
    };
    for (const Case& c : cases) {
        // Any bubble left by the previous case is removed, so only this case's draw can make
        // gModeBubble non-null.
        deleteModeBubble();
        // switchB is the tips setting that this test turns on and off.
        settings.switchB = c.tips;
        ModeOption* t = make("Arcade");
        t->bubbleRequested = 1;
        draw(100, 100, c.selected);
        EXPECT_EQ(c.opens, !gModeBubble.isNull()) << c.name;
        EXPECT_EQ(c.opens ? 0 : 1, t->bubbleRequested) << c.name << ": an unmet request is kept";
    }
}

TEST_F(ModeOptionTest, BubblePointsAtTheTileAndAReplacementComesWithoutFadeIn)
{
    ModeOption* t = make("Arcade");
    t->bubbleRequested = 1;
    draw(100, 200, true);
    ASSERT_FALSE(gModeBubble.isNull());
    // The anchor is the horizontal middle of the tile: 100 + 87 / 2 = 143 in integer terms.
    EXPECT_EQ(143, gModeBubble->style->anchorX);
    EXPECT_EQ(200, gModeBubble->style->anchorY) << "at y 200 the anchor is the top edge";
    EXPECT_EQ(295, gModeBubble->style->wrapWidth);
    // A first bubble fades in over 100; the second draw below replaces it and reports -1, which
    // means no fade-in.
    EXPECT_EQ(100, gModeBubble->life.fadeInLength);
    EXPECT_EQ(1, gModeBubble->life.onRunningClock);

    t->bubbleRequested = 1;
    draw(100, 201, true);
    ASSERT_FALSE(gModeBubble.isNull());
    EXPECT_EQ(206, gModeBubble->style->anchorY) << "below y 200 the anchor drops 5 px";
    EXPECT_EQ(-1, gModeBubble->life.fadeInLength);
}

// The description stands above the tile; a tile too near the top for it gets it below, on the screen.
TEST_F(ModeOptionTest, BubbleStandsAboveTheTileUnlessThereIsNoRoom)
{
    ModeOption* t = make("Arcade");
    struct Case {
        int y;
        bool above;
    } cases[] = {{200, true}, {300, true}, {20, false}};
    for (const Case& c : cases) {
        t->bubbleRequested = 1;
        draw(100, c.y, true);
        ASSERT_FALSE(gModeBubble.isNull());
        EXPECT_EQ(0, gModeBubble->style->below) << c.y;
        const BubbleRect r = gModeBubble->rect();
        const float anchorY = (float)gModeBubble->style->anchorY;
        if (c.above) {
            EXPECT_LT(r.bottom, anchorY) << c.y;
        } else {
            EXPECT_GT(r.top, anchorY) << c.y;
        }
        EXPECT_GE(r.top, kBubbleScreenMargin) << c.y;
    }
}

TEST_F(ModeOptionTest, SelectedTileGlowsWithTheHighlight)
{
    // The highlight's corner is at (x - 21, y - 18): a point above the tile shows only the highlight.
    for (bool selected : {false, true}) {
        // The frame is cleared to black first, so any blue read afterwards comes from this draw
        // alone.
        clearFrame(0, 0, 0, 1);
        make("Arcade");
        draw(100, 100, selected);
        // With the tile at (100, 100), the highlight starts at (79, 82). So (90, 90) lies inside
        // the highlight but above the tile's first row.
        const RGBA p = pixel(90, 90);
        EXPECT_TRUE(pixelNear(p, selected ? RGBA{0, 0, 100, 255} : RGBA{0, 0, 0, 255}, 3)) << selected;
    }
}

}  // namespace
