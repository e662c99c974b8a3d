// Base of everything the scene can point at (nodes and components), and the checked handle to it.
// A handle remembers a slot and a generation; once the object is gone the handle reads as none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace bl {

class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with a slot of its own
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint32_t objectSlot() const { return slot_; }
    uint32_t objectGeneration() const { return generation_; }

    // The live object in a slot of that generation, or nullptr.
    static Object* lookup(uint32_t slot, uint32_t generation);
    static int liveObjectCount();

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object) {  // NOLINT: implicit on purpose, a pointer converts to a handle
        if (object) {
            slot_ = object->objectSlot();
            generation_ = object->objectGeneration();
        }
    }
    template <class U>
    Handle(const Handle<U>& other) : slot_(other.slot()), generation_(other.generation()) {
        static_assert(std::is_base_of_v<T, U>, "handles convert only to a base type");
    }

    T* get() const { return static_cast<T*>(Object::lookup(slot_, generation_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isNone() const { return get() == nullptr; }

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    bool operator==(const Handle& other) const { return slot_ == other.slot_ && generation_ == other.generation_; }
    bool operator==(const T* object) const { return get() == object; }

    void reset() { slot_ = generation_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace bl
