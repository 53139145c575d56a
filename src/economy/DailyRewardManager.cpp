/*
 * Decides when a reward calendar opens, what it gives next, and books and grants the claim. The
 * saved idx, level and refreshTime of each calendar drive everything: refreshTime fixes the next
 * opening, while idx and level select the configuration records. A claim passes from the time
 * check in TryClaimDailyReward to ClaimDailyReward, which takes its rewards from
 * GetClaimableDailyReward, stores the new state, grants, restarts the ready timer and saves. The
 * advert reward shares the save section but has its own flag, which a claim of the main calendar
 * resets.
 */
#include "economy/DailyRewardManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/DeviceTimeManager.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/DailyRewardConfig.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "foundation/EnumExtensions.h"
#include "foundation/RandomUtil.h"
#include "services/SorrelUtils.h"

#include <cmath>
#include <memory>

namespace plyfold {

namespace {

constexpr double kSecondsPerDay = 86400;
// Calendar days run from 16:00 UTC to 16:00 UTC: shifting a time by eight hours puts its
// calendar day on the UTC date.
constexpr double kRefreshOffset = DailyRewardManager::refreshAt * 3600.0;
// 86400 - 57600 = 28800 seconds, the eight hours from 16:00 to midnight.
constexpr double kDayShift = kSecondsPerDay - kRefreshOffset;

}  // namespace

DailyRewardDataCollection& DailyRewardManager::dailyRewardData() {
    return GameSaveManager::Instance().gameSave->dailyRewardData;
}

// The reference points into the object owned by the save section, so writing through it changes
// the save record directly.
DailyRewardData& DailyRewardManager::GetData(const std::string& type) {
    std::shared_ptr<DailyRewardData>& data = dailyRewardData().dailyRewardData[type];
    if (!data) data = std::make_shared<DailyRewardData>();
    return *data;
}

double DailyRewardManager::Now() { return DeviceTimeManager::CurrentDeviceTimeInSecond(); }

void DailyRewardManager::SingletonInitialize() {
    Singleton::SingletonInitialize();
    // When the reward is already open at start-up no timer is set and no event is raised, so that
    // case has to be found through CanClaimDailyReward.
    if (!CanClaimDailyReward()) RestartReadyTimer();
}

// Numbers the calendar day of the last claim and returns the 16:00 UTC that ends it. A claim at
// 100000 gives floor(128800 / 86400) = 1, so 57600 + 86400 = 144000. A claim at exactly 57600
// gives 144000 too, as it belongs to the day just begun. A calendar never claimed has 0 and gives
// 57600, which is long past, so it is open.
double DailyRewardManager::GetDailyRewardNextRefreshTime(const std::string& type) {
    const double last = GetDailyRewardLastRefreshTime(type);
    return kRefreshOffset + std::floor((last + kDayShift) / kSecondsPerDay) * kSecondsPerDay;
}

double DailyRewardManager::GetDailyRewardLastRefreshTime(const std::string& type) { return GetData(type).refreshTime; }

bool DailyRewardManager::CanClaimDailyReward(const std::string& type) {
    return Now() >= GetDailyRewardNextRefreshTime(type);
}

std::vector<const DailyRewardConfig*> DailyRewardManager::GetDailyRewards(int32_t idx, int32_t level,
                                                                         const std::string& type) const {
    std::vector<const DailyRewardConfig*> records;
    for (const DailyRewardConfig& record : GameConfigManager::Instance().dailyRewardConfig)
        if (record.day == idx + 1 && record.level == level && record.type == type) records.push_back(&record);
    return records;
}

std::vector<const DailyRewardConfig*> DailyRewardManager::GetDailyRewardConfigList(const std::string& type) {
    const int32_t level = GetData(type).level;
    std::vector<const DailyRewardConfig*> records;
    for (const DailyRewardConfig& record : GameConfigManager::Instance().dailyRewardConfig)
        if (record.type == type && record.level == level) records.push_back(&record);
    return records;
}

std::vector<VirtualItem> DailyRewardManager::GetClaimableDailyReward(const std::string& type, bool& isGacha,
                                                                     int32_t& dayIndex, int32_t& level) {
    isGacha = false;
    const DailyRewardData& data = GetData(type);
    dayIndex = data.idx;
    level = data.level;
    std::vector<const DailyRewardConfig*> records = GetDailyRewards(dayIndex, level, type);
    if (records.empty()) {
        // Past the level's last day: day 1 of the next level, or of this one again.
        dayIndex = 0;
        // With seven days configured and idx 7, the search for day 8 finds nothing and day 1 of
        // level + 1 is tried. If that level has no day 1 the level stays and its own day 1 is
        // given again.
        records = GetDailyRewards(0, level + 1, type);
        if (!records.empty())
            level = level + 1;
        else
            records = GetDailyRewards(0, level, type);
    }
    std::vector<VirtualItem> items;
    for (const DailyRewardConfig* record : records) {
        const VirtualItemConfig* itemConfig = GameConfigManager::Instance().virtualItemConfig[record->itemId];
        // An item id without a configuration is left out, so the list can be shorter than the
        // day's records, or empty.
        if (!itemConfig) continue;
        items.emplace_back(*itemConfig);
        isGacha = items.back().type == VirtualItemType::Gacha;
    }
    return items;
}

std::vector<VirtualItem> DailyRewardManager::TryClaimDailyReward(const std::string& type, bool& isGacha) {
    if (CanClaimDailyReward(type)) return ClaimDailyReward(type, isGacha);
    isGacha = false;
    return {};
}

std::vector<VirtualItem> DailyRewardManager::ClaimDailyReward(const std::string& type, bool& isGacha) {
    DailyRewardData& data = GetData(type);
    engine::Log::Info("ClaimDailyReward");
    int32_t dayIndex = 0;
    int32_t level = 0;
    // dayIndex and level may already have moved on to a new round, so the booking uses them and
    // not the old data: after the seventh of seven days, idx is stored as 1.
    std::vector<VirtualItem> rewards = GetClaimableDailyReward(type, isGacha, dayIndex, level);

    // The claim is booked before anything is granted: some rewards save the game while they are
    // granted (a buff, an animal), and such a save must already hold the claim, or a crash right
    // after it would leave the day claimable again with its reward kept.
    data.idx = dayIndex + 1;
    data.level = level;
    data.refreshTime = Now();

    std::vector<VirtualItem> granted = VirtualItemManager::Instance()->UseVirtualItems(rewards);
    if (granted.empty()) engine::Log::Error("Daily reward count is 0!");
    for (const VirtualItem& item : granted)
        engine::Log::Info("Daily reward received :" + EnumExtensions::GetName(item.type).value_or(std::string()));

    // Has to follow the booking, because the wait is worked out from the refreshTime just stored.
    RestartReadyTimer();
    if (type == DEFAULT_DAILY) {
        dailyRewardData().dailyAdId = ReloadDailyAdConfigID();
        dailyRewardData().dailyAdRewardClaimed = false;
    }
    // Comes after the advert draw, so the claim, its rewards and the new advert id are all in this
    // save.
    GameSaveManager::Instance().Save();
    SorrelUtils::LogEvent("daily_reward_collect", AnalyticsParameters{{"type", type},
                                                                      {"day", std::to_string(data.idx)},
                                                                      {"level", std::to_string(data.level)}});
    return granted;
}

bool DailyRewardManager::IsRewardClaimed(const std::string& recordId) const {
    const DailyRewardConfig* record = GameConfigManager::Instance().dailyRewardConfig[recordId];
    if (!record) return false;
    // Uses find and not GetData, so asking about a calendar that was never touched adds no state
    // to the save.
    const std::shared_ptr<DailyRewardData>* data = dailyRewardData().dailyRewardData.find(record->type);
    if (!data || !*data || (*data)->level < record->level) return false;
    return (*data)->idx >= record->day;
}

// Counts up from day 1 and stops at the first gap: days 1, 2, 3 and 5 give 3.
int32_t DailyRewardManager::GetDailyRewardRepeatCycleDay(const std::string& type) {
    const int32_t level = GetData(type).level;
    int32_t days = 0;
    while (!GetDailyRewards(days, level, type).empty()) ++days;
    return days;
}

std::string DailyRewardManager::ReloadDailyAdConfigID() const {
    std::vector<std::string> pool;
    for (const DailyRewardConfig& record : GameConfigManager::Instance().dailyRewardConfig)
        if (record.day == -1) pool.push_back(record.id);
    std::optional<std::string> picked = RandomUtil::GetRandomElement(pool);
    return picked ? *picked : std::string();
}

// Only an empty id gives none. An id whose record or item is no longer configured gives an empty
// request, and the reward is still marked as claimed.
std::optional<std::vector<VirtualItem>> DailyRewardManager::ClaimDailyAdReward() {
    DailyRewardDataCollection& section = dailyRewardData();
    if (section.dailyAdId.empty()) return std::nullopt;
    std::vector<VirtualItem> reward;
    if (const DailyRewardConfig* record = GameConfigManager::Instance().dailyRewardConfig[section.dailyAdId])
        if (const VirtualItemConfig* itemConfig = GameConfigManager::Instance().virtualItemConfig[record->itemId])
            reward.emplace_back(*itemConfig);
    std::vector<VirtualItem> granted = VirtualItemManager::Instance()->UseVirtualItems(reward);
    section.dailyAdRewardClaimed = true;
    return granted;
}

bool DailyRewardManager::DailyAdRewardClaimed() const { return dailyRewardData().dailyAdRewardClaimed; }

void DailyRewardManager::RestartReadyTimer() {
    // Drops the earlier subscription first, so that two waits cannot both raise the event.
    readyTimer_.Clear();
    const double wait = GetDailyRewardNextRefreshTime(DEFAULT_DAILY) - Now();
    engine::Ref<DailyRewardManager> self(this);
    auto fire = [self](std::int64_t) {
        if (self) self->OnDailyRewardReady.OnNext(DEFAULT_DAILY);
    };
    // A day that is already open gives a negative wait, raised to 0. Unscaled time keeps the wait
    // independent of the game's time scale. The timer fires once, and the next claim sets it
    // again.
    readyTimer_.Add(engine::rx::Timer(wait > 0 ? wait : 0, engine::rx::FrameTime::Unscaled).Subscribe(fire));
}

}  // namespace plyfold
