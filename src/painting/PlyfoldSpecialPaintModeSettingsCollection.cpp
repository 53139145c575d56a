/*
 * Fills a fresh settings object from a JSON text asset and returns an object on every path, a
 * failed load included, so callers can use the result without a null check.
 */
#include "painting/PlyfoldSpecialPaintModeSettingsCollection.h"

#include "data/config/ConfigAssetReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <exception>

namespace plyfold {

std::shared_ptr<PlyfoldSpecialPaintModeSettingsCollection> PlyfoldSpecialPaintModeSettingsCollection::Load(
    const std::string& path) {
    auto settings = std::make_shared<PlyfoldSpecialPaintModeSettingsCollection>();
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::Log::Error("[SpecialPaint] Settings not found: " + path);
        return settings;
    }
    try {
        engine::json::Populate(text->text(), *settings, ConfigAssetReader::Settings());
    } catch (const std::exception& e) {
        // Populate may have filled some fields before it threw, so the object goes back to its
        // defaults rather than out half read.
        engine::Log::Error("[SpecialPaint] Settings unreadable: " + path + " " + e.what());
        *settings = PlyfoldSpecialPaintModeSettingsCollection();
    }
    return settings;
}

}  // namespace plyfold
