/*
 * Checks how an animation receiver passes clip events on to its subscribers, first by calling its
 * entry points directly and then through a real model whose animator plays a clip. Both tests
 * collect the events as tagged strings in one list, so a single comparison covers kind, content
 * and order.
 */
#include "support/EngineFixture.h"

#include "app/GameTypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/model/Model.h"
#include "engine/scene/GameObject.h"
#include "foundation/AnimationEventReceiver.h"

using namespace plyfold;

class AnimationEventReceiverTest : public testing_support::EngineTest {};

TEST_F(AnimationEventReceiverTest, ReRaisesClipEventsAndContainsFailingSubscribers) {
    auto* r = engine::GameObject::Create("model")->AddComponent<AnimationEventReceiver>();
    r->OnEventTriggered("{}");  // nobody listens: nothing happens
    std::vector<std::string> seen;
    r->EventTriggered.Add([&](AnimationEventReceiver* sender, const AnimationEventReceiver::EventTriggeredArgs& a) {
        EXPECT_EQ(sender, r);
        seen.push_back("data:" + a.data);
    });
    r->AnimStarted.Add([&](AnimationEventReceiver*, const auto& a) { seen.push_back("start:" + a.name); });
    // This handler throws before the next one gets its turn, so "finish:Walk" is missing from the
    // expected list. The error must be logged and stay inside the receiver: the later "Idle" start
    // still arrives.
    r->AnimFinished.Add([&](AnimationEventReceiver*, const auto&) -> void { throw std::runtime_error("bad handler"); });
    r->AnimFinished.Add([&](AnimationEventReceiver*, const auto& a) { seen.push_back("finish:" + a.name); });
    // Empty data is still an event and reaches subscribers as an empty string.
    r->OnEventTriggered("");
    r->OnAnimStarted("Walk");
    r->OnAnimFinished("Walk");
    r->OnAnimStarted("Idle");
    EXPECT_EQ(seen, (std::vector<std::string>{"data:", "start:Walk", "start:Idle"}));
    EXPECT_TRUE(log.Contains("bad handler", engine::LogLevel::Error));
}

TEST_F(AnimationEventReceiverTest, TheShippedFoxClipsReachTheReceiverOnTheAnimatorsObject) {
    GameTypeRegistry::RegisterAll();
    auto model = engine::Resources::Load<engine::Model>("Models/PaperFox");
    ASSERT_TRUE(model);
    engine::GameObject* fox = model->Instantiate();
    // The receiver sits on the object that also holds the animator, and its handlers are attached
    // before Play so that the start event is not missed.
    auto* r = fox->AddComponent<AnimationEventReceiver>();
    std::vector<std::string> seen;
    r->EventTriggered.Add([&](AnimationEventReceiver*, const auto& a) { seen.push_back("data:" + a.data); });
    r->AnimStarted.Add([&](AnimationEventReceiver*, const auto& a) { seen.push_back("start:" + a.name); });
    r->AnimFinished.Add([&](AnimationEventReceiver*, const auto& a) { seen.push_back("finish:" + a.name); });
    fox->GetComponent<engine::Animator>()->Play("fold");
    Frames(80);  // the 1.2 s unfold, then idle
    // This stops the test before the indexed reads below could run past the end of the list.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "start:fold");
    EXPECT_EQ(seen[1], R"(data:{"clipName":"fold","objectName":"sfx_paper_fold","eventName":"play_sfx","index":0})");
    EXPECT_EQ(seen[2], "finish:fold");
    // Only the last entry is compared, so the number of events between the finish and the idle
    // start stays open.
    EXPECT_EQ(seen.back(), "start:idle");  // the fold's state moves on to idle
}
