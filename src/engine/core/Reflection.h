#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Exception.h"

namespace engine {

// C++ keeps no names of members at run time. The few places that reach members by name (a
// developer command that calls an operation by name, the render-feature toggles that read a
// field, the attributes of the quality levels and of the localised text components) go through
// this registry instead: a class registers its base class and the fields, properties and
// operations that are looked up by name, and attributes (any value) on member names. Private
// members are registered from inside the class:
//
//     struct Feature : FeatureBase {
//         static void RegisterReflection() {
//             engine::Reflection::RegisterBase<Feature, FeatureBase>();
//             engine::Reflection::RegisterField("features", &Feature::features_);
//             engine::Reflection::RegisterMethod("Toggle", &Feature::Toggle);
//         }
//     };
//
// Only what was registered is found. Registration runs at start-up on the main thread; lookups
// take no lock.
class Reflection {
public:
    // An object seen through the registry: its address, taken as an object of `type`.
    struct ObjectRef {
        void* ptr = nullptr;
        std::type_index type = typeid(void);
        explicit operator bool() const { return ptr != nullptr; }
    };

    struct FieldInfo {
        std::string name;
        std::type_index declaringType = typeid(void);
        std::type_index fieldType = typeid(void);
        std::function<std::any(const void*)> get;
        std::function<void(void*, const std::any&)> set;
        std::function<void*(void*)> address;
        // True for the member pointer the field was registered with (wrapped in an any).
        std::function<bool(const std::any&)> isMember;
    };

    struct PropertyInfo {
        std::string name;
        std::type_index declaringType = typeid(void);
        std::type_index valueType = typeid(void);
        std::function<std::any(const void*)> get;
        std::function<void(void*, const std::any&)> set;  // empty for a read-only property
    };

    struct MethodInfo {
        std::string name;
        std::type_index declaringType = typeid(void);
        size_t parameterCount = 0;
        // Arguments must hold the parameters' exact (decayed) types; a wrong count or type throws
        // ArgumentException. The result is empty for an operation without one.
        std::function<std::any(void*, std::span<std::any>)> invoke;
    };

    struct TypeInfo {
        std::type_index type = typeid(void);
        std::optional<std::type_index> base;
        std::function<void*(void*)> toBase;
        std::map<std::string, FieldInfo, std::less<>> fields;
        std::map<std::string, PropertyInfo, std::less<>> properties;
        std::map<std::string, MethodInfo, std::less<>> methods;
        std::map<std::string, std::vector<std::any>, std::less<>> attributes;

        bool DeclaresMember(std::string_view name) const;
    };

    // --- Registration -------------------------------------------------------------------------

    template <class Derived, class Base>
    static void RegisterBase() {
        static_assert(std::is_base_of_v<Base, Derived> && !std::is_same_v<Base, Derived>);
        TypeInfo& info = Register(typeid(Derived));
        info.base = std::type_index(typeid(Base));
        info.toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<Derived*>(p)); };
        Register(typeid(Base));
    }

    template <class T, class M>
    static void RegisterField(std::string name, M T::*member) {
        static_assert(std::is_copy_constructible_v<M>, "fields read by name must be copyable");
        FieldInfo f;
        f.name = name;
        f.declaringType = typeid(T);
        f.fieldType = typeid(std::remove_cv_t<M>);
        f.get = [member](const void* p) -> std::any { return std::any(static_cast<const T*>(p)->*member); };
        f.set = [member, name](void* p, const std::any& value) {
            if constexpr (std::is_const_v<M>) {
                throw ArgumentException("Field '" + name + "' cannot be written.");
            } else {
                static_cast<T*>(p)->*member = Unbox<M>(value, name);
            }
        };
        f.address = [member](void* p) -> void* {
            return const_cast<std::remove_cv_t<M>*>(&(static_cast<T*>(p)->*member));
        };
        f.isMember = [member](const std::any& candidate) {
            const auto* pointer = std::any_cast<M T::*>(&candidate);
            return pointer != nullptr && *pointer == member;
        };
        Register(typeid(T)).fields[name] = std::move(f);
    }

    template <class T, class R>
    static void RegisterProperty(std::string name, R (T::*getter)() const) {
        PropertyInfo info = MakeProperty<T, R>(name, getter);
        Register(typeid(T)).properties[name] = std::move(info);
    }

    template <class T, class R, class P>
    static void RegisterProperty(std::string name, R (T::*getter)() const, void (T::*setter)(P)) {
        PropertyInfo info = MakeProperty<T, R>(name, getter);
        info.set = [setter, name](void* p, const std::any& value) {
            (static_cast<T*>(p)->*setter)(Unbox<std::decay_t<P>>(value, name));
        };
        Register(typeid(T)).properties[name] = std::move(info);
    }

    template <class T, class R, class... A>
    static void RegisterMethod(std::string name, R (T::*method)(A...)) {
        AddMethod<T, R, A...>(std::move(name), [method](void* p, auto&&... args) -> decltype(auto) {
            return (static_cast<T*>(p)->*method)(std::forward<decltype(args)>(args)...);
        });
    }

    template <class T, class R, class... A>
    static void RegisterMethod(std::string name, R (T::*method)(A...) const) {
        AddMethod<T, R, A...>(std::move(name), [method](void* p, auto&&... args) -> decltype(auto) {
            return (static_cast<const T*>(p)->*method)(std::forward<decltype(args)>(args)...);
        });
    }

    // An attribute on the member `member` of T (a field, property or operation name, or the name
    // of an enumeration member).
    template <class T, class A>
    static void RegisterAttribute(std::string member, A attribute) {
        Register(typeid(T)).attributes[member].emplace_back(std::move(attribute));
    }

    template <DescribedEnum E, class A>
    static void RegisterAttribute(E member, A attribute) {
        RegisterAttribute<E>(Enum::GetName(member), std::move(attribute));
    }

    // --- Lookup -------------------------------------------------------------------------------

    // The object seen as its dynamic type when that type is registered, else as its static type.
    template <class T>
    static ObjectRef Ref(T& object) {
        using U = std::remove_cv_t<T>;
        U* self = const_cast<U*>(std::addressof(object));
        if constexpr (std::is_polymorphic_v<U>) {
            std::type_index dynamic = typeid(object);
            if (dynamic != std::type_index(typeid(U)) && Find(dynamic) != nullptr)
                return {dynamic_cast<void*>(self), dynamic};
        }
        return {self, typeid(U)};
    }

    static const TypeInfo* Find(std::type_index type);

    // The same object seen as its registered base class; an empty reference when it has none.
    static ObjectRef Base(ObjectRef object);

    // Member lookups on the object's type only, or (inherited) on it and then each base class in
    // turn. When found, `object` is moved to the declaring type so the member's accessors apply.
    static const FieldInfo* FindField(ObjectRef& object, std::string_view name, bool inherited);
    static const PropertyInfo* FindProperty(ObjectRef& object, std::string_view name, bool inherited);
    static const MethodInfo* FindMethod(ObjectRef& object, std::string_view name, bool inherited);

    // The same for a type without an object.
    static const FieldInfo* FindField(std::type_index type, std::string_view name, bool inherited);

    // The attributes of the first member named `member` in the type and then its base classes;
    // none when no class of the chain declares such a member.
    static const std::vector<std::any>* FindAttributes(std::type_index type, std::string_view member);

    template <class A>
    static const A* FindAttribute(std::type_index type, std::string_view member) {
        const std::vector<std::any>* attributes = FindAttributes(type, member);
        if (attributes == nullptr) return nullptr;
        for (const std::any& a : *attributes)
            if (const A* found = std::any_cast<A>(&a)) return found;
        return nullptr;
    }

private:
    static TypeInfo& Register(std::type_index type);

    template <class M>
    static std::remove_cv_t<M> Unbox(const std::any& value, const std::string& member) {
        if (const auto* v = std::any_cast<std::remove_cv_t<M>>(&value)) return *v;
        throw ArgumentException("A value of another type cannot be stored into '" + member + "'.");
    }

    template <class T, class R>
    static PropertyInfo MakeProperty(std::string name, R (T::*getter)() const) {
        PropertyInfo info;
        info.name = std::move(name);
        info.declaringType = typeid(T);
        info.valueType = typeid(std::decay_t<R>);
        info.get = [getter](const void* p) -> std::any {
            return std::any(std::decay_t<R>((static_cast<const T*>(p)->*getter)()));
        };
        return info;
    }

    template <class A>
    static A Arg(std::any& value, const std::string& method) {
        auto* v = std::any_cast<std::decay_t<A>>(&value);
        if (v == nullptr) throw ArgumentException("An argument of '" + method + "' has the wrong type.");
        return static_cast<A>(*v);
    }

    template <class R, class... A, class Call, size_t... I>
    static std::any InvokeWith(const Call& call, void* p, std::span<std::any> args, const std::string& name,
                               std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            call(p, Arg<A>(args[I], name)...);
            return {};
        } else {
            return std::any(std::decay_t<R>(call(p, Arg<A>(args[I], name)...)));
        }
    }

    template <class T, class R, class... A, class Call>
    static void AddMethod(std::string name, Call call) {
        MethodInfo m;
        m.name = name;
        m.declaringType = typeid(T);
        m.parameterCount = sizeof...(A);
        m.invoke = [call, name](void* p, std::span<std::any> args) -> std::any {
            if (args.size() != sizeof...(A))
                throw ArgumentException("Parameter count mismatch calling '" + name + "'.");
            return InvokeWith<R, A...>(call, p, args, name, std::index_sequence_for<A...>{});
        };
        Register(typeid(T)).methods[name] = std::move(m);
    }
};

}  // namespace engine
