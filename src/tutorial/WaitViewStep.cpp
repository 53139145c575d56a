/*
 * Finds an object by its path, waits startDelay, then waits for the shown or hidden event of the
 * view above it, and reports true after finishDelay. A path that finds nothing logs an error and
 * reports false at once.
 */
#include "tutorial/WaitViewStep.h"

#include "engine/core/Log.h"
#include "engine/rx/ToAwaitable.h"
#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "ui/View.h"

namespace plyfold {

engine::Task<bool> WaitViewStep::Run(CancellationSource cancellation) {
    engine::Ref<engine::GameObject> object = engine::FindGameObject(ViewPath);
    if (!object) {
        engine::Log::Error("WaitViewStep : target not found " + ViewPath);
        co_return false;
    }
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    // The object may have been destroyed during the delay. Without a view there is no event to
    // wait for, and the step still succeeds.
    engine::Ref<View> view = object ? object->GetComponentInParent<View>(true) : nullptr;
    if (view) {
        // A view already in the wanted state is not waited for, since its event may have passed.
        if (waitForShow && !view->IsShowing()) {
            auto shown = engine::rx::ToAwaitable(view->ViewShown.AsObservable(), token, true);
            co_await shown;
        } else if (!waitForShow && view->IsShowing()) {
            auto hidden = engine::rx::ToAwaitable(view->ViewHidden.AsObservable(), token, true);
            co_await hidden;
        }
    }
    co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

}  // namespace plyfold
