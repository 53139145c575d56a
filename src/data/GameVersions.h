#pragma once

#include "engine/assets/AssetObject.h"

#include <string>
#include <utility>

namespace plyfold {

// The application version and build number, for display and logging (start-up logs them; the
// title view shows "<app version>(<build number>)"). Both are set when the game is built: the
// version is the project's, the build number the PLYFOLD_BUILD_NUMBER setting.
class GameVersions : public engine::AssetObject {
public:
    static GameVersions& Instance();

    const std::string& AppVersion() const { return appVersion_; }
    void AppVersion(std::string value) { appVersion_ = std::move(value); }
    const std::string& BuildNumber() const { return buildNumber_; }
    void BuildNumber(std::string value) { buildNumber_ = std::move(value); }

    template <class V>
    void Fields(V& v) {
        v.Field("appVersion", appVersion_);
        v.Field("buildNumber", buildNumber_);
    }

private:
    std::string appVersion_;
    std::string buildNumber_;
};

}  // namespace plyfold
