/*
 * Loads a key's number and finds it from a node; a null node or one without the component gives
 * ENTER_KEY.
 */
#include "game/puzzles/PLiftControllerKey.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"

namespace bl {

void PLiftControllerKey::readFields(FieldReader& reader) { reader.read("KeyNumber", KeyNumber); }

int PLiftControllerKey::NumberOf(const Node* node) {
    const PLiftControllerKey* key = node ? node->getComponent<PLiftControllerKey>() : nullptr;
    return key ? key->KeyNumber : ENTER_KEY;
}

}  // namespace bl
