/*
 * Stores a material's own property values by name and answers typed reads from them, with
 * fallbacks. Setters funnel into Set, which replaces the entry and bumps the version; scalar,
 * colour and vector getters look in the stored values first and ask ShaderDefault only when there
 * is no entry. Keywords, tags and disabled passes live in separate containers beside the values,
 * and the render queue and tags fall through to the shader when not overridden.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The shader's default of a property as a value of the type it declares.
std::optional<MaterialValue> ShaderDefault(const Shader* shader, std::string_view name) {
    // Defaults sit in a vec4, so a Float or Int property reads only x, and an Int is truncated.
    // Property types outside these four yield nothing, which leaves the getter to its own
    // fallback.
    if (!shader) return std::nullopt;
    const ShaderProperty* p = shader->FindProperty(name);
    if (!p) return std::nullopt;
    switch (p->type) {
        case ShaderPropertyType::Float: return MaterialValue(p->defaultValue.x);
        case ShaderPropertyType::Int: return MaterialValue(static_cast<int>(p->defaultValue.x));
        case ShaderPropertyType::Color:
            return MaterialValue(Color{p->defaultValue.x, p->defaultValue.y, p->defaultValue.z, p->defaultValue.w});
        case ShaderPropertyType::Vector: return MaterialValue(p->defaultValue);
        default: return std::nullopt;
    }
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader, std::string name) : Asset(std::move(name)), shader_(std::move(shader)) {
    // `this->` is needed because the parameter `name` hides the method and has already been moved
    // from. An unnamed material takes its shader's name.
    if (this->name().empty() && shader_) set_name(shader_->name());
}

// version_ and gpu_ are left out on purpose of the list: the copy starts at version 1 with a GPU
// slot of its own, not sharing the source's.
Material::Material(const Material& other)
    : Asset(other),
      shader_(other.shader_),
      values_(other.values_),
      keywords_(other.keywords_),
      tags_(other.tags_),
      disabledPasses_(other.disabledPasses_),
      renderQueue_(other.renderQueue_),
      enableInstancing_(other.enableInstancing_) {}

void Material::set_shader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    Touch();
}

bool Material::HasProperty(std::string_view name) const {
    return values_.find(name) != values_.end() || (shader_ && shader_->HasProperty(name));
}

// The last setter decides the stored type: SetInt after SetFloat on one name leaves an int. The
// version moves even when the new value equals the old one.
void Material::Set(std::string_view name, MaterialValue value) {
    auto it = values_.find(name);
    if (it == values_.end())
        values_.emplace(std::string(name), std::move(value));
    else
        it->second = std::move(value);
    Touch();
}

// The pointer refers into values_, so it must not be kept across CopyPropertiesFromMaterial, which
// replaces the map's contents.
const MaterialValue* Material::Find(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

void Material::SetFloatArray(std::string_view name, std::vector<float> values) {
    // The cut happens before storing, so 300 entries become the first 255 and readers never see a
    // longer array.
    if (values.size() > kMaxArrayLength) {
        Log::Warning("[Material] " + std::string(name) + ": an array holds at most 255 entries; the rest is dropped");
        values.resize(kMaxArrayLength);
    }
    Set(name, std::move(values));
}

void Material::SetVectorArray(std::string_view name, std::vector<glm::vec4> values) {
    if (values.size() > kMaxArrayLength) {
        Log::Warning("[Material] " + std::string(name) + ": an array holds at most 255 entries; the rest is dropped");
        values.resize(kMaxArrayLength);
    }
    Set(name, std::move(values));
}

float Material::GetFloat(std::string_view name) const {
    const MaterialValue* v = Find(name);
    // `def` is declared outside the `if` because v may point into it until the function returns. A
    // stored value of an unrelated type gives 0 and does not fall back to the shader's default.
    std::optional<MaterialValue> def;
    if (!v && (def = ShaderDefault(shader_.get(), name))) v = &*def;
    if (!v) return 0.0f;
    if (auto* f = std::get_if<float>(v)) return *f;
    if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return 0.0f;
}

int Material::GetInt(std::string_view name) const {
    const MaterialValue* v = Find(name);
    std::optional<MaterialValue> def;
    if (!v && (def = ShaderDefault(shader_.get(), name))) v = &*def;
    if (!v) return 0;
    if (auto* i = std::get_if<int>(v)) return *i;
    // Conversion drops the fraction: a stored 2.7 reads as 2.
    if (auto* f = std::get_if<float>(v)) return static_cast<int>(*f);
    return 0;
}

Color Material::GetColor(std::string_view name) const {
    const MaterialValue* v = Find(name);
    std::optional<MaterialValue> def;
    if (!v && (def = ShaderDefault(shader_.get(), name))) v = &*def;
    if (!v) return Color{0, 0, 0, 0};
    if (auto* c = std::get_if<Color>(v)) return *c;
    // Colours and vectors are interchangeable on reading, component by component, here and in
    // GetVector.
    if (auto* g = std::get_if<glm::vec4>(v)) return Color{g->x, g->y, g->z, g->w};
    return Color{0, 0, 0, 0};
}

glm::vec4 Material::GetVector(std::string_view name) const {
    const MaterialValue* v = Find(name);
    std::optional<MaterialValue> def;
    if (!v && (def = ShaderDefault(shader_.get(), name))) v = &*def;
    if (!v) return glm::vec4(0.0f);
    if (auto* g = std::get_if<glm::vec4>(v)) return *g;
    if (auto* c = std::get_if<Color>(v)) return glm::vec4(c->r, c->g, c->b, c->a);
    return glm::vec4(0.0f);
}

// Shader defaults are not consulted for matrices; a missing or differently typed entry gives the
// identity.
glm::mat4 Material::GetMatrix(std::string_view name) const {
    if (const MaterialValue* v = Find(name))
        if (auto* m = std::get_if<glm::mat4>(v)) return *m;
    return glm::mat4(1.0f);
}

// Null can mean no entry, an entry of another type, or a texture explicitly set to null.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    if (const MaterialValue* v = Find(name))
        if (auto* t = std::get_if<std::shared_ptr<Texture>>(v)) return *t;
    return nullptr;
}

std::vector<float> Material::GetFloatArray(std::string_view name) const {
    if (const MaterialValue* v = Find(name))
        if (auto* a = std::get_if<std::vector<float>>(v)) return *a;
    return {};
}

std::vector<glm::vec4> Material::GetVectorArray(std::string_view name) const {
    if (const MaterialValue* v = Find(name))
        if (auto* a = std::get_if<std::vector<glm::vec4>>(v)) return *a;
    return {};
}

void Material::SetTextureScale(std::string_view name, const glm::vec2& scale) {
    std::string key = std::string(name) + "_ST";
    // Without a stored entry the start is scale 1, offset 0, so setting scale (2, 3) first stores
    // (2, 3, 0, 0). A shader default for the key is not used.
    glm::vec4 st = Find(key) ? GetVector(key) : glm::vec4(1, 1, 0, 0);
    SetVector(key, glm::vec4(scale, st.z, st.w));
}

void Material::SetTextureOffset(std::string_view name, const glm::vec2& offset) {
    std::string key = std::string(name) + "_ST";
    glm::vec4 st = Find(key) ? GetVector(key) : glm::vec4(1, 1, 0, 0);
    SetVector(key, glm::vec4(st.x, st.y, offset));
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
    std::string key = std::string(name) + "_ST";
    return Find(key) ? glm::vec2(GetVector(key)) : glm::vec2(1.0f);
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    std::string key = std::string(name) + "_ST";
    if (!Find(key)) return glm::vec2(0.0f);
    glm::vec4 st = GetVector(key);
    return {st.z, st.w};
}

void Material::EnableKeyword(std::string_view keyword) {
    // Enabling a keyword that is already on leaves the version alone.
    if (keywords_.emplace(keyword).second) Touch();
}

void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = keywords_.find(keyword); it != keywords_.end()) {
        keywords_.erase(it);
        Touch();
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

int Material::renderQueue() const {
    // Queue 0 counts as an override; only a negative value defers to the shader, or to Geometry
    // without one.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : RenderQueue::Geometry;
}

void Material::set_renderQueue(int queue) {
    // Anything below -1 collapses to -1, so -5 also means no override.
    renderQueue_ = queue < -1 ? -1 : queue;
    Touch();
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    auto it = tags_.find(tag);
    // An empty value removes the override, after which GetTag answers from the shader again.
    if (value.empty()) {
        if (it != tags_.end()) tags_.erase(it);
    } else if (it == tags_.end()) {
        tags_.emplace(std::string(tag), std::string(value));
    } else {
        it->second = std::string(value);
    }
    Touch();
}

std::string Material::GetTag(std::string_view tag, std::string_view fallback) const {
    if (auto it = tags_.find(tag); it != tags_.end()) return it->second;
    if (shader_) return shader_->GetTag(tag, fallback);
    return std::string(fallback);
}

// Only switched-off names are stored, so a pass never mentioned here counts as enabled.
void Material::SetShaderPassEnabled(std::string_view passName, bool enabled) {
    auto it = disabledPasses_.find(passName);
    if (enabled && it != disabledPasses_.end())
        disabledPasses_.erase(it);
    else if (!enabled && it == disabledPasses_.end())
        disabledPasses_.emplace(passName);
    Touch();
}

bool Material::GetShaderPassEnabled(std::string_view passName) const {
    return disabledPasses_.find(passName) == disabledPasses_.end();
}

// The render queue is copied as its raw override, so -1 keeps deferring to this material's own
// shader. The instancing switch stays as it was. Copying from itself changes nothing, not even the
// version.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    values_ = other.values_;
    keywords_ = other.keywords_;
    tags_ = other.tags_;
    disabledPasses_ = other.disabledPasses_;
    renderQueue_ = other.renderQueue_;
    Touch();
}

}  // namespace engine
