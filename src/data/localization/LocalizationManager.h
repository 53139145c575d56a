#pragma once

#include "data/CommonSettingDataCollection.h"
#include "data/localization/LanguageSettings.h"
#include "data/localization/LocalizationAsset.h"
#include "data/localization/LocalizationSettings.h"
#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/FontStyle.h"
#include "foundation/PlainSingleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plyfold {

// Every text the player sees is a key turned into the current language's text when it is shown.
// The manager chooses the language (the saved choice, else the device's locale), builds one
// dictionary from all of that language's localisation assets, answers lookups (a key without text
// gives the key itself), formats texts with parameters and durations, gives each language's fonts
// and sizes, and tells the localised texts when the language changes. Main thread only.
class LocalizationManager : public PlainSingleton<LocalizationManager> {
public:
    using Dictionary = std::unordered_map<std::string, std::string>;

    // Told after every language switch, in subscription order. A handler that throws is logged
    // and the others are still told, so that one broken text cannot stop a switch.
    engine::Event<> onLocalize;

    // The settings asset, loaded on first use (again while it is missing).
    const std::shared_ptr<LocalizationSettings>& settings();

    // The language codes in the settings' order; none without settings.
    const std::optional<std::vector<std::string>>& languages() const { return languages_; }
    void set_languages(std::optional<std::vector<std::string>> value) { languages_ = std::move(value); }
    // Empty until a language is set.
    const std::string& currentLanguage() const { return currentLanguage_; }
    void set_currentLanguage(std::string value) { currentLanguage_ = std::move(value); }
    // Its position in languages(); -1 until set.
    int currentLanguageIndex() const { return currentLanguageIndex_; }
    void set_currentLanguageIndex(int value) { currentLanguageIndex_ = value; }
    bool localizationHasBeenSet() const { return localizationHasBeenSet_; }

    // The settings' values; empty, false and 0 without settings.
    std::string defaultLanguage();
    bool replaceNewlineSymbol();
    uint16_t newlineSymbol();

    // The current language's settings: GetLanguageSettings(currentLanguageIndex()).
    const plyfold::LanguageSettings* LanguageSettings();
    // None for a position outside the settings' languages.
    const plyfold::LanguageSettings* GetLanguageSettings(int idx);
    // The language's font for the style, else its first font; empty when it has none or idx is
    // out of range.
    std::string GetLocalFont(int idx, engine::FontStyle fontStyle);
    // Line spacing of the current or the given language; throws engine::ArgumentOutOfRangeException
    // when there is no such language.
    float LineSpacing();
    float GetLineSpacing(int idx);

    void SingletonInitialize() override;

    // Chooses the start-up language from the saved choice, the default language and the device
    // locale, and switches to it.
    void SetDefaultLanguage();
    // The same with the player's saved settings given.
    void SetDefaultLanguage(const CommonSettingDataCollection& savedSettings);
    // The language for a lower-case locale: an equal code, else a code containing it, else (for a
    // locale with a region) a code containing its first two characters, else the first language.
    int GetLanguageIndex(std::string_view localeStr) const;
    bool HasLanguage(std::string_view languageKey) const;

    // Switching. A position out of range and a code not listed change nothing. A key the language
    // has no text for takes the first language's text.
    void SetLanguage(int languageIdx);
    void SetLanguage(const std::string& languageKey);
    void SetLanguage(const std::string& languageKey, Dictionary dictionary);
    // Adds an asset's texts to a language's dictionary; the first text of a key wins and a
    // repeated key logs "Duplicate localization key: ".
    void ProcessLocalizationAsset(Dictionary& languageDict, const std::string& languageKey,
                                  const std::shared_ptr<LocalizationAsset>& localizationAsset);

    // Get(key) on the manager.
    static std::string Localize(std::string_view key);
    // The key's text formatted with the texts of the parameter keys as {0}, {1}, ... A text that
    // does not fit its arguments throws engine::FormatException.
    static std::string Localize(std::string_view key, const std::vector<std::string>& parameterKeys);
    // A duration in words ("day_format", "one_hour", "hours_format", "one_min", "mins_format",
    // "seconds_format"); under one hour with countdown, "mm:ss".
    static std::string LocalizeTimeSpan(engine::TimeSpan timeSpan, bool countdown);

    // The key's text in the current language; the key itself when it has none, the empty text for
    // an empty key. Chooses the language first while none has been set.
    std::string Get(std::string_view key);
    // Get(key) formatted with the arguments; throws engine::FormatException when they do not fit.
    std::string Format(std::string_view key, std::span<const engine::FormatArg> parameters);
    bool ContainsKey(std::string_view key);
    // The current language's asset of that name; none when it has none.
    std::shared_ptr<LocalizationAsset> GetSubDictionary(const std::string& subDictKey) const;
    // Rebuilds the dictionaries of every language's bundle assets (the current texts stay).
    void Reload();

private:
    int IndexOf(std::string_view code) const;
    void RaiseOnLocalize();
    static const CommonSettingDataCollection& SavedSettings();
    static std::vector<std::shared_ptr<LocalizationAsset>> LoadBundleAssets(const std::string& bundleName);

    std::shared_ptr<LocalizationSettings> settings_;
    std::optional<std::vector<std::string>> languages_;
    Dictionary languageDictionary_;
    std::map<std::string, std::shared_ptr<LocalizationAsset>> subDictionaries_;
    std::string currentLanguage_;
    int currentLanguageIndex_ = -1;
    bool localizationHasBeenSet_ = false;
};

}  // namespace plyfold
