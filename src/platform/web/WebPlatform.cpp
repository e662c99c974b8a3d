/*
 * Answers the engine's questions about the device by asking the browser afresh on each call. Text
 * answers go through asked(), which lends JavaScript a buffer to fill, and the clock fills six
 * integers the same way.
 */
#include "platform/web/WebPlatform.h"

#include <emscripten.h>

namespace bl {
namespace {

// clang-format off
EM_JS(void, bl_web_language, (char* out, int size), {
    stringToUTF8((navigator.languages && navigator.languages[0]) || navigator.language || "en", out, size);
});
EM_JS(void, bl_web_user_agent, (char* out, int size), { stringToUTF8(navigator.userAgent || "", out, size); });
// JavaScript counts months from 0, hence the 1 added. The shift turns the byte address into an
// index of 4-byte integers.
EM_JS(void, bl_web_local_time, (int* parts), {
    const now = new Date();
    const values = [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(), now.getMinutes(),
                    now.getSeconds()];
    for (let i = 0; i < 6; i++) HEAP32[(parts >> 2) + i] = values[i];
});
// clang-format on

std::string asked(void (*question)(char*, int)) {
    // The size passed includes the closing zero, so a longer answer is cut to at most 511 bytes.
    char text[512] = {};
    question(text, sizeof text);
    return text;
}

}  // namespace

// The audio device is not owned and may be null: WebMain passes null when there is no sound.
WebPlatform::WebPlatform(std::string dataFolder, AudioDevice* audio)
    : dataFolder_(std::move(dataFolder)), audio_(audio) {}

std::string WebPlatform::deviceLanguage() const {
    // Browsers say "pt-BR"; the game's codes are "pt_BR".
    std::string code = asked(bl_web_language);
    for (char& c : code)
        if (c == '-') c = '_';
    return code.empty() ? "en" : code;
}

std::string WebPlatform::platformName() const {
    const std::string agent = asked(bl_web_user_agent);
    // The first match wins, and an agent with none of these names, even an empty one, counts as a
    // desktop.
    if (agent.find("Android") != std::string::npos) return "Android";
    if (agent.find("iPhone") != std::string::npos || agent.find("iPad") != std::string::npos) return "iOS";
    return "Desktop";
}

DeviceTime WebPlatform::localTime() const {
    int parts[6] = {};
    bl_web_local_time(parts);
    return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
}

}  // namespace bl
