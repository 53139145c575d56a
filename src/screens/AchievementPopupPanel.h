#pragma once

#include "engine/core/BigInteger.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Ref.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewPanel.h"

#include <string>
#include <vector>

namespace plyfold {

struct AchievementConfig;
class UIElementTableCell;

// The achievements page: one row per achievement in a scrolling table, with its next level, its
// goal, the progress as text and bar, the gems of the next level and whether it can be claimed
// or is done. The page only reports a row's button as (cell, achievement id); the popup layer
// claims and flies the gems from the cell's button. The row order is fixed when the page is
// initialised, so rows do not jump about under the player's finger while it shows.
class AchievementPopupPanel : public ViewPanel {
public:
    // Slots of a row, by kind and index.
    enum TextSlot : int { NameText = 0, DescText = 1, RewardText = 3, ProgressText = 5 };
    enum IconSlot : int { RewardIcon = 2, ClaimIcon = 3 };
    enum SwitchSlot : int { ClaimSwitch = 0, ProgressGroupSwitch = 1, ProgressBarSwitch = 2 };
    // The states of the claim switch.
    static constexpr int kClaimDone = 2;

    struct CellButtonArgs {
        UIElementTableCell* cell = nullptr;
        std::string id;
    };

    engine::Ref<UIElementTableViewController> achievementTableViewController;
    std::vector<const AchievementConfig*> achievementConfigList;
    // Raised after the rows were set up again for a progress report of the manager.
    engine::rx::Subject<engine::rx::Unit> onAchievementProgressUpdate;

    engine::rx::Observable<CellButtonArgs> AchievementCellButtonAsObservable() const { return cellButton_.AsObservable(); }
    // What a row's button does.
    void ClickCellButton(UIElementTableCell* cell, const std::string& achievementId) { cellButton_.OnNext({cell, achievementId}); }

    void Initialize() override;
    void OnSetupAchievementCell(int row, UIElementTableCell* cell);

    // The row order: maxed achievements first, then by completed percent, higher first. A strict
    // weak order (two maxed rows are equal), so sorting with it is safe.
    static bool AchievementComparison(const AchievementConfig* x, const AchievementConfig* y);
    // Whole percent of progress against target, on big integers; a target of 0 or less counts as done.
    static engine::BigInteger CompletedPercent(const engine::BigInteger& progress, const engine::BigInteger& target);

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("achievementTableViewController", achievementTableViewController);
    }

protected:
    void OnTweenShowComplete() override;

private:
    // The description, formatted with the goal: the habitat's name for habitat goals.
    void SetDescription(UIElementTableCell& cell, const AchievementConfig& config, const engine::BigInteger& target);

    engine::rx::Subject<CellButtonArgs> cellButton_;
};

}  // namespace plyfold
