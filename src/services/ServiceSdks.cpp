/*
 * Keeps one process-wide set of service SDKs and hands them out as plain pointers, null where
 * nothing was installed. The setters replace single entries, InstallDesktopStandIns fills four of
 * them at once, and Clear drops them all. Notifications differ: their getter creates a desktop
 * service when the entry is empty, so it can return a reference.
 */
#include "services/ServiceSdks.h"

#include "engine/platform/Platform.h"
#include "services/DesktopAppAnalyticsSdk.h"
#include "services/DesktopAttributionSdk.h"
#include "services/DesktopEventAnalyticsSdk.h"
#include "services/DesktopLocalNotificationService.h"
#include "services/DesktopSocialSdk.h"

namespace plyfold {
namespace {

struct Installed {
    std::shared_ptr<EventAnalyticsSdk> eventAnalytics;
    std::shared_ptr<SocialSdk> social;
    std::shared_ptr<AppAnalyticsSdk> appAnalytics;
    std::shared_ptr<AttributionSdk> attribution;
    std::shared_ptr<LocalNotificationService> notifications;
};

// Built on the first call, so setters work even during static initialisation elsewhere. Access to
// the entries takes no lock.
Installed& I() {
    static Installed installed;
    return installed;
}

}  // namespace

EventAnalyticsSdk* ServiceSdks::eventAnalytics() { return I().eventAnalytics.get(); }
SocialSdk* ServiceSdks::social() { return I().social.get(); }
AppAnalyticsSdk* ServiceSdks::appAnalytics() { return I().appAnalytics.get(); }
AttributionSdk* ServiceSdks::attribution() { return I().attribution.get(); }

LocalNotificationService& ServiceSdks::notifications() {
    if (!I().notifications) I().notifications = std::make_shared<DesktopLocalNotificationService>();
    return *I().notifications;
}

void ServiceSdks::SetEventAnalytics(std::shared_ptr<EventAnalyticsSdk> sdk) { I().eventAnalytics = std::move(sdk); }
void ServiceSdks::SetSocial(std::shared_ptr<SocialSdk> sdk) { I().social = std::move(sdk); }
void ServiceSdks::SetAppAnalytics(std::shared_ptr<AppAnalyticsSdk> sdk) { I().appAnalytics = std::move(sdk); }
void ServiceSdks::SetAttribution(std::shared_ptr<AttributionSdk> sdk) { I().attribution = std::move(sdk); }
// Passing null is allowed: the next notifications() call then creates the desktop service again.
void ServiceSdks::SetNotifications(std::shared_ptr<LocalNotificationService> service) {
    I().notifications = std::move(service);
}

std::filesystem::path ServiceSdks::DefaultAnalyticsFolder() {
    return engine::Platform::PersistentDataPath() / "analytics";
}

// An installed notification service stays as it is.
void ServiceSdks::InstallDesktopStandIns(const std::filesystem::path& analyticsFolder) {
    const std::filesystem::path folder = analyticsFolder.empty() ? DefaultAnalyticsFolder() : analyticsFolder;
    SetEventAnalytics(std::make_shared<DesktopEventAnalyticsSdk>(folder));
    SetSocial(std::make_shared<DesktopSocialSdk>(folder));
    SetAppAnalytics(std::make_shared<DesktopAppAnalyticsSdk>(folder));
    SetAttribution(std::make_shared<DesktopAttributionSdk>(folder));
}

// Drops the set's ownership of all five entries, so pointers obtained earlier must not be used
// afterwards unless someone else still owns the object.
void ServiceSdks::Clear() { I() = Installed{}; }

}  // namespace plyfold
