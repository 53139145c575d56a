/*
 * Creates props at the moments an animation asks for them. Events from the animator's object
 * arrive through a receiver, are parsed and filtered by event and clip name, and lead to a marker
 * whose prop is created. A prop with a matching clip is then animated and, if so configured,
 * removed after a while.
 */
#include "world/PlyfoldAnimPropsLoader.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/AnimationEventReceiver.h"
#include "world/FoldClips.h"
#include "world/ModelMarkerDataHolder.h"

#include <memory>

namespace plyfold {

void PlyfoldAnimPropsLoader::OnCreated() {
    PlyfoldPropsLoader::OnCreated();
    PreloadProps();
    AddAnimationEventListener();
}

void PlyfoldAnimPropsLoader::Teardown() {
    disposables_.Dispose();
    // The listener captures this component as a raw pointer, so it must be gone before the
    // component is.
    if (animationEventHandler && eventToken_) animationEventHandler->EventTriggered.Remove(eventToken_);
    eventToken_ = 0;
}

void PlyfoldAnimPropsLoader::AddAnimationEventListener() {
    animator = FoldClips::AnimatorOf(*gameObject());
    if (!animator) return;
    animationEventHandler = animator->gameObject()->GetComponent<AnimationEventReceiver>();
    if (!animationEventHandler) animationEventHandler = animator->gameObject()->AddComponent<AnimationEventReceiver>();
    for (const auto& clip : animator->clips())
        if (clip && !clip->events().empty()) listenedClips_.insert(clip->name());
    // A repeated call refreshes the clip names but does not subscribe twice, which would create
    // each prop twice.
    if (eventToken_) return;
    eventToken_ = animationEventHandler->EventTriggered.Add(
        [this](AnimationEventReceiver*, const AnimationEventReceiver::EventTriggeredArgs& args) { OnEventTriggered(args.data); });
}

void PlyfoldAnimPropsLoader::OnEventTriggered(const std::string& parameter) {
    auto data = CreatePropsEventData::Parse(parameter);
    if (!data || data->eventName != CreatePropsEventData::CreateProps) return;
    if (!listenedClips_.count(data->clipName)) return;
    OnCreatePropsAnimationEvent(*data);
}

void PlyfoldAnimPropsLoader::OnCreatePropsAnimationEvent(const CreatePropsEventData& data) {
    if (!modelMarkerDataHolder) return;
    std::shared_ptr<ModelMarkerData> marker = modelMarkerDataHolder->Find(data.objectName);
    if (!marker) return;
    engine::GameObject* prop = CreateProps(*marker);
    if (!prop) return;

    engine::Animator* propAnimator = FoldClips::AnimatorOf(*prop);
    std::string state;
    if (propAnimator) {
        if (propAnimator->GetClip("idle"))
            state = "idle";  // the prop's animator starts in its default state
        else if (propAnimator->GetClip(data.clipName)) {
            state = data.clipName;
            propAnimator->Play(state, 0);
        }
    }
    // A prop for which neither clip was found has no end to wait for and is not scheduled for
    // removal here.
    if (!state.empty() && destroyPropsAfterAnimFinished) {
        auto clip = propAnimator->GetClip(state);
        float wait = clip ? clip->length() : kDefaultPropsLife;
        // The timer and the end of the host clip both call the release; this shared flag lets only
        // the first one act. With a 2 second prop clip and a host clip that ends after 1.5
        // seconds, the prop goes at 1.5 and the timer then does nothing.
        auto released = std::make_shared<bool>(false);
        engine::Ref<engine::GameObject> held(prop);
        auto release = [this, released, held] {
            if (*released) return;
            *released = true;
            if (held) RemoveProps(held.get());
        };
        if (animator) {
            std::string host = data.clipName;
            disposables_.Add(animator->OnClipFinished().Subscribe([release, host](const std::string& finished) {
                if (finished == host) release();
            }));
        }
        // The values are passed as parameters, not captured: the lambda object is gone after this
        // statement, while parameters live in the coroutine's frame across the delay. The object
        // is checked after the wait because the release uses this component.
        [](float seconds, std::function<void()> then, engine::Ref<engine::GameObject> self) -> engine::Task<void> {
            co_await engine::Delay(seconds);
            if (self) then();
        }(wait, release, engine::Ref<engine::GameObject>(gameObject()))
            .Forget();
    }
    if (PostProcessProps) PostProcessProps(*marker, *prop);
}

}  // namespace plyfold
