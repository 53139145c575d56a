/*
 * Takes clip events and clip endings from the receiver on the same object and passes them on. An
 * event's text is turned into data through a cache and offered to each registered filter, while an
 * ending goes straight to the AnimationFinished stream. The receiver must already be there when
 * this component is created, otherwise nothing is subscribed. Events can also be replayed from a
 * clip's own list, and these take the same path as live ones.
 */
#include "animals/events/AnimationEventHandler.h"

#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/anim/PlyfoldAnimationData.h"
#include "engine/anim/AnimationClip.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "foundation/ActionExtensions.h"
#include "foundation/AnimationEventReceiver.h"

#include <algorithm>
#include <cctype>

namespace plyfold {

namespace {
// True for empty or blank text and for the word null with any whitespace around it, such as " null
// ". For blank text the forward search stops at the end and the backward one at the beginning,
// hence >= and not ==.
bool IsNullText(const std::string& text) {
    auto first = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    return first >= last || std::string(first, last) == "null";
}
}  // namespace

void AnimationEventHandler::OnCreated() {
    AnimationEventReceiver* receiver = GetComponent<AnimationEventReceiver>();
    if (!receiver) return;
    receiver_ = receiver;
    triggeredToken_ = receiver->EventTriggered.Add(
        [this](AnimationEventReceiver*, const AnimationEventReceiver::EventTriggeredArgs& args) {
            OnAnimationEventTriggered(args.data);
        });
    finishedToken_ = receiver->AnimFinished.Add(
        [this](AnimationEventReceiver*, const AnimationEventReceiver::AnimStartFinishEventArgs& args) {
            OnAnimationFinished(args.name);
        });
}

void AnimationEventHandler::Teardown() {
    // The handlers registered at creation capture this, so they have to be removed before the
    // component goes.
    if (AnimationEventReceiver* receiver = receiver_.get()) {
        receiver->EventTriggered.Remove(triggeredToken_);
        receiver->AnimFinished.Remove(finishedToken_);
    }
}

AnimationEventHandler::ActionHandle AnimationEventHandler::AddAction(AnimationEventAction action) {
    auto handle = std::make_shared<AnimationEventAction>(std::move(action));
    actions_.push_back(handle);
    return handle;
}

void AnimationEventHandler::RemoveAction(const ActionHandle& action) {
    // Compares handles, not contents: two filters with equal fields stay distinct, and an unknown
    // handle removes nothing.
    actions_.erase(std::remove(actions_.begin(), actions_.end(), action), actions_.end());
}

std::shared_ptr<const AnimationEventData> AnimationEventHandler::GetAnimEventData(const std::string& parameter) {
    // Tests for the key, not the pointer, so a text cached as null returns null without being
    // examined again.
    if (auto it = eventDataCache_.find(parameter); it != eventDataCache_.end()) return it->second;
    std::shared_ptr<const AnimationEventData> data;
    if (!IsNullText(parameter))
        data = std::make_shared<const AnimationEventData>(engine::json::Deserialize<AnimationEventData>(parameter));
    eventDataCache_.emplace(parameter, data);
    return data;
}

void AnimationEventHandler::OnAnimationEventTriggered(const std::string& parameter) {
    if (!handleAnimEvent) return;
    std::shared_ptr<const AnimationEventData> data = GetAnimEventData(parameter);
    if (!data) return;
    // A copy: an action may add or remove filters while the event is handed out.
    const std::vector<ActionHandle> actions = actions_;
    // The copied handles also keep each filter alive, so one removed during this event can still
    // receive it, and one added waits for the next.
    for (const ActionHandle& action : actions)
        if (action->action && action->Matches(*data)) ActionExtensions::SafeInvoke(action->action, *data);
}

void AnimationEventHandler::OnAnimationFinished(const std::string& clipName) { AnimationFinished.OnNext(clipName); }

void AnimationEventHandler::SendAnimationEventsImmediately(const std::string& animName, float time) {
    AnimationClipDataHolder* holder = GetComponent<AnimationClipDataHolder>();
    const PlyfoldAnimationData* entry = holder ? holder->Find(animName) : nullptr;
    if (!entry || !entry->clip) return;
    // An event exactly at the given time is included: with events at 0.2, 0.5 and 0.9, a time of
    // 0.5 sends the first two. They are sent in the clip's stored order, and none get through
    // while handleAnimEvent is false.
    for (const engine::AnimationEvent& event : entry->clip->events())
        if (event.functionName == "OnEventTriggered" && event.time <= time)
            OnAnimationEventTriggered(event.stringParameter);
}

}  // namespace plyfold
