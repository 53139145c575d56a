#pragma once

#include "economy/Currency.h"
#include "economy/FrameStats.h"
#include "economy/PowerupRewardCollectArgs.h"
#include "economy/Timer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveDictionary.h"
#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {

struct PowerupRewardConfig;

// The timed reward slots (boxes, the treasure ship, photo and camera missions, the crane, the lucky
// cat and the offline earnings). A slot starts once its unlock condition holds; its saved timer
// then runs and the slot is ready when the timer has fired. Collecting pays seconds of the current
// income (or the offline earnings), scaled by the slot type's global multiplier, an advert boost
// and a progress factor, and starts the timer over. The save is not written here.
//
// The slots set themselves up when the singleton is first created, and only absences reported
// after that reach their timers through the manager's own subscription. The main-scene
// initialisation creates the manager (PowerupRewardManager::Instance()) before
// GameTimeManager::HandleOfflineTimeElapsed reports the cold start's absence; should it not exist
// by then, the offline earnings, which listen from their own start-up step on, create it and hand
// it that report, so the timers never depend on which feature reached the manager first.
// Main thread only.
class PowerupRewardManager : public Singleton<PowerupRewardManager> {
public:
    using TimerDictionary = engine::rx::ReactiveDictionary<std::string, std::shared_ptr<Timer>>;
    using PowerupRewardCollectArgs = plyfold::PowerupRewardCollectArgs;

    struct PowerupRewardKeys {
        // The record of the offline earnings.
        static inline const std::string offline = "offline";
    };

    // One item per collection; the unlock-condition counters count collections by type from it.
    engine::rx::Subject<PowerupRewardCollectArgs> OnPowerupRewardCollected;

    // The saved timers, power-up id to its slot's timer (a timer's id holds the power-up id).
    static TimerDictionary& timers();

    void SingletonInitialize() override;

    // The slot's timer exists and has fired.
    bool IsPowerupRewardReady(const std::string& id);
    // The completions of the slot's timer; for a slot without a timer yet, a stream that waits for
    // its timer and then follows it. A ready slot gives nothing until it completes again.
    engine::rx::Observable<std::shared_ptr<Timer>> PowerupRewardReadyAsObservable(const std::string& id);
    // What a collection would pay now; pays nothing. Empty for an id without a record.
    std::vector<Currency> GetPowerupRewardCurrencys(const std::string& id, bool adBoosted, float progress);
    // Pays the slot, starts its timer over and announces the collection. A timed slot that is not
    // ready pays nothing and answers the empty price alone. Empty for an id without a record.
    std::vector<Currency> CollectPowerupReward(const std::string& id, bool adBoosted, float progress);
    // Runs a timed slot's timer again from zero (a pickup that was lost, or never placed).
    void RestartTimer(const std::string& id);
    // Developer tool: starts the slot when it has no running timer and makes it fire on the next frame.
    void DebugInstantCompleteTimer(const std::string& id);
    // Adds a reported absence (FrameDelta in milliseconds) to every saved timer, when it reaches
    // the minimum. Called by the manager's own subscription, and by the offline earnings for a
    // report that came before the manager existed.
    void OnOfflineTimeReported(const FrameStats& stats);

private:
    // Starts or resumes the slot's timer; a slot that is ready already stays as it is.
    void StartPowerupReward(const PowerupRewardConfig& record);

    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
