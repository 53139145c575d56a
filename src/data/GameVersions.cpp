#include "data/GameVersions.h"

#include "engine/platform/Application.h"

// A build setting; builds that set none are build 1.
#ifndef PLYFOLD_BUILD_NUMBER
#define PLYFOLD_BUILD_NUMBER "1"
#endif

namespace plyfold {

GameVersions& GameVersions::Instance() {
    static GameVersions instance = [] {
        GameVersions versions;
        versions.set_name("GameVersions");
        versions.appVersion_ = engine::Application::version();
        // Made, then moved in: assigning a one-letter literal makes GCC 12 report a false
        // -Wrestrict overlap (GCC bug 105329).
        versions.buildNumber_ = std::string(PLYFOLD_BUILD_NUMBER);
        return versions;
    }();
    return instance;
}

}  // namespace plyfold
