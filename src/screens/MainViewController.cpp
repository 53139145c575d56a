/*
 * Keeps the HUD page in step with the game. It subscribes to the managers, recomputes badges, the
 * quest bar and the cheapest income upgrade, and writes the results to the page; button presses
 * and upgrade triggers come back from the page and become popups, mode changes or purchases.
 * Initialize collects the subscriptions that last until Teardown, while SubscribePanels puts its
 * own in the container it is handed. Badge values go through SetNotification, which also drives
 * the quest and animal buttons. Callbacks that use the controller hold a Ref to it and test it
 * first.
 */
#include "screens/MainViewController.h"
#include "screens/HabitatUnlockPanel.h"
#include "screens/GameView.h"

#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "camera/CameraControl.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/AchievementManager.h"
#include "economy/AttributeKeys.h"
#include "economy/AttrBigInt.h"
#include "economy/AttrDouble.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/DailyRewardManager.h"
#include "economy/GameFormula.h"
#include "economy/IAPManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/PowerupRewardManager.h"
#include "economy/QuestManager.h"
#include "economy/ResearchManager.h"
#include "economy/ShopManager.h"
#include "economy/StatisticsManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/config/PowerupRewardConfig.h"
#include "economy/config/QuestConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/LambdaObserver.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/VirtualItemConfig.h"
#include "foundation/NumberUtil.h"
#include "services/VxQuestionnaireBridge.h"
#include "modes/DecorationController.h"
#include "modes/PlyfoldScratchTicketMode.h"
#include "screens/BackButtonHandler.h"
#include "screens/DailyRewardPopupPanel.h"
#include "screens/DisplayValueManager.h"
#include "screens/GameUIUtils.h"
#include "screens/MainPagePanel.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/VisualEffectViewController.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialManager.h"
#include "ui/CurrencyTextBigInteger.h"
#include "ui/ViewManager.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldCollectableManager.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/PlyfoldHabitatManager.h"

#include <algorithm>

namespace plyfold {
namespace {

using Noti = MainPagePanel::NotiSwitchIndex;
using Btn = MainPagePanel::ButtonIndex;
// The badge and button enums number the same feature differently: Shop is 0 as a badge and 6 as a
// button. The overload follows the enum that was written, so the two numberings cannot be swapped
// by a bare integer.
constexpr int I(Noti n) { return static_cast<int>(n); }
constexpr int I(Btn b) { return static_cast<int>(b); }
// The same number as ButtonIndex::Event1, not the badge index of Event1, which is 5. It is passed
// to SetSwitch.
constexpr int kEvent1Switch = 12;
const std::string kSecondAnimal = "SpawnAnimal02";

// False when there is no tutorial manager, which also keeps CheckPendingPopup from offering
// anything.
bool SecondAnimalDone() {
    auto* tutorials = TutorialManager::Instance();
    return tutorials && tutorials->IsTutorialCompletedOrPassed(kSecondAnimal);
}

// Without a manager no tutorial counts as running, so this test alone does not hold a popup back.
bool TutorialRunning() {
    auto* tutorials = TutorialManager::Instance();
    return tutorials && tutorials->IsRunning();
}

}  // namespace

// Works in whole percent, so the fill moves in steps of 0.01 and stays below 1 until the target is
// really reached: 999 of 1000 gives 99 percent, a fill of 0.99.
float MainViewController::QuestFill(const engine::BigInteger& progress, const engine::BigInteger& target) {
    // An empty target shows an empty bar instead of dividing by zero.
    if (target <= engine::BigInteger(0)) return 0;
    // The multiplication has to come before the integer division, since 1 / 3 would already be 0.
    // Progress 1 of 3 gives 100 / 3 = 33, a fill of 0.33; progress 250 of 100 gives 250, which the
    // clamp cuts to 100.
    engine::BigInteger percent = progress * engine::BigInteger(100) / target;
    // Clamped while still a big integer: a progress far past its target must not overflow the
    // conversion.
    percent = std::clamp(percent, engine::BigInteger(0), engine::BigInteger(100));
    return static_cast<float>(percent.ToInt64()) / 100.0f;
}

// Looked up anew at each call. The result is nullptr while there is no view or its page 0 is not
// the HUD page, so callers test it before use.
MainPagePanel* MainViewController::GetMainPagePanel() const {
    MainView* view = GetView();
    return view ? view->GetMainPagePanel() : nullptr;
}

PopupViewController* MainViewController::Popups() const {
    auto* views = ViewManager::Instance();
    return views ? views->GetPopupViewController() : nullptr;
}

// Does nothing when there is no popup layer, which spares the callers a test of their own.
void MainViewController::GoToPopup(int page, bool hideLast) {
    if (auto* popups = Popups()) popups->GoTo(page, hideLast);
}

// Returns false without opening anything when the popup layer or its daily reward page is absent.
// CheckPendingPopup then moves on to its next offer, and the menu button falls back to a plain
// GoToPopup.
bool MainViewController::OpenDailyRewardPage() {
    auto* popups = Popups();
    ViewPanel* page = popups && popups->genericView() ? popups->genericView()->GetPanel(PopupView::DAILY_REWARD) : nullptr;
    if (!page) return false;
    // The calendar gets its title, message and reward set before GoTo opens it. A page of another
    // type is opened as it stands.
    if (auto* calendar = dynamic_cast<DailyRewardPopupPanel*>(page))
        calendar->Setup("default_daily_reward_title", "default_daily_reward_msg", DailyRewardManager::DEFAULT_DAILY);
    popups->GoTo(PopupView::DAILY_REWARD, true);
    return true;
}

// Order matters here: the page, then the base class, then the subscriptions, which are collected
// in lifetime_. Where a badge may already be due, it is also computed once on the spot, so the HUD
// does not wait for the next event to be right.
void MainViewController::Initialize() {
    // The page is built before the framework sets the view's pages up.
    if (MainView* view = GetView()) view->EnsurePage();
    TypedViewController<MainView>::Initialize();
    MainPagePanel* page = GetMainPagePanel();
    // The event switch starts off, the same state OnQuestionnaireFinished puts it in.
    if (page) page->SetSwitch(false, kEvent1Switch);
    // The callbacks capture this Ref instead of a bare this pointer, so each can test whether the
    // controller still exists when its event arrives.
    engine::Ref<MainViewController> self(this);

    if (auto* bridge = VxQuestionnaireBridge::Instance())
        lifetime_.Add(bridge->finishQuestionnaire.Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnQuestionnaireFinished();
        }));

    // The shop badge follows the free gacha package's countdown.
    if (auto* shop = ShopManager::Instance())
        lifetime_.Add(shop->packageRefreshTimerSubject.Subscribe([self](const ShopManager::PackageRefreshTimerArgs& args) {
            // The timer also reports the ticks in between; only the start of the countdown and its
            // end at zero lead to a recount of the shop badge. Timers of other packages are
            // ignored.
            if (self && args.id == ShopManager::AD_GACHA_PACKAGE_ID && (args.started || args.timeLeft.TotalSeconds() == 0))
                self->UpdateShopBadge();
        }));

    // The running shop buffs, on every change of their number and once now.
    auto& buffs = GameSaveManager::Instance().gameSave->plyfoldWorldEffectData.buffs;
    // The list is fetched again inside the lambda rather than through the reference above, so it
    // comes from the save that is current when the lambda runs. The copied shared pointers keep
    // the buffs alive while the page works through them.
    auto updateBuffs = [self] {
        if (!self) return;
        if (MainPagePanel* p = self->GetMainPagePanel()) {
            auto& list = GameSaveManager::Instance().gameSave->plyfoldWorldEffectData.buffs;
            p->UpdateBuff(std::vector<std::shared_ptr<PlyfoldBuff>>(list.begin(), list.end()));
        }
    };
    lifetime_.Add(buffs.ObserveCountChanged().Subscribe([updateBuffs](std::size_t) { updateBuffs(); }));
    updateBuffs();

    // Gacha and special-animal badges: card balances and every owned habitat's income level.
    if (auto* wallet = CurrencyManager::Instance())
        lifetime_.Add(wallet->updateCurrencySubject.Subscribe([self](const std::string& key) {
            // Coins and other currencies that are not cards are filtered out, because
            // UpdateGachaNoti walks the whole animal table and coin changes are frequent.
            if (self && CurrencyKeys::IsCard(key)) self->UpdateGachaNoti();
        }));
    SubscribeIncomeLevels();
    // A new habitat brings a level that nobody watches yet, so a change in their number rebuilds
    // the whole set of watches.
    lifetime_.Add(PlyfoldHabitatManager::habitats().ObserveCountChanged().Subscribe([self](std::size_t) {
        if (self) self->SubscribeIncomeLevels();
    }));

    if (auto* daily = DailyRewardManager::Instance()) {
        // Reads the state as it is now; the subscription below covers a reward that becomes ready
        // later while the HUD is up.
        SetNotification(I(Noti::DailyReward), daily->CanClaimDailyReward() ? 1 : 0);
        lifetime_.Add(daily->OnDailyRewardReady.Subscribe([self](const std::string&) {
            if (self) self->SetNotification(I(Noti::DailyReward), 1);
        }));
    }

    // The collection badge follows unlocks and claims; the exploration badge the areas' countdowns
    // as they end. The main scene starts both managers before the HUD.
    if (auto* collectables = PlyfoldCollectableManager::Exists() ? PlyfoldCollectableManager::Instance() : nullptr) {
        lifetime_.Add(collectables->OnCollectableUpdated.Subscribe([self](const std::string&) {
            if (self) self->UpdateCollectionBadge();
        }));
        lifetime_.Add(collectables->OnRewardCollected.Subscribe([self](const std::string&) {
            if (self) self->UpdateCollectionBadge();
        }));
        UpdateCollectionBadge();
    }
    if (auto* explorations = PlyfoldExplorationManager::Exists() ? PlyfoldExplorationManager::Instance() : nullptr) {
        lifetime_.Add(explorations->timerSubject.Subscribe([self](const PlyfoldExplorationManager::ExplorationTimerData& tick) {
            if (self && tick.timeLeft.TotalSeconds() <= 0) self->UpdateExplorationBadge();
        }));
        UpdateExplorationBadge();
    }

    // The scratch-ticket badge counts the kinds with a ticket left, after every refresh pass and
    // play start.
    if (auto* tickets = PlyfoldScratchTicketMode::Instance()) {
        lifetime_.Add(tickets->OnRefreshScratchTicket.Subscribe([self](bool) {
            if (self) self->UpdateScratchTicketBadge();
        }));
        UpdateScratchTicketBadge();
    }

    StartPendingPopupChecks();
    // The back key is served while the HUD's scene lives.
    BackButtonHandler::Instance();
    // Reward presentations hold and release the counters and land on the HUD's icons; the hooks
    // go with the controller (Teardown), so a presentation never reaches a destroyed HUD.
    VisualEffectViewController::Hud hud;
    // Exists() is asked before Instance() because Instance() creates the manager, as the call
    // after SetHud relies on. A hook that runs late therefore does not bring a new manager to
    // life.
    hud.setAllValueCoupling = [](bool coupling) {
        if (DisplayValueManager::Exists()) DisplayValueManager::Instance()->SetAllValueCoupling(coupling);
    };
    hud.forceSyncAllValue = [] {
        if (DisplayValueManager::Exists()) DisplayValueManager::Instance()->ForceSyncAllValue();
    };
    hud.forceSyncValue = [](const std::string& key) {
        if (!DisplayValueManager::Exists()) return;
        // Both the entry and the pointer it holds are tested, so a key without a record is passed
        // over.
        if (auto* record = DisplayValueManager::Instance()->displayValueDict.find(key); record && *record)
            DisplayValueManager::ForceSyncValue(**record);
    };
    hud.addDisplayValue = [](const std::string& key, const engine::BigInteger& amount) {
        if (!DisplayValueManager::Exists()) return;
        // Raises the shown balance only; the wallet is not touched here. With 100 shown and an
        // amount of 20, the counter goes to 120.
        if (auto value = DisplayValueManager::Instance()->GetDisplayValue(key)) value->SetValue(value->Value() + amount);
    };
    // The page is looked up when the hook is called, not when it is installed. With no controller
    // or no page the answer is nullptr, as it is for a key that has no counter on the HUD.
    hud.currencyTarget = [self](const std::string& key) -> engine::Transform* {
        MainPagePanel* p = self ? self->GetMainPagePanel() : nullptr;
        return p ? p->GetCurrencyTransform(key) : nullptr;
    };
    VisualEffectViewController::SetHud(std::move(hud));
    // Created now, so the counters' records exist before the first presentation.
    DisplayValueManager::Instance();

    // Store purchases: the loading page while the store works, frozen counters while the
    // package content is granted.
    if (auto* iap = IAPManager::Instance()) {
        // The loading page is the one page this controller opens with hideLast false. CleanupIAP
        // goes back from it later.
        lifetime_.Add(iap->iapPackageWillPurchase.Subscribe([self](const std::string&) {
            if (self) self->GoToPopup(PopupView::LOADING, false);
        }));
        lifetime_.Add(iap->iapPurchaseFinished.Subscribe([self](const IAPManager::PurchaseResultArgs& args) {
            // A successful purchase leaves the loading page up, and onPackageAddedToPending below
            // takes it down. Any other result ends the wait here.
            if (self && args.msg != PurchaseResultMsg::Succeeded) self->CleanupIAP();
        }));
    }
    if (auto* shop = ShopManager::Instance()) {
        lifetime_.Add(shop->onPackageAddedToPending.Subscribe([self](const std::string&) {
            if (!self) return;
            // The loading page has to go first: CheckPendingPopup refuses while the popup layer
            // shows a panel or can go back, so in the other order the new package would not be
            // offered at once.
            self->CleanupIAP();
            self->CheckPendingPopup();
        }));
        // Starts the hold on the counters before the content is granted. DeliverPackageContent
        // ends it after the result popup, so the two events must come in this order.
        lifetime_.Add(shop->willPackageContentSent.Subscribe([self](const ShopManager::PurchaseResultData&) {
            if (!self) return;
            if (auto* views = ViewManager::Instance())
                if (auto* effects = views->GetVisualEffectViewController()) effects->PreAddCurrencyAnimation();
        }));
        lifetime_.Add(shop->onPackageContentSent.Subscribe([self](const ShopManager::PurchaseResultData& data) {
            // The task is left to run on its own, since the subject's callback cannot wait for a
            // popup.
            if (self) self->DeliverPackageContent(data).Forget();
        }));
    }
}

// Takes the data by value because the coroutine is suspended while the result popup is up, and by
// then the caller's argument may be gone. With no popup layer there is nothing to await and the
// counters are released straight away.
engine::Task<void> MainViewController::DeliverPackageContent(ShopManager::PurchaseResultData data) {
    engine::Ref<MainViewController> self(this);
    if (auto* popups = Popups()) co_await popups->ShowPurchaseResultPopup(std::move(data));
    // The controller may be destroyed during the wait, so it is tested again after the coroutine
    // resumes. In that case the release of the counters is skipped.
    if (!self) co_return;
    if (auto* views = ViewManager::Instance())
        if (auto* effects = views->GetVisualEffectViewController()) effects->CleanupAddCurrencyAnimation(true);
}

// Rebuilds the watches on the income level of each owned habitat; a level change leads to a
// recount of the gacha and special-animal badges.
void MainViewController::SubscribeIncomeLevels() {
    // Clearing ends the old watches but leaves the container usable. Without it, a second call
    // would subscribe to the same habitats twice and each level change would recount the badges
    // twice.
    incomeLevelWatches_.Clear();
    engine::Ref<MainViewController> self(this);
    for (auto& [id, habitat] : PlyfoldHabitatManager::habitats()) {
        if (!habitat) continue;
        // The skip drops the value a reactive property sends on subscribing. Without it, ten
        // habitats would cause ten recounts in this loop before any level had changed.
        incomeLevelWatches_.Add(habitat->incomeLevel.SkipLatestValueOnSubscribe().Subscribe([self](int32_t) {
            if (self) self->UpdateGachaNoti();
        }));
    }
}

// Popups are offered only once the second-animal tutorial is over. If it already is, the check
// runs now and after later closes; if not, the method waits for that tutorial to finish and then
// sets up the same checks.
void MainViewController::StartPendingPopupChecks() {
    engine::Ref<MainViewController> self(this);
    auto afterEveryClose = [self] {
        if (!self) return;
        auto* popups = self->Popups();
        if (!popups) return;
        self->lifetime_.Add(popups->HistoryChanged.Subscribe([self](bool pushed) {
            // A push means a page was opened; only the way back can leave the layer free for the
            // next offer.
            if (!self || pushed) return;
            // The delay lets the closed page get out of the way. It runs on unscaled time, so a
            // slowed or paused game clock does not stretch it. The popup state is tested after the
            // second has passed, not before.
            self->lifetime_.Add(engine::rx::Timer(1.0, engine::rx::FrameTime::Unscaled).Subscribe([self](std::int64_t) {
                if (self) self->CheckPendingPopup();
            }));
        }));
    };
    if (SecondAnimalDone()) {
        CheckPendingPopup();
        afterEveryClose();
        return;
    }
    auto* tutorials = TutorialManager::Instance();
    if (!tutorials) return;
    // The callback has to end its own subscription, but the handle exists only after Subscribe has
    // returned. The shared holder lets the callback reach a handle that is assigned later.
    auto waiting = std::make_shared<engine::rx::Disposable>();
    *waiting = tutorials->OnAddTutorialFinishedDataAsObservable().Subscribe([self, waiting, afterEveryClose](const std::string& name) {
        // Other tutorials finishing do not end the wait.
        if (!self || name != kSecondAnimal) return;
        waiting->Dispose();
        // The check is put off to the next update instead of running inside the tutorial manager's
        // notification, because CheckPendingPopup refuses while a tutorial is still running.
        self->lifetime_.Add(engine::rx::EveryUpdate().Take(1).Subscribe([self](std::int64_t) {
            if (self) self->CheckPendingPopup();
        }));
        afterEveryClose();
    });
    // Ties the wait to lifetime_, so it also ends when the controller is torn down before the
    // tutorial has finished.
    lifetime_.Add(engine::rx::Disposable([waiting] { waiting->Dispose(); }));
}

void MainViewController::Show(bool show, bool immediate) {
    // The base call comes first because CheckPendingPopup, at the end of this method, requires
    // IsShowing().
    TypedViewController<MainView>::Show(show, immediate);
    if (!show) return;
    // Refreshed on every show request, also when the HUD was already showing.
    OnQuestChange();
    UpdateAchievementBadge();
    if (auto* wallet = CurrencyManager::Instance()) UpdateAnimalBadge(wallet->coin()->Value());
    UpdateUpgradeBadge();
    UpdateEvolveBadge();
    UpdateGachaNoti();
    CheckPendingPopup();
}

// Connects the page to the game in both directions. What is subscribed here goes into the caller's
// container and not into lifetime_, so the caller decides when the page's connections end. Without
// a HUD page nothing is connected.
void MainViewController::SubscribePanels(engine::rx::CompositeDisposable& disposables) {
    MainPagePanel* page = GetMainPagePanel();
    if (!page) return;
    engine::Ref<MainViewController> self(this);
    engine::Ref<MainPagePanel> held(page);

    // Written once straight from the formula, so the line has a text before the first change of
    // the attribute. Later values come from StatisticsManager.
    page->SetText(NumberUtil::ToFriendlyString(GameFormula::Statistic::CalculateCoinPerSecond()) + "/sec", 1);
    if (auto* stats = StatisticsManager::Instance())
        if (auto attribute = stats->CoinPerSecond())
            disposables.Add(attribute->Subscribe(engine::rx::MakeObserver<engine::rx::Unit>([held](const engine::rx::Unit&) {
                if (!held) return;
                if (auto* s = StatisticsManager::Instance())
                    held->SetText(NumberUtil::ToFriendlyString(s->coinPerSecond()) + "/sec", 1);
            })));

    // CurrencyManager must exist by the time the panels are subscribed: the coin, heart, research
    // point and chest ticket subscriptions below all start from it.
    auto* wallet = CurrencyManager::Instance();
    // Badges and affordability follow the real wallet, unlike the counters further down. A counter
    // held still by a reward presentation therefore does not delay a badge.
    disposables.Add(wallet->coin()->Subscribe([self](const engine::BigInteger& coins) {
        if (self) self->OnUpdateCoinValue(coins);
    }));
    disposables.Add(wallet->heart()->Subscribe([self](const engine::BigInteger&) {
        if (self) self->OnUpdateHeartValue();
    }));
    disposables.Add(wallet->researchPoint()->Subscribe([self](const engine::BigInteger&) {
        if (self) self->OnUpdateResearchPointValue();
    }));

    // The counters show the displayed balances, which reward presentations hold still.
    if (auto* shown = DisplayValueManager::Instance()) {
        // Pairs each text slot with the currency it shows. Slot 1 is left out because it holds the
        // coins-per-second line, which is a rate and not a balance.
        const std::pair<int, const char*> counters[] = {{0, "COIN"}, {4, "GEM"}, {2, "HEART"}, {3, "RESEARCHPOINT"}};
        for (const auto& [slot, key] : counters)
            if (auto* counter = page->CounterOf(page->GetText(slot)))
                if (auto value = shown->GetDisplayValue(key)) disposables.Add(counter->SubscribeToReactiveProperty(*value));
    }

    disposables.Add(wallet->GetCurrency("ticket_goldChest")->Subscribe([self](const engine::BigInteger&) {
        if (self) self->OnUpdateTicketGoldChestValue();
    }));

    // An offer is chosen before the trigger is connected, because QuickUpgrade returns at once
    // when there is no target.
    FindNextHabitatIncomeUpgrade();

    disposables.Add(page->TriggerUpgradeAsObservable().Subscribe([self](float interval) {
        if (self) self->QuickUpgrade(interval);
    }));
    disposables.Add(page->OnClickButtonAsObservable().Subscribe([self](int index) {
        if (self) self->OnClickMainPanelButton(index);
    }));
    if (auto* quests = QuestManager::Instance())
        disposables.Add(quests->onQuestChange.Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnQuestChange();
        }));
    if (auto* achievements = AchievementManager::Instance())
        disposables.Add(achievements->onAchievementProgressUpdate.Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnAchievementDataUpdated();
        }));

    // The camera mission's badge.
    if (auto* powerups = PowerupRewardManager::Instance()) {
        const std::string mission = "cameraMission";
        SetNotification(I(Noti::Camera), powerups->IsPowerupRewardReady(mission) ? 1 : 0);
        const PowerupRewardConfig* config = GameConfigManager::Instance().powerupRewardConfig[mission];
        if (config) {
            // The inner subscriptions are made only when the condition unlocks, which can be long
            // after this method has returned, when the container passed by reference must no
            // longer be used. This shared container is registered with it now and takes them in
            // later, so they still end together with the others.
            auto watch = std::make_shared<engine::rx::CompositeDisposable>();
            disposables.Add(engine::rx::Disposable([watch] { watch->Dispose(); }));
            // Take(1) ends the outer stream after its first value, so the inner pair is not
            // subscribed a second time if the condition reports again.
            disposables.Add(UnlockConditionManager::Instance()
                                ->ConditionUnlockAsObservable(config->unlockConditionId, true)
                                .Take(1)
                                .Subscribe([self, watch, mission](const std::string&) {
                                    auto* p = PowerupRewardManager::Instance();
                                    if (!self || !p) return;
                                    // This stream raises the badge when the mission is ready; the
                                    // one below lowers it on collection.
                                    watch->Add(p->PowerupRewardReadyAsObservable(mission).Subscribe(
                                        [self](const std::shared_ptr<Timer>&) {
                                            if (self) self->SetNotification(I(Noti::Camera), 1);
                                        }));
                                    // The event reports collected rewards of other kinds too, so
                                    // the type is compared before the camera badge is cleared.
                                    watch->Add(p->OnPowerupRewardCollected.Subscribe([self](const PowerupRewardCollectArgs& args) {
                                        if (self && args.powerupReward &&
                                            args.powerupReward->powerupType == PowerupType::CameraMission)
                                            self->SetNotification(I(Noti::Camera), 0);
                                    }));
                                }));
        }
    }
}

// Besides writing the badge, this keeps the button behind it in line: the quest button gets its
// color and pulse from its own value, the animal button its color from two badges together.
// Writing to the page directly would leave those effects out of step.
void MainViewController::SetNotification(int idx, int value) {
    MainPagePanel* page = GetMainPagePanel();
    if (!page) return;
    page->SetNotification(idx, value);
    if (idx == I(Noti::Quest)) {
        page->SetQuestButtonColor(value > 0);
        value >= 1 ? page->PlayQuestButtonTween() : page->StopQuestButtonTween();
    } else if (idx == I(Noti::Animal) || idx == I(Noti::Animalgacha)) {
        (idx == I(Noti::Animal) ? notiAnimalCount_ : notiAnimalgachaCount_) = value;
        // The two animal badges are updated at different times but share one button, so both last
        // values are kept and added. With 0 purchasable animals and 2 gacha upgrades the button
        // stays colored; it loses the color when both are 0.
        page->SetAnimalButtonColor(notiAnimalgachaCount_ + notiAnimalCount_ > 0);
    }
}

// Opens at most one offer per call, in a fixed order: daily reward, rating, pending package. It
// refuses while the HUD is hidden, a popup is open or can be gone back from, a tutorial runs, or
// the second-animal tutorial is not done. As it runs again after a popup closes, the next offer
// follows the one before.
bool MainViewController::CheckPendingPopup() {
    auto* popups = Popups();
    if (!IsShowing() || !popups || popups->CanGoBack() || popups->IsAnyPanelShowing() || TutorialRunning() ||
        !SecondAnimalDone())
        return false;
    // Counts the checks that got past the conditions above; refused calls are not included.
    ++pendingChecks_;
    // Only a page the layer holds is opened: a scene that does not place the daily reward page
    // goes on to the next offer instead of asking for a page that is not there.
    if (auto* daily = DailyRewardManager::Instance(); daily && daily->CanClaimDailyReward() && OpenDailyRewardPage())
        return true;
    if (popups->ShowRatingPopup()) return true;
    // The claim comes last and happens inside the condition itself, so a package stays pending
    // while one of the earlier offers is shown.
    if (auto* shop = ShopManager::Instance(); shop && !shop->ClaimPendingPackage().empty()) return true;
    return false;
}

// Takes the raw index from the page's click stream. Most entries open a popup with hideLast true,
// while Deco and Camera switch the game into another mode.
void MainViewController::OnClickMainPanelButton(int idx) {
    engine::Log::Info("OnClickMainPanelButton" + std::to_string(idx));
    if (auto* views = ViewManager::Instance()) {
        // The range is tested before the name lookup because only 0 to 14 have an enum name. Index
        // 6 is recorded as \"Shop\", while index 15 is recorded as \"15\".
        std::string step = idx >= 0 && idx <= I(Btn::Setting) ? engine::Enum::GetName(static_cast<Btn>(idx)) : std::to_string(idx);
        views->AddFlowStep(step, true);
    }
    switch (static_cast<Btn>(idx)) {
        case Btn::Habitat: GoToPopup(PopupView::HABITAT, true); break;
        case Btn::PlyfoldAnimal: GoToPopup(PopupView::CREATURE_PAGE, true); break;
        case Btn::Quest: GoToPopup(PopupView::QUEST_PAGE, true); break;
        case Btn::Deco:
            if (auto* deco = DecorationController::Instance()) deco->StartDecoration();
            break;
        case Btn::Exploration: GoToPopup(PopupView::EXPLORATION_POPUP, true); break;
        case Btn::Shop: ShowShopPopup(); break;
        case Btn::Camera:
            if (auto* camera = CameraControl::Instance()) camera->set_cameraMode(CameraControl::CameraMode::Photography);
            break;
        case Btn::Achievement: GoToPopup(PopupView::ACHIEVEMENT_PAGE, true); break;
        case Btn::ScratchTicket:
            if (auto* popups = Popups()) popups->ShowScratchTicketTable();
            break;
        case Btn::DailyReward:
            // Without the page, the layer's refusal is logged as for every menu page.
            if (!OpenDailyRewardPage()) GoToPopup(PopupView::DAILY_REWARD, true);
            break;
        case Btn::Event1: ShowQuestionnairePopup(); break;
        case Btn::Collections: GoToPopup(PopupView::COLLECTIONS, true); break;
        case Btn::Setting: GoToPopup(PopupView::SETTING_POPUP, true); break;
        default: break;  // Upgrade runs from its hold trigger; MailBox does nothing
    }
}

void MainViewController::ShowShopPopup() { GoToPopup(PopupView::SHOP_POPUP, true); }

void MainViewController::ShowQuestionnairePopup() {
    auto* popups = Popups();
    const VirtualItemConfig* reward = GameConfigManager::Instance().virtualItemConfig["questionnaire_reward"];
    if (!popups || !reward) return;
    // Confirming the offer opens the questionnaire, which the desktop build does not have.
    popups->ShowVirtualItemPopup(*reward, "questionnaire", "questionnaire_msg", "OK", true, [] {});
}

// Grants the questionnaire reward once per save. The event switch is turned off on each finish,
// but a save that already carries the finished flag goes no further.
void MainViewController::OnQuestionnaireFinished() {
    auto& player = GameSaveManager::Instance().gameSave->playerData;
    engine::Log::Info(std::string("VxQuestionnaireBridge finishQuestionnaire:") +
                      (player.questionnaireFinished ? "True" : "False"));
    MainPagePanel* page = GetMainPagePanel();
    if (page) page->SetSwitch(false, kEvent1Switch);
    if (player.questionnaireFinished) return;
    // The finished flag is set ahead of the grant, so a repeated event stops at the test above.
    // The rewarded flag follows separately, after the items have been used.
    player.questionnaireFinished = true;
    const VirtualItemConfig* reward = GameConfigManager::Instance().virtualItemConfig["questionnaire_reward"];
    auto* popups = Popups();
    auto* views = ViewManager::Instance();
    auto* effects = views ? views->GetVisualEffectViewController() : nullptr;
    if (!reward || !popups) return;
    // The counters must be held before the items are used. In the other order they would jump to
    // the new balances, and the rewards flying in from the popup would have nothing left to add.
    if (effects) effects->PreAddCurrencyAnimation();
    // The popup lists what this call returns, not the configured item it was given.
    std::vector<VirtualItem> granted = VirtualItemManager::Instance()->UseVirtualItems({VirtualItem(*reward)});
    player.questionnaireRewarded = true;
    // The page flies each reward from its cell to the HUD when confirmed, then closes.
    popups->ShowVirtualItemPopupWithCurrencyEffect(granted, "questionnaire_reward", "questionnaire_reward_msg", "OK",
                                                   false,
                                                   [] {
                                                       auto* v = ViewManager::Instance();
                                                       if (auto* e = v ? v->GetVisualEffectViewController() : nullptr)
                                                           e->CleanupAddCurrencyAnimation(true);
                                                   },
                                                   true);
}

// Goes back only when the loading page is the current one. That makes it harmless to call when the
// page was never opened or is already closed, and it cannot close some other popup.
void MainViewController::CleanupIAP() {
    auto* popups = Popups();
    if (popups && popups->CurrentPage() == PopupView::LOADING) popups->GoBack();
}

// Chooses the habitat the quick-upgrade cell offers and watches its level. When that level
// changes, from whatever source, the method runs again, so the offer renews itself.
void MainViewController::FindNextHabitatIncomeUpgrade() {
    // The watch on the previous target ends first; otherwise a level change there would still
    // start a search after the offer has moved on.
    nextUpgradeDisposable_.Dispose();
    MainPagePanel* page = GetMainPagePanel();
    auto* habitats = PlyfoldHabitatManager::Instance();
    // The search also fills targetUpgradeCost_, so target and cost change together.
    // OnUpdateCoinValue relies on that when it compares the cost with new balances.
    targetIncomeUpgrade_ = habitats ? habitats->FindCheapestIncomeUpgrade(targetUpgradeCost_) : nullptr;
    // Nothing to offer: the cost is reset and the cell is taken off the HUD.
    if (!targetIncomeUpgrade_) {
        targetUpgradeCost_ = Currency::Free();
        if (page) {
            page->SetUpgradeable(false);
            page->ShowUpgradeCell(false);
        }
        return;
    }
    // Subscribing sends the current level at once, and without this stored value that first call
    // would start another search, which would subscribe again without end. With level 4 stored,
    // the immediate 4 is ignored and a later 5 moves the offer on.
    const int32_t level = targetIncomeUpgrade_->incomeLevel.Value();
    engine::Ref<MainViewController> self(this);
    nextUpgradeDisposable_ = targetIncomeUpgrade_->incomeLevel.Subscribe([self, level](int32_t now) {
        if (self && now != level) self->FindNextHabitatIncomeUpgrade();
    });
    if (page) {
        page->ShowUpgradeCell(true);
        page->UpdateNextIncomeUpgrade(page->upgradeHabitatElementCell.get(), *targetIncomeUpgrade_, targetUpgradeCost_);
        // Sets the state for the balance as it is now; later coin changes go through
        // OnUpdateCoinValue.
        page->SetUpgradeable(CurrencyManager::Instance()->IsCostAffordable(targetUpgradeCost_));
    }
}

// Runs once per trigger, so a held button calls it repeatedly. The interval is the repeat time in
// force when the trigger fired.
void MainViewController::QuickUpgrade(float interval) {
    if (!targetIncomeUpgrade_) return;
    Currency cost;
    // Buys a single level. If the purchase is refused, no animation plays and the offer stays as
    // it is.
    if (!PlyfoldHabitatManager::Instance()->UpgradeHabitatIncome(targetIncomeUpgrade_->configId, 1, cost)) return;
    MainPagePanel* page = GetMainPagePanel();
    if (page && page->UpgradeTweenSwitch) {
        // The animation is given the length of the repeat interval, 0.5 seconds on a fresh hold
        // and down to 0.1 at the fastest rate, so it keeps pace with the triggers.
        page->UpgradeTweenSwitch->SetDuration(interval);
        page->UpgradeTweenSwitch->Switch(true);
    }
    // After a purchase the level watch normally picks the next offer by itself. This search is for
    // the case where no watch is held.
    if (nextUpgradeDisposable_.IsEmpty()) FindNextHabitatIncomeUpgrade();
}

// Runs on each change of the real coin balance. Without a target the cell is already off, so only
// the badges are recomputed then.
void MainViewController::OnUpdateCoinValue(const engine::BigInteger& coins) {
    MainPagePanel* page = GetMainPagePanel();
    if (page && targetIncomeUpgrade_) page->SetUpgradeable(CurrencyManager::Instance()->IsCostAffordable(targetUpgradeCost_));
    UpdateAnimalBadge(coins);
    UpdateUpgradeBadge();
}

// Shows how many normal animals the given coins would buy. The price check uses the first Normal
// entry of the table, while the owned count is summed over all Normal entries.
void MainViewController::UpdateAnimalBadge(const engine::BigInteger& coins) {
    MainPagePanel* page = GetMainPagePanel();
    const PlyfoldAnimalConfig* first = nullptr;
    int ownedNormal = 0;
    auto* animals = PlyfoldAnimalManager::Instance();
    for (const PlyfoldAnimalConfig& config : GameConfigManager::Instance().plyfoldAnimalConfig) {
        if (config.type != PlyfoldAnimalType::Normal) continue;
        if (!first) first = &config;
        if (animals) ownedNormal += animals->GetAnimalCountById(config.id);
    }
    int badge = 0;
    if (first && animals) {
        VirtualItemCost cost;
        // The result of the check is not used here, only the cost it fills in. How many can be
        // bought is left to the formula below.
        animals->CheckCost(first->id, cost);
        // A price of zero leaves the badge at 0 instead of asking the formula how many free
        // animals fit into the balance.
        if (cost.currencyCost.value > engine::BigInteger(0)) {
            // Stays at 1.0, which leaves the price unchanged, when the world, the attribute or the
            // expected attribute type is not there.
            double multiplier = 1.0;
            std::shared_ptr<AttributeValue> attribute;
            if (auto* world = PlyfoldWorld::Instance();
                world && world->globalAttributes.TryGetValue(AttributeKeys::Global::AnimalPurchaseCostMultiplier, attribute))
                if (auto* value = dynamic_cast<AttrDouble*>(attribute.get())) multiplier = value->Value();
            badge = GameFormula::PlyfoldAnimal::CalculateNormalPlyfoldAnimalPurchasableCount(coins, ownedNormal, multiplier);
        }
    }
    SetNotification(I(Noti::Animal), badge);
    if (page) badge >= 1 ? page->PlayAnimalButtonTween() : page->StopAnimalButtonTween();
    // The world HUD's add-animal button pulses with the HUD's.
    if (auto* views = ViewManager::Instance())
        if (GameView* world = views->GetView<GameView>())
            if (HabitatUnlockPanel* unlock = world->GetHabitatUnlockPanel())
                badge >= 1 ? unlock->PlayAnimalButtonTween() : unlock->StopAnimalButtonTween();
}

// Counts habitats, not levels: one that could pay for five levels still adds 1. Each is checked on
// its own and nothing is spent in between, so the total does not promise that all of them can be
// bought together.
void MainViewController::UpdateUpgradeBadge() {
    int count = 0;
    if (auto* manager = PlyfoldHabitatManager::Instance())
        for (auto& [id, habitat] : PlyfoldHabitatManager::habitats()) {
            Currency cost;
            if (habitat && manager->CheckUpgradeHabitatIncomeCost(habitat->configId, habitat->incomeLevel.Value(), cost)) ++count;
        }
    SetNotification(I(Noti::Upgrade), count);
}

// A habitat counts when CanEvolve allows one more step and its multiplier cost check passes.
// CanEvolve is asked first, so the cost of a habitat it turns down is not looked up.
void MainViewController::UpdateEvolveBadge() {
    int count = 0;
    if (auto* manager = PlyfoldHabitatManager::Instance())
        for (auto& [id, habitat] : PlyfoldHabitatManager::habitats()) {
            Currency cost;
            if (habitat && GameUIUtils::Habitat::CanEvolve(*habitat, 1) &&
                manager->CheckUpgradeHabitatIncomeMultiplierCost(habitat->configId, habitat->incomeMultiplierLevel.Value(), cost))
                ++count;
        }
    SetNotification(I(Noti::Evolve), count);
}

void MainViewController::OnUpdateHeartValue() { UpdateEvolveBadge(); }

// The badge shows the affordable researches of the current tier. Only when none is left to improve
// does it turn into a 0 or 1 for moving up a tier.
void MainViewController::OnUpdateResearchPointValue() {
    auto* research = ResearchManager::Instance();
    if (!research) return;
    const int32_t tier = ResearchManager::currentTier().Value();
    auto available = research->GetAvailableResearhesAtTier(tier);
    int affordable = 0;
    int maxed = 0;
    for (const ResearchConfig* config : available) {
        if (!config) continue;
        int32_t maxLevel = 0;
        int32_t level = 0;
        if (research->IsResearchLevelMax(config->id, maxLevel, level)) {
            // A research at its top level has no next cost to ask for; it only counts towards the
            // tier being complete.
            ++maxed;
            continue;
        }
        Currency cost;
        if (research->IsResearchUpgradeAffordable(config->id, cost)) ++affordable;
    }
    int badge = affordable;
    // Both tests are needed. With 5 researches, 3 maxed and 2 too expensive, the badge is 0; with
    // all 5 maxed it is 1 if the tier upgrade is affordable. A tier with no researches passes as
    // well, since 0 equals 0.
    if (affordable == 0 && maxed == static_cast<int>(available.size())) {
        Currency cost;
        badge = research->IsResearchTierUpgradeAffordable(cost) ? 1 : 0;
    }
    SetNotification(I(Noti::Research), badge);
}

void MainViewController::OnUpdateTicketGoldChestValue() { UpdateShopBadge(); }

// The value is a flag and not a count: several free packages still show 1. Without a shop manager
// it is 0.
void MainViewController::UpdateShopBadge() {
    auto* shop = ShopManager::Instance();
    SetNotification(I(Noti::Shop), shop && shop->IsAnyFreePackageAvailable() ? 1 : 0);
}

void MainViewController::UpdateExplorationBadge() {
    auto* explorations = PlyfoldExplorationManager::Exists() ? PlyfoldExplorationManager::Instance() : nullptr;
    // An area adds to the badge in either of two states, free or completed; one that is still
    // under way does not.
    const bool ready = explorations && (explorations->AnyFreeExplorationArea() || explorations->AnyCompletedExplorationArea());
    SetNotification(I(Noti::Exploration), ready ? 1 : 0);
}

void MainViewController::UpdateScratchTicketBadge() {
    auto* tickets = PlyfoldScratchTicketMode::Exists() ? PlyfoldScratchTicketMode::Instance() : nullptr;
    // Passes the number itself on, where the exploration and collection badges are cut down to 0
    // or 1.
    SetNotification(I(Noti::ScratchTicket), tickets ? tickets->AnyScratchTicketAvailable() : 0);
}

void MainViewController::UpdateCollectionBadge() {
    auto* collectables = PlyfoldCollectableManager::Exists() ? PlyfoldCollectableManager::Instance() : nullptr;
    SetNotification(I(Noti::Collections), collectables && collectables->IsAnyRewardCanBeCollected() ? 1 : 0);
}

// Refreshes two badges in one go, gacha upgrades and special animals. Only the first also affects
// the color of the animal button in SetNotification.
void MainViewController::UpdateGachaNoti() {
    SetNotification(I(Noti::Animalgacha), CurrencyManager::GetGachaUpgradableCount());
    int special = 0;
    if (auto* animals = PlyfoldAnimalManager::Instance())
        for (const PlyfoldAnimalConfig& config : GameConfigManager::Instance().plyfoldAnimalConfig) {
            if (config.type != PlyfoldAnimalType::Special) continue;
            VirtualItemCost cost;
            // The ownership limit is tested before the cost, so a special animal already at its
            // maximum, say 1 of 1, is not counted however many cards there are. Here the result of
            // CheckCost does decide, unlike in UpdateAnimalBadge.
            if (animals->GetAnimalCountById(config.id) < animals->GetAnimalMaxCount(config.id) &&
                animals->CheckCost(config.id, cost))
                ++special;
        }
    SetNotification(I(Noti::AnimalSpecial), special);
}

// Refreshes the quest bar and the quest badge from the active quest of the \"default\" chain.
void MainViewController::OnQuestChange() {
    auto* quests = QuestManager::Instance();
    const QuestConfig* active = quests ? quests->GetActiveQuest("default") : nullptr;
    MainPagePanel* page = GetMainPagePanel();
    if (!active) {
        // The chain is finished.
        questProgress_ = 0;
        if (page) page->SetQuestProgress(0);
        // The zero also takes the color and the pulse off the quest button, by way of
        // SetNotification.
        SetNotification(I(Noti::Quest), 0);
        return;
    }
    const UnlockConditionConfig* goal = active->unlockCondition();
    // A quest without a goal gets a target of 0, which QuestFill turns into an empty bar.
    engine::BigInteger target = goal ? goal->target.Value() : engine::BigInteger(0);
    questProgress_ = QuestFill(quests->GetQuestProgress("default"), target);
    if (page) page->SetQuestProgress(questProgress_);
    // Completion is asked of the manager and not read from the fill, which is rounded down to
    // whole percent.
    SetNotification(I(Noti::Quest), quests->IsQuestCompleted("default") ? 1 : 0);
}

void MainViewController::OnAchievementDataUpdated() { UpdateAchievementBadge(); }

void MainViewController::UpdateAchievementBadge() {
    auto* achievements = AchievementManager::Instance();
    if (!achievements) return;
    int count = 0;
    // Progress equal to the target already counts, so 10 of 10 adds 1 and 9 of 10 adds nothing.
    for (const AchievementConfig* config : achievements->AchievementConfigList())
        if (config && achievements->GetAchievementProgress(config->id) >= achievements->GetAchievementTarget(config->id)) ++count;
    SetNotification(I(Noti::Achievement), count);
    // The tween is asked for only when there is something to show; a count of 0 leaves the button
    // alone.
    if (count > 0)
        if (MainPagePanel* page = GetMainPagePanel()) page->ShowButtonTween(I(Btn::Achievement));
}

// The HUD hooks go first and the base class last, so no presentation or event reaches the
// controller while its view is being taken down. The income-level watches and the upgrade watch
// are disposed separately because they are replaced during play and do not live in lifetime_.
void MainViewController::Teardown() {
    VisualEffectViewController::SetHud({});
    lifetime_.Dispose();
    incomeLevelWatches_.Dispose();
    nextUpgradeDisposable_.Dispose();
    TypedViewController<MainView>::Teardown();
}

}  // namespace plyfold
