/*
 * Subscribes to a RectTransform's dimension event on creation and unsubscribes at teardown.
 */
#include "ui/UIBehaviourEventListener.h"

#include "engine/scene/GameObject.h"
#include "foundation/ActionExtensions.h"

namespace plyfold {

void UIBehaviourEventListener::OnCreated() {
    rect_ = GetComponent<engine::RectTransform>();
    if (!rect_) return;
    token_ = rect_->onDimensionsChanged.Add([this] { ActionExtensions::SafeInvoke(onRectTransformDimensionsChanged); });
}

void UIBehaviourEventListener::Teardown() {
    // The subscribed lambda captures this, so it must not outlive the component.
    if (rect_ && token_) rect_->onDimensionsChanged.Remove(token_);
}

}  // namespace plyfold
