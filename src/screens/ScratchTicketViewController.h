#pragma once

#include "economy/VirtualItem.h"
#include "engine/rx/Disposable.h"
#include "modes/ScratchTicketArgs.h"
#include "modes/ScratchTicketColorSlot.h"
#include "screens/ScratchTicketView.h"
#include "ui/TypedViewController.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace plyfold {

struct ScratchTicketConfig;

// Prepares the ticket's face for a play: the kind's background and one hidden marker per region
// at the region's centre; a marker shows its reward once its region is picked.
class ScratchTicketViewController : public TypedViewController<ScratchTicketView> {
public:
    // A canvas that renders through a camera takes that camera along.
    void Show(bool show, bool immediate) override;
    // `texSize` is the region map's width and height, `slots` its regions.
    void SetupScratchTicket(const ScratchTicketConfig& config, glm::vec2 texSize,
                            std::vector<ScratchTicketColorSlot> slots);
    void OnScratchTicketPicked(const ScratchTicketArgs& args);
    void SetupScratchTicketRewardCell(int idx, const VirtualItem& reward);

    // What a marker says: nothing for exactly one, plain digits for gems, else the friendly form.
    static std::string MarkerText(const VirtualItem& reward);
    // Where marker i goes on a background of that size.
    static glm::vec2 MarkerPosition(glm::vec2 center, glm::vec2 texSize, glm::vec2 bgSize);

    const std::vector<ScratchTicketColorSlot>& mapTexColorSlots() const { return mapTexColorSlots_; }

protected:
    void Teardown() override;

private:
    engine::rx::Disposable scratchTicketDisposble_;
    std::vector<ScratchTicketColorSlot> mapTexColorSlots_;
};

}  // namespace plyfold
