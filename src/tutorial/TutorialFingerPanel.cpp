/*
 * Aims the pointing overlay at a UI target and keeps it there. Setup gives back an earlier lift,
 * gathers from the target's ancestors what the visibility test needs, sets the switches and ends
 * with a first alignment. UpdatePosition then repeats just the cheap part: test visibility, show
 * or hide the anchor, move it, and choose the bubble placement again if the anchor moved. A lifted
 * target is state borrowed from another page, so a new setup, stopping, hiding and teardown all
 * give it back.
 */
#include "tutorial/TutorialFingerPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "screens/GameView.h"
#include "screens/MainView.h"
#include "screens/PopupViewController.h"
#include "ui/ViewManager.h"

#include <cmath>

namespace plyfold {
namespace {

using PT = TutorialFingerPanel::PointingType;

// Compares x and y with the bottom-left and top-right world corners, edges included. This presumes
// a rect that is not rotated; depth is ignored.
bool Inside(const engine::RectTransform& rect, glm::vec3 point) {
    std::array<glm::vec3, 4> corners{};
    rect.GetWorldCorners(corners);
    return point.x >= corners[0].x && point.x <= corners[2].x && point.y >= corners[0].y && point.y <= corners[2].y;
}

}  // namespace

void TutorialFingerPanel::Setup(engine::RectTransform* targetRectTransform, PointingType pType, const std::string& msg) {
    Setup(targetRectTransform, pType, msg, {0, 0, 0}, {1, 1, 1}, {0, 0, 0});
}

void TutorialFingerPanel::Setup(engine::RectTransform* targetRectTransform, PointingType pType, const std::string& msg,
                                glm::vec3 msgOffset, glm::vec3 fingerSize, glm::vec3 fingerOffset) {
    // The last setup may have left its target lifted. It goes back first, even when the new type
    // has no Highlight and lifts nothing itself.
    ResetToppedTarget();
    ResetDimColor();

    target_ = targetRectTransform;
    targetCanvases_.clear();
    targetCanvasGroups_.clear();
    maskTransform_ = nullptr;
    targetIsMasked_ = false;
    gameViewTarget_ = false;
    if (targetRectTransform) {
        // The walk starts at the target itself, so its own canvases and groups count too. The mask
        // is looked for above the target, and the nearest one is kept.
        for (engine::Transform* at = &targetRectTransform->gameObject()->transform(); at; at = at->parent()) {
            engine::GameObject* object = at->gameObject();
            for (engine::Canvas* canvas : object->GetComponents<engine::Canvas>()) targetCanvases_.emplace_back(canvas);
            for (engine::CanvasGroup* group : object->GetComponents<engine::CanvasGroup>())
                targetCanvasGroups_.emplace_back(group);
            if (!maskTransform_ && at != &targetRectTransform->gameObject()->transform())
                if (object->GetComponent<engine::RectMask>()) maskTransform_ = object->GetComponent<engine::RectTransform>();
        }
        // Pointers at the HUD and the world's markers give way to any open popup.
        View* view = targetRectTransform->gameObject()->GetComponentInParent<View>(true);
        gameViewTarget_ = dynamic_cast<MainView*>(view) || dynamic_cast<GameView*>(view);
    }
    targetIsMasked_ = maskTransform_.alive();
    pointingType_ = pType;

    MsgAnchorSwitch(0);
    FingerSwitch(Has(pType, PT::Finger));
    ArrowSwitch(Has(pType, PT::Arrow));
    MsgSwitch(Has(pType, PT::Msg));
    // FingerDrawMsg is 397 = 256 + 128 + 8 + 4 + 1: it has Finger and Draw but not Drag, Zoom or
    // Pan, so it gets gesture 4.
    if (Has(pType, PT::Finger)) {
        int gesture = 0;
        if (Has(pType, PT::Drag)) gesture = 1;
        else if (Has(pType, PT::Zoom)) gesture = 2;
        else if (Has(pType, PT::Pan)) gesture = 3;
        else if (Has(pType, PT::Draw)) gesture = 4;
        FingerTypeSwitch(gesture);
    }
    // Highlight is tested first because it needs both the layer and the lift. A type that also has
    // FullScreenButton, such as 397, still gets its target lifted.
    if (Has(pType, PT::Highlight)) {
        BlockSwitch(true);
        SetTargetOnTop();
    } else {
        BlockSwitch(Has(pType, PT::FullScreenButton));
    }

    SetText(msg, 0);
    TestUpdataCorners();
    if (auto* bubble = msgTransform.get()) bubble->set_anchoredPosition({msgOffset.x, msgOffset.y});
    if (auto* finger = fingerTransform.get()) {
        finger->gameObject()->transform().set_localScale(fingerSize);
        finger->set_anchoredPosition({fingerOffset.x, fingerOffset.y});
    }
    // Makes PlaceBubble skip its "has not moved" test, so a new setup at the same spot still sets
    // the bubble placement.
    placed_ = false;
    UpdatePosition();
}

void TutorialFingerPanel::UpdatePosition() {
    // A setup made while the page is hidden stops here with placed_ still false; the first call
    // after the page shows does the alignment.
    if (!IsShowing()) return;
    if (!target_) {
        // A target destroyed under the pointer: the overlay goes, without page events.
        if (View* view = gameObject()->GetComponentInParent<View>(true)) {
            // The view addresses its panels by index, so the panel finds its own index and has the
            // view hide it. Without a parent view it hides itself.
            for (int i = 0; i < static_cast<int>(view->ViewPanels.size()); ++i)
                if (view->GetPanel(i) == this) view->ShowPanel(i, false, false);
        } else {
            Show(false, false);
        }
        return;
    }
    AlignToTarget();
}

void TutorialFingerPanel::UpdatePosition(glm::vec3 position) {
    if (auto* anchor = anchorTransform.get()) anchor->gameObject()->transform().set_position(position);
}

bool TutorialFingerPanel::TargetVisible() const {
    engine::RectTransform* rect = target_.get();
    if (!rect || !rect->gameObject()->activeInHierarchy()) return false;
    const glm::vec3 at = rect->gameObject()->transform().position();
    // Just the target's position is tested, not its whole rect: a half-clipped target counts as
    // visible while that point lies inside the mask.
    if (targetIsMasked_) {
        engine::RectTransform* mask = maskTransform_.get();
        if (mask && !Inside(*mask, at)) return false;
    }
    for (const auto& canvas : targetCanvases_)
        if (canvas && !canvas->enabled()) return false;
    // Only an alpha of exactly 0 hides the pointer, so it stays while a group is fading. The alpha
    // of a disabled group is ignored.
    for (const auto& group : targetCanvasGroups_)
        if (group && group->enabled() && group->alpha() == 0.0f) return false;
    if (gameViewTarget_ && ViewManager::Exists())
        if (PopupViewController* popups = ViewManager::Instance()->GetPopupViewController())
            if (popups->IsAnyPanelShowing()) return false;
    return true;
}

void TutorialFingerPanel::AlignToTarget() {
    engine::RectTransform* anchor = anchorTransform.get();
    if (!anchor) return;
    const bool visible = TargetVisible();
    // Hiding touches the anchor alone. The switches keep their state, so the pointer comes back as
    // it was once the target can be seen again.
    if (anchor->gameObject()->activeSelf() != visible) anchor->gameObject()->SetActive(visible);
    if (!visible) return;
    anchor->gameObject()->transform().set_position(target_->gameObject()->transform().position());
    PlaceBubble();
}

void TutorialFingerPanel::PlaceBubble() {
    engine::RectTransform* anchor = anchorTransform.get();
    const glm::vec2 now = anchor->anchoredPosition();
    if (placed_ && std::abs(now.x - lastPos_.x) < 0.00001f && std::abs(now.y - lastPos_.y) < 0.00001f) return;
    placed_ = true;
    lastPos_ = now;
    // The corners cached at setup may predate the layer's first layout (a page set up before
    // it first shows); a moved anchor reads them again.
    if (directionRefWorldCorners_[2].x <= directionRefWorldCorners_[0].x) TestUpdataCorners();
    const glm::vec3 at = anchor->gameObject()->transform().position();
    const auto& c = directionRefWorldCorners_;
    // The placement is a column (0 left of the rect, 1 within, 2 right) plus 3 when the anchor is
    // above the top edge. An anchor left and above gives 0 + 3 = 3; one inside or straight below
    // gives 1 + 0 = 1.
    const int h = at.x < c[0].x ? 0 : (at.x > c[2].x ? 2 : 1);
    const int v = at.y > c[1].y ? 3 : 0;
    msgType_ = h + v;
    MsgTypeSwitch(msgType_);
}

// The blocking layer keeps its state and target_ stays set, so this alone does not let taps
// through to the page below.
void TutorialFingerPanel::StopShowing() {
    ResetToppedTarget();
    FingerSwitch(false);
    ArrowSwitch(false);
    MsgSwitch(false);
    FingerTypeSwitch(kFingerStopped);
}

void TutorialFingerPanel::SetTargetOnTop() { SetTargetOnTop(target_ ? target_->gameObject() : nullptr); }

void TutorialFingerPanel::SetTargetOnTop(engine::GameObject* target) { lift_.Lift(target); }

void TutorialFingerPanel::ResetDimColor() {
    if (engine::Image* dim = GetImage(0)) dim->set_color(DefaultDimColor);
}

// Without a reference rect the panel's own rect serves. With neither, the corners keep their last
// values, all zero at first.
void TutorialFingerPanel::TestUpdataCorners() {
    if (auto* reference = directionRefTransform.get()) {
        reference->GetWorldCorners(directionRefWorldCorners_);
    } else if (auto* own = PanelTransform()) {
        own->GetWorldCorners(directionRefWorldCorners_);
    }
}

void TutorialFingerPanel::AddShowTween(engine::Sequence& sequence) {
    // The overlay appears at once where it stands: a scaling page would carry the pointer off its
    // target, and a fade would leave the pointer's own canvas (sorted above the lifted target) at
    // the alpha it was first drawn with.
    (void)sequence;
}

void TutorialFingerPanel::AddHideTween(engine::Sequence& sequence) {
    // The lift is given back while the hide is being put together, not when it has finished, and
    // no tween is added.
    ResetToppedTarget();
    (void)sequence;
}

void TutorialFingerPanel::Teardown() {
    // Comes before the base teardown, while the panel is still whole, because the lifted object
    // can belong to a page that lives on.
    lift_.Restore();
    ViewPanel::Teardown();
}

}  // namespace plyfold
