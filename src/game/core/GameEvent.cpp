/*
 * Keeps one ordered listener list per event name in a single static table and runs adding,
 * removing and dispatching through the same lookup by name. The table's names are fixed when it is
 * built, so an unknown name is warned about and never added.
 */
#include "game/core/GameEvent.h"

#include "engine/core/Log.h"

namespace bl {
namespace {
void warn(std::string_view eventName, const char* ending) {
    Log::warning(std::string("### GameEvent : Event with name: \"") + std::string(eventName) + "\"" + ending);
}
}  // namespace

// Built on first use, so it is ready however early the first listener is added.
std::vector<std::pair<std::string, GameEvent::ListenerList>>& GameEvent::eventPack() {
    static std::vector<std::pair<std::string, ListenerList>> pack = [] {
        std::vector<std::pair<std::string, ListenerList>> p;
        for (const char* name :
             {ON_RESTART_GAME, ON_AUDIO_CHANGE, ON_CHANGE_GAME_STATE, ON_LANGUAGE_CHANGE, ON_CHANGE_GRAPHICS_QUALITY,
              ON_SELECT_ITEM, ON_MAKE_PURCHASE, ON_UNLOCK_HINT, ON_UNLOCK_FREE_POINT})
            p.emplace_back(name, ListenerList{});
        return p;
    }();
    return pack;
}

// The pointer stays good because the table itself never grows after it is built; only the lists
// inside it change.
GameEvent::ListenerList* GameEvent::find(std::string_view eventName) {
    for (auto& [name, list] : eventPack())
        if (name == eventName) return &list;
    return nullptr;
}

void GameEvent::AddEventListener(std::string_view eventName, GameEventDispatcher func) {
    ListenerList* list = find(eventName);
    if (!list) {
        warn(eventName, " not yet!");
        return;
    }
    // Equal listeners are not merged: one added twice is called twice and needs two removals.
    list->push_back(std::move(func));
}

void GameEvent::RemoveEventListener(std::string_view eventName, const GameEventDispatcher& func) {
    ListenerList* list = find(eventName);
    if (!list) {
        warn(eventName, " not yet!");
        return;
    }
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (*it == func) {
            // A reverse iterator's base() lies one past its element, hence the step: for the match
            // at index 2, base() is 3 and next(it).base() is 2.
            list->erase(std::next(it).base());
            return;
        }
}

GameEventData GameEvent::DispatchEvent(std::string_view eventName, const GameEventData& e) {
    ListenerList* list = find(eventName);
    if (!list) {
        warn(eventName, " not exist!");
        return {};
    }
    if (list->empty()) {
        warn(eventName, " havent a listeners!");
        return {};
    }
    // A listener may add or remove listeners while it runs, which would invalidate a loop over the
    // live list.
    const ListenerList snapshot = *list;
    GameEventData result;
    for (const auto& listener : snapshot)
        if (listener.targetAlive()) result = listener(e);
    return result;
}

int GameEvent::listenerCount(std::string_view eventName) {
    ListenerList* list = find(eventName);
    return list ? static_cast<int>(list->size()) : 0;
}

void GameEvent::clearForTesting() {
    for (auto& entry : eventPack()) entry.second.clear();
}

}  // namespace bl
