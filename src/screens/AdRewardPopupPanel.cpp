/*
 * Presents a power-up reward together with the progress of the advert quest. Setup fills the
 * offer, the reward cells and the price button, then calls the quest update, which is repeated
 * when the panel starts to show. The quest row gets its text and bar from one pure calculation, so
 * the two agree on a capped progress. Managers and widgets are mostly tested before use, and a
 * missing one leaves its part of the panel unfilled.
 */
#include "screens/AdRewardPopupPanel.h"

#include "app/UIResourceManager.h"
#include "data/localization/LocalizeText.h"
#include "economy/PowerupRewardManager.h"
#include "economy/QuestManager.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/PowerupRewardConfig.h"
#include "economy/config/QuestConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/NumberUtil.h"
#include "screens/GameUIUtils.h"

#include <algorithm>
#include <limits>

namespace plyfold {
namespace {

// A big integer known to be between 0 and `cap` as a machine integer.
int64_t Narrow(const engine::BigInteger& value) {
    // Negative values become 0, and values beyond 64 bits become the largest 64-bit integer.
    if (value <= engine::BigInteger(0)) return 0;
    if (!value.FitsInt64()) return std::numeric_limits<int64_t>::max();
    return value.ToInt64();
}

}  // namespace

// The progress is held between 0 and the target before it is written or divided: 7 of 5 reads
// "5/5" with a full bar, 2 of 5 fills 0.4, and a target of -3 reads "0/0".
AdRewardPopupPanel::QuestProgress AdRewardPopupPanel::ProgressOf(const engine::BigInteger& progress,
                                                                  const engine::BigInteger& target) {
    const engine::BigInteger zero(0);
    const engine::BigInteger safeTarget = target > zero ? target : zero;
    engine::BigInteger shown = progress < safeTarget ? progress : safeTarget;
    if (shown < zero) shown = zero;
    QuestProgress out;
    out.text = shown.ToString() + "/" + safeTarget.ToString();
    // Guards the division; with a zero target the fill keeps its initial 0.
    if (safeTarget > zero) {
        // Shown never exceeds the target, so the ratio is taken on values that fit.
        const double ratio = static_cast<double>(Narrow(shown)) / static_cast<double>(Narrow(safeTarget));
        out.fill = static_cast<float>(std::clamp(ratio, 0.0, 1.0));
    }
    return out;
}

// Gives null for a missing container or a negative index, so callers must test the result.
UIElementCell* AdRewardPopupPanel::GetRewardCell(int index) const {
    UIElementCellContainer* container = rewardCellContainer.get();
    if (!container || index < 0) return nullptr;
    return container->GetCell<UIElementCell>(index);
}

void AdRewardPopupPanel::Setup(const PowerupRewardConfig& config, const std::string& placement) {
    placementID = placement;
    PowerupRewardManager* powerups = PowerupRewardManager::Instance();
    // This check and the cost type check below only log; the panel is filled either way.
    if (config.interval > 0 && powerups && !powerups->IsPowerupRewardReady(config.id))
        engine::Log::Error("Power up reward is not ready");
    if (config.costType != VirtualItemCostType::Video) engine::Log::Error("It is not a Video Ad Power up reward");
    UIResourceManager* resources = UIResourceManager::Instance();
    if (resources) SetIcon(resources->GetPowerupRewardIcon(config.id), 0);
    // The name and description are text keys derived from the reward's id: an id of "boost" gives
    // "boost_name" and "boost_desc".
    SetText(config.id + "_name", 0);
    SetText(config.id + "_desc", 1);
    // Without the manager the list is emptied, so no currencies of an earlier setup remain.
    rewards = powerups ? powerups->GetPowerupRewardCurrencys(config.id, false, 1.0f) : std::vector<Currency>{};
    if (UIElementCellContainer* container = rewardCellContainer.get())
        GameUIUtils::UIElement::SetItems(*container, rewards, [resources](const Currency& currency, UIElementCell* cell) {
            if (resources) cell->SetIcon(resources->GetCurrencyIcon(currency.type), 0);
            cell->SetText(NumberUtil::ToFriendlyString(currency.value), 0);
        });
    if (CostButtonHelper* price = costButton.get()) price->SetupAd(placement, false);
    UpdateQuest();
}

void AdRewardPopupPanel::UpdateQuest() {
    QuestManager* quests = QuestManager::Instance();
    UIElementCell* cell = questInfoCell.get();
    // Leaving early keeps the row as it was, and the same holds below when no advert quest is
    // active.
    if (!quests || !cell) return;
    const QuestConfig* quest = quests->GetActiveQuest("ad");
    if (!quest) return;
    cell->SetText(quest->id + "_name", 0);
    cell->SetText(quest->id + "_desc", 1);
    const UnlockConditionConfig* condition = quest->unlockCondition();
    // A quest without a condition gets target 0, which shows as "0/0" with an empty bar.
    const QuestProgress progress =
        ProgressOf(quests->GetQuestProgress("ad"), condition ? condition->target.Value() : engine::BigInteger(0));
    cell->SetText(progress.text, 3);
    if (engine::Image* fill = cell->GetImage(0)) fill->set_fillAmount(progress.fill);
    std::vector<VirtualItem> items;
    if (VirtualItemManager* manager = VirtualItemManager::Instance()) items = manager->GetVirtualItems(quest->rewardItemId);
    // The row has room for one reward, so only the first item is shown.
    if (!items.empty()) {
        if (UIResourceManager* resources = UIResourceManager::Instance())
            cell->SetIcon(resources->GetVirtualItemIcon(items[0].type, items[0].metadataString), 1);
        const std::string amount = NumberUtil::ToFriendlyString(items[0].quantity);
        // A localizing text takes the amount as a parameter and keeps its own wording around it; a
        // plain text is replaced by the amount.
        if (auto* reward = dynamic_cast<LocalizeText*>(cell->GetText(2)))
            reward->SetParameters(std::vector<engine::FormatArg>{engine::FormatArg(amount)});
        else
            cell->SetText(amount, 2);
    }
    cell->SetSwitch(quests->IsQuestCompleted("ad"), 0);
}

void AdRewardPopupPanel::OnTweenShowStart() {
    // Refreshed before the base class starts the showing, so that progress made since setup is in
    // the row when it appears.
    UpdateQuest();
    ViewPanel::OnTweenShowStart();
}

}  // namespace plyfold
