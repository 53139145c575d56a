#pragma once

#include "engine/json/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RuntimeAssetTable.h"

#include <memory>

// Fields of type shared_ptr<Material> and shared_ptr<Mesh> in scene files and live copies: a
// content path, or a run-time key (RuntimeAssetTable). Include this header wherever such a
// field is declared.
namespace engine::json {

namespace detail {
template <class T>
struct RenderAssetTraits {
    static void Write(const std::shared_ptr<T>& value, JsonWriter& writer) {
        if (!value)
            writer.Null();
        else
            writer.String(RuntimeAssetTable::KeyFor(value));
    }
    static void Read(const JsonValue& json, std::shared_ptr<T>& value, JsonReadContext&) {
        if (json.IsNull()) {
            value.reset();
            return;
        }
        if (!json.IsString()) JsonReadContext::FailConversion(json, "asset path", "A content path was expected.");
        value = AssetAs<T>(RuntimeAssetTable::Resolve(std::string(json.GetString())));
    }
    static bool Equal(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) { return a == b; }
};
}  // namespace detail

template <>
struct JsonTraits<std::shared_ptr<Material>> : detail::RenderAssetTraits<Material> {};
template <>
struct JsonTraits<std::shared_ptr<Mesh>> : detail::RenderAssetTraits<Mesh> {};

}  // namespace engine::json
