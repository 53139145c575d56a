/*
 * Links the sticker handle's controls to the decal brushes of one tool object. Scale, turn and
 * mirror gestures write straight into the decals, while the position is read from the drag control
 * only when something is painted. LateUpdate requests a preview through the hit screen, and
 * Confirm makes the same request with the preview flag off. Initialize has to supply the hit
 * screen and decals first, otherwise the gestures change nothing and neither path paints.
 */
#include "modes/AnimalCustomizationStickerControl.h"

#include "engine/scene/GameObject.h"
#include "modes/AdjustUIControlBase.h"
#include "modes/ModePanelUtils.h"
#include "painting/PlyfoldHitScreen.h"
#include "painting/PlyfoldPaintDecal.h"
#include "ui/DragUIControl.h"

#include <cmath>

namespace plyfold {

float AnimalCustomizationStickerControl::StickerAngle(float defaultAngle, float rotation) {
    return std::fmod(defaultAngle + rotation, 360.0f);
}

// The handlers capture a Ref and test it, so a click or gesture that arrives once the component is
// gone does nothing. Their subscriptions are collected in disposables_, which Teardown disposes.
// Without an adjust control nothing is bound.
void AnimalCustomizationStickerControl::OnCreated() {
    AdjustUIControlBase* adjust = adjustUIControl.get();
    if (!adjust) return;
    engine::Ref<AnimalCustomizationStickerControl> self(this);
    BindClick(adjust->confirmButton.get(), disposables_, [self] {
        if (self) self->Confirm();
    });
    BindClick(adjust->cancelButton.get(), disposables_, [self] {
        if (self) self->Cancel();
    });
    BindClick(adjust->flipButton.get(), disposables_, [self] {
        if (self) self->Mirror();
    });
    disposables_.Add(adjust->onScale.Subscribe([self](float s) {
        if (self) self->OnScale(s);
    }));
    disposables_.Add(adjust->onRotate.Subscribe([self](float r) {
        if (self) self->OnRotate(r);
    }));
}

void AnimalCustomizationStickerControl::Initialize(engine::GameObject* stickerTool, float scaleMin, float scaleMax) {
    initialized = true;
    hitScreen = stickerTool ? stickerTool->GetComponent<PlyfoldHitScreen>() : nullptr;
    // Cleared because this runs again at each opening; decals of an earlier tool would otherwise
    // stay in the list and be changed along with the new ones. A null tool leaves the list empty
    // and the hit screen null, which stops the painting.
    stickers.clear();
    if (stickerTool)
        for (PlyfoldPaintDecal* decal : stickerTool->GetComponents<PlyfoldPaintDecal>()) stickers.emplace_back(decal);
    if (DragUIControl* drag = dragUIControl.get()) drag->Initialize();
    if (AdjustUIControlBase* adjust = adjustUIControl.get()) adjust->Initialize(scaleMin, scaleMax);
    // The first decal is the base for all of them: with its radius at 0.5, a scale of 2 gives each
    // decal 1.0, whatever its own radius was. Without a decal the earlier base stays.
    if (!stickers.empty() && stickers.front()) {
        defaultSize = stickers.front()->radius;
        defaultAngle = stickers.front()->angle;
    }
}

engine::rx::Observable<glm::vec2> AnimalCustomizationStickerControl::onDrag() const {
    DragUIControl* drag = dragUIControl.get();
    return drag ? drag->onDrag.AsObservable() : engine::rx::Observable<glm::vec2>();
}

void AnimalCustomizationStickerControl::ResetSticker() {
    if (AdjustUIControlBase* adjust = adjustUIControl.get()) adjust->Reset();
}

// Scales from the stored base, not from the current radius, so successive gestures don't compound:
// with a base of 2, scales of 1.5 and then 0.5 give 3 and then 1.
void AnimalCustomizationStickerControl::OnScale(float s) {
    for (auto& decal : stickers)
        if (decal) decal->radius = defaultSize * s;
}

void AnimalCustomizationStickerControl::OnRotate(float r) {
    for (auto& decal : stickers)
        if (decal) decal->angle = StickerAngle(defaultAngle, r);
}

// Flips the sign of each decal's x scale and keeps its size. The flag follows the last decal
// present; with none it keeps its value, which is still sent to the listeners.
void AnimalCustomizationStickerControl::Mirror() {
    for (auto& decal : stickers) {
        if (!decal) continue;
        decal->scale.x = -decal->scale.x;
        isMirror = decal->scale.x < 0.0f;
    }
    onFlip.OnNext(isMirror);
}

// Fails without a drag control or target, or while the last pointer x is infinite; the output
// point is then left untouched.
bool AnimalCustomizationStickerControl::StickerPoint(glm::vec2& point) const {
    DragUIControl* drag = dragUIControl.get();
    if (!drag || !drag->targetTransform || std::isinf(drag->lastMousePosition().x)) return false;
    const glm::vec3 p = drag->targetTransform->transform().position();
    point = {p.x, p.y};
    return true;
}

void AnimalCustomizationStickerControl::LateUpdate() {
    if (!initialized || !hitScreen) return;
    glm::vec2 point;
    if (StickerPoint(point)) hitScreen->PaintSticker(point, true);
}

void AnimalCustomizationStickerControl::Confirm() {
    glm::vec2 point;
    // The paint request goes out before the event, so listeners run after it. The event and the
    // hiding follow even when there was no point to paint at.
    if (hitScreen && StickerPoint(point)) hitScreen->PaintSticker(point, false);
    confirms_.OnNext(engine::rx::Unit{});
    gameObject()->SetActive(false);
}

void AnimalCustomizationStickerControl::Cancel() {
    cancels_.OnNext(engine::rx::Unit{});
    gameObject()->SetActive(false);
}

void AnimalCustomizationStickerControl::OnEnabled() {
    // Every showing starts where the layout put the handle the first time.
    if (std::isinf(defaultPosition.x))
        defaultPosition = transform().localPosition();
    else
        transform().set_localPosition(defaultPosition);
}

void AnimalCustomizationStickerControl::Teardown() { disposables_.Dispose(); }

}  // namespace plyfold
