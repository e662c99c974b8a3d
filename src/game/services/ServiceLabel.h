// Marks a label of the service cards with the key of its text in ServiceTexts. The asset keeps the English
// text for layout; the card puts the current language's text in when it is shown.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace bl {

class FieldReader;
class Node;

class ServiceLabel : public Cloneable<ServiceLabel> {
public:
    std::string_view typeName() const override { return "ServiceLabel"; }
    // "key": the text's key in ServiceTexts.
    void readFields(FieldReader& reader);

    // Sets the node's label to the key's text in the current language.
    void translate() const;
    // Translates every marked label under root, hidden ones included.
    static void translateAll(const Node& root);

    std::string key;
};

}  // namespace bl
