/*
 * Answers initialisation at once and records app events and purchases in a local file. Both
 * logging methods copy their arguments into a lambda for AnalyticsEventFile::Append and share
 * AppendObject for the parameters.
 */
#include "services/DesktopSocialSdk.h"

namespace plyfold {
namespace {

using File = AnalyticsEventFile;

// Writes the comma before each pair but the first, so there is none at the end; no parameters give
// "{}".
void AppendObject(std::string& json, const AnalyticsObjectParameters& parameters) {
    json += '{';
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!first) json += ',';
        first = false;
        File::AppendString(json, key);
        json += ':';
        File::AppendValue(json, value);
    }
    json += '}';
}

}  // namespace

DesktopSocialSdk::DesktopSocialSdk(const std::filesystem::path& folder, uintmax_t capBytes)
    : file_(folder / FileName, capBytes) {}

void DesktopSocialSdk::Initialize(std::function<void(bool)> done) {
    // Set before the callback, so that code run from `done` already sees IsInitialized() as true.
    initialized_ = true;
    if (done) done(true);
}

void DesktopSocialSdk::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                   const AnalyticsObjectParameters& parameters) {
    file_.Append([name, valueToSum, parameters](std::string& json) {
        File::AppendKey(json, "appEvent");
        File::AppendString(json, name);
        File::AppendKey(json, "valueToSum");
        // A missing sum is written as null, which keeps the key in each app event and tells "no
        // value" from 0.
        if (valueToSum)
            File::AppendValue(json, *valueToSum);
        else
            json += "null";
        File::AppendKey(json, "parameters");
        AppendObject(json, parameters);
    });
}

void DesktopSocialSdk::LogPurchase(float amount, const std::string& currencyCode,
                                   const AnalyticsObjectParameters& parameters) {
    file_.Append([amount, currencyCode, parameters](std::string& json) {
        File::AppendKey(json, "purchase");
        File::AppendValue(json, amount);
        File::AppendKey(json, "currency");
        File::AppendString(json, currencyCode);
        File::AppendKey(json, "parameters");
        AppendObject(json, parameters);
    });
}

}  // namespace plyfold
