/*
 * Creates the tutorial pages before the base controller initializes, then moves the finger and the
 * dialog once per frame for as long as the subscription lives.
 */
#include "tutorial/TutorialViewController.h"

#include "engine/rx/FrameStreams.h"
#include "engine/scene/Ref.h"
#include "tutorial/DialogPopupPanel.h"
#include "tutorial/TutorialFingerPanel.h"

namespace plyfold {

void TutorialViewController::Initialize() {
    // Must come before the base call, so that the pages already exist when the base sets up.
    if (TutorialView* view = GetView()) view->EnsurePages();
    TypedViewController<TutorialView>::Initialize();
}

TutorialFingerPanel* TutorialViewController::fingerPanel() const {
    TutorialView* view = GetView();
    return view ? view->fingerPanel() : nullptr;
}

void TutorialViewController::SubscribePanels(engine::rx::CompositeDisposable& disposables) {
    engine::Ref<TutorialViewController> self(this);
    // After every update has moved things: the pointer then stands where the target is drawn.
    disposables.Add(engine::rx::EveryEndOfFrame().Subscribe([self](std::int64_t) {
        // The controller may be destroyed while the subscription is still held; the view and its
        // pages are looked up afresh each frame and may be missing.
        if (!self) return;
        if (TutorialFingerPanel* finger = self->fingerPanel()) finger->UpdatePosition();
        if (TutorialView* view = self->GetView())
            if (DialogPopupPanel* dialog = view->dialogPopupPanel()) dialog->UpdatePosition();
    }));
}

}  // namespace plyfold
