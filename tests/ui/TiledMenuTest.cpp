/*
 * Tests TiledMenu, which keeps cells in numbered rows and lays them out with margins, and whose
 * build fills the menu through addContents, puts the contents in a frame, centres them and places
 * each element. TestMenu lets each test supply that fill step as a callback, and addFake adds
 * FakeElement cells that record how they were placed. The fixture starts the game clock at 1000
 * and sets the vo and vll settings to -1 before and after each test, so deep-menu shading appears
 * only where a test sets them. Further tests cover the button pair sizing rule, the divider gap,
 * headings, text lines, paragraph fitting and the frame shade value.
 */
#include <functional>

#include "Core/GameClock.h"
#include "settings/AbSettings.h"
#include "tests/ui/FakeElement.h"
#include "tests/ui/MenuPictures.h"
#include "ui/Button.h"
#include "ui/CombinedMenuFrame.h"
#include "ui/IndexElement.h"
#include "ui/MainHeading.h"
#include "ui/TiledMenu.h"

namespace {

// A menu whose rows a test fills.
class TestMenu : public TiledMenu {
public:
    // The sizes go straight to TiledMenu; fill runs whenever addContents does, so one callback can
    // serve several menus.
    explicit TestMenu(std::function<void(TestMenu&)> fill) : TiledMenu(512, 512, 512, 256), fill(fill) {}
    void addContents() override { fill(*this); }
    std::function<void(TestMenu&)> fill;
};

// Adds a cell in row and gives it a new FakeElement; a refused row fails the test through
// EXPECT_NE, and the element is then returned without being attached to any child.
FakeElement* addFake(TiledMenu& menu, int row, int w, int h, bool floating = false, int tag = -1)
{
    FakeElement* element = new FakeElement(w, h);
    ViewChild* child = menu.addElement(tag, row, floating);
    EXPECT_NE(nullptr, child);
    if (child)
        child->element.reset(element);
    return element;
}

class TiledMenuTest : public MenuTestFolder {
protected:
    void SetUp() override
    {
        MenuTestFolder::SetUp();
        linkMenuPictures();
        // The start-delay test counts its 500 ms from this value, moving the clock to 1000 + 500
        // and 1000 + 501.
        gGameClock.current = 1000;
        // With both settings at -1 shadeAlpha is below 0, so the frame gets no shade unless a test
        // sets them.
        gAbSettings.vo = -1;
        gAbSettings.vll = -1;
    }
    void TearDown() override
    {
        // Reset again so values a test sets do not reach the next test.
        gAbSettings.vo = -1;
        gAbSettings.vll = -1;
        MenuTestFolder::TearDown();
    }
};

TEST_F(TiledMenuTest, LayoutPlacesCellsInRowsWithMarginsAndFloatingCells)
{
    // Inner width is the widest row plus 20 px on each side, and cells sit 2 px below their row's
    // top: one 200 px element gives 240 x 30 at (20, 2); the floating cell shares x 120 with the
    // next cell and adds nothing to 100 + 30 + 40 = 170; the spacer row puts row 2 at 2 + 20 + 15
    // = 37; a 22 px spacer moves the cell to 42 and the width to 162.
    struct Case {
        const char* name;
        std::function<void(TestMenu&)> fill;
        int innerWidth, innerHeight;
        std::vector<std::pair<int, int>> offsets;  // of the child records, in order
    } cases[] = {
        {"one element", [](TestMenu& m) { addFake(m, 0, 200, 30); }, 240, 30, {{20, 2}}},
        {"floating cell takes no room",
         [](TestMenu& m) {
             addFake(m, 0, 100, 20);
             addFake(m, 0, 50, 60, true);
             addFake(m, 0, 30, 10);
         },
         170, 20, {{20, 2}, {120, 2}, {120, 2}}},
        {"vertical spacer row adds height only",
         [](TestMenu& m) {
             addFake(m, 0, 100, 20);
             m.addVerticalSpace(1, 15);
             addFake(m, 2, 80, 10);
         },
         140, 45, {{20, 2}, {20, 37}}},
        {"horizontal spacer shifts the next cell",
         [](TestMenu& m) {
             m.addHorizontalSpace(0, 22);
             addFake(m, 0, 100, 20);
         },
         162, 20, {{42, 2}}},
        {"no rows", [](TestMenu&) {}, 39, 0, {}},
    };
    for (const Case& c : cases) {
        TestMenu menu(c.fill);
        // Rows are added by calling fill directly because only layout runs here; build, in the
        // later tests, reaches fill through addContents.
        c.fill(menu);
        menu.layout(-1, -1);
        EXPECT_EQ(c.innerWidth, menu.inner.width()) << c.name;
        EXPECT_EQ(c.innerHeight, menu.inner.height()) << c.name;
        // Spacers add no child records: the spacer cases expect exactly one child per fake
        // element.
        ASSERT_EQ((int)c.offsets.size(), menu.inner.children.size()) << c.name;
        for (int i = 0; i < menu.inner.children.size(); i++) {
            EXPECT_EQ(c.offsets[i].first, menu.inner.children[i].x) << c.name << " child " << i;
            EXPECT_EQ(c.offsets[i].second, menu.inner.children[i].y) << c.name << " child " << i;
        }
    }
}

TEST_F(TiledMenuTest, BuildMovesContentsIntoTheFrameAndPositionsThem)
{
    FakeElement* element = nullptr;
    TestMenu menu([&](TestMenu& m) { element = addFake(m, 0, 200, 30); });
    // The first argument shifts the contents down, the second decides whether the atlas is
    // uploaded, and the third enters the frame width as 50 + 218 + 42 = 310.
    menu.build(0, true, 50);
    EXPECT_EQ(4, menu.contentOffsetX);
    // The contents, 30 high plus 32, are centred in 485 rows and moved 9 further down: (485 - 62)
    // / 2 + 9 = 220.
    EXPECT_EQ((485 - (30 + 32)) / 2 + 9, menu.contentOffsetY);
    // Build adds the frame as the inner view's first child, ahead of the element's record.
    ASSERT_EQ(2, menu.inner.children.size());
    EXPECT_EQ(0, menu.inner.children[0].x) << "the frame record stays";
    // The 20 px margin plus the content offset of 4.
    EXPECT_EQ(24, menu.inner.children[1].x);
    EXPECT_EQ(2 + menu.contentOffsetY, menu.inner.children[1].y);
    EXPECT_EQ(320, menu.inner.width());
    EXPECT_EQ(480, menu.inner.height());
    EXPECT_EQ(1, menu.inner.modal);
    // The element is placed once, at the same spot as its record.
    EXPECT_EQ(1, element->placed);
    EXPECT_EQ(24, element->placedX);
    EXPECT_EQ(2 + menu.contentOffsetY, element->placedY);
    EXPECT_TRUE(menu.atlas.uploaded);
    ASSERT_NE(nullptr, menu.frameChild);
    EXPECT_EQ(50 + 218 + 42, menu.frameChild->element->width());
}

TEST_F(TiledMenuTest, RowWiderThanTheFrameRaisesItsWidth)
{
    TestMenu menu([](TestMenu& m) { addFake(m, 0, 310, 30); });
    menu.build(0, true, 50);
    // The 310 px row needs more room than 50 gives, so that term rises to 60 and the offset
    // becomes (58 - 60) / 2 = -1.
    EXPECT_EQ((58 - 60) / 2, menu.contentOffsetX);
    EXPECT_EQ(60 + 218 + 42, menu.frameChild->element->width());
}

TEST_F(TiledMenuTest, CentreShiftMovesContentsDown)
{
    TestMenu plain([](TestMenu& m) { addFake(m, 0, 100, 30); });
    plain.build(0, false, 50);
    TestMenu shifted([](TestMenu& m) { addFake(m, 0, 100, 30); });
    shifted.build(10, false, 50);
    EXPECT_EQ(plain.contentOffsetY + 10, shifted.contentOffsetY);
    EXPECT_FALSE(shifted.atlas.uploaded) << "positioning and upload are left to the menu";
}

TEST_F(TiledMenuTest, StartDelayHidesTheMenuButItTakesTouches)
{
    TestMenu menu([](TestMenu& m) { m.addButton(7, 0, "Go", true, ButtonOptions()); });
    // The menu stays hidden for 500 ms after the build made at clock 1000.
    menu.startDelayMs = 500;
    menu.build(0, true, 50);
    const ViewChild& child = menu.inner.children[1];
    // A point 20 px inside the button.
    const int x = child.element->x + 20, y = child.element->y + 20;

    gGameClock.current = 1000 + 500;
    clearFrame(1, 1, 1, 1);
    // At exactly 500 ms the menu is still hidden: render returns 0 and the screen stays white.
    EXPECT_EQ(0, menu.render());
    EXPECT_TRUE(pixelNear(pixel(x, y), RGBA{255, 255, 255, 255})) << "not even the shadow";
    // Touches still work while hidden: the down returns -1 and the up over the button returns its
    // tag 7.
    EXPECT_EQ(-1, menu.handleTouch(TouchDown, x, y));
    EXPECT_EQ(7, menu.handleTouch(TouchUp, x, y));

    // One millisecond later the menu draws.
    gGameClock.current = 1000 + 501;
    menu.render();
    EXPECT_FALSE(pixelNear(pixel(x, y), RGBA{255, 255, 255, 255}));
}

TEST_F(TiledMenuTest, ShadowFollowsTheScaleAndTheContentsDrawOverTheFrame)
{
    TestMenu menu([](TestMenu& m) { addFake(m, 0, 200, 30); });
    menu.build(0, true, 50);
    // Away from the frame only the shadow dims the white screen: 80 of 255 at full strength, which it keeps from
    // a zoom of 1 / 1.3 on, grows to with the zoom below that, and loses with the menu's opacity.
    struct Case {
        float scale;
        float alpha;
        float darkness;
    } cases[] = {{1.0f, 1.0f, 0.314f}, {0.8f, 1.0f, 0.314f}, {0.5f, 1.0f, 0.204f}, {0.2f, 1.0f, 0.082f},
                 {1.0f, 0.5f, 0.157f}};
    // Darkness is 80 / 255 = 0.314 times the zoom times 1.3, capped at that full value, then times
    // alpha: 0.5 gives 0.314 x 0.65 = 0.204, 0.2 gives 0.082, 0.8 already passes 1 / 1.3, and
    // alpha 0.5 halves the darkness to 0.157.
    for (const Case& c : cases) {
        clearFrame(1, 1, 1, 1);
        menu.inner.scaleX = c.scale;
        menu.inner.alpha = c.alpha;
        menu.render();
        const float darkness = 1.0f - pixel(2, 2).r / 255.0f;
        EXPECT_NEAR(c.darkness, darkness, 0.02f) << c.scale << " " << c.alpha;
    }
}

TEST_F(TiledMenuTest, TagsFindTheirCellsAndRowsOutsideTheMenuAreRefused)
{
    TestMenu menu([](TestMenu&) {});
    // Row 3 gets a tagged and an untagged cell; findCell(-1) finding nothing shows untagged cells
    // are not looked up.
    addFake(menu, 3, 10, 10, false, 5);
    addFake(menu, 3, 20, 10, false, -1);
    // Many more records than the reserve: cells still find their children.
    for (int i = 0; i < 80; i++)
        addFake(menu, 4, 1, 1, false, 100 + i);
    // Tags 100 to 179 land in row 4, and even the last is found by its tag.
    ASSERT_NE(nullptr, menu.findCell(5));
    EXPECT_EQ(5, menu.cellChild(menu.findCell(5))->tag);
    EXPECT_EQ(179, menu.cellChild(menu.findCell(179))->tag);
    EXPECT_EQ(nullptr, menu.findCell(-1));
    EXPECT_EQ(nullptr, menu.findCell(6));
    // usedRows is one past the highest row used, 4.
    EXPECT_EQ(5, menu.usedRows);

    const int children = menu.inner.children.size();
    // Rows from 32 up and negative rows are refused by all three add calls, and nothing is added
    // or counted.
    for (int row : {32, 33, -1, 1000}) {
        EXPECT_EQ(nullptr, menu.addElement(9, row, false)) << row;
        EXPECT_EQ(nullptr, menu.addVerticalSpace(row, 5)) << row;
        EXPECT_EQ(nullptr, menu.addHorizontalSpace(row, 5)) << row;
    }
    EXPECT_EQ(children, menu.inner.children.size());
    EXPECT_EQ(5, menu.usedRows);
    EXPECT_EQ(nullptr, menu.findCell(9));
    // Row 31 is the last row accepted and raises usedRows to 32.
    ASSERT_NE(nullptr, menu.addElement(9, 31, false));
    EXPECT_EQ(32, menu.usedRows);
}

TEST_F(TiledMenuTest, LaterCellWithTheSameTagTakesTheEntry)
{
    TestMenu menu([](TestMenu&) {});
    addFake(menu, 0, 10, 10, false, 5);
    // Both cells carry tag 5; the lookup returns the later one, 30 px wide.
    addFake(menu, 2, 30, 10, false, 5);
    ASSERT_NE(nullptr, menu.findCell(5));
    EXPECT_EQ(30, menu.cellChild(menu.findCell(5))->element->width());
}

TEST(ButtonPairLayoutTest, PairsFitTheRowOrFallToTheSmallerSize)
{
    struct Case {
        int w1, w2, w1At14, w2At14;
        int space, minWidth, fontSizeDelta, extraMargin;
    } cases[] = {
        {80, 80, 75, 75, 22, 125, 0, 0},       // both fit with room to spare
        {103, 103, 96, 96, 22, 125, 0, 0},     // exactly the frame's room
        {110, 100, 100, 94, 15, 125, 0, 0},    // S = 213: a narrower space
        {150, 150, 140, 140, 3, 42, -1, -4},   // S = 300: size 14, margins in, space cut by 8
        {120, 120, 112, 112, 8, 102, -1, -1},  // S = 240: size 14, t = 235, one px off each side
        {120, 100, 104, 92, 27, 119, -1, 0},   // size 14 fits, the space takes the rest
    };
    for (const Case& c : cases) {
        // Takes both captions' widths at the normal size and at 14 and returns the space between
        // the buttons, the minimum button width, the font size step and the margin change.
        const ButtonPairLayout pair = layoutButtonPair(c.w1, c.w2, c.w1At14, c.w2At14);
        EXPECT_EQ(c.space, pair.space) << c.w1 << "/" << c.w2;
        EXPECT_EQ(c.minWidth, pair.minWidth) << c.w1 << "/" << c.w2;
        EXPECT_EQ(c.fontSizeDelta, pair.fontSizeDelta) << c.w1 << "/" << c.w2;
        EXPECT_EQ(c.extraMargin, pair.extraMargin) << c.w1 << "/" << c.w2;
    }
}

// A caption exactly `target` px wide at size 15 in the menu font; empty when none is found.
std::string captionOfWidth(int target)
{
    // Tries a B followed by n letters split between two kinds, for n rising from 1, and returns
    // the first caption whose size-15 width equals target, so a shortest such caption is found.
    const char letters[] = "aeilmnorstuWM ";
    for (int n = 1; n < 60; n++)
        for (const char* a = letters; *a; a++)
            for (const char* b = letters; *b; b++)
                for (int k = 0; k <= n; k++) {
                    const std::string caption = "B" + std::string(k, *a) + std::string(n - k, *b);
                    if (menuTextWidth(caption.c_str(), 15) == target)
                        return caption;
                }
    return std::string();
}

TEST_F(TiledMenuTest, TwoShortCaptionsGiveTwoButtonsOf125With22Between)
{
    const std::string caption = captionOfWidth(80);
    ASSERT_FALSE(caption.empty());
    int nextRow = 0;
    TestMenu menu([&](TestMenu& m) {
        // Two captions and no third, not stacked.
        m.addButtonRow(&nextRow, caption.c_str(), caption.c_str(), nullptr, false, 0, 1, true);
    });
    menu.build(0, true, 50);
    EXPECT_EQ(1, nextRow);
    // The pair shares row 0 as three cells: a button, an empty 22 px spacer cell and a button.
    ASSERT_EQ(3, menu.rowCount(0));
    const ViewChild* first = menu.cellChild(&menu.cellAt(0, 0));
    const ViewChild* second = menu.cellChild(&menu.cellAt(0, 2));
    EXPECT_EQ(nullptr, menu.cellChild(&menu.cellAt(0, 1)));
    EXPECT_EQ(22, menu.cellAt(0, 1).width);
    // An 80 px caption is short enough that both buttons take the 125 px minimum, as in the first
    // ButtonPairLayout case.
    EXPECT_EQ(125, first->element->width());
    EXPECT_EQ(125, second->element->width());
    EXPECT_EQ(first->x + 125 + 22, second->x);
    EXPECT_EQ(0, first->tag);
    EXPECT_EQ(1, second->tag);
    EXPECT_EQ(2, first->hitMarginY);
    // With the last argument true, the first button's caption shows at 0.7 opacity and the second
    // at full.
    EXPECT_FLOAT_EQ(0.7f, static_cast<Button*>(first->element.get())->options.captionOpacity);
    EXPECT_FLOAT_EQ(1.0f, static_cast<Button*>(second->element.get())->options.captionOpacity);
}

TEST_F(TiledMenuTest, TwoLongCaptionsFallToSize14WithNarrowedButtons)
{
    const std::string caption = captionOfWidth(150);
    ASSERT_FALSE(caption.empty());
    int nextRow = 0;
    TestMenu menu([&](TestMenu& m) {
        m.addButtonRow(&nextRow, caption.c_str(), caption.c_str(), nullptr, false, 0, 1, false);
    });
    menu.build(0, true, 50);
    const Button* first = static_cast<Button*>(menu.cellChild(&menu.cellAt(0, 0))->element.get());
    // Two captions of 150 px (140 at size 14) take the pair to size 14 with its margins 4 px in.
    ASSERT_EQ(140, menuTextWidth(caption.c_str(), 14)) << "the caption's width at size 14";
    EXPECT_EQ(-1, first->options.fontSizeDelta);
    EXPECT_EQ(-4, first->options.extraMargin);
    // The size-14 caption plus 22, less 4 px on each side: 140 + 22 - 8 = 154.
    EXPECT_EQ(140 + 22 - 2 * 4, menu.cellChild(&menu.cellAt(0, 0))->element->width());
}

TEST_F(TiledMenuTest, ButtonRowsStackLoneOrSideBySide)
{
    struct Case {
        const char* name;
        const char* c1;
        const char* c2;
        const char* c3;
        bool stacked;
        int rowsUsed;
        std::vector<int> buttonRows;  // row of each button, in tag order
        bool centred;
        int style;
    } cases[] = {
        {"three always stack", "One", "Two", "Three", false, 5, {0, 2, 4}, true, ButtonStyleLarge},
        {"stacked pair", "One", "Two", nullptr, true, 5, {0, 2}, true, ButtonStyleLarge},
        {"lone", "One", nullptr, nullptr, false, 1, {0}, true, ButtonStyleFitted},
        {"side by side", "One", "Two", nullptr, false, 1, {0, 0}, false, ButtonStyleFitted},
    };
    // Three captions always stack in rows 0, 2 and 4, and so does a pair asked to stack; both end
    // with nextRow 5, centred, in the large style. A lone button takes one row, centred and
    // fitted; an unstacked pair shares row 0, fitted and not centred.
    for (const Case& c : cases) {
        int nextRow = 0;
        TestMenu menu([&](TestMenu& m) { m.addButtonRow(&nextRow, c.c1, c.c2, c.c3, c.stacked, 0, 1, false); });
        menu.build(0, false, 50);
        EXPECT_EQ(c.rowsUsed, nextRow) << c.name;
        for (int tag = 0; tag < (int)c.buttonRows.size(); tag++) {
            const TiledMenuCell* cell = menu.findCell(tag);
            ASSERT_NE(nullptr, cell) << c.name << " tag " << tag;
            bool inRow = false;
            // The cell is found in its row by address, since findCell returns a pointer to the
            // cell inside its row.
            for (int i = 0; i < menu.rowCount(c.buttonRows[tag]); i++)
                inRow |= &menu.cellAt(c.buttonRows[tag], i) == cell;
            EXPECT_TRUE(inRow) << c.name << " tag " << tag;
            const ViewChild* child = menu.cellChild(cell);
            EXPECT_EQ(c.centred ? 1 : 0, child->centred) << c.name;
            EXPECT_EQ(c.style, static_cast<Button*>(child->element.get())->options.style) << c.name;
        }
        // The tag after the last button finds nothing, so no extra button was added.
        EXPECT_EQ(nullptr, menu.findCell((int)c.buttonRows.size())) << c.name << ": no more buttons";
    }
}

TEST(DividerGapTest, GapIsClearedInTheMiddleAndNeverBeyondTheDivider)
{
    struct Case {
        int gap;
        int from, to;  // cleared columns [from, to)
    } cases[] = {{100, 72, 172}, {245, 0, 245}, {246, 0, 245}, {247, 0, 245}, {300, 0, 245}, {10, 117, 127}};
    for (const Case& c : cases) {
        // The divider's region inside a wider page that holds ink beside it.
        Bitmap page(260, 3, false);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 260; x++)
                page.at(x, y) = RGBA{9, 9, 9, 255};
        PixelView divider;
        divider.page = &page;
        divider.pixels = &page.at(5, 0);
        divider.width = 245;
        divider.height = 3;
        // Rows step by the page's allocated width, not by the view's width.
        divider.stride = page.allocW;
        // The gap is centred: 100 clears (245 - 100) / 2 = 72 up to 172, 10 clears 117 up to 127,
        // and any gap of 245 or more clears the whole view and nothing beyond it.
        clearDividerGap(divider, c.gap);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 260; x++) {
                // Cleared columns are counted in the view, 5 less than the page column.
                const bool cleared = x - 5 >= c.from && x - 5 < c.to;
                ASSERT_EQ(cleared ? 0 : 255, page.at(x, y).a) << "gap " << c.gap << " page column " << x;
            }
    }
}

TEST_F(TiledMenuTest, HeadingOpensTheDividerUnderItsText)
{
    SpriteSheet atlas(512, 512, false);
    MainHeading heading(&atlas, "Options");
    EXPECT_EQ(245, heading.width());
    EXPECT_EQ(13, heading.height());
    ASSERT_EQ(2, heading.children.size());
    // The first child is the divider, the second the text.
    const IndexElement* divider = static_cast<IndexElement*>(heading.children[0].element.get());
    const PixelView view = divider->caption.pixelView(0);
    ASSERT_NE(nullptr, view.pixels);
    // The gap is the text's size-18 width plus 10.
    const int gap = menuTextWidth("Options", 18) + 10;
    // Row 1, column 122, the divider's middle, lies under the text.
    EXPECT_EQ(0, view.pixels[view.stride + 122].a) << "cleared under the text";
    // Two columns left of where the centred gap starts.
    EXPECT_NE(0, view.pixels[view.stride + (245 - gap) / 2 - 2].a) << "kept beside it";
}

TEST_F(TiledMenuTest, HeadingTextChangedLaterGoesIntoItsOwnSheet)
{
    SpriteSheet atlas(512, 512, false);
    MainHeading heading(&atlas, "Options");
    heading.setPosition(30, 40, 30.0f, 40.0f);
    // Once the atlas is uploaded, changing the text must not add regions to it.
    atlas.uploadPages();
    const int regions = atlas.regionCount();
    // The new text is drawn into the heading's ownSheet, which is uploaded and used by both
    // children.
    heading.setText("High scores of today");
    EXPECT_EQ(regions, atlas.regionCount()) << "the menu's uploaded atlas is left alone";
    EXPECT_TRUE(heading.ownSheet.uploaded);
    ASSERT_EQ(2, heading.children.size());
    for (int i = 0; i < 2; i++)
        EXPECT_EQ(&heading.ownSheet, static_cast<IndexElement*>(heading.children[i].element.get())->caption.sheet);
    EXPECT_EQ(menuTextWidth("High scores of today", 18),
              static_cast<IndexElement*>(heading.children[1].element.get())->caption.width);
}

TEST_F(TiledMenuTest, TextLineKeepsItsRowHeightButItsDescendersShow)
{
    // A title with descenders ("Designs" heads the German theme menu): the row stays fontSize + 2 high, the
    // picture holds the letters whole, so ink shows below the row instead of being cut off.
    IndexElement* line = nullptr;
    TestMenu menu([&](TestMenu& m) {
        ViewChild* child = m.addTextLine("Designs", 0, 24);
        ASSERT_NE(nullptr, child);
        line = static_cast<IndexElement*>(child->element.get());
    });
    menu.build(0, false, 50);
    ASSERT_NE(nullptr, line);
    // The row height, 24 + 2.
    EXPECT_EQ(26, line->height());
    // The picture is textLinePictureHeight(24) rows tall, so rows from 26 down can hold the
    // descender.
    EXPECT_EQ(textLinePictureHeight(24), line->caption.height);
    const PixelView view = line->caption.pixelView(0);
    ASSERT_NE(nullptr, view.pixels);
    int inkBelowRow = 0;
    // Counts inked pixels from row 26 down, below the row's height.
    for (int y = 26; y < line->caption.height; y++)
        for (int x = 0; x < line->caption.width; x++)
            inkBelowRow += view.pixels[y * view.stride + x].a != 0;
    EXPECT_GT(inkBelowRow, 0) << "the descender of the g is drawn";
}

TEST_F(TiledMenuTest, FittedParagraphShrinksOnlyWhenTooTall)
{
    const char* text = "A paragraph long enough to need several lines in a narrow box of the menu.";
    // Heights of the paragraph wrapped at 150 px in sizes 13 and 12.
    TextSize at13{0, 0}, at12{0, 0};
    measureWrappedText(&at13, text, 13, defaultTextStyle(), 150, 1024);
    measureWrappedText(&at12, text, 12, defaultTextStyle(), 150, 1024);
    ASSERT_GT(at13.height, at12.height) << "the test needs a text that is shorter at 12";
    // -1 sets no height limit and gives the starting size 13; a limit the size-13 text fits keeps
    // 13, one only size 12 fits gives 12, and one pixel less drops to 11.
    EXPECT_EQ(13, TiledMenu::paragraphFontSize(text, 150, -1));
    EXPECT_EQ(13, TiledMenu::paragraphFontSize(text, 150, at13.height));
    EXPECT_EQ(12, TiledMenu::paragraphFontSize(text, 150, at12.height));
    EXPECT_EQ(11, TiledMenu::paragraphFontSize(text, 150, at12.height - 1));
}

TEST(FrameShadeTest, ShadeOpacityByExperimentValues)
{
    // 0.1, 0.085 for each vo past the first, 0.05 for each vll past 1, less vll x (side - 50) / 3500.
    EXPECT_NEAR(0.290714f, CombinedMenuFrame::shadeAlpha(280, 300, 4, 3), 1e-5);
    EXPECT_NEAR(0.355f, CombinedMenuFrame::shadeAlpha(280, 300, 4, 1), 1e-5) << "vll 1: no change";
    EXPECT_NEAR(0.37f, CombinedMenuFrame::shadeAlpha(40, 50, 3, 2), 1e-5) << "small: no size term";
    // A large frame with vll 9 comes out at 0, never below it.
    EXPECT_FLOAT_EQ(0.0f, CombinedMenuFrame::shadeAlpha(300, 450, 3, 9)) << "never below 0";
    // vo 2 gives a value below 0, as do the fixture's -1 settings.
    EXPECT_LT(CombinedMenuFrame::shadeAlpha(280, 300, 2, 3), 0.0f) << "vo 2: no shade";
    EXPECT_LT(CombinedMenuFrame::shadeAlpha(280, 300, -1, -1), 0.0f);
}

TEST_F(TiledMenuTest, DeepMenusGetAShadeOverTheFrame)
{
    TestMenu plain([](TestMenu& m) { addFake(m, 0, 200, 30); });
    plain.build(0, true, 50);
    // Set after the plain menu's build, so only the deep menu sees them.
    gAbSettings.vo = 4;
    gAbSettings.vll = 3;
    TestMenu deep([](TestMenu& m) { addFake(m, 0, 200, 30); });
    deep.build(0, true, 50);
    const MyView* plainFrame = static_cast<MyView*>(plain.frameChild->element.get());
    const MyView* deepFrame = static_cast<MyView*>(deep.frameChild->element.get());
    // The shade adds one child to the frame view: 5 without, 6 with.
    EXPECT_EQ(5, plainFrame->children.size());
    EXPECT_EQ(6, deepFrame->children.size());
}

TEST_F(TiledMenuTest, FrameStripsShowTheWoodAndTheInteriorLinesUp)
{
    TestMenu menu([](TestMenu& m) { addFake(m, 0, 200, 100); });
    menu.build(0, true, 50);
    clearFrame(1, 1, 1, 1);
    menu.render();
    // Saves the rendered frame as framed_menu.
    saveFrame("framed_menu");
    // The wood is a plain grey 120: inside the frame (interior and border alike) the screen shows it.
    const int frameX = menu.contentOffsetX + 1, frameY = menu.contentOffsetY;
    // Offset (21 + 50, 11 + 30) from the frame's corner falls in the interior, and (15, 60) on the
    // border.
    const RGBA interior = pixel(frameX + 21 + 50, frameY + 11 + 30);
    const RGBA border = pixel(frameX + 15, frameY + 60);
    EXPECT_TRUE(pixelNear(interior, RGBA{120, 120, 120, 255}, 3));
    // The border's red stays within 40 of the interior's, allowing for the highlight laid over the
    // wood.
    EXPECT_LT(std::abs(border.r - interior.r), 40) << "the border is wood with its highlight";
}

}  // namespace
