// Maps objects of a source tree to their copies while a tree is instantiated, so handles that pointed
// inside the source point inside the copy. Handles to objects outside the copied tree stay as they are.
#pragma once

#include <unordered_map>

#include "engine/core/Object.h"

namespace bl {

class ReferenceMap {
public:
    void add(const Object* source, Object* copy) { map_[source] = copy; }

    template <class T>
    void remap(Handle<T>& handle) const {
        T* current = handle.get();
        if (!current) return;
        auto it = map_.find(current);
        if (it != map_.end()) handle = Handle<T>(static_cast<T*>(it->second));
    }

    Object* find(const Object* source) const {
        auto it = map_.find(source);
        return it == map_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace bl
