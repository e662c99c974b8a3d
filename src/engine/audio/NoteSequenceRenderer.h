// Renders a list of notes through the effects in order, a block at a time, for one-shots and loops.
// As a loop it begins early with the previous pass's notes that still sound at the start and the
// effects running, so its first sample continues its last; then it runs on, pass after pass, for as
// long as it is asked, every pass's notes ringing on into the next.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/ClipRenderer.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthEffects.h"
#include "engine/audio/SynthVoice.h"

namespace bl {

class NoteSequenceRenderer : public ClipRenderer {
public:
    // loopFrames > 0 makes it a loop of that many frames; 0 plays the notes once.
    NoteSequenceRenderer(std::vector<Note> notes, const EffectSettings& effects, int64_t loopFrames, int sampleRate);
    // A loop first plays the end of its previous pass through the effects (its sound is discarded).
    int64_t preparationLeft() const override { return cursor_ < 0 ? -cursor_ : 0; }
    void prepare(int64_t frames) override;
    // Interleaved stereo.
    void render(float* out, int64_t frames) override;

private:
    struct Scheduled {
        int64_t startFrame;
        Tone tone;
    };
    struct Active {
        SynthVoice voice;
        int64_t startFrame;
    };
    // Mixes the next block of voices and runs it through the effects.
    void renderBlock(float* out, int frames);
    // Starts every note that begins before blockEnd.
    void startNotes(int64_t blockEnd);

    std::vector<Scheduled> leadIn_;  // the previous pass's notes that ring into the start, by start frame
    size_t nextLeadIn_ = 0;
    std::vector<Scheduled> notes_;  // one pass, by start frame
    size_t nextNote_ = 0;
    int64_t loopFrames_;
    int64_t passStart_ = 0;  // timeline frame where the pass of nextNote_ begins
    std::vector<Active> voices_;
    SynthEffects effects_;
    int sampleRate_;
    int64_t cursor_;  // timeline frame of the next output frame; negative while warming up a loop
};

}  // namespace bl
