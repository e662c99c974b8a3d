// UTF-8 text helpers: decoding code points, and lengths and substrings counted in UTF-16 code units,
// the unit the game's texts are measured in (a Cyrillic letter is one unit, an emoji two).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bl {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at byte `pos`; moves `pos` past it. A malformed sequence reads as
// U+FFFD and consumes one byte, so every input makes progress.
char32_t decodeUtf8(std::string_view text, size_t& pos);
void appendUtf8(std::string& out, char32_t codePoint);

// UTF-16 code units needed for the text ("«Lift Tool»" is 11).
size_t utf16Length(std::string_view utf8);
// The characters whose first UTF-16 unit lies in [start, start + count); a pair split by either end
// is kept whole at the start and dropped at the end, so the result is always valid UTF-8.
std::string utf16Substring(std::string_view utf8, size_t start, size_t count = std::string::npos);

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace bl
