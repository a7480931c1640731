/*
 * Draws the numbers, number boxes, time circle, text labels and pictures of the heads-up display
 * and score board. Digits come from the ten-frame digit entry of the shared graphics, and boxes
 * and the Free Play picture come from GameGraphics' bitmaps. Most of these pieces pass through
 * gScoreBoard.compose. Text and file pictures are rendered only while the score board is
 * rebuilding; otherwise compose gets a null piece. Label rows split the row width between
 * neighbouring label centres and shrink the font until each text fits. The last row laid out is
 * remembered, so an unchanged row is not measured again.
 */
#include "board/NumberDisplay.h"

#include <algorithm>

#include "Core/GameClock.h"
#include "Core/String.h"
#include "board/GameGraphics.h"
#include "board/ScoreBoard.h"
#include "graphics/Bitmap.h"
#include "graphics/DrawParams.h"
#include "graphics/ImageLoading.h"
#include "graphics/TextRender.h"
#include "ui/EngravedText.h"
#include "ui/MenuTextStyle.h"

namespace {

const int kHudLabelFontSize = 15;
const int kHudLabelY = 6;
const int kHudLabelHeight = 18;
const int kHudRowWidth = 320;

// Score board texts are short labels: wrapped at half the board's first page, as its labels are.
const int kScoreBoardTextWidth = 128;
const int kScoreBoardTextFontSize = 15;

const float kDigitScale = 0.38636363f;   // a 44-pixel digit drawn 17 pixels wide
// Digits step 12 apart while each is drawn 17 wide, so neighbouring digits overlap by 5.
const float kDigitAdvance = 12.0f;
const float kDigitHeight = 50.0f;

} // namespace

// The divisor sets the digit count: it is divided by 10 down to 1, one digit per step. Value 1234
// with divisor 100000 gives 0,1,2,3,4 and count 5. Divisor 100 with 1234 keeps only 3,4. Negative
// values show as zeros, a divisor of 1 or less gives no digits, and at most 10 are written.
int numberDigits(int value, int divisor, int digits[10])
{
    unsigned shown = value < 0 ? 0u : static_cast<unsigned>(value);
    int count = 0;
    for (int d = divisor; d > 1 && count < 10;) {
        d /= 10;
        if (d == 0)
            break;
        digits[count++] = static_cast<int>(shown / static_cast<unsigned>(d) % 10u);
    }
    return count;
}

// Traced: 11 gives 1, 10 and 12..19 give 1.5, 20 and above give 0.5, and anything below 10 gives
// 0; draw subtracts it from x.
float levelNumberShift(int value)
{
    if (value == 11)
        return 1.0f;
    if (value >= 10 && value <= 19)
        return 1.5f;
    if (value >= 20)
        return 0.5f;
    return 0.0f;
}

// Frames 26..37 map onto each other while blinking (26 to 37, 30 to 33), in every other span of
// 400 of now. kClockGaugeEmpty and anything outside 0..37 give -1, which draws nothing.
int timeCircleFrame(int frame, bool blink, int now)
{
    if (frame == kClockGaugeEmpty)
        return -1;
    if (frame > 25 && blink && (now / 400) % 2 == 0)
        frame = 63 - frame;
    return frame >= 0 && frame <= 37 ? frame : -1;
}

// Steps of 1/32: 0.5 gives 16 and 0.99 gives 31. NaN or anything at or below 0 gives 0, and 1 or
// more gives 31.
int clockGaugeFrame(float fraction)
{
    if (!(fraction > 0.0f))
        return 0;
    if (fraction >= 1.0f)
        return 31;
    int frame = static_cast<int>(fraction * 32.0f);
    return frame > 31 ? 31 : frame;
}

// Below scale 1 the digits move toward the middle of their full-size span, so the number stays
// centred. Three digits at scale 0.5 shift x by 0.5*12*3/2 = 9 and y by about 4.8.
void drawNumberDigits(int value, int divisor, float x, float y, float alpha, float scale)
{
    if (!gGameGraphics)
        return;
    int digits[10];
    int count = numberDigits(value, divisor, digits);
    DrawParams params;
    params.alpha = alpha;
    params.scaleX = kDigitScale * scale;
    x += (1.0f - scale) * kDigitAdvance * count / 2.0f;
    y += (1.0f - scale) * kDigitHeight * kDigitScale / 2.0f;
    for (int i = 0; i < count; i++) {
        gGameGraphics->common[kEntryDigits].drawFrame(digits[i], x, y, params);
        x += kDigitAdvance * scale;
    }
}

namespace {

// The level style wins over any divisor.
int numberBoxIndex(int divisor, bool levelStyle)
{
    return levelStyle ? kBoxLevel : (divisor == 100 ? kBoxTwoDigit : kBoxTimer);
}

// drawNumberBox and numberBoxCentre both apply this shift, so the centre matches the drawn box.
float numberBoxShift(int divisor) { return divisor == 100000 ? 0.0f : -2.0f; }

} // namespace

void drawNumberBox(int divisor, float x, float y, bool levelStyle)
{
    if (!gGameGraphics)
        return;
    Bitmap* box = gGameGraphics->boxBitmaps[numberBoxIndex(divisor, levelStyle)];
    gScoreBoard.compose(box, static_cast<int>(x + numberBoxShift(divisor)), static_cast<int>(y - 4), 1.0f, true);
}

// Without loaded pictures the widths are 36, 33 or 80. For example, divisor 100 at x 50 gives 50 -
// 2 + 16.5 = 64.5.
float numberBoxCentre(int divisor, float x, bool levelStyle)
{
    // The widths of the pictures the art tool draws, for when they are not loaded.
    const int index = numberBoxIndex(divisor, levelStyle);
    const Bitmap* box = gGameGraphics ? gGameGraphics->boxBitmaps[index] : nullptr;
    const int width = box ? box->width : (index == kBoxLevel ? 36 : (index == kBoxTwoDigit ? 33 : 80));
    return x + numberBoxShift(divisor) + width / 2.0f;
}

// The box is composed once here; draw adds only the digits.
void NumberDisplay::init(int newValue, int newDivisor, bool newLevelStyle, float newX, float newY, float newAlpha)
{
    value = newValue;
    divisor = newDivisor;
    levelStyle = newLevelStyle;
    x = newX;
    y = newY;
    alpha = newAlpha;
    drawNumberBox(divisor, x, y, levelStyle);
}

void NumberDisplay::draw()
{
    if (levelStyle)
        x -= levelNumberShift(value);
    // The digits get the score board's vertical offset here, while the box in init relies on
    // compose's offset flag.
    drawNumberDigits(value, divisor, x, y + gScoreBoard.verticalOffset, alpha, scale);
}

void drawTimeCircle(int frame, int x, int y, float alpha, bool blink, bool useBoardOffset)
{
    if (!gGameGraphics)
        return;
    // The circle's box is composed even for an empty gauge, so its background always shows.
    gScoreBoard.compose(gGameGraphics->boxBitmaps[kBoxTimeCircle], x, y + 1, alpha, useBoardOffset);
    int shown = timeCircleFrame(frame, blink, gGameClock.now());
    if (shown < 0)
        return;
    DrawParams params;
    params.alpha = alpha;
    // The frame sits one row below y and gets the board offset only when compose was told to use
    // it.
    float top = static_cast<float>(y + 1 + (useBoardOffset ? gScoreBoard.verticalOffset : 0));
    gGameGraphics->common[kEntryTimeCircle].drawFrame(shown, static_cast<float>(x), top, params);
}

void drawTextIntoScoreBoard(const String& text, float x, float y)
{
    // The piece still counts in a cached frame, so the pieces after it keep their cached regions.
    Bitmap* piece = nullptr;
    if (gScoreBoard.rebuilding())
        piece = renderWrappedTextBitmap(text.c_str(), kScoreBoardTextWidth, -1, kScoreBoardTextFontSize,
                                        defaultTextStyle());
    gScoreBoard.compose(piece, static_cast<int>(x), static_cast<int>(y), 1.0f);
    delete piece;
}

// Sizes from fontSize down to 10 are measured on one line, and the first that fits is returned. 9
// comes back unmeasured, so a text too wide even at 10 still gets 9.
int hudLabelFontSize(const char* text, int width, int fontSize)
{
    const int kSmallest = 9;
    TextStyle oneLine = defaultTextStyle();
    oneLine.wrapMode = 2;
    for (int size = fontSize; size > kSmallest; size--) {
        TextSize measured{0, 0};
        measureWrappedText(&measured, text, size, oneLine, -1, -1);
        if (measured.width <= width)
            return size;
    }
    return kSmallest;
}

// Each share runs from midway to the left neighbour's centre to midway to the right one, or to the
// row end, with 3 kept free on each side. Centres 60 and 180 in a row from 0 to 320 give shares
// 3..117 and 123..317. Each label is then centred and clamped into its share.
void layOutHudLabels(HudLabel* labels, int count, int rowLeft, int rowRight)
{
    const int kGap = 3;   // kept free on each side of a label's share
    TextStyle oneLine = defaultTextStyle();
    oneLine.wrapMode = 2;
    for (int i = 0; i < count; i++) {
        HudLabel& label = labels[i];
        const float left = i == 0 ? float(rowLeft) : (labels[i - 1].centre + label.centre) / 2.0f;
        const float right = i == count - 1 ? float(rowRight) : (label.centre + labels[i + 1].centre) / 2.0f;
        const int from = int(left) + kGap, to = int(right) - kGap;
        label.fontSize = hudLabelFontSize(label.text.c_str(), to - from, kHudLabelFontSize);
        TextSize measured{0, 0};
        measureWrappedText(&measured, label.text.c_str(), label.fontSize, oneLine, -1, -1);
        label.width = std::min(measured.width, to - from);
        label.x = std::clamp(int(label.centre - label.width / 2.0f + 0.5f), from, to - label.width);
    }
}

namespace {

// The row last laid out: a heads-up display draws the same labels every frame, and laying them out measures
// their texts, so a row seen before takes its layout from here.
struct LaidOutRow {
    static const int kMaxLabels = 4;
    HudLabel labels[kMaxLabels];
    int count = 0;
    int rowLeft = 0;

    // rowRight is not compared because drawHudLabels always lays out against kHudRowWidth.
    bool holds(const HudLabel* row, int n, int left) const
    {
        if (n != count || left != rowLeft)
            return false;
        for (int i = 0; i < n; i++)
            if (row[i].centre != labels[i].centre || row[i].text != labels[i].text)
                return false;
        return true;
    }
};
LaidOutRow lastHudRow;

}  // namespace

// The layout is written back into the caller's labels, whether it came from the remembered row or
// a fresh layout.
void drawHudLabels(HudLabel* labels, int count, int rowLeft)
{
    if (lastHudRow.holds(labels, count, rowLeft)) {
        std::copy(lastHudRow.labels, lastHudRow.labels + count, labels);
    } else {
        layOutHudLabels(labels, count, rowLeft, kHudRowWidth);
        // Rows of more than four labels are laid out every time and never stored.
        if (count <= LaidOutRow::kMaxLabels) {
            std::copy(labels, labels + count, lastHudRow.labels);
            lastHudRow.count = count;
            lastHudRow.rowLeft = rowLeft;
        }
    }
    for (int i = 0; i < count; i++) {
        // One pixel more for the engraving's light copy.
        drawHudLabel(labels[i].text, labels[i].width + 1, labels[i].x, kHudLabelY, kHudLabelHeight, labels[i].fontSize);
    }
}

// The size is fitted again to the given width, starting from fontSize, so it is never larger than
// fontSize.
void drawHudLabel(const String& text, int width, int x, int y, int height, int fontSize)
{
    Bitmap* piece = nullptr;
    if (gScoreBoard.rebuilding())
        piece = renderWrappedTextBitmap(text.c_str(), width, height, hudLabelFontSize(text.c_str(), width, fontSize),
                                        defaultTextStyle());
    gScoreBoard.compose(piece, x, y, 1.0f);
    delete piece;
}

// The picture is passed on every frame, not only during a rebuild; GameGraphics owns it, so it is
// not deleted here.
void drawFreePlayPicture(float x, float y)
{
    // Engraved into the wood like the labels around it.
    Bitmap* piece = gGameGraphics ? gGameGraphics->freePlayPicture : nullptr;
    gScoreBoard.compose(piece, static_cast<int>(x), static_cast<int>(y), 1.0f, true);
}

void drawPictureIntoScoreBoard(const char* fileName, float x, float y)
{
    // The loaded bitmap lives only for this call; it is deleted right after compose.
    Bitmap* piece = gScoreBoard.rebuilding() ? loadStretchedBitmap(fileName, 0, 0) : nullptr;
    gScoreBoard.compose(piece, static_cast<int>(x), static_cast<int>(y), 1.0f);
    delete piece;
}
