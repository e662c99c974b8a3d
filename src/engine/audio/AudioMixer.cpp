// Group levels, voice bookkeeping and the mix itself (linear-interpolation resampling for pitch).
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

namespace bl {
namespace {

constexpr float kMaxPitch = 16.0f;
// A long session keeps the newest records only.
constexpr size_t kPlayLogLimit = 8192;
// Playbacks of streamed clips (music) are rendered this far ahead by the thread that pulls the mix, at
// most kStreamWorkFactor times the pulled frames per pull, so no pull takes long whatever the device's
// block size. A track whose start is not ready yet (a loop warms up first) waits in silence: it starts
// a moment late (about half a second) rather than stalling the sound; the audio manager readies the
// start of the next track ahead (prepareStart), so it sounds from the first moment of its fade.
constexpr double kStreamLookaheadSeconds = 1.0;
constexpr int kStreamWorkFactor = 16;
constexpr size_t kRetiredStreams = 64;

double engineTime() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->time() : 0.0;
}

}  // namespace

AudioMixer::AudioMixer() {
    retired_.reserve(kRetiredStreams);
    addGroup("Game", "", "GameVolume");
    addGroup("Music", "Game", "MusicVolume");
    addGroup("SFX", "Game", "SFXVolume");
    addGroup("Ambience", "Game", "AmbienceVolume");
    addGroup("UI", "Game", "UIVolume");
}

AudioMixer::~AudioMixer() { attach(nullptr); }

// --- groups

void AudioMixer::addGroup(std::string name, std::string_view parent, std::string parameter) {
    std::lock_guard lock(mutex_);
    Group group{std::move(name), parent.empty() ? -1 : findGroup(parent), std::move(parameter), 0.0f};
    if (!parent.empty() && group.parent < 0)
        Log::warning("Mixer group " + group.name + ": no parent group " + std::string(parent));
    groups_.push_back(std::move(group));
    groupGains_.reserve(groups_.size());
}

int AudioMixer::findGroup(std::string_view name) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AudioMixer::hasGroup(std::string_view group) const {
    std::lock_guard lock(mutex_);
    return findGroup(group) >= 0;
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
    std::lock_guard lock(mutex_);
    for (auto& group : groups_)
        if (!group.parameter.empty() && group.parameter == parameter) {
            group.decibels = decibels;
            return true;
        }
    Log::warning("Mixer has no exposed parameter " + std::string(parameter));
    return false;
}

bool AudioMixer::getFloat(std::string_view parameter, float& decibels) const {
    std::lock_guard lock(mutex_);
    for (const auto& group : groups_)
        if (!group.parameter.empty() && group.parameter == parameter) {
            decibels = group.decibels;
            return true;
        }
    return false;
}

void AudioMixer::computeGroupGains(std::vector<float>& gains) const {
    gains.resize(groups_.size());
    for (size_t i = 0; i < groups_.size(); ++i)  // parents are always added before their children
        gains[i] = decibelsToGain(groups_[i].decibels) * (groups_[i].parent >= 0 ? gains[groups_[i].parent] : 1.0f);
}

float AudioMixer::groupGain(std::string_view group) const {
    std::lock_guard lock(mutex_);
    int index = findGroup(group);
    if (index < 0) return 0.0f;
    std::vector<float> gains;
    computeGroupGains(gains);
    return gains[index];
}

int AudioMixer::resolveGroup(const std::string& name) {
    if (name.empty()) return 0;
    int index = findGroup(name);
    if (index >= 0) return index;
    if (warnedGroups_.insert(name).second)
        Log::warning("Mixer has no group " + name + "; the sound plays through " + groups_[0].name);
    return 0;
}

// --- output

void AudioMixer::attach(AudioDevice* device) {
    // The device's callback takes the mixer lock, so start and stop it without holding the lock.
    if (device_) device_->stop();
    device_ = device;
    if (!device_) return;
    setOutputSampleRate(device_->sampleRate());
    device_->setSkip([this](int frames) { advance(frames); });
    device_->start([this](float* out, int frames) { render(out, frames); });
}

bool AudioMixer::listening() const { return !device_ || device_->listens(); }

void AudioMixer::advance(int frames) {
    if (frames <= 0) return;
    std::vector<Voice> tails;  // freed after the lock
    std::lock_guard lock(mutex_);
    for (auto& voice : voices_)
        if (voice.playing) skipVoice(voice, frames);
    tails.swap(fading_);  // fades are only heard
    renderedFrames_ += frames;
}

void AudioMixer::setOutputSampleRate(int sampleRate) {
    std::lock_guard lock(mutex_);
    if (sampleRate <= 0) return;
    outputRate_ = sampleRate;
    limiter_ = MasterLimiter(sampleRate);
}

int AudioMixer::outputSampleRate() const {
    std::lock_guard lock(mutex_);
    return outputRate_;
}

void AudioMixer::render(float* out, int frames) {
    if (frames <= 0) return;
    std::memset(out, 0, sizeof(float) * 2 * frames);
    streamAhead(frames);
    std::lock_guard lock(mutex_);
    computeGroupGains(groupGains_);  // capacity kept between calls: no allocation on the audio thread
    for (auto& voice : voices_)
        if (voice.playing) mixVoice(voice, groupGains_[voice.group], out, frames);
    for (auto& tail : fading_) {
        mixVoice(tail, groupGains_[tail.group], out, frames);
        if (!tail.playing) retire(tail.stream);
    }
    std::erase_if(fading_, [](const Voice& tail) { return !tail.playing; });  // never allocates
    limiter_.process(out, frames);
    renderedFrames_ += frames;
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int AudioMixer::latencyFrames() const {
    std::lock_guard lock(mutex_);
    return limiter_.latencyFrames();
}

long long AudioMixer::renderedFrames() const {
    std::lock_guard lock(mutex_);
    return renderedFrames_;
}

void AudioMixer::retire(std::shared_ptr<AudioStream>& stream) {
    if (stream && stream.use_count() == 1 && retired_.size() < retired_.capacity())
        retired_.push_back(std::move(stream));
    stream.reset();
}

std::vector<std::shared_ptr<AudioStream>> AudioMixer::takeRetired() {
    std::vector<std::shared_ptr<AudioStream>> taken(std::make_move_iterator(retired_.begin()),
                                                    std::make_move_iterator(retired_.end()));
    retired_.clear();  // keeps its capacity
    return taken;
}

void AudioMixer::streamAhead(int frames) {
    {
        std::lock_guard lock(mutex_);
        for (const auto& voice : voices_) {
            if (!voice.playing || !voice.stream) continue;
            const double step =
                std::clamp(voice.settings.pitch, 0.0f, kMaxPitch) * voice.clip->sampleRate() / outputRate_;
            const auto until = voice.passStart + static_cast<int64_t>(voice.position + step * frames) + 2 +
                               static_cast<int64_t>(kStreamLookaheadSeconds * voice.clip->sampleRate());
            if (voice.stream->renderedFrames() < until) streamJobs_.push_back({voice.stream, until});
        }
    }
    // Rendering happens outside the lock, so the main thread is never kept waiting for it.
    for (const auto& job : streamJobs_)
        job.stream->renderSome(job.until, static_cast<int64_t>(kStreamWorkFactor) * frames);
    std::lock_guard lock(mutex_);  // a playback stopped meanwhile is freed on the main thread
    for (auto& job : streamJobs_) retire(job.stream);
    streamJobs_.clear();
}

namespace {

// Reads a held clip's 16-bit samples; frame `length` is the first frame again (a loop's next pass).
struct HeldSamples {
    const int16_t* pcm;
    int channels;
    int64_t held;
    int64_t length;
    float operator()(int64_t frame, int channel) const {
        if (frame >= length) frame -= length;
        return frame < held ? static_cast<float>(pcm[frame * channels + channel]) * (1.0f / AudioClip::kFullScale)
                            : 0.0f;
    }
};

// Reads a playback's ring; frame `length` is the first frame of the next pass, which the stream
// renders straight on.
struct StreamedSamples {
    const AudioStream* stream;
    const int64_t* passStart;
    float operator()(int64_t frame, int channel) const { return stream->frame(*passStart + frame)[channel]; }
};

}  // namespace

void AudioMixer::mixVoice(Voice& voice, float groupGain, float* out, int frames) {
    const AudioClip& clip = *voice.clip;
    const int64_t length = clip.frames();
    if (length == 0) {
        voice.playing = false;
        return;
    }
    const VoiceSettings& s = voice.settings;
    const double step = std::clamp(s.pitch, 0.0f, kMaxPitch) * clip.sampleRate() / outputRate_;
    if (clip.streamed() && !voice.stream) {  // started where nobody listened: it only keeps time
        skipVoice(voice, frames);
        return;
    }
    if (voice.stream) {
        const int64_t needed = voice.passStart + static_cast<int64_t>(voice.position + step * frames) + 2;
        if (voice.stream->renderedFrames() < needed) {        // not rendered this far yet: wait
            if (voice.fadeFrames > 0) voice.playing = false;  // a tail does not wait
            return;
        }
    }

    const float gain = s.volume * s.spatialGain * groupGain;
    const float targetLeft = gain * std::min(1.0f, 1.0f - s.pan);
    const float targetRight = gain * std::min(1.0f, 1.0f + s.pan);
    if (voice.fresh) {
        voice.gainLeft = targetLeft;
        voice.gainRight = targetRight;
        voice.fresh = false;
    }
    if (voice.stream) {
        mixFrames(voice, StreamedSamples{voice.stream.get(), &voice.passStart}, targetLeft, targetRight, out, frames);
        voice.stream->release(voice.passStart + static_cast<int64_t>(voice.position));
    } else {
        mixFrames(voice, HeldSamples{clip.pcm(), clip.channels(), clip.heldFrames(), length}, targetLeft, targetRight,
                  out, frames);
    }
    voice.gainLeft = targetLeft;
    voice.gainRight = targetRight;
}

template <typename Read>
void AudioMixer::mixFrames(Voice& voice, const Read& read, float targetLeft, float targetRight, float* out,
                           int frames) {
    const AudioClip& clip = *voice.clip;
    const int64_t length = clip.frames();
    const VoiceSettings& s = voice.settings;
    const double step = std::clamp(s.pitch, 0.0f, kMaxPitch) * clip.sampleRate() / outputRate_;
    // Ramp the gain across the block so fades and pans move smoothly instead of in steps.
    const float stepLeft = (targetLeft - voice.gainLeft) / frames;
    const float stepRight = (targetRight - voice.gainRight) / frames;
    const bool stereo = clip.channels() == 2;
    double position = voice.position;
    float gainLeft = voice.gainLeft, gainRight = voice.gainRight;
    const int fadeTotal = static_cast<int>(kStopFadeSeconds * static_cast<float>(outputRate_));
    for (int i = 0; i < frames; ++i) {
        gainLeft += stepLeft;
        gainRight += stepRight;
        float fade = 1.0f;
        if (voice.fadeInFrames > 0)
            fade = 1.0f - static_cast<float>(voice.fadeInFrames--) / static_cast<float>(std::max(1, fadeTotal));
        if (voice.fadeFrames > 0) {
            fade = static_cast<float>(voice.fadeFrames) / static_cast<float>(std::max(1, fadeTotal));
            if (--voice.fadeFrames == 0) {
                voice.playing = false;
                break;
            }
        }
        const int64_t i0 = static_cast<int64_t>(position);
        const int64_t i1 = i0 + 1;
        const bool past = i1 >= length && !s.loop;  // a one-shot's last frame leads into silence
        const float frac = static_cast<float>(position - static_cast<double>(i0));
        const float left0 = read(i0, 0), left1 = past ? 0.0f : read(i1, 0);
        const float left = left0 + (left1 - left0) * frac;
        float right = left;
        if (stereo) {
            const float right0 = read(i0, 1), right1 = past ? 0.0f : read(i1, 1);
            right = right0 + (right1 - right0) * frac;
        }
        out[2 * i] += left * gainLeft * fade;
        out[2 * i + 1] += right * gainRight * fade;
        position += step;
        if (position >= static_cast<double>(length)) {
            if (!s.loop) {
                voice.playing = false;
                break;
            }
            voice.passStart += static_cast<int64_t>(position / static_cast<double>(length)) * length;
            position = std::fmod(position, static_cast<double>(length));
        }
    }
    voice.position = position;
}

void AudioMixer::skipVoice(Voice& voice, int frames) {
    voice.fresh = false;
    voice.fadeInFrames = std::max(0, voice.fadeInFrames - frames);
    if (voice.fadeFrames > 0) {  // a tail
        voice.fadeFrames = std::max(0, voice.fadeFrames - frames);
        voice.playing = voice.fadeFrames > 0;
        return;
    }
    const auto length = static_cast<double>(voice.clip->frames());
    if (length <= 0.0) {
        voice.playing = false;
        return;
    }
    const double step = std::clamp(voice.settings.pitch, 0.0f, kMaxPitch) * voice.clip->sampleRate() / outputRate_;
    if (voice.settings.loop) {
        voice.position = std::fmod(voice.position + step * frames, length);
    } else if (step == 1.0) {  // whole frames: the same sum as frame by frame
        voice.position += frames;
        voice.playing = voice.position < length;
    } else {  // frame by frame, so a one-shot ends on exactly the frame it would have when heard
        for (int i = 0; i < frames && voice.playing; ++i) {
            voice.position += step;
            voice.playing = voice.position < length;
        }
    }
}

// --- voices

bool AudioMixer::validVoice(int voice) const {
    return voice >= 0 && voice < static_cast<int>(voices_.size()) && voices_[voice].inUse;
}

int AudioMixer::createVoice() {
    std::lock_guard lock(mutex_);
    int id;
    if (!freeVoices_.empty()) {
        id = freeVoices_.back();
        freeVoices_.pop_back();
    } else {
        id = static_cast<int>(voices_.size());
        voices_.emplace_back();
    }
    voices_[id] = Voice{};
    voices_[id].inUse = true;
    return id;
}

void AudioMixer::releaseVoice(int voice) {
    Voice last;  // its clip and streams are freed after the lock, never on the audio thread's watch
    std::vector<std::shared_ptr<AudioStream>> retired;
    {
        std::lock_guard lock(mutex_);
        if (!validVoice(voice)) return;
        if (voices_[voice].playing) fadeOut(voices_[voice]);
        last = std::move(voices_[voice]);
        voices_[voice] = Voice{};
        freeVoices_.push_back(voice);
        retired = takeRetired();
    }
}

void AudioMixer::applySettings(Voice& voice, const VoiceSettings& settings) {
    voice.settings = settings;
    voice.group = resolveGroup(settings.group);
}

void AudioMixer::play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip) return;
    // A streamed clip plays from a stream of its own: the start prepared for it, else a new one (made
    // here, outside the lock). Where nobody listens it plays without one: only its time passes.
    std::shared_ptr<AudioStream> stream;
    if (clip->streamed() && listening()) {
        {
            std::lock_guard lock(mutex_);
            if (!validVoice(voice)) return;
            Voice& v = voices_[voice];
            if (v.preparedClip == clip) {
                stream = std::move(v.prepared);
                v.preparedClip.reset();
            }
        }
        if (!stream) stream = std::make_shared<AudioStream>(*clip);
    }
    std::shared_ptr<const AudioClip> previous;
    std::shared_ptr<AudioStream> previousStream;
    std::vector<std::shared_ptr<AudioStream>> retired;
    {
        std::lock_guard lock(mutex_);
        if (!validVoice(voice)) return;
        if (playLog_.size() >= kPlayLogLimit) playLog_.erase(playLog_.begin(), playLog_.begin() + kPlayLogLimit / 2);
        playLog_.push_back(
            {clip->name(), clock_ ? clock_() : engineTime(), settings.group, settings.volume, settings.pitch});
        Voice& v = voices_[voice];
        const bool restart = v.playing && !v.fresh;
        if (restart) fadeOut(v);
        previous = std::move(v.clip);
        previousStream = std::move(v.stream);
        v.clip = std::move(clip);
        v.stream = std::move(stream);
        v.passStart = 0;
        applySettings(v, settings);
        v.position = 0.0;
        v.playing = true;
        v.fresh = true;
        v.fadeInFrames = restart ? static_cast<int>(kStopFadeSeconds * static_cast<float>(outputRate_)) : 0;
        retired = takeRetired();
    }
}

void AudioMixer::update(int voice, const VoiceSettings& settings) {
    std::lock_guard lock(mutex_);
    if (validVoice(voice)) applySettings(voices_[voice], settings);
}

void AudioMixer::stop(int voice) {
    std::shared_ptr<AudioStream> stream;  // a fading tail keeps it as long as it sounds
    std::vector<std::shared_ptr<AudioStream>> retired;
    std::lock_guard lock(mutex_);
    if (!validVoice(voice)) return;
    if (voices_[voice].playing) fadeOut(voices_[voice]);
    voices_[voice].playing = false;
    stream = std::move(voices_[voice].stream);
    retired = takeRetired();
}

void AudioMixer::fadeOut(const Voice& voice) {
    if (voice.fresh || !voice.clip) return;  // nothing of it was heard yet
    Voice tail = voice;
    tail.prepared.reset();
    tail.preparedClip.reset();
    tail.fadeFrames = std::max(1, static_cast<int>(kStopFadeSeconds * static_cast<float>(outputRate_)));
    fading_.push_back(std::move(tail));
}

bool AudioMixer::isPlaying(int voice) const {
    std::lock_guard lock(mutex_);
    return validVoice(voice) && voices_[voice].playing;
}

double AudioMixer::playbackTime(int voice) const {
    std::lock_guard lock(mutex_);
    if (!validVoice(voice) || !voices_[voice].playing) return 0.0;
    return voices_[voice].position / voices_[voice].clip->sampleRate();
}

int AudioMixer::playingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

bool AudioMixer::prepareStart(int voice, const std::shared_ptr<const AudioClip>& clip, int64_t frames,
                              int64_t workFrames) {
    if (!clip || !clip->streamed() || !listening()) return true;
    std::shared_ptr<AudioStream> stream;
    std::vector<std::shared_ptr<AudioStream>> retired;
    {
        std::lock_guard lock(mutex_);
        if (!validVoice(voice)) return true;
        Voice& v = voices_[voice];
        if (v.playing && v.clip == clip) return true;
        if (v.preparedClip == clip) stream = v.prepared;
        retired = takeRetired();
    }
    if (!stream) {
        stream = std::make_shared<AudioStream>(*clip);
        std::lock_guard lock(mutex_);
        if (!validVoice(voice)) return true;
        voices_[voice].prepared = stream;
        voices_[voice].preparedClip = clip;
    }
    // Rendered on the calling thread, outside the lock: the audio thread never touches a prepared start.
    const int64_t wanted = std::min(frames, AudioStream::kCapacityFrames);
    return stream->renderSome(wanted, workFrames) >= wanted;
}

int64_t AudioMixer::framesReady(int voice) const {
    std::lock_guard lock(mutex_);
    if (!validVoice(voice)) return 0;
    const Voice& v = voices_[voice];
    if (!v.playing) return v.prepared ? v.prepared->renderedFrames() : 0;
    const auto at = static_cast<int64_t>(v.position);
    if (!v.clip->streamed()) return v.clip->frames() - at;
    return v.stream ? std::max<int64_t>(0, v.stream->renderedFrames() - (v.passStart + at)) : 0;
}

size_t AudioMixer::streamBytes() const {
    std::lock_guard lock(mutex_);
    std::vector<const AudioStream*> seen;
    auto count = [&seen](const std::shared_ptr<AudioStream>& stream) {
        if (stream && std::find(seen.begin(), seen.end(), stream.get()) == seen.end()) seen.push_back(stream.get());
    };
    for (const auto& voice : voices_) count(voice.stream), count(voice.prepared);
    for (const auto& tail : fading_) count(tail.stream);
    size_t bytes = 0;
    for (const AudioStream* stream : seen) bytes += stream->bytes();
    return bytes;
}

// --- clips by name (main thread only: the provider may render)

void AudioMixer::setClipProvider(ClipProvider provider) { clipProvider_ = std::move(provider); }

std::shared_ptr<const AudioClip> AudioMixer::findClip(std::string_view name) const {
    return clipProvider_ ? clipProvider_(name) : nullptr;
}

// --- play log

void AudioMixer::setClock(Clock clock) {
    std::lock_guard lock(mutex_);
    clock_ = std::move(clock);
}

std::vector<PlayRecord> AudioMixer::playLog() const {
    std::lock_guard lock(mutex_);
    return playLog_;
}

bool AudioMixer::wasPlayed(std::string_view clip) const {
    std::lock_guard lock(mutex_);
    return std::any_of(playLog_.begin(), playLog_.end(), [clip](const PlayRecord& r) { return r.clip == clip; });
}

void AudioMixer::clearPlayLog() {
    std::lock_guard lock(mutex_);
    playLog_.clear();
}

}  // namespace bl
