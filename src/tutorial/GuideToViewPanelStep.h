#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"
#include "tutorial/TutorialFingerPanel.h"

#include <string>

namespace engine {
class GameObject;
}

namespace plyfold {

class ViewPanel;

// Brings the player back to a page: while popups lie on top, points at the close button of the
// topmost one and waits until the player has closed it, until a page of the target's class is
// on top or no popup is left under a base view (the HUD or decoration mode).
class GuideToViewPanelStep : public SkipByUnlockConditionStep {
public:
    std::string PanelPath = "/UI/MainView/SafeArea/MainPanel";
    TutorialFingerPanel::PointingType pointingType = TutorialFingerPanel::PointingType::Finger;
    // Settle time after a change of views or popups.
    int viewShowDelay = 200;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("PanelPath", PanelPath);
        v.Field("pointingType", pointingType);
        v.Field("viewShowDelay", viewShowDelay);
    }

private:
    engine::Task<void> ClosePopup(ViewPanel* page, engine::CancellationToken token);
    static engine::GameObject* GetActiveCloseButton(ViewPanel* page);
    void ShowFinger(engine::GameObject* target);
};

}  // namespace plyfold
