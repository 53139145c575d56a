#pragma once

#include "economy/Currency.h"
#include "economy/FrameStats.h"
#include "economy/OfflineRewardDataCollection.h"
#include "engine/rx/CompositeDisposable.h"
#include "foundation/Singleton.h"

#include <vector>

namespace plyfold {

// The islands keep earning while the game is away: every absence that game time reports becomes
// pending coins and hearts, priced at the income rates without effects as they stand when the
// absence is reported, until the accrued seconds reach the cap (the global "OfflineRewardTime").
// The amounts wait in the save until the player claims them through the "offline" power-up reward.
// Nothing here writes the save file: it goes out with the next save of the game. Main thread only.
class OfflineRewardManager : public Singleton<OfflineRewardManager> {
public:
    // The subscriptions of the manager; they end with it.
    engine::rx::CompositeDisposable disposables;

    // The start-up step: follows the offline-time reports of game time.
    void Initialize();

    // The cap of accrued offline seconds: the current value of the global "OfflineRewardTime".
    double GetMaxOfflineRewardTime();
    // The pending rewards as a claim would pay them (scaled by the advert boost when asked), amounts
    // of zero left out; changes nothing.
    std::vector<Currency> GetOfflineRewardValue(bool adBoosted);
    // Pays the pending rewards into the wallet, resets the accrued seconds and the amounts, and
    // returns what was paid. A claim with nothing pending pays nothing and sends no event but still
    // resets the seconds.
    std::vector<Currency> CollectOfflineReward(bool adBoosted);

    // The save section, read through the save manager each time (a cloud pull replaces the record).
    static OfflineRewardDataCollection& offlineRewardData();

private:
    // Turns one reported absence (FrameDelta in milliseconds) into pending rewards.
    void OnOfflineTimeReported(const FrameStats& stats);
};

}  // namespace plyfold
