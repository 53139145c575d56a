#pragma once

#include "economy/PlyfoldBuff.h"
#include "foundation/Singleton.h"

#include <memory>

namespace plyfold {

// The world's global attributes and its timed global buffs.
// Stub: the full version adds the global attribute set (handing "UnlimitedCurrency" to the
// wallet), the buffs' attribute effects, their lookup and the start-up re-application.
class PlyfoldWorld : public Singleton<PlyfoldWorld> {
public:
    // Saves the buff and runs its timer, which ends the buff; writes the save at once.
    void AddBuff(const std::shared_ptr<PlyfoldBuff>& buff);
};

}  // namespace plyfold
