/*
 * Finds a layer's states and a controller's parameters by exact name with one shared linear
 * search, giving the first match's index, or -1 when nothing matches.
 */
#include "engine/anim/AnimatorController.h"

namespace bl {

namespace {
template <class List>
int indexByName(const List& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

int AnimatorLayer::findState(std::string_view stateName) const { return indexByName(states, stateName); }

int AnimatorController::findParameter(std::string_view parameterName) const {
    return indexByName(parameters, parameterName);
}

}  // namespace bl
