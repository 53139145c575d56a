#pragma once

#include "economy/DailyRewardDataCollection.h"
#include "economy/VirtualItem.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plyfold {

struct DailyRewardConfig;

// The daily reward calendars. A calendar (named by a type; the main one is "default") is a run of
// days at a level: the player claims once per calendar day and receives the next day's rewards;
// after the last configured day comes day 1 of the next level, or of the same level again when
// there is no next one. Calendar days change at 16:00 UTC (device time). Claiming the main
// calendar also draws a fresh daily advert reward. A claim is saved at once, so that it cannot be
// claimed twice after a crash. Main thread only.
class DailyRewardManager : public Singleton<DailyRewardManager> {
public:
    static inline const std::string DEFAULT_DAILY = "default";
    // The UTC hour at which calendar days change.
    static constexpr int refreshAt = 16;

    // Raised with "default" when the main calendar's next day opens while the game runs.
    engine::rx::Subject<std::string> OnDailyRewardReady;

    // The save section of the current save record.
    static DailyRewardDataCollection& dailyRewardData();

    void SingletonInitialize() override;

    // The first 16:00 UTC that starts a later calendar day than the calendar's last claim.
    double GetDailyRewardNextRefreshTime(const std::string& type = DEFAULT_DAILY);
    // The device time of the calendar's last claim; 0 when never claimed.
    double GetDailyRewardLastRefreshTime(const std::string& type = DEFAULT_DAILY);
    bool CanClaimDailyReward(const std::string& type = DEFAULT_DAILY);
    // The rewards of day idx + 1 of that level and calendar, in table order.
    std::vector<const DailyRewardConfig*> GetDailyRewards(int32_t idx, int32_t level, const std::string& type) const;
    // The calendar's records at its saved level, in table order.
    std::vector<const DailyRewardConfig*> GetDailyRewardConfigList(const std::string& type = DEFAULT_DAILY);
    // What the next claim would give, with the day index and level it would be claimed at;
    // grants and saves nothing.
    std::vector<VirtualItem> GetClaimableDailyReward(const std::string& type, bool& isGacha, int32_t& dayIndex,
                                                     int32_t& level);
    // The claim, when the calendar's day is open; an empty list otherwise.
    std::vector<VirtualItem> TryClaimDailyReward(const std::string& type, bool& isGacha);
    // The claim without the time check; returns what was granted.
    std::vector<VirtualItem> ClaimDailyReward(const std::string& type, bool& isGacha);
    // Whether the record's day has been claimed at its level.
    bool IsRewardClaimed(const std::string& recordId) const;
    // The number of consecutive configured days 1, 2, ... at the calendar's saved level.
    int32_t GetDailyRewardRepeatCycleDay(const std::string& type = DEFAULT_DAILY);
    // A random record of the advert pool (day -1); empty text when the pool is empty.
    std::string ReloadDailyAdConfigID() const;
    // Grants today's advert reward; none when none was drawn. Does not save.
    std::optional<std::vector<VirtualItem>> ClaimDailyAdReward();
    bool DailyAdRewardClaimed() const;

private:
    // The calendar's saved state, created empty when missing.
    static DailyRewardData& GetData(const std::string& type);
    static double Now();
    // Fires OnDailyRewardReady when the main calendar's next day opens.
    void RestartReadyTimer();

    engine::rx::CompositeDisposable readyTimer_;
};

}  // namespace plyfold
