/*
 * Connects buttons and events of the popup pages to the game managers and turns the results into
 * page changes, messages and effects. Subscribe puts the handlers into a group owned by the
 * caller, while the habitat detail page gets a group of its own each time ShowHabitatDetailPopup
 * runs. The handlers hold a Ref to the popup controller and come back to the methods here through
 * featurePages() or the controller. An action usually asks a manager first, which reports a cost
 * or reward, and then either carries it out or shows what is short. Claims that fly icons call
 * PreAddCurrencyAnimation before the manager pays out and CleanupAddCurrencyAnimation at the end,
 * so those two calls must stay paired.
 */
#include "screens/FeaturePageBindings.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/config/GameConfigManager.h"
#include "economy/AchievementManager.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/DailyRewardManager.h"
#include "economy/QuestManager.h"
#include "economy/ResearchManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/VirtualItemCost.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "modes/DecorationController.h"
#include "modes/DecorationViewController.h"
#include "screens/AchievementPopupPanel.h"
#include "screens/AnimalLevelBonusPopupPanel.h"
#include "screens/AnimalSpawnedPopupPanel.h"
#include "screens/CreaturePanel.h"
#include "screens/DailyRewardPopupPanel.h"
#include "screens/ExplorationDetailPanel.h"
#include "screens/ExplorationPanel.h"
#include "screens/GachaInfoPanel.h"
#include "screens/GameUIUtils.h"
#include "screens/MainPagePanel.h"
#include "screens/GameView.h"
#include "screens/GameViewController.h"
#include "screens/HabitatUnlockPanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupViewController.h"
#include "screens/QuestPopupPanel.h"
#include "screens/RewardPopupPanel.h"
#include "screens/VisualEffectViewController.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementTableCell.h"
#include "ui/ViewManager.h"
#include "world/ExplorationData.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/config/ExplorationAreaConfig.h"
#include "world/config/ExplorationOptionConfig.h"
#include "world/config/HabitatConfig.h"

#include <cctype>

namespace plyfold {

namespace {

constexpr int kRewardIconCap = 10;

// Gives null when the popup view does not exist or when the panel under this id is not a T, so
// callers test the result before use. The cast is a checked one, and a mismatched id and type
// therefore ends in null, not in a wrong pointer.
template <class T>
T* PageAs(PopupViewController& popups, int id) {
    return popups.genericView() ? dynamic_cast<T*>(popups.genericView()->GetPanel(id)) : nullptr;
}

// Works byte by byte and is used for the action names in button events. The cast to unsigned char
// matters because std::tolower is undefined for negative values, which a plain char can hold.
// "Upgrade" becomes "upgrade".
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A plain event of a page as a subscription of the group.
engine::rx::Disposable Listen(ViewPanel* page, engine::Event<>& event, std::function<void()> handler) {
    // The event is a member of the page, so the raw pointer to it is only good while the page
    // exists. The Ref is kept beside it so that disposing after the page is gone skips the
    // removal.
    engine::Ref<ViewPanel> ref(page);
    auto token = event.Add(std::move(handler));
    engine::Event<>* source = &event;
    return engine::rx::Disposable([ref, source, token] {
        if (ref) source->Remove(token);
    });
}

// A missing part gives the zero vector, so an effect still plays, at the world origin, when its
// cell or image is absent.
glm::vec3 PositionOf(const engine::Component* part) { return part ? part->transform().position() : glm::vec3(0.0f); }

VisualEffectViewController* Effects() { return VisualEffectViewController::Instance(); }

void AddFlowStep(const std::string& step) {
    if (ViewManager::Exists()) ViewManager::Instance()->AddFlowStep(step, false);
}

}  // namespace

// The quantity is a BigInteger and may not fit a built-in integer, so it is handed over whole
// together with the cap of 10, and only the resulting icon count is an int.
int FeaturePageBindings::RewardIconCount(const engine::BigInteger& quantity) {
    return VisualEffectViewController::IconCount(quantity, kRewardIconCap);
}

// Adds one block of subscriptions per page and skips the pages the view does not have. Nothing
// here guards against a second call: with a group that is still live, each handler would be added
// again and one tap would act twice. The lambdas capture `self` and not `this`, and test it before
// each action.
void FeaturePageBindings::Subscribe(engine::rx::CompositeDisposable& group) {
    PopupView* view = dynamic_cast<PopupView*>(popups_.genericView());
    // A view with this flag off gets no handlers at all, the same as a view that is missing or of
    // another type.
    if (!view || !view->needDubscribePanels) return;
    engine::Ref<PopupViewController> self(&popups_);

    if (auto* creatures = PageAs<CreaturePanel>(popups_, PopupView::CREATURE_PAGE)) {
        engine::Ref<CreaturePanel> page(creatures);
        group.Add(creatures->CellCreateButtonAsObservable().Subscribe([self, page](const PlyfoldAnimalConfig* config) {
            if (!self || !page || !config) return;
            page->LogUIButtonEvent("create_" + config->id);
            self->PurchaseAnimal(*config);
        }));
        group.Add(creatures->CellDetailButtonAsObservable().Subscribe([self, page](const PlyfoldAnimalConfig* config) {
            if (!self || !page || !config) return;
            page->LogUIButtonEvent("detail_" + config->id);
            // The matching removal is in the close button handler of the detail page below, so
            // both must use the same step name.
            AddFlowStep("Detail");
            if (auto* detail = PageAs<CreatureDetailPopupPanel>(*self, PopupView::CREATURE_DETAIL_PAGE)) {
                // The page is filled before it is opened, so it does not come up with the animal
                // of the previous visit.
                detail->Setup(*config);
                self->GoTo(PopupView::CREATURE_DETAIL_PAGE, false);
            }
        }));
    }

    if (auto* detail = PageAs<CreatureDetailPopupPanel>(popups_, PopupView::CREATURE_DETAIL_PAGE)) {
        group.Add(Listen(detail, detail->onClickCloseButton, [] {
            if (ViewManager::Exists()) ViewManager::Instance()->RemoveFlowStep("Detail");
        }));
        group.Add(detail->ClickDetailButtonAsObservable().Subscribe([self](const CreatureDetailPopupPanel::DetailButtonArgs& args) {
            if (self && args.config) self->featurePages().OnDetailButton(*args.config, args.index);
        }));
    }

    if (auto* spawned = PageAs<AnimalSpawnedPopupPanel>(popups_, PopupView::ANIMAL_SPAWNED_PAGE)) {
        group.Add(spawned->CreateButtonAsObservable().Subscribe([self](const PlyfoldAnimalConfig* config) {
            if (self && config) self->PurchaseAnimal(*config);
        }));
        group.Add(Listen(spawned, spawned->onClickCloseButton, [] {
            // Closing this page brings back panel 0 of the main view controller, but only if it is
            // not already showing, so that its show is not started a second time.
            ViewManager* views = ViewManager::Exists() ? ViewManager::Instance() : nullptr;
            MainViewController* hud = views ? views->GetMainViewController() : nullptr;
            if (hud && !hud->IsPanelShowing(0)) hud->ShowPanel(0, true);
        }));
    }

    if (auto* habitats = PageAs<HabitatPanel>(popups_, PopupView::HABITAT)) {
        engine::Ref<HabitatPanel> page(habitats);
        group.Add(habitats->HabitatTableCellButtonAsObservable().Subscribe([self, page](const HabitatPanel::HabitatButtonArgs& args) {
            if (!self || !page) return;
            // The event name is the enum name in lower case, an underscore and the row id: an
            // action named Upgrade on id "x" logs "upgrade_x". Renaming an enum value therefore
            // changes the logged name.
            page->LogUIButtonEvent(Lower(engine::Enum::GetName(args.action)) + "_" + args.id);
            self->OnClickHabitatTableCellButton(args.id, args.action, args.cell);
        }));
    }

    if (auto* quests = PageAs<QuestPopupPanel>(popups_, PopupView::QUEST_PAGE)) {
        engine::Ref<QuestPopupPanel> page(quests);
        group.Add(quests->ResearchCellButtonAsObservable().Subscribe([self, page](const QuestPopupPanel::ResearchCellArgs& args) {
            if (!self || !page) return;
            page->LogUIButtonEvent("upgrade_research_" + args.id);
            self->featurePages().UpgradeResearch(args.id, args.cell);
        }));
        group.Add(quests->UpgradeTierButtonAsObservable().Subscribe([self](const engine::rx::Unit&) {
            if (self) self->featurePages().UpgradeResearchTier();
        }));
        group.Add(quests->OnClickButtonAsObservable().Subscribe([self](int index) {
            // The page reports its buttons through one stream of indexes; all but Claim are
            // ignored here.
            if (self && index == static_cast<int>(QuestPopupPanel::ButtonIndex::Claim)) self->featurePages().ClaimQuest();
        }));
    }

    if (auto* achievements = PageAs<AchievementPopupPanel>(popups_, PopupView::ACHIEVEMENT_PAGE))
        group.Add(achievements->AchievementCellButtonAsObservable().Subscribe([self](const AchievementPopupPanel::CellButtonArgs& args) {
            if (self) self->featurePages().ClaimAchievement(args.cell, args.id);
        }));

    if (auto* daily = PageAs<DailyRewardPopupPanel>(popups_, PopupView::DAILY_REWARD)) {
        engine::Ref<DailyRewardPopupPanel> page(daily);
        group.Add(Listen(daily, daily->ViewPanelShown, [self, page] {
            // The shown event also ends a hide; only a showing page claims.
            if (self && page && page->IsShowing()) self->featurePages().ClaimDailyReward(*page);
        }));
    }

    if (auto* explorations = PageAs<ExplorationPanel>(popups_, PopupView::EXPLORATION_POPUP)) {
        engine::Ref<ExplorationPanel> page(explorations);
        group.Add(explorations->AreaClickedAsObservable().Subscribe([self, page](const ExplorationPanel::AreaClickArgs& args) {
            if (self && args.config) self->featurePages().OnExplorationArea(*args.config, args.data);
            (void)page;
        }));
    }
    if (auto* detail = PageAs<ExplorationDetailPanel>(popups_, PopupView::EXPLORATION_DETAIL_POPUP)) {
        engine::Ref<ExplorationDetailPanel> page(detail);
        group.Add(detail->OnClickAreaRewardDetail.Subscribe([self](const ExplorationAreaConfig* area) {
            if (!self || !area) return;
            if (auto* odds = PageAs<GachaInfoPanel>(*self, PopupView::GACHA_INFO_PANEL)) {
                odds->Setup(*area);
                self->GoTo(PopupView::GACHA_INFO_PANEL, false);
            }
            engine::Log::Info("OnClickAreaRewardDetail id: " + area->id);
        }));
        group.Add(detail->OnStartExploration.Subscribe([self, page](const ExplorationDetailPanel::StartArgs& args) {
            PlyfoldExplorationManager* manager = PlyfoldExplorationManager::Instance();
            if (!self || !page || !args.area || !args.option || !manager) return;
            // A refused start leaves both pages as they are. The refresh and the lookup below rely
            // on the manager having stored the new exploration first.
            if (!manager->StartExploration(args.area->id, args.option->tier, args.animals)) return;
            if (auto* map = PageAs<ExplorationPanel>(*self, PopupView::EXPLORATION_POPUP)) map->Refresh();
            // Stays null when the manager has no record for the area, and Setup is then called
            // with that null. Otherwise the detail page is set up again with the record as it
            // stands after the start.
            std::shared_ptr<ExplorationData> saved;
            if (auto* found = PlyfoldExplorationManager::explorationData().explorationData.find(args.area->id)) saved = *found;
            page->Setup(*args.area, saved);
        }));
    }
}

// Used by the creature page, the spawned page and the main button of the detail page. The checks
// run in a fixed order: count below the maximum, unlock condition, then price. The first two end
// the purchase without a popup from here; only a price that is not met leads to a shortage popup.
void FeaturePageBindings::PurchaseAnimal(const PlyfoldAnimalConfig& config) {
    PlyfoldAnimalManager* animals = PlyfoldAnimalManager::Instance();
    if (!animals) return;
    // The limit is inclusive: with a maximum of 5, the fifth animal can still be bought at a count
    // of 4, and at a count of 5 the call ends here.
    if (animals->GetAnimalCountById(config.id) >= animals->GetAnimalMaxCount(config.id)) return;
    if (!animals->CheckUnlockCondition(config.id, true)) return;
    VirtualItemCost cost;
    // When the check fails, `cost` tells what is missing and the branches below read it. When it
    // passes, the manager can still refuse the purchase, and then the pages stay open.
    if (animals->CheckCost(config.id, cost)) {
        if (!animals->PurchaseAnimal(config.id, false)) return;
        AddFlowStep("PurchaseAnimal");
        // The presentation of the new animal plays in the world: every page of the purchase goes.
        if (popups_.CurrentPage() == PopupView::CREATURE_DETAIL_PAGE) popups_.GoBack();
        // From the detail page two steps back are taken, one for the detail page and one for the
        // page under it. From any other page this is the only step.
        popups_.GoBack();
        return;
    }
    // An animal cost is tested first, so if the cost holds both kinds, only the animal shortage is
    // shown.
    if (cost.Has(VirtualItemCostType::Animal)) {
        popups_.ShowNotEnoughPlyfoldPointMsgPopup(cost.animalMergeCost.animalId);
    } else if (cost.Has(VirtualItemCostType::Currency)) {
        // A price in an animal's cards is short of cards, not of a currency.
        const std::string& key = cost.currencyCost.type;
        // Such a key carries the id of an animal, which GetCardId extracts, so the popup can name
        // the animal and not the raw currency key.
        if (CurrencyKeys::IsCard(key))
            popups_.ShowNotEnoughPlyfoldPointMsgPopup(CurrencyKeys::GetCardId(key));
        else
            popups_.ShowNotEnoughCurrencyMsgPopup(key, "");
    }
}

// Handles one button of the creature detail page. `owned` stays null for an animal the player does
// not have, and most cases branch on that. `detail` can be null too and is tested where it is
// used.
void FeaturePageBindings::OnDetailButton(const PlyfoldAnimalConfig& config, CreatureDetailPopupPanel::ButtonIndex index) {
    using Index = CreatureDetailPopupPanel::ButtonIndex;
    PlyfoldAnimalManager* animals = PlyfoldAnimalManager::Instance();
    if (!animals) return;
    std::shared_ptr<PlyfoldAnimalData> owned;
    if (auto* found = PlyfoldAnimalManager::animals().Find(config.id)) owned = *found;
    auto* detail = PageAs<CreatureDetailPopupPanel>(popups_, PopupView::CREATURE_DETAIL_PAGE);
    switch (index) {
        case Index::Main:
            // Event and gacha animals do not go through PurchaseAnimal above. An owned one is
            // upgraded, another is bought directly, and if the manager refuses, nothing is shown
            // and the page stays.
            if (config.type == PlyfoldAnimalType::Event || config.type == PlyfoldAnimalType::Gacha) {
                if (owned) {
                    int32_t added = 0;
                    if (!animals->UpgradeAnimal(config.id, added)) return;
                    // With `added` at 0 the page stays open and is set up again to show the new
                    // state, with confetti at its icon. With any other value the detail page and
                    // the page under it are both left, as after a purchase.
                    if (added == 0) {
                        if (detail) detail->Setup(config);
                        if (auto* effects = Effects()) effects->PlayConfettiEffect(PositionOf(detail ? detail->icon() : nullptr));
                    } else {
                        popups_.GoBack();
                        popups_.GoBack();
                    }
                } else if (animals->PurchaseAnimal(config.id, false)) {
                    AddFlowStep("PurchaseAnimal");
                    popups_.GoBack();
                    popups_.GoBack();
                }
                return;
            }
            PurchaseAnimal(config);
            return;
        case Index::Activate:
            // Activating, like deactivating below, needs the saved record of the animal; without
            // one the tap does nothing.
            if (owned)
                if (auto* controller = PlyfoldAnimalController::Instance()) controller->ActivateAnimal(owned);
            return;
        case Index::Deactivate:
            if (owned)
                if (auto* controller = PlyfoldAnimalController::Instance()) controller->DeactivateAnimal(owned, "");
            return;
        case Index::Locate: {
            // Both pages must go before decoration starts, since the animal is then picked out in
            // the world behind them. The order after that counts as well: start the mode, change
            // the tab, then locate the animal.
            popups_.GoBack();
            popups_.GoBack();
            DecorationController::Instance()->StartDecoration();
            // The animals' tab of the selection sheet, then the animal selected as if tapped.
            ViewManager* views = ViewManager::Exists() ? ViewManager::Instance() : nullptr;
            auto* decoration = views ? views->GetViewController<DecorationView, DecorationViewController>() : nullptr;
            if (!decoration) return;
            if (DecorationView* view = decoration->GetView())
                if (SelectDecoPanel* sheet = view->GetSelectDecoPanel()) sheet->ChangeTab(0);
            decoration->LocatePlyfold(config.id);
            return;
        }
        case Index::Info:
            if (auto* bonus = PageAs<AnimalLevelBonusPopupPanel>(popups_, PopupView::LEVEL_BONUS)) {
                // `owned` may be null here, so the bonus page is also opened for an animal the
                // player does not have yet and gets its configuration either way.
                bonus->SetupData(owned, config);
                popups_.GoTo(PopupView::LEVEL_BONUS, false);
            }
            return;
        case Index::Locked:
            // The message depends on ownership: a player who has the animal lacks fragments for a
            // level-up, one who does not lacks them for creating it.
            popups_.ShowMessage(owned ? "not_enough_frag_levelup_msg" : "not_enough_frag_create_msg");
            return;
    }
}

// Runs evolve, upgrade or unlock for a habitat row. The page is made non-interactive first, so a
// second tap cannot start another purchase meanwhile. Each way out must undo that: success does it
// in its own case, a failed evolve check before its return, and a refused purchase through the
// callback of the shortage popup.
void FeaturePageBindings::OnClickHabitatTableCellButton(const std::string& configId,
                                                        HabitatPanel::HabitatButtonAction action, UIElementTableCell* cell) {
    using Action = HabitatPanel::HabitatButtonAction;
    auto* page = PageAs<HabitatPanel>(popups_, PopupView::HABITAT);
    PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
    if (!habitats) return;
    engine::Ref<HabitatPanel> pageRef(page);
    // Captures the Ref by value because the popup callback at the end runs after this method has
    // returned, when the page may no longer exist.
    auto interactive = [pageRef](bool value) {
        if (pageRef) pageRef->SetCanvasInteractable(value);
    };
    interactive(false);
    Currency cost;
    bool done = false;
    switch (action) {
        case Action::Evolve: {
            auto* found = PlyfoldHabitatManager::habitats().Find(configId);
            // A missing record or an evolve that is not allowed returns here, before `cost` is
            // filled. Falling through to the end would open the shortage popup with an empty
            // currency type.
            if (!found || !*found || !GameUIUtils::Habitat::CanEvolve(**found, 1)) {
                interactive(true);
                return;
            }
            done = habitats->UpgradeHabitatIncomeMultiplier(configId, 1, cost);
            if (done) {
                popups_.GoBack();
                if (ViewManager::Exists()) ViewManager::Instance()->HideMainUI(false);
                interactive(true);
                // The page has already been left and unlocked at this point. The generator may be
                // missing for a habitat, so the pointer is tested before collecting.
                if (auto generator = habitats->GetHabitatCurrencyGenerator(configId)) generator->CollectPending();
            }
            break;
        }
        // Unlike evolve and unlock, an upgrade keeps the page open, so the player can go on
        // upgrading; the feedback is played on the row itself. The row may be null, and then the
        // confetti plays at the origin.
        case Action::Upgrade:
            done = habitats->UpgradeHabitatIncome(configId, 1, cost);
            if (done) {
                if (auto* effects = Effects()) effects->PlayConfettiEffect(PositionOf(cell ? cell->GetImage(2) : nullptr));
                if (cell) cell->SetSwitch(true, 5);
                interactive(true);
            }
            break;
        case Action::Unlock: {
            std::vector<VirtualItem> rewards;
            done = habitats->PurchaseNewHabitat(configId, rewards, cost);
            if (done) {
                popups_.GoBack();
                if (ViewManager::Exists()) ViewManager::Instance()->HideMainUI(false);
                interactive(true);
            }
            break;
        }
    }
    // The message's callback gives the page back, so it never stays locked after a refusal.
    if (!done) popups_.ShowNotEnoughCurrencyMsgPopup(cost.type, "", [interactive](bool) { interactive(true); });
}

// Counterpart of the HideMainUI call in ShowHabitatDetailPopup, used when that page is closed. The
// unlock button is shown only if there is a further unlock marker; with no habitat controller it
// counts as none.
void FeaturePageBindings::ShowWorldHudAfterHabitatDetail() {
    ViewManager* views = ViewManager::Exists() ? ViewManager::Instance() : nullptr;
    if (!views) return;
    views->ShowMainUI(false);
    if (GameViewController* world = views->GetGameViewController()) {
        world->ShowPanel(0, true);
        PlyfoldHabitatController* controller = PlyfoldHabitatController::Instance();
        if (GameView* view = world->GetView())
            if (HabitatUnlockPanel* unlock = view->GetHabitatUnlockPanel())
                unlock->ShowUnlockHabitatButton(controller && controller->HasNextUnlockMarker());
    }
}

// Opens the habitat detail page in one of two ways: for an unlock, with a price that follows the
// coin balance, or for the other types, with a single button that closes it. The handlers belong
// to this one showing and are dropped by `end` when it is over.
void FeaturePageBindings::ShowHabitatDetailPopup(const HabitatConfig& config, HabitatDetailPopupPanel::PopupType type) {
    using Type = HabitatDetailPopupPanel::PopupType;
    auto* page = PageAs<HabitatDetailPopupPanel>(popups_, PopupView::HABITAT_DETAIL);
    if (!page) {
        engine::Log::Error("[PopupViewController] The popup layer has no habitat detail page.");
        return;
    }
    if (ViewManager::Exists()) ViewManager::Instance()->HideMainUI(false);
    page->Setup(config, type);
    // The same page object serves each habitat. Without this, handlers from an earlier showing
    // that never reached `end` would still fire, and one tap on unlock could also buy the earlier
    // habitat.
    if (habitatDetailGroup_) habitatDetailGroup_->Dispose();
    auto group = std::make_shared<engine::rx::CompositeDisposable>();
    habitatDetailGroup_ = group;
    // The group holds the handlers and the handlers hold `end`, so a shared pointer in `end` would
    // form a cycle and keep the group alive for good. The weak one breaks it.
    std::weak_ptr<engine::rx::CompositeDisposable> weak = group;
    auto end = [weak] {
        if (auto g = weak.lock()) g->Dispose();
    };
    engine::Ref<PopupViewController> self(&popups_);
    engine::Ref<HabitatDetailPopupPanel> pageRef(page);
    // The handlers keep a copy of the id, so they do not depend on how long `config` lives.
    const std::string id = config.id;
    if (type == Type::UnlockHabitat) {
        // Each change of the coin balance updates the price display, but only while the page is
        // showing.
        if (CurrencyManager* wallet = CurrencyManager::Instance())
            group->Add(wallet->coin()->Subscribe([pageRef](const engine::BigInteger&) {
                if (pageRef && pageRef->IsShowing()) pageRef->UpdateCost();
            }));
        group->Add(page->ClickUnlockButtonAsObservable().Subscribe([self, end, id](const HabitatConfig*) {
            PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
            if (!self || !habitats) return;
            // After a purchase `end` comes last, because it disposes the subscription this handler
            // is running in. After a refusal it is not called, so the button still works once the
            // player has enough.
            if (habitats->PurchaseNewHabitat(id)) {
                self->GoBack();
                if (ViewManager::Exists()) ViewManager::Instance()->HideMainUI(false);
                end();
                return;
            }
            Currency cost;
            // Called for its output: it fills `cost`, whose type names the currency in the popup.
            habitats->CheckUnlockHabitatCost(id, cost);
            self->ShowNotEnoughCurrencyMsgPopup(cost.type, "");
        }));
    } else {
        group->Add(page->OnClickButtonAsObservable().Subscribe([self, end](int index) {
            // Only button 1 is handled here; it leaves the page itself. The close button handler
            // below restores the HUD in the same way but does not call GoBack.
            if (!self || index != 1) return;
            self->GoBack();
            self->featurePages().ShowWorldHudAfterHabitatDetail();
            end();
        }));
    }
    group->Add(Listen(page, page->onClickCloseButton, [self, end] {
        if (self) self->featurePages().ShowWorldHudAfterHabitatDetail();
        end();
    }));
    // Comes last so that the page is filled and its handlers are in place when it opens.
    popups_.GoTo(PopupView::HABITAT_DETAIL, true);
}

// Tests the claim first and pays out second. The test fills `reward`, which is then passed to the
// real claim and to the animation. Results other than success end before the claim, so no
// animation is prepared for them and nothing is logged.
void FeaturePageBindings::ClaimAchievement(UIElementTableCell* cell, const std::string& achievementId) {
    AchievementManager* achievements = AchievementManager::Instance();
    if (!achievements) return;
    using Result = AchievementManager::ClaimAchievementRewardResult;
    VirtualItem reward;
    switch (achievements->TestClaimAchievementReward(achievementId, reward)) {
        case Result::NotCompleted: popups_.ShowMessage("achievement_not_complete_msg"); return;
        case Result::Max: popups_.ShowMessage("achievement_level_maxed"); return;
        case Result::Success: break;
        default: return;
    }
    if (auto* page = PageAs<AchievementPopupPanel>(popups_, PopupView::ACHIEVEMENT_PAGE))
        page->LogUIButtonEvent("claim_" + achievementId);
    VisualEffectViewController* effects = Effects();
    if (effects) effects->PreAddCurrencyAnimation();
    achievements->ClaimAchievementReward(achievementId, reward);
    if (effects) {
        // The icons take off from the cell's claim button, where the player tapped.
        engine::Button* claim = cell && !cell->buttons.empty() ? cell->GetButton(0) : nullptr;
        // Falls back step by step: the claim button, then the cell, then null when there is no
        // cell.
        engine::Transform* from = claim ? &claim->transform() : cell ? &cell->transform() : nullptr;
        effects->PlayAddCurrencyAnimation(from, reward.metadataString, RewardIconCount(reward.quantity));
        effects->CleanupAddCurrencyAnimation(true);
    }
}

// One button does two things. If the quest can be completed, its rewards are claimed and the page
// moves on; if not, the page is left and the player is taken to where the active quest can be
// worked on.
void FeaturePageBindings::ClaimQuest() {
    QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    VisualEffectViewController* effects = Effects();
    // Called before the outcome is known, because the rewards are paid inside CompleteQuest. The
    // cleanup at the end therefore runs on both branches, also when no icon was played.
    if (effects) effects->PreAddCurrencyAnimation();
    auto* page = PageAs<QuestPopupPanel>(popups_, PopupView::QUEST_PAGE);
    std::vector<VirtualItem> rewards;
    if (quests->CompleteQuest(rewards, false)) {
        engine::Transform* from = nullptr;
        if (page && !page->panelButtons.empty() && page->panelButtons[0]) from = &page->panelButtons[0]->transform();
        for (const VirtualItem& item : rewards)
            if (effects) effects->PlayGotVirtualItemAnimation(from, item);
        if (page) page->UpdateQuest();
    } else if (const QuestConfig* active = quests->GetActiveQuest("default")) {
        popups_.GoBack();
        if (ViewManager::Exists()) ViewManager::Instance()->HandleQuestLink(*active);
    }
    if (effects) effects->CleanupAddCurrencyAnimation(true);
}

void FeaturePageBindings::UpgradeResearch(const std::string& researchId, UIElementTableCell* cell) {
    ResearchManager* research = ResearchManager::Instance();
    // At the maximum level the tap has no effect, so no shortage popup appears for a level that
    // cannot be bought.
    if (!research || research->IsResearchLevelMax(researchId)) return;
    Currency cost;
    if (research->IsResearchUpgradeAffordable(researchId, cost)) {
        if (auto* effects = Effects()) effects->PlayConfettiEffect(PositionOf(cell ? cell->GetImage(0) : nullptr));
        research->UpgradeResearch(researchId);
        return;
    }
    popups_.ShowNotEnoughCurrencyMsgPopup(cost.type, "researchpoint_tips");
}

void FeaturePageBindings::UpgradeResearchTier() {
    ResearchManager* research = ResearchManager::Instance();
    if (!research) return;
    // An incomplete tier is reported before the price is looked at, so a player who lacks both
    // sees only the message about the tier.
    if (!research->CanUpgradeResearchTier()) {
        popups_.ShowMessage("research_tier_not_complete_msg");
        return;
    }
    Currency cost;
    if (research->IsResearchTierUpgradeAffordable(cost)) {
        research->UpgradeResearchTier();
        auto* page = PageAs<QuestPopupPanel>(popups_, PopupView::QUEST_PAGE);
        // Button 1 is looked up only when the list has at least two entries. Otherwise the pointer
        // is null and the confetti plays at the origin.
        engine::Button* button = page && page->panelButtons.size() > 1 ? page->panelButtons[1].get() : nullptr;
        if (auto* effects = Effects()) effects->PlayConfettiEffect(PositionOf(button));
        return;
    }
    popups_.ShowNotEnoughCurrencyMsgPopup(cost.type, "");
}

// Works in two stages. Here the claimable rewards are only read and shown in a popup; they are
// paid out in the callback of that popup. Showing the page alone therefore claims nothing.
void FeaturePageBindings::ClaimDailyReward(DailyRewardPopupPanel& page) {
    DailyRewardManager* daily = DailyRewardManager::Instance();
    // A copy, because the callback runs later: it claims the type that was shown even if the page
    // has been given another one by then.
    const std::string type = page.targetDailyRewardType;
    if (!daily || !daily->CanClaimDailyReward(type)) return;
    bool isGacha = false;
    int32_t dayIndex = 0;
    int32_t level = 0;
    std::vector<VirtualItem> claimable = daily->GetClaimableDailyReward(type, isGacha, dayIndex, level);
    engine::Ref<PopupViewController> self(&popups_);
    engine::Ref<DailyRewardPopupPanel> pageRef(&page);
    popups_.ShowVirtualItemPopup(
        std::move(claimable), "daily_reward_claimed_title", "daily_reward_claimed_msg", "claim", false,
        [self, pageRef, type] {
            DailyRewardManager* manager = DailyRewardManager::Instance();
            VisualEffectViewController* effects = Effects();
            if (effects) effects->PreAddCurrencyAnimation();
            bool gacha = false;
            // The manager decides again at this moment, and what follows uses its answer, not the
            // list shown before. An empty result skips the notification, the page update and the
            // icons, but still reaches the cleanup.
            std::vector<VirtualItem> claimed = manager ? manager->TryClaimDailyReward(type, gacha) : std::vector<VirtualItem>{};
            if (!claimed.empty()) {
                if (ViewManager::Exists())
                    if (MainViewController* hud = ViewManager::Instance()->GetMainViewController())
                        hud->SetNotification(static_cast<int>(MainPagePanel::NotiSwitchIndex::DailyReward), 0);
                if (pageRef) pageRef->UpdateRewards();
                if (claimed.front().type == VirtualItemType::Animal) {
                    // The animal arrives in the world; no icons fly.
                    if (self) self->GoBack();
                } else {
                    RewardPopupPanel* shown = self ? self->GetRewardPopup() : nullptr;
                    // Reward i starts from cell i of the popup, so three rewards use cells 0, 1
                    // and 2. This relies on the claimed list having the same order as the list
                    // shown. A missing cell passes null as the start.
                    for (size_t i = 0; i < claimed.size() && effects; ++i) {
                        UIElementCell* cell = shown ? shown->GetRewardCell(static_cast<int>(i)) : nullptr;
                        effects->PlayGotVirtualItemAnimation(cell ? &cell->transform() : nullptr, claimed[i]);
                    }
                }
            }
            if (effects) effects->CleanupAddCurrencyAnimation(true);
        },
        false, false);
}

// Opens the detail page of an unlocked area or shows why it is locked. `data` is null for an area
// that has no saved record, and it is passed on as it is.
void FeaturePageBindings::OnExplorationArea(const ExplorationAreaConfig& config, std::shared_ptr<ExplorationData> data) {
    auto* map = PageAs<ExplorationPanel>(popups_, PopupView::EXPLORATION_POPUP);
    UnlockConditionManager* conditions = UnlockConditionManager::Instance();
    // Without a condition manager the area counts as open.
    const bool open = !conditions || conditions->CheckUnlockCondition(config.unlockId, "", true);
    // The tap is logged in both cases; an area with id "a" gives "a" when open and "locked_a" when
    // locked.
    if (map) map->LogUIButtonEvent(open ? config.id : "locked_" + config.id);
    if (open) {
        if (auto* detail = PageAs<ExplorationDetailPanel>(popups_, PopupView::EXPLORATION_DETAIL_POPUP)) {
            detail->Setup(config, std::move(data));
            popups_.GoTo(PopupView::EXPLORATION_DETAIL_POPUP, false);
        }
        return;
    }
    const UnlockConditionConfig* condition = GameConfigManager::Instance().unlockConditionConfig[config.unlockId];
    // If the configuration has no entry for the condition, its id is shown in place of a
    // description, so the tap still gets an answer.
    popups_.ShowMessage(condition ? condition->desc() : config.unlockId);
}

}  // namespace plyfold
