#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/ui/Color.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <variant>

namespace engine {

// How a tween with more than one loop runs its later loops: again from the start, back and
// forth, or each loop continuing from where the previous one ended.
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

// How a rotation given as Euler angles turns: the shortest way to the end orientation, or
// through every degree of the difference, so that 0 to 720 turns twice.
enum class RotateMode { Fast = 0, FastBeyond360 = 1 };

// How a path joins its points: straight segments, or a Catmull-Rom spline through them.
enum class PathType { Linear = 0, CatmullRom = 1 };

// One component of a vector property.
enum class Axis { X = 0, Y = 1, Z = 2 };

// A value of any of the kinds tweens animate, for the calls that are the same for every kind.
using TweenValue = std::variant<float, glm::vec2, glm::vec3, glm::vec4, Color, glm::quat>;

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::LoopType, Restart, Yoyo, Incremental)
ENGINE_DESCRIBE_ENUM(engine::RotateMode, Fast, FastBeyond360)
ENGINE_DESCRIBE_ENUM(engine::PathType, Linear, CatmullRom)
