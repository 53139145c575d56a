#pragma once

#include <cstdint>

namespace plyfold {

// Filter bits of the service library's analytics providers (AnalyticsAPI::SetLogEventFilter).
// Nothing sends to InstallAttribution.
enum class AnalyticsProviders : int32_t {
    None = 0,
    All = -1,
    EventAnalytics = 1,
    InstallAttribution = 2,
    SocialAppEvents = 8,
};

}  // namespace plyfold
