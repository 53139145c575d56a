// The desktop executable: hosts the engine and starts the game from its first scene.
#include "app/GameTypeRegistry.h"
#include "app/SceneLoadingManager.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopNotificationDisplay.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/NotificationDisplay.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "services/DeepLinkManager.h"
#include "services/RewardedAdManager.h"
#include "services/ServiceSdks.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    std::string message;
    int exitCode = 0;
    auto options = engine::AppHost::ParseArgs(argc, argv, message, exitCode);
    if (!options) {
        std::fputs(message.c_str(), exitCode == 0 ? stdout : stderr);
        return exitCode;
    }
    engine::AppHost host(*options);
    // Warnings and errors also go to a capped file in the data folder (the host has settled which
    // folder that is): the release console goes quiet after the terms page.
    engine::LogFile logFile(engine::Platform::PersistentDataPath() / engine::LogFile::DefaultName);
    // The desktop's stand-ins for the outside services: analytics and attribution write JSON
    // lines in the data folder; notifications show through the desktop's notification service
    // when there is a window, and go to the log headless.
    plyfold::ServiceSdks::InstallDesktopStandIns();
    if (!options->headless) engine::NotificationDisplay::SetDefault(std::make_shared<engine::DesktopNotificationDisplay>());
    // The video flow asks whether the device is online before it starts an advert, as a phone's
    // advert network needs the internet: the desktop answers from its network probe.
    plyfold::RewardedAdManager::SetReachability([] {
        return engine::NetworkReachability::IsReachable(engine::NetworkReachability::internetReachability());
    });
    engine::AppHost::Callbacks callbacks;
    // The game runs until it is stopped (the window's close, SIGINT, SIGTERM, --run-for, --frames);
    // the host then quits through the application's quit, which writes the save and its backup.
    // --scene starts a named scene (the test scenes) in place of the game's first one.
    std::string scene = options->scene.empty() ? "InitScene" : options->scene;
    bool unknownScene = false;
    callbacks.started = [&](engine::Engine&) {
        plyfold::GameTypeRegistry::RegisterAll();
        plyfold::SceneLoadingManager::RegisterScenes();
        if (!engine::SceneManager::HasScene(scene)) {
            engine::Log::Error("[Main] No scene named " + scene);
            unknownScene = true;
            engine::Application::Quit();
            return;
        }
        engine::SceneManager::LoadScene(scene);
        if (!options->deepLink.empty()) {
            engine::Log::Info("[Main] Opened with the link " + options->deepLink);
            plyfold::DeepLinkManager::Instance().Open(options->deepLink);
        }
    };
    int code = host.Run(callbacks);
    // The stand-ins write what they still hold while the rest of the process is alive.
    plyfold::ServiceSdks::Clear();
    plyfold::RewardedAdManager::SetReachability(nullptr);
    engine::NotificationDisplay::SetDefault(nullptr);
    return unknownScene ? 2 : code;
}
