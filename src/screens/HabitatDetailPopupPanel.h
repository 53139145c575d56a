#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "screens/RewardPopupPanel.h"

#include <string>
#include <vector>

namespace plyfold {

struct HabitatConfig;
struct PlyfoldAnimalConfig;

// The habitat detail popup in three layouts (switch 1): the offer to unlock a habitat (its
// price, kept current while the coins change, its description and base income, the rewards of
// unlocking it and the animals it opens up; the unlock button 0), the news that a habitat was
// unlocked (with the same rewards) and the news of an evolution (the new evolution level and the
// multiplier it added); both news layouts are confirmed by button 1.
class HabitatDetailPopupPanel : public RewardPopupPanel {
public:
    enum class PopupType : int { UnlockHabitat = 0, UnlockComplete = 1, EvolveComplete = 2 };
    // Text slots beside the reward page's.
    static constexpr int kMessageText = kMsgText;
    static constexpr int kDescriptionText = 5;
    static constexpr int kIncomeText = 6;
    static constexpr int kEvolutionText = 7;
    static constexpr int kLayoutSwitch = kPopupTypeSwitch;

    HabitatDetailPopupPanel();

    void Setup(const HabitatConfig& config, PopupType type);
    // Shows the unlock price and whether it can be paid now; nothing before a habitat is set.
    void UpdateCost();
    engine::rx::Observable<const HabitatConfig*> ClickUnlockButtonAsObservable() const {
        return clickUnlockButton_.AsObservable();
    }
    void UpdateRewards() override;
    void SetRewardItemCell(int index, UIElementCell* cell) override;

    // Each bundle reward replaced, in place, by the items it holds (one level deep).
    static std::vector<VirtualItem> SpinOffBundle(const std::vector<VirtualItem>& rewards);

    const HabitatConfig* targetConfig() const { return targetConfig_; }
    const std::string& configId() const;
    PopupType type() const { return type_; }
    // The animals that become available the moment the shown habitat is owned.
    const std::vector<const PlyfoldAnimalConfig*>& unlockedPlyfoldList() const { return unlockedPlyfoldList_; }

    template <class V>
    void Fields(V& v) {
        RewardPopupPanel::Fields(v);
    }

private:
    engine::rx::Subject<const HabitatConfig*> clickUnlockButton_;
    const HabitatConfig* targetConfig_ = nullptr;
    std::vector<const PlyfoldAnimalConfig*> unlockedPlyfoldList_;
    PopupType type_ = PopupType::UnlockHabitat;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::HabitatDetailPopupPanel::PopupType, UnlockHabitat, UnlockComplete, EvolveComplete)
