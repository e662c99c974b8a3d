// The sound card pulls the mixer from SDL's audio thread; without a device the game stays silent.
#ifdef BL_HAVE_SDL  // the windowed platform is built only where SDL2 and libepoxy are found

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "ScopedEnvironment.h"
#include "engine/audio/AudioMixer.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace bl {
namespace {

// These tests choose SDL's audio driver through the environment, which has to be set before the
// device is opened. The dummy driver stands in for a sound card, and a driver name that does not
// exist makes opening fail. Sound is requested on another thread, so the tests poll with a time
// limit before checking how far it got.
TEST(SdlAudioTest, TheDeviceAsksForSoundFromItsOwnThreadUntilStopped) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    std::string error;
    auto device = SdlAudioDevice::open(error);
    ASSERT_NE(device, nullptr) << error;
    EXPECT_EQ(device->sampleRate(), 44100);
    std::atomic<int> asked{0};
    std::atomic<bool> elsewhere{false};
    const std::thread::id main = std::this_thread::get_id();
    device->start([&](float* out, int frames) {
        // Two floats are written per frame, one for each channel: 512 frames fill 1024 floats.
        std::fill(out, out + 2 * frames, 0.0f);
        asked += frames;
        if (std::this_thread::get_id() != main) elsewhere = true;
    });
    // Waits at most about two seconds, 200 times 10 ms, and leaves early once four buffers were
    // asked for.
    for (int wait = 0; wait < 200 && asked < 4 * SdlAudioDevice::kBufferFrames; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The callback holds references to the counters, which are destroyed before the device, so it
    // must be stopped while they still exist.
    device->stop();
    EXPECT_GE(asked, 4 * SdlAudioDevice::kBufferFrames);
    EXPECT_TRUE(elsewhere);
    const int afterStop = asked;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(asked, afterStop);
}

TEST(SdlAudioTest, TheMixerPlaysThroughTheDeviceAtItsRate) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    std::string error;
    auto device = SdlAudioDevice::open(error);
    ASSERT_NE(device, nullptr) << error;
    AudioMixer mixer;
    // Starts from a different rate, so that 44100 afterwards can only come from attaching the
    // device.
    mixer.setOutputSampleRate(22050);
    mixer.attach(device.get());
    EXPECT_EQ(mixer.outputSampleRate(), 44100);
    const int64_t before = device->framesPlayed();
    for (int wait = 0; wait < 200 && device->framesPlayed() < before + 2 * SdlAudioDevice::kBufferFrames; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(device->framesPlayed(), before + 2 * SdlAudioDevice::kBufferFrames);
    mixer.attach(nullptr);
}

TEST(SdlAudioTest, WithoutAnOutputDeviceOpeningSaysWhy) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    std::string error;
    EXPECT_EQ(SdlAudioDevice::open(error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace bl

#endif  // BL_HAVE_SDL
