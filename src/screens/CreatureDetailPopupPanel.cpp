/*
 * Fills the detail page for one animal kind and turns its button presses into events. Setup reads
 * the roster, cost and config, pushes the results into numbered text and switch slots, and stores
 * the kind's id last. The press handler added in the constructor looks the kind up by that id,
 * publishes it with the button, and runs Setup again where the counts may have changed. The studio
 * borrows placement settings that the page owns, so hiding the page stops the studio before
 * letting them go.
 */
#include "screens/CreatureDetailPopupPanel.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/bundles/AssetBundleManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/GameFormula.h"
#include "economy/UnlockConditionManager.h"
#include "economy/VirtualItemCost.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/NumberUtil.h"
#include "modes/StudioPortrait.h"
#include "painting/PlyfoldCustomizationIconRenderSettings.h"
#include "screens/AnimalPageUtils.h"
#include "ui/FillImageSwitch.h"
#include "ui/GraphicSwitchCombo.h"

#include <cctype>

namespace plyfold {
namespace {

std::string Lower(std::string text) {
    // tolower is defined only for unsigned char values and EOF, so a char that may be negative is
    // converted first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

CreatureDetailPopupPanel::CreatureDetailPopupPanel() {
    // The page's own event serves pointer and scripted presses; it goes with the page.
    onClickButton.Add([this](int index) {
        // The range check comes before the cast, so only 0 (Main) to 5 (Locked) reach GetName and
        // the subscribers.
        if (index < 0 || index > static_cast<int>(ButtonIndex::Locked)) return;
        const auto button = static_cast<ButtonIndex>(index);
        LogUIButtonEvent(Lower(std::string(engine::Enum::GetName(button))));
        // A press for which no config is found has been logged by now but is not published.
        const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[configId_];
        if (!config) return;
        clickDetailButton_.OnNext({config, button});
        // The world now shows one more or one fewer: the counts and buttons follow.
        if (button == ButtonIndex::Activate || button == ButtonIndex::Deactivate) Setup(*config);
    });
}

engine::Sequence CreatureDetailPopupPanel::Show(bool isShow, bool callEvent) {
    if (!isShow) {
        if (StudioPortrait* studio = portrait.get()) studio->Hide();
        // The studio was handed a raw pointer to these settings, so they are released only after
        // Hide.
        placement_.reset();
    }
    return ViewPanel::Show(isShow, callEvent);
}

// An early return leaves the studio and placement_ as they were, and Setup still fills the rest of
// the page.
void CreatureDetailPopupPanel::ShowPortrait(const PlyfoldAnimalConfig& config) {
    StudioPortrait* studio = portrait.get();
    PlyfoldAnimalController* animals = PlyfoldAnimalController::Exists() ? PlyfoldAnimalController::Instance() : nullptr;
    if (!studio || !animals) return;
    engine::GameObject* model = animals->LoadPlyfoldModel(config);
    if (!model) return;
    // Without its placement the model stands at the studio's origin.
    placement_ = AssetBundleManager::Instance().LoadAsset<PlyfoldCustomizationIconRenderSettings>(
        std::string(PlyfoldCustomizationIconRenderSettings::kPathPrefix) + config.iconRenderId());
    studio->Show(model, placement_.get(), StudioPortrait::kAnimalDetailSize, StudioPortrait::Motion::Orbit);
}

void CreatureDetailPopupPanel::ShowButton(ButtonIndex index, bool shown) {
    const auto i = static_cast<size_t>(index);
    if (i < panelButtons.size() && panelButtons[i]) panelButtons[i]->gameObject()->SetActive(shown);
}

// Changes only the graphics; the button object stays active, unlike with ShowButton.
void CreatureDetailPopupPanel::SetButtonLook(ButtonIndex index, bool on) {
    const auto i = static_cast<size_t>(index);
    if (i >= panelButtons.size() || !panelButtons[i]) return;
    if (auto* look = panelButtons[i]->gameObject()->GetComponent<GraphicSwitchCombo>()) look->Switch(on);
}

void CreatureDetailPopupPanel::Setup(const PlyfoldAnimalConfig& config) {
    ++setupCount_;
    PlyfoldAnimalManager* roster = PlyfoldAnimalManager::Instance();
    if (!roster) return;
    const PlyfoldAnimalType type = config.type;
    const bool creatable = roster->CheckUnlockCondition(config.id, true);
    auto* found = PlyfoldAnimalManager::animals().Find(config.id);
    // Copying the shared pointer keeps the data alive through this call even if the roster drops
    // its entry.
    const std::shared_ptr<PlyfoldAnimalData> owned = found ? *found : nullptr;
    VirtualItemCost cost;
    const bool affordable = roster->CheckCost(config.id, cost);
    const int active = owned ? roster->GetAnimalActiveCount(config.id) : 0;
    const int count = roster->GetAnimalCountById(config.id);
    const int max = roster->GetAnimalMaxCount(config.id);

    ShowPortrait(config);

    SetText(config.displayName(), 2);
    SetText(AnimalPageUtils::Fraction(count, max), 4);
    // Defaults for slots that the cases below may override; without them a page reused for another
    // kind would keep the last one's caption and switches.
    SetText("create", 0);
    SetSwitch(true, 7);
    SetSwitch(static_cast<int>(type) - 1, 2);
    SetSwitch(false, 3);
    engine::Text* levelText = GetText(5);
    auto showLevel = [levelText](bool shown) {
        if (levelText) levelText->gameObject()->SetActive(shown);
    };

    switch (type) {
        case PlyfoldAnimalType::Normal:
        case PlyfoldAnimalType::Special: {
            std::string requirement;
            if (!creatable && UnlockConditionManager::Exists())
                requirement = UnlockConditionManager::Instance()->GetUnlockConditionDesc(config.unlockId).value_or("");
            SetText(creatable ? config.effectId : requirement, 3);
            SetSwitch(owned != nullptr || creatable, 4);
            SetSwitch(creatable && affordable, 0);
            showLevel(false);
            SetSwitch(count >= max, 5);
            // A zero price with no animal to merge turns switch 7 off. Below, a merge cost of 3
            // animals reads "x3", while other costs show the currency amount.
            if (cost.currencyCost.value == engine::BigInteger(0) && !cost.Has(VirtualItemCostType::Animal)) SetSwitch(false, 7);
            SetText(cost.Has(VirtualItemCostType::Animal) ? "x" + std::to_string(cost.animalMergeCost.count)
                                                          : NumberUtil::ToFriendlyString(cost.currencyCost.value),
                    1);
            break;
        }
        case PlyfoldAnimalType::Event:
            SetSwitch(owned != nullptr, 4);
            SetText(config.desc(), 3);
            showLevel(false);
            SetSwitch(count >= max, 5);
            break;
        case PlyfoldAnimalType::Gacha: {
            // An animal not yet owned counts as level 0, so the same formula gives the card price
            // of getting it.
            const int level = owned ? owned->level.Value() : 0;
            const int have = AnimalPageUtils::CardsHeld(config);
            const int price = GameFormula::PlyfoldAnimal::CalculateGachaAnimalUpgradeCost(level);
            SetSwitch(have < price, 3);
            if (have < price) {
                SetText(AnimalPageUtils::Fraction(have, price), 6);
                if (auto* bar = dynamic_cast<FillImageSwitch*>(GetSwitch(6))) {
                    // With 3 cards held of 10 needed, the bar gets 10 steps and stands at 3; the
                    // maximum goes in first so the step is measured against this kind's price.
                    bar->SetMaxStep(price);
                    bar->Switch(have);
                }
            } else {
                SetText(AnimalPageUtils::Fraction(have, price), 1);
            }
            SetSwitch(owned != nullptr || have >= price, 4);
            SetText(config.effectId, 3);
            // An owned animal still at level 0 keeps the "create" caption.
            if (owned && level > 0) {
                SetText("level_up", 0);
                showLevel(true);
                AnimalPageUtils::SetParameter(levelText, std::to_string(level));
            } else {
                showLevel(false);
            }
            SetSwitch(have >= price, 0);
            SetSwitch(level >= AnimalPageUtils::LevelCount(config), 5);
            break;
        }
        default: break;
    }

    ShowButton(ButtonIndex::Main, type != PlyfoldAnimalType::Event);
    ShowButton(ButtonIndex::Info, type == PlyfoldAnimalType::Gacha);
    ShowButton(ButtonIndex::Locate, active > 0);
    // With 3 owned and 1 active both looks are on; with all 3 active Activate goes off, and with
    // none active Deactivate goes off and Locate is hidden.
    SetButtonLook(ButtonIndex::Deactivate, active > 0);
    SetButtonLook(ButtonIndex::Activate, active < count);
    SetSwitch(max == AnimalPageUtils::kNoLimit, 8);
    // Not reached when the roster is missing, so presses then still refer to the kind last filled
    // in.
    configId_ = config.id;
}

}  // namespace plyfold
