#pragma once

#include "foundation/DictionaryStringT.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A content field's dictionary type: gacha pull tables, recipe materials, research caps and shop package contents.
class DictionaryStringInt : public DictionaryStringT<int32_t> {
public:
    using DictionaryStringT<int32_t>::DictionaryStringT;
};

}  // namespace plyfold
