// Audio source settings, playback through a mixer voice, and spatial placement against the listener.
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace bl {
namespace {

// Settings live in the source's own fields and reach the mixer as one VoiceSettings value, built
// afresh on Play(), when a setter changes a playing sound, and in Update() while a spatial sound
// plays. The voice is taken lazily: only Play() and prepareStart() go through mixer(), which can
// create one, while the other methods do nothing or return false or zero without it. A clip known
// by name is likewise looked up on first use and kept. OnDisable() stops the sound, and
// OnDestroy() releases the voice.
struct Listener {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The main camera hears; without one, a listener at the origin facing +z.
Listener currentListener() {
    Camera* camera = Camera::main();
    if (!camera || !camera->node()) return {};
    return {camera->node()->position(), camera->node()->rotation()};
}

}  // namespace

SpatialPlacement placeSound(const glm::vec3& offset, float spatialBlend, float minDistance, float maxDistance) {
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    const float distance = glm::length(offset);
    float rolloff = 1.0f;
    // Testing the far limit first means the division is reached only strictly between the two
    // distances, so its divisor is positive.
    if (distance >= maxDistance)
        rolloff = 0.0f;
    else if (distance > minDistance)
        rolloff = 1.0f - (distance - minDistance) / (maxDistance - minDistance);
    // The sideways share of the direction, so front and back pan alike. At almost no distance
    // there is no direction to divide out, and the sound stays centred.
    const float pan = distance > 1e-4f ? std::clamp(offset.x / distance, -1.0f, 1.0f) : 0.0f;
    return {1.0f + (rolloff - 1.0f) * blend, pan * blend};
}

// The voice is left out on purpose: it plays one sound at a time, so the copy takes its own on
// first use. The warning flags start afresh too.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource, Behaviour>(other),
      clip_(other.clip_),
      clipName_(other.clipName_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      spatialBlend_(other.spatialBlend_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_),
      outputGroup_(other.outputGroup_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::readFields(FieldReader& reader) {
    reader.read("clip", clipName_);
    reader.read("volume", volume_);
    reader.read("pitch", pitch_);
    reader.read("loop", loop_);
    reader.read("spatialBlend", spatialBlend_);
    reader.read("minDistance", minDistance_);
    reader.read("maxDistance", maxDistance_);
    reader.read("outputGroup", outputGroup_);
    reader.read("playOnAwake", playOnAwake_);
    if (maxDistance_ <= minDistance_) reader.fail("maxDistance must be greater than minDistance");
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
}

// A failed lookup leaves clip_ null, so each call tries again, but the warning comes once per
// name.
const std::shared_ptr<const AudioClip>& AudioSource::clip() const {
    if (!clip_ && !clipName_.empty()) {
        if (Engine* engine = Engine::currentOrNull()) clip_ = engine->audio().findClip(clipName_);
        if (!clip_ && !warnedMissingClip_) {
            warnedMissingClip_ = true;
            Log::warning("AudioSource on " + (node() ? node()->path() : std::string("?")) + ": no clip named " +
                         clipName_);
        }
    }
    return clip_;
}

// A sound already playing keeps its old clip until the next Play(). The name follows the clip, so
// passing null also keeps clip() from looking the old name up again.
void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    clipName_ = clip_ ? clip_->name() : std::string();
}

void AudioSource::setClipName(std::string name) {
    clipName_ = std::move(name);
    clip_.reset();
    warnedMissingClip_ = false;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    pushSettings();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    pushSettings();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    pushSettings();
}

void AudioSource::setSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
    pushSettings();
}

void AudioSource::setDistances(float minDistance, float maxDistance) {
    minDistance_ = std::max(0.0f, minDistance);
    // Keeps the roll-off range above zero: distances 10 and 4 become 10 and 10.001.
    maxDistance_ = std::max(minDistance_ + 0.001f, maxDistance);
    pushSettings();
}

void AudioSource::setOutputGroup(std::string group) {
    outputGroup_ = std::move(group);
    pushSettings();
}

AudioMixer* AudioSource::mixer() {
    if (AudioMixer* m = voice_.mixer()) return m;
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    voice_ = AudioVoice(engine->audio());
    return voice_.mixer();
}

VoiceSettings AudioSource::voiceSettings() const {
    VoiceSettings settings{volume_, pitch_, loop_, 0.0f, 1.0f, outputGroup_};
    if (spatialBlend_ > 0.0f && node()) {
        Listener listener = currentListener();
        // Undoing the listener's rotation turns the world offset into its own axes, where x is
        // sideways. For a listener at the origin turned to face +x, a sound at (10, 0, 0) becomes
        // (0, 0, 10) and is centred.
        glm::vec3 offset = glm::inverse(listener.rotation) * (node()->position() - listener.position);
        SpatialPlacement placement = placeSound(offset, spatialBlend_, minDistance_, maxDistance_);
        settings.spatialGain = placement.gain;
        settings.pan = placement.pan;
    }
    return settings;
}

// A stopped voice needs no update, since Play() builds the settings again.
void AudioSource::pushSettings() {
    if (AudioMixer* m = voice_.mixer(); m && m->isPlaying(voice_.id())) m->update(voice_.id(), voiceSettings());
}

void AudioSource::Play() {
    if (node() && !isActiveAndEnabled()) {
        if (!warnedInactive_) Log::warning("AudioSource on " + node()->path() + ": cannot play while inactive");
        warnedInactive_ = true;
        return;
    }
    const auto& playing = clip();
    AudioMixer* m = mixer();
    // Without a clip this returns before touching the voice, so a sound already playing goes on.
    if (!playing || !m) return;
    m->play(voice_.id(), playing, voiceSettings());
}

void AudioSource::Stop() {
    if (AudioMixer* m = voice_.mixer()) m->stop(voice_.id());
}

bool AudioSource::isPlaying() const {
    AudioMixer* m = voice_.mixer();
    return m && m->isPlaying(voice_.id());
}

double AudioSource::time() const {
    AudioMixer* m = voice_.mixer();
    return m ? m->playbackTime(voice_.id()) : 0.0;
}

// Takes a voice if there is none, because the mixer keeps the prepared start on it. With nothing
// to prepare it returns true, so a caller waiting for readiness is not held up.
bool AudioSource::prepareStart(double seconds, int64_t workFrames) {
    const auto& upcoming = clip();
    AudioMixer* m = mixer();
    if (!upcoming || !m) return true;
    return m->prepareStart(voice_.id(), upcoming, static_cast<int64_t>(seconds * upcoming->sampleRate()), workFrames);
}

double AudioSource::secondsReady() const {
    AudioMixer* m = voice_.mixer();
    const auto& current = clip();
    if (!m || !current) return 0.0;
    // Seconds of the clip at its own rate, whatever the pitch: at pitch 2 they play out in half
    // the time.
    return static_cast<double>(m->framesReady(voice_.id())) / current->sampleRate();
}

void AudioSource::Awake() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update(float) {
    if (spatialBlend_ <= 0.0f) return;
    AudioMixer* m = voice_.mixer();
    if (!m || !m->isPlaying(voice_.id())) return;
    m->update(voice_.id(), voiceSettings());  // the node or the camera may have moved
}

void AudioSource::OnDestroy() { voice_.release(); }

}  // namespace bl
