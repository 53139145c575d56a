#pragma once

#include "services/AnalyticsEventFile.h"
#include "services/AttributionSdk.h"

#include <filesystem>

namespace plyfold {

// The desktop's attribution service: the start and every tracked event become lines of
// "attribution.jsonl" ({"started"}, {"token", "callbackParameters", "partnerParameters",
// "revenue", "currency"}). The app token is not written.
class DesktopAttributionSdk : public AttributionSdk {
public:
    static constexpr const char* FileName = "attribution.jsonl";

    explicit DesktopAttributionSdk(const std::filesystem::path& folder,
                                   uintmax_t capBytes = AnalyticsEventFile::DefaultCapBytes);

    void Start(const Config& config) override;
    void TrackEvent(Event event) override;

    AnalyticsEventFile& file() { return file_; }

private:
    AnalyticsEventFile file_;
};

}  // namespace plyfold
