/*
 * Keeps one process-wide table of described types and finds their members by name, nearest
 * declaration first. Register creates the entry that its caller fills in, and Find reads it back.
 * Lookups on an object share FindIn, which climbs through Base, while lookups on a type follow the
 * base links without needing an instance. The table has no lock, so registrations must not overlap
 * with lookups.
 */
#include "engine/core/Reflection.h"

#include <unordered_map>

namespace engine {

namespace {

std::unordered_map<std::type_index, Reflection::TypeInfo>& Registry() {
    // Built on first use so that registrations from static initialisers of any file find it.
    static std::unordered_map<std::type_index, Reflection::TypeInfo> registry;
    return registry;
}

// Walks the type and, when inherited, its base classes; `members` picks the member table.
template <class Info, class Members>
const Info* FindIn(Reflection::ObjectRef& object, std::string_view name, bool inherited, Members members) {
    // The walk uses a copy, so a miss leaves the caller's reference alone. On a hit the reference
    // is moved to the part of the object whose type declares the member, so that pointer and
    // member info belong together.
    Reflection::ObjectRef current = object;
    while (current) {
        const Reflection::TypeInfo* type = Reflection::Find(current.type);
        if (type == nullptr) return nullptr;
        const auto& table = type->*members;
        auto it = table.find(name);
        if (it != table.end()) {
            object = current;
            return &it->second;
        }
        if (!inherited) return nullptr;
        current = Reflection::Base(current);
    }
    return nullptr;
}

}  // namespace

// A name that carries only attributes counts as declared too.
bool Reflection::TypeInfo::DeclaresMember(std::string_view name) const {
    return fields.find(name) != fields.end() || properties.find(name) != properties.end() ||
           methods.find(name) != methods.end() || attributes.find(name) != attributes.end();
}

Reflection::TypeInfo& Reflection::Register(std::type_index type) {
    // Registering a type again returns the existing entry, so its description can be added to in
    // several steps. Rehashing does not move the map's elements, so the returned reference
    // outlives later registrations.
    auto [it, added] = Registry().try_emplace(type);
    if (added) it->second.type = type;
    return it->second;
}

const Reflection::TypeInfo* Reflection::Find(std::type_index type) {
    auto& registry = Registry();
    auto it = registry.find(type);
    return it == registry.end() ? nullptr : &it->second;
}

Reflection::ObjectRef Reflection::Base(ObjectRef object) {
    const TypeInfo* type = Find(object.type);
    // An empty result ends the walk in FindIn. The null test also keeps toBase from being called
    // without an object.
    if (type == nullptr || !type->base || object.ptr == nullptr) return {};
    // The pointer goes through toBase because a base part may lie at a different address than the
    // whole object.
    return {type->toBase(object.ptr), *type->base};
}

const Reflection::FieldInfo* Reflection::FindField(ObjectRef& object, std::string_view name, bool inherited) {
    return FindIn<FieldInfo>(object, name, inherited, &TypeInfo::fields);
}

const Reflection::PropertyInfo* Reflection::FindProperty(ObjectRef& object, std::string_view name, bool inherited) {
    return FindIn<PropertyInfo>(object, name, inherited, &TypeInfo::properties);
}

const Reflection::MethodInfo* Reflection::FindMethod(ObjectRef& object, std::string_view name, bool inherited) {
    return FindIn<MethodInfo>(object, name, inherited, &TypeInfo::methods);
}

const Reflection::FieldInfo* Reflection::FindField(std::type_index type, std::string_view name, bool inherited) {
    for (const TypeInfo* info = Find(type); info != nullptr; info = info->base ? Find(*info->base) : nullptr) {
        auto it = info->fields.find(name);
        if (it != info->fields.end()) return &it->second;
        // Without inheritance the search stops after the type itself.
        if (!inherited) break;
    }
    return nullptr;
}

// The nearest type that declares the member decides. If it holds no attributes for it, the result
// is an empty list, even when a base has some under the same name; null means that no registered
// type on the chain declares the member.
const std::vector<std::any>* Reflection::FindAttributes(std::type_index type, std::string_view member) {
    static const std::vector<std::any> none;
    for (const TypeInfo* info = Find(type); info != nullptr; info = info->base ? Find(*info->base) : nullptr) {
        if (!info->DeclaresMember(member)) continue;
        auto it = info->attributes.find(member);
        return it == info->attributes.end() ? &none : &it->second;
    }
    return nullptr;
}

}  // namespace engine
