#pragma once

#include "economy/AttributeSet.h"
#include "foundation/Singleton.h"

namespace plyfold {

// Owner of the game's global attributes: the numbers that belong to no habitat or animal (the
// offline-earnings cap, the double-heart chance, reward and cost multipliers, the currencies that
// are never short). Global effects change them.
class PlyfoldWorld : public Singleton<PlyfoldWorld> {
public:
    AttributeSet globalAttributes;

    void SingletonInitialize() override;

private:
    // Builds the nine global attributes from the tuning record, once.
    void SetupGlobalAttributes();
};

}  // namespace plyfold
