/*
 * Drives the world markers through one showing at a time. SubscribePanels wires the pages into the
 * showing's disposables, LateUpdate finishes binding the world's heart and pickup lists and moves
 * the markers, and a shared flag stops both when the showing ends. Taps come back through the
 * pages' click events: coins and hearts are collected at once, while a power-up tap is first
 * turned into a plan and then carried out by a popup or a coroutine. The habitat subscription is
 * held apart in lifetime_, so it outlasts single showings and ends at teardown.
 */
#include "screens/GameViewController.h"

#include "animals/PlyfoldAnimalController.h"
#include "app/GlobalVar.h"
#include "world/config/HabitatConfig.h"
#include "tutorial/TutorialManager.h"
#include "screens/PopupViewController.h"
#include "screens/PopupView.h"
#include "economy/CurrencyManager.h"
#include "economy/OfflineRewardManager.h"
#include "app/UIResourceManager.h"
#include "app/audio/PlaySFX.h"
#include "data/config/GameConfigManager.h"
#include "economy/config/PowerupRewardConfig.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "modes/CleanBeforePaintingFlow.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "modes/PlyfoldCleaningMode.h"
#include "screens/CoinGeneratorCellContainer.h"
#include "screens/HabitatUnlockPanel.h"
#include "screens/HeartGeneratorCellContainer.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PowerupRewardCollectorCellContainer.h"
#include "screens/VisualEffectView.h"
#include "screens/VisualEffectViewController.h"
#include "ui/ViewManager.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HeartCollectVisualData.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldPowerupRewardVisualController.h"
#include "world/PowerupRewardVisualData.h"
#include "world/SimulationController.h"

#include <algorithm>
#include <cctype>

namespace plyfold {

namespace {

// Works on its own copy of the text, so the caller's string is untouched. The cast to unsigned
// char is needed because std::tolower is undefined for negative values, which a plain char can
// hold for bytes above 127.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// An empty result is a real answer that PlanPowerupTap tests for, so a new type that can be paid
// for by video needs its case here or its tap is refused.
std::string GameViewController::AdPlacementFor(PowerupType type) {
    switch (type) {
        case PowerupType::TreasureShip: return GlobalVar::AdPlacementId::SeaMonsterBonus;
        case PowerupType::Offline: return GlobalVar::AdPlacementId::Offline;
        case PowerupType::Crane: return GlobalVar::AdPlacementId::PaperCraneBonus;
        default: return {};
    }
}

// The type is tested before the cost, so an Offline or PhotoMission pickup gets its own flow
// whatever its cost type says. For the other types the cost decides: a TreasureShip costing Video
// gives Advert with the SeaMonsterBonus placement, while the same ship costing Free gives Free
// with no placement.
GameViewController::PowerupTapPlan GameViewController::PlanPowerupTap(const PowerupRewardConfig& config) {
    if (config.powerupType == PowerupType::Offline) return {PowerupTap::OfflineRewards, {}};
    if (config.powerupType == PowerupType::PhotoMission) return {PowerupTap::Cleaning, {}};
    switch (config.costType) {
        case VirtualItemCostType::Free: return {PowerupTap::Free, {}};
        case VirtualItemCostType::Video: {
            std::string placement = AdPlacementFor(config.powerupType);
            if (placement.empty()) {
                engine::Log::Warning("[GameViewController] No advert placement for power-up " + config.id + " of type " +
                                     engine::Enum::GetName(config.powerupType) + "; the tap is ignored");
                return {PowerupTap::Ignore, {}};
            }
            return {PowerupTap::Advert, placement};
        }
        // Cost types other than Free and Video have no tap action here and are ignored without a
        // log line.
        default: return {PowerupTap::Ignore, {}};
    }
}

void GameViewController::Initialize() {
    if (GameView* view = GetView()) view->EnsurePages();
    TypedViewController<GameView>::Initialize();
}

void GameViewController::StartView() {
    // The base start would show the layer and open its first page; the start-up and the world
    // scene controller open the pages when the world is ready for them.
    // The adverts of the pickups ("paperCraneBonus", "seaMonsterBonus") are preloaded by the
    // start-up with the others; loading them again here would only ask the service twice.
    Controller::StartView();
    // Only the main scene's own world: asking for one here must not make a second.
    if (!PlyfoldHabitatController::Exists()) return;
    // Kept in lifetime_ rather than in a showing's group, so habitats added while the markers are
    // hidden still reach the coin page.
    if (PlyfoldHabitatController* world = PlyfoldHabitatController::Instance())
        lifetime_.Add(world->onAddHabitat.Subscribe([this](const std::string& id) { OnAddHabitat(id); }));
}

// The id is not needed: the whole generator list is read again from the simulation and replaces
// the page's list, so a repeated notice for one habitat cannot add it twice.
void GameViewController::OnAddHabitat(const std::string& habitatId) {
    (void)habitatId;
    GameView* view = GetView();
    HabitatCoinGeneratorPanel* coins = view ? view->GetHabitatCoinGeneratorPanel() : nullptr;
    SimulationController* simulation = SimulationController::Instance();
    if (!coins || !simulation) return;
    coins->UpdateHabitats(simulation->GetSimulationEntites<HabitatCurrencyGenerator>());
}

// Runs for a showing and puts its subscriptions into the group passed in. Each page is tested by
// itself, so a missing page loses only its own events and the others still work.
void GameViewController::SubscribePanels(engine::rx::CompositeDisposable& disposables) {
    GameView* view = GetView();
    if (!view) return;
    HabitatCoinGeneratorPanel* coins = view->GetHabitatCoinGeneratorPanel();
    InGameItemCollectPanel* items = view->GetInGameItemCollectPanel();

    // The world's lists are followed from the first frame of the showing that finds their
    // controllers: the markers are first shown during the world's own start, before those exist.
    panelDisposables_ = &disposables;
    // Both flags start over because the subscriptions they stood for belonged to the previous
    // showing's group. Left true, they would make BindWorldLists skip the lists and the markers
    // would stop following the world.
    heartsBound_ = false;
    powerupsBound_ = false;
    BindWorldLists();
    if (items) {
        disposables.Add(items->onClickCollectHeart.Subscribe([this](const auto& click) { OnClickCollectHeart(click); }));
        disposables.Add(items->onClickCollectPowerup.Subscribe([this](const auto& click) { OnClickCollectPowerup(click); }));
    }
    if (coins) disposables.Add(coins->onClickCollect.Subscribe([this](const auto& click) { OnClickCollectCoins(click); }));
    if (HabitatUnlockPanel* unlock = view->GetHabitatUnlockPanel()) SubscribeUnlockMarker(*unlock, disposables);

    // The markers move only while this showing lasts.
    placing_ = std::make_shared<bool>(true);
    // Every showing gets a new flag, and its disposable holds only a weak reference to it. If an
    // older group is disposed after placing_ was replaced, its flag is already gone and the new
    // showing stays active.
    std::weak_ptr<bool> placing = placing_;
    disposables.Add(engine::rx::Disposable([placing] {
        if (auto p = placing.lock()) *p = false;
    }));
}

// Can be called repeatedly: each list has its own flag, so one may bind now and the other on a
// later frame without being subscribed twice. SubscribePanels makes the first attempt and
// LateUpdate repeats it until both are bound.
void GameViewController::BindWorldLists() {
    GameView* view = GetView();
    InGameItemCollectPanel* items = view ? view->GetInGameItemCollectPanel() : nullptr;
    if (!items || !panelDisposables_) return;
    engine::rx::CompositeDisposable& disposables = *panelDisposables_;
    // Exists() is asked before Instance(), so a world that has not made its controller yet leaves
    // the flag false and the attempt is repeated later.
    if (auto* hearts = items->heartCollectorList.get(); hearts && !heartsBound_ && PlyfoldAnimalController::Exists()) {
        heartsBound_ = true;
        auto& source = PlyfoldAnimalController::Instance()->heartCollectVisualDatas;
        // The list is first filled from a snapshot of what the world already holds, because the
        // add and remove events subscribed next report only later changes. Both happen in the same
        // call, so the markers start complete and then follow.
        hearts->UpdateList(std::vector<std::shared_ptr<HeartCollectVisualData>>(source.begin(), source.end()));
        disposables.Add(source.ObserveAdd().Subscribe([this](const auto& e) { AddHeartCollect(e); }));
        disposables.Add(source.ObserveRemove().Subscribe([this](const auto& e) { RemoveHeartCollect(e); }));
    }
    if (auto* powerups = items->powerupCollectorList.get();
        powerups && !powerupsBound_ && PlyfoldPowerupRewardVisualController::Exists()) {
        powerupsBound_ = true;
        auto& source = PlyfoldPowerupRewardVisualController::Instance()->InGameItemVisualDatas;
        powerups->UpdateList(std::vector<std::shared_ptr<PowerupRewardVisualData>>(source.begin(), source.end()));
        disposables.Add(source.ObserveAdd().Subscribe([this](const auto& e) { AddPowerupReward(e); }));
        disposables.Add(source.ObserveRemove().Subscribe([this](const auto& e) { RemovePowerupReward(e); }));
    }
}

void GameViewController::SubscribeUnlockMarker(HabitatUnlockPanel& unlock, engine::rx::CompositeDisposable& disposables) {
    // The callbacks below hold this reference instead of the raw page and test it before use,
    // since they run later, when a tutorial finishes or the coin balance changes.
    engine::Ref<HabitatUnlockPanel> page(&unlock);
    // The add-animal button is offered once the first animal's tutorial is done.
    constexpr const char* kAnimalTutorial = "SpawnAnimal01";
    auto* tutorials = TutorialManager::Instance();
    const bool animalsOpen = tutorials && tutorials->IsTutorialCompletedOrPassed(kAnimalTutorial);
    // The switch is set both ways, so a page shown again does not keep an outdated state. The
    // tutorial is followed only while the button is still closed; once it is open there is nothing
    // left to wait for.
    unlock.SetSwitch(animalsOpen, HabitatUnlockPanel::kAnimalEnableSwitch);
    if (!animalsOpen && tutorials)
        disposables.Add(tutorials->OnAddTutorialFinishedDataAsObservable().Subscribe([page](const std::string& name) {
            if (page && name == kAnimalTutorial) page->SetSwitch(true, HabitatUnlockPanel::kAnimalEnableSwitch);
        }));
    // The marker's cost is refreshed on coin changes, because the balance can move while the
    // marker is on screen.
    if (auto* wallet = CurrencyManager::Instance())
        disposables.Add(wallet->coin()->Subscribe([page](const engine::BigInteger&) {
            if (page) page->UpdateCost();
        }));
    disposables.Add(unlock.onClickUnlockButton.Subscribe([this](const HabitatConfig* config) {
        if (!config) return;
        // The marker is hidden before the popup is asked for. A click without a configuration
        // returns earlier, so the marker does not vanish with no page to follow it.
        ShowPanel(GameView::HABITAT_UNLOCK, false);
        OpenHabitatDetail(*config);
    }));
    disposables.Add(unlock.onClickAnimalButton.Subscribe([](engine::rx::Unit) {
        if (auto* views = ViewManager::Instance()) {
            // The flow step is recorded before the page opens, so it is already in place when the
            // creature page is entered.
            views->AddFlowStep("SceneAnimalPoint", true);
            if (auto* popups = views->GetPopupViewController()) popups->GoTo(PopupView::CREATURE_PAGE, true);
        }
    }));
}

void GameViewController::OpenHabitatDetail(const HabitatConfig& config) {
    // The habitat page offers the purchase and brings the marker back when it closes.
    if (auto* views = ViewManager::Instance())
        if (auto* popups = views->GetPopupViewController())
            popups->ShowHabitatDetailPopup(config, HabitatDetailPopupPanel::PopupType::UnlockHabitat);
}

// The flag is null before the first showing and false after a showing's group is disposed. It also
// guards panelDisposables_, a raw pointer to that group, which must not be used for binding once
// the showing is over.
void GameViewController::LateUpdate() {
    if (!placing_ || !*placing_ || !IsShowing()) return;
    // Binding comes before placing, so markers created by a list that binds in this frame are
    // positioned in the same frame.
    if (!heartsBound_ || !powerupsBound_) BindWorldLists();
    UpdatePositions();
}

void GameViewController::UpdatePositions() {
    GameView* view = GetView();
    if (!view) return;
    if (auto* unlock = view->GetHabitatUnlockPanel()) unlock->UpdatePosition();
    if (auto* coins = view->GetHabitatCoinGeneratorPanel()) coins->UpdatePosition();
    if (auto* items = view->GetInGameItemCollectPanel()) items->UpdatePosition();
}

// The event's value is handed over rather than its index; the second argument of UpdateList is
// true for an addition and false for a removal.
void GameViewController::AddHeartCollect(const engine::rx::CollectionAddEvent<std::shared_ptr<HeartCollectVisualData>>& e) {
    GameView* view = GetView();
    InGameItemCollectPanel* items = view ? view->GetInGameItemCollectPanel() : nullptr;
    if (auto* hearts = items ? items->heartCollectorList.get() : nullptr) hearts->UpdateList(e.value, true);
}

void GameViewController::RemoveHeartCollect(const engine::rx::CollectionRemoveEvent<std::shared_ptr<HeartCollectVisualData>>& e) {
    GameView* view = GetView();
    InGameItemCollectPanel* items = view ? view->GetInGameItemCollectPanel() : nullptr;
    if (auto* hearts = items ? items->heartCollectorList.get() : nullptr) hearts->UpdateList(e.value, false);
}

// The world's list holds pickups the marker list leaves out, so events are matched by record.
void GameViewController::AddPowerupReward(const engine::rx::CollectionAddEvent<std::shared_ptr<PowerupRewardVisualData>>& e) {
    GameView* view = GetView();
    InGameItemCollectPanel* items = view ? view->GetInGameItemCollectPanel() : nullptr;
    auto* powerups = items ? items->powerupCollectorList.get() : nullptr;
    if (powerups && e.value && !PowerupRewardCollectorCellContainer::IsHidden(*e.value)) powerups->UpdateList(e.value, true);
}

void GameViewController::RemovePowerupReward(const engine::rx::CollectionRemoveEvent<std::shared_ptr<PowerupRewardVisualData>>& e) {
    GameView* view = GetView();
    InGameItemCollectPanel* items = view ? view->GetInGameItemCollectPanel() : nullptr;
    auto* powerups = items ? items->powerupCollectorList.get() : nullptr;
    // The removal applies the same IsHidden test as the addition, so a pickup that was left out of
    // the marker list is not asked to be removed from it.
    if (powerups && e.value && !PowerupRewardCollectorCellContainer::IsHidden(*e.value)) powerups->UpdateList(e.value, false);
}

// The payout does not depend on the visuals: without an effects controller the habitat is still
// collected and only the flight is skipped. With one, the calls must keep their order: prepare the
// animation, collect, start the flight, clean up.
void GameViewController::OnClickCollectCoins(const HabitatCoinGeneratorPanel::CollectClick& click) {
    const auto& [habitat, icon] = click;
    if (!habitat) return;
    VisualEffectViewController* effects = VisualEffectViewController::Instance();
    if (effects) effects->PreAddCurrencyAnimation();
    habitat->CollectPending();
    if (!effects) return;
    // Without an icon the flight starts at the world origin instead of being dropped.
    glm::vec3 start = icon ? icon->transform().position() : glm::vec3(0.0f);
    engine::Transform* target = nullptr;
    if (ViewManager::Exists())
        if (MainViewController* main = ViewManager::Instance()->GetMainViewController())
            if (MainPagePanel* page = main->GetMainPagePanel())
                if (engine::Image* coinIcon = page->CoinValueIcon()) target = &coinIcon->transform();
    std::shared_ptr<engine::Sprite> sprite;
    if (UIResourceManager* resources = UIResourceManager::Instance())
        sprite = resources->GetCurrencyIcon(UIResourceManager::CurrencyKeysEnum::COIN);
    // The HUD's coin icon is the preferred target, but any link on the way to it may be missing;
    // the shorter overload then flies by currency name alone. Both calls launch 5 icons.
    if (target)
        effects->PlayAddCurrencyAnimation(start, target, sprite, "COIN", "COIN", 5);
    else
        effects->PlayAddCurrencyAnimation(start, "COIN", 5);
    effects->CleanupAddCurrencyAnimation(true);
}

void GameViewController::OnClickCollectHeart(const InGameItemCollectPanel::CollectClick& click) {
    if (!PlyfoldAnimalController::Exists()) return;
    // The heart is collected by its index before the sound is looked up, so a missing effects
    // layer or sound player costs only the sound.
    PlyfoldAnimalController::Instance()->CollectHeart(click.first);
    VisualEffectViewController* effects = VisualEffectViewController::Instance();
    VisualEffectView* layer = effects ? effects->GetView() : nullptr;
    FlyingCurrencyEffectPanel* flights = layer ? layer->GetFlyingCurrencyEffectPanel() : nullptr;
    if (PlaySFX* sound = flights ? flights->playSFX.get() : nullptr) sound->Play("HEART", true);
}

void GameViewController::OnClickCollectPowerup(const InGameItemCollectPanel::CollectClick& click) {
    GameView* view = GetView();
    InGameItemCollectPanel* items = view ? view->GetInGameItemCollectPanel() : nullptr;
    auto* powerups = items ? items->powerupCollectorList.get() : nullptr;
    // The click carries an index into the marker list, which is turned into the shared record
    // straight away. From here on the record identifies the pickup, not its position.
    auto record = powerups ? powerups->GetVisualData(click.first) : nullptr;
    if (!record || !PlyfoldPowerupRewardVisualController::Exists()) return;
    const PowerupRewardConfig* config = GameConfigManager::Instance().powerupRewardConfig[record->rewardId];
    if (!config) return;
    // The pickup's position in the world's list, found by record: the marker list leaves some out.
    const auto& source = PlyfoldPowerupRewardVisualController::Instance()->InGameItemVisualDatas;
    auto it = std::find(source.begin(), source.end(), record);
    // A record the world no longer lists belongs to a pickup already gone, so the tap ends before
    // it is logged or planned.
    if (it == source.end()) return;
    // Logged before the plan is made, so refused taps are counted too. The name is the type's enum
    // name in lower case followed by "_powerup".
    items->LogUIButtonEvent(Lower(engine::Enum::GetName(config->powerupType)) + "_powerup");
    PowerupTapPlan plan = PlanPowerupTap(*config);
    PopupViewController* popups = ViewManager::Exists() ? ViewManager::Instance()->GetPopupViewController() : nullptr;
    if (plan.action == PowerupTap::Ignore) {
        // A video pickup without an advert placement of its own cannot be watched for: the
        // player hears that no video is there instead of getting no answer at all.
        if (config->costType == VirtualItemCostType::Video && popups)
            popups->ShowPurchaseResultMessage(PurchaseResultMsg::AdFailToPreload);
        return;
    }
    PlyfoldPowerupRewardVisualController* pickups = PlyfoldPowerupRewardVisualController::Instance();
    // A page stays open for a while before it collects: the pickup is named by its record, so a
    // list changed meanwhile (another pickup collected, a new one spawned) cannot shift the
    // collection onto a neighbour; a pickup gone by then is not collected at all.
    auto collect = [record](bool adBoosted) {
        if (PlyfoldPowerupRewardVisualController::Exists())
            PlyfoldPowerupRewardVisualController::Instance()->CollectPowerupEntity(record, nullptr, adBoosted).Forget();
    };
    switch (plan.action) {
        case PowerupTap::OfflineRewards:
            // The offline page receives the callback itself and passes the boost flag, whereas the
            // advert popup below gets a wrapper that fixes the flag to false.
            if (popups) popups->ShowOfflineRewards(OfflineRewardManager::offlineRewardData(), collect);
            break;
        case PowerupTap::Advert:
            if (popups) popups->ShowAdRewardPopup(pickups, *record, [collect] { collect(false); }, plan.placement);
            break;
        case PowerupTap::Free: CollectFreePowerup(record, click.second).Forget(); break;
        case PowerupTap::Cleaning: CleanPowerup(record).Forget(); break;
        case PowerupTap::Ignore: break;
    }
}

// The record is taken by value because the coroutine can outlive the tap that started it; its
// frame then keeps the record alive across the await.
engine::Task<void> GameViewController::CollectFreePowerup(std::shared_ptr<PowerupRewardVisualData> record,
                                                          engine::GameObject* icon) {
    if (!PlyfoldPowerupRewardVisualController::Exists()) co_return;
    PlyfoldPowerupRewardVisualController* pickups = PlyfoldPowerupRewardVisualController::Instance();
    const PowerupRewardConfig* config = GameConfigManager::Instance().powerupRewardConfig[record->rewardId];
    const std::string currency = config ? config->currencyType : std::string();
    // A missing configuration and an empty currency end here alike, before the collection starts,
    // so the pickup stays in the world unpaid.
    if (currency.empty()) co_return;
    VisualEffectViewController* effects = VisualEffectViewController::Instance();
    if (effects) effects->PreAddCurrencyAnimation();
    // The position is copied now, before the await. The icon is a raw pointer to the tapped
    // marker, which may be gone by the time the flight runs.
    const glm::vec3 start = icon ? icon->transform().position() : glm::vec3(0.0f);
    // The icons fly once the pickup has paid, from where the marker was tapped.
    auto fly = [currency, start] {
        // Looked up again instead of using the controller found above, because this runs only when
        // the collection calls it.
        VisualEffectViewController* flights = VisualEffectViewController::Instance();
        if (!flights) return;
        engine::Transform* target = nullptr;
        if (ViewManager::Exists())
            if (MainViewController* main = ViewManager::Instance()->GetMainViewController())
                if (MainPagePanel* page = main->GetMainPagePanel()) target = page->GetCurrencyTransform(currency);
        std::shared_ptr<engine::Sprite> sprite;
        if (UIResourceManager* resources = UIResourceManager::Instance()) sprite = resources->GetCurrencyIcon(currency);
        if (target)
            flights->PlayAddCurrencyAnimation(start, target, sprite, currency, currency, 10);
        else
            flights->PlayAddCurrencyAnimation(start, currency, 10);
    };
    co_await pickups->CollectPowerupEntity(std::move(record), fly, false);
}

// Swaps the main screens for the cleaning layer, waits for the collection and puts the screens
// back by one of two routes: the payout callback when the pickup pays, or the end of this
// coroutine when it does not.
engine::Task<void> GameViewController::CleanPowerup(std::shared_ptr<PowerupRewardVisualData> record) {
    ViewManager* views = ViewManager::Exists() ? ViewManager::Instance() : nullptr;
    if (!views || !PlyfoldPowerupRewardVisualController::Exists()) co_return;
    if (VisualEffectViewController* effects = VisualEffectViewController::Instance()) effects->PreAddCurrencyAnimation();
    // Made before the capture, so that the restore hides the layer again.
    DecorationViewController* deco = views->GetViewController<DecorationView, DecorationViewController>();
    engine::Ref<DecorationViewController> decoRef(deco);
    // Both captures must come before HideMainUI and the cleaning panel, otherwise the restore
    // would bring back the hidden state instead of the screens the player left.
    views->CaptureViewsState();
    if (deco) deco->CapturePanelsState();
    views->HideMainUI(false);
    if (deco) {
        deco->Show(true, false);
        deco->ShowPanel(DecorationView::CLEANING, true);
    }
    // Captures a checked reference and looks the view manager up again, because it runs after a
    // wait during which either may have gone.
    auto restore = [decoRef] {
        if (ViewManager::Exists()) ViewManager::Instance()->RestoreViewsState(true);
        if (decoRef) decoRef->RestoreViewPanelsState();
    };
    // Shared on the heap because the callback and this coroutine both use it: the callback sets it
    // on payout, and the code after the await reads it to tell whether the screens were already
    // restored.
    auto rewarded = std::make_shared<bool>(false);
    std::function<void()> onCollect = [restore, rewarded] {
        *rewarded = true;
        restore();
        const float progress = PlyfoldCleaningMode::Exists() ? PlyfoldCleaningMode::Instance()->progress.Value() : 0.0f;
        // The reward follows the cleaning progress with a floor of zero: 0.6 is passed on as 0.6,
        // while -0.1 becomes 0, as does a cleaning mode that no longer exists.
        CleanBeforePaintingFlow::RewardStep(std::max(0.0f, progress));
    };
    const engine::Task<bool> collecting =
        PlyfoldPowerupRewardVisualController::Instance()->CollectPowerupEntity(std::move(record), std::move(onCollect), false);
    co_await collecting;
    // The callback has already restored the screens here, so returning keeps the restore from
    // running a second time.
    if (*rewarded) co_return;
    // The pickup went before it paid (its animal left the world): the screens and balances come back.
    if (VisualEffectViewController* effects = VisualEffectViewController::Instance()) effects->CleanupAddCurrencyAnimation(true);
    restore();
}

void GameViewController::Teardown() {
    // Cleared before the base teardown, because the habitat subscription captures this controller
    // and must not call into one that is being taken down.
    lifetime_.Clear();
    TypedViewController<GameView>::Teardown();
}

}  // namespace plyfold
