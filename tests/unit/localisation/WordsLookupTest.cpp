// The three text lookups: current language, group fallback to item names, room groups and their warnings.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/localisation/Words.h"

namespace bl {
namespace {

// The lookups learn the language and the room from two callbacks held by Words, so this fixture
// keeps both values in its members and installs lambdas that read them at each lookup. Every test
// starts in English in WorkshopRoom, and a LogCapture made before a lookup shows the warnings it
// wrote.
class WordsLookup : public ::testing::Test {
protected:
    void SetUp() override { useLanguage(LanguageList::English); }
    // The lambdas hold this fixture's address, so a context left in place would read a destroyed
    // object at the next lookup.
    void TearDown() override { Words::setContext({}, {}); }

    // Called without a room it also puts room_ back to WorkshopRoom, so a test that needs another
    // room names it in the same call or sets room_ afterwards.
    void useLanguage(LanguageList language, std::string room = "WorkshopRoom") {
        language_ = static_cast<int>(language);
        room_ = std::move(room);
        Words::setContext([this] { return language_; }, [this] { return room_; });
    }

    int language_ = 0;
    std::string room_;
};

TEST_F(WordsLookup, OkIsAceptarInSpanishAndOkEverywhereElse) {
    for (LanguageList language : kAllLanguages) {
        useLanguage(language);
        EXPECT_EQ(Words::local(Words::okWords), language == LanguageList::Spanish ? "Aceptar" : "Ok")
            << languageName(language);
    }
}

TEST_F(WordsLookup, TheLanguageIsReadAtEveryLookup) {
    // Holding the reference across the language change shows that a lookup hands out the stored
    // string; a buffer shared between lookups would read Einstellungen at the last check.
    const std::string& english = Words::local(Words::settingsWords);
    EXPECT_EQ(english, "Settings");
    useLanguage(LanguageList::Deutsch);
    EXPECT_EQ(Words::local(Words::settingsWords), "Einstellungen");
    EXPECT_EQ(Words::local(Words::languageWords), "Deutsch");
    EXPECT_EQ(english, "Settings");  // the stored text itself, untouched by the change
}

TEST_F(WordsLookup, EachLanguageNamesItselfOnTheLanguageButton) {
    // The order must follow languageIndex: Italiano stands at index 5 because Italian does. A
    // language added to kAllLanguages needs its name here too, or the loop reads past the end of
    // the array.
    const char* ownNames[] = {"English", "Русский", "Deutsch", "Français", "Português", "Italiano", "Español"};
    for (LanguageList language : kAllLanguages) {
        useLanguage(language);
        EXPECT_EQ(Words::local(Words::languageWords), ownNames[languageIndex(language)]);
    }
}

TEST_F(WordsLookup, AHitReturnsTheStoredTextAndLogsNothing) {
    LogCapture log;
    const std::string& first = Words::local("roomName", "GarageRoom");
    const std::string& second = Words::local("roomName", Words::GarageRoom_words);
    // Addresses are compared, not contents: finding the group by room name or passing it directly
    // must lead to the same string object.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&Words::local(Words::hintWords), &Words::hintWords[0]);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(WordsLookup, AGroupWithoutTheKeyFallsBackToTheItemName) {
    // Neither HintShortWords nor WorkshopRoom has TakeBoxKey, so both lookups go on to the item
    // names.
    EXPECT_EQ(Words::local("TakeBoxKey", Words::HintShortWords), "Key");
    EXPECT_EQ(Words::local("TakeBoxKey", "WorkshopRoom"), "Key");
    EXPECT_EQ(Words::local("roomName", "WorkshopRoom"), "Workshop");
}

TEST_F(WordsLookup, AnEmptyRoomNameMeansTheRoomThePlayerIsIn) {
    useLanguage(LanguageList::English, "GarageRoom");
    EXPECT_EQ(Words::local("roomName", ""), "Garage");
    room_ = "Lab03Room";
    EXPECT_EQ(Words::local("roomName", ""), "C3-T laboratory");
}

TEST_F(WordsLookup, AGroupMissLogsTheKeyAndGivesAnEmptyText) {
    LogCapture log;
    EXPECT_EQ(Words::local("NoSuchKey", Words::HintFullWords), "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "[l10n]: Item with name: NoSuchKey not exist!");
}

TEST_F(WordsLookup, AnUnknownRoomLogsTheRoomAndSkipsTheItemNames) {
    LogCapture log;
    // TakeBoxKey would give Key if the item names were asked, so the empty text shows that an
    // unknown room ends the lookup first. One log line, not two, shows the same.
    EXPECT_EQ(Words::local("TakeBoxKey", "AtticRoom"), "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "[l10n]: Room with name AtticRoom not exist!");
}

TEST_F(WordsLookup, AnEmptyRoomNameWithNoCurrentRoomIsAnUnknownRoom) {
    useLanguage(LanguageList::English, "");
    LogCapture log;
    EXPECT_EQ(Words::local("roomName", ""), "");
    EXPECT_TRUE(log.contains("[l10n]: Room with name  not exist!"));
}

TEST_F(WordsLookup, AWordListWithoutWordsIsAWarning) {
    const WordArray noWords{};
    LogCapture log;
    EXPECT_EQ(Words::local(noWords), "");
    // The cast gives nullptr the pointer type of a word list. A missing list and one without words
    // each write the same warning, which makes the count 2.
    EXPECT_EQ(Words::local(static_cast<const WordArray*>(nullptr)), "");
    EXPECT_EQ(log.count("[l10n]: Word list is empty or not exist!"), 2);
}

TEST_F(WordsLookup, AnEntryWithoutWordsFallsThroughToTheItemNames) {
    // The letters stand for the seven languages in order, so Italian at index 5 gives f.
    // TakeUFLamp is present but has no words; that counts as a miss, and its text comes from the
    // item names.
    WordGroup group{{"TakeUFLamp", WordArray{}}, {"Known", WordArray{"a", "b", "c", "d", "e", "f", "g"}}};
    useLanguage(LanguageList::Italian);
    EXPECT_EQ(Words::local("Known", group), "f");
    useLanguage(LanguageList::English);
    EXPECT_EQ(Words::local("TakeUFLamp", group), "Ultra-violet lamp");
}

TEST_F(WordsLookup, ALanguageOutsideTheListReadsAsEnglish) {
    // The callback returns a plain int, so a number such as 42 can reach the lookup; it must not
    // be used as an index into seven words.
    Words::setContext([] { return 42; }, {});
    EXPECT_EQ(Words::local(Words::yesWords), "Yes");
}

TEST_F(WordsLookup, WithoutAContextTheLookupsUseEnglishAndNoRoom) {
    Words::setContext({}, {});
    EXPECT_EQ(Words::local(Words::noWords), "No");
    LogCapture log;
    EXPECT_EQ(Words::local("roomName", ""), "");
    EXPECT_TRUE(log.contains("[l10n]: Room with name  not exist!"));
}

TEST_F(WordsLookup, TheLaboratoryStatusIsAFormatWithTwoPlaceholders) {
    EXPECT_EQ(Words::local("ChemicalReceptWord", "Lab03Room"),
              "General system condition:\nEquipment: all tests passed\nFuel cell: {0}\nShift formula: {1}");
    for (LanguageList language : kAllLanguages) {
        useLanguage(language);
        const std::string& format = Words::local("ChemicalReceptWord", "Lab03Room");
        EXPECT_NE(format.find("{0}"), std::string::npos) << languageName(language);
        EXPECT_NE(format.find("{1}"), std::string::npos) << languageName(language);
    }
}

TEST_F(WordsLookup, TheWallClockTextLeavesRoomForTheTime) {
    for (LanguageList language : kAllLanguages) {
        useLanguage(language);
        const std::string& clock = Words::local("i_R__WallClock", "WorkshopRoom");
        ASSERT_FALSE(clock.empty());
        // Exactly one space at the end: the last character is a space and the one before it is
        // not.
        EXPECT_EQ(clock.back(), ' ') << languageName(language);
        EXPECT_NE(clock[clock.size() - 2], ' ') << languageName(language);
    }
}

TEST_F(WordsLookup, TheWallInscriptionKeepsItsSpacesAndTheCyrillicZe) {
    EXPECT_EQ(Words::local("p_L__MoreThen3Place", "PorchBarRoom"), "  More than <\u0417  ");
    for (LanguageList language : kAllLanguages) {
        useLanguage(language);
        const std::string& inscription = Words::local("p_L__MoreThen3Place", "PorchBarRoom");
        // Two leading spaces but not three means exactly two. At the end the letter itself bounds
        // the spaces, so one check is enough.
        EXPECT_TRUE(inscription.starts_with("  ") && !inscription.starts_with("   ")) << languageName(language);
        EXPECT_TRUE(inscription.ends_with("<\u0417  ")) << languageName(language);
    }
}

TEST_F(WordsLookup, TheEndTitlesAreElevenLinesFromTitle1ToTitle11) {
    // With eleven entries and the eleven distinct keys below all present, no other key can be in
    // the group.
    EXPECT_EQ(Words::EndTitles_words.size(), 11u);
    for (int line = 1; line <= 11; ++line)
        EXPECT_TRUE(Words::EndTitles_words.contains("Title" + std::to_string(line))) << line;
    EXPECT_EQ(Words::local("Title1", Words::EndTitles_words),
              "Unbelievable! The T9 engine is assembled! Everything works perfectly!");
}

TEST_F(WordsLookup, TheItalianProjectionHintTitleIsTheEnglishOne) {
    useLanguage(LanguageList::Italian);
    EXPECT_EQ(Words::local("CourtyardBiometricPuzzleIsSolved", Words::HintShortWords),
              "How to solve the projection key?");
    EXPECT_EQ(Words::local(Words::closeWords), "Close");
}

TEST_F(WordsLookup, AllRoomsHoldsTheTwelveRoomGroupsByAssetName) {
    const std::pair<const char*, const WordGroup*> rooms[] = {
        {"ApartmentRoom", &Words::ApartmentRoom_words},     {"BasementRoom", &Words::BasementRoom_words},
        {"CourtyardRoom", &Words::CourtyardRoom_words},     {"GarageRoom", &Words::GarageRoom_words},
        {"HardCodeBarRoom", &Words::HardCodeBarRoom_words}, {"Lab03Room", &Words::Lab03Room_words},
        {"PorchBarRoom", &Words::PorchBarRoom_words},       {"Room412Room", &Words::Room412Room_words},
        {"Room588Room", &Words::Room588Room_words},         {"Room637Room", &Words::Room637Room_words},
        {"StorageRoom", &Words::StorageRoom_words},         {"WorkshopRoom", &Words::WorkshopRoom_words}};
    // Twelve entries and twelve different names found leave no place for an extra one. The
    // pointers compared below show that each name leads to its own group and not to a copy.
    EXPECT_EQ(Words::AllRooms.size(), 12u);
    for (const auto& [name, group] : rooms) {
        auto found = Words::AllRooms.find(name);
        ASSERT_NE(found, Words::AllRooms.end()) << name;
        EXPECT_EQ(found->second, group) << name;
    }
}

TEST_F(WordsLookup, RoomBannersShowEachRoomsDisplayName) {
    const std::pair<const char*, const char*> names[] = {{"ApartmentRoom", "Room 103"},
                                                         {"BasementRoom", "Basement"},
                                                         {"CourtyardRoom", "Courtyard"},
                                                         {"GarageRoom", "Garage"},
                                                         {"HardCodeBarRoom", "The Hard Code bar"},
                                                         {"Lab03Room", "C3-T laboratory"},
                                                         {"PorchBarRoom", "Porch"},
                                                         {"Room412Room", "Delivery landing pad"},
                                                         {"Room588Room", "Room 588"},
                                                         {"Room637Room", "Room 637"},
                                                         {"StorageRoom", "Storage"},
                                                         {"WorkshopRoom", "Workshop"}};
    for (const auto& [room, name] : names) EXPECT_EQ(Words::local("roomName", room), name);
}

}  // namespace
}  // namespace bl
