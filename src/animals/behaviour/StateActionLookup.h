#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"

#include <string>

namespace plyfold {

class PlyfoldStateAction;

// State name to the action that runs that state; an animal template holds one action per state.
using StateActionLookup = engine::OrderedMap<std::string, engine::Ref<PlyfoldStateAction>>;

}  // namespace plyfold
