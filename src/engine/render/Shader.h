#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/GpuResource.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;

// Render queues: lower draws first; opaque up to GeometryLast, transparent after it.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int GeometryLast = 2500;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

enum class ShaderPropertyType { Float, Int, Color, Vector, Matrix, Texture, FloatArray, VectorArray };

// Blend factors by the numbers materials store in "_SrcBlend" / "_DstBlend".
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};
// Faces culled, by the numbers materials store in "_Cull".
enum class CullMode { Off = 0, Front = 1, Back = 2 };
// Depth tests, by the numbers materials store in "_ZTest".
enum class CompareFunction { Disabled = 0, Never = 1, Less = 2, Equal = 3, LessEqual = 4, Greater = 5, NotEqual = 6,
                             GreaterEqual = 7, Always = 8 };

// A property a shader declares, with the value a material starts from.
struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    glm::vec4 defaultValue{0.0f};
    // For textures: "white", "black", "gray", "bump" or "clear" (transparent black).
    std::string defaultTexture = "white";
    // For arrays: the number of entries the program holds (1 to 255).
    int arrayLength = 0;
};

// One setting of a pass's render state: a number fixed by the shader, or the float a material
// holds under `property` (when set), read at draw time.
struct RenderStateValue {
    float value = 0.0f;
    std::string property;
    float Resolve(const Material* material) const;
};

// The fixed-function state a pass draws with, as written in the shader file.
struct ShaderRenderState {
    RenderStateValue srcBlend{1.0f, {}};
    RenderStateValue dstBlend{0.0f, {}};
    RenderStateValue zWrite{1.0f, {}};
    RenderStateValue cull{2.0f, {}};
    RenderStateValue zTest{4.0f, {}};
    RenderStateValue offsetFactor{0.0f, {}};
    RenderStateValue offsetUnits{0.0f, {}};
    bool colorWrite = true;
};

// The state a draw uses once the material's values are read.
struct ResolvedRenderState {
    BlendFactor srcBlend = BlendFactor::One;
    BlendFactor dstBlend = BlendFactor::Zero;
    bool zWrite = true;
    CullMode cull = CullMode::Back;
    CompareFunction zTest = CompareFunction::LessEqual;
    float offsetFactor = 0.0f;
    float offsetUnits = 0.0f;
    bool colorWrite = true;
    bool blending() const { return !(srcBlend == BlendFactor::One && dstBlend == BlendFactor::Zero); }
    friend bool operator==(const ResolvedRenderState&, const ResolvedRenderState&) = default;
};

// One way of drawing with the shader ("Forward", "SHADOWCASTER", ...), which a material can
// switch off by name: its render state and its GLSL ES 3.00 stages.
struct ShaderPass {
    ShaderPass() = default;
    ShaderPass(std::string passName, std::string mode) : name(std::move(passName)), lightMode(std::move(mode)) {}

    std::string name;
    std::string lightMode;
    ShaderRenderState state;
    std::string vertexSource;
    std::string fragmentSource;
    int vertexLine = 1;  // first line of each stage in its file, for compile messages
    int fragmentLine = 1;
};

// The light mode of the passes drawn into the shadow map.
inline constexpr std::string_view kShadowCasterLightMode = "SHADOWCASTER";

// A named shader program family: its declared properties, tags ("RenderType"), passes, keywords
// and default render queue. Shader::Find gives shaders registered at run time, then those of
// content ("Shaders/<name>.shader", docs/content.md gives the format), then those of the content
// bundles at the same path (through SceneReferences' asset resolver). Keyword variants are
// compiled by the graphics device on first use and kept with the shader.
class Shader : public Asset {
public:
    static constexpr size_t kMaxKeywords = 64;

    explicit Shader(std::string name) : Asset(std::move(name)) {}

    std::string AssetTypeName() const override { return "Shader"; }

    // The registered shader of that name, else the one content holds under that name, else the
    // one a content bundle holds at "Shaders/<name>", else nullptr (with a warning); a miss is
    // asked again next time, as a bundle may arrive later. A content file that cannot be read
    // gives the error shader under the asked name, so that what uses it draws magenta instead of
    // nothing.
    static std::shared_ptr<Shader> Find(const std::string& name);
    static void Register(std::shared_ptr<Shader> shader);
    static void UnregisterAll();
    // The magenta shader that stands in for one that failed to read or compile.
    static std::shared_ptr<Shader> ErrorShader();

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
    void AddPass(ShaderPass pass) { passes_.push_back(std::move(pass)); ++version_; }
    // By pass name or light mode; -1 when there is none.
    int FindPass(std::string_view name) const;
    int passCount() const { return static_cast<int>(passes_.size()); }

    // Keywords the shader compiles variants for (at most kMaxKeywords).
    const std::vector<std::string>& keywords() const { return keywords_; }
    void AddKeyword(std::string keyword);
    // The variant a material selects: bit i set when keyword i is enabled on it.
    uint64_t KeywordMask(const Material& material) const;

    // GLSL shared by every stage of every pass (helpers, varyings).
    const std::string& commonSource() const { return commonSource_; }
    void set_commonSource(std::string source, int firstLine = 1) {
        commonSource_ = std::move(source);
        commonLine_ = firstLine;
        ++version_;
    }
    int commonLine() const { return commonLine_; }

    // True for the stand-in of a shader that failed to read.
    bool isErrorShader() const { return isError_; }
    void MarkAsErrorShader() { isError_ = true; }

    uint64_t version() const { return version_; }
    GpuResource& gpu() const { return gpu_; }

private:
    std::vector<ShaderProperty> properties_;
    int renderQueue_ = RenderQueue::Geometry;
    std::map<std::string, std::string, std::less<>> tags_;
    std::vector<ShaderPass> passes_;
    std::vector<std::string> keywords_;
    std::string commonSource_;
    int commonLine_ = 1;
    bool isError_ = false;
    uint64_t version_ = 1;
    mutable GpuResource gpu_;
};

}  // namespace engine
