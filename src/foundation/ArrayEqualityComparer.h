#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace plyfold {

// Element-wise equality and hashing of arrays (the game version compares and hashes its parts
// this way). A missing array is a null pointer.
template <class T>
class ArrayEqualityComparer {
public:
    static const ArrayEqualityComparer& Default() {
        static const ArrayEqualityComparer instance;
        return instance;
    }

    // The default equality of T.
    static constexpr std::equal_to<T> elementComparer{};

    // True for the same array or two missing ones; false when one is missing or the lengths
    // differ; otherwise whether every pair of elements at equal positions is equal.
    bool Equals(const std::vector<T>* first, const std::vector<T>* second) const {
        if (first == second) return true;
        if (first == nullptr || second == nullptr) return false;
        return Equals(*first, *second);
    }
    bool Equals(const std::vector<T>& first, const std::vector<T>& second) const {
        if (first.size() != second.size()) return false;
        for (size_t i = 0; i < first.size(); ++i)
            if (!elementComparer(first[i], second[i])) return false;
        return true;
    }

    // 0 for a missing array; otherwise h = 17, then h = h * 31 + hash(element) for each element,
    // in wrapping 32-bit arithmetic. Integers of up to 32 bits hash to their own value.
    int32_t GetHashCode(const std::vector<T>* array) const { return array == nullptr ? 0 : GetHashCode(*array); }
    int32_t GetHashCode(const std::vector<T>& array) const {
        uint32_t h = 17;
        for (const T& element : array) h = h * 31u + ElementHash(element);
        return static_cast<int32_t>(h);
    }

private:
    static uint32_t ElementHash(const T& element) {
        if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
            return static_cast<uint32_t>(element);
        } else {
            return static_cast<uint32_t>(std::hash<T>{}(element));
        }
    }
};

}  // namespace plyfold
