/*
 * Keeps the states on one stack shared by the whole process, and changes it before sending the
 * event, so a listener that reads CurrentState already finds the new top.
 */
#include "game/core/GameState.h"

#include "game/core/GameEvent.h"

namespace bl {

const char* gameStateName(GameStates state) {
    switch (state) {
        case GameStates::NoState:
            return "NoState";
        case GameStates::RoomState:
            return "RoomState";
        case GameStates::MenuState:
            return "MenuState";
        case GameStates::ShadeState:
            return "ShadeState";
        case GameStates::Animation:
            return "Animation";
        case GameStates::EndGame:
            return "EndGame";
    }
    return "NoState";
}

std::vector<GameStates>& GameState::stateStack() {
    static std::vector<GameStates> stack;
    return stack;
}

GameStates GameState::CurrentState() { return stateStack().empty() ? GameStates::NoState : stateStack().back(); }

void GameState::SetCurrentState(GameStates s) {
    stateStack().push_back(s);
    dispatchChange();
}

void GameState::BackState() {
    // pop_back on an empty vector is undefined; returning here also means no event is sent.
    if (stateStack().empty()) return;
    stateStack().pop_back();
    dispatchChange();
}

void GameState::dispatchChange() {
    // The event carries the state now on top, so popping the last entry sends 0, NoState.
    GameEvent::DispatchEvent(GameEvent::ON_CHANGE_GAME_STATE,
                             GameEventData::withId(static_cast<int32_t>(CurrentState())));
}

}  // namespace bl
