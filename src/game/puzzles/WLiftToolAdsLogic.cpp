// Lights the «Free Tool» prototype's lamps, one per free point.
#include "game/puzzles/WLiftToolAdsLogic.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "game/rooms/RoomProperties.h"

namespace bl {

void WLiftToolAdsLogic::readFields(FieldReader& reader) {
    reader.read("deviceLamps", deviceLamps);
    reader.read("deviceRoot", deviceRoot);
}

void WLiftToolAdsLogic::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>& lamp : deviceLamps) map.remap(lamp);
    map.remap(deviceRoot);
}

void WLiftToolAdsLogic::UpdateDeviceDisplay(int pointNum) {
    const int lit = std::min(pointNum, LAMP_COUNT);
    const size_t count = std::min(deviceLamps.size(), static_cast<size_t>(LAMP_COUNT));
    for (size_t i = 0; i < count; ++i) {
        Node* lamp = deviceLamps[i].get();
        RoomProperties* properties = lamp ? lamp->getComponent<RoomProperties>() : nullptr;
        // A lamp the room did not register ends the row: the display stops there.
        if (!properties) return;
        const bool on = static_cast<int>(i) < lit;
        properties->Enable = on;
        lamp->setActive(on);
    }
}

}  // namespace bl
