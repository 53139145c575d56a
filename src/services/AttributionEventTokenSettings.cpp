/*
 * Fills the event token table from a JSON text resource, logging a failed read instead of passing
 * it to the caller.
 */
#include "services/AttributionEventTokenSettings.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace plyfold {

std::shared_ptr<const AttributionEventTokenSettings> AttributionEventTokenSettings::Load() {
    auto settings = std::make_shared<AttributionEventTokenSettings>();
    auto text = engine::Resources::Load<engine::TextAsset>(ResourcePath);
    if (!text) {
        engine::Log::Error(std::string("[SorrelUtils] No attribution event token table at ") + ResourcePath);
        return settings;
    }
    try {
        engine::json::Populate(text->text(), *settings);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[SorrelUtils] The attribution event token table is unreadable: ") + e.what());
        // Populate fills settings in place and may have added entries before it threw; clearing
        // keeps a half-read table from being used.
        settings->dict.clear();
    }
    return settings;
}

}  // namespace plyfold
