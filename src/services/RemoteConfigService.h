#pragma once

#include "foundation/PlainSingleton.h"

#include <filesystem>
#include <string>

namespace plyfold {

// The remote-configuration service's client: fetches the configuration of an environment and
// keeps the current one, from which values are read by key. The desktop build has no server: a
// fetch reads the JSON object of the file "RemoteConfig.json" in the persistent data folder, and
// without that file the service holds no configuration (nothing is overridden, no minimum version).
class RemoteConfigService : public PlainSingleton<RemoteConfigService> {
public:
    enum class ConfigOrigin { Default, Cached, Remote };
    enum class ConfigRequestStatus { None, Failed, Success, Pending };

    struct ConfigResponse {
        ConfigOrigin requestOrigin = ConfigOrigin::Default;
        ConfigRequestStatus status = ConfigRequestStatus::None;
        // The configuration's JSON object text; empty when the service has none.
        std::string body;
    };

    static constexpr const char* DesktopConfigFileName = "RemoteConfig.json";

    void SetEnvironmentID(std::string environmentId) { environmentId_ = std::move(environmentId); }
    const std::string& environmentId() const { return environmentId_; }

    // Fetches and keeps the configuration. A file that is not a JSON object fails the fetch and
    // keeps the configuration held before.
    ConfigResponse FetchConfigs();

    bool HasConfig() const { return !configJson_.empty(); }
    // The current configuration's JSON text; empty without one.
    const std::string& configJson() const { return configJson_; }
    // A string value of the current configuration; the default when there is none or the value
    // under the key is no string.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    static std::filesystem::path DesktopConfigPath();

private:
    std::string environmentId_;
    std::string configJson_;
};

}  // namespace plyfold
