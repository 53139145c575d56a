/*
 * Keeps the play page's own count of reached targets and derives from it which buttons and message
 * to show. Setup starts a play from zero, SetReachedTarget counts up to the allowance, and
 * OnAddPickCount raises that allowance by one after a video.
 */
#include "screens/ScratchTicketPanel.h"

#include "app/GlobalVar.h"
#include "app/UIResourceManager.h"
#include "modes/config/ScratchTicketConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "services/AdButtonControl.h"
#include "services/RewardedAdManager.h"

namespace plyfold {

void ScratchTicketPanel::Setup(const ScratchTicketConfig& config) {
    SetTitle(config.displayName());
    if (UIResourceManager* resources = UIResourceManager::Instance())
        SetIcon(resources->LoadSprite(config.icon), kIconImage);
    SetMessage("msg_scratch_one");
    // Kept by address, so the config has to outlive its use by the page.
    ticketConfig_ = &config;
    videoPickCount_ = 0;
    totalPicked_ = 0;
    rewardIdx_ = -1;
    SetButtonState(kScratching);
    if (AdButtonControl* control = adButtonControl()) control->Setup(GlobalVar::AdPlacementId::ScratchTicketSlot, false);
}

AdButtonControl* ScratchTicketPanel::adButtonControl() {
    if (!adButtonControl_) {
        engine::Button* button = panelButtons.size() > static_cast<size_t>(AdReward) ? panelButtons[static_cast<size_t>(AdReward)].get() : nullptr;
        if (button) adButtonControl_ = button->gameObject()->GetComponentInChildren<AdButtonControl>(true);
    }
    return adButtonControl_.get();
}

void ScratchTicketPanel::SetMessage(const std::string& key) {
    message_ = key;
    SetText(key, kMessageText);
}

void ScratchTicketPanel::SetButtonState(int state) {
    buttonState_ = state;
    SetSwitch(state, kShowButtonSwitch);
}

void ScratchTicketPanel::SetReachedTarget(const std::vector<VirtualItem>& rewards) {
    (void)rewards;
    if (!ticketConfig_) return;
    // With pickCount 3 and one video allowed, the third target gives 3 of 3 and, as 0 < 1, the
    // video button. After the video the allowance is 4, and the fourth target shows the finish
    // button.
    const int32_t allowed = ticketConfig_->pickCount + videoPickCount_;
    // Events beyond the allowance are ignored, so the count cannot overshoot.
    if (totalPicked_ >= allowed) return;
    ++totalPicked_;
    SetMessage("msg_scratch_target_reached");
    if (totalPicked_ < allowed) return;
    if (videoPickCount_ < ticketConfig_->videoPickCount) {
        if (RewardedAdManager* ads = RewardedAdManager::Instance()) ads->PreloadAd(GlobalVar::AdPlacementId::ScratchTicketSlot);
        SetButtonState(kVideoButton);
    } else {
        SetButtonState(kFinishButton);
    }
}

void ScratchTicketPanel::OnAddPickCount() {
    // Stops at the kind's video limit.
    if (!ticketConfig_ || videoPickCount_ >= ticketConfig_->videoPickCount) return;
    ++videoPickCount_;
    SetButtonState(kScratching);
    SetMessage("msg_scratch_another_one");
}

}  // namespace plyfold
