/*
 * Resolves a UI object by path when the step runs, picks one of its switch components and sets its
 * state.
 */
#include "tutorial/GraphicSwitchStep.h"

#include "engine/core/Log.h"
#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "ui/GraphicSwitch.h"

namespace plyfold {

engine::Task<bool> GraphicSwitchStep::RunTask(CancellationSource) {
    targetGO = engine::FindGameObject(TargetPath);
    if (!targetGO) {
        engine::Log::Error(name + " GraphicSwitchStep : target not found " + TargetPath);
        co_return false;
    }
    const std::vector<GraphicSwitch*> switches = targetGO->GetComponents<GraphicSwitch>();
    // Both indices count from 0: with two switch components, 0 and 1 are valid and 2 fails the
    // step before anything is changed.
    if (SwitchIndex < 0 || static_cast<size_t>(SwitchIndex) >= switches.size()) co_return false;
    GraphicSwitch* target = switches[static_cast<size_t>(SwitchIndex)];
    if (SwitchValue < 0 || SwitchValue >= target->NumOfOptions()) co_return false;
    target->Switch(SwitchValue);
    co_return true;
}

}  // namespace plyfold
