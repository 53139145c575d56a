/*
 * Gives tutorial steps a null-tolerant path to the tutorial layer, from ViewManager through the
 * controller and view to the finger page, plus waits for a click or a tween's end. Each lookup
 * builds on the one before, so a gap anywhere in the chain comes out as null.
 */
#include "tutorial/TutorialViewAccess.h"

#include "engine/rx/FromEvent.h"
#include "engine/rx/ToAwaitable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/StepWaits.h"
#include "tutorial/TutorialFingerPanel.h"
#include "tutorial/TutorialViewController.h"
#include "ui/ViewManager.h"

namespace plyfold {

TutorialViewController* TutorialViewAccess::Controller() {
    return ViewManager::Exists() ? ViewManager::Instance()->GetTutorialViewController() : nullptr;
}

TutorialView* TutorialViewAccess::View() {
    TutorialViewController* controller = Controller();
    return controller ? controller->GetView() : nullptr;
}

TutorialFingerPanel* TutorialViewAccess::FingerPanel() {
    TutorialView* view = View();
    return view ? view->fingerPanel() : nullptr;
}

engine::RectTransform* TutorialViewAccess::RectOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

engine::Task<void> TutorialViewAccess::NextClick(engine::Button* button, engine::CancellationToken token) {
    // The stream's liveness test holds a Ref instead of the raw pointer, so it can tell when the
    // button has been destroyed during the wait.
    engine::Ref<engine::Button> alive(button);
    auto clicks = engine::rx::FromEvent(button->onClick, [alive] { return static_cast<bool>(alive); });
    auto click = engine::rx::ToAwaitable(clicks, token, true);
    co_await click;
}

namespace {
// Gives a void task a bool result, the form in which TweenEnd hands it to UntilCanceled.
engine::Task<bool> Completed(engine::Task<void> task) {
    co_await task;
    co_return true;
}
}  // namespace

engine::Task<void> TutorialViewAccess::TweenEnd(const engine::Sequence& tween, engine::CancellationToken token) {
    engine::Task<bool> completed = Completed(tween.AwaitCompletion());
    // The token ends this wait and is not passed to the tween, which therefore plays on.
    engine::Task<bool> ended = StepWaits::UntilCanceled(completed, token);
    co_await ended;
}

}  // namespace plyfold
