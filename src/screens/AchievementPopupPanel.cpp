/*
 * Fills the achievement table from the achievement manager and keeps its rows current.
 * Initialising hooks up the table's events, sorts the achievements and loads the rows; from then
 * on a row number is an index into the panel's own list. The manager's progress reports set up the
 * cells again without sorting, so that index keeps its meaning. A row's button is turned into an
 * achievement id and passed on to the panel's subscribers.
 */
#include "screens/AchievementPopupPanel.h"

#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "economy/AchievementManager.h"
#include "economy/config/AchievementConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/text/Format.h"
#include "foundation/NumberUtil.h"
#include "ui/UIElementTableCell.h"
#include "world/config/HabitatConfig.h"

#include <algorithm>

namespace plyfold {

namespace {

// Dereferences the instance unchecked, so the manager must exist before the panel is initialised.
AchievementManager& Achievements() { return *AchievementManager::Instance(); }

}  // namespace

// Multiplies before dividing, because integer division drops the fraction: 1 of 3 gives 33,
// whereas dividing first would give 0. The result is not capped, so 30 of 20 gives 150.
engine::BigInteger AchievementPopupPanel::CompletedPercent(const engine::BigInteger& progress, const engine::BigInteger& target) {
    // A goal of nothing is reached from the start; dividing by it would throw mid-sort.
    if (target.Sign() <= 0) return engine::BigInteger(100);
    return engine::BigInteger(100) * progress / target;
}

bool AchievementPopupPanel::AchievementComparison(const AchievementConfig* x, const AchievementConfig* y) {
    AchievementManager& achievements = Achievements();
    const bool xMaxed = achievements.IsAchievementLevelMaxed(x->id);
    const bool yMaxed = achievements.IsAchievementLevelMaxed(y->id);
    // Two maxed rows give false both ways round, which makes them equal for the sort.
    if (xMaxed || yMaxed) return xMaxed && !yMaxed;
    auto fraction = [&](const AchievementConfig* c) {
        const engine::BigInteger percent =
            CompletedPercent(achievements.GetAchievementProgress(c->id), achievements.GetAchievementTarget(c->id));
        // The percent is already whole here, so 331 and 339 of 1000 both become 0.33 and tie.
        return static_cast<float>(percent.ToDouble()) / 100.0f;
    };
    return fraction(x) > fraction(y);
}

void AchievementPopupPanel::Initialize() {
    ViewPanel::Initialize();
    UIElementTableViewController* table = achievementTableViewController.get();
    // The handlers hold this reference and test it before use, since an event may arrive after the
    // panel has gone.
    engine::Ref<AchievementPopupPanel> self(this);
    if (table) {
        table->Initialize();
        engine::Ref<UIElementTableViewController> tableRef(table);
        const auto setup = table->onCellSetup.Add([self](int row, UIElementTableCell* cell) {
            if (self) self->OnSetupAchievementCell(row, cell);
        });
        const auto click = table->onCellButtonClick.Add([self, tableRef](int row, int) {
            if (!self || !tableRef) return;
            if (row < 0 || row >= static_cast<int>(self->achievementConfigList.size())) return;
            self->ClickCellButton(tableRef->GetCellAt(row), self->achievementConfigList[static_cast<size_t>(row)]->id);
        });
        // Ties both table handlers to the panel's lifetime by removing them with the tokens kept
        // from adding them. The table is tested first because it may already be gone.
        Disposable().Add(engine::rx::Disposable([tableRef, setup, click] {
            if (UIElementTableViewController* t = tableRef.get()) {
                t->onCellSetup.Remove(setup);
                t->onCellButtonClick.Remove(click);
            }
        }));
    }

    AchievementManager& achievements = Achievements();
    // Taken by reference, so the erase and the sort below act on the very list the manager hands
    // out.
    std::vector<const AchievementConfig*>& list = achievements.AchievementConfigList();
    // A hole in the table is no row.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    // Stable, so rows of equal standing keep the table's order.
    std::stable_sort(list.begin(), list.end(), &AchievementPopupPanel::AchievementComparison);
    // The panel works on its own copy from here on, so later changes to the manager's list do not
    // shift the rows under the indices.
    achievementConfigList = list;
    if (table) {
        // The count is set before the reload, and the setup handler was added earlier still, so
        // rows created by the reload can be filled.
        table->SetNumOfCell(static_cast<int>(achievementConfigList.size()));
        table->ReloadData();
    }

    Disposable().Add(achievements.onAchievementProgressUpdate.Subscribe([self](const engine::rx::Unit&) {
        if (!self) return;
        // Cells are refreshed before the panel's own event is raised, so its listeners find the
        // rows up to date.
        if (UIElementTableViewController* t = self->achievementTableViewController.get()) t->UpdateAllCell();
        self->onAchievementProgressUpdate.OnNext(engine::rx::Unit{});
    }));
}

// Runs for new cells and again at each refresh, so it has to overwrite whatever an earlier setup
// left in the cell.
void AchievementPopupPanel::OnSetupAchievementCell(int row, UIElementTableCell* cell) {
    if (!cell || row < 0 || row >= static_cast<int>(achievementConfigList.size())) return;
    const AchievementConfig& config = *achievementConfigList[static_cast<size_t>(row)];
    AchievementManager& achievements = Achievements();
    const bool maxed = achievements.IsAchievementLevelMaxed(config.id);
    const engine::BigInteger target = achievements.GetAchievementTarget(config.id);
    const engine::BigInteger progress = achievements.GetAchievementProgress(config.id);

    engine::Text* desc = cell->GetText(DescText);
    // Empty parameters replace those of an earlier setup before the new description goes in.
    LocalizedTextExtensions::SetParameters(desc, LocalizedTextCore::Parameters{});

    if (engine::Text* name = cell->GetText(NameText)) {
        name->set_text(config.displayName());
        // Shows the level being worked towards, not the one reached: at level 2 the row says 3.
        const std::string level =
            maxed ? std::string("max") : NumberUtil::ToFriendlyString(achievements.GetAchievementLevel(config.id) + engine::BigInteger(1));
        LocalizedTextExtensions::SetParameters(name, std::vector<engine::FormatArg>{level});
    }
    if (desc) desc->set_text(config.desc());
    cell->SetSwitch(!maxed, ProgressGroupSwitch);
    if (desc) SetDescription(*cell, config, target);
    LocalizedTextExtensions::SetParameters(
        cell->GetText(ProgressText),
        std::vector<engine::FormatArg>{NumberUtil::ToFriendlyString(progress), NumberUtil::ToFriendlyString(target)});
    // Tenths of a percent; a bar past its end is simply full, and so stays a machine integer.
    const engine::BigInteger tenths = engine::BigInteger(10) * CompletedPercent(progress, target);
    // 7 of 20 is 35 percent and gives 350, while 30 of 20 would give 1500 and is held at 1000. The
    // comparison is made on big integers, before anything is narrowed.
    cell->SetSwitch(tenths > engine::BigInteger(1000) ? 1000 : static_cast<int>(tenths.ToInt64()), ProgressBarSwitch);

    const VirtualItem reward = achievements.GetAchievementReward(config.id);
    const auto icon = UIResourceManager::Instance()->GetCurrencyIcon(reward.metadataString);
    cell->SetIcon(icon, RewardIcon);
    cell->SetIcon(icon, ClaimIcon);
    LocalizedTextExtensions::SetParameters(cell->GetText(RewardText),
                                           std::vector<engine::FormatArg>{NumberUtil::ToFriendlyString(reward.quantity)});

    // A maxed achievement takes the done state, which is 2 and so distinct from the false and true
    // of the completed test.
    if (maxed)
        cell->SetSwitch(kClaimDone, ClaimSwitch);
    else
        cell->SetSwitch(achievements.IsAchievementCompleted(config.id), ClaimSwitch);
}

// Chooses between two argument layouts. Without a condition or a target id the goal is argument 0;
// otherwise the subject is argument 0 and the goal argument 1, so the texts must be written to
// match.
void AchievementPopupPanel::SetDescription(UIElementTableCell& cell, const AchievementConfig& config, const engine::BigInteger& target) {
    engine::Text* desc = cell.GetText(DescText);
    const UnlockConditionConfig* condition = config.unlockConditionConfig();
    const std::string goal = NumberUtil::ToFriendlyString(target);
    if (!condition || condition->targetId.empty()) {
        LocalizedTextExtensions::SetParameters(desc, std::vector<engine::FormatArg>{goal});
        return;
    }
    std::string subject = condition->targetId;
    // For habitat goals the id is replaced by the habitat's localized name; if no such habitat is
    // configured, the id itself stays as the subject.
    if (condition->type == UnlockConditionType::HabitatLevel || condition->type == UnlockConditionType::HabitatEvoCount)
        if (const HabitatConfig* habitat = GameConfigManager::Instance().habitatConfig[condition->targetId])
            subject = LocalizationManager::Localize(habitat->displayName());
    // Subject and goal are captured by value, because the function may be run after this method
    // has returned.
    LocalizedTextExtensions::SetProcessTextFunction(desc, [subject, goal](const std::string& localized) {
        try {
            return engine::Format(localized, subject, goal);
        } catch (const engine::FormatException&) {
            // A text whose placeholders do not fit the arguments is shown unformatted instead of
            // letting the exception escape.
            return localized;
        }
    });
}

void AchievementPopupPanel::OnTweenShowComplete() {
    ViewPanel::OnTweenShowComplete();
    if (UIElementTableViewController* table = achievementTableViewController.get()) table->ScrollToTop();
}

}  // namespace plyfold
