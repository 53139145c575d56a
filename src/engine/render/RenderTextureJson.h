#pragma once

#include "engine/json/Json.h"

#include <memory>
#include <string>

namespace engine {
class RenderTexture;

// How a render texture is described where none exists yet: a scene file makes a camera's target
// from its size, so a camera that draws into a picture needs no code to set it up.
struct RenderTextureFields {
    std::string name;
    int width = 256;
    int height = 256;
    int depth = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("name", name);
        v.Field("width", width);
        v.Field("height", height);
        v.Field("depth", depth);
    }
};

}  // namespace engine

namespace engine::json {

// Fields of type shared_ptr<RenderTexture>: null; {"width": w, "height": h, "depth": d, "name": n}
// for a new texture of that size; or a string naming an existing one (a run-time key of
// RuntimeAssetTable, as live copies write it, so a copied camera draws into the same picture).
template <>
struct JsonTraits<std::shared_ptr<RenderTexture>> {
    static void Write(const std::shared_ptr<RenderTexture>& value, JsonWriter& writer);
    static void Read(const JsonValue& json, std::shared_ptr<RenderTexture>& value, JsonReadContext& ctx);
    static bool Equal(const std::shared_ptr<RenderTexture>& a, const std::shared_ptr<RenderTexture>& b) { return a == b; }
};

}  // namespace engine::json
