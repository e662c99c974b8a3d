// The stack of game states; its top is the current state. Every change is announced on the bus.
#pragma once

#include <cstdint>
#include <vector>

namespace bl {

enum class GameStates : int32_t {
    NoState = 0,
    RoomState = 1,
    MenuState = 2,
    ShadeState = 3,
    Animation = 5,
    EndGame = 6
};

const char* gameStateName(GameStates state);

class GameState {
public:
    // The top of the stack, or NoState when it is empty.
    static GameStates CurrentState();
    // Pushes s (also when it is already on top) and announces the change.
    static void SetCurrentState(GameStates s);
    // Pops the top entry and announces the change; nothing on an empty stack.
    static void BackState();

    static const std::vector<GameStates>& stack() { return stateStack(); }
    static void clearForTesting() { stateStack().clear(); }

private:
    static void dispatchChange();
    static std::vector<GameStates>& stateStack();
};

}  // namespace bl
