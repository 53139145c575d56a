#pragma once

#include "ui/View.h"

namespace plyfold {

// The world-anchored HUD layer: markers over the world, one page per kind.
class GameView : public View {
public:
    static constexpr int HABITAT_UNLOCK = 0;
    static constexpr int HABITAT_COIN = 1;
    static constexpr int ITEM_COLLECT = 2;
};

}  // namespace plyfold
