#pragma once

#include "economy/VirtualItem.h"
#include "engine/core/EnumInfo.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DateTime;
}

namespace plyfold {

class AdButtonControl;
class CostButtonHelper;
class PlaySFX;
class PlyfoldSelectList;
struct ExplorationAreaConfig;
struct ExplorationData;
struct ExplorationOptionConfig;
struct PlyfoldAnimalInstanceData;

// One exploration area through a whole exploration: the player picks a duration option and as
// many animals as it has slots, starts (the popup layer asks the exploration manager), watches
// the countdown an advert can shorten, claims the finds when the time is up, sees the animals'
// experience grow and the rewards revealed one by one, and may double the coins and hearts with
// another advert. Claiming, the speed-up and the double reward the page does itself.
class ExplorationDetailPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { Main = 0, SelectPlyfold = 1, SelectionDone = 2, Info = 3, SpeedUp = 4, RewardConfirm = 5, DoubleRewards = 6 };
    // Page switch 3.
    enum class PanelType : int { Choose = 0, Exploring = 1, Finished = 2, Rewards = 3 };
    // Switches 8 and 9: the advert buttons' looks; 3 (switch 9 only) once doubled.
    static constexpr int kAdNotReady = 0;
    static constexpr int kAdReady = 1;
    static constexpr int kAdCoupon = 2;
    static constexpr int kDoubled = 3;
    static constexpr int kSlotCount = 4;
    static inline const std::string kSpeedUpPlacement = "explorationSpeedUp";
    static inline const std::string kBonusPlacement = "explorationBonus";

    struct StartArgs {
        const ExplorationAreaConfig* area = nullptr;
        const ExplorationOptionConfig* option = nullptr;
        std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>> animals;
    };
    engine::rx::Subject<StartArgs> OnStartExploration;
    engine::rx::Subject<const ExplorationAreaConfig*> OnClaimRewards;
    engine::rx::Subject<const ExplorationAreaConfig*> OnClickAreaRewardDetail;

    engine::Ref<UIElementCellContainer> plyfoldContainer;
    engine::Ref<PlyfoldSelectList> plyfoldSelectList;
    engine::Ref<UIElementCellContainer> timeOptionContainer;
    engine::Ref<UIElementCellContainer> plyfoldExpContainer;
    engine::Ref<UIElementCellContainer> rewardCellContainer;
    engine::Ref<PlaySFX> playSFX;
    engine::Ref<CostButtonHelper> speedUpCostButtonHelper;
    engine::Ref<AdButtonControl> doubleRewardsAdButtonControl;

    // Shows an area; `data` is its saved record, none before its first exploration.
    void Setup(const ExplorationAreaConfig& config, std::shared_ptr<ExplorationData> data);

    void Initialize() override;
    bool OnPanelButtonClick(int btnIdx) override;
    void OnCloseButtonClick() override;

    // ---- what the page shows ----
    const ExplorationAreaConfig* targetConfig() const { return targetConfig_; }
    const std::shared_ptr<ExplorationData>& currentData() const { return currentData_; }
    const ExplorationOptionConfig* SelectedOption() const;
    int lastSelectedOptions() const { return lastSelectedOptions_; }
    const std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>>& availableAnimals() const { return availableAnimalInstanceList_; }
    const std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>>& selectedAnimals() const { return selectedAnimalInstanceList_; }
    const std::vector<VirtualItem>& lastExplorationReward() const { return lastExplorationReward_; }
    bool exploreFinished() const { return exploreFinished_; }
    bool gotDoubleRewards() const { return gotDoubleRewards_; }
    bool IsShowingRewards() const;
    // The reward reveal runs (from the claim until the double-reward button shows).
    bool revealing() const { return revealing_; }

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("plyfoldContainer", plyfoldContainer);
        v.Field("plyfoldSelectList", plyfoldSelectList);
        v.Field("timeOptionContainer", timeOptionContainer);
        v.Field("plyfoldExpContainer", plyfoldExpContainer);
        v.Field("rewardCellContainer", rewardCellContainer);
        v.Field("playSFX", playSFX);
        v.Field("speedUpCostButtonHelper", speedUpCostButtonHelper);
        v.Field("doubleRewardsAdButtonControl", doubleRewardsAdButtonControl);
    }

protected:
    void OnApplicationResumedWhileShowing() override;
    void Teardown() override;

private:
    void OnSelectPlyfold(int cellIndex, bool selected);
    void OnSelectPlyfoldSlot(int slotIndex);
    void OnSelectDropDownItem(int idx);
    void SetTimeOptions(const std::string& selectedOptionId);
    void UpdatePlyfoldSlots();
    void SetPlyfoldSlots(int slots);
    void SetupPicker();
    void SetTimer(engine::DateTime startTime, engine::DateTime finishTime);
    void UpdateTimer(double total, double timeLeft);
    void SetupSpeedUpTimer();
    void ExplorationFinished();
    void Claim();
    void ShowRewards(const std::vector<VirtualItem>& rewards);
    void SetPlyfoldExp(int gained);
    void SetExplorationRewards();
    engine::Task<void> PlayRewardAnimation(int gained);
    void GetExplorationBonus();
    void PayVideo(const std::string& placement, std::function<void()> onPaid);
    void SetAdCouponValue(const engine::BigInteger& count);
    void ShowAdvertLooks();
    bool PickerShown();
    bool HasCoupons() const;
    void Play(const std::string& sound);
    void Confetti(UIElementCell* cell);
    float Eased(float value) const;
    void ShowDoubleRewardsButton(bool show);
    int ChosenSlots() const;

    const ExplorationAreaConfig* targetConfig_ = nullptr;
    std::shared_ptr<ExplorationData> currentData_;
    int currentState_ = 0;
    std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>> availableAnimalInstanceList_;
    std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>> selectedAnimalInstanceList_;
    bool exploreFinished_ = false;
    bool gotDoubleRewards_ = false;
    bool revealing_ = false;
    engine::rx::Disposable timerDisposable_;
    std::vector<VirtualItem> lastExplorationReward_;
    int lastSelectedOptions_ = -1;
    std::vector<const ExplorationOptionConfig*> options_;
    engine::rx::CompositeDisposable lifetime_;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::ExplorationDetailPanel::ButtonIndex, Main, SelectPlyfold, SelectionDone, Info, SpeedUp, RewardConfirm,
                     DoubleRewards)
