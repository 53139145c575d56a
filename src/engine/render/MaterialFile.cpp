/*
 * Builds a Material from JSON text in two steps: the text is deserialized into a plain struct,
 * then its sections are applied through the material's public setters. Malformed numbers or an
 * unknown shader throw, and one catch block turns that into a logged error and a material with the
 * error shader.
 */
#include "engine/render/MaterialFile.h"

#include "engine/assets/SceneReferences.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <map>
#include <vector>

namespace engine {
namespace {

// Field names here are the JSON keys. renderQueue starts at -1, which Material takes as the
// shader's queue.
struct MaterialFileData {
    std::string shader;
    int renderQueue = -1;
    std::vector<std::string> keywords;
    std::map<std::string, float> floats;
    std::map<std::string, int> ints;
    std::map<std::string, std::vector<float>> colors;
    std::map<std::string, std::vector<float>> vectors;
    std::map<std::string, std::string> textures;
    std::map<std::string, std::vector<float>> floatArrays;
    std::map<std::string, std::string> tags;
    std::vector<std::string> disabledPasses;

    template <class V>
    void Fields(V& v) {
        v.Field("shader", shader);
        v.Field("renderQueue", renderQueue);
        v.Field("keywords", keywords);
        v.Field("floats", floats);
        v.Field("ints", ints);
        v.Field("colors", colors);
        v.Field("vectors", vectors);
        v.Field("textures", textures);
        v.Field("floatArrays", floatArrays);
        v.Field("tags", tags);
        v.Field("disabledPasses", disabledPasses);
    }
};

// `fourth` fills in a missing last number: [1, 0.5, 0] becomes (1, 0.5, 0, 1) as a colour and (1,
// 0.5, 0, 0) as a vector. Any other length throws, which rejects the whole file.
glm::vec4 Four(const std::string& name, const std::vector<float>& v, float fourth) {
    if (v.size() != 3 && v.size() != 4) throw FormatException(name + " needs 3 or 4 numbers");
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : fourth};
}

}  // namespace

std::shared_ptr<Material> MaterialFile::Load(std::string_view text, const std::string& name) {
    std::shared_ptr<Material> material;
    try {
        auto data = json::Deserialize<MaterialFileData>(text);
        auto shader = data.shader.empty() ? nullptr : Shader::Find(data.shader);
        if (!shader) throw FormatException("no shader named \"" + data.shader + "\"");
        material = std::make_shared<Material>(shader, name);
        material->set_renderQueue(data.renderQueue);
        for (const auto& k : data.keywords) material->EnableKeyword(k);
        // These sections share one name space in the material, so order matters: a name in both
        // floats and ints ends up as the int.
        for (const auto& [k, v] : data.floats) material->SetFloat(k, v);
        for (const auto& [k, v] : data.ints) material->SetInt(k, v);
        for (const auto& [k, v] : data.colors) {
            glm::vec4 c = Four(k, v, 1.0f);
            material->SetColor(k, Color{c.x, c.y, c.z, c.w});
        }
        for (const auto& [k, v] : data.vectors) material->SetVector(k, Four(k, v, 0.0f));
        for (const auto& [k, v] : data.floatArrays) material->SetFloatArray(k, v);
        for (const auto& [k, path] : data.textures) {
            auto texture = AssetAs<Texture2D>(SceneReferences::ResolveAssetPath(path));
            // A missing texture is not fatal: the null is still stored, so the property exists on
            // the material and reads as no texture.
            if (!texture) Log::Warning("[Material] " + name + ": no texture at " + path + " for " + k);
            material->SetTexture(k, texture);
        }
        for (const auto& [k, v] : data.tags) material->SetOverrideTag(k, v);
        for (const auto& p : data.disabledPasses) material->SetShaderPassEnabled(p, false);
        return material;
    } catch (const std::exception& e) {
        Log::Error("[Material] " + name + " cannot be read (" + e.what() + "); it draws with the error shader");
        // The partly filled material is dropped; the replacement carries the name but none of the
        // values already applied.
        return std::make_shared<Material>(Shader::ErrorShader(), name);
    }
}

}  // namespace engine
