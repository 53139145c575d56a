#pragma once

#include <string>

namespace plyfold::pagegen {

// The gacha pages of the popup layer.
class GachaPages {
public:
    // The odds page: title, description, and the fixed, possible and bonus rewards, each with
    // its icon, amount, chance and collection badge, in a list that scrolls on short screens.
    static std::string GachaInfoPanel();
    // The page over the gacha stage: tap to open, then a skip while the rewards are revealed one
    // after another, then the buy-again price and the close button.
    static std::string GachaPanel();
};

}  // namespace plyfold::pagegen
