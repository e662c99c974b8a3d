// The component types that assets may name, each with a factory that reads its fields.
// Engine types register in registerEngineComponents(); the game adds its own at start-up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace bl {

class FieldReader;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>(FieldReader&)>;
    // Reads fields into a component that exists already (a prefab copy's, overridden by the asset using it).
    using Rereader = std::function<void(Component&, FieldReader&)>;

    static ComponentRegistry& instance();

    void add(std::string typeName, Factory factory, Rereader rereader = {});
    // Registers T under its typeName(); T needs a default constructor and a readFields(FieldReader&).
    template <class T>
    void add() {
        add(
            std::string(T().typeName()),
            [](FieldReader& reader) -> std::unique_ptr<Component> {
                auto component = std::make_unique<T>();
                component->readFields(reader);
                return component;
            },
            [](Component& component, FieldReader& reader) { static_cast<T&>(component).readFields(reader); });
    }
    const Factory* find(std::string_view typeName) const;
    // None for a type registered with a factory alone.
    const Rereader* findRereader(std::string_view typeName) const;
    std::vector<std::string> typeNames() const;

private:
    struct Entry {
        std::string typeName;
        Factory factory;
        Rereader rereader;
    };
    std::vector<Entry> factories_;
};

// Every engine component type (colliders, shapes, camera, interface, audio, animator…).
void registerEngineComponents();

}  // namespace bl
