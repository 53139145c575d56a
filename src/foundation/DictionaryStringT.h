#pragma once

#include "foundation/SerializableDictionary.h"

#include <string>

namespace plyfold {

namespace detail {
// A random non-negative integer below 2147483647 as decimal text, from a freshly seeded
// generator: the last resort when both the authored key and "Element_<index>" are taken.
std::string RandomDictionaryKey();
}  // namespace detail

// The string-keyed serialisable dictionary. Content authors leave keys empty or repeat them; instead
// of dropping such entries the load renames them, so that no authored value is lost: an empty or
// taken key at index i becomes "Element_<i>", or a random number when that is taken too. The new
// names are written back into `keys`, so the next store keeps them. Surplus values stay in
// `values`.
template <class T>
class DictionaryStringT : public SerializableDictionary<std::string, T> {
public:
    using Base = SerializableDictionary<std::string, T>;
    using Base::Base;

    void OnAfterDeserialize() override {
        Base::Map::clear();
        auto& keys = this->keys;
        auto& values = this->values;
        if (values.size() < keys.size()) values.resize(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            while (keys[i].empty() || Base::Map::contains(keys[i])) {
                keys[i] = "Element_" + std::to_string(i);
                if (Base::Map::contains(keys[i])) keys[i] = detail::RandomDictionaryKey();
            }
            Base::Map::Add(keys[i], values[i]);
        }
    }
};

}  // namespace plyfold
