#pragma once

#include <optional>
#include <string>

namespace plyfold {

struct GameFormulaConfig;

// What remote configuration may change of the tuning record. The configuration is outside input:
// a value of the wrong kind, an empty price list, a multiplier of zero or below, an interval of
// zero or of more than a day, a chance outside 0 to 1, a "$type" anywhere, or the version keys as
// anything but text refuse the whole configuration, so the game never runs on half of one.
class RemoteConfigValidator {
public:
    // Fills `record` from the configuration's JSON object text (members naming fields replace
    // them, others are ignored) and checks every field it names. On a refusal the reason, naming
    // the field, is returned and `record` must be thrown away.
    static std::optional<std::string> Apply(const std::string& json, GameFormulaConfig& record);
};

}  // namespace plyfold
