// A headless engine with the start-up behaviour, a main camera and recording stand-ins for the scene
// controllers and the save store; every call lands in one ordered log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/GameModules.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/core/MainScript.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TemporaryFolder.h"
#include "support/MemoryRecordStore.h"

namespace bl {

using CallLog = std::vector<std::string>;

// Each call, marked when the progress has not been reset yet (the model is no longer at a first start).
struct RecordingControllers : GameControllers {
    explicit RecordingControllers(CallLog& log) : log(log) {}
    void record(std::string call) {
        if (!GameModel::Instance().IsFirstStart()) call += " before the reset";
        log.push_back(std::move(call));
    }
    void PlayMusic(AudioList music) override { record("PlayMusic " + std::string(audioName(music))); }
    void ClearInventory() override { record("ClearInventory"); }
    void ChangeRoom(std::string_view room, ROOM_ROTATE_POSITIONS view) override {
        record("ChangeRoom " + std::string(room) + " " + rotatePositionName(view));
    }
    void ZoomToDefault() override { record("ZoomToDefault"); }
    void RemoveAllMessage() override { record("RemoveAllMessage"); }
    void ShowQuestion(QuestionContent content) override {
        record("ShowQuestion");
        question = std::move(content);
    }

    CallLog& log;
    QuestionContent question;
};

// Each save lands in the call log.
struct RecordingStore : MemoryRecordStore {
    explicit RecordingStore(CallLog& log) : log(log) {}
    bool save(const std::string& key, const std::string& text, std::string& error) override {
        log.push_back("save");
        return MemoryRecordStore::save(key, text, error);
    }

    CallLog& log;
};

class MainScriptFixture : public ::testing::Test {
protected:
    MainScriptFixture() {
        registerGameComponents();
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        GameModel::Instance() = GameModel();
        model().setStore(store);
        GameModel::connectWords();
    }
    ~MainScriptFixture() override { GameModel::Instance() = GameModel(); }

    static GameModel& model() { return GameModel::Instance(); }
    Scene& scene() { return runner->scene(); }

    Node* addCamera() {
        Node* camera = scene().createNode("MainCamera");
        camera->addComponent<Camera>();
        camera->addComponent<Bloom>();
        return camera;
    }
    // The behaviour is added now; its start runs in the next frame.
    MainScript* addMainScript() {
        script = scene().createNode("Controllers")->addComponent<MainScript>();
        script->setControllers(controllers);
        return script;
    }
    // The scene's first frame with the start-up behaviour in it.
    void startUp() {
        addMainScript();
        runner->step();
    }

    CallLog calls;
    std::shared_ptr<RecordingControllers> controllers = std::make_shared<RecordingControllers>(calls);
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>(calls);
    TemporaryFolder assets{"core-assets"};
    std::unique_ptr<HeadlessRunner> runner =
        std::make_unique<HeadlessRunner>(HeadlessSettings{}, EngineOptions{assets.path()});
    MainScript* script = nullptr;
};

}  // namespace bl
