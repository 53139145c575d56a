#pragma once

namespace plyfold {

// Extra data of an availability or user call; every caller passes none.
struct PlyfoldInteractionData {
    int actionIndex = -1;
};

}  // namespace plyfold
