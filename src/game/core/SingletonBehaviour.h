// SingletonBehaviour<T>: a scene controller that exists once. It registers itself when created; a second
// live instance destroys itself and logs "An instance of this singleton already exists.".
#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"

namespace bl {

template <class T>
class SingletonBehaviour : public Behaviour {
public:
    static T* Instance() { return instance().get(); }
    static void setInstance(T* value) { instance() = value; }
    static bool isInstance() { return instance().get() != nullptr; }

protected:
    // Subclasses with their own creation step call this first and stop when it returns false.
    bool registerSingleton() {
        T* self = static_cast<T*>(this);
        if (T* existing = instance().get(); existing && existing != self) {
            Log::error("An instance of this singleton already exists.");
            if (Engine* engine = Engine::currentOrNull()) engine->destroy(node());
            return false;
        }
        instance() = self;
        return true;
    }
    void Awake() override { registerSingleton(); }

private:
    static Handle<T>& instance() {
        static Handle<T> handle;
        return handle;
    }
};

}  // namespace bl
