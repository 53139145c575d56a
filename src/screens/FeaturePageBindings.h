#pragma once

#include "engine/core/BigInteger.h"
#include "engine/rx/CompositeDisposable.h"
#include "screens/CreatureDetailPopupPanel.h"
#include "screens/HabitatDetailPopupPanel.h"
#include "screens/HabitatPanel.h"

#include <memory>
#include <string>

namespace plyfold {

class DailyRewardPopupPanel;
class PopupViewController;
class UIElementCell;
class UIElementTableCell;
class ViewPanel;
struct ExplorationAreaConfig;
struct ExplorationData;
struct HabitatConfig;
struct PlyfoldAnimalConfig;

// What the popup layer does with the feature pages' events: the pages only show state and report
// taps; these handlers call the managers, show the refusals as toasts, fly the rewards and change
// pages. One per popup layer, made by its controller.
class FeaturePageBindings {
public:
    explicit FeaturePageBindings(PopupViewController& popups) : popups_(popups) {}

    // Binds every feature page into the group of one showing of the layer.
    void Subscribe(engine::rx::CompositeDisposable& group);

    // Buys one more of an animal from the catalogue or the after-creation page. An animal at its
    // maximum count or whose unlock condition fails is not bought and nothing is shown.
    void PurchaseAnimal(const PlyfoldAnimalConfig& config);
    void OnClickHabitatTableCellButton(const std::string& configId, HabitatPanel::HabitatButtonAction action,
                                       UIElementTableCell* cell);
    void ShowHabitatDetailPopup(const HabitatConfig& config, HabitatDetailPopupPanel::PopupType type);
    void OnDetailButton(const PlyfoldAnimalConfig& config, CreatureDetailPopupPanel::ButtonIndex index);
    void ClaimAchievement(UIElementTableCell* cell, const std::string& achievementId);
    void ClaimQuest();
    void UpgradeResearch(const std::string& researchId, UIElementTableCell* cell);
    void UpgradeResearchTier();
    void ClaimDailyReward(DailyRewardPopupPanel& page);
    void OnExplorationArea(const ExplorationAreaConfig& config, std::shared_ptr<ExplorationData> data);

    // The icons a reward of `quantity` flies as, at most 10. The cap is taken on the big integer,
    // so an amount beyond any machine integer never becomes a wrapped count.
    static int RewardIconCount(const engine::BigInteger& quantity);

private:
    void ShowWorldHudAfterHabitatDetail();

    PopupViewController& popups_;
    // The habitat detail popup's own group, ended by its exits or by the next popup.
    std::shared_ptr<engine::rx::CompositeDisposable> habitatDetailGroup_;
};

}  // namespace plyfold
