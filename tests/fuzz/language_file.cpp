// A language's text file ("english.txt", "german.txt", ...), loaded as the language menu loads it
// (setLanguage). The input is the English file and a translation. What the game loaded is held against the
// test-side reader of language files (tests/content/TextCatalogue.cpp), which reads the file on its own: every
// line that is no comment is one text, in order, with "\n" made a line break; asking for any other id gives "?".
#include "Core/Language.h"
#include "tests/content/TextCatalogue.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

std::string bytesOf(const String& text) { return std::string(text.c_str(), size_t(text.length())); }

void checkLoaded(const char* fileName, const std::string& bytes)
{
    LanguageFile file = readLanguageFile(fileName);
    if (!file.opened)
        fuzzFailure("language_file", std::string("the reader could not open ") + fileName);
    // The reader stops at the last line feed; the game keeps the empty text after it.
    std::vector<std::string> expected = file.texts;
    if (!bytes.empty() && bytes.back() == '\n')
        expected.push_back(std::string());
    if (gLanguage->texts.size() != int(expected.size()))
        fuzzFailure("language_file", std::string(fileName) + ": " + std::to_string(gLanguage->texts.size()) +
                                         " texts loaded, the file has " + std::to_string(expected.size()));
    for (int i = 0; i < int(expected.size()); ++i) {
        if (bytesOf(gLanguage->texts[i]) != expected[size_t(i)] || bytesOf(getText(i)) != expected[size_t(i)])
            fuzzFailure("language_file", std::string(fileName) + ": text " + std::to_string(i) +
                                             " differs from the file's");
        formatSignature(gLanguage->texts[i]);
    }
    if (!(getText(int(expected.size())) == "?") || !(getText(-1) == "?"))
        fuzzFailure("language_file", "an id outside the file gave a text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    int language = 1 + input.byte() % (kLanguageCount - 1);
    std::string english = input.part(1 << 16);
    std::string translation = input.rest();
    const std::string translationFile = std::string(gLanguageNames[language]) + ".txt";
    writeFuzzFile("english.txt", english);
    writeFuzzFile(translationFile.c_str(), translation);

    for (int id : {int(kEnglish), language}) {
        setLanguage(id);
        if (id == kEnglish)
            checkLoaded("english.txt", english);
        else
            checkLoaded(translationFile.c_str(), translation);
        getLanguageName();
        formatDurationText(125);
    }
    return 0;
}
