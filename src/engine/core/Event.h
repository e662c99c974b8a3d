// A multicast event of listeners that were added at run time. Copying an event copies no listeners,
// so an instantiated copy of an object never calls back into whoever listened to the original.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace bl {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    ListenerId add(Listener listener) {
        listeners_.push_back({++nextId_, std::move(listener)});
        return nextId_;
    }
    void remove(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
    }
    void removeAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    size_t size() const { return listeners_.size(); }

    // Listeners added or removed during the call take effect from the next call.
    void invoke(Args... args) const {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        for (auto& entry : snapshot) entry.listener(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace bl
