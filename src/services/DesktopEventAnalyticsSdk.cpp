/*
 * Records the calls of the event-analytics service in a local file. Each logging method copies its
 * arguments into a lambda that AnalyticsEventFile::Append takes to build the record. The privacy
 * calls work on that same file: one logs where it is, the other deletes it.
 */
#include "services/DesktopEventAnalyticsSdk.h"

#include "engine/core/Log.h"
#include "services/EventAnalyticsSettings.h"

namespace plyfold {

using File = AnalyticsEventFile;

DesktopEventAnalyticsSdk::DesktopEventAnalyticsSdk(const std::filesystem::path& folder, uintmax_t capBytes)
    : file_(folder / FileName, capBytes) {}

// The key parameter has no name because it is not used. The two settings are copied out first, so
// the lambda keeps no reference to the settings object. With crash reporting on and level 3 the
// value reads {"crashReporting":true,"logLevel":3}.
void DesktopEventAnalyticsSdk::Start(const EventAnalyticsSettings& settings, const std::string&) {
    const bool crashes = settings.enableCrashReporting;
    const int32_t level = settings.logLevel;
    file_.Append([crashes, level](std::string& json) {
        File::AppendKey(json, "started");
        json += "{\"crashReporting\":";
        json += crashes ? "true" : "false";
        json += ",\"logLevel\":" + std::to_string(level) + "}";
    });
}

// Goes through the other overload, so an event without parameters has the same record shape as one
// with them.
void DesktopEventAnalyticsSdk::LogEvent(const std::string& name) { LogEvent(name, {}); }

void DesktopEventAnalyticsSdk::LogEvent(const std::string& name, AnalyticsTextParameters parameters) {
    file_.Append([name, parameters = std::move(parameters)](std::string& json) {
        File::AppendKey(json, "event");
        File::AppendString(json, name);
        File::AppendKey(json, "parameters");
        File::AppendTextObject(json, parameters);
    });
}

void DesktopEventAnalyticsSdk::LogPayment(const std::string& productName, const std::string& productId,
                                          int32_t quantity, double revenue, const std::string& currencyCode,
                                          const std::string& transactionId) {
    // Numbers become text here because the parameters are text pairs: a quantity of 2 is stored as
    // "2".
    AnalyticsTextParameters payment{{"productName", productName},
                                    {"productId", productId},
                                    {"quantity", std::to_string(quantity)},
                                    {"revenue", AnalyticsValueText(revenue)},
                                    {"currency", currencyCode},
                                    {"transactionId", transactionId}};
    file_.Append([payment = std::move(payment)](std::string& json) {
        File::AppendKey(json, "payment");
        File::AppendTextObject(json, payment);
    });
}

void DesktopEventAnalyticsSdk::SetUserId(const std::string& userId) {
    file_.Append([userId](std::string& json) {
        File::AppendKey(json, "userId");
        File::AppendString(json, userId);
    });
}

// There is no page to open, so the log tells where the data lies.
void DesktopEventAnalyticsSdk::OpenPrivacyDashboard() {
    engine::Log::Info("[EventAnalytics] The data the desktop keeps is the file " + file_.path().string());
}

void DesktopEventAnalyticsSdk::RequestDataDeletion() {
    file_.Delete();
    engine::Log::Info("[EventAnalytics] The player's analytics data was deleted.");
}

}  // namespace plyfold
