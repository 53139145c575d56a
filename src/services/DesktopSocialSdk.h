#pragma once

#include "services/AnalyticsEventFile.h"
#include "services/SocialSdk.h"

#include <atomic>
#include <filesystem>

namespace plyfold {

// The desktop's social network SDK: initialises at once; every app event and purchase becomes a
// line of "social-app-events.jsonl" ({"appEvent", "valueToSum", "parameters"} with the values in
// their own JSON kinds, {"purchase", "currency", "parameters"}).
class DesktopSocialSdk : public SocialSdk {
public:
    static constexpr const char* FileName = "social-app-events.jsonl";

    explicit DesktopSocialSdk(const std::filesystem::path& folder,
                              uintmax_t capBytes = AnalyticsEventFile::DefaultCapBytes);

    void Initialize(std::function<void(bool)> done) override;
    bool IsInitialized() const override { return initialized_; }
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const AnalyticsObjectParameters& parameters) override;
    void LogPurchase(float amount, const std::string& currencyCode, const AnalyticsObjectParameters& parameters) override;

    AnalyticsEventFile& file() { return file_; }

private:
    std::atomic<bool> initialized_{false};
    AnalyticsEventFile file_;
};

}  // namespace plyfold
