#pragma once

namespace engine::rx {

// Two consecutive values of a stream (Pairwise).
template <class T>
struct Pair {
    T previous;
    T current;
    friend bool operator==(const Pair&, const Pair&) = default;
};

}  // namespace engine::rx
