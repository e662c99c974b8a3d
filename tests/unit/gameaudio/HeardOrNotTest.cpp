// Whether anyone listens changes nothing the game or a play script can see. The real game, headless,
// played the same way once with its sound pulled (synthesised and mixed) and once with the mixer only
// moved on (nothing synthesised), starts the same sounds at the same times, volumes and pitches (a quick
// repeat's pitch depends on whether the sound is still playing), and its sounds play and end on the same
// frames.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameLaunch.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/services/StandInAnswers.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TemporaryFolder.h"

namespace bl {
namespace {

// Where the turn-right arrow is drawn on screen: the middle of its rectangle.
glm::vec2 rightArrowOnScreen(HeadlessRunner& runner) {
    const Node* arrow = runner.scene().find("ArrowRightButton");
    if (!arrow) return {};
    const Rect r = arrow->getComponent<RectTransform>()->rect();
    const glm::vec2 middle = (r.min + r.max()) * 0.5f;
    return glm::vec2(Camera::main()->worldToScreenPoint(glm::vec3(arrow->localToWorld() * glm::vec4(middle, 0, 1))));
}

struct Observed {
    std::vector<PlayRecord> log;
    std::vector<std::vector<bool>> playing;  // per frame, every configured sound
    bool synthesised = false;                // whether the mixer was ever asked for sound
};

Observed play(bool listen) {
    GameEvent::clearForTesting();
    GameState::clearForTesting();
    StandInAnswers::consent() = StandInAnswers::Consent::Agree;
    StandInAnswers::ad() = StandInAnswers::Ad::Close;
    TemporaryFolder saves("heard-or-not");
    Observed seen;
    {
        HeadlessSettings settings;
        settings.dataFolder = saves.path();
        EngineOptions options;
        options.assetsRoot = BL_ASSETS_DIR;
        HeadlessRunner runner(settings, options);
        runner.platform().recordingAudio().listen(listen);
        GameModelRelease release;
        if (!launchGame(runner.engine(), "GameScene")) return seen;
        runner.setFrameObserver([&] {
            std::vector<bool> now;
            if (AudioManager* audio = AudioManager::Instance())
                for (const Sound& sound : audio->ListOfSounds) now.push_back(sound.source && sound.source->isPlaying());
            seen.playing.push_back(std::move(now));
        });
        const glm::vec2 screen = runner.screenSize();
        runner.runFor(1.0);
        runner.tap(screen * 0.5f);  // the start screen
        runner.runFor(2.0);
        // The room turned again and again, each turn's sound still sounding when the next starts; the
        // music comes in 4 s after the start.
        const glm::vec2 rightArrow = rightArrowOnScreen(runner);
        for (int turn = 0; turn < 6; ++turn) {
            runner.tap(rightArrow);
            runner.runFor(0.55);
        }
        runner.runFor(4.0);
        seen.log = runner.engine().audio().playLog();
        seen.synthesised = runner.platform().recordingAudio().peak() > 0.0f;
    }
    GameModel::Instance() = GameModel();
    GameEvent::clearForTesting();
    GameState::clearForTesting();
    return seen;
}

TEST(HeardOrNot, TheGameStartsAndEndsTheSameSoundsOnTheSameFramesWhetherOrNotAnyoneListens) {
    const Observed heard = play(true);
    const Observed unheard = play(false);
    EXPECT_TRUE(heard.synthesised);
    EXPECT_FALSE(unheard.synthesised);
    ASSERT_EQ(unheard.log.size(), heard.log.size());
    int variedRepeats = 0;
    for (size_t i = 0; i < heard.log.size(); ++i) {
        SCOPED_TRACE(heard.log[i].clip + " at " + std::to_string(heard.log[i].time));
        EXPECT_EQ(unheard.log[i].clip, heard.log[i].clip);
        EXPECT_DOUBLE_EQ(unheard.log[i].time, heard.log[i].time);
        EXPECT_EQ(unheard.log[i].group, heard.log[i].group);
        EXPECT_FLOAT_EQ(unheard.log[i].volume, heard.log[i].volume);
        EXPECT_FLOAT_EQ(unheard.log[i].pitch, heard.log[i].pitch);
        variedRepeats += heard.log[i].clip == "RoomRotate" && heard.log[i].pitch != 1.0f;
    }
    EXPECT_GT(variedRepeats, 0) << "no turn came while the last one's sound was still playing";
    EXPECT_TRUE(heard.playing == unheard.playing) << "a sound played or ended on another frame";
    EXPECT_GT(heard.playing.size(), 600u);
}

}  // namespace
}  // namespace bl
