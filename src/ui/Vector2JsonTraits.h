#pragma once

#include "foundation/VectorJsonTraits.h"

#include <glm/vec2.hpp>

// 2-vectors in JSON as {"x":..,"y":..}, like the 3-vectors: the authored layouts of the UI
// toolkit (sizes, anchors, offsets) are 2-vectors.

namespace engine::json {

template <>
struct JsonTraits<glm::vec2> : detail::ComponentTraits<glm::vec2, 2> {};

}  // namespace engine::json
