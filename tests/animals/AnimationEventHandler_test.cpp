/*
 * Checks how animation events written as JSON text travel from the receiver on a model to the
 * actions registered with the handler on the same object. Tests send text to the receiver or
 * replay a clip's events through the handler, and compare what the recording actions collected.
 * Filters, registration order, caching, failing listeners and the switch that turns handling off
 * are covered in turn.
 */
#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/events/AnimationEventHandler.h"
#include "animals/events/AnimationEventNames.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "foundation/AnimationEventReceiver.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using plyfold::AnimationEventAction;
using plyfold::AnimationEventData;
using plyfold::AnimationEventHandler;

class AnimationEventsTest : public testing_support::EngineTest {
protected:
    // Both components sit on one object and nothing here connects them by hand.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("model");
        receiver = go->AddComponent<plyfold::AnimationEventReceiver>();
        handler = go->AddComponent<AnimationEventHandler>();
    }
    // The text is joined without escaping, so the arguments must not contain quotes or
    // backslashes. Event("fold", "hat", "play_sfx", 2) ends in "index":2, a number without quotes.
    static std::string Event(const std::string& clip, const std::string& object, const std::string& name, int index = 0) {
        return R"({"clipName":")" + clip + R"(","objectName":")" + object + R"(","eventName":")" + name +
               R"(","index":)" + std::to_string(index) + "}";
    }
    // Registers a filter that records "clip/object/event" of what it receives.
    void Record(std::vector<std::string>& out, AnimationEventAction filter) {
        // Only the action of the given filter is replaced; its conditions stay as the caller set
        // them. The list is held by reference, so it must live as long as events can arrive.
        filter.action = [&out](const AnimationEventData& d) { out.push_back(d.clipName + "/" + d.objectName + "/" + d.eventName); };
        handler->AddAction(std::move(filter));
    }

    plyfold::AnimationEventReceiver* receiver = nullptr;
    AnimationEventHandler* handler = nullptr;
};

TEST_F(AnimationEventsTest, EventsReachTheFiltersTheyMatchInRegistrationOrder) {
    std::vector<std::string> all, foldProps, indexTwo;
    // A filter with nothing set accepts every event.
    Record(all, {});
    AnimationEventAction fold;
    // Both conditions must hold: the second case has the right clip but another event name, the
    // third the right event but another clip. The index is left unset and therefore does not
    // matter, as the first case passes with index 2.
    fold.clipName = "fold";
    fold.eventName = plyfold::AnimationEventNames::CreateProps;
    Record(foldProps, fold);
    AnimationEventAction second;
    // Events built without an index carry 0, so only the first case matches.
    second.index = 2;
    Record(indexTwo, second);

    struct Case {
        std::string text;
    };
    const std::vector<Case> cases = {
        {Event("fold", "hat", "animation_start", 2)},
        {Event("fold", "fold_sfx", "play_sfx")},
        {Event("walk", "tree", "animation_start")},
    };
    for (const Case& c : cases) receiver->OnEventTriggered(c.text);
    EXPECT_EQ(all, (std::vector<std::string>{"fold/hat/animation_start", "fold/fold_sfx/play_sfx",
                                             "walk/tree/animation_start"}));
    EXPECT_EQ(foldProps, (std::vector<std::string>{"fold/hat/animation_start"}));
    EXPECT_EQ(indexTwo, (std::vector<std::string>{"fold/hat/animation_start"}));
}

TEST_F(AnimationEventsTest, TextIsParsedOnceAndBadTextOrAFailingActionStopsNothingElse) {
    const std::string text = Event("fold", "hat", "animation_start");
    auto first = handler->GetAnimEventData(text);
    ASSERT_TRUE(first);
    EXPECT_EQ(handler->GetAnimEventData(text), first) << "served from the cache";
    // This is valid JSON but describes no event, so there is no data to return.
    EXPECT_FALSE(handler->GetAnimEventData("null"));

    std::vector<std::string> after;
    AnimationEventAction failing;
    failing.action = [](const AnimationEventData&) { throw std::runtime_error("broken listener"); };
    // Registered before the recording action, so the exception is thrown while the recorder still
    // waits for its turn. In the other order the check would prove nothing.
    handler->AddAction(failing);
    Record(after, {});
    receiver->OnEventTriggered(text);
    EXPECT_EQ(after.size(), 1u) << "a failing action does not stop the next";

    receiver->OnEventTriggered("{not json");
    EXPECT_EQ(after.size(), 1u);
    EXPECT_TRUE(log.Contains("", engine::LogLevel::Error));
}

TEST_F(AnimationEventsTest, SwitchedOffHandlersStillReportFinishedClips) {
    std::vector<std::string> events, finished;
    Record(events, {});
    auto sub = handler->AnimationFinished.AsObservable().Subscribe([&](const std::string& n) { finished.push_back(n); });
    // The switch holds back the event actions only. The end of a clip takes a different path and
    // still reaches its subscribers.
    handler->handleAnimEvent = false;
    receiver->OnEventTriggered(Event("fold", "hat", "animation_start"));
    receiver->OnAnimFinished("fold");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(finished, (std::vector<std::string>{"fold"}));
}

TEST_F(AnimationEventsTest, SkippedClipsReplayTheirEventsUpToATime) {
    auto clip = std::make_shared<engine::AnimationClip>("fold");
    clip->AddEvent({0.0f, "OnEventTriggered", Event("fold", "base", "animation_start"), 0, 0});
    clip->AddEvent({0.5f, "OnEventTriggered", Event("fold", "roof", "animation_start"), 0, 0});
    // Carries a plain clip name and calls a different function. It lies within the replayed time
    // of the second case, yet the expected list has no entry for it.
    clip->AddEvent({0.5f, "OnAnimFinished", "fold", 0, 0});
    clip->AddEvent({1.0f, "OnEventTriggered", Event("fold", "flag", "animation_start"), 0, 0});
    auto* holder = handler->gameObject()->AddComponent<plyfold::AnimationClipDataHolder>();
    holder->SetAnimationClips({clip});
    struct Case {
        float time;
        std::vector<std::string> objects;
    };
    // The end time is included: time 0.0 still sends the event at 0.0, and time 1.0 sends the one
    // at 1.0 after those at 0.0 and 0.5.
    for (const Case& c : std::vector<Case>{{0.0f, {"base"}}, {1.0f, {"base", "roof", "flag"}}}) {
        SCOPED_TRACE(c.time);
        std::vector<std::string> got;
        AnimationEventAction filter;
        filter.action = [&got](const AnimationEventData& d) { got.push_back(d.objectName); };
        auto handle = handler->AddAction(filter);
        handler->SendAnimationEventsImmediately("fold", c.time);
        EXPECT_EQ(got, c.objects);
        // The action refers to a list that lives for one round only. If it stayed registered, the
        // next replay would write to a list that is gone.
        handler->RemoveAction(handle);
    }
}

}  // namespace
