// The start screen: the overlay the player taps to begin, shown at launch and after every reset. The tap
// hides it with an animation, ends the first-start phase and brings in the controls.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "game/ui/MenuRoot.h"

namespace bl {

class Animator;
class FieldReader;
class Text;

class StartScreenLogic : public Cloneable<StartScreenLogic, MenuRoot> {
public:
    static constexpr float FirstStartClearDelay = 0.2f;
    static constexpr float ControlsDelay = 1.0f;
    static constexpr float GreetingDelay = 2.5f;

    std::string_view typeName() const override { return "StartScreenLogic"; }
    // "tapToStartText", "SkipIntro".
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    GameEventData LocalizeMenu(GameEventData e) override;
    void onStartGamePress();
    void HideComponent();
    GameEventData onRestartGame(GameEventData e);

    Handle<Text> tapToStartText;
    bool SkipIntro = false;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bl
