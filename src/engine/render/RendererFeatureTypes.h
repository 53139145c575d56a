#pragma once

#include "engine/assets/ComponentTypes.h"
#include "engine/json/Json.h"
#include "engine/render/ScriptableRendererFeature.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The renderer feature classes a renderer asset may list, by type name, registered at start-up:
//
//     engine::RendererFeatureTypes::Register<plyfold::ScreenSpaceSnow>("plyfold.ScreenSpaceSnow");
//
// A feature's stored "fields" are read through its Fields template (content JSON settings, as
// scene components are).
class RendererFeatureTypes {
public:
    struct Entry {
        std::function<std::shared_ptr<ScriptableRendererFeature>()> create;
        std::function<void(ScriptableRendererFeature&, const json::JsonValue&)> read;
    };

    template <class T>
    static void Register(const std::string& name) {
        static_assert(std::is_base_of_v<ScriptableRendererFeature, T>, "only renderer features can be registered");
        Entry e;
        e.create = [] { return std::make_shared<T>(); };
        if constexpr (json::JsonRecord<T>) {
            e.read = [](ScriptableRendererFeature& f, const json::JsonValue& fields) {
                json::PopulateFromValue(fields, static_cast<T&>(f), ComponentTypes::ContentJsonSettings());
            };
        } else {
            e.read = [](ScriptableRendererFeature&, const json::JsonValue&) {};
        }
        Add(name, std::move(e));
    }

    static const Entry* Find(const std::string& name);

private:
    static void Add(const std::string& name, Entry entry);
};

}  // namespace engine
