#pragma once

#include "data/localization/LanguageSettings.h"
#include "engine/assets/AssetObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// The languages of the game and how their texts are read: one data asset,
// "Localization/LocalizationSettings" in the built-in resources.
struct LocalizationSettings : engine::AssetObject {
    static constexpr const char* ResourcePath = "Localization/LocalizationSettings";

    // In display order; the first is the fallback language.
    std::vector<LanguageSettings> languages;
    std::string defaultLanguage = "en";
    bool replaceNewlineSymbol = false;
    // The UTF-16 code unit that stands for a line break in the texts when replaceNewlineSymbol is
    // set (stored as its number).
    uint16_t newlineSymbol = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("languages", languages);
        v.Field("defaultLanguage", defaultLanguage);
        v.Field("replaceNewlineSymbol", replaceNewlineSymbol);
        v.Field("newlineSymbol", newlineSymbol);
    }

    // The settings from the built-in resources; none (with an error logged) when the file is
    // missing or cannot be read.
    static std::shared_ptr<LocalizationSettings> Load();
};

}  // namespace plyfold
