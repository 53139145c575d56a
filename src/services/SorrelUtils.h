#pragma once

#include "engine/core/OrderedMap.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace plyfold {

struct AttributionEventTokenSettings;

using AnalyticsParameters = engine::OrderedMap<std::string, std::string>;

// One call of SorrelUtils::LogEvent as the game made it.
struct AnalyticsEvent {
    std::string name;
    std::optional<AnalyticsParameters> parameters;
};

// One call of SorrelUtils::LogAttributionRevenue as the game made it.
struct AttributionRevenueEvent {
    std::string eventKey;
    double price = 0;
    // ISO 4217 ("USD").
    std::string currencyCode;
    std::optional<AnalyticsParameters> parameters;
};

// The game's analytics calls. LogEvent fans one event out to the event-analytics and social
// providers through the service library (queued on NembusDispatcher, sent in its next run) and to
// the app-analytics service directly; the attribution sends go to the attribution SDK by the
// event's token. Nothing is sent to any of them while the player's "Analytics" consent is No.
// Main thread.
class SorrelUtils {
public:
    // The most parameters the event-analytics SDK takes in one event.
    static constexpr size_t MAX_EVENT_PARAMETERS_COUNT = 12;

    // An empty name sends nothing anywhere. More than 12 parameters log an error and are all sent.
    static void LogEvent(const std::string& eventName, const std::optional<AnalyticsParameters>& args = std::nullopt);
    // The app-analytics copy: only once that service is ready, and with blanks in the name and the
    // keys turned into "_".
    static void LogAppAnalyticsEvent(const std::string& eventName, const std::optional<AnalyticsParameters>& args);
    static std::string HandleAppAnalyticsString(std::string text);

    // The label of the value's segment over ascending bounds, for analytics parameters: "Invalid"
    // at or below the first bound, "10 - 20" for a value above 10 and at most 20, "10000+" above
    // the last bound.
    static std::string SegmentValue(float value, const std::vector<float>& bounds);
    // Buckets of equal width: "0" for 0, else "lo - hi" with a lowest bucket starting at 1.
    static std::string SegmentValueEven(float value, float interval);

    // One attribution event, by the token of its key in the token table. True when it reached the
    // attribution SDK; an empty key, a key without a token row, a refused consent, no SDK or a
    // failing SDK send nothing and answer false (each logged).
    static bool LogAttributionEvent(const std::string& eventKey,
                                    const std::optional<AnalyticsParameters>& args = std::nullopt);
    // The same, carrying a purchase's revenue in its currency.
    static bool LogAttributionRevenue(const std::string& eventKey, double price, const std::string& currencyCode,
                                      const std::optional<AnalyticsParameters>& args = std::nullopt);
    // The token table, loaded on first use.
    static const AttributionEventTokenSettings& attributionEventTokenSettings();

    // Observers of the calls (tests read what the game sent through AnalyticsRecorder). Any thread.
    using Service = std::function<void(const AnalyticsEvent&)>;
    static int AddService(Service service);
    static void RemoveService(int token);
    using AttributionService = std::function<void(const AttributionRevenueEvent&)>;
    static int AddAttributionService(AttributionService service);
    static void RemoveAttributionService(int token);

    // Off: events go only to the observers, not to the services (tests that count log lines and
    // have no dispatcher).
    static void SetLogServiceEnabled(bool enabled);
    // Tests: the token table to use; none reads the built-in one again at the next send.
    static void SetAttributionTokensForTests(std::shared_ptr<const AttributionEventTokenSettings> tokens);

private:
    static bool SendAttribution(const std::string& eventKey, std::optional<double> price,
                                const std::string& currencyCode, const std::optional<AnalyticsParameters>& args);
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
