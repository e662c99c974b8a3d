// MainScript: brings the game up when the scene starts (warm-up, saved record, graphics, the Workshop),
// restarts it from the beginning on request, applies the graphics setting, and asks before quitting when
// the back key is pressed. Its start runs before every other start in the scene.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/core/GameControllers.h"
#include "game/core/GameEventData.h"

namespace bl {

class FieldReader;

class MainScript : public Cloneable<MainScript, Behaviour> {
public:
    static constexpr const char* WARM_UP_ROOM = "Rooms/HardCodeBarRoom";
    static constexpr const char* FIRST_ROOM = "WorkshopRoom";
    static constexpr float WARM_UP_LIFE = 0.4f;
    static constexpr float RESTART_DELAY = 1.4f;
    // Long enough for the 1.2 s zoom-out to finish: the room cannot change while zoomed.
    static constexpr float RESTART_ROOM_DELAY = 1.35f;
    static constexpr float QUIT_DELAY = 0.2f;

    std::string_view typeName() const override { return "MainScript"; }
    void readFields(FieldReader&) {}
    int startPriority() const override { return -100; }

    void startGame();
    GameEventData RestartGame(GameEventData e);
    GameEventData ChangeGraphicsQuality(GameEventData e);
    void changeGraphics();
    void preloadPrefas();

    // The texture detail last applied; renderers have no setting for it yet, so it is kept here.
    // Tests put recording controllers here; a copy of the script shares them.
    void setControllers(std::shared_ptr<GameControllers> controllers) { controllers_ = std::move(controllers); }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    void restartProgress();
    void askToQuit();

    std::shared_ptr<GameControllers> controllers_ = std::make_shared<GameControllers>();
};

}  // namespace bl
