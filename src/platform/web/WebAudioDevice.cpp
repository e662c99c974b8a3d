/*
 * Carries sound from a C++ render callback to the page's audio output. open() builds the
 * JavaScript side and registers the device in gDevice, and start() stores the callback and raises
 * the page's running flag. From then on each audio event calls bl_web_audio_pull, which reaches
 * pull() through gDevice and hands back an address in the program's memory for the page to copy
 * from. A null at any point on that path is played as silence.
 */
#include "platform/web/WebAudioDevice.h"

#include <algorithm>

#include <emscripten.h>

namespace bl {
namespace {

constexpr int kBlockFrames = 1024;  // about 21 ms at 48 kHz: small enough for taps, large enough for phones
// Not owned. The exported pull function receives no object, so it finds the device here.
WebAudioDevice* gDevice = nullptr;

// clang-format off
// Makes the context (suspended until a gesture) and its processor; returns the sample rate, 0 without Web Audio.
EM_JS(int, bl_web_audio_open, (int blockFrames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const context = new Context({latencyHint: "interactive"});
    const processor = context.createScriptProcessor(blockFrames, 0, 2);
    const audio = {context: context, processor: processor, framesPlayed: 0, running: false};
    processor.onaudioprocess = function(event) {
        const left = event.outputBuffer.getChannelData(0);
        const right = event.outputBuffer.getChannelData(1);
        const frames = left.length;
        // A null pointer from C++ arrives here as 0, the same value used while stopped.
        const samples = audio.running ? Module._bl_web_audio_pull(frames) : 0;
        if (!samples) {
            left.fill(0);
            right.fill(0);
            return;
        }
        // Turns a byte address into an index of 4-byte floats: address 4096 becomes index 1024.
        const start = samples >> 2;
        // Fetched after the pull on purpose: if rendering makes the memory grow, a view taken
        // earlier no longer works.
        const heap = HEAPF32;
        for (let i = 0; i < frames; i++) {
            left[i] = heap[start + 2 * i];
            right[i] = heap[start + 2 * i + 1];
        }
        audio.framesPlayed += frames;
    };
    processor.connect(context.destination);
    const unlock = function() {
        // The listeners stay installed, so a later gesture also revives a context that was
        // suspended again.
        if (context.state !== "running") context.resume();
    };
    for (const kind of ["touchstart", "touchend", "pointerdown", "mousedown", "keydown"])
        window.addEventListener(kind, unlock, {capture: true, passive: true});
    document.addEventListener("visibilitychange", function() {
        if (document.visibilityState === "hidden") context.suspend();
        else if (navigator.userActivation === undefined || navigator.userActivation.hasBeenActive) context.resume();
    });
    Module.brasslockAudio = audio;
    return context.sampleRate | 0;
});
EM_JS(void, bl_web_audio_run, (int running), {
    if (Module.brasslockAudio) Module.brasslockAudio.running = !!running;
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const float* bl_web_audio_pull(int frames) {
    return gDevice ? gDevice->pull(frames) : nullptr;
}

std::unique_ptr<WebAudioDevice> WebAudioDevice::open(std::string& error) {
    const int rate = bl_web_audio_open(kBlockFrames);
    if (rate <= 0) {
        error = "this browser has no Web Audio";
        return nullptr;
    }
    std::unique_ptr<WebAudioDevice> device(new WebAudioDevice());
    device->sampleRate_ = rate;
    gDevice = device.get();
    return device;
}

WebAudioDevice::~WebAudioDevice() {
    stop();
    // A device opened later may have taken the slot, and it must keep it.
    if (gDevice == this) gDevice = nullptr;
}

void WebAudioDevice::start(RenderCallback render) {
    render_ = std::move(render);
    bl_web_audio_run(1);
}

void WebAudioDevice::stop() {
    bl_web_audio_run(0);
    render_ = nullptr;
}

const float* WebAudioDevice::pull(int frames) {
    if (!render_ || frames <= 0) return nullptr;
    // Two floats per frame, so 1024 frames need 2048. With an unchanged block size the storage is
    // reused.
    block_.resize(static_cast<size_t>(frames) * 2);
    render_(block_.data(), frames);
    return block_.data();
}

}  // namespace bl
