#pragma once

#include "foundation/Singleton.h"
#include "modes/DecoDataCollection.h"

#include <string>

namespace plyfold {

// The player's decoration inventory.
// Stub: the full version adds the owned limits and the placed decorations.
class DecoManager : public Singleton<DecoManager> {
public:
    // The save section, read through the save manager at every access.
    static DecoDataCollection& decoData();
    // One more copy of the decoration (a new record with count 1 the first time); does not save.
    void AddNewDecoToInventory(const std::string& decoId);
    // The saved record of the decoration holds its configured maximum; no record: not reached.
    bool IsDecoLimitReached(const std::string& decoId);
};

}  // namespace plyfold
