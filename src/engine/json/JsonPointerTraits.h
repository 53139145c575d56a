/*
 * Lets unique_ptr and shared_ptr members take part in JSON reading, writing and comparing, through
 * helpers that both pointer kinds share. Each helper compares the object's run-time type with the
 * declared type B. When they match, the work goes to the ordinary traits of B. When they differ,
 * it goes to the functions of the TypeRegistry entry found for that pair. On reading, ReadPointer
 * first decides which object to fill, then ReadPointee fills it.
 */
#pragma once

#include "engine/json/JsonSerializationException.h"
#include "engine/json/JsonTraits.h"
#include "engine/json/TypeRegistry.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine::json {

// Owning pointers: the pointee, or JSON null for none. For a polymorphic pointee whose run-time
// type is not the declared one, the object carries "$type" first, naming the type as the
// TypeRegistry has it for the declared base (with type names Auto). Reading a "$type" not
// registered for the declared base is an error; an existing pointee of the type the JSON names
// (or, without "$type", of any type) is filled in place; otherwise a new object is made.
// Equal compares the pointees.

namespace detail {

std::string TypeNameOf(const std::type_info& type);

template <class B>
[[noreturn]] void FailUnregistered(const std::type_info& type) {
    JsonReadContext::Fail("The type '" + TypeNameOf(type) + "' is not registered for '" + std::string(TypeName<B>()) + "'.");
}

// Fills an object that already exists, so the type that counts here is the object's own and not
// the JSON's. ReadPointer has settled any "$type" before calling this.
template <class B>
void ReadPointee(const JsonValue& json, B& object, JsonReadContext& ctx) {
    if constexpr (std::is_polymorphic_v<B>) {
        if (typeid(object) != typeid(B)) {
            const TypeRegistry::Entry* entry = TypeRegistry::Global().FindByType(typeid(B), typeid(object));
            if (!entry) FailUnregistered<B>(typeid(object));
            // The entry receives the address of the B part of the object as void*, so its
            // functions have to start from a B pointer before going to the derived type.
            entry->read(json, static_cast<void*>(&object), ctx);
            return;
        }
    }
    // An abstract B has no objects of exactly its own type, so the branch above has already
    // handled them. The test keeps ReadValue from being instantiated for such a B.
    if constexpr (!std::is_abstract_v<B>) ReadValue(json, object, ctx);
}

// Returns the entry that "$type" names, or null when the JSON leaves the type open. Null is not an
// error here: ReadPointer then keeps the existing pointee or makes a plain B.
template <class B>
const TypeRegistry::Entry* StoredType(const JsonValue& json, JsonReadContext& ctx) {
    if (ctx.Settings().typeNames != JsonTypeNameHandling::Auto || !json.IsObject()) return nullptr;
    auto members = json.Members();
    // Only the first member is looked at, so a "$type" placed later does not select a type.
    if (members.empty() || members[0].Name() != "$type") return nullptr;
    const JsonValue& name = members[0].value;
    if (!name.IsString()) JsonReadContext::Fail("\"$type\" must be a string.");
    const TypeRegistry::Entry* entry = TypeRegistry::Global().FindByName(typeid(B), name.GetString());
    // The message quotes at most 200 bytes of the name, which keeps a huge string in the input out
    // of the error text.
    if (!entry)
        JsonReadContext::Fail("Type specified in JSON '" + std::string(name.GetString().substr(0, 200)) +
                              "' is not registered for '" + std::string(TypeName<B>()) + "'.");
    return entry;
}

// P is the smart pointer and B its declared pointee.
template <class P, class B>
void ReadPointer(const JsonValue& json, P& pointer, JsonReadContext& ctx) {
    if (json.IsNull()) {
        pointer.reset();
        return;
    }
    const TypeRegistry::Entry* entry = nullptr;
    if constexpr (std::is_polymorphic_v<B>) entry = StoredType<B>(json, ctx);
    if (pointer) {
        const B& current = *pointer;
        // With no entry, any existing pointee is reused. With one, the run-time types must match
        // exactly: a pointee of a type derived from the named one is replaced, not filled.
        if (!entry || typeid(current) == *entry->type) {
            ReadPointee(json, *pointer, ctx);
            return;
        }
    }
    P fresh;
    if (entry) {
        // Both pointer kinds built here delete through B*, so a B with registered derived types
        // needs a virtual destructor.
        fresh = P(static_cast<B*>(entry->create()));
    } else if constexpr (std::is_abstract_v<B>) {
        JsonReadContext::Fail("'" + std::string(TypeName<B>()) + "' is abstract and the JSON names no \"$type\".");
    } else if constexpr (std::is_same_v<P, std::shared_ptr<B>>) {
        fresh = std::make_shared<B>();  // one allocation for the object and its count
    } else {
        fresh = P(new B());
    }
    ReadPointee(json, *fresh, ctx);
    // The new object is handed over only after it has been read. If ReadPointee throws, fresh is
    // destroyed and the caller's pointer still holds what it held before.
    pointer = std::move(fresh);
}

// An object of exactly type B is written without a type name. One of a derived type goes through
// its entry, which is given the registered name to write along with the members.
template <class B>
void WritePointee(const B* object, JsonWriter& writer) {
    if (!object) return writer.Null();
    if constexpr (std::is_polymorphic_v<B>) {
        if (typeid(*object) != typeid(B)) {
            const TypeRegistry::Entry* entry = TypeRegistry::Global().FindByType(typeid(B), typeid(*object));
            if (!entry)
                throw JsonSerializationException("The type '" + TypeNameOf(typeid(*object)) + "' is not registered for '" +
                                                 std::string(TypeName<B>()) + "' and cannot be written.");
            entry->write(static_cast<const void*>(object), entry->name, writer);
            return;
        }
    }
    if constexpr (!std::is_abstract_v<B>) WriteValue(*object, writer);
}

// Two null pointers, or two pointers to one object, are equal without a look at the contents. One
// null against an object is unequal.
template <class B>
bool PointeesEqual(const B* a, const B* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    if constexpr (std::is_polymorphic_v<B>) {
        // Needed before the call through the entry below, which gets both objects as void* and is
        // chosen by the type of the first alone.
        if (typeid(*a) != typeid(*b)) return false;
        if (typeid(*a) != typeid(B)) {
            const TypeRegistry::Entry* entry = TypeRegistry::Global().FindByType(typeid(B), typeid(*a));
            if (!entry)
                throw JsonSerializationException("The type '" + TypeNameOf(typeid(*a)) + "' is not registered for '" +
                                                 std::string(TypeName<B>()) + "' and cannot be compared.");
            return entry->equal(static_cast<const void*>(a), static_cast<const void*>(b));
        }
    }
    if constexpr (!std::is_abstract_v<B>)
        return ValuesEqual<B>(*a, *b);
    else
        return false;
}

}  // namespace detail

template <class T>
struct JsonTraits<std::unique_ptr<T>> {
    static void Write(const std::unique_ptr<T>& value, JsonWriter& writer) { detail::WritePointee<T>(value.get(), writer); }
    static void Read(const JsonValue& json, std::unique_ptr<T>& value, JsonReadContext& ctx) {
        detail::ReadPointer<std::unique_ptr<T>, T>(json, value, ctx);
    }
    static bool Equal(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return detail::PointeesEqual<T>(a.get(), b.get()); }
};

template <class T>
struct JsonTraits<std::shared_ptr<T>> {
    static void Write(const std::shared_ptr<T>& value, JsonWriter& writer) { detail::WritePointee<T>(value.get(), writer); }
    static void Read(const JsonValue& json, std::shared_ptr<T>& value, JsonReadContext& ctx) {
        detail::ReadPointer<std::shared_ptr<T>, T>(json, value, ctx);
    }
    static bool Equal(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) { return detail::PointeesEqual<T>(a.get(), b.get()); }
};

}  // namespace engine::json
