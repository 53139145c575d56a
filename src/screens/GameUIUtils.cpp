/*
 * Helpers that turn habitat, quest and reward data into the numbers, texts and cells that screens
 * show. The habitat helpers read the current level or income and work out what a given number of
 * further steps would bring, without changing anything. Missing config gives a neutral result such
 * as zero, false or plain text, so a screen can still be drawn. The ad helper is the one that
 * leaves something running: subscriptions tied to the panel's visibility.
 */
#include "screens/GameUIUtils.h"

#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/config/QuestConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "foundation/NumberUtil.h"
#include "services/RewardedAdManager.h"
#include "ui/ViewPanel.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/config/HabitatConfig.h"
#include "world/config/HabitatMultiplierConfig.h"

#include <cmath>
#include <memory>

namespace plyfold {
namespace {

// Null both for a habitat without config and for one whose config has no evolutions; callers treat
// the two alike.
const HabitatMultiplierConfig* EvolutionsOf(const HabitatCurrencyGeneratorData& data) {
    const HabitatConfig* config = data.config();
    return config ? config->multipliers() : nullptr;
}

}  // namespace

// ---- habitats ----

engine::BigInteger GameUIUtils::Habitat::CalculateUpgradeEffectValue(const HabitatCurrencyGeneratorData& data,
                                                                     int upgradeCount) {
    const HabitatConfig* config = data.config();
    PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Exists() ? PlyfoldHabitatManager::Instance() : nullptr;
    std::shared_ptr<HabitatCurrencyGenerator> generator =
        habitats ? habitats->GetHabitatCurrencyGenerator(data.configId) : nullptr;
    // The income lives in the running generator and not in the data, so without a generator there
    // is nothing to measure and the gain is zero.
    if (!config || !generator) return engine::BigInteger(0);
    // The income grows by the exponent per level on top of every effect, so the gain is measured
    // on the final income; the power is taken in single precision like the income formula's.
    const engine::BigInteger income = generator->finalIncome();
    // With an income of 1000, an exponent of 1.5 and 2 levels, the factor is 2.25 and the gain
    // 2250 - 1000 = 1250. A count of 0 gives a factor of 1 and no gain.
    const float factor = std::pow(config->incomeExponent, static_cast<float>(upgradeCount));
    return NumberUtil::Scale(income, factor) - income;
}

float GameUIUtils::Habitat::CalculateEvolutionEffectValue(const HabitatCurrencyGeneratorData& data, int upgradeCount) {
    const HabitatMultiplierConfig* levels = EvolutionsOf(data);
    // The step that leaves level L is stored at increment[L]. At level 2 with a count of 1 the
    // index is 2; with a count of 3 it is 4, which is the last step alone and not the sum of the
    // three. Signed arithmetic lets level 0 with count 0 show up as -1 and be rejected.
    const long index = static_cast<long>(data.incomeMultiplierLevel.Value()) + upgradeCount - 1;
    if (!levels || index < 0 || static_cast<size_t>(index) >= levels->increment.size()) {
        engine::Log::Error("[GameUIUtils] No evolution step " + std::to_string(index) + " for habitat " + data.configId);
        return 0.0f;
    }
    return levels->increment[static_cast<size_t>(index)];
}

bool GameUIUtils::Habitat::CanEvolve(const HabitatCurrencyGeneratorData& data, int upgradeCount) {
    const HabitatMultiplierConfig* levels = EvolutionsOf(data);
    if (!levels) return false;
    // The multiplier table has an entry for level 0 too, so the highest level is its size minus
    // one. With 5 entries, level 3 can take one more step (4 < 5) and level 4 cannot. Reaching the
    // top takes one increment fewer than there are multipliers, so the two tables must be kept in
    // step.
    return static_cast<long>(data.incomeMultiplierLevel.Value()) + upgradeCount < static_cast<long>(levels->multiplier.size());
}

std::string GameUIUtils::Habitat::GetHabitatEvolveDesc(const HabitatCurrencyGeneratorData& data) {
    // Returns a text key, not the text itself. Level 0 has its own wording because the first
    // evolution is still ahead.
    return data.incomeMultiplierLevel.Value() == 0 ? "habitat_evolution_level_0_desc" : "habitat_evolution_desc";
}

std::string GameUIUtils::Habitat::GetHabitatEvolveCompleteDesc(const HabitatCurrencyGeneratorData& data) {
    // Tests for 1 where the method above tests for 0: once the first evolution is done, the level
    // has already risen.
    return data.incomeMultiplierLevel.Value() == 1 ? "habitat_evolution_level_0_complete_desc" : "habitat_evolution_desc";
}

// ---- quests ----

std::string GameUIUtils::Quest::GetQuestDesc(const QuestConfig& quest) {
    LocalizationManager& texts = LocalizationManager::Instance();
    const std::string name = quest.displayName();
    const UnlockConditionConfig* condition = quest.unlockCondition();
    // Only these condition types have a habitat as their target. For others targetId must not be
    // looked up among the habitats, and the quest's text is used without arguments.
    const bool namesHabitat = condition && !condition->targetId.empty() &&
                              (condition->type == UnlockConditionType::HabitatLevel ||
                               condition->type == UnlockConditionType::HabitatEvoCount ||
                               condition->type == UnlockConditionType::HabitatEvoLevel ||
                               condition->type == UnlockConditionType::HabitatUpgradeCount);
    const HabitatConfig* habitat = namesHabitat ? GameConfigManager::Instance().habitatConfig[condition->targetId] : nullptr;
    if (!habitat) return texts.Get(name);
    // The order is fixed by the translations: the habitat's name first, the target amount second.
    const std::vector<engine::FormatArg> arguments{texts.Get(habitat->displayName()), condition->target.Value().ToString()};
    try {
        return texts.Format(name, arguments);
    } catch (const engine::FormatException& error) {
        // A translation that does not take the habitat and the target still names the quest.
        engine::Log::Error("[GameUIUtils] The text of " + name + " does not fit its habitat and target: " + error.what());
        return texts.Get(name);
    }
}

// ---- cells ----

std::string GameUIUtils::UIElement::RewardQuantityText(const VirtualItem& virtualItem, bool showOne) {
    // Tested before the gem case, so a single gem also follows showOne and has no text when it is
    // false.
    if (virtualItem.quantity == engine::BigInteger(1)) return showOne ? "1" : "";
    // Gems are written out in full; other amounts go through the friendly form.
    if (virtualItem.metadataString == "GEM") return virtualItem.quantity.ToString();
    return NumberUtil::ToFriendlyString(virtualItem.quantity);
}

void GameUIUtils::UIElement::SetRewardItemCell(const VirtualItem& virtualItem, UIElementCell* cell, bool showOne) {
    if (!cell) return;
    UIResourceManager* resources = UIResourceManager::Instance();
    // Without a resource manager the icon is set to null rather than left alone, so a reused cell
    // does not keep the picture of its previous item.
    cell->SetIcon(resources ? resources->GetVirtualItemIcon(virtualItem.type, virtualItem.metadataString) : nullptr, 0);
    cell->SetText(RewardQuantityText(virtualItem, showOne), 0);
}

void GameUIUtils::UIElement::SetItems(UIElementCellContainer& itemContainer, const std::vector<VirtualItem>& items) {
    // Single items get no number here, since showOne is false.
    FillCells(itemContainer, items, [](const VirtualItem& item, UIElementCell* cell) { SetRewardItemCell(item, cell, false); });
}

engine::rx::Disposable GameUIUtils::UIElement::SetupRewardedAdButtonSubscription(ViewPanel& viewPanel,
                                                                              const std::string& adPlacementId,
                                                                              std::function<void()> updateButtonAction) {
    // The callback can outlive the panel, so it holds a ref and does nothing once the panel is
    // gone. Events of other placements are ignored.
    engine::Ref<ViewPanel> owner(&viewPanel);
    auto run = [owner, adPlacementId, action = std::move(updateButtonAction)](const RewardedAdManager::AdEventArgs& args) {
        if (owner && args.PlacementId == adPlacementId && action) action();
    };
    // The group is shared by two owners, the panel's visibility and the returned handle. Whichever
    // is disposed first ends both subscriptions, so a caller may drop the button's updates early
    // or leave it to the panel.
    auto group = std::make_shared<engine::rx::CompositeDisposable>();
    group->Add(RewardedAdManager::didPreloadAsObservable().Subscribe(run));
    group->Add(RewardedAdManager::didStartAsObservable().Subscribe(run));
    viewPanel.VisibilityDisposable().Add(engine::rx::Disposable([group] { group->Dispose(); }));
    return engine::rx::Disposable([group] { group->Dispose(); });
}

}  // namespace plyfold
