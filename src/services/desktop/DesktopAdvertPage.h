#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace plyfold {

// The full-screen page of the desktop's stand-in advert: a paper card over a backdrop that takes
// every tap meant for the game, a countdown until the reward, and a close control. It only shows
// what its advert tells it; the advert (DesktopRewardedAd) keeps the time and decides.
class DesktopAdvertPage : public engine::Component {
public:
    static constexpr const char* TemplatePath = "UI/Adverts/DesktopAdvertPage";

    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Text> adUnitText;
    engine::Ref<engine::Button> closeButton;
    // Shown once the reward is earned.
    engine::Ref<engine::GameObject> rewardMark;

    // The player pressed the close control.
    engine::Event<> closeClicked;

    // A new page on top of everything, kept across scene loads; none when the template cannot
    // be placed (logged).
    static DesktopAdvertPage* Open(const std::string& adUnitId);
    void Close();

    // Whole seconds left, rounded up.
    void ShowSecondsLeft(double seconds);
    void ShowRewardEarned();
    const std::string& countdown() const;

    template <class V>
    void Fields(V& v) {
        v.Field("countdownText", countdownText);
        v.Field("adUnitText", adUnitText);
        v.Field("closeButton", closeButton);
        v.Field("rewardMark", rewardMark);
    }

protected:
    void Teardown() override;

private:
    void BindCloseButton();

    engine::Event<>::Token clickToken_ = 0;
};

}  // namespace plyfold
