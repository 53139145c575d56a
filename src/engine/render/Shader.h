#pragma once

#include "engine/assets/Asset.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Render queues: lower draws first; opaque up to AlphaTest, transparent from Transparent on.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int GeometryLast = 2500;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

enum class ShaderPropertyType { Float, Int, Color, Vector, Matrix, Texture, FloatArray, VectorArray };

// A property a shader declares, with the value a material starts from.
struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    glm::vec4 defaultValue{0.0f};
    // For textures: "white", "black", "gray" or "bump".
    std::string defaultTexture = "white";
};

// One way of drawing with the shader ("Forward", "SHADOWCASTER", ...), which a material can
// switch off by name.
struct ShaderPass {
    std::string name;
    std::string lightMode;
};

// A named shader program family: its declared properties, tags ("RenderType"), passes, keywords
// and default render queue. Shaders are found by name among those the renderer loaded from
// content or registered at start-up.
class Shader : public Asset {
public:
    explicit Shader(std::string name) : Asset(std::move(name)) {}

    std::string AssetTypeName() const override { return "Shader"; }

    // The registered shader of that name, or nullptr (with a warning) when there is none.
    static std::shared_ptr<Shader> Find(const std::string& name);
    static void Register(std::shared_ptr<Shader> shader);
    static void UnregisterAll();

    const std::vector<ShaderProperty>& properties() const { return properties_; }
    void AddProperty(ShaderProperty property);
    const ShaderProperty* FindProperty(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return FindProperty(name) != nullptr; }

    int renderQueue() const { return renderQueue_; }
    void set_renderQueue(int queue) { renderQueue_ = queue; }

    const std::map<std::string, std::string, std::less<>>& tags() const { return tags_; }
    void SetTag(std::string tag, std::string value) { tags_[std::move(tag)] = std::move(value); }
    // The tag's value, or `fallback` when the shader has no such tag.
    std::string GetTag(std::string_view tag, std::string_view fallback = {}) const;

    const std::vector<ShaderPass>& passes() const { return passes_; }
    void AddPass(ShaderPass pass) { passes_.push_back(std::move(pass)); }
    int FindPass(std::string_view name) const;

    // Keywords the shader compiles variants for.
    const std::vector<std::string>& keywords() const { return keywords_; }
    void AddKeyword(std::string keyword) { keywords_.push_back(std::move(keyword)); }

private:
    std::vector<ShaderProperty> properties_;
    int renderQueue_ = RenderQueue::Geometry;
    std::map<std::string, std::string, std::less<>> tags_;
    std::vector<ShaderPass> passes_;
    std::vector<std::string> keywords_;
};

}  // namespace engine
