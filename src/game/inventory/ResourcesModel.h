// The names that tie code and content together: tags, asset folders, room assets and every item.
#pragma once

#include <array>
#include <string_view>

namespace bl {

// Holds the fixed strings by which the inventory recognises tagged objects, finds assets and names
// items, along with two lists that gather the room and item names. All of it is compile-time data,
// so no instance is needed. The values, not the constants' names, are what gets compared and
// looked up: an item's string is at once its asset name, its slot name and its entry in the saved
// list. Changing one therefore also cuts off lists saved with the old string.
struct ResourcesModel {
    static constexpr const char* TAG_SKIP = "Skip";
    // AddItemToInventory turns away an object that does not carry this tag, be it from a room or
    // loaded from an item asset.
    static constexpr const char* TAG_ITEM = "Item";
    static constexpr const char* TAG_PLACE = "Place";

    // The asset that InventoryController loads once in Awake and instantiates for each slot; its
    // root needs an ItemButton component, or the new slot is thrown away.
    static constexpr const char* ITEM_HOLDER = "ItemButton";
    static constexpr const char* ITEM_MESSAGE = "ItemMessage";
    static constexpr const char* ROOT_LAYER = "RootObject";
    static constexpr const char* LEVEL_LAYER = "LevelConteiner";

    static constexpr const char* ROOMS_FOLDER = "Rooms";
    // Joined with a slash and an item name to form the asset path, so the saved name "TakeBoxKey"
    // is loaded from "Items/TakeBoxKey". The folder itself is therefore written without a slash.
    static constexpr const char* ITEMS_FOLDER = "Items";
    static constexpr const char* BACKS_FOLDER = "Backgrounds";
    static constexpr const char* HINTS_FOLDER = "Hints";
    static constexpr const char* BACKS_POSTFIX = "Back";

    static constexpr const char* FREE_TOOL = "FreeToolAds";
    // Declared apart from the other items but still one of them: it closes the ITEM_NAMES list.
    static constexpr const char* LIFT_TOOL = "TakeLiftTool";

    // --- room assets
    static constexpr const char* LEVEL_APARTMENT_ROOM = "ApartmentRoom";
    // A new room needs a constant here and an entry in ROOM_NAMES as well, whose length of 12 is
    // written out and has to grow with it.
    static constexpr const char* LEVEL_BASEMENT_ROOM = "BasementRoom";
    static constexpr const char* LEVEL_COURTYARD_ROOM = "CourtyardRoom";
    static constexpr const char* LEVEL_GARAGE_ROOM = "GarageRoom";
    static constexpr const char* LEVEL_HARDCODEBAR_ROOM = "HardCodeBarRoom";
    static constexpr const char* LEVEL_LAB03_ROOM = "Lab03Room";
    static constexpr const char* LEVEL_PORCHBAR_ROOM = "PorchBarRoom";
    static constexpr const char* LEVEL_ROOM412_ROOM = "Room412Room";
    static constexpr const char* LEVEL_ROOM588_ROOM = "Room588Room";
    static constexpr const char* LEVEL_ROOM637_ROOM = "Room637Room";
    static constexpr const char* LEVEL_STORAGE_ROOM = "StorageRoom";
    static constexpr const char* LEVEL_WORKSHOP_ROOM = "WorkshopRoom";

    // --- items (with LIFT_TOOL, the 49 items of the game)
    static constexpr const char* CAR_TIME_ENGINE_P1_ITEM = "CarTimeEnginePart1";
    // The six parts share the beginning "CarTimeEnginePart", so a lookup has to include the digit
    // to hit a certain one; the shorter text finds whichever part comes first in the bar.
    static constexpr const char* CAR_TIME_ENGINE_P2_ITEM = "CarTimeEnginePart2";
    static constexpr const char* CAR_TIME_ENGINE_P3_ITEM = "CarTimeEnginePart3";
    static constexpr const char* CAR_TIME_ENGINE_P4_ITEM = "CarTimeEnginePart4";
    static constexpr const char* CAR_TIME_ENGINE_P5_ITEM = "CarTimeEnginePart5";
    static constexpr const char* CAR_TIME_ENGINE_P6_ITEM = "CarTimeEnginePart6";
    static constexpr const char* CROWBAR_TOOL_ITEM = "CrowbarTool";
    static constexpr const char* GATE_BUTTON_ITEM = "GateButtonDItem";
    static constexpr const char* KEY_FROM_BLUEBOX_ITEM = "KeyFromBluebox";
    static constexpr const char* BARMEN_COIN_ITEM = "TakeBarmenCoin";
    static constexpr const char* BARMEN_TANK_ITEM = "TakeBarmenTank";
    static constexpr const char* BARMEN_TESTER_ITEM = "TakeBarmenTester";
    static constexpr const char* BOLT_CUTTER_ITEM = "TakeBoltCutter";
    static constexpr const char* BOX_KEY_ITEM = "TakeBoxKey";
    static constexpr const char* CAR_NOZZLE_ITEM = "TakeCarNozzle";
    static constexpr const char* CAR_TIME_ENGINE_ITEM = "TakeCarTimeEngine";
    static constexpr const char* CHEMICAL_REAGENT_ITEM = "TakeChemicalReagent";
    static constexpr const char* COCTAIL_BOOK_ITEM = "TakeCocktailBook";
    // The string differs from the constant's name and from ordinary spelling. It is matched letter
    // by letter, so it can only change together with the asset and the lists already saved.
    static constexpr const char* CAR_WHEEL_ITEM = "TakeDeloreanWheen";
    static constexpr const char* EMPTY_FLASK_ITEM = "TakeEmptyFlask";
    static constexpr const char* EXTEND_CARD_BLUE_ITEM = "TakeExtendCardBlue";
    static constexpr const char* EXTEND_CARD_GREEN_ITEM = "TakeExtendCardGreen";
    static constexpr const char* EXTEND_CARD_ORANGE_ITEM = "TakeExtendCardOrange";
    static constexpr const char* EXTEND_CARD_VIOLETE_ITEM = "TakeExtendCardViolete";
    static constexpr const char* GARAGE_CARD_ITEM = "TakeGarageCard";
    static constexpr const char* HARD_CODE_CARD_ITEM = "TakeHardCodeCard";
    static constexpr const char* PC_SICRET_PLUGIN_ITEM = "TakePCSicretPlugin";
    static constexpr const char* POLIBIUS_CART_ITEM = "TakePolibiusCart";
    static constexpr const char* RADIOACTIVE_FLASK_EMPTY_ITEM = "TakeRadioactiveFlaskEmpty";
    static constexpr const char* RADIOACTIVE_FLASK_FULL_ITEM = "TakeRadioactiveFlaskFull";
    static constexpr const char* ROOM_102_CARD_ITEM = "TakeRoom102Card";
    static constexpr const char* ROOM_103_CARD_ITEM = "TakeRoom103Card";
    static constexpr const char* ROOM_BOOK_ITEM = "TakeRoomBook";
    static constexpr const char* UF_LAMP_ITEM = "TakeUFLamp";
    static constexpr const char* WATER_FLASK_ITEM = "TakeWaterFlask";
    // The digit at the end is what tells the six caps apart. Since lookup is by substring, a name
    // such as "TakingCap10" would also answer to "TakingCap1", so the numbering cannot simply run
    // on past nine.
    static constexpr const char* DIRT_CAP_1_ITEM = "TakingCap1";
    static constexpr const char* DIRT_CAP_2_ITEM = "TakingCap2";
    static constexpr const char* DIRT_CAP_3_ITEM = "TakingCap3";
    static constexpr const char* DIRT_CAP_4_ITEM = "TakingCap4";
    static constexpr const char* DIRT_CAP_5_ITEM = "TakingCap5";
    static constexpr const char* DIRT_CAP_6_ITEM = "TakingCap6";
    // This item has no "Take" at the front, and others lack it too, so the prefix cannot be used
    // to tell whether a string is an item.
    static constexpr const char* SKREWDRIVE_ITEM = "Screwdrive";
    static constexpr const char* VALVE_STAR_ITEM = "TakeValveStar";
    static constexpr const char* VALVE_DIAMOND_ITEM = "TakeValveDiamond";
    static constexpr const char* VALVE_SQUARE_ITEM = "TakeValveSquare";
    static constexpr const char* VALVE_ELEVEN_ITEM = "TakeValveEleven";
    static constexpr const char* VALVE_SIXGONE_ITEM = "TackeValveSixgone";
    static constexpr const char* VALVE_TRIANGLE_ITEM = "TakeValveTriangle";

    // clang-format off
    static constexpr std::array<std::string_view, 12> ROOM_NAMES{
        LEVEL_APARTMENT_ROOM, LEVEL_BASEMENT_ROOM, LEVEL_COURTYARD_ROOM, LEVEL_GARAGE_ROOM,
        LEVEL_HARDCODEBAR_ROOM, LEVEL_LAB03_ROOM, LEVEL_PORCHBAR_ROOM, LEVEL_ROOM412_ROOM,
        LEVEL_ROOM588_ROOM, LEVEL_ROOM637_ROOM, LEVEL_STORAGE_ROOM, LEVEL_WORKSHOP_ROOM,
    };

    // The length is fixed by hand: one entry too many does not compile, while one too few compiles
    // and leaves an empty name at the end. No entry is contained in another, which matters because
    // the bar searches by substring. With a new "TakeBoxKeyOld" in the bar, for example,
    // "TakeBoxKey" would count as held and could not be taken.
    static constexpr std::array<std::string_view, 49> ITEM_NAMES{
        CAR_TIME_ENGINE_P1_ITEM, CAR_TIME_ENGINE_P2_ITEM, CAR_TIME_ENGINE_P3_ITEM,
        CAR_TIME_ENGINE_P4_ITEM, CAR_TIME_ENGINE_P5_ITEM, CAR_TIME_ENGINE_P6_ITEM,
        CROWBAR_TOOL_ITEM, GATE_BUTTON_ITEM, KEY_FROM_BLUEBOX_ITEM,
        BARMEN_COIN_ITEM, BARMEN_TANK_ITEM, BARMEN_TESTER_ITEM,
        BOLT_CUTTER_ITEM, BOX_KEY_ITEM, CAR_NOZZLE_ITEM,
        CAR_TIME_ENGINE_ITEM, CHEMICAL_REAGENT_ITEM, COCTAIL_BOOK_ITEM,
        CAR_WHEEL_ITEM, EMPTY_FLASK_ITEM, EXTEND_CARD_BLUE_ITEM,
        EXTEND_CARD_GREEN_ITEM, EXTEND_CARD_ORANGE_ITEM, EXTEND_CARD_VIOLETE_ITEM,
        GARAGE_CARD_ITEM, HARD_CODE_CARD_ITEM, PC_SICRET_PLUGIN_ITEM,
        POLIBIUS_CART_ITEM, RADIOACTIVE_FLASK_EMPTY_ITEM, RADIOACTIVE_FLASK_FULL_ITEM,
        ROOM_102_CARD_ITEM, ROOM_103_CARD_ITEM, ROOM_BOOK_ITEM,
        UF_LAMP_ITEM, WATER_FLASK_ITEM, DIRT_CAP_1_ITEM,
        DIRT_CAP_2_ITEM, DIRT_CAP_3_ITEM, DIRT_CAP_4_ITEM,
        DIRT_CAP_5_ITEM, DIRT_CAP_6_ITEM, SKREWDRIVE_ITEM,
        VALVE_STAR_ITEM, VALVE_DIAMOND_ITEM, VALVE_SQUARE_ITEM,
        VALVE_ELEVEN_ITEM, VALVE_SIXGONE_ITEM, VALVE_TRIANGLE_ITEM,
        LIFT_TOOL,
    };
    // clang-format on
};

}  // namespace bl
