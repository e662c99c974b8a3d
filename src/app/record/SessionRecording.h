// A session of the game, written as a play script while it is played: the header (build, screen, seed,
// start time, language, the start record copied beside the script and named in a .args file), the
// player's touches and keys from a TouchRecorder, comments that mark warnings and soft-locks at the line
// where they came, and at the end the expectations that pin the state the session ended in. The script
// is written to its file as it grows, so a crash keeps what was played.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DeviceTime.h"
#include "platform/headless/script/TouchRecorder.h"

namespace bl {

class Engine;
struct GameModelData;

struct SessionStart {
    glm::ivec2 screen{1280, 720};
    uint64_t seed = 1;
    DeviceTime time;              // the game's clock at the first step (only the time of day is replayed)
    std::string language = "en";  // the device language
    std::string saveFolder;       // the save folder the session plays in: its records are the start record
};

class SessionRecording {
public:
    // A soft-lock: this long without a game state that answers input while the player presses.
    static constexpr double softLockSeconds = 10.0;

    // file: where the script goes as it grows (none: kept in memory, for bug reports only).
    SessionRecording(SessionStart start, std::optional<std::string> file);
    ~SessionRecording();
    SessionRecording(const SessionRecording&) = delete;
    SessionRecording& operator=(const SessionRecording&) = delete;

    // "" when the script file and its start record could be written, else why not.
    const std::string& problem() const { return problem_; }
    // Where the platform sends the player's input.
    TouchRecorder& input() { return touches_; }
    // Before each step of 1/60 s: input on to the game, the soft-lock watch, pending bug reports.
    void beforeStep(Engine& engine);
    // After the last step, while the game is still whole: the closing wait and the expectations of the
    // final state.
    void finish();
    // The drawable size changed: the replay's touches no longer land where these did.
    void screenResized(glm::ivec2 pixels);

    // Asks for a bug report: its folder under the save folder, written at the end of this step (the
    // recording so far with the expectations of that moment, a screenshot, the log).
    std::string requestBugReport();

    // The script so far, closed with the expectations of the state now (what a bug report holds).
    std::string scriptNow() const;
    const std::vector<std::string>& logLines() const { return log_; }

private:
    void write(const std::string& line);
    void mark(const std::string& comment);
    void flushMarks();
    void watchSoftLock(double now);
    std::vector<std::string> header(const std::string& scriptName, const std::string& startFolderName) const;
    std::vector<std::string> expectations() const;
    std::string argsText(const std::string& startFolder) const;
    bool copyStartRecord(const std::string& into, std::string& problem) const;
    void writeBugReport(const std::string& folder);

    SessionStart start_;
    std::optional<std::string> file_;
    std::ofstream out_;
    std::string problem_;
    std::vector<std::string> lines_;
    size_t headerLines_ = 0;
    std::vector<std::string> pendingMarks_;
    std::vector<std::string> log_;
    Log::Sink previousSink_;
    TouchRecorder touches_;
    std::unique_ptr<GameModelData> startRecord_;
    bool finished_ = false;
    bool screenshotsTolerated_ = false;
    // soft-lock watch
    double lastAnswering_ = 0.0;
    long long pressesAtLastAnswering_ = 0;
    bool softLockMarked_ = false;
    std::vector<std::string> pendingReports_;
    int reports_ = 0;
};

}  // namespace bl
