#pragma once

#include "engine/Engine.h"
#include "services/IRewardedAdSdk.h"
#include "services/RewardedAdManager.h"
#include "services/RewardedAdPlatform.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// One advert of the scripted network: nothing happens until the test says so.
class FakeRewardedAd : public plyfold::IRewardedAd {
public:
    explicit FakeRewardedAd(std::string unit) : unit_(std::move(unit)) {}

    const std::string& adUnitId() const override { return unit_; }
    void SetCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void LoadAd(const plyfold::AdRequest& request) override {
        ++loads;
        this->request = request;
    }
    bool IsLoaded() const override { return loaded_ && !destroyed; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }

    // The network's answers; each is a callback as the network would raise it.
    void CompleteLoad() {
        loaded_ = true;
        if (callbacks_.loaded) callbacks_.loaded();
    }
    void FailLoad(int code = 3, const std::string& message = "No fill.") {
        if (callbacks_.failedToLoad) callbacks_.failedToLoad({code, message});
    }
    void Open() {
        loaded_ = false;
        if (callbacks_.opening) callbacks_.opening();
    }
    void FailShow(int code = 1, const std::string& message = "Show failed.") {
        if (callbacks_.failedToShow) callbacks_.failedToShow({code, message});
    }
    void Reward() {
        if (callbacks_.userEarnedReward) callbacks_.userEarnedReward({"reward", 1});
    }
    void Close() {
        if (callbacks_.closed) callbacks_.closed();
    }

    int loads = 0;
    int shows = 0;
    bool destroyed = false;
    plyfold::AdRequest request;

private:
    std::string unit_;
    Callbacks callbacks_;
    bool loaded_ = false;
};

class FakeRewardedAdSdk : public plyfold::IRewardedAdSdk {
public:
    void Initialize(std::function<void()> onComplete) override {
        ++initializations;
        if (onComplete) onComplete();
    }
    std::shared_ptr<plyfold::IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override {
        auto ad = std::make_shared<FakeRewardedAd>(adUnitId);
        created.push_back(ad);
        return ad;
    }
    // The newest advert made for the unit; none when none was.
    FakeRewardedAd* Latest(const std::string& unit) const {
        for (auto it = created.rbegin(); it != created.rend(); ++it)
            if ((*it)->adUnitId() == unit) return it->get();
        return nullptr;
    }

    int initializations = 0;
    std::vector<std::shared_ptr<FakeRewardedAd>> created;
};

// A scripted advertising network installed for one test, and an advert manager over it with
// every placement mapped to the unit "unit-<placement>" (as the main scene maps them). The
// network's callbacks reach the manager in the next frame, so each answer below runs one frame.
class FakeAdvertNetwork {
public:
    FakeAdvertNetwork() : sdk(std::make_shared<FakeRewardedAdSdk>()) {
        plyfold::RewardedAdPlatform::SetFactory([sdk = sdk] { return sdk; });
    }
    ~FakeAdvertNetwork() { plyfold::RewardedAdPlatform::SetFactory({}); }
    FakeAdvertNetwork(const FakeAdvertNetwork&) = delete;
    FakeAdvertNetwork& operator=(const FakeAdvertNetwork&) = delete;

    static std::string UnitOf(const std::string& placement) { return "unit-" + placement; }

    // The manager of the scene (made on demand), given the settings when it has none.
    plyfold::RewardedAdManager* Manager(const std::vector<std::string>& placements = DefaultPlacements()) {
        plyfold::RewardedAdManager* manager = plyfold::RewardedAdManager::Instance();
        if (manager && !manager->placementSettingsAndroid) {
            auto settings = std::make_shared<plyfold::AdPlacementSettings>();
            for (const std::string& p : placements) settings->PlacementIdAdUnitIdDict.Set(p, UnitOf(p));
            manager->placementSettingsAndroid = settings;
        }
        return manager;
    }
    FakeRewardedAd* AdOf(const std::string& placement) const { return sdk->Latest(UnitOf(placement)); }

    // The placement's advert is loaded now (a load is asked for first when none runs).
    void Loaded(const std::string& placement) {
        if (!AdOf(placement) || AdOf(placement)->destroyed) Manager()->PreloadAd(placement);
        AdOf(placement)->CompleteLoad();
        Frame();
    }
    // The placement's loaded advert opened.
    void Opened(const std::string& placement) {
        Manager()->StartAd(placement);
        AdOf(placement)->Open();
        Frame();
    }
    static void Frame() { engine::Engine::Current().Step(1.0 / 60.0); }

    static std::vector<std::string> DefaultPlacements() {
        return {"test", "offline", "explorationBonus", "explorationSpeedUp", "freeGacha", "paperCraneBonus", "seaMonsterBonus",
                "freeGems", "scratchTicketSlot", "scratchTicketNew", "CoinToken", "PlyfoldToken", "RefreshEvent"};
    }

    std::shared_ptr<FakeRewardedAdSdk> sdk;
};

}  // namespace testing_support
