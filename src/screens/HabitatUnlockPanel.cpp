/*
 * Keeps an unlock button and an add-animal button over points of the world. The two Setup
 * overloads pick the mode: one stores a habitat id and fills in icons and price, the other clears
 * them and hides the unlock button. Both end in UpdatePosition, which projects the stored targets
 * to the screen only while the panel is showing, and HandleCanvasGroup repeats that when
 * visibility changes. Unlock and animal clicks go out to subscribers, while the pointer button
 * moves the camera itself.
 */
#include "screens/HabitatUnlockPanel.h"

#include "app/GameAssetSet.h"
#include "app/UIResourceManager.h"
#include "camera/CameraControl.h"
#include "camera/SelectionControl.h"
#include "data/config/GameConfigManager.h"
#include "economy/Currency.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "foundation/NumberUtil.h"
#include "screens/ButtonPulse.h"
#include "ui/TweenAnimation.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/config/HabitatConfig.h"

namespace plyfold {
namespace {

constexpr const char* kAnimalTutorial = "SpawnAnimal01";
constexpr int kAnimalButton = static_cast<int>(HabitatUnlockPanel::ButtonIndex::Animal);

// Projects the target's world position to the screen and drops the depth. If the anchor, the
// target or the selection control is missing, the anchor stays where it was.
void PlaceAt(engine::RectTransform* anchor, const engine::GameObject* target) {
    if (!anchor || !target) return;
    SelectionControl* selection = SelectionControl::Instance();
    if (!selection) return;
    const glm::vec3 screen = selection->WorldToScreenPoint(target->transform().position());
    anchor->transform().set_position({screen.x, screen.y, 0});
}

}  // namespace

// Looked up by id on each call instead of keeping a pointer; an empty id gives null, which is how
// the mode without a habitat is recognised.
const HabitatConfig* HabitatUnlockPanel::habitatConfig() const {
    return habitatId_.empty() ? nullptr : GameConfigManager::Instance().habitatConfig[habitatId_];
}

void HabitatUnlockPanel::Setup(const HabitatConfig& habitat, engine::Transform* island, engine::Transform* animalPoint) {
    // Set first, because showing the unlock button below also refreshes the cost, and that reads
    // the habitat through this id.
    habitatId_ = habitat.id;
    // Icons come from the running game's resource manager; a world without one (a test of the
    // world alone) shows the marker without them.
    std::shared_ptr<GameAssetSet> set;
    if (auto* resources = UIResourceManager::Exists() ? UIResourceManager::Instance() : nullptr)
        set = resources->LoadHabitatAssetSet(habitat.assetId());
    // Without them the icon slots are emptied, which hides them rather than leaving blank images.
    SetIcon(set ? set->icon() : nullptr, 0);
    SetIcon(set ? set->Get<engine::Sprite>("plyfoldIcon") : nullptr, 1);
    SetIcon(set ? set->icon() : nullptr, 2);
    // The plain config price serves as a fallback: UpdateCost writes the same slot again when the
    // habitat manager exists.
    SetText(NumberUtil::ToFriendlyString(habitat.unlockCost.Value()), 0);
    targetHabitat_ = island ? island->gameObject() : nullptr;
    ShowUnlockHabitatButton(true);
    animalCreatePoint_ = animalPoint ? animalPoint->gameObject() : nullptr;
    UpdatePosition();
}

void HabitatUnlockPanel::Setup(engine::Transform* animalPoint) {
    // Cleared before the button is hidden, so the cost refresh in that call finds no habitat and
    // returns at once.
    habitatId_.clear();
    // No habitat: its icon slots stay empty, which hides them (the add-animal button's habitat
    // icon among them) instead of leaving blank images on the button.
    for (int slot = 0; slot < 3; ++slot) SetIcon(nullptr, slot);
    ShowUnlockHabitatButton(false);
    animalCreatePoint_ = animalPoint ? animalPoint->gameObject() : nullptr;
    UpdatePosition();
}

// Drops the island alone. The unlock anchor then stops following it and the pointer button has
// nowhere to move the camera, while the habitat id and the animal point remain.
void HabitatUnlockPanel::Reset() { targetHabitat_ = nullptr; }

void HabitatUnlockPanel::ShowUnlockHabitatButton(bool show) {
    unlockButtonShown_ = show;
    const int unlock = static_cast<int>(ButtonIndex::Unlock);
    // The button list may be shorter than the enum or hold an empty entry, so both are tested
    // before use.
    if (unlock < static_cast<int>(panelButtons.size()))
        if (engine::Button* button = panelButtons[static_cast<size_t>(unlock)].get()) button->gameObject()->SetActive(show);
    UpdateCost();
}

void HabitatUnlockPanel::UpdateCost() {
    const HabitatConfig* config = habitatConfig();
    auto* habitats = PlyfoldHabitatManager::Instance();
    if (!config || !habitats) return;
    Currency cost;
    const bool affordable = habitats->CheckUnlockHabitatCost(config->id, cost);
    SetSwitch(affordable, kUnlockEnableSwitch);
    SetText(NumberUtil::ToFriendlyString(cost.value), 0);
}

void HabitatUnlockPanel::UpdatePosition() {
    // Hidden panels are not moved; the call from HandleCanvasGroup catches up when the panel is
    // shown.
    if (!IsShowing()) return;
    PlaceAt(anchorTransform.get(), targetHabitat_.get());
    PlaceAt(animalPointAnchorTransform.get(), animalCreatePoint_.get());
}

// Places the unlock anchor directly, even while hidden. The overload without arguments overrides
// this at its next run if an island is set.
void HabitatUnlockPanel::UpdatePosition(const glm::vec2& screenPosition) {
    if (engine::RectTransform* anchor = anchorTransform.get())
        anchor->transform().set_position({screenPosition.x, screenPosition.y, 0});
}

glm::vec2 HabitatUnlockPanel::GetAnchorPosition() const {
    const engine::RectTransform* anchor = anchorTransform.get();
    if (!anchor) return glm::vec2(0);
    const glm::vec3 p = anchor->transform().position();
    return {p.x, p.y};
}

void HabitatUnlockPanel::PlayAnimalButtonTween() {
    engine::Button* button = kAnimalButton < static_cast<int>(panelButtons.size()) ? panelButtons[kAnimalButton].get() : nullptr;
    ButtonPulse::Start(animalBtnTween_, button, kAnimalTutorial);
}

// Passes the same tween, button and tutorial name as the start, so the two calls must be changed
// together.
void HabitatUnlockPanel::StopAnimalButtonTween() {
    engine::Button* button = kAnimalButton < static_cast<int>(panelButtons.size()) ? panelButtons[kAnimalButton].get() : nullptr;
    ButtonPulse::Stop(animalBtnTween_, button, kAnimalTutorial);
}

bool HabitatUnlockPanel::OnPanelButtonClick(int btnIdx) {
    if (!CanInvokeButton()) return false;
    // Closes the gate before anything is raised, so a second press is refused until other code
    // opens it again. An unknown index also closes it and returns true; false is returned only for
    // a refused press.
    SetCanInvokeButton(false);
    if (btnIdx < 0 || btnIdx > kAnimalButton) return true;
    // Indexed by the button number, so the names must keep the order of ButtonIndex, with Animal
    // last for the range check above to hold.
    static constexpr const char* kNames[] = {"unlock", "unlockpointer", "animal"};
    LogUIButtonEvent(kNames[btnIdx]);
    switch (static_cast<ButtonIndex>(btnIdx)) {
        case ButtonIndex::Animal:
            onClickAnimalButton.OnNext(engine::rx::Unit{});
            break;
        case ButtonIndex::UnlockPointer:
            if (engine::GameObject* island = targetHabitat_.get())
                if (auto* camera = CameraControl::Instance())
                    camera->GetMoveTween(island->transform().position(), 0.5, engine::Ease::InOutSine);
            break;
        case ButtonIndex::Unlock:
            if (const HabitatConfig* config = habitatConfig()) onClickUnlockButton.OnNext(config);
            break;
    }
    return true;
}

void HabitatUnlockPanel::HandleCanvasGroup(bool isShow, bool callEvent) {
    ViewPanel::HandleCanvasGroup(isShow, callEvent);
    // Comes after the base call so that the showing state is asked for once the change has been
    // handled.
    UpdatePosition();
}

void HabitatUnlockPanel::AddRevealTween(engine::Sequence& sequence, bool show) {
    TweenAnimation* reveal = showTween.get();
    if (!reveal || !reveal->isValid()) {
        show ? ViewPanel::AddShowTween(sequence) : ViewPanel::AddHideTween(sequence);
        return;
    }
    // The reveal starts at once, outside the sequence. The sequence only gets a pause of equal
    // length so that later steps wait for it: a duration of 0.3 with a delay of 0.1 appends 0.4.
    show ? reveal->DOPlayForward() : reveal->DOPlayBackwards();
    sequence.AppendInterval(reveal->duration() + reveal->delay());
}

void HabitatUnlockPanel::AddShowTween(engine::Sequence& sequence) { AddRevealTween(sequence, true); }
void HabitatUnlockPanel::AddHideTween(engine::Sequence& sequence) { AddRevealTween(sequence, false); }

void HabitatUnlockPanel::Teardown() {
    // Ended before the base teardown, so the pulse does not go on animating a button that is being
    // taken down.
    animalBtnTween_.Kill();
    ViewPanel::Teardown();
}

}  // namespace plyfold
