// A new game for a test: no events or states left over from an earlier test, and a default model kept
// in memory instead of on disk.
#pragma once

#include <memory>

#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "support/MemoryRecordStore.h"

namespace bl {

inline GameModel& freshGameInMemory() {
    GameEvent::clearForTesting();
    GameState::clearForTesting();
    GameModel& model = GameModel::Instance();
    model.setStore(std::make_shared<MemoryRecordStore>());
    model.InitByDefault();
    return model;
}

}  // namespace bl
