/*
 * Runs the page of one exploration area: choosing a duration and animals, waiting, claiming and
 * revealing the rewards. Setup builds the page from the area and its exploration record, if there
 * is one, and the panel type switch selects the face that shows. Changes of the selection or the
 * option pass through UpdatePlyfoldSlots, which trims the selection to the option's slots and
 * redraws them. Starting only sends an event; the page turns to its exploring face in a later
 * Setup with a record. Claiming, speeding up and the bonus go to the managers directly, and
 * callbacks that run later test a Ref to the page first.
 */
#include "screens/ExplorationDetailPanel.h"

#include "animals/PlyfoldAnimalInstanceData.h"
#include "animals/PlyfoldAnimalManager.h"
#include "app/GameAssetSet.h"
#include "app/UIResourceManager.h"
#include "app/audio/PlaySFX.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "economy/CurrencyManager.h"
#include "economy/DeviceTimeManager.h"
#include "economy/VirtualItemCost.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/DateTimeExtensions.h"
#include "foundation/NumberUtil.h"
#include "screens/CollectionDetailPopupPanel.h"
#include "screens/CostButtonHelper.h"
#include "screens/ExplorationPanel.h"
#include "screens/PlyfoldSelectList.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/VisualEffectViewController.h"
#include "services/AdButtonControl.h"
#include "services/RewardedAdManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/Countdown.h"
#include "ui/GraphicSwitch.h"
#include "ui/UIElementCell.h"
#include "ui/ViewManager.h"
#include "world/ExplorationData.h"
#include "world/PlyfoldCollectableManager.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/config/CollectableConfig.h"
#include "world/config/ExplorationAnimalLevelTableConfig.h"
#include "world/config/ExplorationAreaConfig.h"
#include "world/config/ExplorationOptionConfig.h"

#include <algorithm>
#include <cctype>

namespace plyfold {

namespace {

// Page slots.
constexpr int kNameText = 0;
constexpr int kMainCaptionText = 2;
constexpr int kTimerText = 3;
constexpr int kExpText = 4;
constexpr int kSpeedUpCouponText = 5;
constexpr int kBonusCouponText = 6;
// Icons and switches are numbered apart from the texts, so the same number can stand for one slot
// of each kind.
constexpr int kAreaIcon = 0;
constexpr int kMainActiveSwitch = 0;
constexpr int kConfirmActiveSwitch = 1;
constexpr int kPanelTypeSwitch = 3;
constexpr int kTimerBarSwitch = 4;
constexpr int kTimeUpSwitch = 5;
constexpr int kPickerSwitch = 6;
constexpr int kSlotFreeSwitch = 7;
constexpr int kSpeedUpSwitch = 8;
constexpr int kBonusSwitch = 9;
// Slot cell switches.
constexpr int kSlotStateSwitch = 0;
constexpr int kSlotNextSwitch = 1;
constexpr int kSlotRemoveSwitch = 2;
// Values of kSlotStateSwitch: beyond the option's slot count, free to fill, or holding a chosen
// animal.
constexpr int kSlotUnavailable = 0;
constexpr int kSlotEmpty = 1;
constexpr int kSlotFilled = 2;
// Experience cell slots.
constexpr int kExpBarImage = 1;
constexpr int kExpGrowingSwitch = 1;
constexpr int kExpActiveSwitch = 2;
// Reward cell switch 0: revealed.
constexpr int kRevealedSwitch = 0;

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Levels and bar fractions on this page are all read from this one table, so the start and the end
// of an animation are measured on the same scale.
const ExplorationAnimalLevelTableConfig* LevelTable() {
    return GameConfigManager::Instance().explorationAnimalLevelTableConfig[PlyfoldExplorationManager::DefaultLevelTableId];
}

int LevelAt(int exp) { return PlyfoldExplorationManager::GetAnimalExplorationLevel(exp, LevelTable()); }
float InterpAt(int exp) { return PlyfoldExplorationManager::GetAnimalExplorationLevelInterp(exp, LevelTable()); }

void SetParameter(UIElementCell& cell, int slot, engine::FormatArg value) {
    LocalizedTextExtensions::SetParameters(cell.GetText(slot), std::vector<engine::FormatArg>{std::move(value)});
}

PopupViewController* Popups() { return ViewManager::Exists() ? ViewManager::Instance()->GetPopupViewController() : nullptr; }

double NowSeconds() {
    DeviceTimeManager* clock = DeviceTimeManager::Instance();
    return clock ? clock->QueryDeviceTimeInSecond() : 0.0;
}

// Completes when the sequence has played to its end.
engine::Task<void> Played(engine::Sequence sequence) {
    engine::TaskCompletionSource<> done;
    // The callback holds its own copy of the completion source, which shares its state with the
    // local one, so completing the copy resumes the await below.
    sequence.OnComplete([done]() mutable { done.TrySetResult(); });
    sequence.Play();
    co_await done.GetTask();
}

}  // namespace

bool ExplorationDetailPanel::IsShowingRewards() const {
    // The switch itself is the record of which face shows; there is no separate flag to keep in
    // step. The const_cast only serves the lookup, as nothing is changed here.
    GraphicSwitch* type = const_cast<ExplorationDetailPanel*>(this)->GetSwitch(kPanelTypeSwitch);
    return type && type->CurrentIndex() == static_cast<int>(PanelType::Rewards);
}

const ExplorationOptionConfig* ExplorationDetailPanel::SelectedOption() const {
    // With no options the index is still 0, and 0 >= 0 gives null, so callers must expect null for
    // an area without options.
    if (lastSelectedOptions_ < 0 || lastSelectedOptions_ >= static_cast<int>(options_.size())) return nullptr;
    return options_[static_cast<size_t>(lastSelectedOptions_)];
}

int ExplorationDetailPanel::ChosenSlots() const {
    const ExplorationOptionConfig* option = SelectedOption();
    // 0 without an option: every slot then draws as unavailable and the selection is trimmed to
    // nothing.
    return option ? option->slot : 0;
}

bool ExplorationDetailPanel::PickerShown() {
    GraphicSwitch* picker = GetSwitch(kPickerSwitch);
    return picker && picker->CurrentIndex() == 1;
}

bool ExplorationDetailPanel::HasCoupons() const {
    CurrencyManager* wallet = CurrencyManager::Instance();
    if (!wallet) return false;
    // Unlimited coupons count whatever the balance is, so a true result does not promise a
    // positive balance, nor even that there is one.
    if (wallet->adCouponUnlimited()) return true;
    auto balance = wallet->adCoupon();
    return balance && balance->Value().Sign() > 0;
}

// Wires the picker, the slot strip and the option list to their handlers, and the advert buttons
// to coupons and advert events. The watch on the coupon balance goes into lifetime_, which
// Teardown disposes; the others go into Disposable().
void ExplorationDetailPanel::Initialize() {
    ViewPanel::Initialize();
    engine::Ref<ExplorationDetailPanel> self(this);
    if (PlyfoldSelectList* picker = plyfoldSelectList.get()) {
        picker->Initialize();
        Disposable().Add(picker->SelectPlyfoldAsObservable().Subscribe([self](const std::pair<int, bool>& change) {
            if (self) self->OnSelectPlyfold(change.first, change.second);
        }));
    }
    if (UIElementCellContainer* slots = plyfoldContainer.get())
        Disposable().Add(slots->onCellSelected.Subscribe([self](int index) {
            if (self) self->OnSelectPlyfoldSlot(index);
        }));
    if (UIElementCellContainer* options = timeOptionContainer.get())
        Disposable().Add(options->onCellSelected.Subscribe([self](int index) {
            if (self) self->OnSelectDropDownItem(index);
        }));

    // The advert buttons follow the coupon balance and, without coupons, their adverts.
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        if (auto balance = wallet->adCoupon())
            lifetime_.Add(balance->Subscribe([self](const engine::BigInteger&) {
                if (self) self->ShowAdvertLooks();
            }));
    Disposable().Add(RewardedAdManager::didPreloadAsObservable().Subscribe([self](const RewardedAdManager::AdEventArgs& args) {
        // While there are coupons the buttons keep their coupon look, so a loaded advert changes
        // nothing. A bonus already taken keeps its doubled look as well.
        if (!self || self->HasCoupons()) return;
        if (args.PlacementId == kSpeedUpPlacement) self->SetSwitch(kAdReady, kSpeedUpSwitch);
        else if (args.PlacementId == kBonusPlacement && !self->gotDoubleRewards_) self->SetSwitch(kAdReady, kBonusSwitch);
    }));
    Disposable().Add(RewardedAdManager::didStartAsObservable().Subscribe([self](const RewardedAdManager::AdEventArgs& args) {
        if (!self) return;
        // The placement is asked again when an advert starts, because its readiness may have
        // changed with that start.
        RewardedAdManager* ads = RewardedAdManager::Instance();
        if (!self->HasCoupons()) {
            if (args.PlacementId == kSpeedUpPlacement)
                self->SetSwitch(ads && ads->IsPlacementAdReady(kSpeedUpPlacement) ? kAdReady : kAdNotReady, kSpeedUpSwitch);
            else if (args.PlacementId == kBonusPlacement)
                self->SetSwitch(ads && ads->IsPlacementAdReady(kBonusPlacement) ? kAdReady : kAdNotReady, kBonusSwitch);
            return;
        }
        if (args.PlacementId == kSpeedUpPlacement) self->SetSwitch(kAdCoupon, kSpeedUpSwitch);
        else if (args.PlacementId == kBonusPlacement) self->SetSwitch(kAdCoupon, kBonusSwitch);
        if (CurrencyManager* wallet = CurrencyManager::Instance())
            if (auto balance = wallet->adCoupon()) self->SetAdCouponValue(balance->Value());
    }));
}

void ExplorationDetailPanel::Teardown() {
    // The watch and the countdown end before the base class tears down, so neither can call into a
    // page that is half gone.
    lifetime_.Dispose();
    timerDisposable_.Dispose();
    ViewPanel::Teardown();
}

// Coupons come first, then an advert that is ready, then one that is not. Once the bonus is taken
// its switch is left alone, so the doubled look survives later balance changes.
void ExplorationDetailPanel::ShowAdvertLooks() {
    CurrencyManager* wallet = CurrencyManager::Instance();
    auto balance = wallet ? wallet->adCoupon() : nullptr;
    if (HasCoupons()) {
        SetSwitch(kAdCoupon, kSpeedUpSwitch);
        if (!gotDoubleRewards_) SetSwitch(kAdCoupon, kBonusSwitch);
        // The balance can be null here when coupons are unlimited; a default number stands in for
        // it.
        SetAdCouponValue(balance ? balance->Value() : engine::BigInteger());
        return;
    }
    RewardedAdManager* ads = RewardedAdManager::Instance();
    SetSwitch(ads && ads->IsPlacementAdReady(kSpeedUpPlacement) ? kAdReady : kAdNotReady, kSpeedUpSwitch);
    if (!gotDoubleRewards_) SetSwitch(ads && ads->IsPlacementAdReady(kBonusPlacement) ? kAdReady : kAdNotReady, kBonusSwitch);
}

void ExplorationDetailPanel::SetAdCouponValue(const engine::BigInteger& count) {
    const std::vector<engine::FormatArg> parameters{count.ToString()};
    const std::string text = "[adoupon] " + engine::FormatArgs(nullptr, LocalizationManager::Localize("conpon_use"), parameters);
    SetText(text, kSpeedUpCouponText);
    SetText(text, kBonusCouponText);
}

// Shows an area from scratch; null data means that it has no exploration record. The page keeps
// the address of config, which must therefore outlive its use here. It is also the way back from
// the rewards face, called with the page's own config and record.
void ExplorationDetailPanel::Setup(const ExplorationAreaConfig& config, std::shared_ptr<ExplorationData> data) {
    if (closeButton) closeButton->gameObject()->SetActive(true);
    SetSwitch(false, kPickerSwitch);
    // Must be cleared before ExplorationFinished can be called below, since that returns at once
    // while the flag is set.
    exploreFinished_ = false;
    currentData_ = std::move(data);
    targetConfig_ = &config;
    availableAnimalInstanceList_.clear();
    selectedAnimalInstanceList_.clear();
    options_.clear();
    // Kept in table order. The position in options_ is also the cell index in the option list and
    // the value of lastSelectedOptions_.
    for (const ExplorationOptionConfig& option : GameConfigManager::Instance().explorationOptionConfig)
        if (option.areaId == config.id) options_.push_back(&option);

    PlyfoldExplorationManager* manager = PlyfoldExplorationManager::Instance();
    for (const auto& [id, instance] : PlyfoldAnimalManager::animalInstances())
        if (instance && manager && manager->IsAnimalInstanceValidForExploration(*instance, config.id))
            availableAnimalInstanceList_.push_back(instance);

    // With a record its own option is selected. Without one it is the area's first option, or the
    // highest tier the manager names once the exploration tutorial is completed or passed.
    std::string optionId;
    if (currentData_) {
        optionId = currentData_->optionId;
        currentState_ = static_cast<int>(currentData_->state);
        // An id that no longer has an animal instance is left out, so the selection can be shorter
        // than the record's list.
        for (const std::string& id : currentData_->animalIds)
            if (const auto* found = PlyfoldAnimalManager::animalInstances().find(id)) selectedAnimalInstanceList_.push_back(*found);
    } else {
        if (!options_.empty()) optionId = options_.front()->id;
        TutorialManager* tutorials = TutorialManager::Instance();
        if (tutorials && tutorials->IsTutorialCompletedOrPassed(TutorialCheckpoint::Dynamic_Exploration) && manager)
            if (const ExplorationOptionConfig* highest = manager->GetHighestTierOptionForArea(config.id)) optionId = highest->id;
        currentState_ = 0;
    }
    SetSwitch(static_cast<int>(currentState_ == 1 ? PanelType::Exploring : PanelType::Choose), kPanelTypeSwitch);
    LocalizedTextExtensions::SetKeyText(GetText(kMainCaptionText), "exploration_start", {});

    if (currentData_ && currentData_->state == ExplorationState::Exploring) {
        // An exploration that ran out before the page opened goes straight to the finished face,
        // with no countdown started.
        if (manager && manager->IsExplorationFinished(currentData_->id)) {
            ExplorationFinished();
        } else {
            SetSwitch(static_cast<int>(PanelType::Exploring), kPanelTypeSwitch);
            SetTimer(currentData_->startTime, PlyfoldExplorationManager::FinishTime(*currentData_));
            SetSwitch(false, kMainActiveSwitch);
            SetupSpeedUpTimer();
        }
    } else {
        // Stops a countdown left from an area shown before; its end would otherwise mark this area
        // as finished. The main button goes off here, and UpdatePlyfoldSlots turns it on if the
        // selection already fills the slots.
        timerDisposable_.Dispose();
        SetSwitch(static_cast<int>(PanelType::Choose), kPanelTypeSwitch);
        SetSwitch(false, kMainActiveSwitch);
    }

    if (UIResourceManager* resources = UIResourceManager::Instance())
        if (auto set = resources->LoadExplorationAreaAssetSet(config.id)) SetIcon(set->icon(), kAreaIcon);
    SetText(LocalizationManager::Localize(config.displayName()), kNameText);
    // The order matters: this sets the selected option, whose slot count the next two calls read.
    // UpdatePlyfoldSlots also trims the selection before SetupPicker hands it to the picker.
    SetTimeOptions(optionId);
    UpdatePlyfoldSlots();
    SetupPicker();
    ShowAdvertLooks();
}

void ExplorationDetailPanel::SetupPicker() {
    if (PlyfoldSelectList* picker = plyfoldSelectList.get())
        picker->Setup(availableAnimalInstanceList_, selectedAnimalInstanceList_, ChosenSlots());
}

void ExplorationDetailPanel::SetupSpeedUpTimer() {
    CostButtonHelper* button = speedUpCostButtonHelper.get();
    if (!button || !currentData_ || !targetConfig_) return;
    // A default time means no speed-up yet and counts as 0, which puts the next allowed moment at
    // the interval itself, long past for a clock that counts from the epoch. With a last speed-up
    // at 1000 and an interval of 300, the next is due at 1300.
    const double last = currentData_->lastSpeedUpTime == engine::DateTime()
                            ? 0.0
                            : DateTimeExtensions::ToSecondsSinceEpoch(currentData_->lastSpeedUpTime);
    button->SetupAdTimer(kSpeedUpPlacement, NowSeconds(), last + targetConfig_->speedUpInterval);
}

void ExplorationDetailPanel::SetTimeOptions(const std::string& selectedOptionId) {
    // An empty or unknown id leaves the first option selected. The index must be stored before
    // Select at the end, or the echo of that call would be taken for a new choice.
    lastSelectedOptions_ = 0;
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->id == selectedOptionId) {
            lastSelectedOptions_ = static_cast<int>(i);
            break;
        }
    UIElementCellContainer* container = timeOptionContainer.get();
    if (!container) return;
    container->numberOfCell = static_cast<int>(options_.size());
    container->ReloadCell();
    container->ForeachCell([this](int i, UIElementCell* cell) {
        if (!cell || i >= static_cast<int>(options_.size())) return;
        const ExplorationOptionConfig& option = *options_[static_cast<size_t>(i)];
        cell->SetText(LocalizationManager::LocalizeTimeSpan(engine::TimeSpan::FromSeconds(option.duration), false), 0);
        // The switch is on for a locked option, hence the negation. The cell can still be tapped;
        // OnSelectDropDownItem turns the choice down.
        cell->SetSwitch(!ExplorationPanel::IsUnlocked(option.unlockId), 0);
    });
    // Heard back as a choice of the current option, which changes nothing.
    container->Select(lastSelectedOptions_);
}

// Brings the page in line with the selected option and selection; call it after either changes.
// Animals beyond the slot count are dropped from the end, so going from three slots to one keeps
// the first chosen.
void ExplorationDetailPanel::UpdatePlyfoldSlots() {
    const int n = ChosenSlots();
    // What each animal of the chosen option gains.
    if (const ExplorationOptionConfig* option = SelectedOption())
        LocalizedTextExtensions::SetParameters(GetText(kExpText), std::vector<engine::FormatArg>{option->exp});
    while (static_cast<int>(selectedAnimalInstanceList_.size()) > n) selectedAnimalInstanceList_.pop_back();
    SetPlyfoldSlots(n);
    // Only while choosing does the main button follow the selection, and it needs exactly n
    // animals. In other states it is left as Setup or ExplorationFinished set it.
    if (!currentData_ || currentData_->state == ExplorationState::Idle)
        SetSwitch(static_cast<int>(selectedAnimalInstanceList_.size()) == n, kMainActiveSwitch);
}

// Draws the fixed strip of kSlotCount cells. With n = 3 and one animal chosen, cell 0 is filled
// and moves next to 1, cell 1 is free and, while picking, marked as next, and cell 2 is plainly
// free. 1 < 3 then turns on the free-slot switch.
void ExplorationDetailPanel::SetPlyfoldSlots(int n) {
    UIElementCellContainer* container = plyfoldContainer.get();
    int next = 0;
    const bool picking = PickerShown();
    if (container) {
        container->numberOfCell = kSlotCount;
        container->ReloadCell();
        container->ForeachCell([&](int i, UIElementCell* cell) {
            if (!cell) return;
            if (i >= n) {
                // The marks are cleared too, because the same cell may have held an animal under
                // an option with more slots.
                cell->SetSwitch(0, kSlotRemoveSwitch);
                cell->SetSwitch(0, kSlotNextSwitch);
                cell->SetSwitch(kSlotUnavailable, kSlotStateSwitch);
                return;
            }
            if (i < static_cast<int>(selectedAnimalInstanceList_.size())) {
                const PlyfoldAnimalInstanceData& animal = *selectedAnimalInstanceList_[static_cast<size_t>(i)];
                cell->SetSwitch(0, kSlotNextSwitch);
                // Relies on the cells being visited in ascending order: after the last filled
                // cell, next is the index of the first free one.
                next = i + 1;
                cell->SetSwitch(kSlotFilled, kSlotStateSwitch);
                cell->SetIcon(PlyfoldSelectList::AnimalInstanceIcon(animal), 0);
                SetParameter(*cell, 0, LevelAt(animal.explorationExp));
                cell->SetSwitch(picking, kSlotRemoveSwitch);
                return;
            }
            cell->SetSwitch(0, kSlotRemoveSwitch);
            cell->SetSwitch(kSlotEmpty, kSlotStateSwitch);
            cell->SetSwitch(picking && i == next ? 1 : 0, kSlotNextSwitch);
        });
    }
    SetSwitch(next < n, kSlotFreeSwitch);
}

void ExplorationDetailPanel::OnSelectPlyfold(int cellIndex, bool selected) {
    PlyfoldSelectList* picker = plyfoldSelectList.get();
    // Null for an index the picker has no animal for, or when there is no picker; the tap is then
    // dropped.
    auto instance = picker ? picker->InstanceAt(cellIndex) : nullptr;
    if (!instance) return;
    auto at = std::find(selectedAnimalInstanceList_.begin(), selectedAnimalInstanceList_.end(), instance);
    // The find above keeps an animal from entering twice. With all slots taken, a further animal
    // is appended here and removed again by the trim in UpdatePlyfoldSlots.
    if (selected && at == selectedAnimalInstanceList_.end()) selectedAnimalInstanceList_.push_back(instance);
    if (!selected && at != selectedAnimalInstanceList_.end()) selectedAnimalInstanceList_.erase(at);
    UpdatePlyfoldSlots();
}

void ExplorationDetailPanel::OnSelectPlyfoldSlot(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= ChosenSlots() || slotIndex >= static_cast<int>(selectedAnimalInstanceList_.size())) return;
    // Later animals move up one slot, so the filled slots stay together at the front. The picker
    // must be set up again afterwards, as this change did not come from it and it would still mark
    // the animal as chosen.
    selectedAnimalInstanceList_.erase(selectedAnimalInstanceList_.begin() + slotIndex);
    UpdatePlyfoldSlots();
    SetupPicker();
}

void ExplorationDetailPanel::OnSelectDropDownItem(int idx) {
    // Also swallows the echo of the Select calls made by this page, which name the option already
    // selected.
    if (idx == lastSelectedOptions_ || idx < 0 || idx >= static_cast<int>(options_.size())) return;
    const ExplorationOptionConfig& option = *options_[static_cast<size_t>(idx)];
    if (!ExplorationPanel::IsUnlocked(option.unlockId)) {
        // The list has already moved to the locked option, so it is put back; lastSelectedOptions_
        // was not touched. The message is the unlock condition's description, or its bare id if
        // the table has no such record.
        if (UIElementCellContainer* container = timeOptionContainer.get()) container->Select(lastSelectedOptions_);
        const UnlockConditionConfig* condition = GameConfigManager::Instance().unlockConditionConfig[option.unlockId];
        if (PopupViewController* popups = Popups()) popups->ShowMessage(condition ? condition->desc() : option.unlockId);
        return;
    }
    lastSelectedOptions_ = idx;
    UpdatePlyfoldSlots();
    // The new option may allow a different number of animals, so the picker needs the new limit
    // and the trimmed selection.
    SetupPicker();
}

// Returns false only if the base class refuses the click. An index outside ButtonIndex, or a click
// before Setup has set an area, returns true without doing anything more.
bool ExplorationDetailPanel::OnPanelButtonClick(int btnIdx) {
    if (!ViewPanel::OnPanelButtonClick(btnIdx)) return false;
    if (btnIdx < 0 || btnIdx > static_cast<int>(ButtonIndex::DoubleRewards) || !targetConfig_) return true;
    const auto button = static_cast<ButtonIndex>(btnIdx);
    LogUIButtonEvent(Lower(std::string(engine::Enum::GetName(button))));
    const int c = static_cast<int>(selectedAnimalInstanceList_.size());
    const int n = ChosenSlots();
    UIElementCellContainer* slots = plyfoldContainer.get();
    switch (button) {
        case ButtonIndex::Main:
            // The main button has two uses, and the finished flag decides between them. It comes
            // first because a finished exploration usually has its slots filled too and would
            // otherwise be sent out as a new start.
            if (exploreFinished_) {
                Claim();
            } else if (c == n && SelectedOption()) {
                OnStartExploration.OnNext({targetConfig_, SelectedOption(), selectedAnimalInstanceList_});
            } else if (PopupViewController* popups = Popups()) {
                popups->ShowMessage("exploration_plyfold_not_enough_msg");
            }
            break;
        case ButtonIndex::SelectPlyfold:
        case ButtonIndex::SelectionDone: {
            const bool show = button == ButtonIndex::SelectPlyfold;
            SetSwitch(show, kPickerSwitch);
            if (!slots) break;
            // Cells follow the order of the selection, so index c is the first free slot; when c
            // equals n there is none to mark. Opening or closing the picker only flips these marks
            // and does not reload the cells.
            if (c < n)
                if (auto* cell = slots->GetCell<UIElementCell>(c)) cell->SetSwitch(show ? 1 : 0, kSlotNextSwitch);
            slots->ForeachCell([&](int i, UIElementCell* cell) {
                if (cell) cell->SetSwitch(show && i < c ? 1 : 0, kSlotRemoveSwitch);
            });
            break;
        }
        case ButtonIndex::Info: OnClickAreaRewardDetail.OnNext(targetConfig_); break;
        case ButtonIndex::SpeedUp: {
            engine::Ref<ExplorationDetailPanel> self(this);
            // A copy of the id, since the page may be set up for another area before the payment
            // is through.
            const std::string areaId = targetConfig_->id;
            PayVideo(kSpeedUpPlacement, [self, areaId] {
                PlyfoldExplorationManager* manager = PlyfoldExplorationManager::Instance();
                if (!self || !manager || !manager->SpeedUpExploration(areaId)) return;
                // The page may show another area by now; the speed-up stands either way.
                if (!self->targetConfig_ || self->targetConfig_->id != areaId || !self->currentData_) return;
                if (manager->IsExplorationFinished(areaId)) {
                    self->ExplorationFinished();
                    return;
                }
                // The running countdown holds the old finish time by value, so a new one is
                // started with the time read after the speed-up.
                self->SetTimer(self->currentData_->startTime, PlyfoldExplorationManager::FinishTime(*self->currentData_));
                self->SetupSpeedUpTimer();
            });
            break;
        }
        case ButtonIndex::RewardConfirm:
            if (IsShowingRewards()) Setup(*targetConfig_, currentData_);
            break;
        case ButtonIndex::DoubleRewards: {
            engine::Ref<ExplorationDetailPanel> self(this);
            PayVideo(kBonusPlacement, [self] {
                // Tested when the payment arrives, not when the button is tapped, so two payments
                // under way at once still give one bonus.
                if (self && !self->gotDoubleRewards_) self->GetExplorationBonus();
            });
            break;
        }
    }
    return true;
}

// Sends a video cost for the placement through the item manager and calls onPaid only on success;
// any other result ends silently. The task is not awaited, so onPaid runs later and must check for
// itself that its page still exists.
void ExplorationDetailPanel::PayVideo(const std::string& placement, std::function<void()> onPaid) {
    VirtualItemManager* items = VirtualItemManager::Instance();
    if (!items) return;
    VirtualItemCost cost;
    cost.virtualItemCostType = VirtualItemCostType::Video;
    cost.metadataId = placement;
    items->SubtractCost(cost, [onPaid = std::move(onPaid)](PurchaseResultMsg result) {
        if (result == PurchaseResultMsg::Succeeded && onPaid) onPaid();
    }).Forget();
}

void ExplorationDetailPanel::OnCloseButtonClick() {
    // On the rewards face, closing leads back to the area's page, as the confirm button does; only
    // the other faces really close.
    if (IsShowingRewards() && targetConfig_) {
        Setup(*targetConfig_, currentData_);
        return;
    }
    ViewPanel::OnCloseButtonClick();
}

void ExplorationDetailPanel::OnApplicationResumedWhileShowing() {
    // Time went on while the app was away, so the exploration may be over by now. If not, the
    // countdown is started afresh and the bar redrawn for the current moment.
    if (currentState_ != static_cast<int>(ExplorationState::Exploring) || !currentData_ || exploreFinished_) return;
    PlyfoldExplorationManager* manager = PlyfoldExplorationManager::Instance();
    if (manager && manager->IsExplorationFinished(currentData_->id)) ExplorationFinished();
    else SetTimer(currentData_->startTime, PlyfoldExplorationManager::FinishTime(*currentData_));
}

void ExplorationDetailPanel::SetTimer(engine::DateTime startTime, engine::DateTime finishTime) {
    NowSeconds();
    // Only one countdown may run; a second would go on reporting the finish time it was started
    // with.
    timerDisposable_.Dispose();
    const double total = (finishTime - startTime).TotalSeconds();
    // The time left is worked out from the finish time at each call instead of being counted down,
    // so late or missed ticks do not add up to an error.
    auto timeLeft = [finishTime] { return (finishTime - PlyfoldExplorationManager::now()).TotalSeconds(); };
    // Draws the current state at once, without waiting for the countdown's first report.
    UpdateTimer(total, timeLeft());
    engine::Ref<ExplorationDetailPanel> self(this);
    timerDisposable_ = Countdown::WholeSeconds(
        timeLeft,
        [self, total](double left) {
            // A tick after the finish would overwrite the finished caption with a time.
            if (self && !self->exploreFinished_) self->UpdateTimer(total, left);
        },
        [self] {
            if (self) self->ExplorationFinished();
        });
}

void ExplorationDetailPanel::UpdateTimer(double total, double timeLeft) {
    // The share that has passed, in percent: with 200 seconds in all and 50 left, 100 - 25 = 75. A
    // total of 0 or less counts as complete, which also avoids dividing by zero.
    SetSwitch(total > 0 ? 100 - static_cast<int>(timeLeft / total * 100.0) : 100, kTimerBarSwitch);
    SetText(LocalizationManager::LocalizeTimeSpan(engine::TimeSpan::FromSeconds(std::max(0.0, timeLeft)), true), kTimerText);
    SetSwitch(timeLeft <= 0, kTimeUpSwitch);
}

void ExplorationDetailPanel::ExplorationFinished() {
    // Setup, the countdown, a resume and a speed-up can each get here; the first call does the
    // work and the rest return until Setup clears the flag.
    if (exploreFinished_) return;
    exploreFinished_ = true;
    timerDisposable_.Dispose();
    SetSwitch(static_cast<int>(PanelType::Finished), kPanelTypeSwitch);
    LocalizedTextExtensions::SetKeyText(GetText(kMainCaptionText), "exploration_claim_rewards", {});
    SetSwitch(true, kMainActiveSwitch);
    SetText(LocalizationManager::Localize("explorationstate_finished"), kTimerText);
    SetSwitch(100, kTimerBarSwitch);
    SetSwitch(true, kTimeUpSwitch);
}

void ExplorationDetailPanel::Claim() {
    if (!targetConfig_) return;
    // Copied before the event, because a listener could set the page up for another area and so
    // change targetConfig_.
    const std::string areaId = targetConfig_->id;
    OnClaimRewards.OnNext(targetConfig_);
    PlyfoldExplorationManager* manager = PlyfoldExplorationManager::Instance();
    std::vector<VirtualItem> rewards = manager ? manager->CollectReward(areaId) : std::vector<VirtualItem>{};
    // Saved before the reveal starts, so the claim does not depend on the animation being watched
    // to its end.
    GameSaveManager::Instance().Save();
    ShowRewards(rewards);
    engine::Log::Info("OnClaimRewards id: " + areaId);
}

void ExplorationDetailPanel::ShowRewards(const std::vector<VirtualItem>& rewards) {
    // Kept beyond the reveal, since GetExplorationBonus works out its grant and its cell indices
    // from this list.
    lastExplorationReward_ = rewards;
    // Has to be reset before ShowAdvertLooks below, which otherwise leaves the bonus button in the
    // doubled look of an earlier claim.
    gotDoubleRewards_ = false;
    if (RewardedAdManager* ads = RewardedAdManager::Instance()) ads->PreloadAd(kBonusPlacement);
    SetSwitch(static_cast<int>(PanelType::Rewards), kPanelTypeSwitch);
    const ExplorationOptionConfig* option = SelectedOption();
    const int gained = option ? option->exp : 0;
    LocalizedTextExtensions::SetParameters(GetText(kExpText), std::vector<engine::FormatArg>{gained});
    // Both cell strips must be filled before the animation starts, because it fetches its cells
    // from them and moves on from the values set here.
    SetPlyfoldExp(gained);
    SetExplorationRewards();
    if (AdButtonControl* button = doubleRewardsAdButtonControl.get()) button->Setup(kBonusPlacement, true);
    ShowAdvertLooks();
    PlayRewardAnimation(gained).Forget();
}

float ExplorationDetailPanel::Eased(float value) const {
    // The bar eases out: quick at first, settling at its value.
    const float t = std::clamp(value, 0.0f, 1.0f);
    // Half way gives 1 - 0.5 * 0.5 = 0.75, while 0 and 1 stay as they are. The resting bar and the
    // growing bar both use this curve, so the bar does not jump when the growth begins.
    return 1.0f - (1.0f - t) * (1.0f - t);
}

void ExplorationDetailPanel::SetPlyfoldExp(int gained) {
    UIElementCellContainer* container = plyfoldExpContainer.get();
    if (!container) return;
    const auto* levels = LevelTable();
    const int last = levels ? static_cast<int>(levels->exp.size()) - 1 : 0;
    const bool picking = PickerShown();
    container->numberOfCell = static_cast<int>(selectedAnimalInstanceList_.size());
    container->ReloadCell();
    container->ForeachCell([&](int i, UIElementCell* cell) {
        if (!cell || i >= static_cast<int>(selectedAnimalInstanceList_.size())) return;
        const PlyfoldAnimalInstanceData& animal = *selectedAnimalInstanceList_[static_cast<size_t>(i)];
        // The animals are taken to hold their new experience already, so the gain is subtracted to
        // get the starting point: 120 now with 20 gained starts at 100.
        const int before = animal.explorationExp - gained;
        cell->SetIcon(PlyfoldSelectList::AnimalInstanceIcon(animal), 0);
        if (engine::Image* bar = cell->GetImage(kExpBarImage)) bar->set_fillAmount(Eased(InterpAt(before)));
        const int level = LevelAt(before);
        // The last table entry is the top level. With five entries last is 4, so level 3 shows its
        // number and level 4 the word for the maximum.
        if (level < last) SetParameter(*cell, 0, level);
        else SetParameter(*cell, 0, "." + LocalizationManager::Localize("max"));
        SetParameter(*cell, 1, gained);
        cell->SetSwitch(false, kExpGrowingSwitch);
        cell->SetSwitch(picking, kExpActiveSwitch);
    });
}

void ExplorationDetailPanel::SetExplorationRewards() {
    UIElementCellContainer* container = rewardCellContainer.get();
    if (!container) return;
    container->numberOfCell = static_cast<int>(lastExplorationReward_.size());
    container->ReloadCell();
    UIResourceManager* resources = UIResourceManager::Instance();
    container->ForeachCell([&](int i, UIElementCell* cell) {
        if (!cell || i >= static_cast<int>(lastExplorationReward_.size())) return;
        const VirtualItem& item = lastExplorationReward_[static_cast<size_t>(i)];
        if (resources) cell->SetIcon(resources->GetVirtualItemIcon(item.type, item.metadataString), 0);
        cell->SetText(NumberUtil::ToFriendlyString(item.quantity), 0);
        // Stays covered until PlayRewardAnimation turns the cells over one after the other.
        cell->SetSwitch(0, kRevealedSwitch);
    });
}

void ExplorationDetailPanel::Play(const std::string& sound) {
    if (PlaySFX* sfx = playSFX.get()) sfx->Play(sound, true);
}

void ExplorationDetailPanel::Confetti(UIElementCell* cell) {
    engine::Image* icon = cell ? cell->GetImage(0) : nullptr;
    // Without a cell or an icon the effect plays at the origin.
    if (VisualEffectViewController* effects = VisualEffectViewController::Instance())
        effects->PlayConfettiEffect(icon ? icon->transform().position() : glm::vec3(0.0f));
}

void ExplorationDetailPanel::ShowDoubleRewardsButton(bool show) { ToggleShowPanelButton(static_cast<int>(ButtonIndex::DoubleRewards), show); }

// First plays the experience bars as one sequence, then reveals the rewards one by one. The page
// can be destroyed during any wait, so self is tested after each co_await before a member is
// touched.
engine::Task<void> ExplorationDetailPanel::PlayRewardAnimation(int gained) {
    engine::Ref<ExplorationDetailPanel> self(this);
    revealing_ = true;
    // The confirm, bonus and close buttons stay off until the last reward is revealed, which keeps
    // them from changing the page in the middle of the reveal.
    SetSwitch(false, kConfirmActiveSwitch);
    ShowDoubleRewardsButton(false);
    if (closeButton) closeButton->gameObject()->SetActive(false);

    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetTarget(this);
    sequence.AppendInterval(0.2);
    const auto* levels = LevelTable();
    const int levelCount = levels ? static_cast<int>(levels->exp.size()) : 0;
    if (UIElementCellContainer* container = plyfoldExpContainer.get()) {
        for (int i = 0; i < static_cast<int>(selectedAnimalInstanceList_.size()); ++i) {
            auto* cell = container->GetCell<UIElementCell>(i);
            if (!cell) continue;
            engine::Ref<UIElementCell> cellRef(cell);
            const int after = selectedAnimalInstanceList_[static_cast<size_t>(i)]->explorationExp;
            const int before = after - gained;
            const int level0 = LevelAt(before);
            // An animal already at the top level before the claim has no bar to grow and gets only
            // the closing callback below.
            if (level0 < levelCount - 1) {
                // These callbacks run long after the loop has ended, so they capture by value and
                // hold the cell by Ref.
                sequence.AppendCallback([cellRef] {
                    if (!cellRef) return;
                    cellRef->SetSwitch(true, kExpGrowingSwitch);
                    cellRef->SetSwitch(true, kExpActiveSwitch);
                });
                sequence.AppendInterval(0.2);
                const float from = InterpAt(before);
                const int newLevel = LevelAt(after);
                const float to = InterpAt(after);
                auto bar = [self, cellRef](float from_, float to_, double seconds) {
                    // The getter and the setter share this number, and it lives as long as the
                    // tween's callbacks do, well past the return of this lambda.
                    auto value = std::make_shared<float>(from_);
                    return engine::Tweens::To<float>(
                        [value] { return *value; },
                        [self, cellRef, value](const float& v) {
                            *value = v;
                            engine::Image* image = cellRef ? cellRef->GetImage(kExpBarImage) : nullptr;
                            if (self && image) image->set_fillAmount(self->Eased(v));
                        },
                        to_, seconds);
                };
                // On a level-up the bar fills, the new level is written, and the bar grows again
                // from empty. Going from 0.6 in level 2 to 0.3 in level 4 plays 0.6 to 1, writes
                // 4, then plays 0 to 0.3: one fill however many levels were gained.
                if (level0 < newLevel) {
                    sequence.AppendCallback([self] {
                        if (self) self->Play("meter");
                    });
                    sequence.Append(bar(from, 1.0f, 0.2));
                    sequence.AppendCallback([self, cellRef, newLevel] {
                        if (!self || !cellRef) return;
                        self->Play("levelup");
                        SetParameter(*cellRef, 0, newLevel);
                        self->Confetti(cellRef.get());
                    });
                    sequence.AppendInterval(0.2);
                    sequence.AppendCallback([self] {
                        if (self) self->Play("meter");
                    });
                    sequence.Append(bar(0.0f, to, 0.2));
                } else {
                    sequence.AppendCallback([self] {
                        if (self) self->Play("meter");
                    });
                    // 0.4 seconds, the same bar time as the two halves of 0.2 on a level-up.
                    sequence.Append(bar(from, to, 0.4));
                }
            }
            sequence.AppendCallback([cellRef] {
                if (cellRef) cellRef->SetSwitch(false, kExpActiveSwitch);
            });
        }
    }
    sequence.AppendInterval(0.4);
    co_await Played(sequence);
    if (!self) co_return;

    // A copy, because the waits below let other code run that could replace the member while item
    // still refers into the list.
    const std::vector<VirtualItem> rewards = lastExplorationReward_;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const VirtualItem& item = rewards[i];
        if (item.type == VirtualItemType::PaintTool) {
            const CollectableConfig* collectable = GameConfigManager::Instance().collectableConfig[item.metadataString];
            PopupViewController* popups = Popups();
            ViewPanel* page = popups && popups->genericView() ? popups->genericView()->GetPanel(PopupView::COLLECTION_DETAIL) : nullptr;
            // Without a record, a model to show or the detail page, the piece is simply revealed
            // in its cell like any other reward.
            if (collectable && PlyfoldCollectableManager::ShouldShow3DModel(collectable) && page) {
                // The found piece is shown on its own page; the reveal goes on once it is closed.
                engine::TaskCompletionSource<> closed;
                // Subscribed before the page opens, so its closing cannot be missed; the await
                // below would otherwise never end.
                auto subscription = page->ViewTweenSubject.Subscribe([closed](ViewTweenEventEnum event) mutable {
                    if (event == ViewTweenEventEnum::OnTweenHideComplete) closed.TrySetResult();
                });
                // Filled before GoTo, so the page opens with the right piece on it.
                if (auto* detail = dynamic_cast<CollectionDetailPopupPanel*>(page)) detail->Setup(*collectable);
                popups->GoTo(PopupView::COLLECTION_DETAIL, false);
                co_await closed.GetTask();
                // Disposed before the test of self, so the watch on the other page also ends when
                // this page is gone.
                subscription.Dispose();
                if (!self) co_return;
            }
        }
        // Looked up anew for each reward, since the cells may have been reloaded during a wait.
        UIElementCellContainer* container = rewardCellContainer.get();
        UIElementCell* cell = container ? container->GetCell<UIElementCell>(static_cast<int>(i)) : nullptr;
        if (cell) cell->SetSwitch(1, kRevealedSwitch);
        Play("rewards");
        Confetti(cell);
        // Spaces the reveals, so three rewards take about 1.2 seconds plus the time any detail
        // page stays open.
        co_await engine::Delay(0.4);
        if (!self) co_return;
    }
    ShowDoubleRewardsButton(true);
    SetSwitch(true, kConfirmActiveSwitch);
    if (closeButton) closeButton->gameObject()->SetActive(true);
    revealing_ = false;
}

// Grants the coins and hearts of the last claim a second time and animates their new totals. For
// 50 coins and a paint tool, the grant is 50 coins, the coin cell changes to 100 and the paint
// tool's cell stays as it is.
void ExplorationDetailPanel::GetExplorationBonus() {
    // Set before anything else, so a second payment finds it set and ShowAdvertLooks no longer
    // replaces the doubled look.
    gotDoubleRewards_ = true;
    SetSwitch(kDoubled, kBonusSwitch);
    ShowDoubleRewardsButton(false);
    engine::Ref<ExplorationDetailPanel> self(this);
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetTarget(this);
    sequence.AppendInterval(0.2);
    std::vector<VirtualItem> grant;
    for (size_t i = 0; i < lastExplorationReward_.size(); ++i) {
        const VirtualItem& item = lastExplorationReward_[i];
        if (item.type != VirtualItemType::Currency || (item.metadataString != "COIN" && item.metadataString != "HEART")) continue;
        // Only the single quantity is granted, as the claim already gave the first share; the
        // doubled number below is for the label alone.
        grant.push_back(item);
        const engine::BigInteger twice = item.quantity + item.quantity;
        // The position in the full reward list, which is the cell's index; the position in grant
        // would be wrong once a reward has been skipped.
        const int index = static_cast<int>(i);
        sequence.AppendCallback([self, index, twice] {
            if (!self) return;
            UIElementCellContainer* container = self->rewardCellContainer.get();
            UIElementCell* cell = container ? container->GetCell<UIElementCell>(index) : nullptr;
            if (cell) cell->SetText(NumberUtil::ToFriendlyString(twice), 0);
            self->Play("rewards");
            self->Confetti(cell);
        });
        sequence.AppendInterval(0.2);
    }
    sequence.Play();
    // Granted at once and not from the animation's callbacks, so closing the page early does not
    // cost the player the bonus.
    if (VirtualItemManager* items = VirtualItemManager::Instance()) items->UseVirtualItems(grant);
}

}  // namespace plyfold
