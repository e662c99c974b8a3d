// The game's sounds: every id with its exact name and number, a clip for each that is audible and unlike
// the others, each routed to the group it belongs in, music that is long and loops without a seam, and
// where nobody listens, clips as long as the sounds without a sample made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "game/audio/AudioList.h"
#include "game/audio/SoundBank.h"
#include "game/audio/SoundRecipe.h"
#include "game/audio/SoundSynthesis.h"
#include "platform/headless/RecordingAudioDevice.h"

namespace bl {
namespace {

// Checks the game's sound catalogue: the ids with their names and numbers, and the clips and
// settings that SoundBank gives for them. isMusic divides the ids, because the three tracks are
// streamed and tested for looping while the effects are held whole and tested for loudness and for
// differing from each other. The small helpers reduce a clip to one channel and then to a single
// figure that can be compared. Tests in the GameSounds fixture use one shared bank, except those
// that measure what has been rendered or held, which start from a fresh one.
bool isMusic(AudioList id) {
    return id == AudioList::MainAmbience || id == AudioList::MainTheme || id == AudioList::EndSynthTheme;
}

// Both channels summed, for comparing clips.
std::vector<float> mono(const AudioClip& clip) {
    // The sum is not halved, so it can reach 2 where each channel reaches 1; whoever needs a
    // per-channel figure has to divide by 2.
    std::vector<float> out(clip.frames());
    for (int64_t i = 0; i < clip.frames(); ++i) out[i] = clip.sample(i, 0) + clip.sample(i, 1);
    return out;
}

double rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) sum += double(s) * s;
    // The floor of 1 on the divisor makes an empty clip give 0 instead of dividing zero by zero.
    return std::sqrt(sum / std::max<size_t>(1, samples.size()));
}

// How alike two sounds are, sample by sample, from 0 (unrelated) to 1 (the same).
double likeness(const std::vector<float>& a, const std::vector<float>& b) {
    // Only the stretch both sounds have is compared, aligned at their first samples; the tail of
    // the longer one is ignored.
    const size_t n = std::min(a.size(), b.size());
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < n; ++i) ab += double(a[i]) * b[i], aa += double(a[i]) * a[i], bb += double(b[i]) * b[i];
    // Dividing by both energies takes loudness out: {1, 2} against {2, 4} gives 10 / sqrt(5 * 20)
    // = 1. The absolute value makes an inverted copy count as the same sound, and silence on
    // either side gives 0 instead of a division by zero.
    return aa > 0.0 && bb > 0.0 ? std::fabs(ab) / std::sqrt(aa * bb) : 0.0;
}

TEST(AudioList, HasEveryIdWithItsNameAndNumber) {
    const std::map<int, std::string_view> expected = {{1101, "MainAmbience"},
                                                      {1102, "MainTheme"},
                                                      {1103, "EndSynthTheme"},
                                                      {1201, "ClickInMenu"},
                                                      {1202, "ClickInGame"},
                                                      {1203, "RoomRotate"},
                                                      {1204, "SelectItem"},
                                                      {1205, "TakeItem"},
                                                      {1001, "AccessSuccess"},
                                                      {1002, "Beep"},
                                                      {1003, "CloseCarDoor"},
                                                      {1004, "CoffeeDrink"},
                                                      {1005, "Powerup"},
                                                      {1006, "ComputerOn"},
                                                      {1007, "Crowbar"},
                                                      {1008, "DeviceClick"},
                                                      {1009, "DoorBeep"},
                                                      {1010, "DoorBeep2"},
                                                      {1011, "DrawerClose"},
                                                      {1012, "DrawerOpen"},
                                                      {1013, "DroneFly"},
                                                      {1014, "ElectricityOn"},
                                                      {1015, "EliteTheme"},
                                                      {1016, "EndCarDrive"},
                                                      {1017, "ErrorBeep"},
                                                      {1018, "FillWater"},
                                                      {1019, "Glitch"},
                                                      {1020, "Holding\u0421ard"},
                                                      {1021, "InsertEnginePars"},
                                                      {1022, "InsertItem"},
                                                      {1023, "InsertItem2"},
                                                      {1024, "InsertWheel"},
                                                      {1025, "LiftHere"},
                                                      {1026, "LiftMove"},
                                                      {1027, "MoveBox"},
                                                      {1028, "MoveDumpster"},
                                                      {1029, "OpenCarDoor"},
                                                      {1030, "OpenCase"},
                                                      {1031, "OpenGarageDoor"},
                                                      {1032, "OpenLiftDoor"},
                                                      {1033, "OpenLock"},
                                                      {1034, "OpenLockedDoor"},
                                                      {1035, "OpenSimpeDoor"},
                                                      {1036, "OpenSimpeDoor2"},
                                                      {1037, "PolibiusGameOver"},
                                                      {1038, "PolibiusJump"},
                                                      {1039, "PolibiusStartGame"},
                                                      {1040, "PolibiusStep"},
                                                      {1041, "PortalActivated"},
                                                      {1042, "ProjectionLocker"},
                                                      {1043, "RemoveChain"},
                                                      {1045, "Tumbler"},
                                                      {1046, "UnscrewBolt"},
                                                      {1047, "ValveRotation"},
                                                      {1048, "VendingMachine"},
                                                      {1049, "DroneStep"},
                                                      {1050, "DroneGet"},
                                                      {1051, "InsertSteam"},
                                                      {1052, "GasLift"}};
    auto ids = allAudioIds();
    ASSERT_EQ(ids.size(), expected.size());
    // The ids must come in ascending numeric order, so the effects numbered from 1001 precede the
    // music from 1101, unlike in the table above.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    for (AudioList id : ids) {
        const int number = static_cast<int>(id);
        // An assertion that ends the test, because at() below would throw for a number that is not
        // in the table.
        ASSERT_TRUE(expected.count(number)) << number;
        EXPECT_EQ(audioName(id), expected.at(number)) << number;
        EXPECT_EQ(audioIdFromName(expected.at(number)), id) << number;
    }
    // 1044 is the gap between RemoveChain and Tumbler; a number without a sound must give an empty
    // name.
    EXPECT_EQ(audioName(static_cast<AudioList>(1044)), "");
}

TEST(AudioList, SpellsHoldingCardWithACyrillicEs) {
    // The name as UTF-8 bytes. The literal is split because a \x escape takes as many hex digits
    // as follow, and the "a" of "ard" would be read as part of the second byte.
    EXPECT_EQ(audioName(AudioList::HoldingCard),
              "Holding\xD0\xA1"
              "ard");
    EXPECT_FALSE(audioIdFromName("HoldingCard"));  // the all-Latin spelling is no id
}

class GameSounds : public ::testing::Test {
protected:
    static SoundBank& bank() { return SoundBank::shared(); }
};

TEST_F(GameSounds, EveryEffectIsAudibleNeverClipsAndSoundsUnlikeEveryOther) {
    std::vector<std::pair<std::string_view, std::vector<float>>> effects;
    for (AudioList id : allAudioIds()) {
        if (isMusic(id)) continue;
        auto clip = bank().clip(id);
        ASSERT_TRUE(clip) << audioName(id);
        EXPECT_EQ(clip->name(), audioName(id));
        EXPECT_GT(clip->length(), 0.02) << audioName(id);
        EXPECT_LT(clip->length(), 10.0) << audioName(id);
        auto samples = mono(*clip);
        // Measured on the summed channels: a sound that is identical on both sides passes from an
        // rms of 0.01 per channel.
        EXPECT_GT(rms(samples), 0.02) << audioName(id);
        float peak = 0.0f;
        // Halved to undo the sum in mono, so a summed sample of 1.8 counts as a peak of 0.9, which
        // is the limit.
        for (float s : samples) peak = std::max(peak, std::fabs(s) / 2);
        EXPECT_LE(peak, 0.9f) << audioName(id);
        // The samples are moved away here, so every measurement of them has to come before this
        // line.
        effects.emplace_back(audioName(id), std::move(samples));
    }
    // Starting j after i compares each pair once and no sound with itself. The table's 59 ids less
    // 3 tracks leave 56 effects, which makes 1540 pairs.
    for (size_t i = 0; i < effects.size(); ++i)
        for (size_t j = i + 1; j < effects.size(); ++j)
            EXPECT_LT(likeness(effects[i].second, effects[j].second), 0.8)
                << effects[i].first << " and " << effects[j].first << " sound alike";
}

TEST_F(GameSounds, EachIdPlaysThroughTheGroupItBelongsIn) {
    const std::set<std::string_view> interface = {"ClickInMenu", "SelectItem", "TakeItem"};
    const std::set<std::string_view> ambience = {"DroneFly", "LiftMove"};
    AudioMixer mixer;
    for (AudioList id : allAudioIds()) {
        auto settings = bank().settings(id);
        ASSERT_TRUE(settings) << audioName(id);
        // Music is decided first, then the two sets, and whatever is left must be SFX. ClickInMenu
        // is therefore expected in UI but ClickInGame in SFX. A new effect that belongs in another
        // group has to be added to one of the sets.
        std::string_view expected = isMusic(id)                      ? "Music"
                                    : interface.count(audioName(id)) ? "UI"
                                    : ambience.count(audioName(id))  ? "Ambience"
                                                                     : "SFX";
        EXPECT_EQ(settings->group, expected) << audioName(id);
        // Asked of a mixer with no setup, so each group the bank names must be one that a mixer
        // has from the start.
        EXPECT_TRUE(mixer.hasGroup(settings->group)) << audioName(id);
        EXPECT_GT(settings->volume, 0.0f);
        EXPECT_LE(settings->volume, 1.0f);
        EXPECT_EQ(settings->pitch, 1.0f);
    }
}

TEST_F(GameSounds, EffectsRenderOnFirstUseOrOneAtATimeAndMusicOnlyWhenPlayed) {
    // A bank of its own, since the shared one may already hold clips that other tests asked for,
    // which would upset both the count and the byte totals.
    SoundBank fresh;
    int rendered = 0;
    while (fresh.prepareNextEffect()) ++rendered;
    // Each call to prepareNextEffect renders one effect and returns false when none is left, so
    // the number of successful calls is the number of effects.
    EXPECT_EQ(rendered, static_cast<int>(fresh.names().size()) - 3);  // everything but the three tracks
    size_t effectBytes = 0;
    for (const auto& effect : fresh.effects()) {
        const auto clip = fresh.clip(effect.name);
        // Two bytes for each sample of each channel: 1000 stereo frames come to 4000 bytes.
        effectBytes += static_cast<size_t>(clip->frames() * clip->channels()) * sizeof(int16_t);
    }
    EXPECT_EQ(fresh.heldBytes(), effectBytes) << "every effect held whole, as 16-bit samples";
    EXPECT_EQ(fresh.clip(AudioList::MainTheme)->heldBytes(), 0u);
    // Read again after the theme's clip was requested, to show that asking for a track adds
    // nothing to the total.
    EXPECT_EQ(fresh.heldBytes(), effectBytes) << "a track keeps nothing";
}

TEST_F(GameSounds, WhereNobodyListensEveryEffectIsATimingClipExactlyAsLongAsItsSound) {
    SoundBank fresh;
    AudioMixer mixer;
    RecordingAudioDevice device;  // headless: keeps time, nobody listens
    mixer.attach(&device);
    fresh.provideTo(mixer);
    const auto door = mixer.findClip("DoorBeep");
    ASSERT_TRUE(door);
    // No bytes held means the clip stands in for the sound's length only, which is enough to keep
    // time.
    EXPECT_EQ(door->heldBytes(), 0u);
    EXPECT_TRUE(mixer.findClip("MainTheme")->streamed());
    // Has to be checked before the loop below, whose calls to clip() make the real sounds in order
    // to compare lengths.
    EXPECT_EQ(fresh.heldBytes(), 0u) << "nothing was synthesised";
    for (const auto& effect : fresh.effects()) {
        const auto timing = fresh.timingClip(effect.name);
        ASSERT_TRUE(timing) << effect.name;
        EXPECT_EQ(timing->heldBytes(), 0u) << effect.name;
        EXPECT_EQ(timing->frames(), fresh.clip(effect.name)->frames()) << effect.name;
    }
    device.listen(true);  // someone listens: the real sounds
    // Looked up again instead of read from door, which still refers to the clip handed out while
    // nobody listened.
    EXPECT_GT(mixer.findClip("DoorBeep")->heldBytes(), 0u);
    // The device is declared after the mixer and so is destroyed before it; detaching here keeps
    // the mixer from being left with a pointer to a device that is gone.
    mixer.attach(nullptr);
}

TEST_F(GameSounds, AssetsFindClipsByNameThroughTheMixer) {
    AudioMixer mixer;
    bank().provideTo(mixer);
    // A name that has no AudioList id: assets can also use sounds that the bank knows by name
    // alone.
    auto hiss = mixer.findClip("SteamHiss");
    ASSERT_TRUE(hiss);
    EXPECT_GE(hiss->length(), 2.0);
    // Both routes must lead to the same clip, and the Cyrillic letter must survive the lookup by
    // name.
    EXPECT_EQ(mixer.findClip("Holding\xD0\xA1"
                             "ard"),
              bank().clip(AudioList::HoldingCard));
    EXPECT_FALSE(mixer.findClip("NoSuchSound"));
}

TEST_F(GameSounds, EveryMusicPatternReads) {
    for (const MusicTrack* track : {&mainAmbienceTrack(), &mainThemeTrack(), &endSynthThemeTrack()}) {
        std::vector<std::string> problems;
        EXPECT_FALSE(trackNotes(*track, &problems).empty());
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

TEST_F(GameSounds, MusicIsLongStreamedAndLoopsWithoutASeam) {
    for (AudioList id : {AudioList::MainAmbience, AudioList::MainTheme, AudioList::EndSynthTheme}) {
        auto clip = bank().clip(id);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->streamed()) << audioName(id);
        EXPECT_GE(clip->length(), 30.0) << audioName(id);
        // The buffer and the indexing below count on two samples per frame.
        EXPECT_EQ(clip->channels(), 2);
        // A playback that loops: the whole pass and the start of the next, as one stream.
        const int64_t frames = clip->frames();
        // A hundredth of a second of frames, the stretch rendered beyond the end of the pass.
        const int64_t nearby = AudioClip::kSampleRate / 100;
        std::vector<float> played(2 * static_cast<size_t>(frames + nearby));
        // One render call runs past the end of the clip, so frame number `frames` in the buffer is
        // the first of the second pass.
        clip->startRendering()->render(played.data(), frames + nearby);
        // Samples are interleaved, so frame 3 of channel 1 is at index 7.
        auto at = [&](int64_t frame, int channel) { return played[2 * frame + channel]; };
        for (int channel = 0; channel < 2; ++channel) {
            float neighbourStep = 0.0f, peak = 0.0f;
            for (int64_t i = 1; i < frames + nearby; ++i) {
                if (i < nearby || i >= frames - nearby)
                    neighbourStep = std::max(neighbourStep, std::fabs(at(i, channel) - at(i - 1, channel)));
                // The peak is taken over the first pass only, leaving out the extra frames from
                // the second.
                if (i < frames) peak = std::max(peak, std::fabs(at(i, channel)));
            }
            // Wrapping from the last sample to the first is no bigger a step than its neighbours take,
            // both into the first pass (warmed up with the end) and into the next.
            const float seam = std::fabs(at(0, channel) - at(frames - 1, channel));
            const float nextPass = std::fabs(at(frames, channel) - at(frames - 1, channel));
            EXPECT_LE(seam, neighbourStep) << audioName(id) << " channel " << channel;
            EXPECT_LE(nextPass, neighbourStep) << audioName(id) << " channel " << channel;
            EXPECT_LT(peak, 1.0f) << audioName(id);
            // The lower bound catches a track that renders as silence or nearly so, on either
            // channel.
            EXPECT_GT(peak, 0.2f) << audioName(id);
        }
    }
}

}  // namespace
}  // namespace bl
