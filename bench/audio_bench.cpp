// Audio figures. Start-up: the sound bank is built without rendering anything, and every effect is
// rendered on first use; rendering them all at once is measured against the 100 ms start-up budget.
// Music: what a track costs before it is heard (warm-up and its first second) and per second of play,
// work the mixer spreads over its pulls. Mixing: one device block with many voices (the music streams
// rendering as they play). Memory: what the bank and the music's buffers hold once everything played.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStream.h"
#include "game/audio/AudioList.h"
#include "game/audio/SoundBank.h"
#include "game/audio/SoundLoudness.h"
#include "game/audio/SoundRecipe.h"
#include "game/audio/SoundSynthesis.h"

namespace {

const bl::SoundRecipe& recipeNamed(std::string_view name) {
    for (const auto* table : {&bl::interfaceRecipes(), &bl::deviceRecipes(), &bl::mechanicalRecipes(),
                              &bl::handlingRecipes(), &bl::arcadeRecipes()})
        for (const auto& recipe : *table)
            if (recipe.name == name) return recipe;
    return bl::interfaceRecipes().front();
}

const bl::MusicTrack& track(int index) {
    const bl::MusicTrack* tracks[] = {&bl::mainAmbienceTrack(), &bl::mainThemeTrack(), &bl::endSynthThemeTrack()};
    return *tracks[index];
}

void BM_SoundBankAtStartUp(benchmark::State& state) {
    for (auto _ : state) {
        bl::SoundBank bank;
        benchmark::DoNotOptimize(bank);
    }
}
BENCHMARK(BM_SoundBankAtStartUp)->Unit(benchmark::kMicrosecond);

void BM_RenderEveryEffect(benchmark::State& state) {
    for (auto _ : state) {
        bl::SoundBank bank;
        bank.prepareEffects();
    }
}
BENCHMARK(BM_RenderEveryEffect)->Unit(benchmark::kMillisecond)->Iterations(5);

// The dearest first use of a single effect, and a typical short one.
void BM_RenderOneEffect(benchmark::State& state, const char* name) {
    const bl::SoundRecipe& recipe = recipeNamed(name);
    const bl::SoundKind kind = bl::soundKindOf(recipe.name, bl::SoundKind::Mechanical);
    for (auto _ : state) benchmark::DoNotOptimize(bl::renderSound(recipe, kind));
}
BENCHMARK_CAPTURE(BM_RenderOneEffect, EliteTheme, "EliteTheme")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderOneEffect, ValveRotation, "ValveRotation")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderOneEffect, ClickInGame, "ClickInGame")->Unit(benchmark::kMillisecond);

// The loudness table: every effect through a phone speaker at its source's volume, against its kind's
// target (printed once, before the timings).
void BM_LoudnessTable(benchmark::State& state) {
    bl::SoundBank bank;
    for (auto _ : state) bank.prepareEffects();
    std::printf("\n%-20s %-18s %9s %9s %7s\n", "effect", "kind", "phone LU", "target", "peak");
    double worst = 0.0;
    for (const auto& [name, kind, volume] : bank.effects()) {
        const auto clip = bank.clip(name);
        const double heard = bl::phoneLoudness(*clip) + 20.0 * std::log10(std::max(volume, 1e-3f));
        float peak = 0.0f;
        for (float sample : clip->samples()) peak = std::max(peak, std::fabs(sample));
        const bl::LoudnessTarget& target = bl::loudnessTarget(kind);
        worst = std::max(worst, std::fabs(heard - target.phoneLufs));
        std::printf("%-20.*s %-18.*s %9.1f %9.1f %7.2f\n", static_cast<int>(name.size()), name.data(),
                    static_cast<int>(target.name.size()), target.name.data(), heard, target.phoneLufs, peak);
    }
    std::printf("largest distance from a target: %.1f LU (goal: within 3)\n\n", worst);
}
BENCHMARK(BM_LoudnessTable)->Iterations(1)->Unit(benchmark::kMillisecond);

// Everything a track needs before its first second can play: the loop's warm-up and that second.
void BM_MusicBeforeItIsHeard(benchmark::State& state) {
    const bl::MusicTrack& music = track(static_cast<int>(state.range(0)));
    state.SetLabel(std::string(bl::audioName(music.id)));
    for (auto _ : state) {
        auto clip = bl::streamMusic(music);
        bl::AudioStream stream(*clip);
        benchmark::DoNotOptimize(stream.renderSome(bl::AudioClip::kSampleRate, std::numeric_limits<int64_t>::max()));
    }
}
BENCHMARK(BM_MusicBeforeItIsHeard)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A whole loop, reported per second of music as well.
void BM_MusicWholeLoop(benchmark::State& state) {
    const bl::MusicTrack& music = track(static_cast<int>(state.range(0)));
    state.SetLabel(std::string(bl::audioName(music.id)));
    std::vector<float> block(2 * 4096);
    const auto clip = bl::streamMusic(music);
    for (auto _ : state) {
        auto renderer = clip->startRendering();
        for (int64_t done = 0; done < clip->frames(); done += 4096) renderer->render(block.data(), 4096);
    }
    state.counters["per music second"] =
        benchmark::Counter(music.lengthSeconds() * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MusicWholeLoop)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(2);

// What the sound bank holds once every effect and every music track has played (each track once round
// and on into its next pass): the effects as 16-bit samples, the music nothing. The most the music's
// playback buffers held at any moment is reported beside it. Goal: small enough for the window's peak
// of 100 MiB with music playing (the window's own figure is the "memory" line of scripts/bench).
void BM_SoundBankBytesAfterEverythingPlayed(benchmark::State& state) {
    double bankBytes = 0.0, streamBytes = 0.0;
    for (auto _ : state) {
        bl::SoundBank bank;
        bl::AudioMixer mixer;
        const int voice = mixer.createVoice();
        std::vector<float> out(2 * 4096);
        for (const std::string_view name : bank.names()) {
            const auto clip = bank.clip(name);
            if (!clip) continue;
            mixer.play(voice, clip, {.loop = clip->streamed()});
            double last = 0.0;
            for (int64_t pulls = clip->frames() / 4096 + 1000; pulls > 0 && mixer.isPlaying(voice); --pulls) {
                mixer.render(out.data(), 4096);
                streamBytes = std::max(streamBytes, static_cast<double>(mixer.streamBytes()));
                const double at = mixer.playbackTime(voice);
                if (at < last) break;  // round into the next pass
                last = at;
            }
            mixer.stop(voice);
        }
        mixer.render(out.data(), 4096);  // the last fade
        bankBytes = static_cast<double>(bank.heldBytes() + mixer.streamBytes());
    }
    state.counters["bank_MiB"] = bankBytes / (1024.0 * 1024.0);
    state.counters["music_buffers_MiB"] = streamBytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_SoundBankBytesAfterEverythingPlayed)->Iterations(1)->Unit(benchmark::kMillisecond);

// One 1024-frame block with two music loops cross-fading (their streams rendering as they play) and 20
// effects playing.
void BM_MixOneBlock(benchmark::State& state) {
    bl::AudioMixer mixer;
    bl::SoundBank bank;
    for (bl::AudioList id : {bl::AudioList::MainAmbience, bl::AudioList::MainTheme}) {
        auto clip = bank.clip(id);
        mixer.play(mixer.createVoice(), clip, {.volume = 0.5f, .loop = true, .group = "Music"});
    }
    int count = 0;
    for (bl::AudioList id : bl::allAudioIds()) {
        if (count == 20) break;
        if (id == bl::AudioList::MainAmbience || id == bl::AudioList::MainTheme || id == bl::AudioList::EndSynthTheme)
            continue;
        mixer.play(mixer.createVoice(), bank.clip(id), {.pitch = 1.1f, .loop = true, .group = "SFX"});
        ++count;
    }
    std::vector<float> out(2 * 1024);
    for (auto _ : state) mixer.render(out.data(), 1024);
    state.counters["voices"] = mixer.playingCount();
}
BENCHMARK(BM_MixOneBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
