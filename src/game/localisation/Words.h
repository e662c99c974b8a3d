// Every text the player reads, in seven languages, and the three lookups that pick the current language's text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/localisation/LanguageList.h"
#include "game/localisation/WordTypes.h"

namespace bl {

class Words {
    // These build the tables on the first call (from any of them), so the members below are usable in every
    // translation unit that includes this header, even from its own static initialisers.
    static const WordArray& named(std::string_view field);
    static const WordGroup& group(std::string_view name);
    static const RoomWordGroups& rooms();

public:
    using LanguageSource = std::function<int()>;      // the saved record's current language
    using RoomSource = std::function<std::string()>;  // the saved record's current room asset name

    // Where the lookups read the current language and room, at every call. An empty source means
    // English and "" respectively, which is also the state before the first call.
    static void setContext(LanguageSource currentLanguage, RoomSource currentRoom);

    // The text of a word array in the current language; "" and a warning for an array without words.
    static const std::string& local(const WordArray& allWords);
    static const std::string& local(const WordArray* allWords);
    // The text under a key in a group; an item name the group lacks falls back to the inventory names.
    static const std::string& local(std::string_view itemName, const WordGroup& wordGroup);
    // The text under a key in a room's group; "" stands for the room the player is in now.
    static const std::string& local(std::string_view itemName, std::string_view roomName);

    // The first-start language from the device language: an ISO code with or without region ("fr", "pt_BR",
    // "de-AT", "ru_RU.UTF-8") or an English language name ("French"). Anything else is English.
    static LanguageList GetSystemLang(std::string_view deviceLanguage);

    // Named word arrays, in the order the tables create them.
    inline static const WordArray& languageWords = named("languageWords");
    inline static const WordArray& yesWords = named("yesWords");
    inline static const WordArray& noWords = named("noWords");
    inline static const WordArray& okWords = named("okWords");
    inline static const WordArray& backWords = named("backWords");
    inline static const WordArray& closeWords = named("closeWords");
    inline static const WordArray& settingsWords = named("settingsWords");
    inline static const WordArray& soundWords = named("soundWords");
    inline static const WordArray& musicWords = named("musicWords");
    inline static const WordArray& graphicsWords = named("graphicsWords");
    inline static const WordArray& achieveWords = named("achieveWords");
    inline static const WordArray& resetGameWords = named("resetGameWords");
    inline static const WordArray& continueWords = named("continueWords");
    inline static const WordArray& signInWords = named("signInWords");
    inline static const WordArray& hintWords = named("hintWords");
    inline static const WordArray& tapToWords = named("tapToWords");
    inline static const WordArray& closeGameWords = named("closeGameWords");
    inline static const WordArray& fullInventoryWords = named("fullInventoryWords");
    inline static const WordArray& restartGameQuestion = named("restartGameQuestion");
    inline static const WordArray& bugReportWords = named("bugReportWords");
    inline static const WordArray& bugReportSavedWords = named("bugReportSavedWords");
    inline static const WordArray& bugReportUnavailableWords = named("bugReportUnavailableWords");
    // The browser page's own messages: the game has ended, the browser cannot draw it.
    inline static const WordArray& gameEndedWords = named("gameEndedWords");
    inline static const WordArray& noWebGlWords = named("noWebGlWords");
    inline static const WordArray& cannotDrawWords = named("cannotDrawWords");
    inline static const WordArray& doorIsLockedWords = named("doorIsLockedWords");
    inline static const WordArray& needKeyToDoorWords = named("needKeyToDoorWords");
    inline static const WordArray& wrongItemWords = named("wrongItemWords");
    inline static const WordArray& rewardAdFailed = named("rewardAdFailed");
    inline static const WordArray& freeToolReceiveWord = named("freeToolReceiveWord");
    inline static const WordArray& ShowAdUnlockHintQuestionWords = named("ShowAdUnlockHintQuestionWords");
    inline static const WordArray& ShowAdFreePointQuestionWords = named("ShowAdFreePointQuestionWords");
    inline static const WordArray& FirstStartHelloWords = named("FirstStartHelloWords");

    // Word groups.
    inline static const WordGroup& HintShortWords = group("HintShortWords");
    inline static const WordGroup& HintFullWords = group("HintFullWords");
    inline static const WordGroup& EndTitles_words = group("EndTitles_words");
    inline static const WordGroup& InventoryItems_words = group("InventoryItems_words");
    inline static const WordGroup& ApartmentRoom_words = group("ApartmentRoom_words");
    inline static const WordGroup& BasementRoom_words = group("BasementRoom_words");
    inline static const WordGroup& CourtyardRoom_words = group("CourtyardRoom_words");
    inline static const WordGroup& GarageRoom_words = group("GarageRoom_words");
    inline static const WordGroup& HardCodeBarRoom_words = group("HardCodeBarRoom_words");
    inline static const WordGroup& Lab03Room_words = group("Lab03Room_words");
    inline static const WordGroup& PorchBarRoom_words = group("PorchBarRoom_words");
    inline static const WordGroup& Room412Room_words = group("Room412Room_words");
    inline static const WordGroup& Room588Room_words = group("Room588Room_words");
    inline static const WordGroup& Room637Room_words = group("Room637Room_words");
    inline static const WordGroup& StorageRoom_words = group("StorageRoom_words");
    inline static const WordGroup& WorkshopRoom_words = group("WorkshopRoom_words");

    // The twelve room groups by room asset name ("WorkshopRoom").
    inline static const RoomWordGroups& AllRooms = rooms();
};

}  // namespace bl
