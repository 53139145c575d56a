#include "economy/OfflineRewardManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/AttributeKeys.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/GameTimeManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/PowerupRewardManager.h"
#include "economy/StatisticsManager.h"
#include "foundation/NumberUtil.h"
#include "services/SorrelUtils.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace plyfold {

namespace {

// The tuning record, or the record's defaults while none is loaded (no accrual, no boost).
const GameFormulaConfig& Formula() {
    if (const GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig()) return *formula;
    static const GameFormulaConfig defaults;
    return defaults;
}

}  // namespace

OfflineRewardDataCollection& OfflineRewardManager::offlineRewardData() {
    return GameSaveManager::Instance().gameSave->offlineRewardData;
}

void OfflineRewardManager::Initialize() {
    disposables.Add(GameTimeManager::Instance()->offlineTime.Subscribe(
        [this](const FrameStats& stats) { OnOfflineTimeReported(stats); }));
}

double OfflineRewardManager::GetMaxOfflineRewardTime() {
    return PlyfoldWorld::Instance()->globalAttributes.GetValue(AttributeKeys::Global::OfflineRewardTime);
}

void OfflineRewardManager::OnOfflineTimeReported(const FrameStats& stats) {
    // The power-up timers count the same absences through their manager's own subscription. That
    // manager is made on first use, often by whichever condition happens to count collections
    // first, and one made after this report would never see it (the cold start's absence is
    // reported once). So a report that finds no power-up manager makes it and hands it the report,
    // which a subscription added during the delivery is not told: the timers see every absence
    // exactly once whichever comes first.
    if (!PowerupRewardManager::Exists())
        if (PowerupRewardManager* powerups = PowerupRewardManager::Instance()) powerups->OnOfflineTimeReported(stats);

    const GameFormulaConfig& formula = Formula();
    const int64_t seconds = stats.FrameDelta / 1000;
    if (seconds < formula.minOfflineRewardTime) return;

    OfflineRewardDataCollection& data = offlineRewardData();
    const double cap = GetMaxOfflineRewardTime();
    const double accruable =
        std::min(static_cast<double>(seconds), cap - static_cast<double>(data.offlineTime.Value()));
    // Below one whole second nothing accrues; the negated test also turns away a cap that is no
    // number. The bound by `seconds` keeps the conversion in range.
    if (!(accruable >= 1.0)) return;
    const auto t = static_cast<int64_t>(accruable);

    StatisticsManager& statistics = *StatisticsManager::Instance();
    const double factor = formula.offlineRewardMultiplier * static_cast<double>(t);
    const engine::BigInteger coins = NumberUtil::Scale(statistics.coinPerSecondExcludingEffects(), factor);
    data.rewards[CurrencyKeys::COIN] += coins;
    const engine::BigInteger hearts = NumberUtil::Scale(statistics.heartPerSecondExcludingEffects(), factor);
    data.rewards[CurrencyKeys::HEART] += hearts;

    // An absence that earned nothing (no habitat, no hearts yet) must not use up the cap.
    const engine::BigInteger zero;
    if (coins > zero || hearts > zero) data.offlineTime.SetValue(data.offlineTime.Value() + t);
}

std::vector<Currency> OfflineRewardManager::GetOfflineRewardValue(bool adBoosted) {
    const double boost = Formula().offlineRewardAdBoostMultiplier;
    std::vector<Currency> list;
    const engine::BigInteger zero;
    for (const auto& entry : offlineRewardData().rewards) {
        engine::BigInteger amount = adBoosted ? NumberUtil::Scale(entry.second, boost) : entry.second;
        if (amount == zero) continue;
        list.emplace_back(entry.first, std::move(amount));
    }
    return list;
}

std::vector<Currency> OfflineRewardManager::CollectOfflineReward(bool adBoosted) {
    std::vector<Currency> list = GetOfflineRewardValue(adBoosted);
    OfflineRewardDataCollection& data = offlineRewardData();
    data.offlineTime.SetValue(0);
    CurrencyManager& wallet = *CurrencyManager::Instance();
    for (const Currency& currency : list) wallet.AddCurrency(currency);
    data.rewards.clear();
    if (!list.empty()) SorrelUtils::LogEvent("offline_reward");
    return list;
}

}  // namespace plyfold
