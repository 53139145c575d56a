#pragma once

#include "engine/json/JsonConverter.h"
#include "foundation/FlagsEnum.h"

namespace plyfold {

// Reads a text of flag names joined by "|" into a flag enumeration (one declared with
// PLYFOLD_FLAGS_ENUM): "Finger|highlight" is Finger | Highlight. Each part is one member name in
// any case with blanks around it, a decimal number, or names joined by ","; the parts are ORed.
// Plain enumerations are left to their own JSON form. Read only. JSON null leaves the value as
// it is; a value that is not a text, an empty part (two "|" in a row, a trailing "|"), a name
// that is no member, or an enumeration that is not 32 bits wide is a read error.
class EnumFlagConverter : public engine::json::JsonConverter {
public:
    bool CanConvert(const engine::json::JsonType& type) const override;
    bool CanWrite() const override { return false; }
    void ReadJson(const engine::json::JsonValue& json, void* target, const engine::json::JsonType& type,
                  engine::json::JsonReadContext& ctx) const override;
};

}  // namespace plyfold
