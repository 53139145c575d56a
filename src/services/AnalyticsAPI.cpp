/*
 * Sends events and purchases to up to two providers, an event analytics SDK and a social SDK. The
 * static event and revenue calls copy their arguments and hand them to the main thread dispatcher,
 * where the lower-case instance methods do the work. Each of those checks the player's consent
 * first, then whether each provider is enabled, then whether its SDK is there. Exceptions from the
 * SDKs are caught and logged, so a failed report does not disturb the game.
 */
#include "services/AnalyticsAPI.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "foundation/InvariantNumber.h"
#include "services/AnalyticsProviders.h"
#include "services/EventAnalyticsSdk.h"
#include "services/NembusDispatcher.h"
#include "services/PrivacyAPI.h"
#include "services/ServiceSdks.h"
#include "services/SocialSdk.h"

namespace plyfold {
namespace {

constexpr const char* kTag = "[Nembus][AnalyticsAPI] ";
constexpr int32_t kEventAnalytics = static_cast<int32_t>(AnalyticsProviders::EventAnalytics);
constexpr int32_t kSocial = static_cast<int32_t>(AnalyticsProviders::SocialAppEvents);

// Only an explicit No suppresses reporting; any other consent state lets it through.
bool ConsentRefused() {
    return PrivacyAPI::GetConsentState(PrivacyAPI::AnalyticsKey) == PrivacyAPI::ConsentState::No;
}

// An SDK that exists but is not initialised yet is treated like a missing one, so its share of the
// event is dropped and not queued.
SocialSdk* InitializedSocial() {
    SocialSdk* social = ServiceSdks::social();
    return social && social->IsInitialized() ? social : nullptr;
}

// To be called from inside a catch block, since std::current_exception is null elsewhere.
void LogFailure(const std::string& what, const std::string& subject) {
    engine::LogCaughtException(std::current_exception(), std::string(kTag) + what + subject);
}

}  // namespace

AnalyticsAPI& AnalyticsAPI::Instance() {
    static AnalyticsAPI instance;
    return instance;
}

// The name is captured by value because the closure may run after the caller's string is gone.
void AnalyticsAPI::LogEvent(const std::string& eventName) {
    NembusDispatcher::RunOnMainThread([eventName] { Instance().logEvent(eventName); });
}

void AnalyticsAPI::LogEvent(const std::string& eventName, AnalyticsObjectParameters eventParams) {
    NembusDispatcher::RunOnMainThread(
        [eventName, eventParams = std::move(eventParams)] { Instance().logEvent(eventName, eventParams); });
}

void AnalyticsAPI::LogRevenue(const std::string& transactionId, const std::string& currencyCode,
                              const std::string& revenue, const std::string& productName,
                              const std::string& productId, int32_t quantity) {
    // Copies all arguments, strings included, for the same reason as the event calls.
    NembusDispatcher::RunOnMainThread([=] {
        Instance().logRevenue(transactionId, currencyCode, revenue, productName, productId, quantity);
    });
}

void AnalyticsAPI::LogRevenueFraud(const std::string& currencyCode, const std::string& revenue,
                                   const std::string& productName, const std::string& productId, int32_t quantity) {
    NembusDispatcher::RunOnMainThread(
        [=] { Instance().logRevenueFraud(currencyCode, revenue, productName, productId, quantity); });
}

// Applied within the caller's own call, without the dispatcher. Refused consent, a disabled
// provider or a missing SDK drops the id; nothing here keeps it for a later try.
void AnalyticsAPI::SetCustomerID(const std::string& cid) {
    if (ConsentRefused() || !Instance().Enabled(kEventAnalytics)) return;
    if (EventAnalyticsSdk* sdk = ServiceSdks::eventAnalytics()) sdk->SetUserId(cid);
}

void AnalyticsAPI::logEvent(const std::string& eventName) {
    engine::Log::Info(kTag + std::string("LogEvent ") + eventName);
    if (ConsentRefused()) {
        engine::Log::Info(kTag + std::string("LogEvent ") + eventName + " Suppressed due to privacy settings.");
        return;
    }
    // One try block spans both providers, so an exception from the first also skips the second for
    // this event.
    try {
        if (Enabled(kEventAnalytics))
            if (EventAnalyticsSdk* sdk = ServiceSdks::eventAnalytics()) sdk->LogEvent(eventName);
        if (Enabled(kSocial))
            if (SocialSdk* social = InitializedSocial()) social->LogAppEvent(eventName, std::nullopt, {});
    } catch (...) {
        LogFailure("Exception during Analytics Log Event ", eventName);
    }
}

void AnalyticsAPI::logEvent(const std::string& eventName, const AnalyticsObjectParameters& eventParams) {
    // Consent is read when the dispatched call runs, not when the event was raised, so a refusal
    // given in between already counts.
    if (ConsentRefused()) {
        engine::Log::Info(kTag + std::string("LogEvent ") + eventName + " Suppressed due to privacy settings.");
        return;
    }
    if (eventParams.empty()) {
        // As the library always did: a bare event, one dispatcher run later.
        LogEvent(eventName);
        return;
    }
    // Builds the log text only: a key level with the value 3 appears as [level:3], and further
    // pairs follow without a separator. The providers get the parameters themselves.
    std::string text;
    for (const auto& [key, value] : eventParams) {
        text += '[';
        text += key;
        text += ':';
        text += AnalyticsValueText(value);
        text += ']';
    }
    engine::Log::Info(kTag + std::string("<color=yellow>LogEvent</color> ") + eventName + " params:" + text);
    try {
        // The two providers get different forms: event analytics receives texts from
        // toStringDictionary, while the social SDK receives the typed values, booleans included.
        if (Enabled(kEventAnalytics))
            if (EventAnalyticsSdk* sdk = ServiceSdks::eventAnalytics())
                sdk->LogEvent(eventName, toStringDictionary(eventParams));
        if (Enabled(kSocial))
            if (SocialSdk* social = InitializedSocial()) social->LogAppEvent(eventName, std::nullopt, eventParams);
    } catch (...) {
        LogFailure("Exception during Analytics Log Event ", eventName);
    }
}

// Keeps the order of the parameters and turns each value into text. A boolean is left out with a
// warning that names its key and type, so the result can be shorter than the input, and empty if
// there were only booleans.
AnalyticsTextParameters AnalyticsAPI::toStringDictionary(const AnalyticsObjectParameters& eventParams) {
    AnalyticsTextParameters texts;
    texts.reserve(eventParams.size());
    for (const auto& [key, value] : eventParams) {
        if (std::holds_alternative<bool>(value)) {
            engine::Log::Warning(kTag + std::string("Unsupported analytics event parameter ") + key + " - " +
                                 AnalyticsValueTypeName(value));
            continue;
        }
        texts.emplace_back(key, AnalyticsValueText(value));
    }
    return texts;
}

// Reports a purchase through each SDK's own payment call. The revenue arrives as text and is
// parsed with invariant rules, so the decimal separator does not depend on the device's language;
// event analytics gets a double, the social SDK a float. Parsing happens inside the try block, so
// an exception from it is logged like one from an SDK. The transaction id goes to event analytics
// only.
void AnalyticsAPI::logRevenue(const std::string& transactionId, const std::string& currencyCode,
                              const std::string& revenue, const std::string& productName,
                              const std::string& productId, int32_t quantity) {
    if (ConsentRefused()) {
        engine::Log::Info(kTag + std::string("LogRevenue ") + productId + " Suppressed due to privacy settings.");
        return;
    }
    engine::Log::Info(kTag + std::string("LogRevenue ") + productId);
    try {
        if (Enabled(kEventAnalytics))
            if (EventAnalyticsSdk* sdk = ServiceSdks::eventAnalytics())
                sdk->LogPayment(productName, productId, quantity, InvariantNumber::ParseDouble(revenue), currencyCode,
                                transactionId);
        if (Enabled(kSocial))
            if (SocialSdk* social = InitializedSocial())
                social->LogPurchase(InvariantNumber::ParseFloat(revenue), currencyCode,
                                    {{"content_ids", productId}, {"num_items", quantity}});
    } catch (...) {
        LogFailure("Exception during Analytics Log RevenueEvent ", productId);
    }
}

// Uses the ordinary event calls under the name "revenue_fraud" instead of LogPayment and
// LogPurchase, which keeps such a purchase apart from those reported by logRevenue. The amount
// stays the text it came as and is never parsed.
void AnalyticsAPI::logRevenueFraud(const std::string& currencyCode, const std::string& revenue,
                                   const std::string& productName, const std::string& productId, int32_t quantity) {
    (void)productName;
    if (ConsentRefused()) {
        engine::Log::Info(kTag + std::string("LogRevenueFraud ") + productId + " Suppressed due to privacy settings.");
        return;
    }
    engine::Log::Info(kTag + std::string("LogRevenueFraud ") + productId);
    try {
        // Event analytics takes texts only, so a quantity of 2 goes out as "2" here and as the
        // number 2 to the social SDK below. The product id is content_id here and content_ids
        // there.
        if (Enabled(kEventAnalytics))
            if (EventAnalyticsSdk* sdk = ServiceSdks::eventAnalytics())
                sdk->LogEvent("revenue_fraud", {{"currency", currencyCode},
                                                {"amount", revenue},
                                                {"quantity", std::to_string(quantity)},
                                                {"content_id", productId}});
        if (Enabled(kSocial))
            if (SocialSdk* social = InitializedSocial())
                social->LogAppEvent("revenue_fraud", std::nullopt,
                                    {{"currency", currencyCode},
                                     {"amount", revenue},
                                     {"content_ids", productId},
                                     {"num_items", quantity}});
    } catch (...) {
        LogFailure("Exception during Analytics Log RevenueEvent ", productId);
    }
}

}  // namespace plyfold
