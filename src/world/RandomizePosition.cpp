/*
 * Moves the object once, at start, by a random point of the unit sphere times radius.
 */
#include "world/RandomizePosition.h"

#include "engine/scene/GameObject.h"
#include "engine/core/EngineRandom.h"

namespace plyfold {

void RandomizePosition::Start() {
    transform().set_position(transform().position() + engine::EngineRandom::InsideUnitSphere() * radius);
}

}  // namespace plyfold
