/*
 * Wraps each clip text in an argument struct and raises the matching event through SafeInvoke,
 * whose result is ignored, so an event without subscribers does nothing.
 */
#include "foundation/AnimationEventReceiver.h"

#include "foundation/ActionExtensions.h"

namespace plyfold {

void AnimationEventReceiver::OnEventTriggered(const std::string& stringData) {
    // The struct lives only for this call; a subscriber that needs it later must keep a copy.
    EventTriggeredArgs args{stringData};
    ActionExtensions::SafeInvoke(EventTriggered, this, args, false);
}

void AnimationEventReceiver::OnAnimStarted(const std::string& clipName) {
    AnimStartFinishEventArgs args{clipName};
    ActionExtensions::SafeInvoke(AnimStarted, this, args, false);
}

void AnimationEventReceiver::OnAnimFinished(const std::string& clipName) {
    AnimStartFinishEventArgs args{clipName};
    ActionExtensions::SafeInvoke(AnimFinished, this, args, false);
}

}  // namespace plyfold
