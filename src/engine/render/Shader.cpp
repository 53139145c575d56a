#include "engine/render/Shader.h"

#include "engine/core/Log.h"

#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

struct ShaderRegistry {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<Shader>> byName;
};

ShaderRegistry& Registry() {
    static ShaderRegistry registry;
    return registry;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& r = Registry();
    {
        std::lock_guard lock(r.mutex);
        if (auto it = r.byName.find(name); it != r.byName.end()) return it->second;
    }
    Log::Warning("[Shader] No shader named " + name);
    return nullptr;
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
}

void Shader::AddProperty(ShaderProperty property) {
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

}  // namespace engine
