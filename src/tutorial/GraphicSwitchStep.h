#pragma once

#include "engine/scene/Ref.h"
#include "tutorial/SkipByUnlockConditionStep.h"

#include <string>

namespace engine {
class GameObject;
}

namespace plyfold {

// Sets one state switch of any UI object: the object's `SwitchIndex`-th switch component, in
// component order, to `SwitchValue`. A switch or state that does not exist fails the step.
class GraphicSwitchStep : public SkipByUnlockConditionStep {
public:
    std::string TargetPath;
    int SwitchIndex = 0;
    int SwitchValue = 0;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("TargetPath", TargetPath);
        v.Field("SwitchIndex", SwitchIndex);
        v.Field("SwitchValue", SwitchValue);
    }

private:
    engine::Ref<engine::GameObject> targetGO;
};

}  // namespace plyfold
