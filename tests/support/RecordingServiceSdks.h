/*
 * Stands in for four outside services by storing calls in public fields that tests read.
 * Constructing RecordingServiceSdks creates one recorder per service and registers it with
 * ServiceSdks, and the test reads the results through the same shared pointers. It therefore has
 * to be constructed before the code under test sends anything, and to live until that code is
 * done.
 */
#pragma once

#include "services/AppAnalyticsSdk.h"
#include "services/AttributionSdk.h"
#include "services/EventAnalyticsSdk.h"
#include "services/EventAnalyticsSettings.h"
#include "services/ServiceSdks.h"
#include "services/SocialSdk.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The outside services' SDKs as tests see them: each keeps what it was sent.
struct RecordingEventAnalyticsSdk : plyfold::EventAnalyticsSdk {
    struct Event {
        std::string name;
        plyfold::AnalyticsTextParameters parameters;
    };
    // In call order, with repeated events kept.
    std::vector<Event> events;
    bool started = false;
    std::string userId;
    bool deletionRequested = false;

    // The settings and the string are dropped; only the fact of the start is kept.
    void Start(const plyfold::EventAnalyticsSettings&, const std::string&) override { started = true; }
    // Stored with empty parameters, so it looks the same as an event logged with an empty set.
    void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
    void LogEvent(const std::string& name, plyfold::AnalyticsTextParameters parameters) override {
        events.push_back({name, std::move(parameters)});
    }
    // Payments leave no entry in events.
    void LogPayment(const std::string&, const std::string&, int32_t, double, const std::string&,
                    const std::string&) override {}
    // Keeps only the latest id.
    void SetUserId(const std::string& id) override { userId = id; }
    void OpenPrivacyDashboard() override {}
    void RequestDataDeletion() override { deletionRequested = true; }
};

struct RecordingSocialSdk : plyfold::SocialSdk {
    struct Event {
        std::string name;
        plyfold::AnalyticsObjectParameters parameters;
    };
    std::vector<Event> events;
    // True from the beginning, so a test needs no Initialize call first; set it to false to play
    // an SDK that is not ready.
    bool initialized = true;

    // Reports success before it returns, so the callback runs inside the caller's own call. An
    // empty callback is allowed.
    void Initialize(std::function<void(bool)> done) override {
        initialized = true;
        if (done) done(true);
    }
    bool IsInitialized() const override { return initialized; }
    // The optional number is not recorded, so a test can check only the name and the parameters.
    void LogAppEvent(const std::string& name, std::optional<double>,
                     const plyfold::AnalyticsObjectParameters& parameters) override {
        events.push_back({name, parameters});
    }
    // As with payments above, purchases are accepted without a record.
    void LogPurchase(float, const std::string&, const plyfold::AnalyticsObjectParameters&) override {}
};

struct RecordingAppAnalyticsSdk : plyfold::AppAnalyticsSdk {
    struct Event {
        std::string name;
        plyfold::AnalyticsTextParameters parameters;
    };
    std::vector<Event> events;
    // Handed to the callback as it stands; a test changes it before the check to play another
    // outcome.
    std::string status = "Available";

    // Answers at once, and calls done without testing it, so it must hold a function.
    void CheckDependencies(std::function<void(const std::string&)> done) override { done(status); }
    void LogEvent(const std::string& name, plyfold::AnalyticsTextParameters parameters) override {
        events.push_back({name, std::move(parameters)});
    }
};

struct RecordingAttributionSdk : plyfold::AttributionSdk {
    // Event and Config come from the base interface, so the entries are the very structures the
    // caller filled in.
    std::vector<Event> events;
    // One entry per call, so a repeated start shows up as a second one.
    std::vector<Config> starts;

    void Start(const Config& config) override { starts.push_back(config); }
    void TrackEvent(Event event) override { events.push_back(std::move(event)); }
};

// Installs a recording SDK of each kind for its lifetime (and removes them after).
struct RecordingServiceSdks {
    std::shared_ptr<RecordingEventAnalyticsSdk> eventAnalytics = std::make_shared<RecordingEventAnalyticsSdk>();
    std::shared_ptr<RecordingSocialSdk> social = std::make_shared<RecordingSocialSdk>();
    std::shared_ptr<RecordingAppAnalyticsSdk> appAnalytics = std::make_shared<RecordingAppAnalyticsSdk>();
    std::shared_ptr<RecordingAttributionSdk> attribution = std::make_shared<RecordingAttributionSdk>();

    RecordingServiceSdks() {
        plyfold::ServiceSdks::SetEventAnalytics(eventAnalytics);
        plyfold::ServiceSdks::SetSocial(social);
        plyfold::ServiceSdks::SetAppAnalytics(appAnalytics);
        plyfold::ServiceSdks::SetAttribution(attribution);
    }
    // Clears the slots instead of putting back what was there before, so with two of these alive
    // at once, the end of one leaves no SDK installed for the other.
    ~RecordingServiceSdks() {
        plyfold::ServiceSdks::SetEventAnalytics(nullptr);
        plyfold::ServiceSdks::SetSocial(nullptr);
        plyfold::ServiceSdks::SetAppAnalytics(nullptr);
        plyfold::ServiceSdks::SetAttribution(nullptr);
    }
    // A copy would share the recorders, and its destructor would unregister them while the first
    // object is still in use.
    RecordingServiceSdks(const RecordingServiceSdks&) = delete;
    RecordingServiceSdks& operator=(const RecordingServiceSdks&) = delete;
};

}  // namespace testing_support
