/*
 * Fills the page for one animal from the roster and the save, and turns button presses into either
 * a flip of the toggle or an event carrying the animal's config. The constructor wires the
 * presses, Initialize subscribes to the toggle, and Setup can run again to show another animal. A
 * toggle press goes through switch 0, whose event calls ToggleSpawnAnimation, where the save is
 * written. Making another animal is left to the subscribers of the create event.
 */
#include "screens/AnimalSpawnedPopupPanel.h"

#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/VirtualItemCost.h"
#include "foundation/NumberUtil.h"
#include "screens/AnimalPageUtils.h"
#include "screens/PopupViewController.h"
#include "ui/GraphicSwitch.h"
#include "ui/ViewManager.h"

namespace plyfold {
namespace {

bool SavedSpawnAnimation() {
    // Without a loaded save the presentation counts as on.
    GameSaveManager& saves = GameSaveManager::Instance();
    return !saves.gameSave || saves.gameSave->commonSettingData.playAddAnimalAnimation;
}

}  // namespace

AnimalSpawnedPopupPanel::AnimalSpawnedPopupPanel() {
    // The page's own event serves pointer and scripted presses; it goes with the page.
    onClickButton.Add([this](int index) {
        if (index == kToggleButton) {
            // Index 0 turns to on, a higher one to off. Saving is not done here but follows from
            // the switch event subscribed in Initialize.
            if (GraphicSwitch* toggle = GetSwitch(0)) toggle->Switch(toggle->CurrentIndex() == 0);
            return;
        }
        if (index != 0) return;
        if (const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[configId_])
            createButton_.OnNext(config);
    });
}

void AnimalSpawnedPopupPanel::Initialize() {
    if (Initialized()) return;
    ViewPanel::Initialize();
    spawnAnimation_ = SavedSpawnAnimation();
    if (GraphicSwitch* toggle = GetSwitch(0)) {
        // Set before the subscription below exists, so placing the toggle at its saved state is
        // not handled as a change by the player.
        toggle->Switch(spawnAnimation_);
        engine::Ref<AnimalSpawnedPopupPanel> self(this);
        Disposable().Add(toggle->onSwitch.Subscribe([self](int index) {
            if (self) self->ToggleSpawnAnimation(index > 0);
        }));
    }
}

void AnimalSpawnedPopupPanel::Setup(const PlyfoldAnimalConfig& config, const std::string& messageKey) {
    configId_ = config.id;
    tipsShown_ = false;
    SetIcon(AnimalPageUtils::Icon(config), 0);
    SetText(config.displayName(), 0);
    SetText(config.desc(), 1);
    SetText(messageKey, 2);
    if (PlyfoldAnimalManager* roster = PlyfoldAnimalManager::Instance()) {
        VirtualItemCost price;
        // CheckCost also fills in the price, which text 4 reads further down.
        const bool affordable = roster->CheckCost(config.id, price);
        const int count = roster->GetAnimalCountById(config.id);
        const int max = roster->GetAnimalMaxCount(config.id);
        SetSwitch(max == AnimalPageUtils::kNoLimit, 4);
        SetText(AnimalPageUtils::Fraction(count, max), 5);
        if (config.type == PlyfoldAnimalType::Normal || config.type == PlyfoldAnimalType::Special) {
            SetSwitch(affordable, 1);
            SetText(NumberUtil::ToFriendlyString(price.currencyCost.value), 4);
            // Switches 2 and 3 are opposites: with 3 of 5 owned switch 2 is on, with 5 of 5 switch
            // 3. Other kinds turn both off.
            SetSwitch(count < max, 2);
            SetSwitch(count >= max, 3);
        } else {
            SetSwitch(false, 2);
            SetSwitch(false, 3);
        }
    }
    spawnAnimation_ = SavedSpawnAnimation();
    // Compared first, so a toggle that already shows the saved state is not switched again.
    if (GraphicSwitch* toggle = GetSwitch(0); toggle && (toggle->CurrentIndex() >= 1) != spawnAnimation_)
        toggle->Switch(spawnAnimation_);
}

void AnimalSpawnedPopupPanel::ToggleSpawnAnimation(bool value) {
    spawnAnimation_ = value;
    GameSaveManager& saves = GameSaveManager::Instance();
    // The panel's own switching passes the saved value and ends here, so opening the page neither
    // logs nor explains anything.
    if (!saves.gameSave || value == saves.gameSave->commonSettingData.playAddAnimalAnimation) return;
    saves.gameSave->commonSettingData.playAddAnimalAnimation = value;
    LogUIButtonEvent(std::string("ChangeSpawn_") + (value ? "True" : "False") + "_popup");
    // Setup clears the flag, so the explanation can appear again at the next showing.
    if (value || tipsShown_) return;
    tipsShown_ = true;
    if (ViewManager::Exists())
        if (PopupViewController* popups = ViewManager::Instance()->GetPopupViewController())
            popups->ShowMsgPopup(PopupViewController::MsgPopupType::Message, "tips_spawn_animation", nullptr, false);
}

}  // namespace plyfold
