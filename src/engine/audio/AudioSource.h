// Plays one clip at a time through the engine's mixer: volume, pitch, loop, output group, and a spatial
// blend that fades and pans the sound by where its node is relative to the listener (the main camera).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/scene/Behaviour.h"

namespace bl {

class AudioClip;
class FieldReader;

// Distance attenuation and pan of a sound at `offset` from the listener, in the listener's own axes.
struct SpatialPlacement {
    float gain = 1.0f;
    float pan = 0.0f;
};
SpatialPlacement placeSound(const glm::vec3& offset, float spatialBlend, float minDistance, float maxDistance);

class AudioSource : public Cloneable<AudioSource, Behaviour> {
public:
    AudioSource() = default;
    // A copy has the same settings and clip but plays nothing until asked.
    AudioSource(const AudioSource& other);

    std::string_view typeName() const override { return "AudioSource"; }
    void readFields(FieldReader& reader);

    // The clip; one named in an asset is looked up in the mixer's clip provider when first needed.
    const std::shared_ptr<const AudioClip>& clip() const;
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::string& clipName() const { return clipName_; }
    void setClipName(std::string name);

    float volume() const { return volume_; }
    void setVolume(float volume);  // 0 … 1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    // 0: flat, heard the same anywhere; 1: placed at the node, fading with distance between the two
    // distances below (linear roll-off) and panned left or right.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend);
    float minDistance() const { return minDistance_; }
    float maxDistance() const { return maxDistance_; }
    void setDistances(float minDistance, float maxDistance);
    // The mixer group it plays through ("Music", "SFX", "Ambience", "UI"); empty: the top group.
    const std::string& outputGroup() const { return outputGroup_; }
    void setOutputGroup(std::string group);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from its beginning; a sound still playing restarts, it is never layered.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip, 0 when stopped.
    double time() const;
    // Gets the start of a streamed clip ready for the next Play, at most `workFrames` frames of
    // rendering a call: true once `seconds` of it are ready (at once for a held clip, and where nobody
    // listens).
    bool prepareStart(double seconds, int64_t workFrames);
    // Seconds it can play from where it is without waiting for rendering (a prepared start counts
    // before it plays).
    double secondsReady() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    AudioMixer* mixer();
    VoiceSettings voiceSettings() const;
    void pushSettings();  // to a playing voice

    mutable std::shared_ptr<const AudioClip> clip_;
    std::string clipName_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 5.0f;
    float maxDistance_ = 30.0f;
    std::string outputGroup_;
    bool playOnAwake_ = false;
    AudioVoice voice_;
    mutable bool warnedMissingClip_ = false;
    bool warnedInactive_ = false;
};

}  // namespace bl
