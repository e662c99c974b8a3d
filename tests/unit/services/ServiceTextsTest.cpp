// The service texts: every key in all seven languages, with the same placeholders and each language's
// own punctuation.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/localisation/LanguageList.h"
#include "game/services/ServiceTexts.h"

namespace bl::testing {
namespace {

// Walks the whole key list of ServiceTexts, taking language 0 as the measure of whether a text
// holds {0}, then checks French spacing and what unknown keys and languages give. The tests keep
// no state between them and share only this constant, which the French test compares as two UTF-8
// bytes.
constexpr const char* kNoBreakSpace = "\u00a0";

TEST(ServiceTextsTest, EveryKeyHasSevenTextsWithTheEnglishPlaceholders) {
    std::set<std::string_view> seen;
    // An empty key list would let the loops below pass without checking anything, so the test
    // stops here.
    ASSERT_FALSE(ServiceTexts::keys().empty());
    for (std::string_view key : ServiceTexts::keys()) {
        EXPECT_TRUE(seen.insert(key).second) << "twice: " << key;
        const bool hasValue = ServiceTexts::text(key, 0).find("{0}") != std::string::npos;
        for (LanguageList language : kAllLanguages) {
            const std::string text = ServiceTexts::text(key, static_cast<int>(languageIndex(language)));
            EXPECT_FALSE(text.empty()) << key << " in " << languageName(language);
            EXPECT_EQ(text.find("{0}") != std::string::npos, hasValue) << key << " in " << languageName(language);
        }
    }
}

TEST(ServiceTextsTest, FrenchKeepsANoBreakSpaceBeforeItsTallPunctuationAndInsideGuillemets) {
    const int french = static_cast<int>(languageIndex(LanguageList::French));
    for (std::string_view key : ServiceTexts::keys()) {
        const std::string text = ServiceTexts::text(key, french);
        for (const char* plain : {" ?", " !", " :", " ;", "« ", " »"})
            EXPECT_EQ(text.find(plain), std::string::npos) << key << ": \"" << plain << "\" in " << text;
        // The search above misses a mark that directly follows a letter, so here the bytes before
        // each mark must be the no-break space. It takes two bytes in UTF-8, and at >= 2 keeps at
        // - 2 from wrapping round for a mark at the very start.
        for (const char* tall : {"?", "!", ":", ";"})
            for (size_t at = text.find(tall); at != std::string::npos; at = text.find(tall, at + 1))
                EXPECT_TRUE(at >= 2 && text.compare(at - 2, 2, kNoBreakSpace) == 0) << key << ": " << text;
    }
}

TEST(ServiceTextsTest, AnUnknownKeyReadsEmptyAndAnUnknownLanguageReadsEnglish) {
    EXPECT_FALSE(ServiceTexts::has("noSuchText"));
    EXPECT_EQ(ServiceTexts::text("noSuchText", 0), "");
    EXPECT_EQ(ServiceTexts::text("skip", 99), "Skip");
    EXPECT_EQ(ServiceTexts::text("skip", -1), "Skip");
}

}  // namespace
}  // namespace bl::testing
