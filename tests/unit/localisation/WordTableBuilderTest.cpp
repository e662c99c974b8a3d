// Building word arrays from the language files: complete files zip cleanly, every gap is named and filled.
#include <gtest/gtest.h>

#include <vector>

#include "game/localisation/WordTableBuilder.h"

namespace bl {
namespace {

// Feeds small made-up language files to WordTableBuilder::build and checks both results: the
// tables, with one array of texts per key, and the list of problems. The garage helper makes a
// group of seven languages in which only German and French vary, so each test puts one fault into
// an otherwise complete set. Faults must be named in a fixed wording, and a missing text must
// still be filled.
constexpr TextEntry kEnglish[] = {{"roomName", "Garage"}, {"i_B__Case", "Excellent tools from TRIGON"}};
constexpr TextEntry kRussian[] = {{"roomName", "Гараж"}, {"i_B__Case", "Отличные инструменты от TRIGON"}};
constexpr TextEntry kGermanWithoutCase[] = {{"roomName", "Garage"}};
constexpr TextEntry kGermanEmptyCase[] = {{"roomName", "Garage"}, {"i_B__Case", ""}};
// The repeated key carries a different text each time, so it is a true conflict and not a harmless
// copy.
constexpr TextEntry kGermanTwice[] = {
    {"roomName", "Garage"}, {"i_B__Case", "Werkzeug von TRIGON"}, {"i_B__Case", "Noch einmal"}};
constexpr TextEntry kFrenchWithExtra[] = {
    {"roomName", "Garage"}, {"i_B__Case", "Des outils TRIGON"}, {"i_F__Drawer1", "Vieux manuels"}};

// The lists stand in the order of the language indices: English, Russian, German, French, then
// three more filled with the English texts. Moving one would make the reports name the wrong
// language.
GroupSource garage(std::span<const TextEntry> german, std::span<const TextEntry> french = kEnglish) {
    return {"GarageRoom_words", {kEnglish, kRussian, german, french, kEnglish, kEnglish, kEnglish}};
}

TEST(WordTableBuilder, CompleteLanguagesZipIntoOneArrayPerKey) {
    const GroupSource sources[] = {garage(kEnglish)};
    const BuiltTables tables = WordTableBuilder::build(sources);
    EXPECT_TRUE(tables.problems.empty());
    const WordGroup* group = tables.find("GarageRoom_words");
    ASSERT_NE(group, nullptr);
    // Two keys in seven languages make two entries, not fourteen.
    EXPECT_EQ(group->size(), 2u);
    EXPECT_EQ(group->at("roomName")[languageIndex(LanguageList::English)], "Garage");
    EXPECT_EQ(group->at("roomName")[languageIndex(LanguageList::Russian)], "Гараж");
}

TEST(WordTableBuilder, ALanguageThatLacksAKeyIsReportedAndGetsTheEnglishText) {
    const GroupSource sources[] = {garage(kGermanWithoutCase)};
    const BuiltTables tables = WordTableBuilder::build(sources);
    // An ASSERT, because the next line reads problems[0] and must not run on an empty list.
    ASSERT_EQ(tables.problems.size(), 1u);
    EXPECT_EQ(tables.problems[0].describe(), "Deutsch has no text for \"i_B__Case\" in GarageRoom_words");
    EXPECT_EQ(tables.find("GarageRoom_words")->at("i_B__Case")[languageIndex(LanguageList::Deutsch)],
              "Excellent tools from TRIGON");
}

TEST(WordTableBuilder, EveryKindOfGapIsNamed) {
    struct Case {
        const char* what;
        GroupSource source;
        const char* report;
    };
    const Case cases[] = {
        {"empty text", garage(kGermanEmptyCase), "Deutsch has an empty text for \"i_B__Case\" in GarageRoom_words"},
        {"key twice", garage(kGermanTwice), "Deutsch holds twice the key \"i_B__Case\" in GarageRoom_words"},
        {"key only one language has", garage(kEnglish, kFrenchWithExtra),
         "English has no text for \"i_F__Drawer1\" in GarageRoom_words"},
    };
    for (const auto& c : cases) {
        const GroupSource sources[] = {c.source};
        const BuiltTables tables = WordTableBuilder::build(sources);
        ASSERT_FALSE(tables.problems.empty()) << c.what;
        // Only the first problem is compared. The extra French key gives six, and English comes
        // first because it is the first language without it.
        EXPECT_EQ(tables.problems[0].describe(), c.report) << c.what;
    }
}

TEST(WordTableBuilder, AKeyOnlyOneLanguageHasStillGetsSevenTexts) {
    // English lacks this key too, so the usual English fallback has nothing to offer and the
    // French text must fill the other six places.
    const GroupSource sources[] = {garage(kEnglish, kFrenchWithExtra)};
    const BuiltTables tables = WordTableBuilder::build(sources);
    EXPECT_EQ(tables.problems.size(), 6u);  // every language but French lacks it
    for (const std::string& text : tables.find("GarageRoom_words")->at("i_F__Drawer1"))
        EXPECT_EQ(text, "Vieux manuels");
}

TEST(WordTableBuilder, GroupsKeepTheirSourceOrderAndUnknownGroupsAreNone) {
    const GroupSource sources[] = {
        garage(kEnglish),
        {"StorageRoom_words", {kEnglish, kEnglish, kEnglish, kEnglish, kEnglish, kEnglish, kEnglish}}};
    const BuiltTables tables = WordTableBuilder::build(sources);
    ASSERT_EQ(tables.groups.size(), 2u);
    EXPECT_EQ(tables.groups[0].name, "GarageRoom_words");
    EXPECT_EQ(tables.groups[1].name, "StorageRoom_words");
    // An unknown name gives a null pointer, so callers have to check before using the result.
    EXPECT_EQ(tables.find("AtticRoom_words"), nullptr);
}

}  // namespace
}  // namespace bl
