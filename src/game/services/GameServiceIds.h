// The named handles of the platform's achievements and leaderboard. The identifiers behind them are
// settings of the build (cmake/AdUnits.cmake): a prefix for the achievements and the leaderboard's id.
#pragma once

#include <string>

#ifndef BL_ACHIEVEMENT_ID_PREFIX
// Turns build settings and fixed handles into the identifier strings passed to the game service.
// Both settings have a default here, so the header compiles when the build defines neither.
// Achievement identifiers are the prefix joined to the handle; the leaderboard's identifier is
// used as it is.
#define BL_ACHIEVEMENT_ID_PREFIX ""
#endif
#ifndef BL_LEADERBOARD_ID
// The guard lets a definition from the build take precedence; defining the macro again with
// another value would clash with it.
#define BL_LEADERBOARD_ID ""
#endif

namespace bl {

// Used without an instance: every member is static.
struct GameServiceIds {
    // The prefix is made a std::string first because two character pointers cannot be joined with
    // +. With the prefix "x." the handle "LTPEnableAch" gives "x.LTPEnableAch". The handle must
    // not be null. The achievements screen builds its identifiers here too, so a catalogue handle
    // matches the constant below with the same text.
    static std::string achievement(const char* handle) { return std::string(BL_ACHIEVEMENT_ID_PREFIX) + handle; }

    // Being inline, each string exists once in the program although many sources may include this
    // header. The quoted handle becomes part of the identifier, so changing its spelling, even to
    // correct it, changes which achievement is meant.
    inline static const std::string TimeEnginePart1InsertAch = achievement("TimeEnginePart1InsertAch");
    inline static const std::string TimeEnginePart2InsertAch = achievement("TimeEnginePart2InsertAch");
    inline static const std::string TimeEnginePart3InsertAch = achievement("TimeEnginePart3InsertAch");
    inline static const std::string TimeEnginePart4InsertAch = achievement("TimeEnginePart4InsertAch");
    inline static const std::string TimeEnginePart5InsertAch = achievement("TimeEnginePart5InsertAch");
    inline static const std::string TimeEnginePart6InsertAch = achievement("TimeEnginePart6InsertAch");
    inline static const std::string StorageAllBoxesIsRemovedAch = achievement("StorageAllBoxesIsRemovedAch");
    inline static const std::string Room637PuzzleSolvedAch = achievement("Room637PuzzleSolvedAch");
    inline static const std::string Room588PuzzleSolvedAch = achievement("Room588PuzzleSolvedAch");
    inline static const std::string Room412PuzzleSolvedAch = achievement("Room412PuzzleSolvedAch");
    inline static const std::string PorchLiftIsFixedAch = achievement("PorchLiftIsFixedAch");
    inline static const std::string PorchPolybiusCardInsertAch = achievement("PorchPolybiusCardInsertAch");
    inline static const std::string PolybiusGet300PointsAch = achievement("PolybiusGet300PointsAch");
    inline static const std::string LabaratoryIsFirstVizitAch = achievement("LabaratoryIsFirstVizitAch");
    inline static const std::string LabaratoryPortalActivateAch = achievement("LabaratoryPortalActivateAch");
    inline static const std::string BarBarmenAllQuestsSolvedAch = achievement("BarBarmenAllQuestsSolvedAch");
    inline static const std::string GarageCarNozzleInsertAch = achievement("GarageCarNozzleInsertAch");
    inline static const std::string GarageCarWheelInsertAch = achievement("GarageCarWheelInsertAch");
    inline static const std::string GarageCarTimeEngineInsertAch = achievement("GarageCarTimeEngineInsertAch");
    inline static const std::string CourtyardWirePuzzleIsSolvedAch = achievement("CourtyardWirePuzzleIsSolvedAch");
    inline static const std::string BasementValvePuzzleIsSolvedAch = achievement("BasementValvePuzzleIsSolvedAch");
    inline static const std::string Room103FlashDriveInsertAch = achievement("Room103FlashDriveInsertAch");
    inline static const std::string WorkshopToCourtyardDoorUnlockAch = achievement("WorkshopToCourtyardDoorUnlockAch");
    inline static const std::string PorchToRoom412DoorUnlockAch = achievement("PorchToRoom412DoorUnlockAch");
    inline static const std::string PorchToRoom588DoorUnlockAch = achievement("PorchToRoom588DoorUnlockAch");
    inline static const std::string PorchToRoom637DoorUnlockAch = achievement("PorchToRoom637DoorUnlockAch");
    inline static const std::string LTPEnableAch = achievement("LTPEnableAch");

    // Takes no prefix: the build setting holds the whole identifier.
    inline static const std::string PolybiusLeaderBord = BL_LEADERBOARD_ID;
};

}  // namespace bl
