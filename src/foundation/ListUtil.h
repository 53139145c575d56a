#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace plyfold {

class ListUtil {
public:
    // Appends default items until the list has more than `index` items, then stores `t` there.
    // A negative index throws std::out_of_range.
    template <class T>
    static void AddOrSet(std::vector<T>& self, int index, T t) {
        if (index < 0) throw std::out_of_range("AddOrSet: negative index");
        const auto at = static_cast<size_t>(index);
        if (self.size() <= at) self.resize(at + 1);
        self[at] = std::move(t);
    }

    // The pairs of consecutive items in order and, with `loop`, the closing pair (last, first);
    // a single item with `loop` gives (p0, p0), an empty list no pairs.
    template <class T>
    static std::vector<std::pair<T, T>> GetAllPairs(const std::vector<T>& points, bool loop = true) {
        std::vector<std::pair<T, T>> pairs;
        if (points.empty()) return pairs;
        for (size_t i = 0; i + 1 < points.size(); ++i) pairs.emplace_back(points[i], points[i + 1]);
        if (loop) pairs.emplace_back(points.back(), points.front());
        return pairs;
    }
};

}  // namespace plyfold
