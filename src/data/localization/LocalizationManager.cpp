/*
 * Resolves text keys through one in-memory dictionary that is replaced at each language switch.
 * SingletonInitialize registers the asset types and copies the language codes from the settings;
 * SetDefaultLanguage picks a position, and the SetLanguage overloads lead from position to code to
 * finished dictionary, the last one storing the state and raising onLocalize. Get starts that
 * chain itself while no language has been set, and Localize, Format and LocalizeTimeSpan go
 * through Get. Positions in languages_ also index the settings' languages, so both lists must keep
 * the same order.
 */
#include "data/localization/LocalizationManager.h"

#include "data/GameSaveManager.h"

#include "app/bundles/AssetBundleManager.h"
#include "data/localization/LocalizationTypes.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "foundation/ActionExtensions.h"
#include "foundation/StringFormat.h"
#include "services/LocaleAPI.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plyfold {
namespace {

constexpr const char* kFolder = "Localization/";

// Changes only A to Z, whatever the C locale, and leaves the bytes of multi-byte characters alone;
// "zh-TW" becomes "zh-tw", the form in which the listed codes are compared.
std::string ToLowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The UTF-8 form of one UTF-16 code unit; empty for a lone surrogate, which no UTF-8 text holds.
std::string Utf8Of(uint16_t unit) {
    std::string out;
    if (unit < 0x80) {
        out += static_cast<char>(unit);
    } else if (unit < 0x800) {
        out += static_cast<char>(0xC0 | (unit >> 6));
        out += static_cast<char>(0x80 | (unit & 0x3F));
    } else if (unit < 0xD800 || unit > 0xDFFF) {
        // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC. Units from 0xD800 to 0xDFFF
        // skip this branch and leave the result empty, which ReplaceAll takes as nothing to
        // replace.
        out += static_cast<char>(0xE0 | (unit >> 12));
        out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (unit & 0x3F));
    }
    return out;
}

void ReplaceAll(std::string& text, const std::string& from, std::string_view to) {
    // An empty pattern would match again and again without moving start, so the loop below would
    // never end.
    if (from.empty()) return;
    size_t at = text.find(from);
    if (at == std::string::npos) return;
    // Built afresh rather than replaced in place, which makes GCC 12 report a false -Wrestrict
    // overlap (GCC bug 105651); the matches are the same, left to right, never overlapping.
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (; at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

}  // namespace

const std::shared_ptr<LocalizationSettings>& LocalizationManager::settings() {
    // A failed load leaves settings_ null, so the next call tries again and logs again. Callers
    // have to check for null.
    if (!settings_) settings_ = LocalizationSettings::Load();
    return settings_;
}

std::string LocalizationManager::defaultLanguage() {
    const auto& s = settings();
    return s ? s->defaultLanguage : std::string();
}

bool LocalizationManager::replaceNewlineSymbol() {
    const auto& s = settings();
    return s && s->replaceNewlineSymbol;
}

uint16_t LocalizationManager::newlineSymbol() {
    const auto& s = settings();
    return s ? s->newlineSymbol : 0;
}

const plyfold::LanguageSettings* LocalizationManager::LanguageSettings() {
    return GetLanguageSettings(currentLanguageIndex_);
}

// The pointer leads into the settings' own vector, so it is valid only while that list is
// unchanged. An index of -1, as before the first switch, gives null.
const plyfold::LanguageSettings* LocalizationManager::GetLanguageSettings(int idx) {
    const auto& s = settings();
    if (!s || idx < 0 || static_cast<size_t>(idx) >= s->languages.size()) return nullptr;
    return &s->languages[static_cast<size_t>(idx)];
}

std::string LocalizationManager::GetLocalFont(int idx, engine::FontStyle fontStyle) {
    const plyfold::LanguageSettings* language = GetLanguageSettings(idx);
    if (!language) return {};
    if (const std::string* font = language->fontStyleFontLookup.find(fontStyle)) return *font;
    if (language->fontStyleFontLookup.empty()) return {};
    return language->fontStyleFontLookup.at_index(0).second;
}

float LocalizationManager::LineSpacing() { return GetLineSpacing(currentLanguageIndex_); }

float LocalizationManager::GetLineSpacing(int idx) {
    const plyfold::LanguageSettings* language = GetLanguageSettings(idx);
    if (!language)
        throw engine::ArgumentOutOfRangeException("No language at position " + std::to_string(idx));
    return language->lineSpacings;
}

void LocalizationManager::SingletonInitialize() {
    PlainSingleton::SingletonInitialize();
    // The language bundles' texts must be readable before the first switch.
    LocalizationTypes::RegisterAssetTypes();
    // Without settings the list stays none, and lookups answer "No localization data present".
    const auto& s = settings();
    if (!s) return;
    std::vector<std::string> codes;
    codes.reserve(s->languages.size());
    for (const auto& language : s->languages) codes.push_back(language.languageCode);
    languages_ = std::move(codes);
}

void LocalizationManager::SetDefaultLanguage() { SetDefaultLanguage(SavedSettings()); }

void LocalizationManager::SetDefaultLanguage(const CommonSettingDataCollection& savedSettings) {
    if (!languages_) return;
    const std::string& saved = savedSettings.language;
    currentLanguageIndex_ = saved.empty() ? -1 : IndexOf(saved);
    if (currentLanguageIndex_ == -1) {
        currentLanguageIndex_ = IndexOf(defaultLanguage());
        // With a choice of languages the device decides; the default serves a single language.
        if (languages_->size() > 1) {
            std::string locale = ToLowerAscii(LocaleAPI::getCurrentLocale());
            engine::Log::Info("getCurrentLocale:" + locale);
            currentLanguageIndex_ = GetLanguageIndex(locale);
        }
    }
    // A position outside the list, -1 included, is ignored by SetLanguage; if no language was set
    // before, localizationHasBeenSet_ stays false and the next Get or ContainsKey runs this choice
    // again.
    SetLanguage(currentLanguageIndex_);
}

// Goes from strict to loose matches, and within each pass the earlier listed code wins. With the
// codes "en", "zh-cn" and "zh-tw", the locale "zh-tw" gives 2 at once, "zh" gives 1 as the first
// code containing it, and "fr" gives 0. An empty locale also gives 0 here, because "en" contains
// the empty text.
int LocalizationManager::GetLanguageIndex(std::string_view localeStr) const {
    if (!languages_) return 0;
    const auto& codes = *languages_;
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == localeStr) return static_cast<int>(i);
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i].find(localeStr) != std::string::npos) return static_cast<int>(i);
    if (localeStr.find('-') == std::string_view::npos) return 0;
    // "zh-hk" still finds "zh-tw": the language without its region. A locale shorter than two
    // characters is taken whole.
    const std::string_view language = localeStr.substr(0, 2);
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i].find(language) != std::string::npos) return static_cast<int>(i);
    return 0;
}

bool LocalizationManager::HasLanguage(std::string_view languageKey) const { return IndexOf(languageKey) != -1; }

void LocalizationManager::SetLanguage(int languageIdx) {
    if (!languages_ || languageIdx < 0 || static_cast<size_t>(languageIdx) >= languages_->size()) return;
    // Passes a copy, because the switch runs handlers, and one that calls set_languages would
    // otherwise leave the key dangling.
    SetLanguage(std::string((*languages_)[static_cast<size_t>(languageIdx)]));
}

// The order of loading decides which text wins, since the first text of a key is kept: the
// language's built-in assets, then its bundle, then the first language's built-in assets and
// bundle. If "en" is listed first and "fr" lacks a key, the "en" text shows.
void LocalizationManager::SetLanguage(const std::string& languageKey) {
    Dictionary dictionary;
    subDictionaries_.clear();
    const std::string folder = kFolder + languageKey;
    for (const auto& asset : LocalizationAsset::LoadAll(folder)) ProcessLocalizationAsset(dictionary, languageKey, asset);
    for (const auto& asset : LoadBundleAssets(folder)) ProcessLocalizationAsset(dictionary, languageKey, asset);
    // A text not yet translated shows in the first language rather than as its key.
    if (languages_ && !languages_->empty() && languages_->front() != languageKey) {
        const std::string fallback = kFolder + languages_->front();
        auto merge = [&dictionary](const std::shared_ptr<LocalizationAsset>& asset) {
            if (!asset) return;
            asset->Initialize();
            // emplace keeps an existing translation without logging, since both languages are
            // expected to share keys. ProcessLocalizationAsset would report each shared key as a
            // duplicate and would add the fallback assets to subDictionaries_.
            for (const auto& entry : *asset) dictionary.emplace(entry.first, entry.second);
        };
        for (const auto& asset : LocalizationAsset::LoadAll(fallback)) merge(asset);
        for (const auto& asset : LoadBundleAssets(fallback)) merge(asset);
    }
    SetLanguage(languageKey, std::move(dictionary));
}

void LocalizationManager::SetLanguage(const std::string& languageKey, Dictionary dictionary) {
    const int index = IndexOf(languageKey);
    if (index == -1) return;
    // Everything is stored before the event is raised: a handler that calls Get must find the new
    // dictionary, and with localizationHasBeenSet_ still false that Get would choose the language
    // again and start another switch inside this one.
    currentLanguage_ = languageKey;
    languageDictionary_ = std::move(dictionary);
    currentLanguageIndex_ = index;
    localizationHasBeenSet_ = true;
    engine::Log::Info("OnLocalize");
    RaiseOnLocalize();
}

void LocalizationManager::ProcessLocalizationAsset(Dictionary& languageDict, const std::string& languageKey,
                                                   const std::shared_ptr<LocalizationAsset>& localizationAsset) {
    (void)languageKey;
    if (!localizationAsset) return;
    localizationAsset->Initialize();
    for (const auto& entry : *localizationAsset) {
        if (languageDict.contains(entry.first)) {
            engine::Log::Error("Duplicate localization key: " + entry.first);
            continue;
        }
        languageDict.emplace(entry.first, entry.second);
    }
    // Kept by name for GetSubDictionary. A later asset of the same name takes the place of the
    // earlier one here, while in languageDict the earlier texts win.
    subDictionaries_[localizationAsset->name()] = localizationAsset;
}

std::string LocalizationManager::Localize(std::string_view key) { return Instance().Get(key); }

std::string LocalizationManager::Localize(std::string_view key, const std::vector<std::string>& parameterKeys) {
    LocalizationManager& manager = Instance();
    std::vector<engine::FormatArg> arguments;
    arguments.reserve(parameterKeys.size());
    // Parameters are keys too, so a parameter key without text is inserted as the key itself.
    for (const auto& parameterKey : parameterKeys) arguments.emplace_back(manager.Get(parameterKey));
    return engine::FormatArgs(nullptr, manager.Get(key), arguments);
}

// Works from the largest unit down, so each branch can rely on the ones before it. 36 hours give
// "day_format" with 1, the remaining half day being dropped; 2 h 30 min give "hours_format" with
// 2, a space, then "mins_format" with 30. Under an hour, 90 seconds read "01:30" with countdown
// and use "one_min" without it.
std::string LocalizationManager::LocalizeTimeSpan(engine::TimeSpan timeSpan, bool countdown) {
    LocalizationManager& manager = Instance();
    auto text = [&manager](std::string_view key, const engine::FormatArg& value) {
        const std::array<engine::FormatArg, 1> arguments{value};
        return manager.Format(key, arguments);
    };
    if (timeSpan.TotalDays() >= 1) return text("day_format", std::floor(timeSpan.TotalDays()));
    if (timeSpan.TotalHours() == 1) return text("one_hour", 1);
    if (timeSpan.TotalHours() > 1) {
        const int hours = timeSpan.Hours();
        const int minutes = timeSpan.Minutes();
        if (minutes < 1) return text("hours_format", hours);
        std::string hoursText = hours == 1 ? text("one_hour", 1) : text("hours_format", hours);
        std::string minutesText = minutes == 1 ? text("one_min", 1) : text("mins_format", minutes);
        return hoursText + " " + minutesText;
    }
    if (countdown) return StringFormat::TimeFormatMinSec(static_cast<float>(timeSpan.TotalSeconds()));
    if (timeSpan.Minutes() >= 2) return text("mins_format", timeSpan.Minutes());
    if (timeSpan.Minutes() == 1) return text("one_min", 1);
    return text("seconds_format", timeSpan.Seconds());
}

std::string LocalizationManager::Get(std::string_view key) {
    if (key.empty()) return {};
    if (!localizationHasBeenSet_) SetDefaultLanguage();
    // An empty list is the same content error as a missing one; without a language to fall back
    // on there is no text to give.
    if (!languages_ || languages_->empty()) {
        engine::Log::Warning("No localization data present");
        return {};
    }
    // set_currentLanguageIndex can leave the index at -1 while a dictionary is in place. The index
    // is then found again from the current code, or else set to the first language; the dictionary
    // itself is not rebuilt.
    if (currentLanguageIndex_ == -1) {
        currentLanguageIndex_ = IndexOf(currentLanguage_);
        if (currentLanguageIndex_ == -1) {
            currentLanguageIndex_ = 0;
            currentLanguage_ = languages_->front();
        }
    }
    auto found = languageDictionary_.find(std::string(key));
    // A missing text shows as its key, so a caller that must tell the two apart asks ContainsKey.
    if (found == languageDictionary_.end()) return std::string(key);
    // The replacement works on a copy, so the stored text keeps its symbol and each lookup follows
    // the current setting.
    std::string text = found->second;
    if (replaceNewlineSymbol()) ReplaceAll(text, Utf8Of(newlineSymbol()), "\n");
    return text;
}

std::string LocalizationManager::Format(std::string_view key, std::span<const engine::FormatArg> parameters) {
    return engine::FormatArgs(nullptr, Get(key), parameters);
}

bool LocalizationManager::ContainsKey(std::string_view key) {
    if (key.empty()) return false;
    if (!localizationHasBeenSet_) SetDefaultLanguage();
    if (!languages_ || languages_->empty()) {
        engine::Log::Error("No localization data present");
        return false;
    }
    if (currentLanguageIndex_ == -1) {
        currentLanguageIndex_ = IndexOf(currentLanguage_);
        if (currentLanguageIndex_ == -1) {
            currentLanguageIndex_ = 0;
            currentLanguage_ = languages_->front();
        }
    }
    // Also true for a key whose text came from the first language, since the fallback texts are
    // merged into the same dictionary.
    return languageDictionary_.contains(std::string(key));
}

std::shared_ptr<LocalizationAsset> LocalizationManager::GetSubDictionary(const std::string& subDictKey) const {
    auto found = subDictionaries_.find(subDictKey);
    return found == subDictionaries_.end() ? nullptr : found->second;
}

// languageDictionary_ holds copies of the texts, so rebuilding an asset does not reach it; that
// takes another SetLanguage.
void LocalizationManager::Reload() {
    const auto& s = settings();
    if (!s) return;
    for (const auto& language : s->languages)
        for (const auto& asset : LoadBundleAssets(kFolder + language.languageCode)) asset->Reload();
}

// Compares exactly, with case: "EN" does not find "en". The result -1 stands for a code not listed
// as well as for no list at all.
int LocalizationManager::IndexOf(std::string_view code) const {
    if (!languages_) return -1;
    auto found = std::find(languages_->begin(), languages_->end(), code);
    return found == languages_->end() ? -1 : static_cast<int>(found - languages_->begin());
}

void LocalizationManager::RaiseOnLocalize() {
    // Each handler on its own: a text whose re-render fails is logged, and the texts after it
    // still follow the new language.
    onLocalize.ForEach([](const engine::Event<>::Handler& handler, const std::string&) {
        ActionExtensions::SafeInvoke(handler);
    });
}

const CommonSettingDataCollection& LocalizationManager::SavedSettings() {
    // The save is loaded by start-up before the language is chosen; code that runs without a save
    // (tools, tests) gets settings without a chosen language.
    if (GameSaveManager::Exists()) return GameSaveManager::Instance().gameSave->commonSettingData;
    // Static because the function returns a reference, which has to outlive the call.
    static const CommonSettingDataCollection unsaved;
    return unsaved;
}

std::vector<std::shared_ptr<LocalizationAsset>> LocalizationManager::LoadBundleAssets(const std::string& bundleName) {
    // The bundle is closed again as soon as its texts are taken; a language without a bundle has
    // none.
    return AssetBundleManager::Instance().LoadAllAssets<LocalizationAsset>(bundleName, true);
}

}  // namespace plyfold
