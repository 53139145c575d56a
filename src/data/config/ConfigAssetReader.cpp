/*
 * Builds the one set of JSON settings that ConfigAssetReader::Read uses for every table, whatever
 * its record type.
 */
#include "data/config/ConfigAssetReader.h"

#include "data/SerializableDictionaryJsonConverter.h"
#include "data/config/JsonStringObjectJsonConverter.h"
#include "economy/BigIntegerConverter.h"

#include <memory>

namespace plyfold {

namespace {

engine::json::JsonSettings MakeSettings() {
    engine::json::JsonSettings settings;
    settings.typeNames = engine::json::JsonTypeNameHandling::None;
    settings.AddConverter(std::make_shared<SerializableDictionaryJsonConverter>());
    settings.AddConverter(std::make_shared<JsonStringObjectJsonConverter>());
    settings.AddConverter(std::make_shared<BigIntegerConverter>());
    return settings;
}

}  // namespace

const engine::json::JsonSettings& ConfigAssetReader::Settings() {
    // Built on the first call, once even if threads race for it; later calls share the same
    // converters, and the reference stays valid until the program ends.
    static const engine::json::JsonSettings settings = MakeSettings();
    return settings;
}

}  // namespace plyfold
