#pragma once

// The game started to its playable main scene (sample content, headless, null drawing device, a
// manual clock) in a benchmark process of its own, with the layers' fades over.
#include "BenchGameProcess.h"

#include "app/GameInitialization.h"
#include "app/SceneLoadingManager.h"
#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

class BenchPlayableGame {
public:
    explicit BenchPlayableGame(const std::string& name) : process_(name) {
        engine::Screen::SetSize(1080, 1920);
        engine::EngineOptions options;
        options.manualClock = true;
        engine_ = std::make_unique<engine::Engine>(options);
        engine::SceneManager::LoadScene("InitScene");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Worker threads answer through posted work: frames wait a little real time for them, so
        // that the manual clock does not run the start-up's time-outs out first.
        while (!Playable() && std::chrono::steady_clock::now() < deadline) {
            engine_->Step(1.0 / 30);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (Playable()) engine_->StepFrames(60, 1.0 / 60);
    }
    ~BenchPlayableGame() {
        engine_.reset();
        engine::Screen::Reset();
    }
    static bool Playable() {
        if (!plyfold::GameInitialization::Exists()) return false;
        auto* init = plyfold::GameInitialization::Instance();
        return init && init->progress.Value() >= 1 && plyfold::SceneLoadingManager::sceneLoaded;
    }
    engine::Engine& engine() { return *engine_; }

private:
    BenchGameProcess process_;
    std::unique_ptr<engine::Engine> engine_;
};
