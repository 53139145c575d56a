/*
 * Applies the rules of the animal roster: what a kind costs, whether it may be added, and how its
 * count and level change. Queries and observables read the loaded save directly and keep no copy.
 * Purchase, upgrade and grant first check, then change the record, then call UpdateEffect so that
 * the kind's attribute effect matches its new count and level. Purchase and upgrade also pay a
 * price and end with a save, which a grant does not do. Initialize rebuilds the effects from the
 * saved records, as the effects are held only in animalEffectDict and the effect manager.
 */
#include "animals/PlyfoldAnimalManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/AttrDouble.h"
#include "economy/AttrInt.h"
#include "economy/AttributeKeys.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/GameFormula.h"
#include "economy/PlyfoldAttributeEffect.h"
#include "economy/PlyfoldAttributeEffectManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/UnlockConditionManager.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/AttributeEffectConfig.h"
#include "economy/config/GachaAnimalEffectLevelTableConfig.h"
#include "engine/core/Log.h"
#include "engine/rx/Factories.h"
#include "foundation/ConditionalObservable.h"
#include "foundation/NumberUtil.h"
#include "painting/PlyfoldRenderManager.h"
#include "services/SorrelUtils.h"
#include "ui/ViewManager.h"
#include "world/SimulationController.h"

#include <algorithm>
#include <climits>

namespace plyfold {

namespace {
using Entry = std::shared_ptr<PlyfoldAnimalData>;
using AddEvent = engine::rx::DictionaryAddEvent<std::string, Entry>;
using ReplaceEvent = engine::rx::DictionaryReplaceEvent<std::string, Entry>;
}  // namespace

// Returns a reference into the loaded save, so a change made through it changes the saved roster
// itself. The save has to be loaded before this is called.
PlyfoldAnimalManager::Animals& PlyfoldAnimalManager::animals() {
    return GameSaveManager::Instance().gameSave->plyfoldAnimalData.plyfoldAnimals;
}

PlyfoldAnimalManager::Instances& PlyfoldAnimalManager::animalInstances() {
    return GameSaveManager::Instance().gameSave->plyfoldAnimalData.plyfoldAnimalInstanceData;
}

// A missing key and a null entry both come back as null, so callers need a single test. The roster
// owns the record; the pointer is for immediate use.
const PlyfoldAnimalData* PlyfoldAnimalManager::Find(const std::string& id) {
    const std::shared_ptr<PlyfoldAnimalData>* found = animals().Find(id);
    return found ? found->get() : nullptr;
}

// A kind that is not owned reads as 0, so price and maximum checks work before the first one is
// added.
int32_t PlyfoldAnimalManager::GetAnimalCountById(const std::string& id) const {
    const PlyfoldAnimalData* data = Find(id);
    return data ? data->count.Value() : 0;
}

int32_t PlyfoldAnimalManager::GetAnimalLeveltById(const std::string& id) const {
    const PlyfoldAnimalData* data = Find(id);
    return data ? data->level.Value() : 0;
}

// None sums the whole roster, including kinds content no longer has, because the row is looked up
// only for a specific type. With 3 animals of a Normal kind and 2 of a dropped kind, None gives 5
// and Normal gives 3.
int32_t PlyfoldAnimalManager::GetAnimalCountByType(PlyfoldAnimalType type) const {
    int32_t total = 0;
    for (const auto& entry : animals()) {
        if (!entry.second) continue;
        if (type != PlyfoldAnimalType::None) {
            const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[entry.second->configId];
            if (!config || config->type != type) continue;
        }
        total += entry.second->count.Value();
    }
    return total;
}

// None matches even an id without a content row; other types need the row to compare with.
bool PlyfoldAnimalManager::IsOfType(const std::string& animalId, PlyfoldAnimalType type) {
    if (type == PlyfoldAnimalType::None) return true;
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[animalId];
    return config && config->type == type;
}

engine::rx::Observable<int32_t> PlyfoldAnimalManager::AnimalCountByIdAsObservable(const std::string& animalId) const {
    const Animals& roster = animals();
    // An addition or a replacement of the record re-subscribes to the count of the record now there.
    auto recordChanged = engine::rx::Merge(
        roster.ObserveAdd().Where([animalId](const AddEvent& e) { return e.key == animalId; }).Select([](const AddEvent&) {
            // The 0 only signals that the record changed. The last Select below replaces it with
            // the count read from the roster.
            return int32_t{0};
        }),
        roster.ObserveReplace()
            .Where([animalId](const ReplaceEvent& e) { return e.key == animalId; })
            .Select([](const ReplaceEvent&) { return int32_t{0}; }));
    // The lambdas keep this raw pointer, so a subscription must not outlive the loaded save that
    // holds the roster.
    const Animals* dict = &roster;
    return ConditionalObservable<int32_t>::Create(
               recordChanged,
               [dict, animalId]() -> engine::rx::Observable<int32_t> {
                   const Entry* found = dict->Find(animalId);
                   // A kind not owned yet has no count to follow; the add event later runs this
                   // again and finds the record.
                   if (!found || !*found) return {};
                   return (*found)->count.AsObservable();
               },
               true)
        .Select([dict, animalId](int32_t) {
            // Read from the roster whatever value arrived, so subscribers get the count of the
            // record that is there now, or 0 without one.
            const Entry* found = dict->Find(animalId);
            return found && *found ? (*found)->count.Value() : 0;
        });
}

engine::rx::Observable<int32_t> PlyfoldAnimalManager::AnimalCountByTypeAsObservable(PlyfoldAnimalType type) const {
    const Animals* dict = &animals();
    // Filtered by dictionary key, which is also the configId of the records this class creates.
    // Like the observable for one kind, this one holds a raw pointer into the loaded save.
    return ConditionalObservable<int32_t>::CreateMergedDictionaryElementPropertyObservable<std::string, Entry>(
               *dict, [type](const AddEvent& e) { return IsOfType(e.key, type); },
               [](const std::pair<std::string, Entry>& entry) -> engine::rx::Observable<int32_t> {
                   if (!entry.second) return {};
                   return entry.second->count.AsObservable();
               })
        .Select([dict, type](int32_t) {
            // A change in one kind sums the type afresh. With counts 2 and 3, a rise of the second
            // to 4 emits 6, not the 4 that arrived.
            int32_t total = 0;
            for (const auto& entry : *dict)
                if (entry.second && IsOfType(entry.first, type)) total += entry.second->count.Value();
            return total;
        });
}

// An unknown kind has a maximum of 0, so a count compared with it is already at the limit.
int32_t PlyfoldAnimalManager::GetAnimalMaxCount(const std::string& configId) const {
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[configId];
    return config ? GameFormula::PlyfoldAnimal::GetPlyfoldAnimalMaxCount(config->type) : 0;
}

// The result points into the content table and is valid only while that table stays as it is.
std::vector<const PlyfoldAnimalConfig*> PlyfoldAnimalManager::GetUnlockedNormalAnimals() const {
    std::vector<const PlyfoldAnimalConfig*> unlocked;
    GameConfigManager& configs = GameConfigManager::Instance();
    for (const PlyfoldAnimalConfig& config : configs.plyfoldAnimalConfig) {
        if (config.type != PlyfoldAnimalType::Normal) continue;
        // An empty unlockId means the kind is open from the start, so the condition is not looked
        // up.
        if (!config.unlockId.empty() &&
            !UnlockConditionManager::Instance()->CheckUnlockCondition(configs.unlockConditionConfig[config.unlockId],
                                                                     std::string(), true))
            continue;
        unlocked.push_back(&config);
    }
    return unlocked;
}

// An empty animalId means there is no merge price, which passes without a look at the roster.
bool PlyfoldAnimalManager::IsCostAffordable(const PlyfoldAnimalMergeCost& cost) const {
    return cost.animalId.empty() || GetAnimalCountById(cost.animalId) >= cost.count;
}

// The price is also handed back through cost, so the caller subtracts exactly what was tested here
// instead of computing it a second time.
bool PlyfoldAnimalManager::CheckCost(const std::string& animalId, VirtualItemCost& cost) const {
    GetCost(animalId, cost);
    if (cost.virtualItemCostType == VirtualItemCostType::Free) return true;
    return VirtualItemManager::Instance()->IsCostAffordable(cost);
}

namespace {
// The global price factor of Normal kinds; 1 while the global set does not hold it.
double PurchaseCostMultiplier() {
    std::shared_ptr<AttrDouble> multiplier =
        PlyfoldWorld::Instance()->globalAttributes.Get<AttrDouble>(AttributeKeys::Global::AnimalPurchaseCostMultiplier);
    return multiplier ? multiplier->Value() : 1.0;
}
}  // namespace

void PlyfoldAnimalManager::GetCost(const std::string& configId, VirtualItemCost& cost) const {
    // Reset first, so a cost object used before carries nothing over. An unknown kind or a row
    // without its parameters leaves this default in place.
    cost = VirtualItemCost();
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[configId];
    if (!config) return;
    switch (config->costType) {
        // The price follows the number of Normal animals owned in total, not the count of this
        // kind, so adding one Normal animal moves the price of the other kinds priced this way
        // too. The global multiplier is applied last.
        case PlyfoldAnimalCostType::Normal: {
            Currency price = GameFormula::PlyfoldAnimal::CalculateNormalPlyfoldAnimalPurchaseCost(
                GetAnimalCountByType(PlyfoldAnimalType::Normal));
            price.value = NumberUtil::Scale(price.value, PurchaseCostMultiplier());
            cost.currencyCost = std::move(price);
            cost.virtualItemCostType = VirtualItemCostType::Currency;
            break;
        }
        case PlyfoldAnimalCostType::Fixed:
            if (const auto* params = config->GetParameters<PlyfoldAnimalConfig::PlyfoldAnimalFixedCostParams>()) {
                cost.currencyCost = Currency(params->type, params->value);
                cost.virtualItemCostType = VirtualItemCostType::Currency;
            }
            break;
        // The price is paid in animals of another record: params names the kind given up, configId
        // the kind received.
        case PlyfoldAnimalCostType::Merge:
            if (const auto* params = config->GetParameters<PlyfoldAnimalConfig::PlyfoldAnimalMergeAnimalCostParams>()) {
                cost.animalMergeCost = PlyfoldAnimalMergeCost{params->animalId, params->count};
                cost.virtualItemCostType = VirtualItemCostType::Animal;
            }
            break;
        // The parameters name whose cards are spent, while the amount follows the level of
        // configId itself. A kind not owned yet is priced at level 0.
        case PlyfoldAnimalCostType::Card:
            if (const auto* params = config->GetParameters<PlyfoldAnimalConfig::PlyfoldAnimalCardCostParams>()) {
                cost.currencyCost =
                    Currency(CurrencyKeys::GetCardCurrencyKeys(params->animalId),
                             GameFormula::PlyfoldAnimal::CalculateGachaAnimalUpgradeCost(GetAnimalLeveltById(configId)));
                cost.virtualItemCostType = VirtualItemCostType::Currency;
            }
            break;
        default:
            break;
    }
}

// Signals that the price can be paid and emits only true: values below the price are filtered out,
// so a later drop is not reported. With a merge price of 3, owned counts 1, 2, 3 emit once, at 3.
// An unknown kind gives an empty observable.
engine::rx::Observable<bool> PlyfoldAnimalManager::CheckCostAsObservable(const std::string& animalId) const {
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[animalId];
    if (!config) return {};
    VirtualItemCost cost;
    GetCost(animalId, cost);
    if (cost.Has(VirtualItemCostType::Animal)) {
        const int32_t needed = cost.animalMergeCost.count;
        return AnimalCountByIdAsObservable(cost.animalMergeCost.animalId)
            .Where([needed](int32_t owned) { return owned >= needed; })
            .Select([](int32_t) { return true; });
    }
    if (cost.Has(VirtualItemCostType::Currency)) {
        // The price is the one of this moment; a later purchase does not move it.
        const engine::BigInteger amount = cost.currencyCost.value;
        return CurrencyManager::Instance()
            ->GetCurrency(cost.currencyCost.type)
            ->AsObservable()
            .Where([amount](const engine::BigInteger& balance) { return balance >= amount; })
            .Select([](const engine::BigInteger&) { return true; });
    }
    // A free price (Free, Special, or a priced row without its parameters) is always affordable.
    return engine::rx::Return(true);
}

// Covers both adding and upgrading. With isNew set, a kind at its maximum is refused, for example
// 5 owned of 5; an upgrade passes false, so a full kind can still gain levels.
bool PlyfoldAnimalManager::CheckUnlockCondition(const std::string& configId, bool isNew) const {
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[configId];
    if (!config) return false;
    if (isNew && GetAnimalCountById(configId) >= GetAnimalMaxCount(configId)) return false;
    if (config->unlockId.empty()) return true;
    return UnlockConditionManager::Instance()->CheckUnlockCondition(config->unlockConditionConfig(), std::string(),
                                                                    true);
}

// None returns 0 here, while in GetAnimalCountByType it takes in the whole roster. The maximum is
// added once for each content row of the type, owned or not.
int32_t PlyfoldAnimalManager::GetAnimalMaxCountByType(PlyfoldAnimalType type) const {
    int64_t total = 0;
    for (const PlyfoldAnimalConfig& config : GameConfigManager::Instance().plyfoldAnimalConfig) {
        if (type == PlyfoldAnimalType::None || config.type != type) continue;
        const int32_t max = GameFormula::PlyfoldAnimal::GetPlyfoldAnimalMaxCount(config.type);
        // One row at INT_MAX already settles the result, so the remaining rows need no adding.
        if (max == INT_MAX) return INT_MAX;
        total += max;
    }
    // The sum runs in 64 bits and is cut to the 32-bit range at the end: two rows of 2000000000
    // add up to 4000000000 and return 2147483647 instead of overflowing.
    return static_cast<int32_t>(std::min<int64_t>(total, INT_MAX));
}

// Goes by render ids, not by count. AddOne raises the count without adding a render id, so the
// result can be lower than the number owned.
int32_t PlyfoldAnimalManager::GetAnimalActiveCount(const std::string& id) const {
    const PlyfoldAnimalData* data = Find(id);
    if (!data) return 0;
    int32_t active = 0;
    for (const std::string& renderId : data->renderIds)
        if (PlyfoldRenderManager::IsActive(renderId)) ++active;
    return active;
}

// An id already present keeps its record, and with it its exploration values; false tells the
// caller that nothing was added.
bool PlyfoldAnimalManager::AddInstanceData(const std::string& configId, const std::string& id) {
    if (animalInstances().contains(id)) return false;
    auto instance = std::make_shared<PlyfoldAnimalInstanceData>();
    instance->id = id;
    instance->configId = configId;
    animalInstances()[id] = std::move(instance);
    return true;
}

// Takes the animals of a merge price from their kind. The count is held at 0 from below, so 2
// owned less 3 leaves 0 and not -1.
void PlyfoldAnimalManager::SubtractMergeCost(const PlyfoldAnimalMergeCost& cost) {
    if (cost.animalId.empty()) return;
    const std::shared_ptr<PlyfoldAnimalData>* found = animals().Find(cost.animalId);
    // Affordability is tested first, so a positive price always finds the kind it takes from.
    if (!found || !*found) return;
    // The effect follows at once: animals given up stop adding to the game's numbers.
    (*found)->count.SetValue(std::max(0, (*found)->count.Value() - cost.count));
    // A kind brought down to 0 keeps its record and level; its effect stays registered and is set
    // to a count of 0.
    UpdateEffect(**found);
}

// Keeps one effect for each configId. The first call creates and registers it, later calls write
// the new count and level into it, so this can follow each change of a record without stacking
// effects. Kinds without a row or an effectId have none.
void PlyfoldAnimalManager::UpdateEffect(const PlyfoldAnimalData& data) {
    const PlyfoldAnimalConfig* config = data.config();
    if (!config || config->effectId.empty()) return;
    const int32_t count = data.count.Value();
    const int32_t level = data.level.Value();
    if (std::shared_ptr<PlyfoldAttributeEffect>* existing = animalEffectDict.find(data.configId)) {
        (*existing)->UpdateEffect([count, level](AttributeEffect& effect) {
            // Written only when the value differs, so a repeated call with the same count and
            // level sets nothing.
            if (auto attribute = effect.Attributes().Get<AttrInt>(AttributeKeys::AttributeEffect::Count))
                if (attribute->Value() != count) attribute->SetValue(count);
            if (auto attribute = effect.Attributes().Get<AttrInt>(AttributeKeys::AttributeEffect::Level))
                if (attribute->Value() != level) attribute->SetValue(level);
        });
        return;
    }
    std::shared_ptr<PlyfoldAttributeEffect> effect = PlyfoldAttributeEffect::CreateEffectFromConfig(
        config->effectConfig(), count, level, "AnimalEffect " + data.configId);
    // A failed creation is not stored, so the next change of the kind tries again.
    if (!effect) return;
    PlyfoldAttributeEffectManager::Instance()->AddEffect(effect);
    animalEffectDict.Set(data.configId, effect);
}

// Brings the running game in line with the loaded roster, so both the save and the content tables
// must be loaded first. An empty roster starts no heart generator; that waits for the first animal
// added.
void PlyfoldAnimalManager::Initialize() {
    if (animals().Count() > 0) EnsureHeartGenerator();
    for (const auto& entry : animals()) {
        const std::shared_ptr<PlyfoldAnimalData>& data = entry.second;
        if (!data) continue;
        // The row has to exist before the effect is built. Without a loaded table each kind takes
        // this branch.
        if (!GameConfigManager::Instance().plyfoldAnimalConfig.GetDict() ||
            !GameConfigManager::Instance().plyfoldAnimalConfig.GetDict()->find(data->configId)) {
            // Content dropped the kind; the record stays saved so a later content update finds it.
            engine::Log::Warning("Animal kind not in content, skipped " + data->configId);
            continue;
        }
        // Goes through animalEffectDict, so a second run updates the effects already there instead
        // of adding duplicates.
        UpdateEffect(*data);
        // Render ids saved without an instance record get one here; existing records are left as
        // they are.
        for (const std::string& id : data->renderIds)
            if (!animalInstances().contains(id)) AddInstanceData(data->configId, id);
    }
}

// Both ways add exactly one animal: an owned kind goes from 4 to 5, a new record begins at count 1
// and needs no increment. A null entry counts as not owned and is replaced. The result is never
// null, so callers use it untested.
std::shared_ptr<PlyfoldAnimalData> PlyfoldAnimalManager::AddOne(const std::string& configId) {
    if (const std::shared_ptr<PlyfoldAnimalData>* found = animals().Find(configId); found && *found) {
        (*found)->count.SetValue((*found)->count.Value() + 1);
        return *found;
    }
    auto data = std::make_shared<PlyfoldAnimalData>(configId);
    animals().Set(configId, data);
    return data;
}

void PlyfoldAnimalManager::EnsureHeartGenerator() {
    SimulationController* simulation = SimulationController::Instance();
    // The flag keeps the generator single. While there is no simulation controller nothing
    // happens, and a later call gets another chance.
    if (simulation && !simulation->heartCurrencyGeneratorCreated) simulation->AddHeartGenerator();
}

// Called after AddOne, so currentCount includes the new animal: the first of a kind is reported as
// 1.
void PlyfoldAnimalManager::SendCreateEvent(const std::string& configId, const PlyfoldAnimalData& data) {
    AnalyticsParameters parameters;
    parameters.Set("id", configId);
    parameters.Set("currentCount", std::to_string(data.count.Value()));
    parameters.Set("uiPath", ViewManager::Instance()->UITapFlow);
    SorrelUtils::LogEvent("plyfold_create", parameters);
}

// Both checks come before the first change, so a refusal leaves roster and balance untouched. With
// debug set, the price, the unlock condition and the maximum are all passed over, and only the
// content row is required.
bool PlyfoldAnimalManager::PurchaseAnimal(const std::string& configId, bool debug) {
    if (!debug) {
        if (!CheckUnlockCondition(configId, true)) {
            engine::Log::Error("Unlock condition not met " + configId);
            return false;
        }
        // Filled by CheckCost and then subtracted as it is, so the price tested and the price paid
        // are the same.
        VirtualItemCost cost;
        if (!CheckCost(configId, cost)) {
            engine::Log::Error("Cost not affordable " + configId);
            return false;
        }
        // The outcome is not awaited; the method goes straight on to add the animal.
        VirtualItemManager::Instance()->SubtractCost(cost).Forget();
    } else if (!GameConfigManager::Instance().plyfoldAnimalConfig[configId]) {
        // Even the developer menu cannot own a kind content does not have.
        return false;
    }
    std::shared_ptr<PlyfoldAnimalData> data = AddOne(configId);
    // Runs after the count has changed, because the effect takes its numbers from the record.
    UpdateEffect(*data);
    EnsureHeartGenerator();
    SendCreateEvent(configId, *data);
    // Saved last, so the written roster already holds the new animal.
    GameSaveManager::Instance().Save();
    return true;
}

// Raises an owned kind by one level, or creates the kind when it is not owned. animalAdd reports
// only the animals the level table brings: it stays 0 on a refusal and for a newly created kind,
// whose first animal comes with the record.
bool PlyfoldAnimalManager::UpgradeAnimal(const std::string& configId, int32_t& animalAdd) {
    animalAdd = 0;
    VirtualItemCost cost;
    // The maximum is not tested, as isNew is false; the animals added further down are not held to
    // it either.
    if (!CheckUnlockCondition(configId, false) || !CheckCost(configId, cost)) return false;
    VirtualItemManager::Instance()->SubtractCost(cost).Forget();
    std::shared_ptr<PlyfoldAnimalData> data;
    if (const std::shared_ptr<PlyfoldAnimalData>* found = animals().Find(configId); found && *found) {
        data = *found;
        data->level.SetValue(data->level.Value() + 1);
        const int32_t level = data->level.Value();
        const PlyfoldAnimalConfig* config = data->config();
        const AttributeEffectConfig* effect = config ? config->effectConfig() : nullptr;
        const GachaAnimalEffectLevelTableConfig* table =
            effect ? GameConfigManager::Instance().gachaAnimalEffectLevelTableConfig[effect->levelTableId] : nullptr;
        // The table and the price list are authored apart: a level either end of the table does
        // not reach adds no animal instead of reading past it.
        auto countAt = [table](int32_t lvl) -> int32_t {
            // Level 1 is entry 0. The -1 marks a level outside the table and stays distinct from a
            // real entry of 0.
            if (!table || lvl < 1 || static_cast<size_t>(lvl) > table->animalCount.size()) return -1;
            return table->animalCount[static_cast<size_t>(lvl - 1)];
        };
        const int32_t now = countAt(level);
        const int32_t before = countAt(level - 1);
        // The entries are totals for each level, so the gain is their difference. With entries 1,
        // 1, 2, level 2 adds nothing and level 3 adds one; level 4 lies outside and adds nothing.
        // A smaller entry at a higher level takes no animals away.
        if (now >= 0 && before >= 0) animalAdd = std::max(0, now - before);
        if (animalAdd > 0) data->count.SetValue(data->count.Value() + animalAdd);
    } else {
        data = std::make_shared<PlyfoldAnimalData>(configId);
        // The new record starts at level 1 and count 1, so neither needs raising here.
        animals().Set(configId, data);
    }
    // Called once level and count are both final, so the effect gets the two together.
    UpdateEffect(*data);
    AnalyticsParameters parameters;
    parameters.Set("id", configId);
    parameters.Set("level", std::to_string(data->level.Value()));
    SorrelUtils::LogEvent("plyfold_upgrade", parameters);
    // The level and the new animals are paid for: they must survive a crash like a purchase does.
    GameSaveManager::Instance().Save();
    return true;
}

// Adds an animal without a price and without asking the unlock condition; only the content row and
// the maximum can refuse it. It changes the record, effect and generator as a purchase does, but
// does not save.
bool PlyfoldAnimalManager::GrantAnimal(const std::string& configId) {
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[configId];
    if (!config) return false;
    if (GetAnimalCountById(configId) >= GameFormula::PlyfoldAnimal::GetPlyfoldAnimalMaxCount(config->type)) {
        // The maximum is part of the roster's unlock check, whose refusal this is.
        engine::Log::Error("Unlock condition not met " + configId);
        return false;
    }
    std::shared_ptr<PlyfoldAnimalData> data = AddOne(configId);
    UpdateEffect(*data);
    EnsureHeartGenerator();
    SendCreateEvent(configId, *data);
    return true;
}

}  // namespace plyfold
