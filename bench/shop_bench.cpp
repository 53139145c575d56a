// The shop page of the playable main scene (sample content, headless, null drawing device).
// Opening the shop with 60 packages on offer (cells rebuilt, the tab chosen, the canvases
// rebuilt): target at most 3 ms. The countdown of a running buff's cell over one second of play
// (60 frames, its text changing once): target at most 50 µs.
#include "BenchPlayableGame.h"
#include "app/GameInitialization.h"
#include "app/SceneLoadingManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/PlyfoldBuff.h"
#include "economy/PlyfoldWorld.h"
#include "economy/ShopManager.h"
#include "economy/Timer.h"
#include "economy/config/ShopPackageConfig.h"
#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/rx/FrameSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/ShopPackageCellSource.h"
#include "screens/ShopPanel.h"
#include "ui/ViewManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <thread>

namespace {

// The playable game with the shop shown once.
class ShopGame {
public:
    ShopGame() : game_("plyfold-shop-bench") {
        if (!BenchPlayableGame::Playable()) return;
        popups_ = plyfold::ViewManager::Instance()->GetPopupViewController();
        popups_->GoTo(plyfold::PopupView::SHOP_POPUP, false);
        game_.engine().StepFrames(30, 1.0 / 60);
    }
    plyfold::ShopPanel* shop() const {
        return popups_ ? dynamic_cast<plyfold::ShopPanel*>(popups_->genericView()->GetPanel(plyfold::PopupView::SHOP_POPUP))
                       : nullptr;
    }

private:
    BenchPlayableGame game_;
    plyfold::PopupViewController* popups_ = nullptr;
};

// More packages on offer: copies of the offered ones under new ids, until `wanted` are offered.
void OfferPackages(int wanted) {
    auto& table = plyfold::GameConfigManager::Instance().shopPackageConfig;
    auto* map = const_cast<plyfold::ConfigRecordMap<plyfold::ShopPackageConfig>*>(table.GetDict());
    std::vector<std::shared_ptr<plyfold::ShopPackageConfig>> shipped;
    plyfold::ShopManager* shop = plyfold::ShopManager::Instance();
    for (const plyfold::ShopPackageConfig* offered : shop->GatAvailablePackages(false))
        shipped.push_back((*map)[offered->id]);
    for (int n = 0; static_cast<int>(shop->GatAvailablePackages(false).size()) < wanted; ++n) {
        auto copy = std::make_shared<plyfold::ShopPackageConfig>(*shipped[static_cast<size_t>(n) % shipped.size()]);
        copy->id = "bench_package_" + std::to_string(n);
        copy->purchaseLimit = -1;
        map->Set(copy->id, copy);
    }
}

void BM_ShopOpenSixtyPackages(benchmark::State& state) {
    ShopGame game;
    plyfold::ShopPanel* shop = game.shop();
    if (!shop) {
        state.SkipWithError("no shop in the main scene");
        return;
    }
    OfferPackages(60);
    for (auto _ : state) {
        shop->LoadShopPackages(true);
        shop->ChangeTab(shop->currentTab);
        engine::Canvas::ForceUpdateCanvases();
    }
    state.counters["packages"] = static_cast<double>(shop->source()->packages().size());
}
BENCHMARK(BM_ShopOpenSixtyPackages)->Unit(benchmark::kMicrosecond);


// Frames on demand: the buff cell's countdown subscribes to it, and nothing else does.
class PumpedFrames : public engine::rx::FrameSource {
public:
    int AddFrameCallback(std::function<void()> callback, engine::rx::FramePhase) override {
        callbacks_[++last_] = std::move(callback);
        return last_;
    }
    void RemoveFrameCallback(int id) override { callbacks_.erase(id); }
    double Time() const override { return 0; }
    double UnscaledTime() const override { return 0; }
    double DeltaTime() const override { return 1.0 / 60; }
    double UnscaledDeltaTime() const override { return 1.0 / 60; }
    void Pump() {
        auto now = callbacks_;
        for (auto& [id, callback] : now) callback();
    }

private:
    std::map<int, std::function<void()>> callbacks_;
    int last_ = 0;
};

void BM_ShopBuffCountdownOneSecond(benchmark::State& state) {
    ShopGame game;
    plyfold::ShopPanel* shop = game.shop();
    if (!shop) {
        state.SkipWithError("no shop in the main scene");
        return;
    }
    auto buff = std::make_shared<plyfold::PlyfoldBuff>();
    buff->attributeEffectId = "effect_buff_income_x2";
    buff->timer = std::make_shared<plyfold::Timer>(1.0e6f);
    plyfold::PlyfoldWorld::Instance()->AddBuff(buff);
    PumpedFrames frames;
    engine::rx::FrameSource* engineFrames = engine::rx::FrameSource::Current();
    engine::rx::FrameSource::SetCurrent(&frames);
    shop->LoadShopPackages(true);
    engine::rx::FrameSource::SetCurrent(engineFrames);
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            buff->timer->set_CurrentTime(buff->timer->CurrentTime() + 1.0 / 60);
            frames.Pump();
        }
    }
    shop->LoadShopPackages(true);  // ends the countdown before the frames go
}
BENCHMARK(BM_ShopBuffCountdownOneSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
