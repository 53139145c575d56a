#pragma once

#include "engine/ui/FontStyle.h"
#include "foundation/SerializableDictionary.h"

#include <string>

namespace plyfold {

// A content field's dictionary type: a language's font (by name) for each font style.
class DictionaryFontStyleFont : public SerializableDictionary<engine::FontStyle, std::string> {
public:
    using SerializableDictionary<engine::FontStyle, std::string>::SerializableDictionary;
};

}  // namespace plyfold
