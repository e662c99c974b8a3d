/*
 * Checks that the bytes of a save file form one JSON object and hands them back unchanged, or says
 * what is wrong and at which byte. The checker is a recursive descent over one cursor, at_:
 * value() looks at the next byte and picks a method, and object() and array() call value() again
 * for what they hold. Each grammar method returns true with the cursor just past what it accepted,
 * or false once error_ is set, and its caller then gives up at once. A checker serves for one run,
 * since at_ and error_ are not reset.
 */
#include "engine/save/SaveRecordReader.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace bl {
namespace {

// A strict JSON (RFC 8259) checker that builds nothing: it accepts exactly what the game's JSON parser
// reads (UTF-8 checked, escapes and surrogate pairs checked, numbers that overflow a double refused),
// which the fuzz target holds it to. Recursion is bounded by maxDepth.
class Checker {
public:
    explicit Checker(std::string_view text) : text_(text) {}

    // An empty result means the text is valid. Space before and after the object is allowed, but a
    // second value behind it is not: {} {} fails at byte 3.
    std::string run() {
        skipByteOrderMark();
        skipSpace();
        if (atEnd())
            fail("the file is empty");
        else if (peek() != '{')
            fail("the record must be a JSON object");
        else if (value(0) && (skipSpace(), !atEnd()))
            fail("unexpected bytes after the record");
        return error_;
    }

private:
    bool atEnd() const { return at_ >= text_.size(); }
    // Gives 0 at the end and also for a real zero byte in the text, so callers test atEnd() where
    // the two must be told apart.
    unsigned char peek() const { return atEnd() ? 0 : static_cast<unsigned char>(text_[at_]); }
    bool fail(const char* what) {
        // The first message stays. The offset counts from 0 and includes a byte order mark.
        if (error_.empty()) error_ = std::string(what) + " at byte " + std::to_string(at_);
        return false;
    }
    bool expect(char c, const char* what) {
        if (peek() != c || atEnd()) return fail(what);
        ++at_;
        return true;
    }
    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
    }
    void skipByteOrderMark() {
        // The mark is stepped over here but stays in the text that read() returns.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    }

    bool value(int depth) {
        skipSpace();
        switch (peek()) {
            case '{':
                return object(depth + 1);
            case '[':
                return array(depth + 1);
            case '"':
                return string();
            case 't':
                return literal("true");
            case 'f':
                return literal("false");
            case 'n':
                return literal("null");
            default:
                return (peek() == '-' || (peek() >= '0' && peek() <= '9')) ? number() : fail("expected a value");
        }
    }

    bool deepEnough(int depth) {
        // The outermost object is level 1, so 100 levels pass and the opening bracket of level 101
        // is refused.
        if (depth <= SaveRecordReader::maxDepth) return true;
        error_ = "nested deeper than " + std::to_string(SaveRecordReader::maxDepth) + " levels at byte " +
                 std::to_string(at_);
        return false;
    }

    bool object(int depth) {
        if (!deepEnough(depth)) return false;
        ++at_;
        skipSpace();
        // After a comma the loop below demands another name, so {"a":1,} fails at its closing
        // brace.
        if (peek() == '}' && !atEnd()) return ++at_, true;
        for (;;) {
            skipSpace();
            if (peek() != '"' || atEnd()) return fail("expected a quoted name");
            if (!string()) return false;
            skipSpace();
            if (!expect(':', "expected ':'")) return false;
            if (!value(depth)) return false;
            skipSpace();
            if (peek() == '}' && !atEnd()) return ++at_, true;
            if (!expect(',', "expected ',' or '}'")) return false;
        }
    }

    bool array(int depth) {
        if (!deepEnough(depth)) return false;
        ++at_;
        skipSpace();
        if (peek() == ']' && !atEnd()) return ++at_, true;
        for (;;) {
            // value() has no case for ']', so a trailing comma as in [1,] fails with "expected a
            // value".
            if (!value(depth)) return false;
            skipSpace();
            if (peek() == ']' && !atEnd()) return ++at_, true;
            if (!expect(',', "expected ',' or ']'")) return false;
        }
    }

    bool literal(std::string_view word) {
        // Only the word's own bytes are compared. For truex the x is left over, and the caller
        // refuses it when it looks for a comma or a closing bracket.
        if (text_.substr(at_, word.size()) != word) return fail("expected true, false or null");
        at_ += word.size();
        return true;
    }

    bool digits() {
        if (!(peek() >= '0' && peek() <= '9') || atEnd()) return fail("expected a digit");
        while (!atEnd() && peek() >= '0' && peek() <= '9') ++at_;
        return true;
    }

    bool number() {
        const size_t start = at_;
        bool exponent = false;
        if (peek() == '-') ++at_;
        // A leading zero stands alone: for 01 the number ends after the 0, and the caller then
        // refuses the 1.
        if (peek() == '0' && !atEnd()) {
            ++at_;
        } else if (!digits()) {
            return false;
        }
        if (peek() == '.' && !atEnd()) {
            ++at_;
            if (!digits()) return false;
        }
        if ((peek() == 'e' || peek() == 'E') && !atEnd()) {
            exponent = true;
            ++at_;
            if ((peek() == '+' || peek() == '-') && !atEnd()) ++at_;
            if (!digits()) return false;
        }
        // Without an exponent, 300 digits are far below the largest double; beyond that, ask strtod.
        if (exponent || at_ - start > 300) {
            // strtod needs a terminated string, which a view into the text is not, hence the copy.
            // 1e999 comes back infinite and is refused; a tiny value such as 1e-999 does not and
            // passes.
            const std::string token(text_.substr(start, at_ - start));
            if (std::isinf(std::strtod(token.c_str(), nullptr))) {
                // Points the message at the number's first byte instead of its end.
                at_ = start;
                return fail("number too large");
            }
        }
        return true;
    }

    bool hex4(unsigned& code) {
        code = 0;
        // Each digit shifts the earlier ones up by four bits: 00e9 gives 0xE9. The cursor moves
        // only past good digits, so an error names the bad one.
        for (int i = 0; i < 4; ++i, ++at_) {
            const unsigned char c = peek();
            if (atEnd()) return fail("expected four hex digits");
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= c - '0';
            else if (c >= 'a' && c <= 'f')
                code |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                code |= c - 'A' + 10;
            else
                return fail("expected four hex digits");
        }
        return true;
    }

    bool escape() {
        ++at_;  // the backslash
        const unsigned char c = peek();
        if (atEnd()) return fail("unfinished escape");
        ++at_;
        if (c != 'u') {
            for (char allowed : std::string_view("\"\\/bfnrt"))
                if (c == static_cast<unsigned char>(allowed)) return true;
            // Steps back so that the message names the byte after the backslash.
            --at_;
            return fail("invalid escape");
        }
        unsigned code = 0;
        if (!hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return fail("a lone low surrogate");
        if (code < 0xD800 || code > 0xDBFF) return true;
        if (text_.substr(at_, 2) != "\\u") return fail("a high surrogate without its low half");
        at_ += 2;
        if (!hex4(code)) return false;
        if (code < 0xDC00 || code > 0xDFFF) return fail("a high surrogate without its low half");
        return true;
    }

    // One UTF-8 sequence, well formed as Unicode table 3-7 defines it.
    bool utf8() {
        const unsigned char lead = peek();
        int more = 0;
        // low and high bound the second byte, and some leads narrow them. This refuses overlong
        // forms (E0 80), surrogates (ED A0) and values above U+10FFFF (F4 90). C0, C1 and F5
        // upwards match no branch.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            more = 1;
        else if (lead == 0xE0)
            more = 2, low = 0xA0;
        else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
            more = 2;
        else if (lead == 0xED)
            more = 2, high = 0x9F;
        else if (lead == 0xF0)
            more = 3, low = 0x90;
        else if (lead >= 0xF1 && lead <= 0xF3)
            more = 3;
        else if (lead == 0xF4)
            more = 3, high = 0x8F;
        else
            return fail("invalid UTF-8");
        ++at_;
        // After the second byte the loop step puts the bounds back to 80-BF for the rest.
        for (int i = 0; i < more; ++i, ++at_, low = 0x80, high = 0xBF)
            if (atEnd() || peek() < low || peek() > high) return fail("invalid UTF-8");
        return true;
    }

    bool string() {
        ++at_;  // the opening quote
        for (;;) {
            if (atEnd()) return fail("unfinished string");
            // A zero byte within the text ends up in the control character case, as the end has
            // been ruled out above.
            const unsigned char c = peek();
            if (c == '"') return ++at_, true;
            if (c == '\\') {
                if (!escape()) return false;
            } else if (c < 0x20) {
                return fail("a control character inside a string");
            } else if (c < 0x80) {
                ++at_;
            } else if (!utf8()) {
                return false;
            }
        }
    }

    std::string_view text_;
    size_t at_ = 0;
    std::string error_;
};

}  // namespace

LoadResult SaveRecordReader::read(std::string_view bytes) {
    std::string error = Checker(bytes).run();
    if (!error.empty()) return LoadResult::failure(std::move(error));
    // The result holds its own copy, so the record outlives the buffer behind bytes.
    return LoadResult::success(std::string(bytes));
}

}  // namespace bl
