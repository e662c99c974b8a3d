// One voice of a mixer, owned by one audio source: created with it, released (and so stopped) with it.
// Knows when the mixer itself has gone, so a source that outlives its engine does no harm.
#pragma once

#include <memory>

namespace bl {

class AudioMixer;

class AudioVoice {
public:
    AudioVoice() = default;
    explicit AudioVoice(AudioMixer& mixer);
    ~AudioVoice();
    AudioVoice(AudioVoice&& other) noexcept;
    AudioVoice& operator=(AudioVoice&& other) noexcept;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // The mixer, or nullptr when there is no voice or the mixer is gone.
    AudioMixer* mixer() const;
    int id() const { return id_; }
    void release();

private:
    AudioMixer* mixer_ = nullptr;
    std::weak_ptr<void> mixerLifetime_;
    int id_ = -1;
};

}  // namespace bl
