#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace plyfold {

class ListExtensions {
public:
    // True for a missing or empty list.
    template <class T>
    static bool IsEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <class T>
    static bool IsEmpty(const std::vector<T>& list) {
        return list.empty();
    }

    // Exchanges two items; an index outside the list throws std::out_of_range.
    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        using std::swap;
        swap(list.at(Index(indexA)), list.at(Index(indexB)));
    }

    // Swap(list, i, newIndexs[i]) for i from 0 upward: successive swaps, not a permutation
    // applied at once ((a, b, c) with (2, 0, 1) becomes (b, a, c)).
    template <class T>
    static void Reindex(std::vector<T>& list, std::span<const int> newIndexs) {
        for (size_t i = 0; i < newIndexs.size(); ++i) Swap(list, static_cast<int>(i), newIndexs[i]);
    }

    // The item at a uniformly drawn index. It draws from a generator of its own, not the shared
    // one of RandomUtil, seeded once from the clock; an empty list throws std::out_of_range.
    template <class T>
    static const T& RandomItem(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("RandomItem of an empty list");
        return list[RandomIndex(list.size())];
    }

private:
    static size_t Index(int index) {
        if (index < 0) throw std::out_of_range("negative list index");
        return static_cast<size_t>(index);
    }
    static size_t RandomIndex(size_t count);
};

}  // namespace plyfold
