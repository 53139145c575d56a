/*
 * Supplies the JSON layer's default settings to the JObjectToType template.
 */
#include "data/JsonUtil.h"

namespace plyfold {

const engine::json::JsonSettings& JsonUtil::JsonDeserializer() { return engine::json::JsonSettings::Default(); }

}  // namespace plyfold
