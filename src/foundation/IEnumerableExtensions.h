#pragma once

#include <compare>
#include <concepts>
#include <functional>
#include <ostream>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Exception.h"
#include "engine/core/OrderedMap.h"
#include "foundation/InvariantNumber.h"
#include "foundation/NoneOr.h"

namespace plyfold {

// Searches, grouping and log texts over sequences (any forward range).
class IEnumerableExtensions {
public:
    // The first item whose key is the largest: a later item replaces the best only when its key
    // compares greater. None for an empty sequence. `comparer(a, b)` answers like <=> (anything
    // comparable with 0); the key type's own ordering by default.
    template <std::ranges::forward_range R, class Selector, class Comparer = std::compare_three_way>
    static NoneOr<std::ranges::range_value_t<R>> MaxByOrDefault(const R& source, Selector selector,
                                                                 Comparer comparer = {}) {
        return BestBy(source, selector, comparer, [](const auto& order) { return order > 0; });
    }

    // The first item whose key is the smallest (replaced only by a strictly smaller key).
    template <std::ranges::forward_range R, class Selector, class Comparer = std::compare_three_way>
    static NoneOr<std::ranges::range_value_t<R>> MinByOrDefault(const R& source, Selector selector,
                                                                 Comparer comparer = {}) {
        return BestBy(source, selector, comparer, [](const auto& order) { return order < 0; });
    }

    // Each key to the list of the values of the items with that key: values in input order, keys
    // in order of first appearance.
    template <std::ranges::input_range R, class KeyFunc, class ValueFunc>
    static auto ToDictionaryOfList(const R& ienumerable, KeyFunc keyFunc, ValueFunc valueFunc) {
        using Item = std::ranges::range_reference_t<const R>;
        using Key = std::remove_cvref_t<std::invoke_result_t<KeyFunc&, Item>>;
        using Value = std::remove_cvref_t<std::invoke_result_t<ValueFunc&, Item>>;
        engine::OrderedMap<Key, std::vector<Value>> groups;
        for (const auto& item : ienumerable) groups[keyFunc(item)].push_back(valueFunc(item));
        return groups;
    }

    // The items' texts joined with `delimiter` between them (none after the last); the empty text
    // for an empty sequence. An item's text is toString(item) when given, else its own text form
    // (see TextOf).
    template <std::ranges::input_range R>
    static std::string ToPrettyString(const R& self, std::string_view delimiter = " ") {
        return ToPrettyString(self, delimiter, [](const auto& item) { return TextOf(item); });
    }

    template <std::ranges::input_range R, class ToString>
        requires std::invocable<ToString&, std::ranges::range_reference_t<const R>>
    static std::string ToPrettyString(const R& self, std::string_view delimiter, ToString toString) {
        std::string text;
        bool first = true;
        for (const auto& item : self) {
            if (!first) text.append(delimiter);
            first = false;
            text.append(std::string(toString(item)));
        }
        return text;
    }

    // Each item's text by stringFunc followed by one blank, the last one included.
    template <std::ranges::input_range R, class StringFunc>
        requires std::invocable<StringFunc&, std::ranges::range_reference_t<const R>>
    static std::string ToPrettyString(const R& self, StringFunc stringFunc) {
        std::string text;
        for (const auto& item : self) {
            text.append(std::string(stringFunc(item)));
            text += ' ';
        }
        return text;
    }

    // The text form of one item for logs: texts as they are, "True"/"False", numbers in the
    // invariant culture, member names of described enumerations, big integers in decimal, and
    // whatever a ToString() member or an operator<< gives for other types.
    template <class T>
    static std::string TextOf(const T& item) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(item));
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, item);
        } else if constexpr (std::is_same_v<T, bool>) {
            return item ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            return InvariantNumber::ToText(item);
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(item);
        } else if constexpr (engine::DescribedEnum<T>) {
            return engine::Enum::GetName(item);
        } else if constexpr (requires { { item.ToString() } -> std::convertible_to<std::string>; }) {
            return item.ToString();
        } else {
            std::ostringstream out;
            out << item;
            return out.str();
        }
    }

private:
    // Selectors that can be missing: function pointers and empty std::functions.
    template <class S>
    struct Nullable : std::bool_constant<std::is_pointer_v<S> || std::is_member_pointer_v<S>> {};
    template <class Signature>
    struct Nullable<std::function<Signature>> : std::true_type {};

    template <class R, class Selector, class Comparer, class Better>
    static NoneOr<std::ranges::range_value_t<R>> BestBy(const R& source, Selector& selector, Comparer& comparer,
                                                        Better better) {
        if constexpr (Nullable<Selector>::value) {
            if (!selector) throw engine::ArgumentException("Value cannot be null. (Parameter 'selector')");
        }
        using Result = NoneOr<std::ranges::range_value_t<R>>;
        auto it = std::ranges::begin(source);
        const auto end = std::ranges::end(source);
        if (it == end) return Result{};
        auto best = it;
        auto bestKey = std::invoke(selector, *it);
        for (++it; it != end; ++it) {
            auto key = std::invoke(selector, *it);
            if (better(comparer(key, bestKey))) {
                best = it;
                bestKey = std::move(key);
            }
        }
        return Result{*best};
    }
};

}  // namespace plyfold
