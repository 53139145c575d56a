#pragma once

#include <cstddef>
#include <cstdint>
#include <ranges>
#include <utility>

namespace plyfold {

class ArrayUtil {
public:
    // The element at `index`, or `defaultValue` when the index is below 0 or not below the length.
    template <std::ranges::random_access_range R>
        requires std::ranges::sized_range<R>
    static std::ranges::range_value_t<R> ElementAtSafe(const R& self, int64_t index,
                                                       std::ranges::range_value_t<R> defaultValue = {}) {
        if (index < 0 || static_cast<uint64_t>(index) >= static_cast<uint64_t>(std::ranges::size(self)))
            return defaultValue;
        return std::ranges::begin(self)[static_cast<std::ranges::range_difference_t<R>>(index)];
    }

    // The same, and `defaultValue` for a missing array.
    template <std::ranges::random_access_range R>
        requires std::ranges::sized_range<R>
    static std::ranges::range_value_t<R> ElementAtSafe(const R* self, int64_t index,
                                                       std::ranges::range_value_t<R> defaultValue = {}) {
        if (self == nullptr) return defaultValue;
        return ElementAtSafe(*self, index, std::move(defaultValue));
    }
};

}  // namespace plyfold
