#pragma once

#include "services/AnalyticsEventFile.h"
#include "services/AppAnalyticsSdk.h"

#include <filesystem>

namespace plyfold {

// The desktop's app-analytics service: its dependencies are always available; every event
// becomes a line of "app-analytics.jsonl" ({"event", "parameters"}).
class DesktopAppAnalyticsSdk : public AppAnalyticsSdk {
public:
    static constexpr const char* FileName = "app-analytics.jsonl";

    explicit DesktopAppAnalyticsSdk(const std::filesystem::path& folder,
                                    uintmax_t capBytes = AnalyticsEventFile::DefaultCapBytes);

    void CheckDependencies(std::function<void(const std::string& status)> done) override;
    void LogEvent(const std::string& name, AnalyticsTextParameters parameters) override;

    AnalyticsEventFile& file() { return file_; }

private:
    AnalyticsEventFile file_;
};

}  // namespace plyfold
