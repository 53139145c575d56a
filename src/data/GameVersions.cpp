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
        versions.buildNumber_ = PLYFOLD_BUILD_NUMBER;
        return versions;
    }();
    return instance;
}

}  // namespace plyfold
