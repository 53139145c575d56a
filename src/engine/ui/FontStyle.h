#pragma once

#include "engine/core/EnumInfo.h"

namespace engine {

// The style a text is drawn in; a language's settings may name one font per style.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::FontStyle, Normal, Bold, Italic, BoldAndItalic)
