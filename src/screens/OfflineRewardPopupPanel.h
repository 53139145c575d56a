#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

class AdButtonControl;
class UIElementCell;
struct OfflineRewardDataCollection;

// The offline earnings page: what the habitats earned while the game was closed, one cell per
// pending currency, how long that was against the most the islands keep (a bar and two texts),
// and two ways to collect: claim (button 0) or watch an advert for the boosted amount (button 1,
// the advert price button). It only shows; the popup layer runs the claims.
class OfflineRewardPopupPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { Claim = 0, Ad = 1 };

    // Text slots.
    static constexpr int kOfflineTimeValue = 0;  // keyed text, parameter 0 = minutes away ("F2")
    static constexpr int kMaxOfflineValue = 1;   // plain text: the most minutes kept
    static constexpr int kMaxOfflineText = 2;    // keyed text, parameter 0 = the most minutes kept

    engine::Ref<UIElementCellContainer> rewardCellContainer;
    // Filled image: the share of the most offline time already earned.
    engine::Ref<engine::Image> timeValueImage;
    std::string placementID;
    // The advert price button's control, found on panel button 1 at set-up.
    engine::Ref<AdButtonControl> adButtonControl;

    void Setup(const OfflineRewardDataCollection& dataCollection, const std::string& placementID);
    // None for an index beyond the cells: where the reward flights of that currency start.
    UIElementCell* GetRewardCell(int idx) const;
    bool OnPanelButtonClick(int index) override;

    // Minutes in fixed point with two decimals (90 s reads 1.50).
    static std::string MinutesText(double seconds);

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("rewardCellContainer", rewardCellContainer);
        v.Field("timeValueImage", timeValueImage);
        v.Field("placementID", placementID);
    }
};

}  // namespace plyfold
