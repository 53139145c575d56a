/*
 * Turns the renderer's visibility callback into a stream. Creation registers a callback that
 * stores the new value before publishing it, so subscribers reading the field see the current
 * state.
 */
#include "animals/behaviour/VisibilityListener.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace plyfold {

void VisibilityListener::OnCreated() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    engine::Ref<VisibilityListener> self(this);
    // The callback holds a Ref instead of this, so a report that finds the component gone is
    // dropped.
    token_ = renderer->AddVisibilityListener([self](bool now) {
        VisibilityListener* listener = self.get();
        if (!listener) return;
        listener->visible = now;
        listener->OnVisibilityChanged.OnNext(now);
    });
}

void VisibilityListener::Teardown() {
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>(); renderer && token_)
        renderer->RemoveVisibilityListener(token_);
    OnVisibilityChanged.OnCompleted();
}

}  // namespace plyfold
