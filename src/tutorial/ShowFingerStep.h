#pragma once

#include "engine/scene/Ref.h"
#include "engine/json/VectorJsonTraits.h"
#include "tutorial/SkipByUnlockConditionStep.h"
#include "tutorial/TutorialFingerPanel.h"

#include <string>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace plyfold {

// Points the tutorial's finger overlay at a UI element found by its scene path, with finger,
// arrow, message, highlight and blocker as `pointingType` asks (none: the overlay is cleared).
// The base of the steps that wait for a tap on what they point at.
//
// Its delays are waited twice, once around the step's frame and once inside it, as the authored
// tutorials were timed with.
class ShowFingerStep : public SkipByUnlockConditionStep {
public:
    TutorialFingerPanel::PointingType pointingType = TutorialFingerPanel::PointingType::Nothing;
    std::string TargetPath;
    // The overlay's message text.
    std::string DialogKey;
    glm::vec3 msgOffset{0, 0, 0};
    glm::vec3 fingerSize{1, 1, 1};
    glm::vec3 fingerOffset{0, 0, 0};
    bool WaitShowFinish = false;
    // After the run, lower a target the Highlight flag raised.
    bool ResetToppedTarget = false;
    // After the run, hide the overlay when it showed a finger.
    bool ResetFingerPanel = true;

    bool showFinger() const { return TutorialFingerPanel::Has(pointingType, TutorialFingerPanel::PointingType::Finger); }

    engine::Task<bool> Run(CancellationSource cancellation) override;
    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("pointingType", pointingType);
        v.Field("TargetPath", TargetPath);
        v.Field("DialogKey", DialogKey);
        v.Field("msgOffset", msgOffset);
        v.Field("fingerSize", fingerSize);
        v.Field("fingerOffset", fingerOffset);
        v.Field("WaitShowFinish", WaitShowFinish);
        v.Field("ResetToppedTarget", ResetToppedTarget);
        v.Field("ResetFingerPanel", ResetFingerPanel);
    }

protected:
    // Sets the overlay up on the target and shows it; true unless it throws.
    engine::Task<bool> ShowFinger(engine::GameObject* target, CancellationSource cancellation);

    engine::Ref<engine::GameObject> targetGO;
};

}  // namespace plyfold
