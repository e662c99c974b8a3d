// Every text the game ships, compiled in: one source per word group, each with the files of the seven languages.
#include "game/localisation/ShippedTexts.h"

// text/LanguageFiles.inc lists the text files of one language; it is included once per language folder
// (BL_TEXT_LANGUAGE) and picks that folder's files through BL_TEXT_FILE.
#define BL_TEXT_QUOTE(path) #path
#define BL_TEXT_PATH(path) BL_TEXT_QUOTE(path)
// Spaces inside the path would end up in the quoted file name, so the formatter keeps off it.
// clang-format off
#define BL_TEXT_FILE(language, group) BL_TEXT_PATH(game/localisation/text/language/group.inc)
// clang-format on

namespace bl::text {

#define BL_TEXT_LANGUAGE en
#include "game/localisation/text/LanguageFiles.inc"
#undef BL_TEXT_LANGUAGE

#define BL_TEXT_LANGUAGE ru
#include "game/localisation/text/LanguageFiles.inc"
#undef BL_TEXT_LANGUAGE

#define BL_TEXT_LANGUAGE de
#include "game/localisation/text/LanguageFiles.inc"
#undef BL_TEXT_LANGUAGE

#define BL_TEXT_LANGUAGE fr
#include "game/localisation/text/LanguageFiles.inc"
#undef BL_TEXT_LANGUAGE

#define BL_TEXT_LANGUAGE pt
#include "game/localisation/text/LanguageFiles.inc"
#undef BL_TEXT_LANGUAGE

#define BL_TEXT_LANGUAGE it
#include "game/localisation/text/LanguageFiles.inc"
#undef BL_TEXT_LANGUAGE

#define BL_TEXT_LANGUAGE es
#include "game/localisation/text/LanguageFiles.inc"
#undef BL_TEXT_LANGUAGE

namespace {

// One group: the same file in every language folder, in LanguageList order.
#define BL_TEXT_GROUP(name, file)                                                      \
    GroupSource {                                                                      \
        name, { en::file, ru::file, de::file, fr::file, pt::file, it::file, es::file } \
    }

constexpr GroupSource kSources[] = {
    BL_TEXT_GROUP("NamedWords", NamedWords),
    BL_TEXT_GROUP("HintShortWords", HintShortWords),
    BL_TEXT_GROUP("HintFullWords", HintFullWords),
    BL_TEXT_GROUP("EndTitles_words", EndTitles),
    BL_TEXT_GROUP("InventoryItems_words", InventoryItems),
    BL_TEXT_GROUP("ApartmentRoom_words", ApartmentRoom),
    BL_TEXT_GROUP("BasementRoom_words", BasementRoom),
    BL_TEXT_GROUP("CourtyardRoom_words", CourtyardRoom),
    BL_TEXT_GROUP("GarageRoom_words", GarageRoom),
    BL_TEXT_GROUP("HardCodeBarRoom_words", HardCodeBarRoom),
    BL_TEXT_GROUP("Lab03Room_words", Lab03Room),
    BL_TEXT_GROUP("PorchBarRoom_words", PorchBarRoom),
    BL_TEXT_GROUP("Room412Room_words", Room412Room),
    BL_TEXT_GROUP("Room588Room_words", Room588Room),
    BL_TEXT_GROUP("Room637Room_words", Room637Room),
    BL_TEXT_GROUP("StorageRoom_words", StorageRoom),
    BL_TEXT_GROUP("WorkshopRoom_words", WorkshopRoom),
};

#undef BL_TEXT_GROUP

}  // namespace
}  // namespace bl::text

namespace bl {

std::span<const GroupSource> shippedTextSources() { return text::kSources; }

}  // namespace bl
