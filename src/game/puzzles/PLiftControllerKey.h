// What a key or room button of the lift keypad stands for: a digit 0 … 9, the enter key (−1), or the
// room number of a lit room button (765, 588, 637). A dark room button carries −1: it selects nothing.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace bl {

class FieldReader;
class Node;

class PLiftControllerKey : public Cloneable<PLiftControllerKey> {
public:
    static constexpr int ENTER_KEY = -1;

    std::string_view typeName() const override { return "PLiftControllerKey"; }
    void readFields(FieldReader& reader);

    // The number on node's key, or ENTER_KEY when node carries no key.
    static int NumberOf(const Node* node);

    int KeyNumber = ENTER_KEY;
};

}  // namespace bl
