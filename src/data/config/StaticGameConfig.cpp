/*
 * Gives configuration records their numeric parameters and their validation checks. The parameter
 * map is derived from the JSON text on first read and cached in the record, so later changes to
 * the parameters do not show in it. The checks share one failure form, a
 * GameConfigInvalidException naming the record class and id, and stop at the first fault.
 */
#include "data/config/StaticGameConfig.h"

#include "data/config/GameConfigInvalidException.h"
#include "engine/json/JsonNumber.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"

#include <cmath>
#include <filesystem>
#include <limits>

namespace plyfold {

namespace {

// Whole numbers count when they fit 64 bits (larger ones are left out, as they are no plain
// integers); other numbers are read as doubles.
std::optional<float> NumberAsFloat(std::string_view text) {
    // Integers take their own path so that the 64-bit limit applies: 9223372036854775807 is kept,
    // 9223372036854775808 gives none. The cast to float still rounds, so 16777217 becomes
    // 16777216.
    if (engine::json::JsonNumber::IsInteger(text)) {
        int64_t whole = 0;
        if (engine::json::JsonNumber::ParseInt64(text, whole) != engine::json::JsonNumber::Status::Ok)
            return std::nullopt;
        return static_cast<float>(whole);
    }
    double value = 0;
    if (engine::json::JsonNumber::ParseDouble(text, value) == engine::json::JsonNumber::Status::OutOfRange)
        value = text.starts_with('-') ? -std::numeric_limits<double>::infinity()
                                      : std::numeric_limits<double>::infinity();
    return static_cast<float>(value);
}

}  // namespace

const engine::OrderedMap<std::string, float>& StaticGameConfig::parameterDict() const {
    if (_parameterDict) return *_parameterDict;
    // Filled in before the parse, so that if ToDictionary throws, later calls find an empty map
    // and return it.
    _parameterDict.emplace();
    if (!parameters) return *_parameterDict;
    for (const auto& [key, value] : parameters->ToDictionary()) {
        // Judged by JSON type, not by content: 5 is kept, while "5" and true are skipped.
        if (!value.IsNumber()) continue;
        if (auto number = NumberAsFloat(value.NumberText())) _parameterDict->Add(key, *number);
    }
    return *_parameterDict;
}

std::string StaticGameConfig::TypeName() const {
    // typeid on the object itself gives the derived record's class, even when called from this
    // base.
    std::string full = engine::DemangledTypeName(typeid(*this).name());
    size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

void StaticGameConfig::Validate() const {
    if (id.empty()) throw GameConfigInvalidException("config: " + TypeName() + " id: " + id + " invalid");
}

bool StaticGameConfig::IsIdValid(const std::string& id, std::span<const std::string> list) {
    // An empty id means no reference and passes even against an empty list.
    if (id.empty()) return true;
    for (const std::string& entry : list)
        if (entry == id) return true;
    return false;
}

void StaticGameConfig::ValidateId(const std::string& value,
                                  std::span<const std::string> gameConfigManageIds) const {
    // The message carries both the record's own id and the rejected value, so the faulty record
    // can be found.
    if (!IsIdValid(value, gameConfigManageIds))
        throw GameConfigInvalidException("config: " + TypeName() + " id: " + id + " value: " + value +
                                         " invalid");
}

void StaticGameConfig::ValidateIdArray(std::span<const std::string> ids,
                                       std::span<const std::string> gameConfigManageIds) const {
    for (const std::string& value : ids) ValidateId(value, gameConfigManageIds);
}

void StaticGameConfig::ValidateResourcePath(const std::string& path) const {
    if (path.empty()) return;
    const std::filesystem::path base = engine::Platform::ContentPath() / "Resources_AssetBundle";
    // With an error code, a failed file lookup counts as not found instead of throwing a
    // filesystem error.
    std::error_code ec;
    // The path comes without its extension: "a/b" passes if a/b.template or a/b.fbx is a regular
    // file under the base folder.
    for (const char* extension : {".template", ".fbx"})
        if (std::filesystem::is_regular_file(base / (path + extension), ec)) return;
    throw GameConfigInvalidException("config: " + TypeName() + " id: " + id + " path:" + path + " invalid");
}

}  // namespace plyfold
