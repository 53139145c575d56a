#pragma once

#include "services/AnalyticsValue.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace plyfold {

// The service library's analytics entry points. LogEvent, LogRevenue and LogRevenueFraud may be
// called from any thread: they only queue a job on NembusDispatcher, which hands the event to the
// event-analytics and social providers on the main thread in its next run. Nothing reaches a
// provider while the player's "Analytics" consent is No; the suppression is logged.
class AnalyticsAPI {
public:
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, AnalyticsObjectParameters eventParams);
    static void LogRevenue(const std::string& transactionId, const std::string& currencyCode,
                           const std::string& revenue, const std::string& productName, const std::string& productId,
                           int32_t quantity);
    static void LogRevenueFraud(const std::string& currencyCode, const std::string& revenue,
                                const std::string& productName, const std::string& productId, int32_t quantity);
    // At once, not queued.
    static void SetLogEventFilter(int32_t bits) { Instance().logEventFilterBits = bits; }
    // At once: the event-analytics user id, unless the consent is No or that provider is filtered out.
    static void SetCustomerID(const std::string& cid);

    static AnalyticsAPI& Instance();

    // The enabled providers (AnalyticsProviders bits); all to begin with.
    std::atomic<int32_t> logEventFilterBits{-1};

    // The jobs, on the main thread.
    void logEvent(const std::string& eventName);
    void logEvent(const std::string& eventName, const AnalyticsObjectParameters& eventParams);
    void logRevenue(const std::string& transactionId, const std::string& currencyCode, const std::string& revenue,
                    const std::string& productName, const std::string& productId, int32_t quantity);
    void logRevenueFraud(const std::string& currencyCode, const std::string& revenue, const std::string& productName,
                         const std::string& productId, int32_t quantity);

    // Texts and numbers in their text form; any other kind is left out with a warning.
    static AnalyticsTextParameters toStringDictionary(const AnalyticsObjectParameters& eventParams);

private:
    bool Enabled(int32_t bit) const { return (logEventFilterBits.load() & bit) != 0; }
};

}  // namespace plyfold
