/*
 * Sets up process-wide state for a test through guard objects: constructors save the current
 * values and install the test's own, destructors put the old ones back. The platform paths, the
 * environment variables and the singletons are shared by the whole process, so tests using these
 * guards must not run at the same time in one process. Create FreshManager first and write the
 * content before the manager is first used; the guards are then undone in reverse order and the
 * managers are reset last.
 */
#pragma once

// Localisation content written into a temporary content folder for one test (with an empty data
// folder, where language bundles would be), the language of the device set through the
// environment, and fresh managers.

#include "app/bundles/AssetBundleManager.h"
#include "data/localization/LocalizationAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizationSettings.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace localization_testing {

using plyfold::LanguageSettings;
using plyfold::LocalizationManager;
using plyfold::LocalizationSettings;
using Texts = std::vector<std::pair<std::string, std::string>>;

// Font names are derived from the code: "ja" gives "ja-Regular" and "ja-Bold". Italic is left
// unset and Normal is entered first, which the font fallback tests rely on.
inline LanguageSettings Language(std::string code, float sizeFactor = 1, bool controlBold = false) {
    LanguageSettings l;
    l.languageCode = std::move(code);
    // Reads l.languageCode because code has been moved from by now.
    l.fontStyleFontLookup.Set(engine::FontStyle::Normal, l.languageCode + "-Regular");
    l.fontStyleFontLookup.Set(engine::FontStyle::Bold, l.languageCode + "-Bold");
    l.lineSpacings = 1;
    l.fontSizeMultiplier = sizeFactor;
    l.frontControlBold = controlBold;
    return l;
}

class ContentFolder {
public:
    // The old paths are read in the initialiser list, before the body replaces them; reading them
    // later would save the temporary folders instead.
    ContentFolder() : previous_(engine::Platform::ContentPath()), previousData_(engine::Platform::PersistentDataPath()) {
        engine::Platform::SetContentPath(dir_.path());
        engine::Platform::SetPersistentDataPath(data_.path());
    }
    // Runs before the members are destroyed, so the platform no longer points at the temporary
    // folders when their own destructors run.
    ~ContentFolder() {
        engine::Platform::SetContentPath(previous_);
        engine::Platform::SetPersistentDataPath(previousData_);
    }
    // A copy would restore the paths a second time, possibly over those of a later guard.
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Creates the missing parent folders and replaces an existing file. Binary mode keeps the
    // bytes as given, and the temporary stream closes at the end of its statement, so the file is
    // complete on return.
    void Write(const std::string& relative, const std::string& text) {
        auto file = dir_.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void Settings(const LocalizationSettings& settings) {
        Write("Localization/LocalizationSettings.json", engine::json::Serialize(settings));
    }
    // The default language is not checked against the list; tests use this to offer a single
    // language that is not the default.
    void Settings(std::vector<LanguageSettings> languages, std::string defaultLanguage = "en") {
        LocalizationSettings s;
        s.languages = std::move(languages);
        s.defaultLanguage = std::move(defaultLanguage);
        Settings(s);
    }
    void Asset(const std::string& language, const std::string& name, const Texts& texts) {
        plyfold::LocalizationAsset asset;
        // Makes both arrays present even when texts is empty, so the asset gets empty arrays and
        // not missing ones. The loop then fills them in step, which keeps a key and its text at
        // the same position.
        asset.keys.emplace();
        asset.values.emplace();
        for (const auto& text : texts) {
            asset.keys->push_back(text.first);
            asset.values->push_back(text.second);
        }
        Write("Localization/" + language + "/" + name + ".json", engine::json::Serialize(asset));
    }

    // The bundle folder of the data folder.
    std::filesystem::path BundleFolder() const { return data_.path() / plyfold::AssetBundleManager::BASE_PATH; }

private:
    testing_support::TempDir dir_;
    testing_support::TempDir data_;
    std::filesystem::path previous_;
    std::filesystem::path previousData_;
};

// The device's locale for one test: LANG set (or unset for none), LANGUAGE unset.
class DeviceLocale {
public:
    // Both variables are saved before the body changes them.
    explicit DeviceLocale(const std::optional<std::string>& lang) : lang_(Saved("LANG")), language_(Saved("LANGUAGE")) {
        // Cleared in both cases, so a value from the machine running the tests cannot affect the
        // result.
        unsetenv("LANGUAGE");
        if (lang)
            setenv("LANG", lang->c_str(), 1);
        else
            unsetenv("LANG");
    }
    ~DeviceLocale() {
        Restore("LANG", lang_);
        Restore("LANGUAGE", language_);
    }
    DeviceLocale(const DeviceLocale&) = delete;
    DeviceLocale& operator=(const DeviceLocale&) = delete;

private:
    static std::optional<std::string> Saved(const char* name) {
        const char* value = std::getenv(name);
        // Copies the text, since the pointer from getenv may become invalid once the variable is
        // changed. No value stands for an unset variable, so Restore can unset it again instead of
        // leaving an empty one.
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::optional<std::string> lang_;
    std::optional<std::string> language_;
};

// A fresh manager before and after each use.
struct FreshManager {
    FreshManager() { Reset(); }
    ~FreshManager() { Reset(); }
    // Resets the bundle manager along with the localisation manager, because bundles opened in one
    // test would otherwise still be known in the next.
    static void Reset() {
        plyfold::PlainSingleton<LocalizationManager>::ResetInstanceForTests();
        plyfold::AssetBundleManager::ResetInstanceForTests();
    }
};

}  // namespace localization_testing
