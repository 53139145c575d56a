/*
 * Finds a ticket cell's advert control on first use and remembers the result, looking on the video
 * button's own object before searching the cell's children.
 */
#include "screens/ScratchTicketCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "services/AdButtonControl.h"

namespace plyfold {

AdButtonControl* ScratchTicketCell::adButtonControl() {
    if (!adButtonLookedUp_) {
        // Set before the search, so a failed lookup is not repeated either.
        adButtonLookedUp_ = true;
        AdButtonControl* found = nullptr;
        if (buttons.size() > static_cast<size_t>(kVideoButton))
            if (engine::Button* video = GetButton(kVideoButton)) found = video->gameObject()->GetComponent<AdButtonControl>();
        if (!found) found = gameObject()->GetComponentInChildren<AdButtonControl>(true);
        adButtonControl_ = found;
    }
    return adButtonControl_.get();
}

}  // namespace plyfold
