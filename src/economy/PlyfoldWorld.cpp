/*
 * Builds the global attribute set once, when the singleton is initialised, and runs the saved
 * world buffs on top of it. A buff takes the same path, ApplyBuff, whether it was just added or
 * comes back from the save: its timer is started or resumed, and an effect made from its id goes
 * to PlyfoldAttributeEffectManager. That effect object is kept in buffEffectLookup, so that
 * EndBuff, called by the timer, takes off exactly what was put on. The save holds only the buffs;
 * their effects are created anew at every start.
 */
#include "economy/PlyfoldWorld.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/AttrDouble.h"
#include "economy/AttrListString.h"
#include "economy/AttributeKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/PlyfoldAttributeEffect.h"
#include "economy/PlyfoldAttributeEffectManager.h"
#include "economy/Timer.h"
#include "engine/core/Log.h"

#include <vector>

namespace plyfold {

namespace {
std::shared_ptr<AttrDouble> DoubleAttribute(double base) {
    auto attribute = std::make_shared<AttrDouble>();
    attribute->SetBaseValue(base);
    return attribute;
}

auto& SavedBuffs() { return GameSaveManager::Instance().gameSave->plyfoldWorldEffectData.buffs; }
}  // namespace

void PlyfoldWorld::SingletonInitialize() {
    Singleton<PlyfoldWorld>::SingletonInitialize();
    SetupGlobalAttributes();
}

void PlyfoldWorld::SetupGlobalAttributes() {
    // Read once: later changes of the tuning record do not reach the set.
    const GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
    // Without a tuning record both bases are 0, while the multipliers below start at 1.0 and so
    // change nothing until an effect alters them.
    const double offlineCap = formula ? static_cast<double>(formula->baseMaxOfflineRewardTime) : 0.0;
    const double doubleHeart = formula ? static_cast<double>(formula->baseDoubleHeartChance) : 0.0;

    using Keys = AttributeKeys::Global;
    globalAttributes.Set(Keys::OfflineRewardTime, DoubleAttribute(offlineCap));
    globalAttributes.Set(Keys::DoubleHeartChance, DoubleAttribute(doubleHeart));
    globalAttributes.Set(Keys::BoxRewardMultiplier, DoubleAttribute(1.0));
    globalAttributes.Set(Keys::PhotoMissionRewardMultiplier, DoubleAttribute(1.0));
    globalAttributes.Set(Keys::CameraMissionRewardMultiplier, DoubleAttribute(1.0));
    globalAttributes.Set(Keys::TreasureShipRewardMultiplier, DoubleAttribute(1.0));
    globalAttributes.Set(Keys::HabitatUpgradeCostMultiplier, DoubleAttribute(1.0));
    globalAttributes.Set(Keys::AnimalPurchaseCostMultiplier, DoubleAttribute(1.0));
    // The set and the wallet are given the same object, so the wallet needs no notice when an
    // effect changes the list.
    auto unlimited = std::make_shared<AttrListString>();
    globalAttributes.Set(Keys::UnlimitedCurrency, unlimited);
    if (auto* wallet = CurrencyManager::Instance()) wallet->UnlimitedCurrencyAttributes = unlimited;
}

void PlyfoldWorld::Initialize() {
    // A snapshot: a buff that ends while the others are applied must not disturb the walk.
    std::vector<std::shared_ptr<PlyfoldBuff>> saved(SavedBuffs().begin(), SavedBuffs().end());
    engine::Log::Info("Buff count:" + std::to_string(saved.size()));
    for (const auto& buff : saved)
        if (buff) ApplyBuff(buff);
}

void PlyfoldWorld::AddBuff(const std::shared_ptr<PlyfoldBuff>& buff) {
    if (!buff) return;
    // The record enters the list before its timer starts, because EndBuff looks for it there; the
    // save is written last, once the timer is set up.
    SavedBuffs().Add(buff);
    ApplyBuff(buff);
    GameSaveManager::Instance().Save();
}

std::shared_ptr<PlyfoldBuff> PlyfoldWorld::FindBuff(const std::string& attributeEffectId) const {
    for (const auto& buff : SavedBuffs())
        if (buff && buff->attributeEffectId == attributeEffectId) return buff;
    return nullptr;
}

void PlyfoldWorld::ApplyBuff(const std::shared_ptr<PlyfoldBuff>& buff) {
    // With no timer, or an interval of 0 or less, nothing here ends the buff: its effect stays and
    // is applied again at the next start.
    if (buff->timer && buff->timer->Interval() > 0) {
        // The buff owns its timer, so a strong reference in the timer's callback would tie the two
        // in a cycle.
        std::weak_ptr<PlyfoldBuff> ending = buff;
        // A restored timer keeps its elapsed time, so the buff runs on for what was left.
        Timer::StartOrResumeTimer(
            buff->timer,
            [ending] {
                auto ended = ending.lock();
                if (ended && PlyfoldWorld::Exists()) PlyfoldWorld::Instance()->EndBuff(ended);
            },
            buff->timer->Interval());
    }
    engine::Log::Info("Apply effect " + buff->attributeEffectId);
    // An id that names no record makes the table log the missing key; the buff then stays saved
    // without an effect and still ends on its timer.
    const AttributeEffectConfig* config = GameConfigManager::Instance().attributeEffectConfig[buff->attributeEffectId];
    auto effect = PlyfoldAttributeEffect::CreateEffectFromConfig(config, 1, 1);
    if (!effect) return;
    PlyfoldAttributeEffectManager::Instance()->AddEffect(effect);
    // Two buffs with the same effect id have separate entries here, so the end of one leaves the
    // other's effect in force.
    buffEffectLookup.Set(buff, effect);
}

void PlyfoldWorld::EndBuff(const std::shared_ptr<PlyfoldBuff>& buff) {
    SavedBuffs().Remove(buff);
    std::shared_ptr<PlyfoldAttributeEffect> effect;
    // A buff whose id gave no effect has no entry, and only its saved record goes.
    if (buffEffectLookup.TryGetValue(buff, effect)) {
        buffEffectLookup.Remove(buff);
        if (effect) PlyfoldAttributeEffectManager::Instance()->RemoveEffect(effect);
    }
}

}  // namespace plyfold
