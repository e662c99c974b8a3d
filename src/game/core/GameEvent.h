// The game's bus of nine named, global events.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/GameEventData.h"
#include "game/core/GameEventDispatcher.h"

namespace bl {

class GameEvent {
public:
    static constexpr const char* ON_RESTART_GAME = "OnRestartGame";
    static constexpr const char* ON_AUDIO_CHANGE = "OnAudioChange";
    static constexpr const char* ON_CHANGE_GAME_STATE = "OnChangeGameState";
    static constexpr const char* ON_LANGUAGE_CHANGE = "OnLanguageChange";
    static constexpr const char* ON_CHANGE_GRAPHICS_QUALITY = "OnChangeGraphicsQuality";
    static constexpr const char* ON_SELECT_ITEM = "OnSelectItem";
    static constexpr const char* ON_MAKE_PURCHASE = "OnMakePurchase";
    static constexpr const char* ON_UNLOCK_HINT = "OnUnlockHint";
    static constexpr const char* ON_UNLOCK_FREE_POINT = "OnUnlockFreePoint";

    static void AddEventListener(std::string_view eventName, GameEventDispatcher func);
    // Removes the last listener equal to func; nothing when there is none.
    static void RemoveEventListener(std::string_view eventName, const GameEventDispatcher& func);
    // Calls the listeners as they were when the dispatch began, each with its own copy of e;
    // returns the last listener's result (a zeroed record when nobody listened).
    static GameEventData DispatchEvent(std::string_view eventName, const GameEventData& e = {});

    static int listenerCount(std::string_view eventName);
    // Drops every listener (tests only: the game never clears the bus).
    static void clearForTesting();

private:
    using ListenerList = std::vector<GameEventDispatcher>;
    static std::vector<std::pair<std::string, ListenerList>>& eventPack();
    static ListenerList* find(std::string_view eventName);
};

}  // namespace bl
