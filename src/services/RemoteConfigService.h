#pragma once

#include "engine/core/Event.h"
#include "engine/platform/HttpClient.h"
#include "engine/tasks/Task.h"
#include "foundation/PlainSingleton.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace plyfold {

// The remote-configuration service's client: fetches the configuration of an environment from the
// address the application configuration names (`remote_config_url`), keeps the current one and
// reads values from it by key. Like a phone's service it remembers the last configuration it
// fetched ("RemoteConfigCache.json" in the data folder), which is current from the start of the
// next run (origin Cached) until a fetch answers.
//
// Addresses: an https address is fetched through the HTTP client (libcurl on the desktop) off the
// main thread, with the environment id in the header "X-Environment-Id"; a "file:" address reads
// a local file ("file:NAME" in the data folder, "file:///path" anywhere), where a missing file
// means that nothing is published (an answer with no configuration); an empty address means a
// build without remote configuration: nothing is fetched and nothing answers. An answer is a
// success when it holds a JSON object (with status 200 for https).
//
// Main thread, except the request itself.
class RemoteConfigService : public PlainSingleton<RemoteConfigService> {
public:
    enum class ConfigOrigin { Default, Cached, Remote };
    enum class ConfigRequestStatus { None, Failed, Success, Pending };

    struct ConfigResponse {
        ConfigOrigin requestOrigin = ConfigOrigin::Default;
        ConfigRequestStatus status = ConfigRequestStatus::None;
        // The configuration's JSON object text; empty when the answer held none.
        std::string body;
        engine::HttpHeaders headers;
    };

    static constexpr const char* CacheFileName = "RemoteConfigCache.json";
    // The address of a build whose configuration names none (tests, tools).
    static constexpr const char* DesktopConfigFileName = "RemoteConfig.json";
    static constexpr size_t MaxConfigBytes = 256 * 1024;
    static constexpr double ConnectTimeoutSeconds = 5;
    static constexpr double RequestTimeoutSeconds = 10;

    // Raised on the main thread with every answer of FetchConfigs.
    engine::Event<const ConfigResponse&> FetchCompleted;

    ~RemoteConfigService() override { *alive_ = false; }
    void SingletonInitialize() override;

    void SetEnvironmentID(std::string environmentId) { environmentId_ = std::move(environmentId); }
    const std::string& environmentId() const { return environmentId_; }
    // The address fetched; the application configuration's until set.
    void SetAddress(std::string address) {
        address_ = std::move(address);
        addressSet_ = true;
    }
    std::string Address() const;
    void SetHttpClient(std::shared_ptr<engine::HttpClient> client) { httpClient_ = std::move(client); }

    // Starts a fetch; its answer is raised on FetchCompleted in a later frame. False (nothing
    // started, nothing raised) for an empty address.
    bool FetchConfigs();
    // The same, answered at once on the calling thread (tools and tests); raises nothing.
    ConfigResponse FetchConfigsNow();

    bool HasConfig() const { return !configJson_.empty(); }
    // The current configuration's JSON text; empty without one.
    const std::string& configJson() const { return configJson_; }
    // A string value of the current configuration; the default when there is none or the value
    // under the key is no string.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // Goes back to the configuration current before the last successful answer (one that was
    // refused), in the cache too.
    void RevertToPreviousConfig();

    std::filesystem::path CachePath() const;
    // Tells the instances of a process apart (a test's reset makes a new one, maybe at the same
    // address).
    uint64_t instanceNumber() const { return instanceNumber_; }

private:
    struct Fetched;
    static Fetched Request(const std::string& address, const std::string& environmentId,
                           std::shared_ptr<engine::HttpClient> client);
    static engine::Task<void> FetchInBackground(RemoteConfigService* service, std::shared_ptr<bool> alive,
                                                std::string address, std::string environmentId,
                                                std::shared_ptr<engine::HttpClient> client);
    ConfigResponse Accept(const Fetched& fetched);
    void WriteCache() const;

    std::string environmentId_;
    std::string address_;
    bool addressSet_ = false;
    std::shared_ptr<engine::HttpClient> httpClient_;
    std::string configJson_;
    std::string previousConfigJson_;
    bool fromCache_ = false;
    uint64_t instanceNumber_ = NextInstanceNumber();
    static uint64_t NextInstanceNumber() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }
    // Answers of fetches started before a reset of the service find it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plyfold
