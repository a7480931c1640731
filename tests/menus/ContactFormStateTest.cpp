/*
 * Checks how ContactFormState stores the contact form and reads it back. save() writes a tag, the
 * e-mail text, the feedback text, a subscribe byte and a closing tag. load() fills in whatever it
 * can read and returns true only for a whole file, and clearStoredFeedback() rewrites the file
 * with the feedback emptied. formFieldValue() is the rule that turns a shown preset into an empty
 * text before it is stored. The global gSaveSuppressed blocks both save() and
 * clearStoredFeedback(), and it is reset after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/MemoryStream.h"
#include "FileBuilder.h"
#include "menus/ContactFormState.h"
#include "settings/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/StdString.h"

namespace {

const char* kFile = "contactMenuState.dat";


class ContactFormStateTest : public TempFolderTest {
protected:
    // NothingIsWrittenWhileSavingIsSuppressed sets this global flag; without the reset it would
    // block saves in every later test.
    void TearDown() override
    {
        gSaveSuppressed = false;
        TempFolderTest::TearDown();
    }

    // The expected bytes of a stored form, in the order load() reads them; subscribe goes in as a
    // single byte, 0 or 1.
    std::string fileOf(const std::string& email, const std::string& feedback, int subscribe)
    {
        return FileBuilder().tag().text(email).text(feedback).byte(subscribe).tag().bytes();
    }
};

TEST_F(ContactFormStateTest, TheFormIsStoredInItsLayoutAndComesBack)
{
    ContactFormState form;
    form.email = "me@example.org";
    // The length is passed explicitly so the newline is stored as part of the text, and the loaded
    // text must match it byte for byte.
    form.feedback = String("two\nlines", 9);
    form.subscribe = false;
    ASSERT_TRUE(form.save());
    EXPECT_EQ(readFile(kFile), fileOf("me@example.org", "two\nlines", 0));

    ContactFormState loaded;
    EXPECT_TRUE(loaded.load());
    EXPECT_EQ(str(loaded.email), "me@example.org");
    EXPECT_EQ(str(loaded.feedback), "two\nlines");
    EXPECT_FALSE(loaded.subscribe);
}

TEST_F(ContactFormStateTest, AnUntouchedFormStoresTwoEmptyTexts)
{
    ContactFormState form;
    // With the flag set, both fields yield empty texts; subscribe keeps its default of true, hence
    // the byte 1 below.
    form.email = formFieldValue(kEmailPreset, true, kEmailPreset);
    form.feedback = formFieldValue(kFeedbackPreset, true, kFeedbackPreset);
    ASSERT_TRUE(form.save());
    EXPECT_EQ(readFile(kFile), fileOf("", "", 1));
}

TEST_F(ContactFormStateTest, APresetIsNoValue)
{
    // formFieldValue(text, flag, preset) gives an empty text when the flag is set, or when the
    // text equals the preset even with the flag clear; any other text is kept as typed.
    EXPECT_EQ(str(formFieldValue("typed", false, kEmailPreset)), "typed");
    EXPECT_EQ(str(formFieldValue("typed", true, kEmailPreset)), "") << "the flag decides";
    EXPECT_EQ(str(formFieldValue(kFeedbackPreset, false, kFeedbackPreset)), "") << "a preset stored as if typed";
    EXPECT_EQ(str(formFieldValue("Tap to enter", false, kFeedbackPreset)), "Tap to enter");
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::string email;
    std::string feedback;
    bool whole;   // what load() says
};

// The file as the game's own writer stores the two texts.
std::string writtenForm(const std::string& email, const std::string& feedback)
{
    // Goes through write() rather than FileBuilder, so the length limits are checked on the bytes
    // the class itself produces.
    ContactFormState form;
    form.email = String(email.c_str(), static_cast<int>(email.size()));
    form.feedback = String(feedback.c_str(), static_cast<int>(feedback.size()));
    MemoryStreamOut out;
    form.write(out);
    return std::string(out.data(), static_cast<size_t>(out.size()));
}

TEST_F(ContactFormStateTest, WhatCannotBeReadStaysEmpty)
{
    // 999,999 is the longest text these cases show load() accepting; 1,000,000 and -1 are lengths
    // it rejects.
    const std::string longestEmail(999999, 'e');
    const std::string longestFeedback(999999, 'f');
    // The cases also show how far reading goes on after a fault. A bad feedback length keeps the
    // address read before it. A bad address length is skipped, and the feedback after it is still
    // read. A cut file keeps whatever was whole, and a foreign opening tag yields nothing. Stored
    // presets still count as whole but come back empty. The cut at 4 + 4 + 3 + 4 + 2 = 17 bytes
    // ends two bytes into the five of "hello".
    const ReadCase cases[] = {
        {"whole", FileBuilder().tag().text("a@b.c").text("hello").byte(1).tag().bytes(), "a@b.c", "hello", true},
        {"feedback length above 999,999 keeps the address",
         FileBuilder().tag().text("abc").int32(1000000).raw("xyz").byte(1).tag().bytes(), "abc", "", false},
        {"negative feedback length", FileBuilder().tag().text("abc").int32(-1).bytes(), "abc", "", false},
        {"bad address length: the feedback is read after it",
         FileBuilder().tag().int32(1000000).text("hi").byte(0).tag().bytes(), "", "hi", false},
        {"cut inside the feedback", FileBuilder().tag().text("abc").text("hello").cut(4 + 4 + 3 + 4 + 2).bytes(), "abc",
         "", false},
        {"cut after the feedback", FileBuilder().tag().text("abc").text("hello").bytes(), "abc", "hello", false},
        {"wrong end tag", FileBuilder().tag().text("abc").text("hello").byte(1).raw("20rf").bytes(), "abc", "hello",
         false},
        {"foreign tag", FileBuilder().raw("20rf").text("abc").text("hello").byte(1).tag().bytes(), "", "", false},
        {"stored presets", FileBuilder().tag().text(kEmailPreset).text(kFeedbackPreset).byte(1).tag().bytes(), "", "",
         true},
        {"empty file", "", "", "", false},
        // The ends of a text's length, as the game writes them, and the value just past the low one.
        {"e-mail and feedback lengths 0", writtenForm("", ""), "", "", true},
        {"e-mail and feedback lengths 999,999", writtenForm(longestEmail, longestFeedback), longestEmail,
         longestFeedback, true},
        {"e-mail length -1: the feedback is read after it",
         FileBuilder().tag().int32(-1).text("hello").byte(1).tag().bytes(), "", "hello", false},
    };
    // Every case writes the file afresh and loads into a new form, so no field carries over from
    // the case before.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(kFile, c.bytes);
        ContactFormState form;
        EXPECT_EQ(form.load(), c.whole);
        EXPECT_EQ(str(form.email), c.email);
        EXPECT_EQ(str(form.feedback), c.feedback);
    }
    // With no file at all, load() fails and the form keeps its defaults: empty texts and subscribe
    // on.
    remove(kFile);
    ContactFormState none;
    EXPECT_FALSE(none.load());
    EXPECT_TRUE(none.email.isEmpty());
    EXPECT_TRUE(none.feedback.isEmpty());
    EXPECT_TRUE(none.subscribe);
}

TEST_F(ContactFormStateTest, AcceptedFeedbackLeavesOnlyTheAddress)
{
    // readFile answers "<missing>" for an absent file, so this shows the call created none.
    ContactFormState::clearStoredFeedback();
    EXPECT_EQ(readFile(kFile), "<missing>") << "nothing stored, nothing to clear";

    writeFile(kFile, fileOf("a@b.c", "my idea", 0));
    // Only the feedback text is emptied; the address and the subscribe byte 0 are written back as
    // they were.
    ContactFormState::clearStoredFeedback();
    EXPECT_EQ(readFile(kFile), fileOf("a@b.c", "", 0));
}

TEST_F(ContactFormStateTest, NothingIsWrittenWhileSavingIsSuppressed)
{
    // These old contents must survive both a refused save() and clearStoredFeedback().
    writeFile(kFile, "old");
    gSaveSuppressed = true;
    ContactFormState form;
    form.email = "a@b.c";
    EXPECT_FALSE(form.save());
    ContactFormState::clearStoredFeedback();
    EXPECT_EQ(readFile(kFile), "old");
}

} // namespace
