#pragma once

#include "engine/json/JsonType.h"

namespace plyfold {
// Marks an enumeration whose members are bit flags (a tag, never instantiated).
struct FlagsEnum {};
}  // namespace plyfold

// Declares an enumeration a set of flags, next to its definition and at global scope:
//     PLYFOLD_FLAGS_ENUM(plyfold::PointingType)
// Configuration texts then name its members joined by "|" (EnumFlagConverter).
#define PLYFOLD_FLAGS_ENUM(E)                                                  \
    template <>                                                                \
    struct engine::json::JsonViews<E> {                                        \
        using type = engine::json::JsonViewList<plyfold::FlagsEnum>;          \
    };
