#pragma once

#include "engine/core/BigInteger.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace plyfold {

// An amount of one currency: a price, a grant or a balance change. Copied by value.
struct Currency {
    // The currency key; empty for the empty price.
    std::string type;
    engine::BigInteger value;

    Currency() = default;
    Currency(std::string type_, engine::BigInteger value_) : type(std::move(type_)), value(std::move(value_)) {}

    // The empty price: no key, amount 0.
    static const Currency& Free();

    friend bool operator==(const Currency& a, const Currency& b) { return a.type == b.type && a.value == b.value; }
};

}  // namespace plyfold

template <>
struct std::hash<plyfold::Currency> {
    size_t operator()(const plyfold::Currency& c) const {
        size_t h = std::hash<std::string>()(c.type);
        return h ^ (c.value.Hash() + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};
