/*
 * Tests the on-screen text field's key handling, UTF-8 stepping, scrolling, touch focus and
 * drawing, and the menu row that hosts the field. Each key is sent to onKey as a symbol, modifier
 * bits and a character, in order, through press. The one-shot shift and option keys act on the key
 * that follows them. After edits, the whole helper checks the field's cursor, first-visible offset
 * and text, measuring width in the same font and size the fields are built with. Focus lives in
 * the global gKeyReceiver, which the fixture clears before and after each test so no field holds
 * it into the next.
 */
#include <SDL/SDL_keysym.h>

#include <string>
#include <utility>
#include <vector>

#include "Core/Random.h"
#include "tests/ui/MenuPictures.h"
#include "ui/MyTextField.h"
#include "ui/TextEntryField.h"
#include "ui/TiledMenu.h"
#include "ui/Utf8Step.h"

namespace {

// Records each key code the field passes to its listener, in arrival order.
struct KeyLog : MyTextFieldCallbackI {
    void textFieldKey(int key) override { keys.push_back(key); }
    std::vector<int> keys;
};

// One key event: the key's symbol, the modifier bits held and the character it types. mod and
// unicode default to 0, so a Key given only a symbol carries no character.
struct Key {
    int sym;
    int mod = 0;
    int unicode = 0;
};

// One-shot keys and arrows carry only their symbol, with no modifiers and no character.
const Key kShift{MyTextField::KeyLeftShift};
const Key kOption{MyTextField::KeyLeftAlt};
const Key kBack{MyTextField::KeyBackspace};
const Key kLeft{MyTextField::KeyLeft};
const Key kRight{MyTextField::KeyRight};

// When any shift bit is in mod the character is the capital: letter('a', KMOD_LSHIFT) gives sym
// 'a' and unicode 'a' - 'a' + 'A' = 'A'. Only lowercase letters yield a meaningful capital.
Key letter(char c, int mod = 0)
{
    return Key{c, mod, mod & KMOD_SHIFT ? c - 'a' + 'A' : c};
}

class MyTextFieldTest : public MenuTestFolder {
protected:
    void SetUp() override
    {
        MenuTestFolder::SetUp();
        // A field left focused by an earlier test could otherwise receive keys here.
        gKeyReceiver = nullptr;
    }
    void TearDown() override
    {
        gKeyReceiver = nullptr;
        MenuTestFolder::TearDown();
    }

    // Each key goes in as a press (third argument true), in the order given.
    static void press(MyTextField& field, const std::vector<Key>& keys)
    {
        for (const Key& k : keys)
            field.onKey(k.sym, k.mod, true, k.unicode);
    }

    // Measures text as the fields draw it, Helvetica-Bold at 16 with wrap mode 2, and returns 0
    // for an empty string rather than what the measure reports.
    static int widthOf(const std::string& text)
    {
        TextStyle style;
        style.wrapMode = 2;
        style.fontName = "Helvetica-Bold";
        TextSize size{0, 0};
        measureWrappedText(&size, text.c_str(), 16, style, -1, -1);
        return text.empty() ? 0 : size.width;
    }

    // The field's state is whole: both positions on character boundaries, the text and what is shown valid
    // UTF-8, the cursor inside the text and in sight.
    static ::testing::AssertionResult whole(const MyTextField& field)
    {
        const std::string& text = field.textBytes();
        // The cursor counts from the first visible byte, so its place in the whole text is the
        // sum.
        const int pos = field.firstVisible + field.cursor;
        if (!isValidUtf8(text) || !isValidUtf8(field.visibleText()))
            return ::testing::AssertionFailure() << "invalid UTF-8 in \"" << text << "\"";
        if (field.cursor < 0 || field.firstVisible < 0 || pos > (int)text.size())
            return ::testing::AssertionFailure() << "cursor " << field.cursor << " first " << field.firstVisible;
        // A prefix that ends inside a character is itself invalid UTF-8, so this catches either
        // position landing mid-character.
        if (!isValidUtf8(text.substr(0, pos)) || !isValidUtf8(text.substr(0, field.firstVisible)))
            return ::testing::AssertionFailure() << "a position inside a character in \"" << text << "\"";
        // In sight means the text from the first visible byte up to the cursor is narrower than
        // the field; a cursor at 0 always passes.
        if (field.cursor > 0 && widthOf(text.substr(field.firstVisible, field.cursor)) >= field.fieldWidth)
            return ::testing::AssertionFailure() << "cursor out of sight";
        return ::testing::AssertionSuccess();
    }
};

TEST(Utf8StepTest, StepsOverWholeCharacters)
{
    const std::string text = "a\xC3\xA4\xE2\x82\xAC" "b\xF0\x9F\x98\x80";  // a ä € b 😀
    struct Case {
        int pos, before, after;
    } cases[] = {{0, 0, 1}, {1, 1, 2}, {3, 2, 3}, {6, 3, 1}, {7, 1, 4}, {11, 4, 0}};
    // Each case gives a byte position and the byte lengths of the characters just before and after
    // it: at 3, after the two-byte character, 2 before and 3 after; at 11, the end, 0 after.
    for (const Case& c : cases) {
        EXPECT_EQ(c.before, utf8LengthBefore(text, c.pos)) << c.pos;
        EXPECT_EQ(c.after, utf8LengthAfter(text, c.pos)) << c.pos;
    }
    EXPECT_TRUE(isValidUtf8(text));
    // Cutting after byte 2 splits the two-byte character, and dropping the first two bytes starts
    // inside it, so both halves are invalid.
    EXPECT_FALSE(isValidUtf8(text.substr(0, 2)));
    EXPECT_FALSE(isValidUtf8(text.substr(2)));
    // Damaged bytes still move on one at a time.
    EXPECT_EQ(1, utf8LengthAfter("\x80x", 0));
    EXPECT_EQ(1, utf8LengthBefore("x\xC3", 2));
}

TEST_F(MyTextFieldTest, KeysMakeTheRightCharacters)
{
    // The cases cover one-shot and held modifiers, the option layer, characters taken from the
    // key's unicode value, keys that must insert nothing, and editing at the cursor.
    struct Case {
        const char* name;
        std::vector<Key> keys;
        const char* text;
    } cases[] = {
        {"shift applies to one letter", {kShift, letter('a'), letter('a')}, "Aa"},
        {"shift held", {kShift, letter('a', KMOD_LSHIFT), letter('a', KMOD_LSHIFT)}, "AA"},
        {"option h", {kOption, letter('h')}, "\xE2\x82\xAC"},
        {"option h, backspace", {kOption, letter('h'), kBack}, ""},
        {"later one-shot wins: shift", {kOption, kShift, letter('o')}, "O"},
        {"later one-shot wins: option", {kShift, kOption, letter('o')}, "\xC3\x96"},
        {"option s is sharp s", {kOption, letter('s')}, "\xC3\x9F"},
        {"Alt held", {kOption, letter('s', KMOD_LALT), letter('u', KMOD_LALT)}, "\xC3\x9F\xC3\xBC"},
        {"option comma", {kOption, Key{','}, Key{','}}, "&,"},
        {"space and full stop", {letter('a'), Key{' ', 0, ' '}, Key{'.', 0, '.'}}, "a ."},
        {"backspace on empty", {kBack, kBack}, ""},
        {"digits from the key's character", {Key{'1', 0, '1'}, Key{'0', 0, '0'}, Key{'9', 0, '9'}}, "109"},
        {"@ from its key or shifted 2", {Key{'2', KMOD_LSHIFT, '@'}, Key{MyTextField::KeyAt, 0, '@'}}, "@@"},
        {"shifted digits type their signs", {Key{'3', KMOD_LSHIFT, '#'}, Key{'1', KMOD_LSHIFT, '!'}}, "#!"},
        {"accented letters of a desktop keyboard",
         {Key{252, 0, 0xFC}, Key{233, 0, 0xE9}, Key{241, KMOD_LSHIFT, 0xD1}, Key{0, 0, 0x153}},
         "\xC3\xBC\xC3\xA9\xC3\x91\xC5\x93"},
        {"signs of Latin-1", {Key{215, 0, 0xD7}, Key{0, 0, 0xA7}}, "\xC3\x97\xC2\xA7"},
        {"controls and characters the font lacks insert nothing",
         {Key{9, 0, 9}, Key{127, 0, 127}, Key{0, 0, 0x85}, Key{0, 0, 0x4E2D}, Key{0, 0, 0xD800}}, ""},
        {"a letter key that types something else (AltGr e)", {Key{'e', KMOD_MODE, 0x20AC}}, "\xE2\x82\xAC"},
        {"Return inserts nothing", {letter('a'), Key{MyTextField::KeyReturn, 0, 13}}, "a"},
        {"insert in the middle", {letter('a'), letter('c'), kLeft, letter('b')}, "abc"},
        {"delete in the middle", {letter('a'), kOption, letter('h'), letter('c'), kLeft, kBack}, "ac"},
        {"left at the start stays", {letter('a'), kLeft, kLeft, letter('b')}, "ba"},
        {"right past the end stays", {letter('a'), kRight, kRight, letter('b')}, "ab"},
    };
    // Each case starts from a fresh, empty 150 px field, so no modifier state leaks between cases;
    // any one-shot shift must be used up by the end.
    for (const Case& c : cases) {
        MyTextField field(nullptr, "Helvetica-Bold", 16, "", 150, 28, false);
        press(field, c.keys);
        EXPECT_EQ(std::string(c.text), field.textBytes()) << c.name;
        EXPECT_TRUE(whole(field)) << c.name;
        EXPECT_EQ(0, field.shiftOnce) << c.name;
    }
}

// A desktop keyboard (US layout) typing text as a player does: Shift pressed for capitals and signs, held while
// the key comes, released before the next.
std::vector<Key> typedOnADesktop(const std::string& text)
{
    // Each sign sits at the same index as its unshifted US key: '?' at index 4 pairs with '/'.
    const std::string shiftedSigns = "!:()?\"";
    const std::string theirKeys = "1;90/'";
    std::vector<Key> keys;
    for (char c : text) {
        const size_t sign = shiftedSigns.find(c);
        // Capitals and shifted signs send the one-shot shift and then the key with KMOD_LSHIFT
        // held, so the field gets shift twice over; any other character goes as its own key,
        // typing itself.
        if (c >= 'A' && c <= 'Z') {
            keys.push_back(kShift);
            keys.push_back(letter((char)(c - 'A' + 'a'), KMOD_LSHIFT));
        } else if (sign != std::string::npos) {
            keys.push_back(kShift);
            keys.push_back(Key{theirKeys[sign], KMOD_LSHIFT, c});
        } else {
            keys.push_back(Key{c, 0, c});
        }
    }
    return keys;
}

TEST_F(MyTextFieldTest, ADesktopKeyboardTypesPunctuationAsItIs)
{
    // In the last case the option one-shot is spent on the slash key, which types its own sign, so
    // the o after it stays plain.
    struct Case {
        std::vector<Key> keys;
        const char* text;
    } cases[] = {
        {typedOnADesktop("Jean-Luc O'Brien"), "Jean-Luc O'Brien"},
        {typedOnADesktop("a:b"), "a:b"},
        {typedOnADesktop("(x)"), "(x)"},
        {typedOnADesktop("!k"), "!k"},  // the sign ends the shift: no capital after it
        {typedOnADesktop("Is it 6,000? Yes!"), "Is it 6,000? Yes!"},
        {{kOption, letter('p')}, "-"},  // the option column still works
        {{kShift, Key{'1', KMOD_LSHIFT, '!'}, kOption, Key{'/', 0, '/'}, letter('o')}, "!/o"},
    };
    // Both one-shot flags must be spent at the end: the shift sent before each capital or sign is
    // used by that key and not carried to the next.
    for (const Case& c : cases) {
        MyTextField field(nullptr, "Helvetica-Bold", 16, "", 400, 28, false);
        press(field, c.keys);
        EXPECT_EQ(std::string(c.text), field.textBytes());
        EXPECT_EQ(0, field.shiftOnce + field.optionOnce) << c.text;
    }
}

// The comma and full-stop keys type what the layout puts on them: Shift gives "?" on a French keyboard, ";" and
// ":" on a German one. Their own signs and the option layer's comma stay.
TEST_F(MyTextFieldTest, CommaAndFullStopKeysTypeTheLayoutsSign)
{
    struct Case {
        const char* name;
        std::vector<Key> keys;
        const char* text;
    } cases[] = {
        {"French Shift+comma", {kShift, Key{',', KMOD_LSHIFT, '?'}}, "?"},
        {"German Shift+comma", {kShift, Key{',', KMOD_LSHIFT, ';'}}, ";"},
        {"German Shift+full stop", {kShift, Key{'.', KMOD_LSHIFT, ':'}}, ":"},
        {"plain comma and full stop", {Key{',', 0, ','}, Key{'.', 0, '.'}}, ",."},
        {"keys with no character", {Key{','}, Key{'.'}}, ",."},
        {"option comma", {kOption, Key{',', 0, ','}}, "&"},
        {"Alt held on comma", {Key{',', KMOD_LALT, ','}}, "&"},
        {"a sign ends the shift", {kShift, Key{'.', KMOD_LSHIFT, ':'}, letter('a')}, ":a"},
    };
    // The expected texts show that a shifted key types its unicode value, a key with no character
    // falls back to its own sign, and option or a held Alt turns the comma into '&'.
    for (const Case& c : cases) {
        MyTextField field(nullptr, "Helvetica-Bold", 16, "", 150, 28, false);
        press(field, c.keys);
        EXPECT_EQ(std::string(c.text), field.textBytes()) << c.name;
        EXPECT_EQ(0, field.shiftOnce + field.optionOnce) << c.name;
    }
}

TEST_F(MyTextFieldTest, ListenerHearsEveryKey)
{
    KeyLog log;
    MyTextField field(&log, "Helvetica-Bold", 16, "", 150, 28, false);
    press(field, {kShift, letter('a'), Key{MyTextField::KeyReturn, 0, 13}, kBack, Key{999}});
    // The listener gets each key's symbol, not its character, in press order, including keys that
    // edit nothing. So KeyLeftShift, KeyReturn and KeyBackspace must equal 304, 13 and 8 for this
    // to pass.
    EXPECT_EQ((std::vector<int>{304, 'a', 13, 8, 999}), log.keys);
}

TEST_F(MyTextFieldTest, APresetIsReplacedByTheFirstKeyThatEdits)
{
    struct Case {
        const char* name;
        std::vector<Key> keys;
        const char* text;
    } cases[] = {
        {"letter", {letter('a'), letter('b')}, "ab"},
        {"shift and arrows keep the preset", {kShift, kLeft, kRight}, "Tap to enter"},
        {"shifted letter after arrows", {kLeft, kShift, letter('k')}, "K"},
        {"backspace clears it", {kBack}, ""},
        {"backspace then letters", {kBack, letter('x')}, "x"},
    };
    for (const Case& c : cases) {
        MyTextField field(nullptr, "Helvetica-Bold", 16, "Tap to enter", 150, 28, false);
        // With showsPreset set, the cases expect shift and arrows to leave the initial text while
        // a letter or backspace first empties it.
        field.showsPreset = 1;
        press(field, c.keys);
        EXPECT_EQ(std::string(c.text), field.textBytes()) << c.name;
    }
    MyTextField typed(nullptr, "Helvetica-Bold", 16, "kim", 150, 28, false);
    press(typed, {letter('a')});
    EXPECT_EQ("akim", typed.textBytes()) << "a typed text is kept (the cursor starts at its front)";
}

TEST_F(MyTextFieldTest, LeftArrowAtTheScrolledEdgeScrollsBackOneCharacter)
{
    // A 60 px field overflows after a few letters, so typing sixteen scrolls firstVisible past 0.
    MyTextField field(nullptr, "Helvetica-Bold", 16, "", 60, 28, false);
    for (char c : std::string("abcdefghijklmnop"))
        press(field, {letter(c)});
    ASSERT_GT(field.firstVisible, 0) << "the field scrolled";
    const int first = field.firstVisible;
    // Forty presses exceed the sixteen characters typed, and the loop stops once the cursor
    // reaches 0.
    for (int i = 0; i < 40 && field.cursor > 0; i++)
        press(field, {kLeft});
    EXPECT_EQ(0, field.cursor);
    EXPECT_EQ(first, field.firstVisible);
    // At the visible left edge, one more Left scrolls the view back a character instead of moving
    // the cursor.
    press(field, {kLeft});
    EXPECT_EQ(first - 1, field.firstVisible);
    EXPECT_EQ(0, field.cursor);
    // Back over a three-byte character in one step.
    MyTextField euros(nullptr, "Helvetica-Bold", 16, "", 60, 28, false);
    // Each option-h press types a three-byte character, so the scroll back must move firstVisible
    // by 3 bytes, not 1.
    for (int i = 0; i < 12; i++)
        press(euros, {kOption, letter('h')});
    ASSERT_GT(euros.firstVisible, 0);
    for (int i = 0; i < 40 && euros.cursor > 0; i++)
        press(euros, {kLeft});
    const int firstEuro = euros.firstVisible;
    press(euros, {kLeft});
    EXPECT_EQ(firstEuro - 3, euros.firstVisible);
    EXPECT_TRUE(whole(euros));
}

TEST_F(MyTextFieldTest, MultibyteInsertionOverflowingTheFieldKeepsTheCursorAfterIt)
{
    // Each option-a press adds a two-byte character at the end of a 50 px field. However far this
    // scrolls, the cursor must sit just past the new character's bytes.
    MyTextField field(nullptr, "Helvetica-Bold", 16, "", 50, 28, false);
    for (int i = 0; i < 10; i++) {
        press(field, {kOption, letter('a')});
        const std::string& text = field.textBytes();
        const int pos = field.firstVisible + field.cursor;
        EXPECT_EQ((int)text.size(), pos) << "typing at the end leaves the cursor at the end";
        EXPECT_EQ("\xC3\xA4", text.substr(pos - 2, 2));
        ASSERT_TRUE(whole(field)) << i;
    }
    // Ten such characters overflow 50 px, so the view must have scrolled.
    EXPECT_GT(field.firstVisible, 0);
}

TEST_F(MyTextFieldTest, MixedEditingInANarrowFieldStaysValidAtEveryStep)
{
    // The moves mix option-layer characters, plain and shifted letters, a digit, a space, arrows
    // and backspace, so inserts and deletes land at varied cursor positions.
    const std::vector<std::vector<Key>> moves = {
        {kOption, letter('h')}, {kOption, letter('a')}, {kOption, letter('s')}, {kOption, kShift, letter('o')},
        {letter('x')},          {kShift, letter('q')}, {kLeft},               {kRight},
        {kBack},                {Key{'7', 0, '7'}},    {Key{' ', 0, ' '}},     {kOption, letter('o')},
    };
    int scrolledSteps = 0;
    for (unsigned seed = 1; seed <= 20; seed++) {
        // Widths run from 43 to 100 px, varying where scrolling begins.
        MyTextField field(nullptr, "Helvetica-Bold", 16, "", 40 + (int)seed * 3, 28, false);
        // A fixed seed multiplier and a linear congruential step make every run replay the same
        // 150 moves; the state's high bits pick each move.
        unsigned state = seed * 2654435761u;
        for (int step = 0; step < 150; step++) {
            state = state * 1103515245u + 12345u;
            press(field, moves[(state >> 16) % moves.size()]);
            ASSERT_TRUE(whole(field)) << "seed " << seed << " step " << step;
            scrolledSteps += field.firstVisible > 0;
        }
    }
    // Over the 3000 steps, more than 1000 must be taken while scrolled, or the checks would mostly
    // exercise an unscrolled field.
    EXPECT_GT(scrolledSteps, 1000) << "the sequences must run the field scrolled";
}

TEST_F(MyTextFieldTest, BackspaceWhileScrolledKeepsTheViewOnWholeCharacters)
{
    MyTextField field(nullptr, "Helvetica-Bold", 16, "", 50, 28, false);
    // Eight rounds of a three-byte and a one-byte character overflow the 50 px field.
    for (int i = 0; i < 8; i++)
        press(field, {kOption, letter('h'), letter('a')});
    ASSERT_GT(field.firstVisible, 0);
    // Sixteen presses match the sixteen characters typed, so each backspace must remove a whole
    // character and the last must leave the text empty and unscrolled.
    for (int i = 0; i < 16; i++) {
        const int length = (int)field.textBytes().size();
        press(field, {kBack});
        EXPECT_LT((int)field.textBytes().size(), length);
        ASSERT_TRUE(whole(field)) << i;
    }
    EXPECT_EQ("", field.textBytes());
    EXPECT_EQ(0, field.firstVisible);
}

TEST_F(MyTextFieldTest, TapInsideTakesTheKeyboardAndOutsideGivesItUp)
{
    MyTextField field(nullptr, "Helvetica-Bold", 16, "abc", 150, 28, false);
    // Rendering at (40, 100) gives the field the screen position the touches below are aimed at.
    field.render(40, 100, 1.0f, -1.0f, 1.0f, 0.0f, false);
    // A press one pixel past the width of "a" lands on the second character, so the cursor goes to
    // 1.
    EXPECT_EQ(-1, field.handleTouch(TouchDown, 40 + widthOf("a") + 1, 110, nullptr));
    EXPECT_EQ(&field, gKeyReceiver);
    EXPECT_EQ(1, field.focused);
    EXPECT_EQ(1, field.cursor) << "the cursor goes to the character under the finger";
    EXPECT_EQ(-1, field.handleTouch(TouchDown, 40 + widthOf("abc") + 20, 110, nullptr));
    EXPECT_EQ(3, field.cursor) << "beyond the text: at its end";
    field.handleTouch(TouchMove, 5, 5, nullptr);
    field.handleTouch(TouchUp, 5, 5, nullptr);
    EXPECT_EQ(&field, gKeyReceiver) << "only presses count";
    field.handleTouch(TouchDown, 5, 5, nullptr);
    EXPECT_EQ(nullptr, gKeyReceiver);
    EXPECT_EQ(0, field.focused);
    EXPECT_EQ("abc", field.textBytes()) << "the text stays";

    // Another field's tap outside leaves the holder alone.
    MyTextField other(nullptr, "Helvetica-Bold", 16, "", 150, 28, false);
    other.render(40, 300, 1.0f, -1.0f, 1.0f, 0.0f, false);
    // The first field's press inside refocuses it. The other field, drawn at y 300, sees the same
    // point as outside but must not clear a holder that is not itself.
    field.handleTouch(TouchDown, 50, 110, nullptr);
    other.handleTouch(TouchDown, 50, 110, nullptr);
    EXPECT_EQ(&field, gKeyReceiver);
}

TEST_F(MyTextFieldTest, HiddenFieldIgnoresTapsAndADeletedFieldLetsGoOfTheKeyboard)
{
    MyTextField* field = new MyTextField(nullptr, "Helvetica-Bold", 16, "abc", 150, 28, false);
    field->render(40, 100, 1.0f, -1.0f, 1.0f, 0.0f, false);
    // While this flag is set the press is ignored; clearing it lets the same press take focus.
    field->setRenderFlag(true);
    field->handleTouch(TouchDown, 50, 110, nullptr);
    EXPECT_EQ(nullptr, gKeyReceiver);
    field->setRenderFlag(false);
    field->handleTouch(TouchDown, 50, 110, nullptr);
    EXPECT_EQ(field, gKeyReceiver);
    delete field;
    EXPECT_EQ(nullptr, gKeyReceiver) << "no key may reach a deleted field";
}

TEST_F(MyTextFieldTest, CursorBlinksAndHiddenFieldDrawsNothing)
{
    // cursorShown takes a millisecond clock: shown in the first 500 ms of each second and hidden
    // in the next, so 499 shows, 500 hides and 1000 shows again.
    EXPECT_TRUE(MyTextField::cursorShown(0));
    EXPECT_TRUE(MyTextField::cursorShown(499));
    EXPECT_FALSE(MyTextField::cursorShown(500));
    EXPECT_TRUE(MyTextField::cursorShown(1000));
    // 0xFFFFFFF0 + 20 wraps in unsigned arithmetic to 4, inside a shown half-second.
    EXPECT_TRUE(MyTextField::cursorShown(0xFFFFFFF0u + 20u)) << "a wrapped clock shows it again";

    MyTextField field(nullptr, "Helvetica-Bold", 16, "WWW", 150, 28, true);
    field.render(40, 100, 1.0f, -1.0f, 1.0f, 0.0f, false);
    EXPECT_TRUE(pixelNear(pixel(50, 114), RGBA{0, 0, 0, 255}));
    field.setRenderFlag(false);
    clearFrame(0, 0, 0, 1);
    field.render(40, 100, 1.0f, -1.0f, 1.0f, 0.0f, false);
    // Pixels with red above 128 inside the text's box count as drawn text.
    int lit = 0;
    for (int x = 40; x < 40 + widthOf("WWW"); x++)
        for (int y = 100; y < 128; y++)
            lit += pixel(x, y).r > 128;
    EXPECT_GT(lit, 20) << "the text shows";
}

// A highlighted field lies over a red tint with its text still on it; unhighlighted it is plain again.
TEST_F(MyTextFieldTest, AHighlightedFieldShowsItsTextOverAWarningTint)
{
    MyTextField field(nullptr, "Helvetica-Bold", 16, "WWW", 150, 28, false);
    // Each draw clears to black, renders at (40, 100), and returns the pixel at (180, 114), right
    // of the text yet inside the 150 px field, with the count of bright-green pixels over the
    // text.
    auto drawn = [&field]() {
        clearFrame(0, 0, 0, 1);
        field.render(40, 100, 1.0f, -1.0f, 1.0f, 0.0f, false);
        int textLit = 0;
        for (int x = 40; x < 40 + widthOf("WWW"); x++)
            for (int y = 100; y < 128; y++)
                textLit += pixel(x, y).g > 128;
        return std::make_pair(pixel(180, 114), textLit);
    };
    const auto plain = drawn();
    field.setHighlighted(true);
    const auto marked = drawn();
    field.setHighlighted(false);
    const auto again = drawn();
    EXPECT_TRUE(pixelNear(plain.first, RGBA{0, 0, 0, 255}));
    // Red must exceed green by more than 40 at the sample point to count as the tint.
    EXPECT_GT(marked.first.r, marked.first.g + 40) << "red beside the text";
    EXPECT_GT(marked.second, 20) << "the text shows over the tint";
    EXPECT_TRUE(pixelNear(again.first, RGBA{0, 0, 0, 255}));
}

class TextEntryFieldTest : public MyTextFieldTest {
protected:
    void SetUp() override
    {
        MyTextFieldTest::SetUp();
        // The menu pictures are linked before any test builds a menu row.
        linkMenuPictures();
    }
};

struct EntryMenu : TiledMenu {
    // The menu is built in its constructor, and the tests read entry straight afterwards, relying
    // on that build having run addContents.
    EntryMenu(bool readOnly, bool reveal) : TiledMenu(512, 512, 512, 256), readOnly(readOnly), reveal(reveal)
    {
        build(0, true, 50);
    }
    void addContents() override
    {
        entry = addTextEntryField(0, "Name", "Kim", readOnly);
        // With this 20 px label, the tests expect the field to be 170 - 20 px wide and to sit 93 +
        // 20 px right of the row.
        entry->labelWidth = 20;
        // The field then stays hidden until the menu has drawn settled frames.
        entry->revealWhenSettled = reveal ? 1 : 0;
    }
    bool readOnly, reveal;
    TextEntryField* entry = nullptr;
};

TEST_F(TextEntryFieldTest, ReadOnlyRowHasNoFieldAndIgnoresTouches)
{
    EntryMenu menu(true, false);
    EXPECT_EQ(nullptr, menu.entry->field.get());
    bool consumed = false;
    // A press where an editable row's field would lie returns -1 and takes no keyboard.
    EXPECT_EQ(-1, menu.entry->handleTouch(TouchDown, menu.entry->x + 150, menu.entry->y + 20, &consumed));
    EXPECT_EQ(nullptr, gKeyReceiver);
}

TEST_F(TextEntryFieldTest, EditableRowMakesAFieldBesideTheLabel)
{
    EntryMenu menu(false, false);
    MyTextField* field = menu.entry->field.get();
    ASSERT_NE(nullptr, field);
    EXPECT_EQ(170 - 20, field->width());
    EXPECT_EQ(28, field->height());
    EXPECT_EQ("Kim", field->textBytes());
    EXPECT_EQ(0, field->hidden);
    menu.render();
    // The field's position is checked only after a render; the offsets follow from the 20 px label
    // width.
    EXPECT_EQ(menu.entry->x + 93 + 20, field->x);
    EXPECT_EQ(menu.entry->y + 10, field->y);
    // A tap on the field through the menu gives it the keyboard.
    EXPECT_EQ(-1, menu.handleTouch(TouchDown, field->x + 5, field->y + 5));
    EXPECT_EQ(field, gKeyReceiver);
    // The inset is darker than the rest of the field picture, with a black line under it.
    const RGBA inset = pixel(menu.entry->x + 250, menu.entry->y + 20);
    const RGBA rim = pixel(menu.entry->x + 250, menu.entry->y + 5);
    EXPECT_LT(inset.r, rim.r);
}

TEST_F(TextEntryFieldTest, FieldRevealedOnlyOnceTheMenuHasSettled)
{
    EntryMenu menu(false, true);
    MyTextField* field = menu.entry->field.get();
    ASSERT_NE(nullptr, field);
    EXPECT_EQ(1, field->hidden);
    // Half scale stands for a menu still zooming, and the field must stay hidden then.
    menu.inner.scaleX = 0.5f;
    menu.render();
    EXPECT_EQ(1, field->hidden);
    menu.inner.scaleX = 1.0f;
    menu.render();
    EXPECT_EQ(1, field->hidden) << "the last frame was still zooming";
    // The first full-scale frame follows a zoomed one, so the field is revealed only on the
    // second.
    menu.render();
    EXPECT_EQ(0, field->hidden);
}

}  // namespace

// A row marked before its keyboard field is made hands the mark on to it; a mark taken back reaches the field.
TEST_F(TextEntryFieldTest, TheRowsHighlightReachesItsFieldWhenEverItIsMade)
{
    // The row gets its own atlas and no menu, and the highlight is set before its field exists.
    SpriteSheet atlas(512, 512, false);
    TextEntryField row(&atlas, "Name", "Kim", false);
    row.setHighlighted(true);
    // Only after this call does row.field exist, as the assertion below checks, and it must pick
    // up the earlier mark.
    row.setPosition(10, 20, 10.0f, 20.0f);
    ASSERT_NE(nullptr, row.field.get());
    EXPECT_EQ(1, row.field->highlighted);
    row.setHighlighted(false);
    EXPECT_EQ(0, row.field->highlighted);
}
