// The HUD of the playable main scene (sample content, headless, null drawing device). Rebuilding
// and batching the HUD after its coin counter's text changed: target at most 100 µs. One whole
// frame of the main scene's UI while the wallet changes (counters, badges, buff countdowns,
// canvases rebuilt and batched): target at most 1 ms.
#include "BenchPlayableGame.h"

#include "app/AppInitialization.h"
#include "app/GameInitialization.h"
#include "app/GameTypeRegistry.h"
#include "app/LoadingScene.h"
#include "app/SceneLoadingManager.h"
#include "economy/CurrencyManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "services/SorrelUtils.h"
#include "ui/ViewManager.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

// The HUD's page of the playable game.
plyfold::MainPagePanel* Hud() {
    auto* views = plyfold::ViewManager::Exists() ? plyfold::ViewManager::Instance() : nullptr;
    auto* controller = views ? views->GetMainViewController() : nullptr;
    return controller ? controller->GetMainPagePanel() : nullptr;
}

void BM_HudRebuildAfterCoinCounterChange(benchmark::State& state) {
    BenchPlayableGame game("plyfold-hud-bench");
    plyfold::MainPagePanel* hud = Hud();
    if (!hud || !hud->CoinValueText()) {
        state.SkipWithError("no HUD in the main scene");
        return;
    }
    engine::Text* coins = hud->CoinValueText();
    // The HUD layer's canvas draws the page (the counter bar's canvas does not sort on its own).
    engine::Canvas* canvas = plyfold::ViewManager::Instance()->GetMainViewController()->genericView()->Canvas();
    engine::Canvas::ForceUpdateCanvases();
    int n = 0;
    for (auto _ : state) {
        coins->set_text(n++ & 1 ? "1.25b" : "1.26b");
        engine::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(canvas);
    }
    if (canvas) {
        state.counters["graphics"] = static_cast<double>(canvas->graphics().size());
        state.counters["batches"] = static_cast<double>(canvas->batches().size());
        state.counters["graphics_remade"] = canvas->lastRebuildGraphics();
    }
}
BENCHMARK(BM_HudRebuildAfterCoinCounterChange)->Unit(benchmark::kMicrosecond);

void BM_MainSceneUiFrame(benchmark::State& state) {
    BenchPlayableGame game("plyfold-hud-bench");
    if (!Hud()) {
        state.SkipWithError("no HUD in the main scene");
        return;
    }
    auto coin = plyfold::CurrencyManager::Instance()->coin();
    engine::BigInteger amount(1000000);
    for (auto _ : state) {
        // A balance that changes every frame keeps the counter counting and the badges busy.
        amount += engine::BigInteger(12345);
        coin->SetValue(amount);
        game.engine().Step(1.0 / 60);
    }
}
BENCHMARK(BM_MainSceneUiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
