// The desktop executable: hosts the engine and starts the game from its first scene.
#include "app/GameTypeRegistry.h"
#include "app/SceneLoadingManager.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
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
    // Warnings and errors also go to a capped file in the data folder (the host has settled which
    // folder that is): the release console goes quiet after the terms page.
    engine::LogFile logFile(engine::Platform::PersistentDataPath() / engine::LogFile::DefaultName);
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
    };
    int code = host.Run(callbacks);
    return unknownScene ? 2 : code;
}
