// The room triggers: progress flags of every room, all false in a new game, saved by name.
#pragma once

#include <array>
#include <string_view>

namespace bl {

// Gives every progress flag one compile-time name, so a mistyped identifier stops the build where
// a mistyped literal would silently name a different flag. The struct holds only these shared
// constants and no flag values; the true or false of a flag lives with whoever uses the name. Code
// that needs one flag uses its constant, and code that needs them all walks All, which repeats the
// same pointers. All has to stay below the constants, because its initialiser sees only names
// already declared. The constants are plain char pointers, so compare them as strings: == between
// two of them compares addresses.
struct RoomLogicKey {
    static constexpr const char* FIRST_START_GAME = "FirstStartGame";
    static constexpr const char* RED_BUTTON_BOX_OPEN = "WorkshopRedButtonBoxOpen";
    static constexpr const char* RED_BUTTON_INSERT = "WorkshopRedButtonInsert";
    static constexpr const char* BLUE_BOX_IS_UNLOCKED = "WorkshopBlueBoxIsUnlocked";
    // Six separate flags rather than a counter, so code that needs the whole set has to test each
    // of them. Their places in All are consecutive: part n sits at index 3 + n, so part 1 is at 4
    // and part 6 at 9.
    static constexpr const char* TEPART_1_INSERT = "TimeEnginePart1Insert";
    static constexpr const char* TEPART_2_INSERT = "TimeEnginePart2Insert";
    static constexpr const char* TEPART_3_INSERT = "TimeEnginePart3Insert";
    static constexpr const char* TEPART_4_INSERT = "TimeEnginePart4Insert";
    static constexpr const char* TEPART_5_INSERT = "TimeEnginePart5Insert";
    static constexpr const char* TEPART_6_INSERT = "TimeEnginePart6Insert";
    static constexpr const char* CHEMICAL_FLASK_INSERT = "ChemicalFlaskInsert";
    static constexpr const char* WATER_FLASK_APPLY = "WaterFlaskApply";
    // Easy to confuse with CHEMICAL_REAGENT_APPLY further down. The texts are "ReagentFlaskApply"
    // and "ChemicalReagentApply", two independent flags, so setting one leaves the other as it
    // was.
    static constexpr const char* REAGENT_FLASK_APPLY = "ReagentFlaskApply";
    static constexpr const char* LATTICE_REMOVED = "WorkshopIsLatticeRemoved";
    static constexpr const char* STORAGE_ALL_BOXES_REMOVED = "StorageAllBoxesIsRemoved";
    static constexpr const char* EXCARD_BLUE_INSERT = "ExtendCardBlueInsert";
    static constexpr const char* EXCARD_GREEN_INSERT = "ExtendCardGreenInsert";
    static constexpr const char* EXCARD_ORANGE_INSERT = "ExtendCardOrangeInsert";
    static constexpr const char* EXCARD_VIOLETE_INSERT = "ExtendCardVioleteInsert";
    // The four anomaly flags follow the same numbering: flag n is at index 18 + n of All, from 19
    // to 22.
    static constexpr const char* ANOMALY_TAKEN_1 = "AnomalyTaken1";
    static constexpr const char* ANOMALY_TAKEN_2 = "AnomalyTaken2";
    static constexpr const char* ANOMALY_TAKEN_3 = "AnomalyTaken3";
    static constexpr const char* ANOMALY_TAKEN_4 = "AnomalyTaken4";
    // The puzzle flags run 637, 588, 412, while the door flags of the same rooms below run 412,
    // 588, 637. Pair them by room number and never by their position in the two groups.
    static constexpr const char* ROOM637_PUZZLE_SOLVED = "Room637PuzzleSolved";
    static constexpr const char* ROOM588_PUZZLE_SOLVED = "Room588PuzzleSolved";
    static constexpr const char* ROOM412_PUZZLE_SOLVED = "Room412PuzzleSolved";
    // The saved text starts with "Porch" though the identifier does not. A search through a save
    // file has to use the text, not the identifier.
    static constexpr const char* LIFT_IS_FIXED = "PorchLiftIsFixed";
    static constexpr const char* LIFT_SETTINGS_IS_OPEN = "PorchLiftSettingsIsOpen";
    static constexpr const char* VMAYO_COIN_INSERT = "PorchVmayoAutomateCoinInsert";
    static constexpr const char* POLYBIUS_CARD_INSERT = "PorchPolybiusCardInsert";
    static constexpr const char* POLYBIUS_300_POINTS = "PolybiusGet300Points";
    // Like the rest, this flag is false in a new game, although its text reads as if true were the
    // state before the first visit. The same holds for the garage, basement and room 103 flags.
    static constexpr const char* LABARATORY_FIRST_VIZIT = "LabaratoryIsFirstVizit";
    static constexpr const char* PORTAL_ACTIVATED = "LabaratoryPortalActivate";
    static constexpr const char* LABARATORY_ELECTRICITY_ENABLED = "LabaratoryElectricityEnabled";
    static constexpr const char* CHEMICAL_REAGENT_APPLY = "ChemicalReagentApply";
    static constexpr const char* CONSOLE_PUZZLE_SOLVED = "ConsolePuzzleIsSolved";
    static constexpr const char* BARMEN_FIRST_QUEST = "BarBarmenFirstQuest";
    static constexpr const char* BARMEN_SECOND_QUEST = "BarBarmenSecondQuest";
    // A flag of its own, not worked out from the two quest flags above: nothing here ties them
    // together, so code that sets those must set this one too when it applies.
    static constexpr const char* BARMEN_ALL_QUESTS_SOLVED = "BarBarmenAllQuestsSolved";
    static constexpr const char* SAFE_PUZZLE_SOLVED = "BarSafePuzzleIsSolved";
    static constexpr const char* BOTTLE_PUZZLE_SOLVED = "BarBottlePuzzleIsSolved";
    // One flag for each of six caps, numbered from 1. Cap n is at index 40 + n of All, so cap 1 is
    // at 41 and cap 6 at 46.
    static constexpr const char* DIRTY_CAP_1_GIVEN = "BarDirtyCap1Given";
    static constexpr const char* DIRTY_CAP_2_GIVEN = "BarDirtyCap2Given";
    static constexpr const char* DIRTY_CAP_3_GIVEN = "BarDirtyCap3Given";
    static constexpr const char* DIRTY_CAP_4_GIVEN = "BarDirtyCap4Given";
    static constexpr const char* DIRTY_CAP_5_GIVEN = "BarDirtyCap5Given";
    static constexpr const char* DIRTY_CAP_6_GIVEN = "BarDirtyCap6Given";
    static constexpr const char* TANK_GIVEN = "BarmenTankGiven";
    static constexpr const char* TESTER_GIVEN = "BarmenTesterGiven";
    // The text has no room prefix, so the flags of a room cannot be gathered by prefix. "Bar"
    // would match "BarmenTankGiven" and "BarToGarageDoorUnlock" but miss this one.
    static constexpr const char* CBOOK_GIVEN = "CocktailBookGiven";
    static constexpr const char* GARAGE_FIRST_VIZIT = "GarageIsFirstVizit";
    static constexpr const char* CAR_NOZZLE_INSERT = "GarageCarNozzleInsert";
    static constexpr const char* CAR_WHEEL_INSERT = "GarageCarWheelInsert";
    // Separate from the six "TimeEnginePart" flags: this text starts with "GarageCar", so a prefix
    // match on "TimeEngine" does not find it.
    static constexpr const char* CAR_TIME_TENGINE_INSERT = "GarageCarTimeEngineInsert";
    static constexpr const char* GARAGE_KEY_PUZZLE_SOLVED = "GarageKeyPuzzleIsSolved";
    // The identifier says unlocked, while the text says open and carries a drawer number. Both
    // stand for this single flag; there is no second one for the other state.
    static constexpr const char* GARAGE_DRAWER_UNLOCKED = "GarageDrawer4IsOpen";
    static constexpr const char* GAME_IS_OVER = "GarageGameIsOver";
    static constexpr const char* COURTYARD_ALL_BOXES_REMOVED = "CourtyardAllBoxesIsRemoved";
    // Only the identifier names the colour; the text is plain "CourtyardDumpsterIsMoved". The
    // green dumpster's flag has its colour in both.
    static constexpr const char* BLUE_DUMPSTER_IS_MOVED = "CourtyardDumpsterIsMoved";
    static constexpr const char* WIRE_PUZZLE_SOLVED = "CourtyardWirePuzzleIsSolved";
    // The text says "Biometric" where the identifier says projection. The text is the key in
    // existing saves, so rename the identifier if the two must agree, not the text.
    static constexpr const char* PROJECTION_PUZZLE_SOLVED = "CourtyardBiometricPuzzleIsSolved";
    static constexpr const char* GREEN_DUMPSTER_UNLOCKED = "CourtyardGreenDumpsterIsUnlocked";
    static constexpr const char* BASEMENT_FIRST_VIZIT = "BasementIsFirstVizit";
    // The six valve flags end in shape names instead of numbers, so their keys cannot be built
    // from a loop counter as the numbered groups allow. VALVE_PUZZLE_SOLVED is again a flag of its
    // own.
    static constexpr const char* VALVE_DIAMOND_INSERT = "BasementValveDiamondInsert";
    static constexpr const char* VALVE_SQUARE_INSERT = "BasementValveSquareInsert";
    static constexpr const char* VALVE_ELEVEN_INSERT = "BasementValveElevenInsert";
    static constexpr const char* VALVE_SIXGONE_INSERT = "BasementValveSixgoneInsert";
    static constexpr const char* VALVE_TRIANGLE_INSERT = "BasementValveTriangleInsert";
    static constexpr const char* VALVE_STAR_INSERT = "BasementValveStarInsert";
    static constexpr const char* UVLAMP_INSERT = "BasementIsUVLampInsert";
    static constexpr const char* VALVE_PUZZLE_SOLVED = "BasementValvePuzzleIsSolved";
    static constexpr const char* TERMINAL_PUZZLE_SOLVED = "BasementTerminalPuzzleIsSolved";
    static constexpr const char* ROOM103_FIRST_VIZIT = "Room103IsFirstVizit";
    static constexpr const char* BOOK_PUZZLE_BOOK_INSERT = "Room103BookInsert";
    static constexpr const char* BOOK_PUZZLE_SOLVED = "Room103BookPuzzleSolved";
    static constexpr const char* FLASHDRIVE_INSERT = "Room103FlashDriveInsert";
    // Door flags name a direction, from one room to another, and no door has a second flag for the
    // way back. Code on the far side has to ask for the same key, as
    // "BasementToCourtyardDoorUnlock" does not exist.
    static constexpr const char* WORKSHOP_TO_COURTYARD_DOOR_UNLOCK = "WorkshopToCourtyardDoorUnlock";
    static constexpr const char* COURTYARD_TO_BASEMENT_DOOR_UNLOCK = "CourtyardToBasementDoorUnlock";
    static constexpr const char* COURTYARD_TO_PORCH_DOOR_UNLOCK = "CourtyardToPorchDoorUnlock";
    static constexpr const char* BAR_TO_GARAGE_DOOR_UNLOCK = "BarToGarageDoorUnlock";
    // The text ends its room name in "toey", unlike the identifier. Keep it letter for letter:
    // with another spelling, a save that holds the flag under this text would no longer be
    // matched.
    static constexpr const char* BASEMENT_TO_LABARATORY_DOOR_UNLOCK = "BasementToLabaratoeyDoorUnlock";
    static constexpr const char* PORCH_TO_STORAGE_DOOR_UNLOCK = "PorchToStorageDoorUnlock";
    static constexpr const char* PORCH_TO_ROOM103_DOOR_UNLOCK = "PorchToRoom103DoorUnlock";
    static constexpr const char* PORCH_TO_ROOM412_DOOR_UNLOCK = "PorchToRoom412DoorUnlock";
    static constexpr const char* PORCH_TO_ROOM588_DOOR_UNLOCK = "PorchToRoom588DoorUnlock";
    static constexpr const char* PORCH_TO_ROOM637_DOOR_UNLOCK = "PorchToRoom637DoorUnlock";
    // A new constant also needs a line in All and a higher array size. With 87 left as it is, an
    // 88th entry does not compile; with the size raised but no entry added, the last element is a
    // null pointer.
    static constexpr const char* LTPURCHASE_ENABLE = "LTP_Enable";

    // Every key, in the order a new game creates them.
    static constexpr std::array<const char*, 87> All = {
        FIRST_START_GAME,
        RED_BUTTON_BOX_OPEN,
        RED_BUTTON_INSERT,
        BLUE_BOX_IS_UNLOCKED,
        TEPART_1_INSERT,
        TEPART_2_INSERT,
        TEPART_3_INSERT,
        TEPART_4_INSERT,
        TEPART_5_INSERT,
        TEPART_6_INSERT,
        CHEMICAL_FLASK_INSERT,
        WATER_FLASK_APPLY,
        REAGENT_FLASK_APPLY,
        LATTICE_REMOVED,
        STORAGE_ALL_BOXES_REMOVED,
        EXCARD_BLUE_INSERT,
        EXCARD_GREEN_INSERT,
        EXCARD_ORANGE_INSERT,
        EXCARD_VIOLETE_INSERT,
        ANOMALY_TAKEN_1,
        ANOMALY_TAKEN_2,
        ANOMALY_TAKEN_3,
        ANOMALY_TAKEN_4,
        ROOM637_PUZZLE_SOLVED,
        ROOM588_PUZZLE_SOLVED,
        ROOM412_PUZZLE_SOLVED,
        LIFT_IS_FIXED,
        LIFT_SETTINGS_IS_OPEN,
        VMAYO_COIN_INSERT,
        POLYBIUS_CARD_INSERT,
        POLYBIUS_300_POINTS,
        LABARATORY_FIRST_VIZIT,
        PORTAL_ACTIVATED,
        LABARATORY_ELECTRICITY_ENABLED,
        CHEMICAL_REAGENT_APPLY,
        CONSOLE_PUZZLE_SOLVED,
        BARMEN_FIRST_QUEST,
        BARMEN_SECOND_QUEST,
        BARMEN_ALL_QUESTS_SOLVED,
        SAFE_PUZZLE_SOLVED,
        BOTTLE_PUZZLE_SOLVED,
        DIRTY_CAP_1_GIVEN,
        DIRTY_CAP_2_GIVEN,
        DIRTY_CAP_3_GIVEN,
        DIRTY_CAP_4_GIVEN,
        DIRTY_CAP_5_GIVEN,
        DIRTY_CAP_6_GIVEN,
        TANK_GIVEN,
        TESTER_GIVEN,
        CBOOK_GIVEN,
        GARAGE_FIRST_VIZIT,
        CAR_NOZZLE_INSERT,
        CAR_WHEEL_INSERT,
        CAR_TIME_TENGINE_INSERT,
        GARAGE_KEY_PUZZLE_SOLVED,
        GARAGE_DRAWER_UNLOCKED,
        GAME_IS_OVER,
        COURTYARD_ALL_BOXES_REMOVED,
        BLUE_DUMPSTER_IS_MOVED,
        WIRE_PUZZLE_SOLVED,
        PROJECTION_PUZZLE_SOLVED,
        GREEN_DUMPSTER_UNLOCKED,
        BASEMENT_FIRST_VIZIT,
        VALVE_DIAMOND_INSERT,
        VALVE_SQUARE_INSERT,
        VALVE_ELEVEN_INSERT,
        VALVE_SIXGONE_INSERT,
        VALVE_TRIANGLE_INSERT,
        VALVE_STAR_INSERT,
        UVLAMP_INSERT,
        VALVE_PUZZLE_SOLVED,
        TERMINAL_PUZZLE_SOLVED,
        ROOM103_FIRST_VIZIT,
        BOOK_PUZZLE_BOOK_INSERT,
        BOOK_PUZZLE_SOLVED,
        FLASHDRIVE_INSERT,
        WORKSHOP_TO_COURTYARD_DOOR_UNLOCK,
        COURTYARD_TO_BASEMENT_DOOR_UNLOCK,
        COURTYARD_TO_PORCH_DOOR_UNLOCK,
        BAR_TO_GARAGE_DOOR_UNLOCK,
        BASEMENT_TO_LABARATORY_DOOR_UNLOCK,
        PORCH_TO_STORAGE_DOOR_UNLOCK,
        PORCH_TO_ROOM103_DOOR_UNLOCK,
        PORCH_TO_ROOM412_DOOR_UNLOCK,
        PORCH_TO_ROOM588_DOOR_UNLOCK,
        PORCH_TO_ROOM637_DOOR_UNLOCK,
        LTPURCHASE_ENABLE,
    };
};

}  // namespace bl
