/*
 * Writes each app event to the file as one record and reports the dependencies as available before
 * CheckDependencies returns.
 */
#include "services/DesktopAppAnalyticsSdk.h"

namespace plyfold {

using File = AnalyticsEventFile;

DesktopAppAnalyticsSdk::DesktopAppAnalyticsSdk(const std::filesystem::path& folder, uintmax_t capBytes)
    : file_(folder / FileName, capBytes) {}

void DesktopAppAnalyticsSdk::CheckDependencies(std::function<void(const std::string& status)> done) {
    if (done) done("Available");
}

void DesktopAppAnalyticsSdk::LogEvent(const std::string& name, AnalyticsTextParameters parameters) {
    // The lambda owns its copies of the name and parameters, so it does not depend on the caller's
    // strings.
    file_.Append([name, parameters = std::move(parameters)](std::string& json) {
        File::AppendKey(json, "event");
        File::AppendString(json, name);
        File::AppendKey(json, "parameters");
        File::AppendTextObject(json, parameters);
    });
}

}  // namespace plyfold
