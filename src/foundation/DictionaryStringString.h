#pragma once

#include "foundation/DictionaryStringT.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A content field's dictionary type: the advert placement table from placement id to advert unit id.
class DictionaryStringString : public DictionaryStringT<std::string> {
public:
    using DictionaryStringT<std::string>::DictionaryStringT;
};

}  // namespace plyfold
