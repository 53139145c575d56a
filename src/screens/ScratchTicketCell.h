#pragma once

#include "engine/scene/Ref.h"
#include "ui/MultiItemCell.h"

#include <string>

namespace plyfold {

class AdButtonControl;

// One ticket kind in the ticket table: its icon, colour and number, the rewards it can give, and
// its state. Button 0 plays a ticket, button 1 takes a video ticket.
class ScratchTicketCell : public MultiItemCell {
public:
    // Switch 0 states.
    enum Pattern : int { Playable = 0, VideoTicket = 1, SoldOut = 2, Locked = 3, Unavailable = 4 };
    static constexpr int kPatternSwitch = 0;
    static constexpr int kColorSwitch = 1;
    static constexpr int kAdButtonSwitch = 2;
    static constexpr int kDescText = 0;
    static constexpr int kIndexText = 1;
    static constexpr int kAdCouponText = 2;
    static constexpr int kPlayButton = 0;
    static constexpr int kVideoButton = 1;

    void SetPattern(Pattern pattern) { SetSwitch(static_cast<int>(pattern), kPatternSwitch); }
    void SetColor(int colorIndex) { SetSwitch(colorIndex, kColorSwitch); }
    void SetAdButtonState(int state) { SetSwitch(state, kAdButtonSwitch); }
    void SetDesc(const std::string& key) { SetText(key, kDescText); }
    void SetIndex(int order) { SetText(std::to_string(order), kIndexText); }
    void SetAdCoupon(const std::string& text) { SetText(text, kAdCouponText); }

    // The advert behaviour of the video button (or, without one there, the first in the cell).
    AdButtonControl* adButtonControl();

    template <class V>
    void Fields(V& v) {
        MultiItemCell::Fields(v);
    }

private:
    engine::Ref<AdButtonControl> adButtonControl_;
    bool adButtonLookedUp_ = false;
};

}  // namespace plyfold
