#pragma once

#include "economy/VirtualItem.h"
#include "engine/ui/Color.h"

#include <cstdint>
#include <vector>

namespace plyfold {

struct ScratchTicketConfig;

// What the scratch-ticket play streams tell: the kind played, and for a pick the region's colour,
// the pick's index and the rewards of the picks so far.
struct ScratchTicketArgs {
    const ScratchTicketConfig* config = nullptr;
    engine::Color pickedColor{0, 0, 0, 0};
    int32_t rewardIdx = 0;
    std::vector<VirtualItem> rewards;

    ScratchTicketArgs() = default;
    explicit ScratchTicketArgs(const ScratchTicketConfig* ticket) : config(ticket) {}
};

}  // namespace plyfold
