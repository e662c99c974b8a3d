// Texts are counted in UTF-16 code units, as the game measures them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf.h"

namespace bl {
namespace {

struct LengthCase {
    const char* text;
    size_t units;
};

TEST(Utf, LengthsCountUtf16CodeUnits) {
    const LengthCase cases[] = {
        {"", 0},
        {"«Lift Tool»", 11},
        {"Отвёртка", 8},            // Cyrillic letters are one unit each
        {"Crème brûlée", 12},       // so are accented Latin letters
        {"HoldingСard", 11},        // with a Cyrillic С inside
        {"a\xF0\x9F\x94\x91z", 4},  // a key emoji needs a surrogate pair
    };
    for (const auto& c : cases) EXPECT_EQ(utf16Length(c.text), c.units) << c.text;
}

TEST(Utf, MalformedBytesCountAsOneReplacementEach) {
    EXPECT_EQ(utf16Length("a\xFF"
                          "b"),
              3u);
    EXPECT_EQ(utf16Length("\xD0"), 1u);                                    // a sequence cut short
    EXPECT_EQ(utf8ToUtf16("\xC0\xAF"), (std::u16string{0xFFFD, 0xFFFD}));  // overlong '/'
}

TEST(Utf, SubstringsAreTakenByCodeUnits) {
    EXPECT_EQ(utf16Substring("«Lift Tool»", 1, 9), "Lift Tool");
    EXPECT_EQ(utf16Substring("Отвёртка", 3), "ёртка");
    EXPECT_EQ(utf16Substring("Отвёртка", 0, 3), "Отв");
    EXPECT_EQ(utf16Substring("abc", 5), "");
}

TEST(Utf, ASurrogatePairIsNeverSplit) {
    const std::string text = "a\xF0\x9F\x94\x91z";
    EXPECT_EQ(utf16Substring(text, 0, 2), "a");               // the pair would be cut at the end
    EXPECT_EQ(utf16Substring(text, 2), "\xF0\x9F\x94\x91z");  // begun inside the pair: kept whole
}

TEST(Utf, ConversionsRoundTrip) {
    const std::string text = "«Привет», crème, \xF0\x9F\x94\x91";
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);
    EXPECT_EQ(utf8ToUtf16(text).size(), utf16Length(text));
}

}  // namespace
}  // namespace bl
