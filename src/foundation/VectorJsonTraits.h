#pragma once

// Vectors in JSON are the engine's: scene files and the game's records read them alike.
#include "engine/json/VectorJsonTraits.h"
