#pragma once

#include <string>
#include <string_view>

namespace plyfold {

// The device's locale, as the language choice reads it: a language code, then "-" and a region
// when one is known ("fr-FR", "ja", "zh-Hant"), in the case the system gives. On the desktop the
// first of SDL's preferred locales stands in for the phone's setting, else the LANG variable.
// The empty text when the system names no locale (or only the "C"/"POSIX" locale).
class LocaleAPI {
public:
    static std::string getCurrentLocale();

    // A POSIX locale name in that form: "fr_FR.UTF-8@euro" gives "fr-FR", "C" and "POSIX" the
    // empty text.
    static std::string FromPosixLocale(std::string_view name);
};

}  // namespace plyfold
