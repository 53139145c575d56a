#pragma once

#include "engine/ui/RectTransform.h"
#include "economy/VirtualItem.h"
#include "ui/ViewPanel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plyfold {

class AdButtonControl;
struct ScratchTicketConfig;

// The play page of a scratch ticket: it frames the ticket in its mask area, shows the kind's
// title and icon, guides the player with messages and offers, once the allowed regions are
// rubbed, either one more region for a video or the finish button. The popup layer routes its
// buttons.
class ScratchTicketPanel : public ViewPanel {
public:
    enum ButtonIndex : int { Finish = 0, AdReward = 1, Info = 2 };
    // Button states of `showButtonSwitch`.
    static constexpr int kScratching = 0;
    static constexpr int kFinishButton = 1;
    static constexpr int kVideoButton = 2;
    // Slots.
    static constexpr int kTitleText = 0;
    static constexpr int kMessageText = 1;
    static constexpr int kAdButtonText = 2;
    static constexpr int kIconImage = 0;
    static constexpr int kShowButtonSwitch = 0;
    static constexpr int kAdButtonStateSwitch = 1;

    // The rect in which the ticket is shown.
    engine::Ref<engine::RectTransform> maskRectTransform;

    // Prepares the page for a play of the kind.
    void Setup(const ScratchTicketConfig& config);
    // Counts one target-reached event of the play.
    void SetReachedTarget(const std::vector<VirtualItem>& rewards);
    // A video bought one more region.
    void OnAddPickCount();
    void Picked(int32_t idx) { rewardIdx_ = idx; }

    void SetTitle(const std::string& key) { SetText(key, kTitleText); }
    void SetMessage(const std::string& key);
    void SetAdButtonText(const std::string& text) { SetText(text, kAdButtonText); }
    void SetAdButtonState(int state) { SetSwitch(state, kAdButtonStateSwitch); }

    // The advert look of the video button (button 1), found on first use.
    AdButtonControl* adButtonControl();
    engine::RectTransform* refSize() const { return maskRectTransform.get(); }
    const ScratchTicketConfig* TicketConfig() const { return ticketConfig_; }
    int buttonState() const { return buttonState_; }
    const std::string& message() const { return message_; }
    int32_t videoPickCount() const { return videoPickCount_; }
    int32_t totalPicked() const { return totalPicked_; }
    int32_t rewardIdx() const { return rewardIdx_; }

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("maskRectTransform", maskRectTransform);
    }

private:
    void SetButtonState(int state);

    engine::Ref<AdButtonControl> adButtonControl_;
    const ScratchTicketConfig* ticketConfig_ = nullptr;
    int32_t videoPickCount_ = 0;
    int32_t totalPicked_ = 0;
    int32_t rewardIdx_ = -1;
    int buttonState_ = kScratching;
    std::string message_;
};

}  // namespace plyfold
