#pragma once

#include "engine/core/Event.h"
#include "foundation/Singleton.h"
#include "services/RemoteConfigService.h"

#include <string>

namespace engine {
class Routine;
}  // namespace engine

namespace plyfold {

// Fetches the remote configuration at start-up, retrying until it succeeds, keeps its JSON in the
// save, overlays it on the global tuning record and enforces the minimum app version. A fetched
// configuration that does not pass RemoteConfigValidator is refused whole: the tuning record, the
// saved JSON and the service's current configuration stay those of the last good one, and the
// refused field is logged.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    static constexpr const char* DebugEnvironmentId = "development";
    static constexpr const char* ReleaseEnvironmentId = "production";

    // Seconds before the next retry after a failure; doubles up to maxRetryInterval.
    float retryInterval = 1;
    float maxRetryInterval = 5;
    // Retries by itself; without, a failure asks the player through the retry message.
    bool autoRetry = true;

    // Raised on every successful response, before its values are applied.
    engine::Event<const RemoteConfigService::ConfigResponse&> FetchCompleted;
    bool RemoteConfigFetched() const { return remoteConfigFetched_; }
    // The last response came from the server with status Success.
    bool IsRemoteConfigFetched() const;
    const RemoteConfigService::ConfigResponse& lastResponse() const { return lastResponse_; }

    // Picks the environment, stops a fetch in progress and fetches after `delay` seconds of real
    // time. Start-up calls it with 0 and does not wait for it.
    void FetchRemoteConfig(float delay);
    void StopFetchingRemoteConfig();
    // False when the app is older than the remote "appVersion" (empty: no minimum); the update
    // message is then shown, and its confirmation opens the store page and checks again.
    bool CheckAppVersion();

    // A string of the current remote configuration; empty when there is none.
    static std::string GetRemoteString(const std::string& key);

    void SingletonInitialize() override;

protected:
    void Teardown() override;

private:
    engine::Routine FetchRoutine(float delay);
    void OnFetchCompleted(const RemoteConfigService::ConfigResponse& response);
    void ApplyRemoteConfig();
    void ShowManualRetryDialog();
    void Subscribe();

    bool remoteConfigFetched_ = false;
    bool stopped_ = false;
    bool failedLogSent_ = false;
    RemoteConfigService::ConfigResponse lastResponse_;
    // The service instance whose completion event this manager listens to.
    uint64_t subscribedTo_ = 0;
    engine::Event<const RemoteConfigService::ConfigResponse&>::Token subscription_ = 0;
};

}  // namespace plyfold
