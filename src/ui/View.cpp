/*
 * Shows and hides a UI layer and its pages by starting tweens and switching canvases around them.
 * A layer fade goes through ShowAsync, which enables the canvas first and lets the end of the fade
 * settle the final state and notify listeners. Page tweens and layer fades are replaced by id, the
 * dim tween by its stored handle, so a new request drops the one before it. Callbacks hold Ref
 * handles because they can run after the view or page is gone.
 */
#include "ui/View.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/DimViewPanel.h"
#include "ui/PanelTweens.h"

#include <string>

namespace plyfold {

// The lookup is cached but repeated while the reference is empty, so a canvas added later is still
// found.
engine::Canvas* View::Canvas() {
    if (!canvas_) canvas_ = GetComponent<engine::Canvas>();
    return canvas_.get();
}

engine::CanvasGroup* View::CanvasGroup() {
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
    return canvasGroup_.get();
}

bool View::Visible() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return false;
    auto* canvas = Canvas();
    return canvas ? canvas->enabled() : shownWithoutCanvas_;
}

// Alpha must be exactly 1, so a layer halfway through a fade is Visible but not yet showing.
bool View::IsShowing() {
    auto* canvas = Canvas();
    const bool enabled = canvas ? canvas->enabled() : shownWithoutCanvas_;
    auto* group = CanvasGroup();
    return enabled && (!group || group->alpha() == 1.0f);
}

void View::Show(bool show, bool immediate) { ShowAsync(show, immediate).Forget(); }

// The canvas goes on for a hide as well, since the fade out has to be drawn; finish switches it
// off at the end. Without a canvas group finish runs at once and the returned task is already
// complete.
engine::Task<void> View::ShowAsync(bool show, bool immediate) {
    const engine::TweenId id(std::to_string(GetInstanceID()));
    // The last request wins: the running fade is dropped, not completed.
    engine::Tweens::KillById(id, false);
    auto* canvas = Canvas();
    auto* group = CanvasGroup();
    if (canvas) canvas->set_enabled(true);
    shownWithoutCanvas_ = true;
    // While it fades the layer blocks touches without reacting to them.
    if (group) {
        group->set_blocksRaycasts(true);
        group->set_interactable(false);
    }
    engine::TaskCompletionSource<void> done;
    engine::Ref<View> self(this);
    // The task is completed after the listeners have been notified, and also when the view no
    // longer exists, so that a waiting caller is not left hanging.
    auto finish = [self, show, done]() mutable {
        if (View* view = self.get()) {
            if (auto* g = view->CanvasGroup()) {
                g->set_interactable(show);
                g->set_blocksRaycasts(show);
            }
            if (auto* c = view->Canvas()) c->set_enabled(show);
            view->shownWithoutCanvas_ = show;
            (show ? view->ViewShown : view->ViewHidden).OnNext(view);
        }
        done.TrySetResult();
    };
    if (!group) {
        // A layer without a canvas group has nothing to fade.
        finish();
        return done.GetTask();
    }
    engine::Tween tween = PlayTween(show, immediate);
    // A killed fade never reaches finish, so OnKill completes the task for it. TrySetResult lets
    // both callbacks try without the second one failing.
    tween.SetId(id).OnComplete(finish).OnKill([done]() mutable { done.TrySetResult(); });
    return done.GetTask();
}

engine::Tween View::PlayTween(bool show, bool immediate) {
    auto* group = CanvasGroup();
    if (!group) return {};
    return PanelTweens::FadeTo(*group, show ? 1.0f : 0.0f, immediate ? 0.0 : PanelTweens::kFadeDuration);
}

ViewPanel* View::GetPanel(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= ViewPanels.size()) return nullptr;
    return ViewPanels[static_cast<size_t>(index)].get();
}

engine::Sequence View::ShowPanel(int index, bool show, bool callEvent) {
    ViewPanel* page = GetPanel(index);
    if (!page) return {};
    if (!page->Initialized()) page->Initialize();
    return page->Show(show, callEvent);
}

// The page is looked up now but checked again when the function runs; a missing or destroyed page
// gives an empty sequence.
std::function<engine::Sequence(bool)> View::GetTweenFunction(int index) {
    engine::Ref<ViewPanel> page(GetPanel(index));
    return [page](bool show) -> engine::Sequence {
        ViewPanel* live = page.get();
        if (!live) return {};
        if (auto* canvas = live->Canvas()) canvas->set_enabled(show);
        return live->PlayTween(show);
    };
}

engine::Sequence View::PlayTween(int index, bool show) {
    // The page index keeps these ids apart from the layer fade: for instance id 42 the fade is
    // "42" and page 3 is "42-3", so killing one leaves the other running.
    const engine::TweenId id(std::to_string(GetInstanceID()) + "-" + std::to_string(index));
    engine::Tweens::KillById(id, false);
    engine::Sequence sequence = GetTweenFunction(index)(show);
    sequence.SetId(id);
    return sequence;
}

void View::DimBG(bool dim, bool blockUI) {
    DimViewPanel* dimPanel = DimPanel.get();
    if (!dimPanel) return;
    // The old tween is killed uncompleted, so that its completion callback cannot switch the
    // canvas off under the new request.
    dimTween_.Kill(false);
    dimTween_ = {};
    if (blockUI) {
        // The canvas stays on: dark or clear, the dim panel keeps the touches off what is below.
        if (auto* canvas = dimPanel->Canvas()) canvas->set_enabled(true);
        dimPanel->SetSwitch(dim, 0);
        dimTween_ = dimPanel->PlayTween(dim);
        return;
    }
    engine::Ref<View> self(this);
    engine::Ref<DimViewPanel> panel(dimPanel);
    engine::Sequence sequence = dimPanel->PlayTween(dim);
    // Without blocking, the canvas stays as it is during the tween and goes off only on
    // completion, which also clears the stored handle.
    sequence.OnComplete([self, panel] {
        if (self) self->dimTween_ = {};
        if (panel)
            if (auto* canvas = panel->Canvas()) canvas->set_enabled(false);
    });
    dimTween_ = sequence;
}

void View::SwitchCanvasCameraSetting(engine::Camera* camera) {
    auto* canvas = Canvas();
    // Layers that did not opt in keep their authored render mode, as do calls without a camera or
    // canvas.
    if (!isScreenSpaceCameraWithMainCamera || !camera || !canvas) return;
    canvas->set_renderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->set_worldCamera(camera);
    canvas->set_planeDistance(static_cast<float>(canvasPlaneDistance));
}

void View::Teardown() {
    // The fades have the canvas group as their target: they are dropped with it, uncompleted,
    // also while the engine itself goes down.
    canvasGroup_ = nullptr;
}

}  // namespace plyfold
