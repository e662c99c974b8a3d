// From pattern steps to timed notes.
#include "engine/audio/Instrument.h"

namespace bl::synth {

void playPattern(const NotePattern& pattern, const Instrument& instrument, double stepSeconds, double startSeconds,
                 double untilSeconds, float gain, int transpose, std::vector<Note>& out) {
    // A pass of no length would never bring the loop below to its end.
    if (pattern.steps == 0 || stepSeconds <= 0.0) return;
    const double passSeconds = pattern.steps * stepSeconds;
    uint32_t seed = 1;
    // The 1e-9 slack absorbs rounding: with 16 steps of 0.125 s and untilSeconds 4, passes begin
    // at 0 and 2, none at 4.
    for (double pass = startSeconds; pass < untilSeconds - 1e-9; pass += passSeconds) {
        for (const auto& step : pattern.notes) {
            const double start = pass + step.step * stepSeconds;
            if (start >= untilSeconds - 1e-9) continue;
            const float pitch = step.midi >= 0 ? midiToFrequency(static_cast<float>(step.midi + transpose)) : 1.0f;
            for (const Tone& layer : instrument.layers) {
                Note note{start, layer};
                if (instrument.pitched && step.midi >= 0) {
                    note.tone.frequency *= pitch;
                    note.tone.frequencyEnd *= pitch;
                }
                // A note of 2 steps at 0.125 s with legato 0.9 lasts 0.225 s.
                if (instrument.followsLength)
                    note.tone.duration = static_cast<float>(step.steps * stepSeconds * instrument.legato);
                note.tone.gain *= gain * step.velocity;
                // The count runs on over layers, notes and passes, so repeats of a layer get
                // different seeds, yet equal arguments append equal notes.
                note.tone.seed += seed++;
                out.push_back(note);
            }
        }
    }
}

}  // namespace bl::synth
