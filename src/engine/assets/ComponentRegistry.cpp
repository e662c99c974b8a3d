#include "engine/assets/ComponentRegistry.h"

namespace bl {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(std::string typeName, Factory factory) {
    for (auto& entry : factories_)
        if (entry.first == typeName) {
            entry.second = std::move(factory);
            return;
        }
    factories_.emplace_back(std::move(typeName), std::move(factory));
}

const ComponentRegistry::Factory* ComponentRegistry::find(std::string_view typeName) const {
    for (auto& entry : factories_)
        if (entry.first == typeName) return &entry.second;
    return nullptr;
}

std::vector<std::string> ComponentRegistry::typeNames() const {
    std::vector<std::string> names;
    for (auto& entry : factories_) names.push_back(entry.first);
    return names;
}

}  // namespace bl
