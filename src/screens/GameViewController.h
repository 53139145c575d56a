#pragma once

#include "economy/config/PowerupType.h"
#include "engine/rx/CollectionEvents.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/tasks/Task.h"
#include "screens/GameView.h"
#include "screens/HabitatCoinGeneratorPanel.h"
#include "screens/InGameItemCollectPanel.h"
#include "ui/TypedViewController.h"

#include <memory>
#include <string>

namespace plyfold {

struct HabitatConfig;
class HabitatUnlockPanel;
struct HeartCollectVisualData;
struct PowerupRewardConfig;
struct PowerupRewardVisualData;

// The controller of the world-anchored HUD: it keeps the markers' lists in step with the world,
// places every marker once per frame after the camera has moved, and turns taps on markers into
// game actions (collecting coins, hearts and power-ups). Its page subscriptions live for one
// showing; while hidden the markers neither move nor react.
class GameViewController : public TypedViewController<GameView> {
public:
    // What a tap on a power-up marker leads to.
    enum class PowerupTap { Ignore, OfflineRewards, Cleaning, Free, Advert };
    struct PowerupTapPlan {
        PowerupTap action = PowerupTap::Ignore;
        // The advert placement of an Advert tap.
        std::string placement;
    };
    // The advert placement a power-up type is shown under; empty for types without one.
    static std::string AdPlacementFor(PowerupType type);
    // Decides a tap from the power-up's configuration alone. A video pickup of a type without an
    // advert placement is refused (logged): an advert shown under no placement can be neither
    // loaded nor reported.
    static PowerupTapPlan PlanPowerupTap(const PowerupRewardConfig& config);

    // Places the template pages, then sets the pages up.
    void Initialize() override;
    using TypedViewController<GameView>::Initialize;
    // Once, when the view registry makes the controller: no page is opened here.
    void StartView() override;

    void OnAddHabitat(const std::string& habitatId);
    void AddHeartCollect(const engine::rx::CollectionAddEvent<std::shared_ptr<HeartCollectVisualData>>& e);
    void RemoveHeartCollect(const engine::rx::CollectionRemoveEvent<std::shared_ptr<HeartCollectVisualData>>& e);
    void AddPowerupReward(const engine::rx::CollectionAddEvent<std::shared_ptr<PowerupRewardVisualData>>& e);
    void RemovePowerupReward(const engine::rx::CollectionRemoveEvent<std::shared_ptr<PowerupRewardVisualData>>& e);

    // Places every marker on the screen point of its world point.
    void UpdatePositions();

    // After the camera rig and its synchroniser have moved the camera this frame.
    int ExecutionOrder() const override { return 10000; }

protected:
    void SubscribePanels(engine::rx::CompositeDisposable& disposables) override;
    void LateUpdate() override;
    void Teardown() override;

private:
    void OpenHabitatDetail(const HabitatConfig& config);
    void SubscribeUnlockMarker(HabitatUnlockPanel& unlock, engine::rx::CompositeDisposable& disposables);
    void OnClickCollectCoins(const HabitatCoinGeneratorPanel::CollectClick& click);
    void OnClickCollectHeart(const InGameItemCollectPanel::CollectClick& click);
    void OnClickCollectPowerup(const InGameItemCollectPanel::CollectClick& click);
    // A free pickup pays its currency and flies 10 icons from the tapped marker to the HUD.
    static engine::Task<void> CollectFreePowerup(std::shared_ptr<PowerupRewardVisualData> record, engine::GameObject* icon);
    // The dirty animal's close-up cleaning in the decoration layer, then the reward by progress.
    static engine::Task<void> CleanPowerup(std::shared_ptr<PowerupRewardVisualData> record);

    // Follows the world's heart and pickup lists in this showing once their controllers exist.
    void BindWorldLists();

    engine::rx::CompositeDisposable lifetime_;
    // Set for the length of one showing.
    std::shared_ptr<bool> placing_;
    // The showing's subscriptions (the base's, cleared when it hides) and what they follow yet.
    engine::rx::CompositeDisposable* panelDisposables_ = nullptr;
    bool heartsBound_ = false;
    bool powerupsBound_ = false;
};

}  // namespace plyfold
