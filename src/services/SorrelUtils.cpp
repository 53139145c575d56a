#include "services/SorrelUtils.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "foundation/InvariantNumber.h"

#include <atomic>

namespace plyfold {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, SorrelUtils::Service>> services;
    std::vector<std::pair<int, SorrelUtils::AttributionService>> attribution;
    int next = 1;
};

Registry& R() {
    static Registry r;
    return r;
}

std::atomic<bool> g_logService{true};

std::string Describe(const AnalyticsEvent& e) {
    std::string text = "[Analytics] " + e.name;
    if (e.parameters) {
        text += " {";
        bool first = true;
        for (auto& [k, v] : *e.parameters) {
            if (!first) text += ", ";
            first = false;
            text += k + "=" + v;
        }
        text += "}";
    }
    return text;
}

}  // namespace

std::string SorrelUtils::SegmentValue(float value, const std::vector<float>& bounds) {
    if (bounds.empty() || value <= bounds.front()) return "Invalid";
    for (size_t i = 0; i + 1 < bounds.size(); ++i)
        if (bounds[i] < value && value <= bounds[i + 1])
            return InvariantNumber::ToText(bounds[i]) + " - " + InvariantNumber::ToText(bounds[i + 1]);
    return InvariantNumber::ToText(bounds.back()) + "+";
}

void SorrelUtils::LogEvent(const std::string& eventName, const std::optional<AnalyticsParameters>& parameters) {
    if (eventName.empty()) return;
    if (parameters && parameters->size() > 12)
        engine::Log::Error("[SorrelUtils] Event " + eventName + " has more than 12 parameters: " +
                           std::to_string(parameters->size()));
    AnalyticsEvent event{eventName, parameters};
    if (g_logService) engine::Log::Info(Describe(event));
    std::vector<Service> services;
    {
        std::lock_guard lock(R().mutex);
        for (auto& [t, s] : R().services) services.push_back(s);
    }
    for (auto& s : services) {
        try {
            s(event);
        } catch (...) {
            engine::LogCaughtException(std::current_exception(), "analytics service");
        }
    }
}

int SorrelUtils::AddService(Service service) {
    std::lock_guard lock(R().mutex);
    R().services.emplace_back(R().next, std::move(service));
    return R().next++;
}

void SorrelUtils::RemoveService(int token) {
    std::lock_guard lock(R().mutex);
    std::erase_if(R().services, [token](auto& p) { return p.first == token; });
}

void SorrelUtils::SetLogServiceEnabled(bool enabled) { g_logService = enabled; }

void SorrelUtils::LogAttributionRevenue(const std::string& eventKey, double price, const std::string& currencyCode,
                                        const std::optional<AnalyticsParameters>& parameters) {
    if (eventKey.empty()) {
        engine::Log::Error("[SorrelUtils] Attribution event without a key");
        return;
    }
    AttributionRevenueEvent event{eventKey, price, currencyCode, parameters};
    if (g_logService) engine::Log::Info("[Attribution] " + eventKey + " " + std::to_string(price) + " " + currencyCode);
    std::vector<AttributionService> services;
    {
        std::lock_guard lock(R().mutex);
        for (const auto& entry : R().attribution) services.push_back(entry.second);
    }
    for (auto& service : services) {
        try {
            service(event);
        } catch (...) {
            engine::LogCaughtException(std::current_exception(), "attribution service");
        }
    }
}

int SorrelUtils::AddAttributionService(AttributionService service) {
    std::lock_guard lock(R().mutex);
    R().attribution.emplace_back(R().next, std::move(service));
    return R().next++;
}

void SorrelUtils::RemoveAttributionService(int token) {
    std::lock_guard lock(R().mutex);
    std::erase_if(R().attribution, [token](auto& p) { return p.first == token; });
}

AnalyticsRecorder::AnalyticsRecorder() {
    token_ = SorrelUtils::AddService([this](const AnalyticsEvent& e) {
        std::lock_guard lock(mutex_);
        events_.push_back(e);
    });
}

AnalyticsRecorder::~AnalyticsRecorder() { SorrelUtils::RemoveService(token_); }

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
