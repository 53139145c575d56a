/*
 * Sends analytics events down two paths. LogEvent passes an event to the analytics library and
 * then to the app-analytics SDK, while the attribution calls meet in SendAttribution, which checks
 * consent, looks up the event's token and calls the attribution SDK. Observers held in a locked
 * registry are told before the send switch or consent is consulted, so AnalyticsRecorder, itself
 * such an observer, also sees events that are never sent.
 */
#include "services/SorrelUtils.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "foundation/InvariantNumber.h"
#include "services/AnalyticsAPI.h"
#include "services/AppAnalyticsIntegration.h"
#include "services/AppAnalyticsSdk.h"
#include "services/AttributionEventTokenSettings.h"
#include "services/AttributionSdk.h"
#include "services/PrivacyAPI.h"
#include "services/ServiceSdks.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace plyfold {
namespace {

// Both lists draw tokens from the same counter, so a token is unique across them. The observer
// count is the sum of both lists and changes only with the mutex held.
struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, SorrelUtils::Service>> services;
    std::vector<std::pair<int, SorrelUtils::AttributionService>> attribution;
    int next = 1;
    // Read without the lock on every event: most runs have no observer at all.
    std::atomic<size_t> observers{0};
};

Registry& R() {
    static Registry r;
    return r;
}

// Consulted by LogEvent only; the attribution calls do not look at it.
std::atomic<bool> g_sendToServices{true};

std::mutex& TokenLock() {
    static std::mutex lock;
    return lock;
}
std::shared_ptr<const AttributionEventTokenSettings>& Tokens() {
    static std::shared_ptr<const AttributionEventTokenSettings> tokens;
    return tokens;
}

// Only an explicit No refuses; every other consent state lets events through.
bool ConsentRefused() {
    return PrivacyAPI::GetConsentState(PrivacyAPI::AnalyticsKey) == PrivacyAPI::ConsentState::No;
}

bool Observed() { return R().observers.load() != 0; }

// Copies the callbacks out under the lock and calls them after releasing it, so an observer may
// add or remove services without deadlocking. The price is that an observer removed on another
// thread can still receive an event already under way. An observer that throws is logged and the
// remaining ones still run.
template <class Event, class List>
void Notify(const Event& event, List Registry::*list) {
    std::vector<std::function<void(const Event&)>> observers;
    {
        std::lock_guard lock(R().mutex);
        for (auto& entry : R().*list) observers.push_back(entry.second);
    }
    for (auto& observer : observers) {
        try {
            observer(event);
        } catch (...) {
            engine::LogCaughtException(std::current_exception(), "analytics observer");
        }
    }
}

}  // namespace

// Finds the first bound that is not below the value, so bounds must be ascending and each upper
// bound belongs to its segment. With bounds 0, 10, 50: 10 falls in the segment 0 to 10, 10.5 in 10
// to 50, and 51 gets the last bound with a plus sign. A value of 0 or less, or an empty list,
// gives "Invalid".
std::string SorrelUtils::SegmentValue(float value, const std::vector<float>& bounds) {
    auto first = std::find_if(bounds.begin(), bounds.end(), [value](float bound) { return value <= bound; });
    if (bounds.empty() || first == bounds.begin()) return "Invalid";
    if (first == bounds.end()) return InvariantNumber::ToText(bounds.back()) + "+";
    return InvariantNumber::ToText(*(first - 1)) + " - " + InvariantNumber::ToText(*first);
}

// Here the lower edge belongs to the segment, unlike in SegmentValue. With interval 10, 25 gives
// floor(2.5) * 10 = 20, so 20 to 30, and 20 lands there too. Zero has its own label, which is why
// the first segment is written as starting at 1: 7 gives 1 to 10. The interval must be positive.
std::string SorrelUtils::SegmentValueEven(float value, float interval) {
    if (value == 0) return "0";
    const float lo = std::floor(value / interval) * interval;
    const float hi = lo + interval;
    return InvariantNumber::ToText(lo == 0 ? 1.0f : lo) + " - " + InvariantNumber::ToText(hi);
}

void SorrelUtils::LogEvent(const std::string& eventName, const std::optional<AnalyticsParameters>& args) {
    if (eventName.empty()) return;
    if (Observed()) Notify(AnalyticsEvent{eventName, args}, &Registry::services);
    if (!g_sendToServices) return;
    if (args) {
        AnalyticsObjectParameters copy;
        copy.reserve(args->size());
        for (const auto& [key, value] : *args) copy.emplace_back(key, value);
        // Exceeding the limit is only logged; the whole list is still passed on.
        if (copy.size() > MAX_EVENT_PARAMETERS_COUNT)
            engine::Log::Error("[SorrelUtils] The event-analytics parameter count is exceeded: " + eventName + " has " +
                               std::to_string(copy.size()) + " parameters, at most " +
                               std::to_string(MAX_EVENT_PARAMETERS_COUNT) + " are taken.");
        AnalyticsAPI::LogEvent(eventName, std::move(copy));
    } else {
        AnalyticsAPI::LogEvent(eventName);
    }
    LogAppAnalyticsEvent(eventName, args);
}

// Applied to event names and parameter keys, so "level up" becomes "level_up"; parameter values go
// out unchanged.
std::string SorrelUtils::HandleAppAnalyticsString(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

void SorrelUtils::LogAppAnalyticsEvent(const std::string& eventName, const std::optional<AnalyticsParameters>& args) {
    // Events logged before the service is ready are dropped, not queued.
    if (!AppAnalyticsIntegration::ready) return;
    AppAnalyticsSdk* sdk = ServiceSdks::appAnalytics();
    // The same consent as the library's providers: a player who said No is not counted here either.
    if (!sdk || ConsentRefused()) return;
    AnalyticsTextParameters parameters;
    if (args) {
        parameters.reserve(args->size());
        for (const auto& [key, value] : *args) parameters.emplace_back(HandleAppAnalyticsString(key), value);
    }
    sdk->LogEvent(HandleAppAnalyticsString(eventName), std::move(parameters));
}

// Loads the settings on first use, with the lock ensuring a single load. The reference outlives
// the lock, so the tokens must not be replaced while a caller is still using it.
const AttributionEventTokenSettings& SorrelUtils::attributionEventTokenSettings() {
    std::lock_guard lock(TokenLock());
    if (!Tokens()) Tokens() = AttributionEventTokenSettings::Load();
    return *Tokens();
}

void SorrelUtils::SetAttributionTokensForTests(std::shared_ptr<const AttributionEventTokenSettings> tokens) {
    std::lock_guard lock(TokenLock());
    Tokens() = std::move(tokens);
}

// Without a price the event carries no revenue or currency, and the attribution observers are not
// told of it.
bool SorrelUtils::LogAttributionEvent(const std::string& eventKey, const std::optional<AnalyticsParameters>& args) {
    return SendAttribution(eventKey, std::nullopt, std::string(), args);
}

bool SorrelUtils::LogAttributionRevenue(const std::string& eventKey, double price, const std::string& currencyCode,
                                        const std::optional<AnalyticsParameters>& args) {
    // Comes before the checks in SendAttribution, so observers also hear of events with an empty
    // key, an unknown key or refused consent.
    if (Observed()) Notify(AttributionRevenueEvent{eventKey, price, currencyCode, args}, &Registry::attribution);
    return SendAttribution(eventKey, price, currencyCode, args);
}

// Returns true only when TrackEvent has returned without throwing; every other outcome is false,
// and no exception from the lookup or the SDK reaches the caller.
bool SorrelUtils::SendAttribution(const std::string& eventKey, std::optional<double> price,
                                  const std::string& currencyCode, const std::optional<AnalyticsParameters>& args) {
    if (eventKey.empty()) {
        engine::Log::Error("[SorrelUtils] The attribution event key is empty.");
        return false;
    }
    if (ConsentRefused()) {
        engine::Log::Info("[SorrelUtils] Attribution event " + eventKey + " suppressed due to privacy settings.");
        return false;
    }
    try {
        const AttributionEventToken* token = attributionEventTokenSettings().dict.find(eventKey);
        if (!token) {
            engine::Log::Error("[SorrelUtils] No attribution event token found: " + eventKey);
            return false;
        }
        AttributionSdk* sdk = ServiceSdks::attribution();
        if (!sdk) return false;
        AttributionSdk::Event event;
        event.token = token->android;
        if (args) {
            for (const auto& [key, value] : *args) {
                event.callbackParameters.emplace_back(key, value);
                event.partnerParameters.emplace_back(key, value);
            }
        }
        // Tests whether a price was given, not its amount, so a price of 0 is still sent as
        // revenue.
        if (price) {
            event.revenue = price;
            event.currencyCode = currencyCode;
        }
        sdk->TrackEvent(std::move(event));
        engine::Log::Debug("[SorrelUtils] Attribution event " + eventKey);
        return true;
    } catch (...) {
        engine::LogCaughtException(std::current_exception(), "[SorrelUtils] Attribution event " + eventKey);
        return false;
    }
}

int SorrelUtils::AddService(Service service) {
    std::lock_guard lock(R().mutex);
    R().services.emplace_back(R().next, std::move(service));
    ++R().observers;
    // Returns the token stored with the entry just added and then advances the counter; the first
    // token is 1.
    return R().next++;
}

void SorrelUtils::RemoveService(int token) {
    std::lock_guard lock(R().mutex);
    // erase_if returns how many entries it removed, so an unknown or already removed token
    // subtracts 0 and the count stays right.
    R().observers -= std::erase_if(R().services, [token](auto& p) { return p.first == token; });
}

int SorrelUtils::AddAttributionService(AttributionService service) {
    std::lock_guard lock(R().mutex);
    R().attribution.emplace_back(R().next, std::move(service));
    ++R().observers;
    return R().next++;
}

void SorrelUtils::RemoveAttributionService(int token) {
    std::lock_guard lock(R().mutex);
    R().observers -= std::erase_if(R().attribution, [token](auto& p) { return p.first == token; });
}

void SorrelUtils::SetLogServiceEnabled(bool enabled) { g_sendToServices = enabled; }

// The callback captures this, so the recorder must stay at the same address until its destructor
// unregisters it. Its own mutex is needed because Notify calls it outside the registry lock, on
// whichever thread logs the event.
AnalyticsRecorder::AnalyticsRecorder() {
    token_ = SorrelUtils::AddService([this](const AnalyticsEvent& e) {
        std::lock_guard lock(mutex_);
        events_.push_back(e);
    });
}

AnalyticsRecorder::~AnalyticsRecorder() { SorrelUtils::RemoveService(token_); }

// Returns a copy, so the caller can walk through it while further events are being recorded.
std::vector<AnalyticsEvent> AnalyticsRecorder::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> AnalyticsRecorder::Names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& e : events_) out.push_back(e.name);
    return out;
}

// Takes no lock itself because Count already does.
bool AnalyticsRecorder::Contains(const std::string& name) const { return Count(name) > 0; }

size_t AnalyticsRecorder::Count(const std::string& name) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (auto& e : events_)
        if (e.name == name) ++n;
    return n;
}

void AnalyticsRecorder::Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

}  // namespace plyfold
