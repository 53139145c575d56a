#include "support/EngineFixture.h"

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
    r->AnimFinished.Add([&](AnimationEventReceiver*, const auto&) -> void { throw std::runtime_error("bad handler"); });
    r->AnimFinished.Add([&](AnimationEventReceiver*, const auto& a) { seen.push_back("finish:" + a.name); });
    r->OnEventTriggered("");
    r->OnAnimStarted("Walk");
    r->OnAnimFinished("Walk");
    r->OnAnimStarted("Idle");
    EXPECT_EQ(seen, (std::vector<std::string>{"data:", "start:Walk", "start:Idle"}));
    EXPECT_TRUE(log.Contains("bad handler", engine::LogLevel::Error));
}
