/*
 * Translates references in component fields to and from the indices stored in scene data, and
 * asset paths to loaded assets. SceneData fills the object and component lists and opens a Scope;
 * the field code then reaches them through Current, which is kept per thread. Asset paths go to
 * the template's cache if there is one, then to the installed resolver, then to Resources.
 */
#include "engine/assets/SceneReferences.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

thread_local SceneReferences* t_current = nullptr;
std::mutex g_resolverMutex;
SceneReferences::AssetResolver g_resolver;

json::JsonValue Index(int value) { return json::JsonValue::Number(std::to_string(value)); }

// Accepts whole integers only: for "1.5" stoi stops after one character of three, so the result is
// -1. A missing, non-numeric or out-of-range value gives -1 too, which Read treats as no target.
int ReadIndex(const json::JsonValue* v) {
    if (!v || !v->IsNumber()) return -1;
    try {
        size_t used = 0;
        std::string text(v->NumberText());
        int i = std::stoi(text, &used);
        return used == text.size() ? i : -1;
    } catch (...) {
        return -1;
    }
}

}  // namespace

SceneReferences* SceneReferences::Current() { return t_current; }

// The former references are kept so that a nested scope, such as a copy made while fields are
// read, hands them back when it ends.
SceneReferences::Scope::Scope(SceneReferences& refs) : previous_(t_current) { t_current = &refs; }
SceneReferences::Scope::~Scope() { t_current = previous_; }

json::JsonValue SceneReferences::Write(const Object* target, bool allowExternal) {
    for (size_t o = 0; o < objects.size(); ++o) {
        if (objects[o] == target) {
            json::JsonValue v = json::JsonValue::Object();
            v.AddMember("object", Index(static_cast<int>(o)));
            return v;
        }
        if (o < components.size()) {
            const auto& list = components[o];
            auto it = std::find(list.begin(), list.end(), target);
            if (it != list.end()) {
                json::JsonValue v = json::JsonValue::Object();
                v.AddMember("object", Index(static_cast<int>(o)));
                v.AddMember("component", Index(static_cast<int>(it - list.begin())));
                return v;
            }
        }
    }
    if (!allowExternal) return json::JsonValue();
    // A repeated outside target reuses its entry: writing X, Y, X gives 0, 1, 0.
    for (size_t i = 0; i < externals.size(); ++i)
        if (externals[i].get() == target) {
            json::JsonValue v = json::JsonValue::Object();
            v.AddMember("external", Index(static_cast<int>(i)));
            return v;
        }
    externals.emplace_back(const_cast<Object*>(target));
    json::JsonValue v = json::JsonValue::Object();
    v.AddMember("external", Index(static_cast<int>(externals.size() - 1)));
    return v;
}

Object* SceneReferences::Read(const json::JsonValue& json) const {
    if (!json.IsObject()) return nullptr;
    if (const auto* e = json.Find("external")) {
        int i = ReadIndex(e);
        return i >= 0 && static_cast<size_t>(i) < externals.size() ? externals[i].get() : nullptr;
    }
    int o = ReadIndex(json.Find("object"));
    if (o < 0 || static_cast<size_t>(o) >= objects.size()) return nullptr;
    const auto* c = json.Find("component");
    if (!c) return objects[o];
    int ci = ReadIndex(c);
    if (ci < 0 || static_cast<size_t>(o) >= components.size() || static_cast<size_t>(ci) >= components[o].size()) return nullptr;
    return components[o][ci];
}

void SceneReferences::SetAssetResolver(AssetResolver resolver) {
    std::lock_guard lock(g_resolverMutex);
    g_resolver = std::move(resolver);
}

AssetPtr SceneReferences::ResolveAssetPath(const std::string& path) {
    AssetResolver resolver;
    {
        std::lock_guard lock(g_resolverMutex);
        // Copied so that the resolver runs without the lock; it may then resolve further paths or
        // replace itself without blocking on this mutex.
        resolver = g_resolver;
    }
    AssetPtr asset = resolver ? resolver(path) : nullptr;
    if (!asset) asset = Resources::Load(path);
    if (!asset) Log::Warning("[Content] No asset at " + path);
    return asset;
}

AssetPtr SceneReferences::ResolveAsset(const std::string& path) {
    if (assetCache)
        if (auto it = assetCache->find(path); it != assetCache->end()) return it->second;
    AssetPtr asset = ResolveAssetPath(path);
    // A failed lookup is stored as well, so a path that gave nullptr is not tried again through
    // this cache.
    if (assetCache) (*assetCache)[path] = asset;
    return asset;
}

}  // namespace engine
