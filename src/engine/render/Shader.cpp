#include "engine/render/Shader.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneReferences.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderFile.h"

#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

struct ShaderRegistry {
    std::recursive_mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<Shader>> byName;
    // Content shaders stay loaded once read: materials compare shaders by identity.
    std::unordered_map<std::string, std::shared_ptr<Shader>> fromContent;
};

ShaderRegistry& Registry() {
    static ShaderRegistry registry;
    return registry;
}

// Names become content paths: letters, digits, '_', '-', ' ' and single '/' between parts.
bool IsSafeShaderName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '/' || name.back() == '/') return false;
    char previous = 0;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == ' ' || c == '/';
        if (!ok || (c == '/' && previous == '/')) return false;
        previous = c;
    }
    return name.find("..") == std::string::npos;
}

}  // namespace

float RenderStateValue::Resolve(const Material* material) const {
    if (!property.empty() && material && material->HasProperty(property)) return material->GetFloat(property);
    return value;
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& r = Registry();
    std::unique_lock lock(r.mutex);
    if (auto it = r.byName.find(name); it != r.byName.end()) return it->second;
    if (auto it = r.fromContent.find(name); it != r.fromContent.end()) return it->second;
    if (!IsSafeShaderName(name)) {
        Log::Warning("[Shader] No shader named " + name);
        return nullptr;
    }
    const std::string path = "Shaders/" + name;
    if (auto text = Resources::LoadText(path + ".shader")) {
        auto shader = ShaderFile::Load(*text, name);
        r.fromContent[name] = shader;
        return shader;
    }
    // A shader delivered with a content bundle sits at the same path there. A miss is not
    // remembered: the bundle may reach the folder, or be loaded, later in the run. The lookup
    // may load a bundle, so it runs without the registry's lock.
    lock.unlock();
    auto shader = AssetAs<Shader>(SceneReferences::ResolveAssetPath(path));
    lock.lock();
    if (!shader) {
        Log::Warning("[Shader] No shader named " + name);
        return nullptr;
    }
    // Kept like content shaders, so that every material of the run draws with the same object.
    auto [it, added] = r.fromContent.emplace(name, std::move(shader));
    return it->second;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    r.byName[shader->name()] = std::move(shader);
}

void Shader::UnregisterAll() {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    r.byName.clear();
    r.fromContent.clear();
}

std::shared_ptr<Shader> Shader::ErrorShader() {
    static std::shared_ptr<Shader> shader = ShaderFile::MakeErrorShader("Engine/Error");
    return shader;
}

void Shader::AddProperty(ShaderProperty property) {
    ++version_;
    for (auto& p : properties_)
        if (p.name == property.name) {
            p = std::move(property);
            return;
        }
    properties_.push_back(std::move(property));
}

const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (const auto& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

std::string Shader::GetTag(std::string_view tag, std::string_view fallback) const {
    if (auto it = tags_.find(tag); it != tags_.end()) return it->second;
    return std::string(fallback);
}

int Shader::FindPass(std::string_view name) const {
    for (size_t i = 0; i < passes_.size(); ++i)
        if (passes_[i].name == name || passes_[i].lightMode == name) return static_cast<int>(i);
    return -1;
}

void Shader::AddKeyword(std::string keyword) {
    for (const auto& k : keywords_)
        if (k == keyword) return;
    if (keywords_.size() >= kMaxKeywords) {
        Log::Warning("[Shader] " + name() + ": more than 64 keywords; " + keyword + " is ignored");
        return;
    }
    keywords_.push_back(std::move(keyword));
    ++version_;
}

uint64_t Shader::KeywordMask(const Material& material) const {
    uint64_t mask = 0;
    for (size_t i = 0; i < keywords_.size(); ++i)
        if (material.IsKeywordEnabled(keywords_[i])) mask |= uint64_t{1} << i;
    return mask;
}

}  // namespace engine
