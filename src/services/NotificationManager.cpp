/*
 * Turns a pause of the application into a fresh set of scheduled local notifications.
 * OnApplicationPause is the way in: it checks the start-up flag and the saved setting, then
 * ScheduleNotifications cancels the old set, registers the channel and works out the fire times.
 * The daily and the delayed variant each build a Notification and pass it through Send to the
 * platform service. No schedule is kept here; the times and amounts are computed again at each
 * pause from the exploration data, the offline earnings and the tuning record.
 */
#include "services/NotificationManager.h"

#include "app/AppInitialization.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/AttributeKeys.h"
#include "economy/CurrencyKeys.h"
#include "economy/DeviceTimeManager.h"
#include "economy/OfflineRewardManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/StatisticsManager.h"
#include "economy/config/GameFormulaConfig.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "foundation/DateTimeExtensions.h"
#include "foundation/NumberUtil.h"
#include "services/ServiceSdks.h"
#include "services/SorrelUtils.h"
#include "world/PlyfoldExplorationManager.h"

#include <algorithm>
#include <cmath>

namespace plyfold {
namespace {

LocalNotificationService& Service() { return ServiceSdks::notifications(); }

std::string Localized(const std::string& key) { return LocalizationManager::Localize(key); }

// The offline cap as the offline earnings count it: the global attribute while the world exists,
// else (a pause before the main scene has made it) the tuning record's base value.
double OfflineCapSeconds() {
    if (PlyfoldWorld::Exists())
        return PlyfoldWorld::Instance()->globalAttributes.GetValue(AttributeKeys::Global::OfflineRewardTime);
    // A missing tuning record gives a cap of 0. OfflineNoticeDelaySeconds then falls back to its
    // one-hour minimum, and ExpectedOfflineCoins returns on the missing record before it asks for
    // the cap.
    const GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
    return formula ? static_cast<double>(formula->baseMaxOfflineRewardTime) : 0;
}

}  // namespace

bool NotificationManager::notificationOn() const {
    if (!GameSaveManager::Instance().gameSave) return true;
    return GameSaveManager::Instance().gameSave->commonSettingData.notificationOn;
}

void NotificationManager::OnApplicationPause(bool paused) {
    // Told before the checks below, so the service also learns of a return to the foreground and
    // of pauses that schedule nothing.
    Service().SetInBackground(paused);
    if (!paused || !AppInitialization::GameInitialized || !notificationOn()) return;
    // An exception of any type ends here, logged and reported as an analytics event, and does not
    // travel on into the engine's pause handling. Notifications sent before the throw stay
    // scheduled, as nothing rolls them back.
    try {
        ScheduleNotifications();
    } catch (...) {
        const engine::ExceptionText error = engine::DescribeException(std::current_exception());
        engine::Log::Error("[NotificationManager] " + error.message + " " + error.stackTrace);
        SorrelUtils::LogEvent("schedule_notification_error", AnalyticsParameters{{"error", error.message}});
    }
}

void NotificationManager::Update() { Service().Update(); }

void NotificationManager::RemoveAlllNotifications() { Service().CancelAllNotifications(); }

void NotificationManager::CreateNotificationChannel(std::string channelId, std::string name, std::string description,
                                                    LocalNotificationService::Importance importance) {
    // The parameters are taken by value so that the defaults can be written into them and the
    // results moved into the Channel. Notifications for a channel registered with an empty id have
    // to name "default_channel_id".
    if (channelId.empty()) channelId = "default_channel_id";
    if (name.empty()) name = "Default Channel";
    if (description.empty()) description = "Default Channel";
    Service().RegisterChannel({std::move(channelId), std::move(name), std::move(description), importance});
}

void NotificationManager::ScheduleNotifications() {
    // Has to come first: without it each pause would add a second set to the one before, and
    // further down it would remove the new notifications too.
    RemoveAlllNotifications();
    // Registered before the sends that name the channel. Its name and description are looked up
    // again at each pause.
    CreateNotificationChannel(ChannelId, Localized("notification_channel_common_name"),
                              Localized("notification_channel_common_desc"),
                              LocalNotificationService::Importance::Default);

    ScheduleDailyNotification(DailyChestSecondsAfterMidnight, Localized("notification_daily_chest_title"), "",
                              Localized("notification_daily_chest_text"), ChannelId);

    // The explorations' own clock, read without making its manager (a pause may come before the
    // main scene has made it).
    const engine::DateTime now = DateTimeExtensions::ToDateTime(DeviceTimeManager::CurrentDeviceTimeInSecond());
    for (const auto& [areaId, data] : PlyfoldExplorationManager::explorationData().explorationData) {
        if (!data) continue;
        // The difference is a duration, which ScheduleNotification adds to DateTime::Now(), so the
        // explorations' clock and the clock of the fire time need not agree.
        const engine::TimeSpan remaining = PlyfoldExplorationManager::FinishTime(*data) - now;
        // Also drops explorations that are already finished, whose remainder is zero or negative.
        // With 59 minutes left there is no notice; with 90 there is one, 5400 seconds from now.
        if (remaining.TotalMinutes() < MinimumExplorationMinutes) continue;
        ScheduleNotification(remaining, Localized("notification_exploration_completed_title"), "",
                             Localized("notification_exploration_completed_text"), ChannelId);
    }

    const engine::BigInteger coins = ExpectedOfflineCoins();
    if (coins > engine::BigInteger()) {
        std::vector<engine::FormatArg> args{engine::FormatArg(NumberUtil::ToFriendlyString(coins))};
        // The amount in the text is fixed now, although the notice appears only after the delay.
        // It is therefore the forecast for full earnings, not the coins held at the pause.
        ScheduleNotification(OfflineNoticeDelaySeconds(), Localized("notification_offline_reward_full_title"), "",
                             LocalizationManager::Instance().Format("notification_offline_reward_full_text", args),
                             ChannelId);
    }

    ScheduleNotification(ComeBackSeconds, "", "", Localized("notification_remind_come_back_text"), ChannelId);
}

double NotificationManager::OfflineNoticeDelaySeconds() {
    // A cap of 7200 seconds gives 7200, one of 1800 gives 3600. Only the delay is raised;
    // ExpectedOfflineCoins still counts income up to the real cap.
    return std::max(MinimumOfflineNoticeSeconds, OfflineCapSeconds());
}

engine::BigInteger NotificationManager::ExpectedOfflineCoins() {
    OfflineRewardDataCollection& data = OfflineRewardManager::offlineRewardData();
    const engine::BigInteger* pending = data.rewards.find(CurrencyKeys::COIN);
    // No entry for the currency counts as zero coins.
    engine::BigInteger coins = pending ? *pending : engine::BigInteger();
    const GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
    // Without the tuning record or the statistics manager no income can be worked out, so only the
    // uncollected coins are returned.
    if (!formula || !StatisticsManager::Exists()) return coins;
    // The offline time already counted uses up part of the cap, so only the whole seconds still
    // left earn more.
    const double left = std::floor(OfflineCapSeconds() - static_cast<double>(data.offlineTime.Value()));
    // Written as a negation so that a NaN also returns here, along with a cap that is used up or
    // has less than a second left.
    if (!(left >= 1)) return coins;
    const engine::BigInteger rate = StatisticsManager::Instance()->coinPerSecondExcludingEffects();
    // For example, a cap of 7200 with 1200 seconds counted leaves 6000. At 10 coins a second and a
    // multiplier of 0.5 that adds 30000 to the uncollected coins.
    return coins + NumberUtil::Scale(rate, formula->offlineRewardMultiplier * left);
}

void NotificationManager::ScheduleDailyNotification(double secondsAfterMidnight, const std::string& title,
                                                    const std::string& subtitle, const std::string& text,
                                                    const std::string& channelId) {
    (void)subtitle;  // not shown
    // Read once, so that the date and the comparison below use the same moment even around
    // midnight.
    const engine::DateTime now = engine::DateTime::Now();
    engine::DateTime fire = now.Date().AddSeconds(secondsAfterMidnight);
    // For 57600 seconds, a pause at 15:00 fires today at 16:00, while one at 16:00 exactly or at
    // 18:00 fires tomorrow. The one-day interval below repeats it from there.
    if (fire <= now) fire = fire.AddDays(1);
    Send({title, text, SmallIcon, fire, engine::TimeSpan::FromDays(1)}, channelId);
}

void NotificationManager::ScheduleNotification(engine::TimeSpan delay, const std::string& title,
                                               const std::string& subtitle, const std::string& text,
                                               const std::string& channelId) {
    // Goes through the overload in seconds, so its check on the delay holds for both.
    ScheduleNotification(delay.TotalSeconds(), title, subtitle, text, channelId);
}

void NotificationManager::ScheduleNotification(double delaySeconds, const std::string& title,
                                               const std::string& subtitle, const std::string& text,
                                               const std::string& channelId) {
    (void)subtitle;  // not shown
    // A zero, negative or NaN delay is dropped without a log entry.
    if (!(delaySeconds > 0)) return;
    Send({title, text, SmallIcon, engine::DateTime::Now().AddSeconds(delaySeconds), std::nullopt}, channelId);
}

void NotificationManager::Send(const LocalNotificationService::Notification& notification,
                               const std::string& channelId) {
    // The id serves only the status query and the log line. It need not be kept, because
    // notifications are cancelled all together and not one by one.
    const int id = Service().SendNotification(notification, channelId);
    engine::Log::Info("Notification " + std::to_string(id) + " schedule status: " +
                      std::string(engine::Enum::GetName(Service().CheckScheduledNotificationStatus(id))) +
                      " fire time " + notification.fireTime.ToString());
}

}  // namespace plyfold
