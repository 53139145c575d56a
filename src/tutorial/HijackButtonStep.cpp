/*
 * Holds the tutorial on one button, found by its scene path, until its next click has been
 * swallowed. Without such a button it answers false before the first delay.
 */
#include "tutorial/HijackButtonStep.h"

#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "ui/ButtonHijack.h"

namespace plyfold {

engine::Task<bool> HijackButtonStep::Run(CancellationSource cancellation) {
    // Looked up once, ahead of the delay: a button created under Path later is not found.
    engine::GameObject* object = engine::FindGameObject(Path);
    engine::Ref<engine::Button> button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) co_return false;
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    // Gone during the delay: nothing to wait for.
    if (!button) co_return false;
    engine::Task<void> swallowed = ButtonHijack::SwallowNextClick(button.get(), token);
    co_await swallowed;
    co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

}  // namespace plyfold
