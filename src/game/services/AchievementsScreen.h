// The local game service's achievements screen: every achievement with its name and description in the
// game's language; locked ones greyed, unlocked ones with their date.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "game/services/ServiceScreen.h"

namespace bl {

class LocalGameService;

class AchievementsScreen : public Cloneable<AchievementsScreen, ServiceScreen<AchievementsScreen>> {
public:
    std::string_view typeName() const override { return "AchievementsScreen"; }
    // The screen's parts (ServiceScreenParts) and the colours "unlockedColor", "lockedColor" of a row's
    // "Badge" and its texts' alpha when locked, "lockedTextAlpha". A row has the labels "NameText",
    // "DescriptionText", "DateText" and the picture "Badge".
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override { parts.remap(map); }

    void Show(LocalGameService& service);

    glm::vec4 unlockedColor{0.95f, 0.72f, 0.25f, 1.0f};
    glm::vec4 lockedColor{0.45f, 0.45f, 0.48f, 1.0f};
    float lockedTextAlpha = 0.45f;
};

}  // namespace bl
