/*
 * Turns a text into lit and unlit segment shapes. SetText keeps the text, walks the digit slots
 * and picks a segment mask for each; showSegments then enables or disables the child shapes to
 * match. Null digits and missing children are skipped.
 */
#include "game/puzzles/PSegmentDisplay.h"

#include <array>
#include <cstdint>

#include "engine/assets/FieldReader.h"
#include "engine/render/Shape.h"
#include "engine/scene/ReferenceMap.h"

namespace bl {
namespace {

constexpr size_t SEGMENTS = 7;
// Bits a … g (bit 0 is a) of the digits 0 … 9.
constexpr std::array<uint8_t, 10> DIGIT_SEGMENTS{0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

void showSegments(Node* digit, uint8_t segments) {
    if (!digit) return;
    for (size_t i = 0; i < SEGMENTS && i < digit->childCount(); ++i)
        if (Shape* shape = digit->child(i)->getComponent<Shape>()) shape->setEnabled((segments >> i) & 1u);
}

}  // namespace

void PSegmentDisplay::readFields(FieldReader& reader) { reader.read("digits", digits); }

void PSegmentDisplay::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>& digit : digits) map.remap(digit);
}

// With four slots, "42" leaves two blanks before the 4, and "12345" loses its first character and
// shows 2345. Every slot is rewritten, so no segments of the previous text stay lit.
void PSegmentDisplay::SetText(const std::string& text) {
    shown_ = text;
    const size_t count = digits.size();
    for (size_t slot = 0; slot < count; ++slot) {
        // Right-aligned: the last slot shows the last character.
        const size_t fromEnd = count - 1 - slot;
        uint8_t segments = 0;
        if (fromEnd < text.size()) {
            const char c = text[text.size() - 1 - fromEnd];
            if (c >= '0' && c <= '9') segments = DIGIT_SEGMENTS[static_cast<size_t>(c - '0')];
        }
        showSegments(digits[slot].get(), segments);
    }
}

}  // namespace bl
