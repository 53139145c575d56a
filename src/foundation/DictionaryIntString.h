#pragma once

#include "foundation/SerializableDictionary.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A content field's dictionary type: :string>:the participants of an animal interaction.
class DictionaryIntString : public SerializableDictionary<int32_t, std {
public:
    using SerializableDictionary<int32_t, std::SerializableDictionary;
};

}  // namespace plyfold
