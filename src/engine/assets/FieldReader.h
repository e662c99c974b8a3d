// Reads the fields of one component record of an asset. A field that is absent leaves its value as it
// is; a field of the wrong type is reported once (asset, object path, position) and the asset fails.
// References name other objects of the same asset by path from the asset's root and are resolved
// after the whole tree is built.
#pragma once

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace bl {

struct Binding;

class FieldReader {
public:
    virtual ~FieldReader() = default;

    virtual bool has(std::string_view name) const = 0;
    virtual void read(std::string_view name, bool& out) = 0;
    virtual void read(std::string_view name, int& out) = 0;
    virtual void read(std::string_view name, float& out) = 0;
    virtual void read(std::string_view name, std::string& out) = 0;
    virtual void read(std::string_view name, glm::vec2& out) = 0;
    virtual void read(std::string_view name, glm::vec3& out) = 0;
    // Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
    virtual void read(std::string_view name, glm::vec4& out) = 0;
    virtual void read(std::string_view name, std::vector<int>& out) = 0;
    virtual void read(std::string_view name, std::vector<float>& out) = 0;
    virtual void read(std::string_view name, std::vector<std::string>& out) = 0;
    virtual void read(std::string_view name, Binding& out) = 0;
    virtual void read(std::string_view name, std::vector<Binding>& out) = 0;

    // A path (or list of paths) to objects of the same asset; assign runs once the tree is built,
    // with nullptr for "none" (JSON null). A path that names nothing is an error.
    virtual void readReference(std::string_view name, std::function<void(Node*)> assign) = 0;
    virtual void readReferenceList(std::string_view name, std::function<void(std::vector<Node*>)> assign) = 0;

    // The field's JSON text as written in the asset ("" when absent), for components whose data is
    // a nested structure they parse themselves (an animator's controller).
    virtual void readRaw(std::string_view name, std::string& jsonText) = 0;

    // A problem the component itself finds in its fields (an unknown enum name, say).
    virtual void fail(std::string_view message) = 0;

    // Typed references: a node, or a component of type T on the named node.
    void read(std::string_view name, Handle<Node>& out) {
        readReference(name, [&out](Node* n) { out = n; });
    }
    template <class T>
    void readComponent(std::string_view name, Handle<T>& out) {
        readReference(name, [this, &out, name = std::string(name)](Node* n) {
            out = n ? n->getComponent<T>() : nullptr;
            if (n && !out) fail("field " + name + ": the object has no component of the needed type");
        });
    }
    void read(std::string_view name, std::vector<Handle<Node>>& out) {
        readReferenceList(name, [&out](std::vector<Node*> nodes) { out.assign(nodes.begin(), nodes.end()); });
    }
    // An enum written by name: readEnum("side", side, {{"Left", Side::Left}, {"Right", Side::Right}}).
    template <class E>
    void readEnum(std::string_view name, E& out, std::initializer_list<std::pair<std::string_view, E>> names) {
        if (!has(name)) return;
        std::string text;
        read(name, text);
        std::string known;
        for (const auto& [label, value] : names) {
            if (label == text) {
                out = value;
                return;
            }
            known += (known.empty() ? "" : ", ") + std::string(label);
        }
        fail("field \"" + std::string(name) + "\": unknown value \"" + text + "\" (expected one of: " + known + ")");
    }
    // A number that must lie in [low, high]; outside, the asset fails with the field named.
    template <class T>
    void readInRange(std::string_view name, T& out, T low, T high) {
        if (!has(name)) return;
        T value = out;
        read(name, value);
        if (value >= low && value <= high) {
            out = value;
            return;
        }
        std::ostringstream why;
        why << "field \"" << name << "\": " << value << " is outside " << low << " to " << high;
        fail(why.str());
    }
    template <class T>
    void readComponents(std::string_view name, std::vector<Handle<T>>& out) {
        readReferenceList(name, [&out](std::vector<Node*> nodes) {
            out.clear();
            for (Node* n : nodes) out.push_back(n ? n->getComponent<T>() : nullptr);
        });
    }
};

}  // namespace bl
