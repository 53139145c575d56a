/*
 * Finds the object, waits the start delay, triggers its button or toggle, and waits the finish
 * delay. A missing path fails before any wait.
 */
#include "tutorial/ButtonStep.h"

#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace plyfold {

engine::Task<bool> ButtonStep::Run(CancellationSource cancellation) {
    engine::Ref<engine::GameObject> found = engine::FindGameObject(Path);
    if (!found) co_return false;
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    // An object that has gone by now, or has neither component, is passed over and the step still
    // answers true. With both, only the button is pressed.
    if (engine::GameObject* object = found.get()) {
        if (auto* button = object->GetComponent<engine::Button>()) {
            button->onClick.Raise();
        } else if (auto* toggle = object->GetComponent<engine::Toggle>()) {
            toggle->set_isOn(!toggle->isOn());
        }
    }
    co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

}  // namespace plyfold
