// Maps the device's language setting to the game language it gets at the first start.
#pragma once

#include <string_view>

#include "game/localisation/LanguageList.h"

namespace bl {

class SystemLanguage {
public:
    // Accepts ISO 639 codes with optional region and encoding ("fr", "fr_FR", "pt-BR", "de_DE.UTF-8", "deu")
    // and English or native language names ("French", "Deutsch"), in any letter case. Unknown → English.
    static LanguageList fromDevice(std::string_view deviceLanguage);
};

}  // namespace bl
