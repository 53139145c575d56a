#pragma once

#include "engine/core/OrderedMap.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace plyfold {

using AnalyticsParameters = engine::OrderedMap<std::string, std::string>;

struct AnalyticsEvent {
    std::string name;
    std::optional<AnalyticsParameters> parameters;
};

// A purchase's revenue, for the attribution service.
struct AttributionRevenueEvent {
    std::string eventKey;
    double price = 0;
    // ISO 4217 ("USD").
    std::string currencyCode;
    std::optional<AnalyticsParameters> parameters;
};

// The game's one analytics call. Every event goes to each registered analytics service; on the
// desktop the built-in service writes it to the log as "[Analytics] <name> {k=v, ...}".
class SorrelUtils {
public:
    using Service = std::function<void(const AnalyticsEvent&)>;

    // An empty name sends nothing; more than 12 parameters log an error and are still sent.
    static void LogEvent(const std::string& eventName, const std::optional<AnalyticsParameters>& parameters = std::nullopt);

    // The label of the value's segment over ascending bounds, for analytics parameters: "Invalid"
    // at or below the first bound, "10 - 20" for a value above 10 and at most 20, "10000+" above
    // the last bound.
    static std::string SegmentValue(float value, const std::vector<float>& bounds);

    static int AddService(Service service);
    static void RemoveService(int token);
    // The desktop log service is on unless switched off (tests that count log lines).
    static void SetLogServiceEnabled(bool enabled);

    // Sends a revenue event to the attribution services. An empty key logs an error and sends
    // nothing. This version has no attribution token table: the key goes to the registered
    // attribution services as it is (the full version looks it up in the token table, refusing
    // unknown keys, and hands it to the attribution SDK).
    using AttributionService = std::function<void(const AttributionRevenueEvent&)>;
    static void LogAttributionRevenue(const std::string& eventKey, double price, const std::string& currencyCode,
                                      const std::optional<AnalyticsParameters>& parameters = std::nullopt);
    static int AddAttributionService(AttributionService service);
    static void RemoveAttributionService(int token);
};

// Keeps every event sent while it lives; tests read what was sent through it.
class AnalyticsRecorder {
public:
    AnalyticsRecorder();
    ~AnalyticsRecorder();
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    std::vector<AnalyticsEvent> Events() const;
    std::vector<std::string> Names() const;
    bool Contains(const std::string& name) const;
    size_t Count(const std::string& name) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<AnalyticsEvent> events_;
    int token_;
};

}  // namespace plyfold
