#pragma once

#include "engine/assets/SceneReferences.h"  // the JSON form of Ref<T> and AssetRef<T> fields
#include "engine/json/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <string>
#include <typeindex>

namespace engine {

// The component classes that scene files and object templates may hold, by type name. A class
// is registered with one line at start-up:
//
//     engine::ComponentTypes::Register<plyfold::Island>("plyfold.Island");
//
// Its fields are those its Fields template names (docs/fields.md); a class without one is stored
// with no fields. Reading uses ContentJsonSettings, which logs a field it cannot read and goes on.
class ComponentTypes {
public:
    struct Entry {
        std::string name;
        std::function<Component*(GameObject&)> create;
        std::function<void(Component&, const json::JsonValue&)> read;
        std::function<json::JsonValue(const Component&)> write;
    };

    template <class T>
    static void Register(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        Entry e;
        e.name = name;
        e.create = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        if constexpr (json::JsonRecord<T>) {
            e.read = [](Component& c, const json::JsonValue& fields) {
                json::JsonReadContext ctx(ContentJsonSettings());
                json::ReadRoot(fields, static_cast<T&>(c), ctx);
            };
            e.write = [](const Component& c) { return json::ToValue(static_cast<const T&>(c), ContentJsonSettings()); };
        } else {
            e.read = [](Component&, const json::JsonValue&) {};
            e.write = [](const Component&) { return json::JsonValue::Object(); };
        }
        Add(std::type_index(typeid(T)), std::move(e));
    }

    // nullptr for a name nobody registered.
    static const Entry* Find(const std::string& name);
    // The entry of the component's own class; nullptr when it is not registered.
    static const Entry* Of(const Component& component);

    // Content JSON: compact, and a value that cannot be read is logged as a warning and skipped.
    static const json::JsonSettings& ContentJsonSettings();

private:
    static void Add(std::type_index type, Entry entry);
};

}  // namespace engine
