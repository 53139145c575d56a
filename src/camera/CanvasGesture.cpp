/*
 * Turns recogniser events into streams. SingletonInitialize fills the empty recogniser slots from
 * its own object and attaches one handler per recogniser it has; each handler pushes into the
 * matching stream, whose subject is created by the first call of its getter. Teardown detaches the
 * handlers before it completes the streams, so no event reaches a finished one.
 */
#include "camera/CanvasGesture.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

namespace {
// An authored reference wins; the lookup on the object runs only for an empty slot. A slot that is
// still empty afterwards is skipped when the handlers are attached.
template <class G>
void TakeFromObject(engine::Ref<G>& slot, engine::GameObject* go) {
    if (!slot && go) slot = go->GetComponent<G>();
}
}  // namespace

engine::rx::Observable<engine::TransformGesture*> CanvasGesture::OnTransformedAsObservable() {
    return onTransformed_.Get();
}
engine::rx::Observable<engine::TapGesture*> CanvasGesture::OnTappedAsObservable() { return onTapped_.Get(); }
engine::rx::Observable<engine::LongPressGesture*> CanvasGesture::OnLongPressedAsObservable() {
    return onLongPressed_.Get();
}
engine::rx::Observable<engine::PressGesture*> CanvasGesture::OnPointerDownAsObservable() {
    return onPointerDown_.Get();
}
engine::rx::Observable<engine::ReleaseGesture*> CanvasGesture::OnPointerUpAsObservable() {
    return onPointerUp_.Get();
}

void CanvasGesture::SingletonInitialize() {
    engine::GameObject* go = gameObject();
    TakeFromObject(transformGesture, go);
    TakeFromObject(tapGesture, go);
    TakeFromObject(longPressGesture, go);
    TakeFromObject(releaseGesture, go);
    TakeFromObject(pressGesture, go);

    // The handlers capture a bare `this`, so they have to be removed before the hub is destroyed.
    // Recogniser and token are stored together for that, because the public slot can be reassigned
    // in the meantime.
    if (auto* g = transformGesture.get()) {
        attachedTransform_ = g;
        transformToken_ = g->Transformed.Add([this](engine::TransformGesture& r) { onTransformed_.Push(r); });
    }
    if (auto* g = tapGesture.get()) {
        attachedTap_ = g;
        tapToken_ = g->Tapped.Add([this](engine::TapGesture& r) { onTapped_.Push(r); });
    }
    if (auto* g = longPressGesture.get()) {
        attachedLongPress_ = g;
        longPressToken_ = g->LongPressed.Add([this](engine::LongPressGesture& r) { onLongPressed_.Push(r); });
    }
    if (auto* g = releaseGesture.get()) {
        attachedRelease_ = g;
        releaseToken_ = g->Released.Add([this](engine::ReleaseGesture& r) { onPointerUp_.Push(r); });
    }
    if (auto* g = pressGesture.get()) {
        attachedPress_ = g;
        pressToken_ = g->Pressed.Add([this](engine::PressGesture& r) { onPointerDown_.Push(r); });
    }
}

// A drag or pinch must never continue across a pause: the recogniser drops its pointers when it
// is switched off, and a new touch is needed after the resume.
void CanvasGesture::OnApplicationPause(bool paused) {
    // Only drag and pinch are switched; the other four recognisers keep their state across a
    // pause.
    if (auto* g = transformGesture.get()) g->set_enabled(!paused);
}

void CanvasGesture::Detach() {
    // Each token belongs to the recogniser stored beside it. Clearing the references afterwards
    // makes a second call do nothing.
    if (auto* g = attachedTransform_.get()) g->Transformed.Remove(transformToken_);
    if (auto* g = attachedTap_.get()) g->Tapped.Remove(tapToken_);
    if (auto* g = attachedLongPress_.get()) g->LongPressed.Remove(longPressToken_);
    if (auto* g = attachedRelease_.get()) g->Released.Remove(releaseToken_);
    if (auto* g = attachedPress_.get()) g->Pressed.Remove(pressToken_);
    attachedTransform_ = nullptr;
    attachedTap_ = nullptr;
    attachedLongPress_ = nullptr;
    attachedRelease_ = nullptr;
    attachedPress_ = nullptr;
}

// Consumers see their streams complete, which ends their subscriptions with the hub.
void CanvasGesture::Teardown() {
    Detach();
    onTransformed_.Complete();
    onTapped_.Complete();
    onLongPressed_.Complete();
    onPointerDown_.Complete();
    onPointerUp_.Complete();
}

}  // namespace plyfold
