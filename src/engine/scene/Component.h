// A component attached to a node. Copyable components are cloned with their node when it is instantiated.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"

namespace bl {

class Node;
class ReferenceMap;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override = default;

    Node* node() const { return node_; }
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The name assets use for this type ("BoxCollider").
    virtual std::string_view typeName() const = 0;
    // A copy with the same field values; references are fixed up afterwards by remapReferences.
    virtual std::unique_ptr<Component> clone() const = 0;
    // Points references into the copied tree at their copies (see ReferenceMap).
    virtual void remapReferences(const ReferenceMap&) {}

protected:
    bool enabled_ = true;

private:
    friend class Node;
    Node* node_ = nullptr;
};

// Gives a component type its clone() through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace bl
