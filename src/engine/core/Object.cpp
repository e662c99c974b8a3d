/*
 * Gives each Object a slot and a generation in one process-wide table, through which lookup turns
 * a handle back into a pointer. Freed slots are reused, last freed first.
 */
#include "engine/core/Object.h"

#include <vector>

namespace bl {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
// Slot 0 is never used, so a default handle is always none.
struct Registry {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> free;
    int live = 0;
};
Registry& registry() {
    static Registry instance;
    return instance;
}
}  // namespace

Object::Object() {
    Registry& r = registry();
    if (r.free.empty()) {
        slot_ = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    } else {
        slot_ = r.free.back();
        r.free.pop_back();
    }
    Slot& s = r.slots[slot_];
    s.object = this;
    // Raising the generation on reuse makes handles to the former occupant stop matching: a slot
    // freed at 1 returns as 2.
    generation_ = ++s.generation;
    ++r.live;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    Registry& r = registry();
    r.slots[slot_].object = nullptr;
    r.free.push_back(slot_);
    --r.live;
}

Object* Object::lookup(uint32_t slot, uint32_t generation) {
    const Registry& r = registry();
    if (slot == 0 || slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    // A freed slot keeps its generation until reuse, so an old handle may still match here and
    // gets the stored nullptr.
    return s.generation == generation ? s.object : nullptr;
}

int Object::liveObjectCount() { return registry().live; }

}  // namespace bl
