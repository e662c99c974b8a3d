// A row of seven-segment digits drawn with room shapes (a cabinet's score, a device's counter). Each digit
// is an object whose first seven children are its segments a … g (top, upper right, lower right, bottom,
// lower left, upper left, middle); a text is shown right-aligned, blanks for missing characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace bl {

class FieldReader;

class PSegmentDisplay : public Cloneable<PSegmentDisplay> {
public:
    std::string_view typeName() const override { return "PSegmentDisplay"; }
    // "digits": the digit objects, left to right.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Shows the last characters of text that fit; anything but a decimal digit is blank.
    void SetText(const std::string& text);
    const std::string& ShownText() const { return shown_; }

    std::vector<Handle<Node>> digits;

private:
    std::string shown_;
};

}  // namespace bl
