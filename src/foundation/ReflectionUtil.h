#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Reflection.h"

namespace plyfold {

// Fields and properties by name and by dotted path ("a.b"), over engine::Reflection: only
// registered members are found, fields held by value are walked into.
class ReflectionUtil {
public:
    // The value of the first field of that name in the object's class and then its base classes;
    // none when no class has one.
    static std::any GetFieldValue(engine::Reflection::ObjectRef source, std::string_view name);
    // The same for a property (none also for a property without a getter).
    static std::any GetPropertyValue(engine::Reflection::ObjectRef source, std::string_view name);
    // Sets the property at every level of the class chain that sees one (its own or inherited):
    // a property visible at several levels is set once per level.
    static void SetPropertyValue(engine::Reflection::ObjectRef source, std::string_view name, const std::any& value);

    // The field at the end of the path, each name looked up on the type of the previous field,
    // starting from the source's class; none as soon as a name is missing. Remembered per class
    // and path for the whole run.
    static const engine::Reflection::FieldInfo* GetFieldInfoFromPath(engine::Reflection::ObjectRef source,
                                                                     std::string_view path);

    // Walks the path from `source`: each name is looked up on `baseType`; a missing one sets
    // `baseType` to none and gives none; otherwise `baseType` becomes the field's type. The result
    // is the value of the last field.
    static std::any GetFieldValueFromPath(engine::Reflection::ObjectRef source, std::optional<std::type_index>& baseType,
                                          std::string_view path);

    // The object that holds the path's last field: each name but the last leads into the field of
    // that name. An empty reference when one of those names is missing.
    static engine::Reflection::ObjectRef GetParentObject(std::string_view path, engine::Reflection::ObjectRef obj);

    // The registered names of a chain of member selections joined by ".":
    // GetFieldPath(&Outer::inner, &Inner::value) is "inner.value". A member that is not registered
    // throws engine::ArgumentException.
    template <class... MemberPointers>
    static std::string GetFieldPath(MemberPointers... members) {
        std::string path;
        (AppendName(path, members), ...);
        return path;
    }

    template <class T>
    static std::any GetFieldValue(const T& source, std::string_view name) {
        return GetFieldValue(engine::Reflection::Ref(source), name);
    }
    template <class T>
    static std::any GetPropertyValue(const T& source, std::string_view name) {
        return GetPropertyValue(engine::Reflection::Ref(source), name);
    }
    template <class T>
    static void SetPropertyValue(T& source, std::string_view name, const std::any& value) {
        SetPropertyValue(engine::Reflection::Ref(source), name, value);
    }

private:
    template <class M, class T>
    static void AppendName(std::string& path, M T::*member) {
        const std::string* name = NameOf(typeid(T), std::any(member));
        if (name == nullptr) throw engine::ArgumentException("The selected member is not registered.");
        if (!path.empty()) path += '.';
        path += *name;
    }

    static const std::string* NameOf(std::type_index type, const std::any& member);
};

}  // namespace plyfold
