#pragma once

#include <string>

namespace plyfold::pagegen {

// The exploration pages of the popup layer: the list of areas and one area's page.
class ExplorationPages {
public:
    // One row per area: icon, name, lock with its condition, or state, countdown bar and the
    // animals on the way.
    static std::string ExplorationPanel();
    // Options, animal slots and picker, countdown with the advert speed-up, the claim, the
    // experience bars, the rewards and the advert double reward.
    static std::string ExplorationDetailPanel();
};

}  // namespace plyfold::pagegen
