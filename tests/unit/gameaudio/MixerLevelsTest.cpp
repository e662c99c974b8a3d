// The mixer's group levels follow the sound and music settings, and the whole game is 10 dB quieter
// while a menu is open.
#include "AudioManagerFixture.h"

namespace bl {
namespace {

// Puts the sound and music settings into the game model, starts the audio manager and reads the
// mixer's levels back in decibels, where 0 is full level and kOff is silence. Later settings
// changes go through the model's setters, whose announcement makes the manager recompute. Menu
// changes go through GameState, and the engine must then be stepped before the game level moves.
constexpr float kOff = -80.0f;

class MixerLevels : public AudioManagerTest {};

TEST_F(MixerLevels, StartSetsEveryLevelFromTheSettings) {
    // Written straight to the field before start(), so no setter announces it and the -80 dB can
    // only come from what the start itself reads.
    GameModel::Instance().GameData.musicState = false;
    start();
    EXPECT_EQ(level(AudioManager::MUSIC_VOLUME), kOff);
    EXPECT_EQ(level(AudioManager::SFX_VOLUME), 0.0f);
    EXPECT_EQ(level(AudioManager::AMBIENCE_VOLUME), 0.0f);
    EXPECT_EQ(level(AudioManager::UI_VOLUME), 0.0f);
    EXPECT_EQ(level(AudioManager::GAME_VOLUME), 0.0f);
}

TEST_F(MixerLevels, StartBehindTheStartScreenStillPlaysAtTheSettingsLevels) {
    // With the first-start flag set, the start still leaves music and effects at 0 dB. The table
    // below expects -80 dB for the same flag once a settings change has recomputed the levels.
    GameModel::Instance().ResetGameProgress();  // first start again
    start();
    EXPECT_EQ(level(AudioManager::MUSIC_VOLUME), 0.0f);
    EXPECT_EQ(level(AudioManager::SFX_VOLUME), 0.0f);
    EXPECT_EQ(level(AudioManager::AMBIENCE_VOLUME), 0.0f);
}

// In the first-start rows music and effects stay at kOff whatever the settings, while the
// interface follows the sound setting alone: sound on and music on give -80, -80 and 0.
struct SettingsCase {
    bool sound, music, firstStart;
    float musicLevel, effectsLevel, interfaceLevel;  // effects: SFX and Ambience
};

TEST_F(MixerLevels, EverySettingsChangeRecomputesTheLevels) {
    const SettingsCase cases[] = {
        {true, true, false, 0, 0, 0},       {false, true, false, 0, kOff, kOff},
        {true, false, false, kOff, 0, 0},   {false, false, false, kOff, kOff, kOff},
        {true, true, true, kOff, kOff, 0},  {false, true, true, kOff, kOff, kOff},
        {true, false, true, kOff, kOff, 0},
    };
    start();
    GameModel& model = GameModel::Instance();
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", music " << c.music << ", first start "
                                        << c.firstStart);
        // Must come before the setters, because the levels are recomputed when a setter announces
        // its change.
        if (c.firstStart) model.ResetGameProgress();
        // Through the model's setters, which announce the change: set the opposite first, so it changes.
        model.SetSoundState(!c.sound);
        model.SetSoundState(c.sound);
        model.SetMusicState(!c.music);
        model.SetMusicState(c.music);
        EXPECT_EQ(level(AudioManager::MUSIC_VOLUME), c.musicLevel);
        EXPECT_EQ(level(AudioManager::SFX_VOLUME), c.effectsLevel);
        EXPECT_EQ(level(AudioManager::AMBIENCE_VOLUME), c.effectsLevel);
        EXPECT_EQ(level(AudioManager::UI_VOLUME), c.interfaceLevel);
        // A row without firstStart does not clear the flag itself, so it is cleared here for the
        // next row.
        model.SetIsFirstStart(false);
    }
}

TEST_F(MixerLevels, TurningTheSoundOffLeavesTheMusicAlone) {
    start();
    GameModel::Instance().SetSoundState(false);
    EXPECT_EQ(level(AudioManager::SFX_VOLUME), kOff);
    EXPECT_EQ(level(AudioManager::AMBIENCE_VOLUME), kOff);
    EXPECT_EQ(level(AudioManager::UI_VOLUME), kOff);
    EXPECT_EQ(level(AudioManager::MUSIC_VOLUME), 0.0f);
}

TEST_F(MixerLevels, AMenuDucksTheGameByTenDecibelsOverHalfASecond) {
    start();
    GameState::SetCurrentState(GameStates::MenuState);
    run(0.3);  // linearly
    // 0.3 s of the 0.5 s fade is three fifths of the way: -10 * 0.6 = -6 dB.
    EXPECT_NEAR(level(AudioManager::GAME_VOLUME), -6.0f, 0.01f);
    run(0.2);
    EXPECT_FLOAT_EQ(level(AudioManager::GAME_VOLUME), -10.0f);
}

TEST_F(MixerLevels, ASecondPanelChangesNothingAndClosingTheLastBringsTheLevelBack) {
    start();
    GameState::SetCurrentState(GameStates::MenuState);
    run(0.6);
    // Counted after 0.6 s, when the 0.5 s fade is over, so a fade started by the second panel or
    // by its closing would raise the count.
    const int tweensBefore = engine.tweens().count();
    GameState::SetCurrentState(GameStates::MenuState);  // a panel on top
    GameState::BackState();                             // and closed again
    EXPECT_EQ(engine.tweens().count(), tweensBefore);
    EXPECT_FLOAT_EQ(level(AudioManager::GAME_VOLUME), -10.0f);

    GameState::BackState();  // the last panel: back in the room
    run(0.3);
    // The way back is linear too: -10 + 10 * 0.6 = -4 dB after 0.3 s.
    EXPECT_NEAR(level(AudioManager::GAME_VOLUME), -4.0f, 0.01f);
    run(0.2);
    EXPECT_FLOAT_EQ(level(AudioManager::GAME_VOLUME), 0.0f);
}

TEST_F(MixerLevels, StatesOtherThanTheMenuDoNotDuck) {
    start();
    for (GameStates state : {GameStates::ShadeState, GameStates::Animation, GameStates::EndGame}) {
        GameState::SetCurrentState(state);
        // Longer than the half-second fade, so a duck started by one of these states would have
        // reached -10 dB by now.
        run(0.6);
        EXPECT_EQ(level(AudioManager::GAME_VOLUME), 0.0f) << gameStateName(state);
    }
}

}  // namespace
}  // namespace bl
