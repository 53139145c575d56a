#pragma once

#include "economy/VirtualItem.h"
#include "foundation/Singleton.h"

#include <functional>
#include <vector>

namespace plyfold {

struct GachaConfig;
struct GachaOutcomeContent;

// Opens the gachas that rewards name.
// Stub (draws nothing): the full version adds the weighted pulls, the pull record, the odds, the
// pulled-gacha stream and its analytics event.
class GachaManager : public Singleton<GachaManager> {
public:
    // An outcome's weight for one pull, in place of its configured probability.
    using ProbabilityModifier = std::function<float(const GachaOutcomeContent&)>;
    // The outcomes drawn so far, shared by the pulls of one opening.
    using PullRecord = std::vector<const GachaOutcomeContent*>;

    // Pulls the gacha, grants the drawn items in one call of the grant routine and returns what
    // that grant returned, so that a reveal never shows an item the player did not get.
    virtual std::vector<VirtualItem> OpenGachaAndSendItems(const GachaConfig* gacha, ProbabilityModifier modifier = {},
                                                           PullRecord* pullRecord = nullptr);
};

}  // namespace plyfold
