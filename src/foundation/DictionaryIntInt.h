#pragma once

#include "foundation/SerializableDictionary.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A content field's dictionary type: the world-selection settings' table from layer to selection order.
class DictionaryIntInt : public SerializableDictionary<int32_t, int32_t> {
public:
    using SerializableDictionary<int32_t, int32_t>::SerializableDictionary;
};

}  // namespace plyfold
