#pragma once

#include "engine/core/EnumInfo.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine::json {

// What a type offers to converters that serve a whole family of types (every reactive value,
// every dictionary, every data asset): base classes or interfaces the converter works through
// (JsonType::As), and plain tag types it tests for (JsonType::Has). Specialise, for example
//     template <class T> struct engine::json::JsonViews<PlyfoldReactiveProperty<T>> {
//         using type = JsonViewList<IGenericReactiveProperty>; };
template <class... Views>
struct JsonViewList {};
template <class T>
struct JsonViews {
    using type = JsonViewList<>;
};

// Enumerations seen at run time, for converters that read or write any enumeration.
struct JsonEnumInfo {
    size_t size;  // bytes of the underlying type
    bool isSigned;
    int64_t (*get)(const void* value);   // the value's bits (unsigned 64-bit values wrap)
    void (*set)(void* value, int64_t bits);
    // Described enumerations (engine/core/EnumInfo.h) only, else null: names and values of the
    // members in declaration order.
    const std::vector<std::string_view>* (*names)();
    int64_t (*valueAt)(size_t index);
};

// Readable name of a type, for messages ("plyfold::QuestData", "int").
template <class T>
consteval std::string_view TypeName() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else {
        std::string_view text = __PRETTY_FUNCTION__;
        size_t start = text.find("T = ") + 4;
        size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.rfind(']');
        return text.substr(start, end - start);
    }
}

// The run-time identity of a type that is read or written: what a converter's CanConvert sees.
// One constant per type; it also carries a small dense number by which each settings object
// caches its converter lookup.
class JsonType {
public:
    using ViewFn = bool (*)(const void* object, const std::type_info& view, const void** out);

    constexpr JsonType(const std::type_info& info, std::string_view name, const JsonEnumInfo* enumInfo, ViewFn views)
        : info_(&info), name_(name), enum_(enumInfo), views_(views) {}
    JsonType(const JsonType&) = delete;
    JsonType& operator=(const JsonType&) = delete;

    const std::type_info& Info() const { return *info_; }
    std::string_view Name() const { return name_; }
    template <class T>
    bool Is() const {
        return *info_ == typeid(T);
    }
    bool IsEnum() const { return enum_ != nullptr; }
    const JsonEnumInfo* Enum() const { return enum_; }

    // The type lists View in its JsonViews.
    template <class View>
    bool Has() const {
        const void* out = nullptr;
        return views_ && views_(nullptr, typeid(View), &out);
    }
    // An object of this type seen as one of its JsonViews bases; null when it lists no such base.
    template <class View>
    View* As(void* object) const {
        return const_cast<View*>(As<View>(static_cast<const void*>(object)));
    }
    template <class View>
    const View* As(const void* object) const {
        const void* out = nullptr;
        if (!views_ || !views_(object, typeid(View), &out)) return nullptr;
        return static_cast<const View*>(out);
    }

    uint32_t Index() const {
        uint32_t i = index_.load(std::memory_order_relaxed);
        return i ? i - 1 : AssignIndex();
    }

private:
    uint32_t AssignIndex() const;

    const std::type_info* info_;
    std::string_view name_;
    const JsonEnumInfo* enum_;
    ViewFn views_;
    mutable std::atomic<uint32_t> index_{0};  // dense number + 1; 0 until first asked
};

namespace detail {

template <class T, class View>
const void* ViewCast(const void* object) {
    if constexpr (std::is_base_of_v<View, T>)
        return object ? static_cast<const View*>(static_cast<const T*>(object)) : nullptr;
    else
        return nullptr;  // a tag
}

template <class T, class... Views>
bool ViewOf(const void* object, const std::type_info& view, const void** out) {
    bool found = false;
    ((!found && view == typeid(Views) ? (found = true, *out = ViewCast<T, Views>(object), 0) : 0), ...);
    return found;
}

template <class T, class List>
struct ViewsOf;
template <class T>
struct ViewsOf<T, JsonViewList<>> {
    static constexpr JsonType::ViewFn fn = nullptr;
};
template <class T, class... Views>
struct ViewsOf<T, JsonViewList<Views...>> {
    static constexpr JsonType::ViewFn fn = &ViewOf<T, Views...>;
};

template <class E>
constexpr JsonEnumInfo MakeEnumInfo() {
    using U = std::underlying_type_t<E>;
    JsonEnumInfo info{sizeof(U), std::is_signed_v<U>,
                      +[](const void* v) { return static_cast<int64_t>(static_cast<U>(*static_cast<const E*>(v))); },
                      +[](void* v, int64_t bits) { *static_cast<E*>(v) = static_cast<E>(static_cast<U>(bits)); },
                      nullptr, nullptr};
    if constexpr (DescribedEnum<E>) {
        info.names = +[]() { return &Enum::Names<E>(); };
        info.valueAt = +[](size_t i) { return static_cast<int64_t>(static_cast<U>(Enum::Values<E>()[i])); };
    }
    return info;
}

template <class E>
inline constexpr JsonEnumInfo kEnumInfo = MakeEnumInfo<E>();

template <class T>
constexpr const JsonEnumInfo* EnumInfoOf() {
    if constexpr (std::is_enum_v<T>)
        return &kEnumInfo<T>;
    else
        return nullptr;
}

template <class T>
inline constinit JsonType kTypeOf{typeid(T), TypeName<T>(), EnumInfoOf<T>(), ViewsOf<T, typename JsonViews<T>::type>::fn};

}  // namespace detail

template <class T>
const JsonType& TypeOf() {
    return detail::kTypeOf<std::remove_cv_t<T>>;
}

}  // namespace engine::json
