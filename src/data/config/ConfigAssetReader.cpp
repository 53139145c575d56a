#include "data/config/ConfigAssetReader.h"

#include "data/config/JsonStringObjectJsonConverter.h"

#include <memory>

namespace plyfold {

namespace {

engine::json::JsonSettings MakeSettings() {
    engine::json::JsonSettings settings;
    settings.typeNames = engine::json::JsonTypeNameHandling::None;
    settings.AddConverter(std::make_shared<JsonStringObjectJsonConverter>());
    return settings;
}

}  // namespace

const engine::json::JsonSettings& ConfigAssetReader::Settings() {
    static const engine::json::JsonSettings settings = MakeSettings();
    return settings;
}

}  // namespace plyfold
