// Every sound id of the game with its number and its name. Names are how the scene's sound list and the
// room scripts refer to sounds; they are kept exactly as designed, including "HoldingСard", whose fourth
// letter from the end is the Cyrillic capital Es (U+0421); its enum value is spelt HoldingCard.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace bl {

enum class AudioList : int {
    MainAmbience = 1101,
    MainTheme = 1102,
    EndSynthTheme = 1103,
    ClickInMenu = 1201,
    ClickInGame = 1202,
    RoomRotate = 1203,
    SelectItem = 1204,
    TakeItem = 1205,
    AccessSuccess = 1001,
    Beep = 1002,
    CloseCarDoor = 1003,
    CoffeeDrink = 1004,
    Powerup = 1005,
    ComputerOn = 1006,
    Crowbar = 1007,
    DeviceClick = 1008,
    DoorBeep = 1009,
    DoorBeep2 = 1010,
    DrawerClose = 1011,
    DrawerOpen = 1012,
    DroneFly = 1013,
    ElectricityOn = 1014,
    EliteTheme = 1015,
    EndCarDrive = 1016,
    ErrorBeep = 1017,
    FillWater = 1018,
    Glitch = 1019,
    HoldingCard = 1020,  // named "HoldingСard"
    InsertEnginePars = 1021,
    InsertItem = 1022,
    InsertItem2 = 1023,
    InsertWheel = 1024,
    LiftHere = 1025,
    LiftMove = 1026,
    MoveBox = 1027,
    MoveDumpster = 1028,
    OpenCarDoor = 1029,
    OpenCase = 1030,
    OpenGarageDoor = 1031,
    OpenLiftDoor = 1032,
    OpenLock = 1033,
    OpenLockedDoor = 1034,
    OpenSimpeDoor = 1035,
    OpenSimpeDoor2 = 1036,
    PolibiusGameOver = 1037,
    PolibiusJump = 1038,
    PolibiusStartGame = 1039,
    PolibiusStep = 1040,
    PortalActivated = 1041,
    ProjectionLocker = 1042,
    RemoveChain = 1043,
    Tumbler = 1045,
    UnscrewBolt = 1046,
    ValveRotation = 1047,
    VendingMachine = 1048,
    DroneStep = 1049,
    DroneGet = 1050,
    InsertSteam = 1051,
    GasLift = 1052,
};

// Every id, in ascending numeric order (the order the audio manager sets its sources up in).
std::span<const AudioList> allAudioIds();
// The id's name ("MainTheme"); "" for a value that is no id.
std::string_view audioName(AudioList id);
// The id with exactly this name, or nothing.
std::optional<AudioList> audioIdFromName(std::string_view name);

}  // namespace bl
