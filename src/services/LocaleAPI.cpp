#include "services/LocaleAPI.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace plyfold {

std::string LocaleAPI::getCurrentLocale() {
    std::string locale;
    if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = preferred; l->language; ++l) {
            // SDL drops a bare "C" locale itself, but not one that came through LANGUAGE.
            locale = FromPosixLocale(l->language);
            if (locale.empty()) continue;
            if (l->country && *l->country && locale.find('-') == std::string::npos) {
                locale += '-';
                locale += l->country;
            }
            break;
        }
        SDL_free(preferred);
    }
    if (locale.empty()) {
        if (const char* lang = std::getenv("LANG")) locale = FromPosixLocale(lang);
    }
    return locale;
}

std::string LocaleAPI::FromPosixLocale(std::string_view name) {
    // language[_territory][.codeset][@modifier]: the codeset and modifier say nothing about the
    // language, and the language choice splits language and region at "-".
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return {};
    std::string locale(name);
    std::replace(locale.begin(), locale.end(), '_', '-');
    return locale;
}

}  // namespace plyfold
