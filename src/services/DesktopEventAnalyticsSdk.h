#pragma once

#include "services/AnalyticsEventFile.h"
#include "services/EventAnalyticsSdk.h"

#include <filesystem>

namespace plyfold {

// The desktop's event-analytics service: every call becomes a line of "event-analytics.jsonl"
// ({"event", "parameters"}, {"payment"}, {"userId"}, {"started"}). The API key is not written. A
// request to delete the player's data deletes the file and its older copy.
class DesktopEventAnalyticsSdk : public EventAnalyticsSdk {
public:
    static constexpr const char* FileName = "event-analytics.jsonl";

    explicit DesktopEventAnalyticsSdk(const std::filesystem::path& folder,
                                      uintmax_t capBytes = AnalyticsEventFile::DefaultCapBytes);

    void Start(const EventAnalyticsSettings& settings, const std::string& apiKey) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, AnalyticsTextParameters parameters) override;
    void LogPayment(const std::string& productName, const std::string& productId, int32_t quantity, double revenue,
                    const std::string& currencyCode, const std::string& transactionId) override;
    void SetUserId(const std::string& userId) override;
    void OpenPrivacyDashboard() override;
    void RequestDataDeletion() override;

    AnalyticsEventFile& file() { return file_; }

private:
    AnalyticsEventFile file_;
};

}  // namespace plyfold
