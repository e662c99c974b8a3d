/*
 * Keeps one list of the properties that clips can animate, looked up by component and property
 * name. Entries are shared and constant, so a curve can hold on to one after a later registration
 * has replaced it in the list.
 */
#include "engine/anim/AnimatableProperties.h"

namespace bl {

namespace {
// The list is created on first use, so registration does not depend on the order in which static
// objects are initialised.
std::vector<std::shared_ptr<const AnimatableProperty>>& entries() {
    static std::vector<std::shared_ptr<const AnimatableProperty>> list;
    return list;
}
}  // namespace

void AnimatableProperties::addEntry(AnimatableProperty entry) {
    auto shared = std::make_shared<const AnimatableProperty>(std::move(entry));
    for (auto& existing : entries())
        if (existing->component == shared->component && existing->property == shared->property) {
            existing = shared;  // clips read before keep the setter they resolved
            return;
        }
    entries().push_back(std::move(shared));
}

std::shared_ptr<const AnimatableProperty> AnimatableProperties::find(std::string_view component,
                                                                     std::string_view property) {
    for (auto& entry : entries())
        if (entry->component == component && entry->property == property) return entry;
    // Null tells the caller that the pair is not registered.
    return nullptr;
}

std::vector<std::string> AnimatableProperties::names() {
    std::vector<std::string> list;
    for (auto& entry : entries()) list.push_back(entry->component + "." + entry->property);
    return list;
}

}  // namespace bl
