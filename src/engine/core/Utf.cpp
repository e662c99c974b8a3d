// UTF-8 decoding and UTF-16 counting.
#include "engine/core/Utf.h"

namespace bl {
namespace {

size_t utf16Units(char32_t codePoint) { return codePoint >= 0x10000 ? 2 : 1; }

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// The lead byte gives the length and the top bits, and each continuation byte adds six more: E2 82
// AC goes 0x2, 0x82, 0x20AC. pos must be inside the text on entry. It moves past the whole
// sequence only after every check; on failure it moves one byte, so the bytes after the lead are
// decoded afresh.
char32_t decodeUtf8(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;  // overlong encodings are malformed
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // smallest is the first code point that needs this length; C0 80 would decode to 0, below
        // 0x80, and is refused.
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        ++pos;
        return kReplacementCharacter;
    }
    // Must come before the loop, which reads up to pos + length - 1.
    if (pos + length > text.size()) {
        ++pos;
        return kReplacementCharacter;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(byte)) {
            ++pos;
            return kReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += length;
    return codePoint;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    // Replaced before the length is chosen, so surrogates and values past the Unicode range come
    // out as the three bytes of U+FFFD.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

size_t utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t pos = 0; pos < utf8.size();) units += utf16Units(decodeUtf8(utf8, pos));
    return units;
}

std::string utf16Substring(std::string_view utf8, size_t start, size_t count) {
    // count may be npos, and start + count would then wrap round to a small end; this clamps it
    // instead.
    const size_t end = count > std::string::npos - start ? std::string::npos : start + count;
    std::string out;
    size_t unit = 0;
    for (size_t pos = 0; pos < utf8.size() && unit < end;) {
        const size_t first = pos;
        const char32_t codePoint = decodeUtf8(utf8, pos);
        const size_t units = utf16Units(codePoint);
        // The second test keeps a pair that start cuts in half. In "a😀b" the emoji holds units 1
        // and 2: start 2 still takes it, since 1 + 2 > 2, while start 0 with count 2 drops it,
        // since it ends at 3.
        const bool startsInside = unit >= start || unit + units > start;
        if (startsInside && unit + units <= end) out.append(utf8.substr(first, pos - first));
        unit += units;
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for the whole result, as no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t codePoint = decodeUtf8(utf8, pos);
        if (codePoint >= 0x10000) {
            // U+1F600 leaves offset 0xF600: the top ten bits give D83D, the low ten DE00.
            const char32_t offset = codePoint - 0x10000;
            out += static_cast<char16_t>(0xD800 + (offset >> 10));
            out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        } else {
            out += static_cast<char16_t>(codePoint);
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        // The bound on i + 1 is tested before the next unit is read, so a high surrogate at the
        // very end counts as lone.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        }
        appendUtf8(out, unit);  // a lone surrogate becomes U+FFFD
    }
    return out;
}

}  // namespace bl
