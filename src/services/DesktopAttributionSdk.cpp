/*
 * Records the attribution start and each tracked event through one AnalyticsEventFile, with a
 * lambda that fills in the JSON of the record.
 */
#include "services/DesktopAttributionSdk.h"

namespace plyfold {

using File = AnalyticsEventFile;

DesktopAttributionSdk::DesktopAttributionSdk(const std::filesystem::path& folder, uintmax_t capBytes)
    : file_(folder / FileName, capBytes) {}

void DesktopAttributionSdk::Start(const Config& config) {
    // Reduced to a flag so that the lambda holds no reference to the config; whatever is not
    // Sandbox is written as production.
    const bool sandbox = config.environment == Environment::Sandbox;
    file_.Append([sandbox](std::string& json) {
        File::AppendKey(json, "started");
        json += sandbox ? "{\"environment\":\"sandbox\"}" : "{\"environment\":\"production\"}";
    });
}

void DesktopAttributionSdk::TrackEvent(Event event) {
    file_.Append([event = std::move(event)](std::string& json) {
        File::AppendKey(json, "token");
        File::AppendString(json, event.token);
        File::AppendKey(json, "callbackParameters");
        File::AppendTextObject(json, event.callbackParameters);
        File::AppendKey(json, "partnerParameters");
        File::AppendTextObject(json, event.partnerParameters);
        // Revenue and currency go together: an event without revenue has neither key, even if its
        // currency code is set.
        if (event.revenue) {
            File::AppendKey(json, "revenue");
            File::AppendValue(json, *event.revenue);
            File::AppendKey(json, "currency");
            File::AppendString(json, event.currencyCode);
        }
    });
}

}  // namespace plyfold
