#pragma once

#include "data/localization/DictionaryFontStyleFont.h"

#include <string>

namespace plyfold {

// One language the game offers, as the localisation settings list it.
struct LanguageSettings {
    // Names the language's resource folder and content bundle, and is matched against the
    // lower-cased device locale, so only lower-case codes can match it.
    std::string languageCode;
    // The language's font (by name) for each font style; the first one stands in for a style
    // without a font of its own.
    DictionaryFontStyleFont fontStyleFontLookup;
    float lineSpacings = 0;
    // Factor on the designed font size of localised texts.
    float fontSizeMultiplier = 1;
    // Localised texts designed in bold are shown in the normal style in this language.
    bool frontControlBold = false;

    template <class V>
    void Fields(V& v) {
        v.Field("languageCode", languageCode);
        v.Field("fontStyleFontLookup", fontStyleFontLookup);
        v.Field("lineSpacings", lineSpacings);
        v.Field("fontSizeMultiplier", fontSizeMultiplier);
        v.Field("frontControlBold", frontControlBold);
    }
};

}  // namespace plyfold
