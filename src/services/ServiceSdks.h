#pragma once

#include <filesystem>
#include <memory>

namespace plyfold {

class AppAnalyticsSdk;
class AttributionSdk;
class EventAnalyticsSdk;
class LocalNotificationService;
class SocialSdk;

// The outside services' SDKs the game talks to, one of each, installed by the executable of a
// platform before the game starts (main thread). A service that is not installed is not there:
// its calls are skipped (the analytics SDKs; the app-analytics service then counts as ready), as
// in tests that do not install their own. The local notifications fall back to the desktop's
// schedule in the data folder.
class ServiceSdks {
public:
    static EventAnalyticsSdk* eventAnalytics();
    static SocialSdk* social();
    static AppAnalyticsSdk* appAnalytics();
    static AttributionSdk* attribution();
    static LocalNotificationService& notifications();

    static void SetEventAnalytics(std::shared_ptr<EventAnalyticsSdk> sdk);
    static void SetSocial(std::shared_ptr<SocialSdk> sdk);
    static void SetAppAnalytics(std::shared_ptr<AppAnalyticsSdk> sdk);
    static void SetAttribution(std::shared_ptr<AttributionSdk> sdk);
    static void SetNotifications(std::shared_ptr<LocalNotificationService> service);

    // The desktop's stand-ins: the four analytics services write JSON lines to their files in
    // `analyticsFolder` (the data folder's "analytics" unless given).
    static void InstallDesktopStandIns(const std::filesystem::path& analyticsFolder = {});
    static std::filesystem::path DefaultAnalyticsFolder();
    // Removes every installed service (tests).
    static void Clear();
};

}  // namespace plyfold
