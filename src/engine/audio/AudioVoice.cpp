// Creating and releasing a mixer voice.
#include "engine/audio/AudioVoice.h"

#include <utility>

#include "engine/audio/AudioMixer.h"

namespace bl {

AudioVoice::AudioVoice(AudioMixer& mixer)
    : mixer_(&mixer), mixerLifetime_(mixer.lifetime()), id_(mixer.createVoice()) {}

AudioVoice::~AudioVoice() { release(); }

// The moved-from voice is left with no mixer and id -1, so its destructor releases nothing.
AudioVoice::AudioVoice(AudioVoice&& other) noexcept
    : mixer_(std::exchange(other.mixer_, nullptr)),
      mixerLifetime_(std::move(other.mixerLifetime_)),
      id_(std::exchange(other.id_, -1)) {}

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
    if (this != &other) {
        // Lets go of the voice held so far; overwriting id_ alone would leave it claimed in its
        // mixer.
        release();
        mixer_ = std::exchange(other.mixer_, nullptr);
        mixerLifetime_ = std::move(other.mixerLifetime_);
        id_ = std::exchange(other.id_, -1);
    }
    return *this;
}

// mixer_ keeps its old address after the mixer is destroyed; the expired lifetime token is what
// turns it into nullptr here.
AudioMixer* AudioVoice::mixer() const { return mixer_ && !mixerLifetime_.expired() ? mixer_ : nullptr; }

void AudioVoice::release() {
    if (AudioMixer* m = mixer()) m->releaseVoice(id_);
    mixer_ = nullptr;
    mixerLifetime_.reset();
    id_ = -1;
}

}  // namespace bl
