// The shipped texts: every language complete, every entry filled, item names never shadowed by a group.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/ShippedTexts.h"
#include "game/localisation/WordTableBuilder.h"
#include "game/localisation/Words.h"

namespace bl {
namespace {

// Checks the texts the game ships, both as source files and as the finished tables in Words. Two
// hand-kept lists name the word groups and the single word arrays, and forEveryText walks both,
// handing each array to a check together with a readable place name. Tests on filled entries,
// translation and placeholders run through that walk; the others look at the builder's problem
// list, entry counts, room names, item names and a few particular texts.
struct NamedGroup {
    const char* name;
    const WordGroup* words;
};

// The list holds addresses of the tables in Words, not copies, so the tests read the tables
// themselves. A new group has to be added here by hand, or the tests that loop over this list pass
// it by.
const std::vector<NamedGroup>& allGroups() {
    static const std::vector<NamedGroup> groups = {
        {"HintShortWords", &Words::HintShortWords},
        {"HintFullWords", &Words::HintFullWords},
        {"EndTitles_words", &Words::EndTitles_words},
        {"InventoryItems_words", &Words::InventoryItems_words},
        {"ApartmentRoom_words", &Words::ApartmentRoom_words},
        {"BasementRoom_words", &Words::BasementRoom_words},
        {"CourtyardRoom_words", &Words::CourtyardRoom_words},
        {"GarageRoom_words", &Words::GarageRoom_words},
        {"HardCodeBarRoom_words", &Words::HardCodeBarRoom_words},
        {"Lab03Room_words", &Words::Lab03Room_words},
        {"PorchBarRoom_words", &Words::PorchBarRoom_words},
        {"Room412Room_words", &Words::Room412Room_words},
        {"Room588Room_words", &Words::Room588Room_words},
        {"Room637Room_words", &Words::Room637Room_words},
        {"StorageRoom_words", &Words::StorageRoom_words},
        {"WorkshopRoom_words", &Words::WorkshopRoom_words},
    };
    return groups;
}

// The same kind of list for texts that stand alone outside a group. An array not named here is not
// visited by forEveryText.
const std::vector<std::pair<const char*, const WordArray*>>& namedArrays() {
    static const std::vector<std::pair<const char*, const WordArray*>> arrays = {
        {"languageWords", &Words::languageWords},
        {"yesWords", &Words::yesWords},
        {"noWords", &Words::noWords},
        {"okWords", &Words::okWords},
        {"backWords", &Words::backWords},
        {"closeWords", &Words::closeWords},
        {"settingsWords", &Words::settingsWords},
        {"soundWords", &Words::soundWords},
        {"musicWords", &Words::musicWords},
        {"graphicsWords", &Words::graphicsWords},
        {"achieveWords", &Words::achieveWords},
        {"resetGameWords", &Words::resetGameWords},
        {"continueWords", &Words::continueWords},
        {"signInWords", &Words::signInWords},
        {"hintWords", &Words::hintWords},
        {"tapToWords", &Words::tapToWords},
        {"closeGameWords", &Words::closeGameWords},
        {"fullInventoryWords", &Words::fullInventoryWords},
        {"restartGameQuestion", &Words::restartGameQuestion},
        {"doorIsLockedWords", &Words::doorIsLockedWords},
        {"needKeyToDoorWords", &Words::needKeyToDoorWords},
        {"wrongItemWords", &Words::wrongItemWords},
        {"rewardAdFailed", &Words::rewardAdFailed},
        {"freeToolReceiveWord", &Words::freeToolReceiveWord},
        {"ShowAdUnlockHintQuestionWords", &Words::ShowAdUnlockHintQuestionWords},
        {"ShowAdFreePointQuestionWords", &Words::ShowAdFreePointQuestionWords},
        {"FirstStartHelloWords", &Words::FirstStartHelloWords},
        {"bugReportWords", &Words::bugReportWords},
        {"bugReportSavedWords", &Words::bugReportSavedWords},
        {"bugReportUnavailableWords", &Words::bugReportUnavailableWords},
        {"gameEndedWords", &Words::gameEndedWords},
        {"noWebGlWords", &Words::noWebGlWords},
        {"cannotDrawWords", &Words::cannotDrawWords},
    };
    return arrays;
}

// Calls check(where, words) for every named array and every group entry of the game.
template <typename Check>
void forEveryText(Check check) {
    // The place names have two shapes, Words::yesWords for an array and GarageRoom_words
    // "roomName" for a group entry. The exemption in the translation test compares against the
    // second shape, so changing it here breaks that match.
    for (const auto& [field, words] : namedArrays()) check(std::string("Words::") + field, *words);
    for (const auto& group : allGroups())
        for (const auto& [key, words] : *group.words) check(std::string(group.name) + " \"" + key + "\"", words);
}

TEST(ShippedTexts, EveryLanguageHasEveryKeyOfEveryGroupFilledOnce) {
    // Builds again from the sources because the builder fills a gap with another language's text.
    // A missing key therefore looks filled in the finished tables, and only the problem list still
    // tells of it.
    const BuiltTables tables = WordTableBuilder::build(shippedTextSources());
    std::string report;
    // Joins all problems into one message, so a single run names each gap to be filled.
    for (const auto& problem : tables.problems) report += problem.describe() + "\n";
    EXPECT_TRUE(tables.problems.empty()) << tables.problems.size() << " problems in the text files:\n" << report;
}

TEST(ShippedTexts, EveryNamedArrayAndEveryEntryHasSevenTexts) {
    // The place and the language go into the message, since the same check runs for hundreds of
    // texts.
    forEveryText([](const std::string& where, const WordArray& words) {
        for (LanguageList language : kAllLanguages)
            EXPECT_FALSE(words[languageIndex(language)].empty()) << where << " in " << languageName(language);
    });
}

TEST(ShippedTexts, GroupsHoldTheirKnownNumberOfEntries) {
    // Adding or removing an entry in a group means changing its number here. This catches a key
    // dropped from all languages at once, which leaves no gap between them for the builder to
    // report.
    const std::map<std::string_view, std::size_t> expected = {
        {"HintShortWords", 47},       {"HintFullWords", 23},       {"EndTitles_words", 11},
        {"InventoryItems_words", 49}, {"ApartmentRoom_words", 12}, {"BasementRoom_words", 4},
        {"CourtyardRoom_words", 6},   {"GarageRoom_words", 14},    {"HardCodeBarRoom_words", 15},
        {"Lab03Room_words", 14},      {"PorchBarRoom_words", 9},   {"Room412Room_words", 7},
        {"Room588Room_words", 6},     {"Room637Room_words", 5},    {"StorageRoom_words", 4},
        {"WorkshopRoom_words", 20}};
    // Looks up by name with at, which throws when a group is in allGroups but has no count above.
    for (const auto& group : allGroups()) EXPECT_EQ(group.words->size(), expected.at(group.name)) << group.name;
}

TEST(ShippedTexts, EveryRoomGroupNamesItsRoom) {
    // Goes through Words::AllRooms rather than the list above, so it covers the groups the game
    // itself registers as rooms.
    for (const auto& [room, words] : Words::AllRooms) EXPECT_TRUE(words->contains("roomName")) << room;
}

TEST(ShippedTexts, NoGroupHidesAnItemName) {
    for (const auto& group : allGroups()) {
        // Compares addresses to leave out the item table itself, whose keys would all be found in
        // it.
        if (group.words == &Words::InventoryItems_words) continue;
        for (const auto& [key, words] : *group.words)
            EXPECT_FALSE(Words::InventoryItems_words.contains(key)) << group.name << " holds the item name " << key;
    }
}

TEST(ShippedTexts, TranslationsOfLongerTextsAreNotLeftInEnglish) {
    // A shared short word ("Garage", "Ok") is normal; a shared sentence is a forgotten translation. The one
    // sentence shipped in English on purpose is the Italian title of the projection hint.
    forEveryText([](const std::string& where, const WordArray& words) {
        const std::string& english = words[languageIndex(LanguageList::English)];
        // The size is in bytes, so Garage with 6 is skipped and a text of 24 or more is compared.
        // The return leaves only this one entry; the walk goes on with the next.
        if (english.size() < 24 || where == "HintShortWords \"CourtyardBiometricPuzzleIsSolved\"") return;
        for (LanguageList language : kAllLanguages) {
            // English would always equal itself.
            if (language == LanguageList::English) continue;
            EXPECT_NE(words[languageIndex(language)], english) << where << " in " << languageName(language);
        }
    });
}

TEST(ShippedTexts, TranslationsKeepPlaceholdersAndParagraphs) {
    forEveryText([](const std::string& where, const WordArray& words) {
        // English is the yardstick, and it is compared with itself once in the loop, which passes
        // trivially.
        const std::string& english = words[languageIndex(LanguageList::English)];
        for (LanguageList language : kAllLanguages) {
            const std::string& text = words[languageIndex(language)];
            // Both sides of the comparison are yes-or-no answers, so it fails when a translation
            // loses {0} and also when it gains one English lacks. Word order may differ between
            // languages, so position is not compared.
            for (std::string_view placeholder : {"{0}", "{1}"})
                EXPECT_EQ(english.find(placeholder) == std::string::npos, text.find(placeholder) == std::string::npos)
                    << where << " in " << languageName(language) << ": " << placeholder;
            // A blank line separates paragraphs; a translation must have one exactly when English
            // does, though the number of them may differ.
            EXPECT_EQ(english.find("\n\n") == std::string::npos, text.find("\n\n") == std::string::npos)
                << where << " in " << languageName(language) << ": blank line";
        }
    });
}

TEST(ShippedTexts, TheTutorialHasItsControlsSectionInEveryLanguage) {
    // The key must exist, as at throws otherwise.
    const WordArray& tutorial = Words::HintFullWords.at("TutorialHintText7");
    EXPECT_TRUE(tutorial[0].starts_with(
        "Brasslock is a puzzle game where you solve puzzles, open doors, search for items, observe, note and think."));
    // The line breaks on both sides make sure the heading stands on a line of its own.
    EXPECT_NE(tutorial[0].find("\n[ Controlling the game ]\n"), std::string::npos);
    for (LanguageList language : kAllLanguages) {
        const std::string& text = tutorial[languageIndex(language)];
        EXPECT_TRUE(text.starts_with("Brasslock")) << languageName(language);
        // The heading's words are translated, so for the other languages only its frame is sought:
        // a line opening with a bracket and a space, and one closing with a space and a bracket.
        EXPECT_NE(text.find("\n[ "), std::string::npos) << languageName(language);
        EXPECT_NE(text.find(" ]\n"), std::string::npos) << languageName(language);
    }
}

TEST(ShippedTexts, QuotedItemNamesUseGuillemetsInEveryLanguageButGerman) {
    const WordArray& received = Words::freeToolReceiveWord;
    for (LanguageList language : kAllLanguages) {
        const std::string& text = received[languageIndex(language)];
        // Only the opening mark is sought here, „ for German and « for the rest, which shows that
        // the item name is quoted at all.
        const char* openingQuote = language == LanguageList::Deutsch ? "\u201E" : "\u00AB";
        EXPECT_NE(text.find(openingQuote), std::string::npos) << languageName(language);
    }
}

}  // namespace
}  // namespace bl
