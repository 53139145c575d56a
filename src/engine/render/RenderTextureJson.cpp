/*
 * Converts render texture fields to and from JSON. Writing gives null or a run-time key, never a
 * size, so reading the key back finds the same object. Reading takes null, a key, or an object
 * from which a new texture is built.
 */
#include "engine/render/RenderTextureJson.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/RuntimeAssetTable.h"

namespace engine::json {
namespace {
// A picture larger than any target the game draws is a mistake in content, not a request.
constexpr int kMaxSide = 8192;
}  // namespace

void JsonTraits<std::shared_ptr<RenderTexture>>::Write(const std::shared_ptr<RenderTexture>& value, JsonWriter& writer) {
    if (!value)
        writer.Null();
    else
        writer.String(RuntimeAssetTable::KeyFor(value));
}

void JsonTraits<std::shared_ptr<RenderTexture>>::Read(const JsonValue& json, std::shared_ptr<RenderTexture>& value,
                                                      JsonReadContext& ctx) {
    if (json.IsNull()) {
        value.reset();
        return;
    }
    if (json.IsString()) {
        auto found = AssetAs<RenderTexture>(RuntimeAssetTable::Resolve(std::string(json.GetString())));
        if (!found) JsonReadContext::FailConversion(json, "RenderTexture", "No render texture has that name.");
        // Assigned only after the null test, which counts on FailConversion not returning.
        value = std::move(found);
        return;
    }
    if (!json.IsObject()) JsonReadContext::FailConversion(json, "RenderTexture", "A size or a name was expected.");
    RenderTextureFields fields;
    ReadValue(json, fields, ctx);
    // Tested before construction because the constructor clamps silently: a width of 9000 would
    // become 8192 and hide the mistake.
    if (fields.width <= 0 || fields.height <= 0 || fields.width > kMaxSide || fields.height > kMaxSide)
        JsonReadContext::FailConversion(json, "RenderTexture", "The size is outside 1 to 8192 pixels.");
    // 32 is accepted here, but the constructor stores it as 24.
    if (fields.depth != 0 && fields.depth != 16 && fields.depth != 24 && fields.depth != 32)
        JsonReadContext::FailConversion(json, "RenderTexture", "The depth buffer takes 0, 16, 24 or 32 bits.");
    value = std::make_shared<RenderTexture>(fields.width, fields.height, fields.depth);
    if (!fields.name.empty()) value->set_name(fields.name);
}

}  // namespace engine::json
