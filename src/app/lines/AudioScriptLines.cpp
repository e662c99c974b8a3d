// `expect sound NAME`: the sound NAME was played since the previous `expect sound`. Like `expect log`, each
// line looks past the sound the previous one matched, so two sounds of one tap are checked in the order
// they started. NAME is a sound id ("DoorBeep", played through the audio manager's source for it) or
// the name of a clip that assets play directly ("SteamHiss").
#include <string>
#include <vector>

#include "app/lines/GameScriptLines.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Node.h"
#include "game/audio/AudioManager.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLine.h"

namespace bl {
namespace {

// The last matched record, by its start time and its place among the records of that same time (the
// mixer drops its oldest records in a long run, so positions in the log would not last).
struct SoundCursor {
    const AudioMixer* mixer = nullptr;
    double time = -1.0;
    size_t sameTime = 0;
};

SoundCursor& cursor() {
    static SoundCursor shared;
    return shared;
}

std::string clipOf(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance())
        if (const Sound* sound = audio->findSound(name)) return sound->clip;
    return name;
}

ScriptOutcome expectSound(ScriptContext& context, const ScriptLine& line) {
    const std::string& name = line.arg(0);
    const std::string clip = clipOf(name);
    AudioMixer& mixer = context.runner.engine().audio();
    SoundCursor& from = cursor();
    if (from.mixer != &mixer) from = {&mixer};

    const std::vector<PlayRecord> log = mixer.playLog();
    std::string since;
    double previousTime = -1.0;
    size_t ordinal = 0;  // among the records that started at the same time
    for (const PlayRecord& record : log) {
        ordinal = record.time == previousTime ? ordinal + 1 : 0;
        previousTime = record.time;
        if (record.time < from.time || (record.time == from.time && ordinal <= from.sameTime)) continue;
        if (record.clip == clip || record.clip == name) {
            from.time = record.time;
            from.sameTime = ordinal;
            return ScriptOutcome::done();
        }
        since += (since.empty() ? "" : ", ") + record.clip;
    }
    return ScriptOutcome::mismatch("the sound " + name + " played",
                                   since.empty() ? "no sound since the previous expect sound" : "only " + since);
}

}  // namespace

void addAudioScriptLines(ScriptCommands& commands) {
    commands.setHandler("expect sound", expectSound);
    // The music plan's timers (the ambience after 4 s, the next track) are not motion.
    commands.addStartHook([](ScriptContext& context) {
        context.settleIgnores.push_back([](const Node& node) {
            const AudioManager* audio = AudioManager::Instance();
            return audio && (audio->node() == &node || audio->audioContainer() == &node);
        });
    });
}

}  // namespace bl
