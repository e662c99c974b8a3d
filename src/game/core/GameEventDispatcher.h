// A bus listener bound to a target object and one of its methods. Two listeners made from the same
// object and method are equal, so a listener made again can remove the first one.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "game/core/GameEventData.h"

namespace bl {

class GameEventDispatcher {
public:
    // GameEventDispatcher::bind<&MainScript::RestartGame>(this)
    template <auto Method, class T>
    static GameEventDispatcher bind(T* target) {
        static const char methodTag = 0;  // one per bound method: the method's identity
        GameEventDispatcher d;
        d.target_ = target;
        d.method_ = &methodTag;
        if constexpr (std::is_base_of_v<Object, T>) d.alive_ = Handle<Object>(static_cast<Object*>(target));
        d.call_ = [target](GameEventData e) { return (target->*Method)(std::move(e)); };
        return d;
    }

    // A listener with no object behind it; equal only to its own copies.
    static GameEventDispatcher fromFunction(std::function<GameEventData(GameEventData)> call) {
        GameEventDispatcher d;
        d.call_ = std::move(call);
        d.identity_ = std::make_shared<const char>(0);  // a fresh identity, shared by its copies
        d.method_ = d.identity_.get();
        return d;
    }

    bool operator==(const GameEventDispatcher& other) const {
        return target_ == other.target_ && method_ == other.method_;
    }

    // Scene objects that are gone are skipped: a forgotten removal never calls into freed memory.
    bool targetAlive() const { return alive_.slot() == 0 || alive_.get() != nullptr; }
    GameEventData operator()(GameEventData e) const { return call_(std::move(e)); }

private:
    const void* target_ = nullptr;
    const void* method_ = nullptr;
    Handle<Object> alive_;
    std::shared_ptr<const char> identity_;
    std::function<GameEventData(GameEventData)> call_;
};

}  // namespace bl
