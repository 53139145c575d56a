#pragma once

#include "engine/core/BigInteger.h"
#include "engine/core/EnumInfo.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewPanel.h"

#include <string>
#include <vector>

namespace plyfold {

class UIElementTableCell;
struct QuestConfig;
struct ResearchConfig;

// The quest and research page, two tabs. The quest tab shows the active quest of the main chain
// ("default"): its description, progress, reward and one button that claims the reward or, while
// the quest is open, leads the player to what it asks for. The research tab lists the research of
// the current tier with levels, effects and prices in research points, above them the tier's
// completion and its upgrade. The page only shows state and reports taps: a research row's button
// (id and cell), the tier upgrade (button 1) and the quest button (button 0); the popup layer acts.
class QuestPopupPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { Claim = 0, UpgradeTier = 1 };
    // Page slots.
    enum TextSlot : int { QuestDescText = 0, QuestProgressText = 1, RewardText = 2, TierText = 3, TierCostText = 4, NextTierText = 5 };
    enum SwitchSlot : int { TabSwitch = 0, QuestButtonSwitch = 1, TierUpgradeSwitch = 2, QuestBadgeSwitch = 3,
                            ResearchBadgeSwitch = 4, MaxTierSwitch = 6 };
    // The states of the quest button.
    enum QuestButtonState : int { TargetAvailable = 1, Completed = 2, GoToTarget = 3 };
    // A research row's state switch: 0 not affordable, 1 affordable, this at the tier's cap.
    static constexpr int kResearchAtMax = 2;
    struct ResearchCellArgs {
        std::string id;
        // The row's cell; none when the row is not shown.
        UIElementTableCell* cell = nullptr;
    };

    // ---- authored ----
    engine::Ref<UIElementCellContainer> panelTabs;
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::Image> researchBarImage;
    engine::Ref<UIElementTableViewController> researchTableViewController;

    // ---- state ----
    // The research of the current tier, in row order.
    std::vector<const ResearchConfig*> researchConfigList;
    bool showingResearchTab = false;

    QuestPopupPanel();

    engine::rx::Observable<ResearchCellArgs> ResearchCellButtonAsObservable() const { return researchCell_.AsObservable(); }
    engine::rx::Observable<engine::rx::Unit> UpgradeTierButtonAsObservable() const { return upgradeTier_.AsObservable(); }
    // What a research row's button does.
    void ClickResearchCell(const std::string& researchId, UIElementTableCell* cell) { researchCell_.OnNext({researchId, cell}); }

    void Initialize() override;
    // Shows the active quest of the chain "default" again; without one the quest slots keep what
    // they showed.
    void UpdateQuest();
    void ChangeTab(int cellIdx);
    void SelectQuestTab();
    void SelectResearchTab();
    void UpdateTierUpgradeCell(int tier);

    // The quest bar in whole percent steps; a target of 0 is never divided by: the bar is full
    // when the quest is met and empty otherwise.
    static float QuestBarFill(const engine::BigInteger& progress, const engine::BigInteger& target, bool completed);
    // done / need for the tier and research bars, 0 to 1; a need of 0 (nothing to do in this
    // tier) reads as full when done has reached it, never as a division.
    static float LevelBarFill(int done, int need);
    // Whether what a quest asks for can be done now: a quest counting a power-up's rewards waits
    // while that power-up is not ready; every other goal exists.
    static bool QuestTargetExists(const QuestConfig& quest);

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("panelTabs", panelTabs);
        v.Field("barImage", barImage);
        v.Field("researchBarImage", researchBarImage);
        v.Field("researchTableViewController", researchTableViewController);
    }

protected:
    void OnTweenShowStart() override;

private:
    void OnTierChanged(int tier);
    void OnResearchLevelChanged();
    void OnResearchPointChanged();
    // The research badge: research that can be bought now, or the tier upgrade once all is done.
    void UpdateResearchBadge();
    void OnQuestChange();
    void OnSetupResearchCell(int row, UIElementTableCell* cell);
    void ReloadResearchTable();

    engine::rx::Subject<ResearchCellArgs> researchCell_;
    engine::rx::Subject<engine::rx::Unit> upgradeTier_;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::QuestPopupPanel::ButtonIndex, Claim, UpgradeTier)
