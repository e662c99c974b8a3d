// Every text a player reads quotes in its own language's marks: «…» (French « … » with no-break spaces inside),
// German „…“; never another language's marks, never a mark left open or nested.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "unit/localisation/PlayerTexts.h"

namespace bl::testing {
namespace {

// Every quote mark any of the languages might use. The apostrophe ’ is not one of them.
constexpr std::array<std::string_view, 10> kQuoteMarks = {"\u00AB", "\u00BB", "\u201E", "\u201C", "\u201D",
                                                          "\u201A", "\u2018", "\u2039", "\u203A", "\""};

// Takes an ordinary or a no-break space. The position may equal the text's length, where compare
// sees an empty piece and the answer is false; a position beyond that would throw.
bool isSpaceAt(std::string_view text, size_t at) {
    return text.compare(at, 1, " ") == 0 || text.compare(at, kNoBreakSpace.size(), kNoBreakSpace) == 0;
}
// Looks backwards from a mark. The no-break space is two bytes in UTF-8, and the position is
// unsigned, so each length is checked before it is subtracted; otherwise a mark at the start of
// the text would wrap round.
bool isSpaceBefore(std::string_view text, size_t at) {
    return (at >= 1 && text[at - 1] == ' ') ||
           (at >= kNoBreakSpace.size() &&
            text.substr(at - kNoBreakSpace.size(), kNoBreakSpace.size()) == kNoBreakSpace);
}
// Stricter than isSpaceBefore: an ordinary space does not count, which is why the French row with
// plain spaces inside the marks fails.
bool noBreakSpaceBefore(std::string_view text, size_t at) {
    return at >= kNoBreakSpace.size() && text.substr(at - kNoBreakSpace.size(), kNoBreakSpace.size()) == kNoBreakSpace;
}

// What is wrong with the quote marks of text in language, or "" when nothing is.
std::string quoteProblem(std::string_view text, LanguageList language) {
    const QuoteStyle style = quoteStyle(language);
    bool open = false;
    // Walks bytes, not characters. That is enough because a whole mark is compared each time, and
    // in UTF-8 one character's bytes never match from the middle of another.
    for (size_t at = 0; at < text.size(); ++at) {
        for (std::string_view mark : kQuoteMarks) {
            if (text.compare(at, mark.size(), mark) != 0) continue;
            if (mark == style.open) {
                // One flag is enough since nesting is refused: in «bar «Hard Code»» the second «
                // already ends the check.
                if (open) return "a quote opened inside a quote";
                const size_t inside = at + mark.size();
                // When the mark ends the text, inside equals its length; compare then sees an
                // empty piece and reports the missing space.
                if (style.spacedInside && text.compare(inside, kNoBreakSpace.size(), kNoBreakSpace) != 0)
                    return "no no-break space after the opening mark";
                if (!style.spacedInside && isSpaceAt(text, inside)) return "a space after the opening mark";
                open = true;
            } else if (mark == style.close) {
                if (!open) return "a closing mark without an opening one";
                if (style.spacedInside && !noBreakSpaceBefore(text, at))
                    return "no no-break space before the closing mark";
                if (!style.spacedInside && isSpaceBefore(text, at)) return "a space before the closing mark";
                open = false;
            } else {
                // A mark belonging to neither side of this language's style ends up here, so “ is
                // refused in English although it closes a quote in German.
                return "the mark " + std::string(mark) + " is not this language's";
            }
            // Steps over the rest of the mark, and the loop's own increment takes the last byte: «
            // has two bytes, so at grows by 1 here; „ has three, so by 2.
            at += mark.size() - 1;
            break;
        }
    }
    return open ? "a quote left open" : "";
}

TEST(QuoteMarksTest, TheCheckKnowsEachLanguagesMarks) {
    struct Case {
        LanguageList language;
        std::string text;
        bool good;
    };
    // A std::string, because the French row below joins it to plain literals with +.
    const std::string nbsp(kNoBreakSpace);
    const Case cases[] = {
        {LanguageList::English, "The «Free Tool» prototype", true},
        {LanguageList::English, "The “Free Tool” prototype", false},
        {LanguageList::Russian, "Прототип «Free Tool»", true},
        {LanguageList::Russian, "Прототип « Free Tool »", false},
        {LanguageList::Deutsch, "Der „Free Tool“-Prototyp", true},
        {LanguageList::Deutsch, "Der «Free Tool»-Prototyp", false},
        {LanguageList::French, "Le prototype «" + nbsp + "Free Tool" + nbsp + "»", true},
        {LanguageList::French, "Le prototype «Free Tool»", false},
        {LanguageList::French, "Le prototype « Free Tool »", false},
        {LanguageList::Italian, "Il prototipo «Free Tool", false},
        {LanguageList::Spanish, "El «bar «Hard Code»»", false},
        {LanguageList::Portugues, "O bar \"Hard Code\"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quoteProblem(c.text, c.language).empty(), c.good) << languageName(c.language) << ": " << c.text;
}

TEST(QuoteMarksTest, EveryTextQuotesInItsOwnLanguagesMarks) {
    // ADD_FAILURE does not stop the test, so one run lists each faulty text with its place; for a
    // single text only the first problem is named.
    for (LanguageList language : kAllLanguages)
        for (const PlayerText& text : playerTexts(language))
            if (const std::string problem = quoteProblem(text.text, language); !problem.empty())
                ADD_FAILURE() << languageName(language) << ", " << text.where << ": " << problem << " in \""
                              << text.text << "\"";
}

}  // namespace
}  // namespace bl::testing
