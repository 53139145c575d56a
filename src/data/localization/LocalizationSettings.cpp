/*
 * Reads the language settings from one built-in JSON resource into a fresh object. A missing
 * resource and unreadable JSON both end in a logged error and null, so callers need only one
 * check.
 */
#include "data/localization/LocalizationSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <exception>

namespace plyfold {

std::shared_ptr<LocalizationSettings> LocalizationSettings::Load() {
    auto text = engine::Resources::LoadText(ResourcePath);
    if (!text) {
        engine::Log::Error(std::string("[Localization] No localization settings at ") + ResourcePath);
        return nullptr;
    }
    try {
        auto settings = std::make_shared<LocalizationSettings>();
        // If this throws, the half-filled object is dropped with it, so no caller sees settings
        // that were only partly read.
        engine::json::Populate(*text, *settings);
        settings->set_name("LocalizationSettings");
        return settings;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Localization] Cannot read ") + ResourcePath + ": " + e.what());
        return nullptr;
    }
}

}  // namespace plyfold
