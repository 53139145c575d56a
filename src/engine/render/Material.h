#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/GpuResource.h"
#include "engine/ui/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Shader;
class Texture;

// What a material holds for one property: the value it was given, or the shader's default.
using MaterialValue = std::variant<float, int, Color, glm::vec4, glm::mat4, std::shared_ptr<Texture>,
                                   std::vector<float>, std::vector<glm::vec4>>;

// A shader with values for its properties, enabled keywords, a render queue, override tags and
// passes switched off by name. Materials are shared by every renderer that uses them; a
// renderer's own copy (Renderer::material) is a separate Material that the renderer owns.
// Every change bumps version(), which the renderer uses to re-upload uniforms only when needed.
class Material final : public Asset {
public:
    static constexpr size_t kMaxArrayLength = 255;

    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    // A copy with the same shader, values, keywords, queue, tags and pass switches.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    std::string AssetTypeName() const override { return "Material"; }

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // Keeps the values set so far; properties the new shader lacks are kept but unused.
    void set_shader(std::shared_ptr<Shader> shader);

    // The shader declares it, or a value was set on this material.
    bool HasProperty(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value); }
    void SetVector(std::string_view name, const glm::vec4& value) { Set(name, value); }
    void SetMatrix(std::string_view name, const glm::mat4& value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Set(name, std::move(texture)); }
    // Arrays longer than kMaxArrayLength are cut to that length (with a warning).
    void SetFloatArray(std::string_view name, std::vector<float> values);
    void SetVectorArray(std::string_view name, std::vector<glm::vec4> values);

    // The value set, else the shader's default, else zero / none.
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    glm::mat4 GetMatrix(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::vector<float> GetFloatArray(std::string_view name) const;
    std::vector<glm::vec4> GetVectorArray(std::string_view name) const;
    // Scale (xy) and offset (zw) of a texture property, stored as "<name>_ST".
    void SetTextureScale(std::string_view name, const glm::vec2& scale);
    void SetTextureOffset(std::string_view name, const glm::vec2& offset);
    glm::vec2 GetTextureScale(std::string_view name) const;
    glm::vec2 GetTextureOffset(std::string_view name) const;

    // The conventional main colour and texture ("_Color", "_MainTex").
    Color color() const { return GetColor("_Color"); }
    void set_color(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    // Every value this material set itself, by name.
    const std::map<std::string, MaterialValue, std::less<>>& values() const { return values_; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& enabledKeywords() const { return keywords_; }

    // -1 (the default) means the shader's queue.
    int renderQueue() const;
    void set_renderQueue(int queue);
    int rawRenderQueue() const { return renderQueue_; }

    void SetOverrideTag(std::string_view tag, std::string_view value);
    // This material's override, else the shader's tag, else `fallback`.
    std::string GetTag(std::string_view tag, std::string_view fallback = {}) const;

    // Repeated opaque draws of one mesh with this material become one instanced draw; on unless
    // switched off (developers measure what instancing saves).
    bool enableInstancing() const { return enableInstancing_; }
    void set_enableInstancing(bool enabled) { enableInstancing_ = enabled; }

    void SetShaderPassEnabled(std::string_view passName, bool enabled);
    bool GetShaderPassEnabled(std::string_view passName) const;

    // Copies every value, keyword, tag and pass switch of `other` (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);

    uint64_t version() const { return version_; }
    // The device's copy of the values (the material block), made at first draw.
    GpuResource& gpu() const { return gpu_; }

private:
    void Set(std::string_view name, MaterialValue value);
    const MaterialValue* Find(std::string_view name) const;
    void Touch() { ++version_; }

    std::shared_ptr<Shader> shader_;
    std::map<std::string, MaterialValue, std::less<>> values_;
    std::set<std::string, std::less<>> keywords_;
    std::map<std::string, std::string, std::less<>> tags_;
    std::set<std::string, std::less<>> disabledPasses_;
    int renderQueue_ = -1;
    bool enableInstancing_ = true;
    uint64_t version_ = 1;
    mutable GpuResource gpu_;
};

}  // namespace engine
