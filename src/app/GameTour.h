// The stops of `brasslock tour`: the start screen, every room asset in every view, two zoomed places of
// the workshop, and each menu panel the scene has. Each stop puts its picture on screen through the
// game's own controllers and lets the scene come to rest first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/Tour.h"

namespace bl {

class HeadlessRunner;
class ScriptContext;
class ScriptLog;

class GameTour {
public:
    // runner: with the game scene loaded and its first frame run; assetsDir: where Rooms/ is.
    GameTour(HeadlessRunner& runner, std::string assetsDir);
    ~GameTour();
    GameTour(const GameTour&) = delete;
    GameTour& operator=(const GameTour&) = delete;

    // Valid while the tour lives.
    std::vector<TourStop> stops();

    // The names of the room assets under assetsDir/Rooms, sorted ("WorkshopRoom").
    static std::vector<std::string> roomNames(const std::string& assetsDir);

private:
    // Runs frames until nothing moves (or a limit), then a little longer.
    void settle();
    // Taps the start screen away once, so the rooms can be shown.
    bool startPlaying();
    void closeMenus();
    void zoomOut();
    bool showRoom(const std::string& room, int view);
    bool showPlace(const std::string& room, const std::string& place);
    bool showPanel(const std::string& field);
    std::vector<std::string> placesOf(const std::string& room) const;

    HeadlessRunner& runner_;
    std::string assetsDir_;
    std::unique_ptr<ScriptLog> log_;
    std::unique_ptr<ScriptContext> context_;
    bool playing_ = false;
};

}  // namespace bl
