/*
 * Tests how buttons size, lay out and draw their captions: the fitted and back buttons' widths,
 * the large style's shrinking and nudging, the smaller German font, unknown styles drawn as two
 * lines, the wood blend at the screen edges, and the half-bright pressed state. SetUp writes each
 * frame picture in one plain grey, so any pixel that differs is drawing by the button itself.
 * captionOfWidth searches for a caption of an exact pixel width in the menu font, so each width
 * limit can be hit to the pixel. Each button is built on the fixture's shared atlas; the tests
 * check that setPosition leaves it built.
 */
#include "tests/ui/MenuTestFolder.h"

#include <memory>

#include "graphics/SpriteSheet.h"
#include "ui/BackButton.h"
#include "ui/Button.h"

namespace {

// inkInRows compares only the red, green and blue of this colour, so a pixel that differs from it
// in alpha alone is not counted as ink.
const RGBA kButtonGrey = {100, 100, 100, 255};

class ButtonTest : public MenuTestFolder {
protected:
    void SetUp() override
    {
        MenuTestFolder::SetUp();
        // The sizes in these names are the sizes written, so every frame is plain grey at that
        // size and has no pattern of its own.
        writePicture("Button_shrunk_25x41.png", 25, 41, kButtonGrey);
        writePicture("Button_Large_shrunk_30x45.png", 30, 45, kButtonGrey);
        writePicture("Button_SmallRounded_shrunk_20x30.png", 20, 30, kButtonGrey);
        writePicture("SmallRounded_30x30.png", 30, 30, kButtonGrey);
        writePicture("Back_30x30.png", 30, 30, kButtonGrey);
    }

    // A caption whose width in the menu font is exactly `target` at that size, made of runs of two letters;
    // empty when none is found.
    static std::string captionOfWidth(int target, int fontSize)
    {
        // The leading "B" is followed by n letters, k of letter a and n - k of letter b, for n
        // from 1 to 59. The first caption in this order with the exact width is returned, so a
        // given font always yields the same caption; for example, n 2, a 'e', b 'W' and k 1 give
        // "BeW".
        const char letters[] = "aeilmnorstuWM ";
        for (int n = 1; n < 60; n++)
            for (const char* a = letters; *a; a++)
                for (const char* b = letters; *b; b++)
                    for (int k = 0; k <= n; k++) {
                        const std::string caption = "B" + std::string(k, *a) + std::string(n - k, *b);
                        if (widthOf(caption, fontSize) == target)
                            return caption;
                    }
        // Callers assert on this empty result, so a width the font cannot reach fails the test
        // instead of measuring "".
        return std::string();
    }

    static ButtonOptions style(int value, bool chevron = false)
    {
        ButtonOptions options;
        options.style = value;
        // The option is an int, so the bool is stored as 0 or 1.
        options.chevron = chevron ? 1 : 0;
        return options;
    }

    // Pixels of the built picture, in rows from..to, that are not the plain background.
    static int inkInRows(const Button& button, int from, int to)
    {
        const PixelView view = button.picture.pixelView(0);
        int ink = 0;
        // The row range is inclusive and cut off at the picture's height; each pixel is read
        // through the stride, which can be wider than the row.
        for (int y = from; y <= to && y < view.height; y++)
            for (int x = 0; x < view.width; x++) {
                const RGBA p = view.pixels[y * view.stride + x];
                ink += !(p.r == kButtonGrey.r && p.g == kButtonGrey.g && p.b == kButtonGrey.b);
            }
        return ink;
    }

    SpriteSheet atlas{512, 512, false};
};

TEST_F(ButtonTest, FittedButtonIsAtLeastItsMinimumAndElseTheCaptionAndItsEnds)
{
    struct Case {
        int captionWidth;
        int width;
    } cases[] = {{60, 125}, {103, 125}, {104, 126}, {150, 172}};
    for (const Case& c : cases) {
        const std::string caption = captionOfWidth(c.captionWidth, 15);
        ASSERT_FALSE(caption.empty()) << "no caption " << c.captionWidth << " px wide in this font";
        Button button(&atlas, caption.c_str(), style(ButtonStyleFitted));
        // The width is known before any build, and the build must not change it.
        EXPECT_EQ(c.width, button.width()) << c.captionWidth << " before the build";
        EXPECT_EQ(41, button.height());
        button.setPosition(0, 0, 0, 0);
        ASSERT_TRUE(button.isBuilt());
        EXPECT_EQ(c.width, button.picture.width) << c.captionWidth << ": the picture";
        EXPECT_EQ(c.width, button.width());
        EXPECT_EQ(41, button.height());
        EXPECT_EQ(15, button.fontSize);
        EXPECT_EQ(10, button.captionY);
    }
}

TEST_F(ButtonTest, LargeCaptionShrinksOnceOrTwiceAndLongOnesAreNudged)
{
    // The large style holds 255 px of caption (210 beside the chevron) and nudges one within 9 px of that by
    // half of (width - room + 10), at most 5; a caption over the room is shrunk a point, and a second when
    // still over, then nudged by its shrunk width.
    struct Case {
        const char* what;
        int widthAt18;       // the caption is chosen with this width at the style's 18 points (0: see widthAt17)
        int widthAt17;
        bool chevron;
        int fontSize, captionY;
        int widthShown;      // the caption's width at the size drawn
        int captionShift;
    } cases[] = {
        {"fits, short", 200, 0, false, 18, 11, 200, 0},
        {"fits, nudged", 250, 0, false, 18, 11, 250, 2},
        {"fits at the limit", 255, 0, false, 18, 11, 255, 5},
        {"fits beside the chevron, nudged", 205, 0, true, 18, 11, 205, 2},
        {"over by one with the chevron", 211, 0, true, 17, 12, 199, 0},
        {"over with the chevron, nudged at 17", 218, 0, true, 17, 12, 206, 3},
        {"over by one", 256, 0, false, 17, 12, 242, 0},
        {"over, nudged at 17", 266, 0, false, 17, 12, 251, 3},
        {"still over at 17", 0, 258, false, 16, 12, 244, 0},
        {"still over at 17, nudged at 16", 0, 268, false, 16, 12, 254, 4},
        {"over even at 16: no third shrink, the most nudge", 0, 270, false, 16, 12, 256, 5},
    };
    // As a worked case, "over, nudged at 17" is 266 px at 18 points, over the 255 px room, so it
    // shrinks to 17 points and 251 px; 251 is within 9 px of 255, so the shift is (251 - 255 + 10)
    // / 2, which is 3.
    for (const Case& c : cases) {
        // A zero width at 18 points means the caption is chosen at 17 points, so it is known to be
        // still over the room after the first shrink.
        const std::string caption = c.widthAt18 ? captionOfWidth(c.widthAt18, 18) : captionOfWidth(c.widthAt17, 17);
        ASSERT_FALSE(caption.empty()) << c.what;
        Button button(&atlas, caption.c_str(), style(ButtonStyleLarge, c.chevron));
        EXPECT_EQ(281, button.width());
        EXPECT_EQ(47, button.height());
        button.setPosition(20, 100, 20, 100);
        // captionY moves from 11 to 12 once the caption shrinks, whether by one point or by two.
        EXPECT_EQ(c.fontSize, button.fontSize) << c.what;
        EXPECT_EQ(c.captionY, button.captionY) << c.what;
        EXPECT_EQ(c.widthShown, button.captionWidth) << c.what;
        EXPECT_EQ(c.captionShift, button.captionShift) << c.what;
        EXPECT_EQ(281, button.picture.width);
    }
}

TEST_F(ButtonTest, GermanCaptionsAreOnePointSmaller)
{
    struct Case {
        int style;
        int english, german;
    } cases[] = {{ButtonStyleFitted, 15, 14}, {ButtonStyleLarge, 18, 17}, {ButtonStyleTwoLine, 11, 10},
                 {ButtonStyleRound, 15, 14}};
    for (int language : {kEnglish, kGerman}) {
        useTexts(language, {"x"});
        for (const Case& c : cases) {
            Button button(&atlas, "Los", style(c.style));
            button.width();
            button.measureCaptionSize();
            EXPECT_EQ(language == kGerman ? c.german : c.english, button.fontSize) << "style " << c.style;
            // The measured width must match widthOf at the reduced size, so measureCaptionSize
            // measures in the smaller font and not in the style's usual one.
            EXPECT_EQ(widthOf("Los", button.fontSize), button.captionWidth);
        }
    }
}

TEST_F(ButtonTest, UnknownStyleBuildsAsTwoLinesSplitAtTheLineBreak)
{
    // Style 7 is none of the named styles; it builds at 125 by 30 at 11 points, the sizes of the
    // two-line style.
    Button one(&atlas, "W", style(7));
    Button two(&atlas, "W\nW", style(7));
    Button three(&atlas, "W\nW\nW", style(7));
    EXPECT_EQ(125, two.width());
    EXPECT_EQ(30, two.height());
    for (Button* b : {&one, &two, &three})
        b->setPosition(0, 0, 0, 0);
    EXPECT_EQ(125, two.picture.width);
    EXPECT_EQ(30, two.picture.height);
    EXPECT_EQ(11, two.fontSize);
    EXPECT_GT(inkInRows(one, 0, 12), 0);
    EXPECT_EQ(0, inkInRows(one, 16, 29)) << "one line at y 1";
    EXPECT_GT(inkInRows(two, 16, 29), 0) << "the second line at y 12";
    const PixelView a = two.picture.pixelView(0), b = three.picture.pixelView(0);
    // Two lines and three lines give the same pixels, so any text after the second line break is
    // dropped.
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 125; x++)
            ASSERT_EQ(rgbaWord(a.pixels[y * a.stride + x]), rgbaWord(b.pixels[y * b.stride + x]))
                << "only the first two lines are drawn";
}

TEST_F(ButtonTest, WoodBlendCoversOnlyTheOnScreenPart)
{
    setSharedMenuTexture(kSharedWood, plainWood(64));
    Button button(&atlas, "", style(ButtonStyleRound));
    // The button is placed 10 px left of the screen and 5 px above it. Its off-screen pixels keep
    // the grey 100, and the wood is blended only into the part on screen.
    button.setPosition(-10, -5, -10.0f, -5.0f);
    EXPECT_EQ(-10, button.x);
    const PixelView view = button.picture.pixelView(0);
    ASSERT_EQ(92, view.width);
    // Grey 100 on wood 64: overlay 50, times alpha 255 >> 8: 49.
    EXPECT_EQ(100, view.pixels[4 * view.stride + 9].r) << "above and left of the screen";
    EXPECT_EQ(100, view.pixels[4 * view.stride + 40].r) << "above the screen";
    EXPECT_EQ(49, view.pixels[5 * view.stride + 10].r);
    EXPECT_EQ(49, view.pixels[20 * view.stride + 80].r);
    button.setPosition(50, 50, 50, 50);
    // The pixel stays 49 although this placement is fully on screen, because the picture is not
    // built again.
    EXPECT_EQ(49, view.pixels[20 * view.stride + 80].r) << "built once; later placements only move it";
}

TEST_F(ButtonTest, PressedButtonDrawsAtHalfBrightness)
{
    Button button(&atlas, "", style(ButtonStyleRound));
    button.setPosition(0, 0, 0, 0);
    // The atlas pages are uploaded before render; the two copies are drawn 100 px apart, so the
    // same point in each is compared.
    atlas.uploadPages();
    button.render(0, 0, 1.0f, -1.0f, 1.0f, 0, false);
    button.render(0, 100, 1.0f, -1.0f, 1.0f, 0, true);
    EXPECT_TRUE(pixelNear(pixel(40, 15), kButtonGrey));
    EXPECT_TRUE(pixelNear(pixel(40, 115), RGBA{50, 50, 50, 255}));
}

TEST_F(ButtonTest, BackButtonWidensOnlyForAWordWiderThan52)
{
    struct Case {
        int wordWidth;
        int width;
    } cases[] = {{30, 80}, {52, 80}, {53, 81}, {70, 98}};
    for (const Case& c : cases) {
        const std::string word = captionOfWidth(c.wordWidth, 15);
        ASSERT_FALSE(word.empty()) << c.wordWidth;
        // The word under test is the sixth text of the list, the one whose width the back button
        // follows here.
        useTexts(kEnglish, {"0", "1", "2", "3", "4", word});
        BackButton back(&atlas);
        EXPECT_EQ(c.width, back.width()) << c.wordWidth;
        EXPECT_EQ(30, back.height());
        back.setPosition(5, 5, 5, 5);
        ASSERT_TRUE(back.isBuilt());
        EXPECT_EQ(c.width, back.picture.width) << c.wordWidth;
        EXPECT_EQ(30, back.picture.height);
    }
}

}  // namespace
