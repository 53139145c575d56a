// The desktop executable: hosts the engine and starts the game from its first scene.
#include "app/GameTypeRegistry.h"
#include "app/SceneLoadingManager.h"
#include "engine/platform/AppHost.h"
#include "engine/scene/SceneManager.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::string message;
    int exitCode = 0;
    auto options = engine::AppHost::ParseArgs(argc, argv, message, exitCode);
    if (!options) {
        std::fputs(message.c_str(), exitCode == 0 ? stdout : stderr);
        return exitCode;
    }
    engine::AppHost host(*options);
    engine::AppHost::Callbacks callbacks;
    // The game runs until it is stopped (the window's close, SIGINT, SIGTERM, --run-for, --frames);
    // the host then quits through the application's quit, which writes the save and its backup.
    callbacks.started = [](engine::Engine&) {
        plyfold::GameTypeRegistry::RegisterAll();
        plyfold::SceneLoadingManager::RegisterScenes();
        engine::SceneManager::LoadScene("InitScene");
    };
    return host.Run(callbacks);
}
