/*
 * Brings the game up, restarts it and passes the graphics setting on to the engine. At start the
 * record is loaded, or made from defaults, before changeGraphics reads the setting from it. A
 * restart runs in two delayed steps: restartProgress resets the progress, then startGame opens the
 * first room again. Rooms, music and questions go through the controllers, graphics through the
 * platform and the main camera.
 */
#include "game/core/MainScript.h"

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/core/GraphicsQuality.h"
#include "game/localisation/Words.h"

namespace bl {

void MainScript::Start() {
    preloadPrefas();
    GameModel& model = GameModel::Instance();
    if (!model.LoadGameData()) model.InitByDefault();
    changeGraphics();
    startGame();
    // Added last, so a restart or quality event sent during the steps above does not reach this
    // script.
    GameEvent::AddEventListener(GameEvent::ON_RESTART_GAME, GameEventDispatcher::bind<&MainScript::RestartGame>(this));
    GameEvent::AddEventListener(GameEvent::ON_CHANGE_GRAPHICS_QUALITY,
                                GameEventDispatcher::bind<&MainScript::ChangeGraphicsQuality>(this));
}

// The room's content is built once before play. The copy is dormant, so its script never runs: it
// neither registers taps nor changes the backdrop or the saved record.
void MainScript::preloadPrefas() {
    Engine& engine = Engine::current();
    std::shared_ptr<const Node> room = engine.assets().load(WARM_UP_ROOM);
    if (!room) return;  // the asset store has said why
    Node* instance = engine.scene().instantiateDormant(*room);
    instance->setEulerAngles({-90.0f, 0.0f, 0.0f});
    if (auto* audio = instance->getComponent<AudioSource>()) audio->setVolume(0.0f);
    engine.destroy(instance, WARM_UP_LIFE);
}

void MainScript::startGame() {
    GameState::SetCurrentState(GameStates::RoomState);
    controllers_->ChangeRoom(FIRST_ROOM, ROOM_ROTATE_POSITIONS::RIGHT);
}

void MainScript::changeGraphics() {
    const GraphicsQuality quality = GraphicsQuality::forSetting(GameModel::Instance().GraphicsState());
    Engine& engine = Engine::current();
    // The platform settings come before the camera lookup, so they apply even when the scene has
    // no MainCamera.
    engine.platform().setTargetFrameRate(quality.targetFrameRate);
    engine.platform().setTextureMipmapLimit(quality.textureMipmapLimit);
    engine.platform().setSmoothEdgeSamples(quality.smoothEdgeSamples);
    Node* camera = engine.scene().find("MainCamera");
    if (!camera) return;
    if (auto* bloom = camera->getComponent<Bloom>()) bloom->setEnabled(quality.bloom);
    // Each bit stands for one layer: 309 is 1 + 4 + 16 + 32 + 256, which are bits 0, 2, 4, 5 and
    // 8. -1 has every bit set.
    if (auto* view = camera->getComponent<Camera>()) view->cullingMask = quality.cullingMask;
}

GameEventData MainScript::ChangeGraphicsQuality(GameEventData e) {
    changeGraphics();
    return e;
}

// The start screen comes back at once on the same event; the room is rebuilt behind it.
GameEventData MainScript::RestartGame(GameEventData e) {
    // Owned by the node: the calls die with it, so they may hold this.
    Engine::current().tweens().delayedCall(
        RESTART_DELAY, [this] { restartProgress(); }, node());
    return e;
}

void MainScript::restartProgress() {
    GameModel& model = GameModel::Instance();
    controllers_->PlayMusic(AudioList::MainAmbience);
    model.ResetGameProgress();
    controllers_->ClearInventory();
    controllers_->ZoomToDefault();
    controllers_->RemoveAllMessage();
    // Saved after the reset and the controllers' calls, so whatever these changed in the model by
    // now is in the written record.
    model.SaveGameData();
    // The room changes 1.4 + 1.35 = 2.75 s after the restart event.
    Engine::current().tweens().delayedCall(
        RESTART_ROOM_DELAY, [this] { startGame(); }, node());
}

void MainScript::Update(float) {
    if (Engine::current().input().wasKeyPressedThisFrame(Key::Back)) askToQuit();
}

void MainScript::askToQuit() {
    QuestionContent question;
    question.Message = Words::local(Words::closeGameWords);
    question.YesName = Words::local(Words::yesWords);
    question.NoName = Words::local(Words::noWords);
    question.YesCallback = [] {
        // Unlike the restart calls, this one is not tied to the node. Neither lambda captures
        // anything, so both may outlive the script.
        Engine::current().tweens().delayedCall(QUIT_DELAY, [] { Engine::current().platform().requestQuit(); });
    };
    controllers_->ShowQuestion(std::move(question));
}

}  // namespace bl
