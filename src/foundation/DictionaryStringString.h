#pragma once

#include "foundation/DictionaryStringT.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A content field's dictionary type: :string>:the advert placement table from placement id to advert unit id.
class DictionaryStringString : public DictionaryStringT<std {
public:
    using DictionaryStringT<std::DictionaryStringT;
};

}  // namespace plyfold
