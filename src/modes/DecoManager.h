#pragma once

#include "foundation/Singleton.h"
#include "modes/DecoDataCollection.h"

namespace plyfold {

// The player's decoration inventory.
// Stub: the full version adds taking decorations into the inventory, the owned limits and the
// placed decorations.
class DecoManager : public Singleton<DecoManager> {
public:
    // The save section, read through the save manager at every access.
    static DecoDataCollection& decoData();
};

}  // namespace plyfold
