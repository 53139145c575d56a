#pragma once

// A benchmark's game process: a temporary data folder of its own, a quiet log and analytics, the
// game's types and scenes registered and the start-up state of a new process; all undone again
// when it goes.
#include "app/AppInitialization.h"
#include "app/GameTypeRegistry.h"
#include "app/SceneLoadingManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/SorrelUtils.h"

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class BenchGameProcess {
public:
    // `name` names the temporary folder; nothing is changed when it cannot be made.
    explicit BenchGameProcess(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) return;
        root_ = pattern;
        previousData_ = engine::Platform::PersistentDataPath();
        console_ = engine::Log::ConsoleEnabled();
        engine::Log::SetConsoleEnabled(false);
        plyfold::SorrelUtils::SetLogServiceEnabled(false);
        plyfold::GameTypeRegistry::RegisterAll();
        plyfold::SceneLoadingManager::RegisterScenes();
        engine::Platform::SetPersistentDataPath(root_);
        plyfold::AppInitialization::ResetProcessStateForTests();
    }
    ~BenchGameProcess() {
        if (root_.empty()) return;
        plyfold::AppInitialization::ResetProcessStateForTests();
        engine::Platform::SetPersistentDataPath(previousData_);
        engine::PlayerPrefs::Reload();
        plyfold::SorrelUtils::SetLogServiceEnabled(true);
        engine::Log::SetConsoleEnabled(console_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    BenchGameProcess(const BenchGameProcess&) = delete;
    BenchGameProcess& operator=(const BenchGameProcess&) = delete;

    bool ready() const { return !root_.empty(); }

private:
    std::filesystem::path root_;
    std::filesystem::path previousData_;
    bool console_ = true;
};
