#pragma once

#include "foundation/SerializableDictionary.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A content field's dictionary type: the participants of an animal interaction.
class DictionaryIntString : public SerializableDictionary<int32_t, std::string> {
public:
    using SerializableDictionary<int32_t, std::string>::SerializableDictionary;
};

}  // namespace plyfold
