#pragma once

#include "foundation/DictionaryStringT.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A content field's dictionary type: animation weights of an idle action and milestone sounds of the cleaning mode.
class DictionaryStringFloat : public DictionaryStringT<float> {
public:
    using DictionaryStringT<float>::DictionaryStringT;
};

}  // namespace plyfold
