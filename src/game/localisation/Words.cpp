// Every text the player reads, in seven languages, and the three lookups that pick the current language's text.
#include "game/localisation/Words.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "game/localisation/ShippedTexts.h"
#include "game/localisation/SystemLanguage.h"
#include "game/localisation/WordTableBuilder.h"

namespace bl {
namespace {

// Builds the word tables once and answers every text lookup from them. The header's reference
// members are bound through named, group and rooms, whose first call constructs the tables; after
// that the references point at data that stays put. Each lookup asks the sources given to
// setContext for the language or room anew, so nothing here remembers the last choice. Failed
// lookups log a warning and return a shared empty string.
constexpr std::string_view kNamedWordsGroup = "NamedWords";
constexpr std::string_view kRoomGroupSuffix = "_words";
constexpr std::array<std::string_view, 12> kRoomNames = {
    "ApartmentRoom", "BasementRoom", "CourtyardRoom", "GarageRoom",  "HardCodeBarRoom", "Lab03Room",
    "PorchBarRoom",  "Room412Room",  "Room588Room",   "Room637Room", "StorageRoom",     "WorkshopRoom"};

// Built once, on first use, and never changed afterwards.
class Tables {
public:
    Tables() : built_(WordTableBuilder::build(shippedTextSources())) {
        for (const auto& problem : built_.problems) Log::warning("[l10n]: " + problem.describe());
        // "WorkshopRoom" is looked up as "WorkshopRoom_words". A room whose group was not built
        // stays out of the map, so Words::local later reports it as not existing.
        for (std::string_view room : kRoomNames)
            if (const WordGroup* words = built_.find(std::string(room) + std::string(kRoomGroupSuffix)))
                rooms_.emplace(std::string(room), words);
    }

    const WordGroup* group(std::string_view name) const { return built_.find(name); }
    const RoomWordGroups& rooms() const { return rooms_; }

private:
    BuiltTables built_;
    RoomWordGroups rooms_;
};

// A function-local static is constructed on the first call, which lets static initialisers in
// other translation units use the tables whatever order they run in.
const Tables& tables() {
    static const Tables instance;
    return instance;
}

struct Context {
    Words::LanguageSource language;
    Words::RoomSource room;
};

Context& context() {
    static Context current;
    return current;
}

std::size_t currentLanguageIndex() {
    const auto& source = context().language;
    // The range test comes before the cast because a negative value would turn into a huge index.
    // With seven languages 6 is the last one accepted; -1 and 7 both give 0.
    const int language = source ? source() : 0;
    // The saved record only ever holds LanguageList values; anything else reads as English.
    return (language >= 0 && language < static_cast<int>(kLanguageCount)) ? static_cast<std::size_t>(language) : 0;
}

// The lookups return references, so the empty result needs an object that outlives the call.
const std::string& noText() {
    static const std::string empty;
    return empty;
}

bool hasWords(const WordArray& words) {
    return std::any_of(words.begin(), words.end(), [](const std::string& text) { return !text.empty(); });
}

}  // namespace

// Replaces both sources together. They are called during later lookups, so whatever they capture
// must stay valid while they are installed.
void Words::setContext(LanguageSource currentLanguage, RoomSource currentRoom) {
    context() = {std::move(currentLanguage), std::move(currentRoom)};
}

const std::string& Words::local(const WordArray& allWords) {
    const std::string& text = allWords[currentLanguageIndex()];
    // A text missing only in the current language comes back empty without a warning; the warning
    // is for arrays empty in every language.
    if (!text.empty() || hasWords(allWords)) return text;
    Log::warning("[l10n]: Word list is empty or not exist!");
    return noText();
}

const std::string& Words::local(const WordArray* allWords) {
    if (allWords) return local(*allWords);
    Log::warning("[l10n]: Word list is empty or not exist!");
    return noText();
}

const std::string& Words::local(std::string_view itemName, const WordGroup& wordGroup) {
    // An entry without words counts as missing, so the inventory names still get their chance.
    if (auto found = wordGroup.find(itemName); found != wordGroup.end() && hasWords(found->second))
        return local(found->second);
    const WordGroup& items = InventoryItems_words;
    if (auto found = items.find(itemName); found != items.end() && hasWords(found->second)) return local(found->second);
    Log::warning("[l10n]: Item with name: " + std::string(itemName) + " not exist!");
    return noText();
}

const std::string& Words::local(std::string_view itemName, std::string_view roomName) {
    // Declared out here because roomName becomes a view into it and is read until the end of the
    // function.
    std::string currentRoom;
    if (roomName.empty()) {
        if (const auto& source = context().room) currentRoom = source();
        roomName = currentRoom;
    }
    // An empty group is treated like an unknown room, so in that case the inventory fallback is
    // not reached.
    if (auto found = AllRooms.find(roomName); found != AllRooms.end() && found->second && !found->second->empty())
        return local(itemName, *found->second);
    Log::warning("[l10n]: Room with name " + std::string(roomName) + " not exist!");
    return noText();
}

LanguageList Words::GetSystemLang(std::string_view deviceLanguage) {
    return SystemLanguage::fromDevice(deviceLanguage);
}

const WordArray& Words::named(std::string_view field) {
    static const WordArray none;
    const WordGroup* words = tables().group(kNamedWordsGroup);
    if (!words) return none;
    auto found = words->find(field);
    return found != words->end() ? found->second : none;
}

const WordGroup& Words::group(std::string_view name) {
    static const WordGroup none;
    const WordGroup* words = tables().group(name);
    return words ? *words : none;
}

const RoomWordGroups& Words::rooms() { return tables().rooms(); }

}  // namespace bl
