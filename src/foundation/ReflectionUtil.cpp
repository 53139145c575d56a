/*
 * Reads and writes members by name through the engine's registered class descriptions, and follows
 * dotted paths from field to field. A name that is not found gives an empty value, a null pointer
 * or an empty reference, and a write to it does nothing. Paths are resolved either on declared
 * types alone, with the answers cached, or on a live object.
 */
#include "foundation/ReflectionUtil.h"

#include <vector>

namespace plyfold {

namespace {

using engine::Reflection;

// "a.b" gives "a" and "b"; an empty path gives one empty name, so the result is never empty. The
// names are views into the path, whose characters must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    size_t start = 0;
    while (true) {
        size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) {
            names.push_back(path.substr(start));
            return names;
        }
        names.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
}

// The value of a field found on the object's class chain, and the object it holds (for fields of
// registered classes the next name of a path is looked up in).
struct FieldValue {
    std::any value;
    Reflection::ObjectRef object;
};

FieldValue ReadField(Reflection::ObjectRef source, std::string_view name) {
    const Reflection::FieldInfo* field = Reflection::FindField(source, name, true);
    if (field == nullptr) return {};
    return {field->get(source.ptr), {field->address(source.ptr), field->fieldType}};
}

}  // namespace

std::any ReflectionUtil::GetFieldValue(Reflection::ObjectRef source, std::string_view name) {
    return ReadField(source, name).value;
}

std::any ReflectionUtil::GetPropertyValue(Reflection::ObjectRef source, std::string_view name) {
    const Reflection::PropertyInfo* property = Reflection::FindProperty(source, name, true);
    if (property == nullptr || !property->get) return {};
    return property->get(source.ptr);
}

// Walks from the object's class up through its bases and does not stop at the first hit: the
// setter runs once for each level from which the lookup finds the property, so it may run
// repeatedly with the same value.
void ReflectionUtil::SetPropertyValue(Reflection::ObjectRef source, std::string_view name, const std::any& value) {
    for (Reflection::ObjectRef level = source; level; level = Reflection::Base(level)) {
        Reflection::ObjectRef holder = level;
        const Reflection::PropertyInfo* property = Reflection::FindProperty(holder, name, true);
        if (property != nullptr && property->set) property->set(holder.ptr, value);
    }
}

const Reflection::FieldInfo* ReflectionUtil::GetFieldInfoFromPath(Reflection::ObjectRef source, std::string_view path) {
    // Keyed by class, not by object: the answer depends only on the class, and an object's address
    // may later be reused by another object of another class.
    static std::map<std::pair<std::type_index, std::string>, const Reflection::FieldInfo*> s_FieldInfoFromPaths;
    auto key = std::make_pair(source.type, std::string(path));
    if (auto it = s_FieldInfoFromPaths.find(key); it != s_FieldInfoFromPaths.end()) return it->second;
    // A failed lookup is cached as nullptr too, so a path asked for before its class is registered
    // stays unresolved. The cached pointers require field records to keep their addresses.
    const Reflection::FieldInfo* field = nullptr;
    std::type_index type = source.type;
    for (std::string_view name : SplitPath(path)) {
        field = Reflection::FindField(type, name, true);
        if (field == nullptr) break;
        type = field->fieldType;
    }
    s_FieldInfoFromPaths.emplace(std::move(key), field);
    return field;
}

// The caller sets baseType to the class to start from. Each step moves it to the found field's
// declared type, so on success it describes the returned value; an unknown name resets it, which
// tells a bad path from a field whose value is empty.
std::any ReflectionUtil::GetFieldValueFromPath(Reflection::ObjectRef source, std::optional<std::type_index>& baseType,
                                               std::string_view path) {
    std::any value;
    for (std::string_view name : SplitPath(path)) {
        const Reflection::FieldInfo* field = baseType ? Reflection::FindField(*baseType, name, true) : nullptr;
        if (field == nullptr) {
            baseType.reset();
            return {};
        }
        baseType = field->fieldType;
        FieldValue next = ReadField(source, name);
        value = std::move(next.value);
        source = next.object;
    }
    return value;
}

// For "a.b.c" this is the object held by b. The last name is not looked up, so a path of one name
// gives obj itself, even if no such field exists.
Reflection::ObjectRef ReflectionUtil::GetParentObject(std::string_view path, Reflection::ObjectRef obj) {
    std::vector<std::string_view> names = SplitPath(path);
    for (size_t i = 0; i + 1 < names.size(); ++i) {
        obj = ReadField(obj, names[i]).object;
        if (!obj) return {};
    }
    return obj;
}

// Asks each field on the class's own record whether it is the given member. The result points into
// that record rather than to a copy, hence the loop by reference.
const std::string* ReflectionUtil::NameOf(std::type_index type, const std::any& member) {
    const Reflection::TypeInfo* info = Reflection::Find(type);
    if (info == nullptr) return nullptr;
    for (const auto& [name, field] : info->fields)
        if (field.isMember(member)) return &field.name;
    return nullptr;
}

}  // namespace plyfold
