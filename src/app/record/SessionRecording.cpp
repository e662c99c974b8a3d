/*
 * Keeps a running script of a play session so that it can be replayed, and builds bug reports from
 * it. The constructor loads the start record, hooks into the log, writes the files beside the
 * script and then the header. After that, lines come from the touch recorder's callback and pass
 * through write() to memory and, while a file is open, to disk. Warnings and soft-locks become
 * comments that wait in pendingMarks_ until no touch is in progress. beforeStep() belongs before
 * each engine step, and finish() after the last one, while the game objects that expectations()
 * reads still exist.
 */
#include "app/record/SessionRecording.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameModel.h"
#include "game/core/GameModelData.h"
#include "game/core/GameState.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/InventoryController.h"
#include "game/rooms/RoomProperties.h"
#include "game/rooms/RoomViewController.h"
#include "game/ui/MainMenuController.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

// Pads each part to two digits, so 9:05:07 gives "09:05:07", the form that --time gets in the
// header and the .args file.
std::string clockText(const DeviceTime& time) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

// The parts run from year to second with fixed widths, so report folders sort by name in order of
// time.
std::string stampText(const DeviceTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the bytes as
// they are.
std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeWhole(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing pushes out what is still buffered, so a full disk may show only here; the result is
    // therefore tested after the close.
    out.close();
    return static_cast<bool>(out);
}

// Game states in which a press can change something.
bool answersInput(GameStates state) {
    // States outside this list count towards a soft-lock in watchSoftLock().
    return state == GameStates::RoomState || state == GameStates::MenuState || state == GameStates::ShadeState ||
           state == GameStates::EndGame;
}

}  // namespace

// start has been moved into start_ by the time touches_ is built, so the screen size comes from
// start_, which is declared before it.
SessionRecording::SessionRecording(SessionStart start, std::optional<std::string> file)
    : start_(std::move(start)), file_(std::move(file)), touches_(start_.screen, [this](const std::string& line) {
          // The screenshot key draws nothing in a headless replay, which says so; that is no fault.
          if (line == "key space" && !screenshotsTolerated_) {
              // Goes in once, ahead of the first "key space" line, so that the tolerance is
              // already in force when the replay reaches the key.
              write("tolerate log Screenshot not saved (no renderer in this run)");
              screenshotsTolerated_ = true;
          }
          write(line);
          if (!touches_.touchInProgress()) flushMarks();
      }) {
    // What the session starts from: the saved record there, else a new game's.
    const fs::path record = fs::path(start_.saveFolder) / (std::string(GameModel::SAVE_KEY) + ".json");
    // Serves twice: as the second argument when a saved record is read, and as the start record
    // itself when there is no saved one.
    const GameModelData newGame = GameModel::NewGameData(start_.language);
    std::optional<GameModelData> saved;
    std::error_code missing;
    if (fs::exists(record, missing)) saved = GameModelData::fromJson(readWhole(record), newGame);
    startRecord_ = std::make_unique<GameModelData>(saved ? *saved : newGame);

    // The sink that was there before still gets each message, so recording does not silence the
    // log. The callback holds this, which is why the destructor has to put the old sink back.
    previousSink_ = Log::setSink([this](LogLevel level, std::string_view text) {
        if (previousSink_) {
            previousSink_(level, text);
        } else {  // as the log prints by default
            const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
            std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        }
        const char* kind = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
        log_.push_back(std::string(kind) + ": " + std::string(text));
        // Info lines stay in log_ for bug reports. Warnings and errors also become script
        // comments, until finish() has closed the script.
        if (level != LogLevel::Info && !finished_) mark(std::string(kind) + " here: " + std::string(text));
    });

    std::string startFolder;
    // For a script "runs/a.play" this makes the folder "runs/a.start" and the file "runs/a.args".
    // Each step runs only while problem_ is empty, so the first failure is the one reported, and
    // the script is not opened after it; write() then keeps the lines in memory only.
    if (file_) {
        const fs::path script(*file_);
        std::error_code ignored;
        if (script.has_parent_path()) fs::create_directories(script.parent_path(), ignored);
        const fs::path startCopy = fs::path(script).replace_extension(".start");
        if (copyStartRecord(startCopy.string(), problem_)) startFolder = startCopy.filename().string();
        if (problem_.empty() && !writeWhole(fs::path(script).replace_extension(".args"), argsText(startFolder)))
            problem_ = "cannot write " + fs::path(script).replace_extension(".args").string();
        if (problem_.empty()) {
            out_.open(script, std::ios::binary | std::ios::trunc);
            if (!out_) problem_ = "cannot write the recording " + script.string();
        }
    }
    const fs::path script(file_.value_or("session.play"));
    const std::vector<std::string> lines =
        header(script.filename().string(), fs::path(script).replace_extension(".start").filename().string());
    // Remembered so that scriptNow() can leave these lines out and put a header with the bug
    // report's own file names in their place.
    headerLines_ = lines.size();
    for (const std::string& line : lines) write(line);
    // In the window the consent form waits for the player's taps, as it does here from now on.
    write("consent ask");
}

// Without finish() (the game never ran) the script keeps what it has, without expectations.
SessionRecording::~SessionRecording() {
    // Marks held back by an unfinished touch would be lost if the file closed first.
    flushMarks();
    out_.close();
    Log::setSink(std::move(previousSink_));
}

void SessionRecording::write(const std::string& line) {
    lines_.push_back(line);
    if (out_.is_open()) {
        out_ << line << '\n';
        // Flushed line by line, so that a crash does not take buffered lines with it.
        out_.flush();
    }
}

void SessionRecording::mark(const std::string& comment) {
    // A script comment ends with its line, so a line break inside a log message would turn the
    // rest of the message into a script command.
    std::string oneLine = comment;
    for (char& c : oneLine)
        if (c == '\n' || c == '\r') c = ' ';
    pendingMarks_.push_back("# ^ " + oneLine);
    if (!touches_.touchInProgress()) flushMarks();
}

void SessionRecording::flushMarks() {
    for (const std::string& line : pendingMarks_) write(line);
    pendingMarks_.clear();
}

std::vector<std::string> SessionRecording::header(const std::string& scriptName,
                                                  const std::string& startFolderName) const {
    const std::string size = std::to_string(start_.screen.x) + "x" + std::to_string(start_.screen.y);
    const std::string options = "--save-from " + startFolderName + " --seed " + std::to_string(start_.seed) +
                                " --time " + clockText(start_.time) + " --screen " + size + " --lang " +
                                start_.language;
    return {
        "# A session of Brasslock " + std::string(BL_VERSION) + " (built " + __DATE__ + " " + __TIME__ + "), recorded",
        "# screen " + size + ", seed " + std::to_string(start_.seed) + ", --time " + clockText(start_.time) +
            ", device language " + start_.language + ", start record " + startFolderName + "/",
        "# replay from this folder: brasslock script " + scriptName + " " + options,
        "# (the .args file beside it holds the same options for the scenario tests)",
    };
}

// With seed 1, 09:00:00, 1280x720 and "en" the text is "--save-from @HERE@/a.start --seed 1 --time
// 09:00:00 --screen 1280x720 --lang en". An empty startFolder leaves out --save-from.
std::string SessionRecording::argsText(const std::string& startFolder) const {
    std::string args;
    if (!startFolder.empty()) args += "--save-from @HERE@/" + startFolder + " ";
    args += "--seed " + std::to_string(start_.seed) + " --time " + clockText(start_.time) + " --screen " +
            std::to_string(start_.screen.x) + "x" + std::to_string(start_.screen.y) + " --lang " + start_.language;
    return args + "\n";
}

// Copies the saved records of the session's save folder (the game has not run yet, so they are its start).
bool SessionRecording::copyStartRecord(const std::string& into, std::string& problem) const {
    std::error_code error;
    // Clears what an earlier recording of the same name left, since a stale record would make a
    // new game replay from a save.
    fs::remove_all(into, error);
    fs::create_directories(into, error);
    if (error) return problem = "cannot make " + into + ": " + error.message(), false;
    const fs::path record = fs::path(start_.saveFolder) / (std::string(GameModel::SAVE_KEY) + ".json");
    if (fs::exists(record, error)) {
        fs::copy_file(record, fs::path(into) / record.filename(), fs::copy_options::overwrite_existing, error);
        if (error) return problem = "cannot copy the start record into " + into + ": " + error.message(), false;
    }
    // A new game leaves the folder empty: the replay starts without a record too.
    return true;
}

void SessionRecording::beforeStep(Engine& engine) {
    // Reports asked for during the last step are written before this step's input is taken in, so
    // script and state both stand at the end of that step.
    for (const std::string& folder : pendingReports_) writeBugReport(folder);
    pendingReports_.clear();
    touches_.beforeStep(engine.input());
    // Steps are 1/60 s, so 600 frames are 10 s. Counting frames instead of reading a clock keeps
    // the watch in game time.
    watchSoftLock(touches_.frames() / 60.0);
}

void SessionRecording::watchSoftLock(double now) {
    if (answersInput(GameState::CurrentState())) {
        // Each step in an answering state restarts the watch and allows a new mark, so one
        // soft-lock is marked once, however long it lasts.
        lastAnswering_ = now;
        pressesAtLastAnswering_ = touches_.presses();
        softLockMarked_ = false;
        return;
    }
    // Waiting alone is no soft-lock: the player must have pressed since the last answering state.
    // If that state ended at 12 s with 5 presses and the count is 8 at 22 s, the mark reports 3
    // presses.
    if (softLockMarked_ || now - lastAnswering_ < softLockSeconds || touches_.presses() == pressesAtLastAnswering_)
        return;
    softLockMarked_ = true;
    mark("soft-lock here: for " + std::to_string(static_cast<int>(softLockSeconds)) +
         " s of play no state answered "
         "input (the state is " +
         gameStateName(GameState::CurrentState()) + ") while the player pressed " +
         std::to_string(touches_.presses() - pressesAtLastAnswering_) + " times");
}

void SessionRecording::screenResized(glm::ivec2 pixels) {
    mark("the window became " + std::to_string(pixels.x) + "x" + std::to_string(pixels.y) +
         " here: from now on the replay's touches land elsewhere");
}

// Describes the state as script lines. Items and triggers are compared with startRecord_: items
// held now are expected, items held at the start but gone now are expected to be absent, and a
// trigger is listed only if it changed. Parts whose controller does not exist are left out.
std::vector<std::string> SessionRecording::expectations() const {
    std::vector<std::string> lines;
    GameModel& model = GameModel::Instance();
    if (const RoomViewController* view = RoomViewController::Instance(); view && view->GetRoom()) {
        lines.push_back("expect room " + model.CurrentRoom());
        lines.push_back(std::string("expect view ") + rotatePositionName(view->GetRoomRotationPos()));
    }
    lines.push_back(std::string("expect state ") + gameStateName(GameState::CurrentState()));
    if (MainMenuController* menu = MainMenuController::Instance()) {
        const RectTransform* top = menu->topPanel();
        lines.push_back("expect panel " + (top ? top->node()->name() : std::string("none")));
    }
    const auto& held = model.InventoryList();
    for (const std::string& item : held) lines.push_back("expect item " + item);
    for (const std::string& item : startRecord_->inventoryList)
        if (std::find(held.begin(), held.end(), item) == held.end()) lines.push_back("expect no-item " + item);
    if (const InventoryController* inventory = InventoryController::Instance()) {
        const std::string selected = inventory->SelectedItemName();
        lines.push_back("expect selected " + (selected.empty() ? std::string("none") : selected));
    }
    for (const char* key : RoomLogicKey::All) {
        const bool* before = startRecord_->roomTriggers.find(key);
        const bool* after = model.GameData.roomTriggers.find(key);
        // A trigger missing from a record counts as false, so missing before and false now is no
        // change, while missing before and true now gives "expect trigger <key> true".
        const bool was = before && *before, is = after && *after;
        if (was != is) lines.push_back(std::string("expect trigger ") + key + (is ? " true" : " false"));
    }
    return lines;
}

// Works on a copy of the text: pending marks, the wait so far and the expectations are added here
// but not to lines_, so the recording goes on as if nothing had been saved.
std::string SessionRecording::scriptNow() const {
    std::string text;
    for (const std::string& line : header("session.play", "session.start")) text += line + "\n";
    for (size_t i = headerLines_; i < lines_.size(); ++i) text += lines_[i] + "\n";
    // After finish() the lines already end with the expectations.
    if (finished_) return text;
    for (const std::string& line : pendingMarks_) text += line + "\n";
    if (touches_.touchInProgress()) text += "# (a touch was still going on here)\n";
    if (const std::string wait = touches_.waitUntilNow(); !wait.empty()) text += wait + "\n";
    text += "# the state when this was saved:\n";
    for (const std::string& line : expectations()) text += line + "\n";
    return text;
}

void SessionRecording::finish() {
    if (finished_) return;
    if (touches_.touchInProgress()) mark("the session ended during a touch, which is left out");
    // Called directly because mark() holds its comment back while a touch is in progress, and no
    // later line would release it.
    flushMarks();
    touches_.catchUp();
    write("# the state the session ended in:");
    for (const std::string& line : expectations()) write(line);
    finished_ = true;
    out_.close();
}

// Only queues the folder and returns its name before it exists; beforeStep() writes it once the
// running step is over. From the second report on, the session's count is added to the name ("-2",
// "-3"), so two reports in the same second get different folders.
std::string SessionRecording::requestBugReport() {
    const DeviceTime now = Engine::current().platform().localTime();
    const fs::path folder = fs::path(start_.saveFolder) / "BugReports" /
                            (stampText(now) + (reports_ ? "-" + std::to_string(reports_ + 1) : std::string()));
    ++reports_;
    pendingReports_.push_back(folder.string());
    return folder.string();
}

void SessionRecording::writeBugReport(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    std::string problem;
    if (!error && copyStartRecord((fs::path(folder) / "session.start").string(), problem)) {
        writeWhole(fs::path(folder) / "session.args", argsText("session.start"));
        writeWhole(fs::path(folder) / "session.play", scriptNow());
        std::string log;
        for (const std::string& line : log_) log += line + "\n";
        writeWhole(fs::path(folder) / "log.txt", log);
        Engine::current().platform().captureScreenshot((fs::path(folder) / "screenshot.png").string());
        Log::info("Bug report saved in " + folder);
    } else {
        // An empty problem means that the folder itself could not be made, so the reason is in
        // error.
        Log::warning("Bug report not saved: " + (problem.empty() ? error.message() : problem));
    }
}

}  // namespace bl
