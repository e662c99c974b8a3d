/*
 * Keeps one process-wide list of component types, searched front to back by type name. The
 * pointers that lookups return point into that list, so they last only until the next add().
 */
#include "engine/assets/ComponentRegistry.h"

namespace bl {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

// Registering a name again replaces its factory and rereader in place, so names stay unique and
// keep their order.
void ComponentRegistry::add(std::string typeName, Factory factory, Rereader rereader) {
    for (auto& entry : factories_)
        if (entry.typeName == typeName) {
            entry.factory = std::move(factory);
            entry.rereader = std::move(rereader);
            return;
        }
    factories_.push_back({std::move(typeName), std::move(factory), std::move(rereader)});
}

const ComponentRegistry::Factory* ComponentRegistry::find(std::string_view typeName) const {
    for (auto& entry : factories_)
        if (entry.typeName == typeName) return &entry.factory;
    return nullptr;
}

const ComponentRegistry::Rereader* ComponentRegistry::findRereader(std::string_view typeName) const {
    // An empty rereader counts as none.
    for (auto& entry : factories_)
        if (entry.typeName == typeName) return entry.rereader ? &entry.rereader : nullptr;
    return nullptr;
}

std::vector<std::string> ComponentRegistry::typeNames() const {
    std::vector<std::string> names;
    for (auto& entry : factories_) names.push_back(entry.typeName);
    return names;
}

}  // namespace bl
