#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// How component fields of a scene file or object template point at other things of the same
// file while it is written or read (docs/content.md):
//   an object     {"object": 3}                 index in the file's object list
//   a component   {"object": 3, "component": 1} index among that object's stored components
//   an asset      "UI/Icon/coin"                content path (AssetRef)
// A live copy (Instantiate of a scene object) keeps references to objects outside the copied
// tree as {"external": n}, an index into the copy's own list; files never hold those.
class SceneReferences {
public:
    std::vector<GameObject*> objects;
    std::vector<std::vector<Component*>> components;  // per object, in stored order (nullptr: unknown type)
    std::vector<Ref<Object>> externals;
    std::map<std::string, AssetPtr>* assetCache = nullptr;  // resolved asset paths, kept by a template

    // The references in use on this thread while fields are written or read.
    static SceneReferences* Current();
    class Scope {
    public:
        explicit Scope(SceneReferences& refs);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        SceneReferences* previous_;
    };

    json::JsonValue Write(const Object* target, bool allowExternal);
    Object* Read(const json::JsonValue& json) const;

    // Resolves content paths of AssetRef fields: the content bundles once the bundle manager is
    // up (it installs itself), else the built-in resources.
    using AssetResolver = std::function<AssetPtr(const std::string& path)>;
    static void SetAssetResolver(AssetResolver resolver);
    AssetPtr ResolveAsset(const std::string& path);
    static AssetPtr ResolveAssetPath(const std::string& path);
};

// A field that names an asset by its content path; the asset is resolved when the field is read.
template <class T>
struct AssetRef {
    std::string path;
    std::shared_ptr<T> asset;

    T* get() const { return asset.get(); }
    T* operator->() const { return asset.get(); }
    explicit operator bool() const { return asset != nullptr; }
};

}  // namespace engine

namespace engine::json {

// Ref<T> fields of components: an object or a component of the same file, or null.
template <class T>
    requires std::is_base_of_v<Object, T>
struct JsonTraits<Ref<T>> {
    static void Write(const Ref<T>& value, JsonWriter& writer) {
        SceneReferences* refs = SceneReferences::Current();
        if (!refs || !value.get()) {
            writer.Null();
            return;
        }
        writer.Value(refs->Write(value.get(), true));
    }
    static void Read(const JsonValue& json, Ref<T>& value, JsonReadContext&) {
        SceneReferences* refs = SceneReferences::Current();
        if (json.IsNull() || !refs) {
            value = Ref<T>();
            return;
        }
        Object* target = refs->Read(json);
        T* typed = dynamic_cast<T*>(target);
        if (target && !typed) JsonReadContext::FailConversion(json, TypeName<T>(), "The reference names an object of another type.");
        value = Ref<T>(typed);
    }
    static bool Equal(const Ref<T>& a, const Ref<T>& b) { return a.get() == b.get(); }
};

template <class T>
struct JsonTraits<AssetRef<T>> {
    static void Write(const AssetRef<T>& value, JsonWriter& writer) {
        if (value.path.empty())
            writer.Null();
        else
            writer.String(value.path);
    }
    static void Read(const JsonValue& json, AssetRef<T>& value, JsonReadContext&) {
        value = AssetRef<T>();
        if (json.IsNull()) return;
        if (!json.IsString()) JsonReadContext::FailConversion(json, "asset path", "A content path was expected.");
        value.path = std::string(json.GetString());
        SceneReferences* refs = SceneReferences::Current();
        AssetPtr asset = refs ? refs->ResolveAsset(value.path) : SceneReferences::ResolveAssetPath(value.path);
        value.asset = AssetAs<T>(asset);
    }
    static bool Equal(const AssetRef<T>& a, const AssetRef<T>& b) { return a.path == b.path; }
};

}  // namespace engine::json
