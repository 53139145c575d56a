#pragma once

#include "engine/json/JsonRecordTraits.h"
#include "engine/json/JsonTraits.h"

#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine::json {

// The closed list of derived types that a polymorphic member may hold, per declared base, under
// the names written as "$type" ("Plyfold.Data.CoinReward, Assembly-CSharp"). Reading accepts
// only a name registered for the member's declared base, so stored text can never choose an
// arbitrary type. Register every type at start-up, before the first read or write:
//
//     TypeRegistry::Global().Register<HabitatReward, CoinReward>("Plyfold.Data.CoinReward, Assembly-CSharp");
//
// A base may register itself under its own name, so that a "$type" naming it is accepted.
class TypeRegistry {
public:
    // What the pointer traits need of one derived type; `object` is always a Base pointer.
    struct Entry {
        const std::type_info* type;
        std::string name;
        void* (*create)();  // a new default Derived, as Base*
        void (*read)(const JsonValue& json, void* object, JsonReadContext& ctx);
        void (*write)(const void* object, std::string_view name, JsonWriter& writer);  // "$type" first
        bool (*equal)(const void* a, const void* b);
    };

    static TypeRegistry& Global();

    // Throws engine::InvalidOperationException when the base already has another type under
    // the name, or the type under another name.
    template <class Base, class Derived>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Base, Derived>, "Derived must derive from Base");
        static_assert(std::is_polymorphic_v<Base> && std::has_virtual_destructor_v<Base>,
                      "a polymorphic base needs a virtual destructor");
        static_assert(JsonRecord<Derived>, "a registered type must be a record (Fields) so that \"$type\" can go first");
        Add(typeid(Base), Entry{&typeid(Derived), std::move(name), &Create<Base, Derived>, &Read<Base, Derived>,
                                &Write<Base, Derived>, &Equal<Base, Derived>});
    }

    const Entry* FindByName(const std::type_info& base, std::string_view name) const;
    const Entry* FindByType(const std::type_info& base, const std::type_info& type) const;

private:
    void Add(const std::type_info& base, Entry entry);

    template <class Base, class Derived>
    static void* Create() {
        return static_cast<Base*>(new Derived());
    }
    template <class Base, class Derived>
    static void Read(const JsonValue& json, void* object, JsonReadContext& ctx) {
        ReadValue(json, static_cast<Derived&>(*static_cast<Base*>(object)), ctx);
    }
    template <class Base, class Derived>
    static void Write(const void* object, std::string_view name, JsonWriter& writer) {
        const Derived& value = static_cast<const Derived&>(*static_cast<const Base*>(object));
        // A converter for the derived type writes it whole, without "$type".
        if (const JsonConverter* c = writer.Settings().FindConverter(TypeOf<Derived>()); c && c->CanWrite()) {
            c->WriteJson(writer, &value, TypeOf<Derived>());
            return;
        }
        writer.StartObject();
        if (writer.Settings().typeNames == JsonTypeNameHandling::Auto) {
            writer.Key("$type");
            writer.String(name);
        }
        detail::WriteFields(value, writer);
        writer.EndObject();
    }
    template <class Base, class Derived>
    static bool Equal(const void* a, const void* b) {
        return ValuesEqual<Derived>(static_cast<const Derived&>(*static_cast<const Base*>(a)),
                                    static_cast<const Derived&>(*static_cast<const Base*>(b)));
    }

    mutable std::shared_mutex mutex_;
    // Per base: its entries, few enough to search in order. Entries never move once added.
    std::unordered_map<std::type_index, std::vector<std::unique_ptr<Entry>>> bases_;
};

}  // namespace engine::json
