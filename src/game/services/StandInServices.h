// The game's own stand-ins for the platform services: house advertisements, a consent form that asks
// once, and a local game service. Their records live in the platform's save folder.
#pragma once

#include <memory>

#include "game/services/AdsSdk.h"
#include "game/services/ConsentService.h"
#include "game/services/GameService.h"

namespace bl {

struct StandInServices {
    static std::shared_ptr<AdsSdk> ads();
    static std::shared_ptr<ConsentService> consent();
    static std::shared_ptr<GameService> game();
};

}  // namespace bl
