/*
 * Turns the saved research tier and levels into answers about caps, prices and progress, and
 * carries out the upgrades. The tier tables say which research is listed and how far it may rise,
 * while the saved levels say how far it has come; both are read afresh on each call. An upgrade
 * passes its checks first, then writes the save record and takes the payment. A research upgrade
 * ends by bringing its attribute effect in line with the saved level. Initialize does the same for
 * the saved research at start-up, so the save record and the config tables must be loaded before
 * it runs.
 */
#include "economy/ResearchManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/AttrInt.h"
#include "economy/AttributeKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/PlyfoldAttributeEffect.h"
#include "economy/PlyfoldAttributeEffectManager.h"
#include "economy/config/ResearchConfig.h"
#include "economy/config/ResearchSequenceConfig.h"
#include "engine/core/Log.h"
#include "services/SorrelUtils.h"

#include <unordered_set>

namespace plyfold {

// Asks GameSaveManager on each call and keeps no reference, so a replaced save record is picked up
// by the next call. The record must exist before this is used.
ResearchDataCollection& ResearchManager::researchData() { return GameSaveManager::Instance().gameSave->researchData; }

PlyfoldReactiveProperty<int32_t>& ResearchManager::currentTier() { return researchData().currentTier; }

engine::rx::ReactiveDictionary<std::string, int32_t>& ResearchManager::researchLevel() {
    return researchData().researchLevel;
}

void ResearchManager::Initialize() {
    // A snapshot of the ids: creating effects must not depend on the map staying as it is.
    std::vector<std::string> ids;
    for (const auto& entry : researchLevel()) ids.push_back(entry.first);
    for (const std::string& id : ids) UpdateEffect(id);
}

const ResearchSequenceConfig* ResearchManager::GetResearchSequenceAtTier(int32_t tier) const {
    // A linear search on the order field: a tier is found by that number, not by its position in
    // the table.
    for (const ResearchSequenceConfig& sequence : GameConfigManager::Instance().researchSequenceConfig)
        if (sequence.order == tier) return &sequence;
    return nullptr;
}

std::vector<const ResearchConfig*> ResearchManager::GetAvailableResearhesAtTier(int32_t tier) const {
    std::vector<const ResearchConfig*> researches;
    const ResearchSequenceConfig* sequence = GetResearchSequenceAtTier(tier);
    if (!sequence) return researches;
    // A listed id that has no research record is skipped, so the result can be shorter than the
    // tier's list.
    for (const auto& entry : sequence->researchMaxLevel)
        if (const ResearchConfig* research = GameConfigManager::Instance().researchConfig[entry.first])
            researches.push_back(research);
    return researches;
}

int32_t ResearchManager::GetResearchLevel(const std::string& id) const {
    // Find leaves the map untouched, so asking for a research that was never raised adds no entry
    // to the save.
    const int32_t* level = researchLevel().Find(id);
    return level ? *level : 0;
}

int32_t ResearchManager::GetResearchMaxLevelAtTier(const std::string& id, int32_t tier) const {
    const ResearchSequenceConfig* sequence = GetResearchSequenceAtTier(tier);
    if (!sequence) return -1;
    const int32_t* cap = sequence->researchMaxLevel.find(id);
    return cap ? *cap : 0;
}

bool ResearchManager::IsResearchLevelMax(const std::string& id, int32_t& maxLevel, int32_t& currentLevel) const {
    maxLevel = GetResearchMaxLevelAtTier(id, currentTier().Value());
    currentLevel = GetResearchLevel(id);
    // Because the comparison is >=, the two special caps also count as reached: with level 0, both
    // -1 (no tier record) and 0 (not listed) give true. That keeps UpgradeResearch from selling a
    // level in either case.
    return currentLevel >= maxLevel;
}

bool ResearchManager::IsResearchLevelMax(const std::string& id) const {
    int32_t maxLevel = 0;
    int32_t currentLevel = 0;
    return IsResearchLevelMax(id, maxLevel, currentLevel);
}

bool ResearchManager::IsResearchUpgradeAffordable(const std::string& id, Currency& cost) const {
    // The price is reset first so that a caller reusing its variable never sees an old price when
    // the research is unknown. The price comes from the research record alone and does not grow
    // with the level.
    cost = Currency::Free();
    const ResearchConfig* research = GameConfigManager::Instance().researchConfig[id];
    if (!research) return false;
    cost = Currency(research->costType, engine::BigInteger(research->cost));
    return CurrencyManager::Instance()->IsCostAffordable(cost);
}

bool ResearchManager::IsResearchTierUpgradeAffordable(Currency& cost) const {
    cost = Currency::Free();
    // Tiers count from 0, so the last one is the number of records minus one: with 5 records, tier
    // 4 stops here and tier 3 may still go on.
    if (currentTier().Value() >= GetMaxResearchTier() - 1) return false;
    const GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
    if (!formula) return false;
    cost = Currency(formula->researchTierUpgradeCostType, engine::BigInteger(formula->researchTierUpgradeCost));
    return CurrencyManager::Instance()->IsCostAffordable(cost);
}

int32_t ResearchManager::GetMaxResearchTier() const {
    const auto* table = GameConfigManager::Instance().researchSequenceConfig.GetDict();
    return table ? static_cast<int32_t>(table->size()) : 0;
}

int32_t ResearchManager::GetResearchUpgradedNeededForTier(int32_t tier) const {
    // Walking down from the asked tier, the first (highest) tier that lists a research decides
    // its cap.
    std::unordered_set<std::string> counted;
    int32_t needed = 0;
    for (int32_t t = tier; t >= 0; --t) {
        const ResearchSequenceConfig* sequence = GetResearchSequenceAtTier(t);
        if (!sequence) continue;
        // insert reports whether the id is new, and only new ids add their cap. If tier 0 lists A
        // with cap 3 and tier 1 lists A with 5 and B with 2, asking for tier 1 gives 5 + 2 = 7;
        // A's 3 is skipped because A was counted at tier 1.
        for (const auto& entry : sequence->researchMaxLevel)
            if (counted.insert(entry.first).second) needed += entry.second;
    }
    return needed;
}

int32_t ResearchManager::GetCurrentResearchUpgradedCount() const {
    int32_t count = 0;
    for (const auto& entry : researchLevel()) count += entry.second;
    return count;
}

bool ResearchManager::CanUpgradeResearchTier() const {
    // Compares totals, not each research by itself. The saved levels carry over between tiers,
    // which is why the needed sum covers the lower tiers too.
    return GetCurrentResearchUpgradedCount() >= GetResearchUpgradedNeededForTier(currentTier().Value());
}

bool ResearchManager::UpgradeResearch(const std::string& id) {
    bool listed = false;
    for (const ResearchConfig* research : GetAvailableResearhesAtTier(currentTier().Value()))
        listed = listed || research->id == id;
    // All refusals come before the first write, so a false result leaves levels, wallet and effect
    // as they were.
    if (!listed || IsResearchLevelMax(id)) return false;
    Currency cost;
    if (!IsResearchUpgradeAffordable(id, cost)) return false;

    const int32_t level = GetResearchLevel(id) + 1;
    // The level must be saved before UpdateEffect runs, because that method reads it back through
    // GetResearchLevel.
    researchLevel().Set(id, level);
    CurrencyManager::Instance()->SubtractCost(cost);
    UpdateEffect(id);
    SorrelUtils::LogEvent("research_complete", AnalyticsParameters{{"id", id}, {"level", std::to_string(level)}});
    return true;
}

bool ResearchManager::UpgradeResearchTier() {
    const GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
    // Two limits apply to the tier: researchMaxTier from the formula record here, and the number
    // of tier records inside IsResearchTierUpgradeAffordable. The lower one decides.
    if (!formula || currentTier().Value() >= formula->researchMaxTier) return false;
    if (!CanUpgradeResearchTier()) return false;
    Currency cost;
    if (!IsResearchTierUpgradeAffordable(cost)) return false;
    currentTier().SetValue(currentTier().Value() + 1);
    CurrencyManager::Instance()->SubtractCost(cost);
    return true;
}

void ResearchManager::UpdateEffect(const std::string& researchId) {
    const int32_t level = GetResearchLevel(researchId);
    // A research that already has an effect only gets its level attribute changed, so repeated
    // calls never register a second effect that would count twice.
    if (std::shared_ptr<PlyfoldAttributeEffect>* existing = researchEffects.find(researchId)) {
        (*existing)->UpdateEffect([level](AttributeEffect& effect) {
            std::shared_ptr<AttrInt> levelAttribute = effect.Attributes().Get<AttrInt>(AttributeKeys::AttributeEffect::Level);
            if (levelAttribute && levelAttribute->Value() != level) levelAttribute->SetValue(level);
        });
        return;
    }
    const ResearchConfig* research = GameConfigManager::Instance().researchConfig[researchId];
    if (!research) return;
    const AttributeEffectConfig* effectConfig = GameConfigManager::Instance().attributeEffectConfig[research->effectId];
    std::shared_ptr<PlyfoldAttributeEffect> effect = PlyfoldAttributeEffect::CreateEffectFromConfig(effectConfig, 1, level, researchId);
    // Nothing is stored in researchEffects on failure, so the next call for this research tries to
    // create the effect again.
    if (!effect) {
        engine::Log::Error("[ResearchManager] No effect for research " + researchId);
        return;
    }
    PlyfoldAttributeEffectManager::Instance()->AddEffect(effect);
    // Storing the effect here is what sends later calls for this research down the update path
    // above.
    researchEffects.Set(researchId, effect);
}

double ResearchManager::GetResearchValueAtLevel(const std::string& id, int32_t level) const {
    const ResearchConfig* research = GameConfigManager::Instance().researchConfig[id];
    if (!research) return 0;
    const AttributeEffectConfig* effectConfig = GameConfigManager::Instance().attributeEffectConfig[research->effectId];
    if (!effectConfig) return 0;
    // Worked out from the config alone, so a level the player has not reached can be asked for
    // without touching the live effect.
    return PlyfoldAttributeEffect::GetAttributeEffectValue(*effectConfig, level);
}

}  // namespace plyfold
