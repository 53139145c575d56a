#pragma once

#include <cstdint>
#include <string>

namespace plyfold {

// The authored settings of the event-analytics service.
struct EventAnalyticsSettings {
    std::string ANDROID_API_KEY;
    // The other phone platform's key; nothing reads it.
    std::string IOS_API_KEY;
    bool enableCrashReporting = true;
    bool enableLogging = true;
    int32_t logLevel = 4;

    template <class V>
    void Fields(V& v) {
        v.Field("ANDROID_API_KEY", ANDROID_API_KEY);
        v.Field("IOS_API_KEY", IOS_API_KEY);
        v.Field("enableCrashReporting", enableCrashReporting);
        v.Field("enableLogging", enableLogging);
        v.Field("logLevel", logLevel);
    }
};

}  // namespace plyfold
