/*
 * Gives each newly constructed player section its own random id.
 */
#include "data/PlayerDataCollection.h"

#include "engine/core/Guid.h"

namespace plyfold {

PlayerDataCollection::PlayerDataCollection() : playerId(engine::NewGuidText()) {}

}  // namespace plyfold
