// Our software mixer: a tree of groups whose levels are exposed as named dB parameters, and the voices
// of every playing source, mixed into the interleaved stereo buffer the platform's audio device asks for.
//
// Threads: the engine is single-threaded except for this: the device may call render() from its own
// audio thread. Every piece of mixer state is guarded by one mutex inside the mixer, so all other
// methods may be called from the main thread at any time. Nothing else in the engine takes locks
// (a playback of a streamed clip guards its own rendering, see AudioStream).
//
// Where nobody listens (a device that only keeps time, as in headless runs), the device advances the
// mixer instead of pulling sound: every voice moves on and ends exactly as it would have, and nothing
// is synthesised or mixed.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/MasterLimiter.h"

namespace bl {

class AudioClip;
class AudioDevice;
class AudioStream;

// How one voice plays: set on play, changed while it plays (fades, spatial placement).
struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;  // playback speed: 2 is an octave up and half as long; clamped to [0, 16]
    bool loop = false;
    float pan = 0.0f;          // -1 left … 1 right
    float spatialGain = 1.0f;  // distance attenuation, 0 … 1
    std::string group{};       // output group name; empty: the top group
};

// One started sound, for tests and play scripts ("this sound was played").
struct PlayRecord {
    std::string clip;
    double time = 0.0;  // engine time when it started
    std::string group;
    float volume = 1.0f;
    float pitch = 1.0f;
};

class AudioMixer {
public:
    using ClipProvider = std::function<std::shared_ptr<const AudioClip>(std::string_view name)>;
    using Clock = std::function<double()>;

    // Builds the game's group tree: Game ("GameVolume") above Music ("MusicVolume"), SFX ("SFXVolume"),
    // Ambience ("AmbienceVolume") and UI ("UIVolume"), every level at 0 dB.
    AudioMixer();
    ~AudioMixer();  // stops the attached device first
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // --- groups and their exposed parameters
    // A group under `parent` ("" for the top), its level exposed as `parameter` ("" for none).
    void addGroup(std::string name, std::string_view parent, std::string parameter);
    bool hasGroup(std::string_view group) const;
    // Sets an exposed level in dB (-80 or less is silence); false and a warning for an unknown name.
    bool setFloat(std::string_view parameter, float decibels);
    // The level last set, in dB; false for an unknown name.
    bool getFloat(std::string_view parameter, float& decibels) const;
    // The linear gain a voice in this group gets from its group and every group above it.
    float groupGain(std::string_view group) const;

    // --- output
    void attach(AudioDevice* device);  // takes the device's sample rate and starts it; nullptr detaches
    void setOutputSampleRate(int sampleRate);
    int outputSampleRate() const;
    // Mixes every playing voice into `frames` frames of interleaved stereo (overwrites out), through the
    // master limiter: what a voice plays comes out latencyFrames() later.
    void render(float* interleavedStereo, int frames);
    int latencyFrames() const;
    // Frames put out (or passed over) since the mixer was made.
    long long renderedFrames() const;
    // Moves every voice on by `frames` as render() would, making no sound: what a device nobody listens
    // to calls instead.
    void advance(int frames);
    // Whether the sound is heard: true without a device (tests pull it themselves) and with one that
    // listens; false with a device that only keeps time.
    bool listening() const;

    // --- voices (an AudioSource holds one through AudioVoice)
    int createVoice();
    void releaseVoice(int voice);  // stops it
    // Starts the clip from its beginning; a voice that is playing restarts (one sound per voice).
    void play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void update(int voice, const VoiceSettings& settings);
    void stop(int voice);
    bool isPlaying(int voice) const;
    // Seconds into the clip (0 when stopped).
    double playbackTime(int voice) const;
    int playingCount() const;
    // Gets the start of a streamed clip ready for the voice's next play of it, doing at most
    // `workFrames` frames of rendering a call: true once `frames` frames are ready (at once for a held
    // clip, for a clip the voice is playing, and where nobody listens).
    bool prepareStart(int voice, const std::shared_ptr<const AudioClip>& clip, int64_t frames, int64_t workFrames);
    // Frames of its clip the voice can play from where it is without waiting for rendering (a prepared
    // start counts for a voice not playing).
    int64_t framesReady(int voice) const;
    // Bytes of samples the playbacks of streamed clips hold in their buffers now.
    size_t streamBytes() const;

    // --- clips by name, for assets ("clip": "SteamHiss"); the game supplies the provider. Main thread
    // only: the provider may render the clip.
    void setClipProvider(ClipProvider provider);
    std::shared_ptr<const AudioClip> findClip(std::string_view name) const;

    // --- what was played
    void setClock(Clock clock);  // default: the running engine's time
    std::vector<PlayRecord> playLog() const;
    bool wasPlayed(std::string_view clip) const;
    void clearPlayLog();

    // Lives exactly as long as the mixer, so voices can tell whether it is still there.
    std::weak_ptr<void> lifetime() const { return lifetime_; }

private:
    struct Group {
        std::string name;
        int parent = -1;
        std::string parameter;
        float decibels = 0.0f;
    };
    struct Voice {
        bool inUse = false;
        bool playing = false;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;                          // in clip frames
        std::shared_ptr<AudioStream> stream;            // a streamed clip's playback
        int64_t passStart = 0;                          // the stream's frame where the pass being played began
        std::shared_ptr<AudioStream> prepared;          // a start made ready for the next play of
        std::shared_ptr<const AudioClip> preparedClip;  // this clip
        VoiceSettings settings;
        int group = 0;
        float gainLeft = 0.0f, gainRight = 0.0f;  // applied at the end of the last block, ramped from
        bool fresh = true;                        // no block rendered yet: start at the target gains
        int fadeFrames = 0;                       // > 0: a stopped or restarted sound fading out over these last frames
        int fadeInFrames = 0;                     // > 0: a restarted sound fading in while its old start fades out
    };
    // A few milliseconds: a sound cut off mid-wave would click.
    static constexpr float kStopFadeSeconds = 0.005f;

    int findGroup(std::string_view name) const;
    int resolveGroup(const std::string& name);  // warns once for an unknown name
    void applySettings(Voice& voice, const VoiceSettings& settings);
    void computeGroupGains(std::vector<float>& gains) const;
    void mixVoice(Voice& voice, float groupGain, float* out, int frames);
    template <typename Read>
    void mixFrames(Voice& voice, const Read& read, float targetLeft, float targetRight, float* out, int frames);
    // The position moves on by `frames` with no sound made (advance(), or a stream that is missing).
    void skipVoice(Voice& voice, int frames);
    // A stream the audio thread lets go of is freed on the main thread instead (see retired_).
    void retire(std::shared_ptr<AudioStream>& stream);
    std::vector<std::shared_ptr<AudioStream>> takeRetired();
    // What was sounding on voice keeps sounding as a short fade (stop, restart).
    void fadeOut(const Voice& voice);
    void streamAhead(int frames);
    bool validVoice(int voice) const;

    mutable std::mutex mutex_;
    std::vector<Group> groups_;
    std::vector<float> groupGains_;  // scratch for render()
    struct StreamJob {
        std::shared_ptr<AudioStream> stream;
        int64_t until;
    };
    std::vector<StreamJob> streamJobs_;  // only render() touches it
    std::vector<Voice> voices_;
    std::vector<Voice> fading_;  // tails of stopped and restarted sounds
    std::vector<int> freeVoices_;
    std::vector<std::shared_ptr<AudioStream>> retired_;  // capacity reserved: the audio thread never allocates
    MasterLimiter limiter_;
    long long renderedFrames_ = 0;
    std::set<std::string, std::less<>> warnedGroups_;
    std::vector<PlayRecord> playLog_;
    ClipProvider clipProvider_;
    Clock clock_;
    int outputRate_ = 44100;
    AudioDevice* device_ = nullptr;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace bl
