// The display of the «Free Tool» prototype in the workshop: ten lamps, one per free point earned.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace bl {

class FieldReader;

class WLiftToolAdsLogic : public Cloneable<WLiftToolAdsLogic, Behaviour> {
public:
    static constexpr int LAMP_COUNT = 10;

    std::string_view typeName() const override { return "WLiftToolAdsLogic"; }
    // "deviceLamps": the ten lamps in lighting order; "deviceRoot": the device itself.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Lights the first pointNum lamps (at most ten) and puts the others out.
    void UpdateDeviceDisplay(int pointNum);

    std::vector<Handle<Node>> deviceLamps;
    Handle<Node> deviceRoot;
};

}  // namespace bl
