/*
 * Runs the material box on top of its slot storage: the level, the effects it brings, sales for
 * coins and the spending of materials. The level lives in the save, while Initialize rebuilds the
 * box object and replays the effects of the levels reached. An upgrade checks the condition and
 * cost of the next level's row, then stores the level, applies that row's effect and takes the
 * coins. Sale prices follow the current coin income, so they are worked out at the moment of
 * asking.
 */
#include "world/MaterialBoxManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/PlyfoldAttributeEffect.h"
#include "economy/PlyfoldAttributeEffectManager.h"
#include "economy/StatisticsManager.h"
#include "economy/UnlockConditionManager.h"
#include "foundation/NumberUtil.h"
#include "world/MaterialBoxDataCollection.h"
#include "world/config/ItemConfig.h"
#include "world/config/ItemTypeConfig.h"
#include "world/config/MaterialBoxConfig.h"

namespace plyfold {

MaterialBoxDataCollection& MaterialBoxManager::materialBoxData() {
    return GameSaveManager::Instance().gameSave->materialBoxData;
}

void MaterialBoxManager::Initialize() {
    // The box comes first because level effects change its size; at level 0 the range from 1 to 0
    // is empty and the base size stands.
    materialBox = std::make_shared<MaterialBox>();
    // Level effects are not saved: they are made again for every level reached.
    ApplyEffect(1, GetBoxLevel());
}

int32_t MaterialBoxManager::GetBoxLevel() const { return materialBoxData().level.Value(); }

const MaterialBoxConfig* MaterialBoxManager::GetConfigAtLevel(int32_t level) const {
    // Matches the level field, not the row's position, so rows may stand in any order; the null
    // past the last level is what ends upgrading.
    for (const MaterialBoxConfig& row : GameConfigManager::Instance().materialBoxConfig)
        if (row.level == level) return &row;
    return nullptr;
}

void MaterialBoxManager::ApplyEffect(int32_t from, int32_t to) {
    for (int32_t level = from; level <= to; ++level) {
        const MaterialBoxConfig* row = GetConfigAtLevel(level);
        // Both ends of the range are included, and a missing row or one without an effect is
        // skipped without stopping the levels after it.
        if (!row || row->effectId.empty()) continue;
        const AttributeEffectConfig* effectConfig = row->effect();
        if (!effectConfig) continue;
        if (auto effect = PlyfoldAttributeEffect::CreateEffectFromConfig(effectConfig, 1, 1))
            PlyfoldAttributeEffectManager::Instance()->AddEffect(effect);
    }
}

bool MaterialBoxManager::AddItemToBox(const std::string& id, int32_t quantity) {
    if (!materialBox) return false;
    const PlyfoldItemData item{id, quantity};
    // Room for a single piece is enough: in a full box whose one matching stack holds 90, adding
    // 20 places 9 and still answers true.
    if (!materialBox->CanAddItem(item)) return false;
    materialBox->AddItem(item);
    return true;
}

engine::BigInteger MaterialBoxManager::GetSellingPrice(const std::string& id, int32_t quantity) const {
    // An item without a row (or a row without a type) has no price.
    const ItemConfig* item = GameConfigManager::Instance().itemConfig[id];
    const ItemTypeConfig* type = item ? item->itemTypeConfig() : nullptr;
    if (!type) return {};
    // One piece is priced first, then multiplied: at 100 coins per second and a multiplier of 1.5,
    // three pieces bring 150 each, 450 in all.
    const engine::BigInteger onePiece =
        NumberUtil::Scale(StatisticsManager::Instance()->coinPerSecond(), type->priceMultilpier);
    return onePiece * engine::BigInteger(quantity);
}

void MaterialBoxManager::SellItem(int idx, int32_t quantity) {
    if (!materialBox) return;
    MaterialBox::Items& slots = materialBox->items();
    if (idx < 0 || static_cast<size_t>(idx) >= slots.Count()) return;
    // Copied because the removal may delete the slot, and its id is still needed for the price.
    const PlyfoldItemData slot = slots[static_cast<size_t>(idx)];
    // Only pieces really taken are paid for: asking for 50 from a stack of 20 sells 20, and a
    // negative request sells none.
    const int32_t sold = materialBox->RemoveItem(idx, std::min(slot.quantity, quantity));
    if (sold <= 0) return;
    CurrencyManager::Instance()->AddCurrency(Currency(CurrencyKeys::COIN, GetSellingPrice(slot.id, sold)));
}

engine::BigInteger MaterialBoxManager::GetSellingPrice(const std::string& itemType) const {
    engine::BigInteger total;
    if (!materialBox) return total;
    for (const PlyfoldItemData& slot : materialBox->GetItemsWithType(itemType)) total += GetSellingPrice(slot.id, slot.quantity);
    return total;
}

void MaterialBoxManager::SellItems(const std::string& itemType) {
    if (!materialBox) return;
    // Priced before the slots go.
    const engine::BigInteger price = GetSellingPrice(itemType);
    materialBox->RemoveItemByType(itemType);
    CurrencyManager::Instance()->AddCurrency(Currency(CurrencyKeys::COIN, price));
}

bool MaterialBoxManager::CheckUnlockCondition() const {
    const MaterialBoxConfig* next = GetConfigAtLevel(GetBoxLevel() + 1);
    if (!next) return false;
    return UnlockConditionManager::Instance()->CheckUnlockCondition(next->unlockCondition(), std::string(), true);
}

bool MaterialBoxManager::CheckUpgradeCost(Currency& cost) const {
    // The cost is filled in even when the answer is false: free without a next level, otherwise
    // the price that cannot be afforded.
    cost = Currency::Free();
    const MaterialBoxConfig* next = GetConfigAtLevel(GetBoxLevel() + 1);
    if (!next) return false;
    cost = Currency(CurrencyKeys::COIN, next->cost.Value());
    return CurrencyManager::Instance()->IsCostAffordable(cost);
}

bool MaterialBoxManager::Upgrade() {
    Currency cost;
    // The cost must be fetched before the level is stored, since CheckUpgradeCost looks one level
    // above the current one and would then answer the following row's price.
    if (!CheckUnlockCondition() || !CheckUpgradeCost(cost)) return false;
    const int32_t level = GetBoxLevel() + 1;
    materialBoxData().level.SetValue(level);
    ApplyEffect(level, level);
    CurrencyManager::Instance()->SubtractCost(cost);
    return true;
}

bool MaterialBoxManager::IsMaterialsEnough(const DictionaryStringInt& materials) const {
    for (const auto& entry : materials) {
        const float held = materialBox ? materialBox->GetItemQuantity(entry.first) : 0.0f;
        if (static_cast<float>(entry.second) > held) return false;
    }
    return true;
}

void MaterialBoxManager::SpendMaterials(const DictionaryStringInt& materials) {
    if (!materialBox) return;
    // Each material is taken whole or not at all, so check the list with IsMaterialsEnough first;
    // otherwise a short entry is skipped while the others are spent.
    for (const auto& entry : materials) materialBox->RemoveItem(entry.first, entry.second);
}

}  // namespace plyfold
