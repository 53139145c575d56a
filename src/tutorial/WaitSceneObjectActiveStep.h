#pragma once

#include "engine/scene/Ref.h"
#include "tutorial/WaitUntilStep.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

namespace plyfold {

// Waits until the active scene object at `TargetPath` is active (or, with checkActive false,
// switched off), by its own flag with checkActiveSelf or else by its state in the hierarchy.
// With WaitForCreate an object that is not there yet is looked for again every `interval` ms.
class WaitSceneObjectActiveStep : public WaitUntilStep {
public:
    std::string TargetPath;
    bool WaitForCreate = false;
    int32_t interval = 1000;
    bool checkActive = true;
    bool checkActiveSelf = false;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    bool ConditionResult() override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        WaitUntilStep::Fields(v);
        v.Field("TargetPath", TargetPath);
        v.Field("WaitForCreate", WaitForCreate);
        v.Field("interval", interval);
        v.Field("checkActive", checkActive);
        v.Field("checkActiveSelf", checkActiveSelf);
    }

private:
    engine::Ref<engine::GameObject> target_;
};

}  // namespace plyfold
