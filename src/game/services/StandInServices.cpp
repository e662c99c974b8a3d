// Makes the game's stand-ins for the platform services.
#include "game/services/StandInServices.h"

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "game/services/HouseAds.h"
#include "game/services/HouseConsent.h"
#include "game/services/LocalGameService.h"

namespace bl {

std::shared_ptr<AdsSdk> StandInServices::ads() { return std::make_shared<HouseAds>(); }

// Each call builds a new object, so a caller that wants one shared form has to keep the pointer.
// The engine must already be running, because the data folder is asked for here.
std::shared_ptr<ConsentService> StandInServices::consent() {
    return std::make_shared<HouseConsent>(Engine::current().platform().dataFolder());
}

std::shared_ptr<GameService> StandInServices::game() {
    return std::make_shared<LocalGameService>(Engine::current().platform().dataFolder());
}

}  // namespace bl
