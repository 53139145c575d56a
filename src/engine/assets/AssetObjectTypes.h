#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/json/Json.h"

#include <concepts>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

// The closed list of data-asset types, each under its short type name ("GameVersions"): what
// content may create. Register every type at start-up, from an explicit registration function:
//
//     engine::AssetObjectTypes::Global().Register<GameVersions>("GameVersions");
//
// Content (a bundle, a JSON text with "$type") names a type; only a registered name can be
// created, so stored text never chooses an arbitrary type.
class AssetObjectTypes {
public:
    struct Entry {
        const std::type_info* type;
        std::string name;
        AssetObject* (*create)();  // a new default object of the type
        // The object's fields from a JSON object, and to one; `object` must be of this type.
        void (*read)(const json::JsonValue& json, AssetObject& object, json::JsonReadContext& ctx);
        void (*write)(const AssetObject& object, json::JsonWriter& writer);
        // Makes `object` (of this type) as new.
        void (*reset)(AssetObject& object);
        // The object is of this type or of a type derived from it.
        bool (*isA)(const AssetObject& object);
    };

    static AssetObjectTypes& Global();

    // Throws engine::InvalidOperationException when the name or the type is already registered
    // differently.
    template <class T>
        requires std::derived_from<T, AssetObject> && std::default_initializable<T> && json::JsonRecord<T>
    void Register(std::string name) {
        Add(Entry{&typeid(T), std::move(name), &Create<T>, &Read<T>, &Write<T>, &Reset<T>, &IsA<T>});
    }

    const Entry* FindByName(std::string_view name) const;
    const Entry* FindByType(const std::type_info& type) const;

    // A new object of the registered type of that name; null for a name not registered.
    std::unique_ptr<AssetObject> Create(std::string_view name) const;

    // The asset loader of data-asset objects: a new object of source.typeName filled from the
    // JSON text of source.bytes, named source.name. Throws on text that is not such an object.
    static std::shared_ptr<Asset> LoadFromJson(struct AssetSource source);

private:
    void Add(Entry entry);

    template <class T>
    static AssetObject* Create() {
        return new T();
    }
    // The record's own traits, never a converter: the converters that serve data assets call these.
    template <class T>
    static void Read(const json::JsonValue& json, AssetObject& object, json::JsonReadContext& ctx) {
        json::JsonTraits<T>::Read(json, static_cast<T&>(object), ctx);
    }
    template <class T>
    static void Write(const AssetObject& object, json::JsonWriter& writer) {
        json::JsonTraits<T>::Write(static_cast<const T&>(object), writer);
    }
    template <class T>
    static void Reset(AssetObject& object) {
        static_cast<T&>(object) = T();
    }
    template <class T>
    static bool IsA(const AssetObject& object) {
        return dynamic_cast<const T*>(&object) != nullptr;
    }

    mutable std::shared_mutex mutex_;
    std::vector<std::unique_ptr<Entry>> entries_;  // few; entries never move once added
};

}  // namespace engine
