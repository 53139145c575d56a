/*
 * Runs the reward slots on timers that live in the save. At start-up each timed slot waits for its
 * unlock condition, which leads to StartPowerupReward and a timer stored under the slot's id; long
 * absences are added to those timers afterwards. A collection checks that the timer has fired,
 * works out the amount, credits the wallet, starts the timer over and then announces the result.
 * The amount comes from GetPowerupRewardCurrencys, which can also be called alone as a preview,
 * except for the offline earnings, which OfflineRewardManager computes and pays.
 */
#include "economy/PowerupRewardManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/AttributeKeys.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/GameTimeManager.h"
#include "economy/OfflineRewardManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/StatisticsManager.h"
#include "economy/TimerExtensions.h"
#include "economy/UnlockConditionManager.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/rx/Factories.h"
#include "foundation/NumberUtil.h"
#include "services/SorrelUtils.h"

#include <cstdint>
#include <utility>

namespace plyfold {

namespace {

using TimerStream = engine::rx::Observable<std::shared_ptr<Timer>>;

const PowerupRewardConfig* FindRecord(const std::string& id) {
    return GameConfigManager::Instance().powerupRewardConfig[id];
}

// The global multiplier of the slot type, 1.0 for the types without one.
double TypeMultiplier(PowerupType type) {
    // Types with a multiplier pick its key here; the others return before PlyfoldWorld is touched.
    // PlyfoldWorld sets these four attributes to a base of 1.0, so without an effect the reward is
    // unscaled.
    const std::string* key = nullptr;
    switch (type) {
        case PowerupType::Box:
            key = &AttributeKeys::Global::BoxRewardMultiplier;
            break;
        case PowerupType::TreasureShip:
            key = &AttributeKeys::Global::TreasureShipRewardMultiplier;
            break;
        case PowerupType::PhotoMission:
            key = &AttributeKeys::Global::PhotoMissionRewardMultiplier;
            break;
        case PowerupType::CameraMission:
            key = &AttributeKeys::Global::CameraMissionRewardMultiplier;
            break;
        default:
            return 1.0;
    }
    return PlyfoldWorld::Instance()->globalAttributes.GetValue(*key);
}

}  // namespace

// Refers to the dictionary inside the save, so a timer stored or restarted through it is part of
// the next save without a copy back.
PowerupRewardManager::TimerDictionary& PowerupRewardManager::timers() {
    return GameSaveManager::Instance().gameSave->poweupRewardData.timers;
}

void PowerupRewardManager::SingletonInitialize() {
    Singleton<PowerupRewardManager>::SingletonInitialize();

    UnlockConditionManager& conditions = *UnlockConditionManager::Instance();
    for (const PowerupRewardConfig& record : GameConfigManager::Instance().powerupRewardConfig) {
        // An untimed slot is always collectable and has nothing to start.
        if (record.interval < 0) continue;
        // The callback may run much later, so it keeps the id by value and looks the record up
        // again then.
        const std::string id = record.id;
        disposables_.Add(
            conditions.ConditionUnlockRecordAsObservable(record.unlockConditionId, "powerup_" + id)
                .Subscribe([this, id](const engine::rx::Unit&) {
                    if (const PowerupRewardConfig* unlocked = FindRecord(id)) StartPowerupReward(*unlocked);
                }));
    }

    disposables_.Add(GameTimeManager::Instance()->offlineTime.Subscribe(
        [this](const FrameStats& stats) { OnOfflineTimeReported(stats); }));
}

void PowerupRewardManager::StartPowerupReward(const PowerupRewardConfig& record) {
    std::shared_ptr<Timer> timer;
    timers().TryGetValue(record.id, timer);
    // Must be read before StartOrResumeTimer fills the empty pointer. It limits the reward on
    // unlock to a slot's very first timer, so a restart of the game does not give it again to a
    // slot in progress.
    const bool created = timer == nullptr;
    if (!timer || timer->ElapsedCount() == 0) {
        // A saved timer keeps its progress; a new one starts at 0.
        Timer::StartOrResumeTimer(timer, nullptr, record.interval, false);
        // Puts the new timer at its end: with an interval of 600 it stands at 600 of 600, so the
        // first reward needs no wait.
        if (created && record.rewardOnUnlock) timer->set_CurrentTime(timer->Interval());
    }
    timer->id = record.id;
    // Stored again even when it was there: the pickups and the ready streams follow this change.
    timers().Set(record.id, timer);
}

void PowerupRewardManager::OnOfflineTimeReported(const FrameStats& stats) {
    // Milliseconds become whole seconds, rounded down: an absence of 59,999 counts as 59 and is
    // dropped when the minimum is 60. Without a tuning record the minimum is 0.
    const int64_t seconds = stats.FrameDelta / 1000;
    const GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
    const int64_t minimum = formula ? formula->minOfflineRewardTime : 0;
    if (seconds < minimum) return;
    // A running timer that passed its interval fires on its next frame.
    for (const auto& entry : timers())
        if (entry.second) entry.second->AdvanceTime(static_cast<float>(seconds));
}

bool PowerupRewardManager::IsPowerupRewardReady(const std::string& id) {
    std::shared_ptr<Timer> timer;
    // Goes by the number of completions, not by the time left, so a timer put at its end is not
    // ready until it has actually fired.
    return timers().TryGetValue(id, timer) && timer && timer->ElapsedCount() > 0;
}

TimerStream PowerupRewardManager::PowerupRewardReadyAsObservable(const std::string& id) {
    std::shared_ptr<Timer> timer;
    if (timers().TryGetValue(id, timer) && timer) return TimerExtensions::AsObservable(timer);
    // Waits for the slot's first timer, then follows its completions.
    TimerDictionary& dictionary = timers();
    // Taken before the stream is built, so the lambda carries its own copy and refers neither to
    // the manager nor to the local reference.
    auto additions = dictionary.ObserveAdd();
    return engine::rx::Create<std::shared_ptr<Timer>>(
        [additions, id](engine::rx::ObserverPtr<std::shared_ptr<Timer>> observer) {
            // Both handles are shared because the addition handler and the disposable returned
            // below each work on them.
            auto completions = std::make_shared<engine::rx::CompositeDisposable>();
            auto added = std::make_shared<engine::rx::Disposable>();
            *added = additions.Subscribe(
                [observer, id, completions,
                 added](const engine::rx::DictionaryAddEvent<std::string, std::shared_ptr<Timer>>& e) {
                    // Lets in one timer only: once its completions are followed, a further
                    // addition under the same id is ignored and no completion is passed on twice.
                    if (e.key != id || !e.value || completions->Count() > 0) return;
                    completions->Add(TimerExtensions::AsObservable(e.value).Subscribe(
                        [observer](const std::shared_ptr<Timer>& fired) { observer->OnNext(fired); }));
                    // The wait is over. This also releases the handler, which itself holds this
                    // handle.
                    added->Dispose();
                });
            // Covers an observer that leaves while still waiting as well as one that already
            // follows a timer.
            return engine::rx::Disposable([completions, added] {
                added->Dispose();
                completions->Dispose();
            });
        });
}

std::vector<Currency> PowerupRewardManager::GetPowerupRewardCurrencys(const std::string& id, bool adBoosted,
                                                                      float progress) {
    const PowerupRewardConfig* record = FindRecord(id);
    if (!record) return {};
    // The offline earnings have their own boost (offlineRewardAdBoostMultiplier) and no progress.
    if (record->powerupType == PowerupType::Offline)
        return OfflineRewardManager::Instance()->GetOfflineRewardValue(adBoosted);

    Currency currency = Currency::Free();
    const StatisticsManager& statistics = *StatisticsManager::Instance();
    // The rate is per second, so the multiplier reads as seconds of income: 50 coins per second
    // with a multiplier of 600 give 30,000.
    if (record->currencyType == CurrencyKeys::COIN) {
        currency = Currency(CurrencyKeys::COIN, NumberUtil::Scale(statistics.coinPerSecond(), record->multiplier));
    } else if (record->currencyType == CurrencyKeys::HEART) {
        currency = Currency(CurrencyKeys::HEART, NumberUtil::Scale(statistics.heartPerSecond(), record->multiplier));
    } else {
        // The currency stays the empty price and is still returned; CollectPowerupReward
        // recognises it by its empty type.
        engine::Log::Error("Powerup reward currency type not handled");
    }

    const double a = TypeMultiplier(record->powerupType);
    // The advert doubles the type's multiplier and progress scales the result: with a = 1.5, a
    // boost and progress 0.5, b is 3.0 * 0.5 = 1.5, and 30,000 becomes 45,000.
    const double b = (adBoosted ? 2 * a : a) * static_cast<double>(progress);
    // Exactly 1.0 leaves the product of rate and multiplier as it stands.
    if (b != 1.0) currency.value = NumberUtil::Scale(currency.value, b);
    return {currency};
}

std::vector<Currency> PowerupRewardManager::CollectPowerupReward(const std::string& id, bool adBoosted,
                                                                 float progress) {
    const PowerupRewardConfig* record = FindRecord(id);
    if (!record) return {};
    // Slots with an interval of 0 or less skip this check and pay on every call.
    if (record->interval > 0 && !IsPowerupRewardReady(id)) {
        engine::Log::Error("Power up reward is not ready");
        // One empty price rather than an empty list, so a caller can tell a slot that is not ready
        // from an unknown id.
        return {Currency::Free()};
    }

    std::vector<Currency> list;
    if (record->powerupType == PowerupType::Offline) {
        // Pays and resets the offline earnings itself.
        list = OfflineRewardManager::Instance()->CollectOfflineReward(adBoosted);
    } else {
        list = GetPowerupRewardCurrencys(id, adBoosted, progress);
        CurrencyManager& wallet = *CurrencyManager::Instance();
        for (const Currency& currency : list) {
            // A slot of an unhandled currency type yields the empty price: crediting it would put a
            // balance without a key into the save.
            if (currency.type.empty()) {
                engine::Log::Error("[PowerupRewardManager] A reward without a currency key is not added: " +
                                   id);
                continue;
            }
            wallet.AddCurrency(currency);
        }
    }

    if (record->interval > 0) {
        std::shared_ptr<Timer> timer;
        if (timers().TryGetValue(id, timer) && timer) {
            // Takes the length from the current record, so a timer saved with another interval
            // runs its next round with the configured one.
            timer->set_Interval(record->interval);
            timer->Restart();
        }
    }

    // Sent after the payment and the restart, so a listener sees the new balance and a slot that
    // is already counting again.
    OnPowerupRewardCollected.OnNext(PowerupRewardCollectArgs{list, record});
    SorrelUtils::LogEvent("powerup_reward_collect",
                          AnalyticsParameters{{"type", engine::Enum::GetName(record->powerupType)}});
    return list;
}

void PowerupRewardManager::RestartTimer(const std::string& id) {
    const PowerupRewardConfig* record = FindRecord(id);
    // Unknown ids and untimed slots are ignored quietly; a timed slot without a timer is logged
    // below, as it was never started.
    if (!record || record->interval <= 0) return;
    std::shared_ptr<Timer> timer;
    if (!timers().TryGetValue(id, timer) || !timer) {
        engine::Log::Error("[PowerupRewardManager] RestartTimer: the power-up has no timer: " + id);
        return;
    }
    timer->set_Interval(record->interval);
    timer->Restart();
}

void PowerupRewardManager::DebugInstantCompleteTimer(const std::string& id) {
    const PowerupRewardConfig* record = FindRecord(id);
    if (!record) return;
    std::shared_ptr<Timer> timer;
    // Starting the slot here does not ask for its unlock condition. StartPowerupReward returns
    // nothing, so the timer it stored has to be looked up again.
    if (!timers().TryGetValue(id, timer) || !timer || !timer->Active()) {
        StartPowerupReward(*record);
        timers().TryGetValue(id, timer);
    }
    if (timer) timer->InstantComplete();
}

}  // namespace plyfold
