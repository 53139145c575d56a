/*
 * Switches the page between its camera and result states and fills the reward cells. State and the
 * group switch change together in ShowResultImage and ShowCameraButton, and the reward is looked
 * up again whenever the camera side is shown. Showing and hiding the page flip the first switch
 * inside the given sequence.
 */
#include "modes/CameraControlPanel.h"

#include "app/UIResourceManager.h"
#include "economy/PowerupRewardManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "foundation/NumberUtil.h"
#include "ui/SwitchAnimatorControl.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"

#include <algorithm>
#include <cctype>

namespace plyfold {
namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

// Null when the first switch is of another type or absent.
SwitchAnimatorControl* CameraControlPanel::AnimatorControl() { return dynamic_cast<SwitchAnimatorControl*>(PanelTween()); }

// State returns to Camera on hiding as well as on showing, but the rewards are refreshed only on
// showing.
engine::Sequence CameraControlPanel::Show(bool isShow, bool callEvent) {
    State = PanelState::Camera;
    if (isShow) ShowCameraRewards();
    return ViewPanel::Show(isShow, callEvent);
}

void CameraControlPanel::ShowResultImage(const std::shared_ptr<engine::RenderTexture>& capture) {
    State = PanelState::Result;
    if (GraphicSwitch* group = PanelGroup()) group->Switch(true);
    if (engine::RawImage* image = resultImage.get()) image->set_texture(capture);
}

void CameraControlPanel::ShowCameraButton() {
    State = PanelState::Camera;
    if (GraphicSwitch* group = PanelGroup()) group->Switch(false);
    ShowCameraRewards();
}

void CameraControlPanel::ShowCameraRewards() {
    auto* manager = PowerupRewardManager::Instance();
    const bool ready = manager && manager->IsPowerupRewardReady(kCameraMission);
    // Switched in both cases, so a reward displayed earlier disappears once the mission is no
    // longer ready. Ready also implies that the manager exists, which is why it isn't tested again
    // below.
    if (GraphicSwitch* container = RewardContainer()) container->Switch(ready);
    if (!ready) return;
    const std::vector<Currency> amounts = manager->GetPowerupRewardCurrencys(kCameraMission, false, 1.0f);
    UIElementCellContainer* cells = rewardCellContainer.get();
    if (!cells) return;
    // The count has to be set before the reload, which builds the cells from it.
    cells->numberOfCell = static_cast<int>(amounts.size());
    cells->ReloadCell();
    cells->ForeachCell([&amounts](int index, UIElementCell* cell) {
        // Skips cells whose index has no matching amount, so a cell beyond the current rewards
        // can't read past the end of the list.
        if (!cell || index < 0 || index >= static_cast<int>(amounts.size())) return;
        const Currency& amount = amounts[static_cast<size_t>(index)];
        if (UIResourceManager* resources = UIResourceManager::Instance())
            cell->SetIcon(resources->GetVirtualItemIcon(VirtualItemType::Currency, amount.type), 0);
        // Gems show their exact value; other currencies go through the friendly number format.
        cell->SetText(amount.type == "GEM" ? amount.value.ToString() : NumberUtil::ToFriendlyString(amount.value), 0);
    });
}

bool CameraControlPanel::OnPanelButtonClick(int btnIdx) {
    if (!ViewPanel::OnPanelButtonClick(btnIdx)) return false;
    // The bound 2 is the index of Save, the last enum value. Higher indices are still accepted but
    // not logged.
    if (btnIdx >= 0 && btnIdx <= 2) LogUIButtonEvent(Lower(engine::Enum::GetName(static_cast<ButtonIndex>(btnIdx))));
    return true;
}

// The callback runs when the sequence reaches it, possibly after the panel is gone, hence the
// tested Ref. The interval makes whatever is appended next wait 0.2 seconds after the switch.
void CameraControlPanel::AddShowTween(engine::Sequence& sequence) {
    engine::Ref<CameraControlPanel> self(this);
    sequence.AppendCallback([self] {
        if (self && self->PanelTween()) self->PanelTween()->Switch(true);
    });
    sequence.AppendInterval(0.2);
}

void CameraControlPanel::AddHideTween(engine::Sequence& sequence) {
    engine::Ref<CameraControlPanel> self(this);
    sequence.AppendCallback([self] {
        if (self && self->PanelTween()) self->PanelTween()->Switch(false);
    });
    sequence.AppendInterval(0.2);
}

}  // namespace plyfold
