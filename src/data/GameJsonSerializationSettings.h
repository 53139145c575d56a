#pragma once

#include "engine/json/JsonSettings.h"

namespace plyfold {

// The game's five JSON settings, built together on first use and never changed afterwards (so
// any thread may use them). All write "$type" only where a value's type differs from its declared
// one, and resolve it only against the JSON type registry; all parse with the depth limit and read
// numbers the same on every device.
//
// | settings                          | layout   | dates  | on a read error | converters |
// | SaveFileJsonSerializationSettings | compact  | to UTC | raise           | data assets, reactive values, big-integer wrapper |
// | GameConfigJsonSerializationSettings | indented | to UTC | skip, go on   | serialisable dictionaries, date-time, flags, big-integer wrapper |
// | GameConfigParametersSerializationSettings | compact | unchanged | skip, go on | flags |
// | AssetObjectJsonSerializationSettings | compact | to UTC | skip, go on    | data assets |
// | StageSettingsJsonSerializationSettings | indented | to UTC | skip, go on  | stage settings |
//
// The save files and their cloud copy use the first; the remote configuration the second; the
// extra parameters of configuration records the third.
class GameJsonSerializationSettings {
public:
    static const engine::json::JsonSettings& SaveFileJsonSerializationSettings();
    static const engine::json::JsonSettings& GameConfigJsonSerializationSettings();
    static const engine::json::JsonSettings& GameConfigParametersSerializationSettings();
    static const engine::json::JsonSettings& AssetObjectJsonSerializationSettings();
    static const engine::json::JsonSettings& StageSettingsJsonSerializationSettings();

    // The two error handlers. Both log "Deserialization error:" with the failure, its inner
    // failure, the JSON path, the text of the object being read and the stack, and send the
    // analytics event "GameSave json deserialize error". Handle skips the value and reads on;
    // Throw lets the read fail.
    static bool HandleDeserializationError(const engine::json::JsonErrorArgs& args);
    static bool ThrowDeserializationError(const engine::json::JsonErrorArgs& args);
};

}  // namespace plyfold
