// The achievements, the score screen and the consent form call the game's things by the names the game's own
// word tables give them, in every language: an achievement never speaks of a «Lift Tool» the player's bag
// calls a „Aufzugsschlüssel“.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/Words.h"
#include "unit/localisation/PlayerTexts.h"

namespace bl::testing {
namespace {

// Lower case for the letters of the seven languages (ASCII, Latin-1 and Cyrillic capitals); other bytes stay.
std::string folded(std::string_view text) {
    std::string out;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if (byte >= 'A' && byte <= 'Z') {
            out += static_cast<char>(byte + 32);
        } else if (byte == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {  // À..Þ except ×
            out += static_cast<char>(0xC3), out += static_cast<char>(next + 0x20), ++at;
        } else if (byte == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А..П
            out += static_cast<char>(0xD0), out += static_cast<char>(next + 0x20), ++at;
        } else if (byte == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р..Я
            out += static_cast<char>(0xD1), out += static_cast<char>(next - 0x20), ++at;
        } else if (byte == 0xD0 && next == 0x81) {  // Ё
            out += static_cast<char>(0xD1), out += static_cast<char>(0x91), ++at;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

bool mentions(std::string_view text, std::string_view name) {
    return folded(text).find(folded(name)) != std::string::npos;
}

// Where a service text lives: an achievement's description or a text of the service screens.
struct Mention {
    bool achievement;
    const char* key;
};
Mention achievement(const char* handle) { return {true, handle}; }
Mention serviceText(const char* key) { return {false, key}; }

std::string textOf(const Mention& mention, LanguageList language) {
    const int index = static_cast<int>(languageIndex(language));
    if (!mention.achievement) return ServiceTexts::text(mention.key, index);
    const AchievementCatalogue::Entry* entry = AchievementCatalogue::find(mention.key);
    return entry ? entry->description(index) : "";
}

// One thing of the game: the word-table entry that names it, its name in each language as that entry words it
// (nullptr: not checked in that language), whether the service texts quote it, and where they mention it.
struct GameName {
    const char* what;
    const WordArray& wordTable;
    std::array<const char*, kLanguageCount> names;  // LanguageList order
    bool quotedInServiceTexts;
    std::vector<Mention> mentions;
};

std::vector<GameName> gameNames() {
    const WordGroup& items = Words::InventoryItems_words;
    return {
        {"the lift key",
         items.at("TakeLiftTool"),
         {"Lift Tool", "Лифтовый ключ", "Aufzugsschlüssel", "Clé d'ascenseur", "Chave do elevador",
          "Chiave dell'ascensore", "Llave del ascensor"},
         true,
         {achievement("LTPEnableAch")}},
        {"the prototype in the workshop",
         Words::WorkshopRoom_words.at("i_F__TakeWishMachine"),
         {"Free Tool", "Free Tool", "Free Tool", "Free Tool", "Free Tool", "Free Tool", "Free Tool"},
         true,
         {achievement("LTPEnableAch"), serviceText("consentBody")}},
        {"the porch",
         Words::PorchBarRoom_words.at("roomName"),
         {"porch", "подъезд", "Eingangshalle", "hall d'entrée", "hall de entrada", "atrio", "vestíbulo"},
         false,
         {achievement("PorchLiftIsFixedAch"), serviceText("noScores")}},
        {"the Hard Code bar",
         Words::HardCodeBarRoom_words.at("roomName"),
         {"Hard Code bar", "«Hard Code»", "Bar „Hard Code“", "bar «\u00a0Hard Code\u00a0»", "bar «Hard Code»",
          "bar «Hard Code»", "bar «Hard Code»"},
         false,
         {achievement("BarBarmenAllQuestsSolvedAch")}},
        {"the bartender",
         items.at("TakeCocktailBook"),
         {"bartender", "бармен", "Barkeeper", "barman", "barman", "barista", "barman"},
         false,
         {achievement("BarBarmenAllQuestsSolvedAch"), achievement("Room103FlashDriveInsertAch")}},
        {"the engine housing",
         items.at("CarTimeEnginePart1"),
         {"housing of the T9 engine", "корпус двигателя T9", "Gehäuse des T9-Motors", "carter du moteur T9",
          "carcaça do motor T9", "carter del motore T9", "carcasa del motor T9"},
         false,
         {achievement("TimeEnginePart1InsertAch"), achievement("TimeEnginePart2InsertAch")}},
        // The English item keeps the game's own spelling of this part's name.
        {"the fuel converter",
         items.at("CarTimeEnginePart4"),
         {nullptr, "топливный конвертер", "Kraftstoffwandler", "convertisseur de carburant", "conversor de combustível",
          "convertitore di carburante", "convertidor de combustible"},
         false,
         {achievement("TimeEnginePart4InsertAch")}},
        {"the jet converter",
         items.at("CarTimeEnginePart6"),
         {"jet converter", "реактивный преобразователь", "Strahlwandler", "convertisseur à réaction",
          "conversor a jato", "convertitore a getto", "convertidor a chorro"},
         false,
         {achievement("TimeEnginePart6InsertAch")}},
        {"the engine controller",
         items.at("CarTimeEnginePart5"),
         {"controller of", "контроллер двигателя T9", "Controller des T9-Motors", "contrôleur du moteur T9",
          "controlador do motor T9", "controller del motore T9", "controlador del motor T9"},
         false,
         {achievement("TimeEnginePart5InsertAch")}},
        {"a hint",
         Words::hintWords,
         {"hint", "подсказк", "Hinweis", "indice", "dica", "suggeriment", "pista"},
         false,
         {serviceText("consentBody")}},
    };
}

TEST(ServiceNamesTest, TheCheckIgnoresCaseOfEveryAlphabet) {
    EXPECT_TRUE(mentions("Корпус двигателя T9", "корпус двигателя t9"));
    EXPECT_TRUE(mentions("Ёлка ÉTÉ", "ёлка été"));
    EXPECT_FALSE(mentions("Контроллер", "конвертер"));
}

TEST(ServiceNamesTest, ServiceTextsUseTheWordTablesNamesInEveryLanguage) {
    for (const GameName& thing : gameNames())
        for (LanguageList language : kAllLanguages) {
            const char* name = thing.names[languageIndex(language)];
            if (!name) continue;
            const std::string& wordTable = thing.wordTable[languageIndex(language)];
            if (!mentions(wordTable, name)) {
                ADD_FAILURE() << thing.what << " in " << languageName(language) << ": the word table says \""
                              << wordTable << "\", not \"" << name << "\"";
                continue;
            }
            const std::string expected = thing.quotedInServiceTexts ? quoted(name, language) : std::string(name);
            for (const Mention& mention : thing.mentions) {
                const std::string text = textOf(mention, language);
                EXPECT_TRUE(mentions(text, expected))
                    << thing.what << " in " << languageName(language) << ", " << mention.key << ": \"" << expected
                    << "\" not in \"" << text << "\"";
            }
        }
}

}  // namespace
}  // namespace bl::testing
