#pragma once

#include "data/config/IInitializable.h"
#include "data/config/JsonStringObject.h"
#include "engine/assets/AssetObject.h"
#include "engine/core/OrderedMap.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace plyfold {

// Base of every configuration record. A record is a named data-asset object in its table asset:
// tables key their records by their stored name (`name()`, stored as "name"), while the rest of the
// game (saves, other records, localisation) refers to them by `id`, so the content keeps the two
// equal.
//
// Derived records list these fields first:
//     template <class V> void Fields(V& v) { StaticGameConfig::Fields(v); v.Field("attribute", attribute); }
class StaticGameConfig : public engine::AssetObject, public IInitializable {
public:
    std::string id;
    std::optional<JsonStringObject> parameters;

    // Localisation keys of the record's name and description.
    virtual std::string displayName() const { return id + "_name"; }
    virtual std::string desc() const { return id + "_desc"; }

    // Runs once per record when its table builds its map; records that derive data from their
    // fields override it.
    void Initialize() override {}

    // The parameters read as T, converted once per T and kept (a none result too); none when the
    // record has no parameters.
    template <class T>
    const T* GetParameters() const;

    // The numeric parameters as floats, in stored order; other members are left out. Built on the
    // first read and kept. Parameters that are not one JSON object throw (once; the map stays empty).
    const engine::OrderedMap<std::string, float>& parameterDict() const;

    // Validation checks, run only on request (never by loading). Failures throw
    // GameConfigInvalidException.
    virtual void Validate() const;
    static bool IsIdValid(const std::string& id, std::span<const std::string> list);
    void ValidateId(const std::string& id, std::span<const std::string> gameConfigManageIds) const;
    void ValidateIdArray(std::span<const std::string> ids,
                         std::span<const std::string> gameConfigManageIds) const;
    // A path is valid when empty or when the content's "Resources_AssetBundle" folder holds it as an
    // object template or a model; so it only passes where the authoring content is present.
    void ValidateResourcePath(const std::string& path) const;

    // The record class's own name, without namespace ("HabitatConfig").
    std::string TypeName() const;

    template <class V>
    void Fields(V& v) {
        AssetObject::Fields(v);
        v.Field("id", id);
        v.Field("parameters", parameters);
    }

private:
    mutable std::unordered_map<std::type_index, std::shared_ptr<void>> cachedParams;
    mutable std::optional<engine::OrderedMap<std::string, float>> _parameterDict;
};

template <class T>
const T* StaticGameConfig::GetParameters() const {
    if (!parameters) return nullptr;
    const std::type_index key(typeid(T));
    if (auto it = cachedParams.find(key); it != cachedParams.end())
        return static_cast<const T*>(it->second.get());
    std::shared_ptr<T> value = parameters->ToObject<T>();
    const T* result = value.get();
    cachedParams.emplace(key, std::shared_ptr<void>(std::move(value)));
    return result;
}

}  // namespace plyfold
