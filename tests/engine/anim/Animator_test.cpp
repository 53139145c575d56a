#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/KeyframeSampler.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <cmath>

using namespace engine;

namespace {

// Receives the test clips' events.
class EventLog : public Component {
public:
    std::vector<std::string> calls;
    void Mark(const std::string& text) { calls.push_back(text); }
    void Other(const std::string& text) { calls.push_back("other:" + text); }
    // A receiver that asks for another update from inside one.
    void Again(const std::string& text);
};
class Bystander : public Component {};

void EventLog::Again(const std::string& text) {
    calls.push_back("again:" + text);
    GetComponent<Animator>()->Evaluate(5.0f);
}

AnimationChannel Track(std::string target, AnimationPath path, std::vector<float> times, std::vector<glm::vec4> values) {
    AnimationChannel c;
    c.target = std::move(target);
    c.path = path;
    c.times = std::move(times);
    c.values = std::move(values);
    return c;
}

AnimationEvent Call(float time, std::string function, std::string text) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(function);
    e.stringParameter = std::move(text);
    return e;
}

glm::vec4 Yaw(float degrees) { return KeyframeSampler::FromQuat(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0))); }

float YawDegrees(const glm::quat& q) {
    glm::vec3 f = q * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
}

// A model root with Body/Head below it and an animator with these clips:
//   slide  loops over 1 s, Body x 0 -> 1, events "q1" at 0.25, "half" at 0.5, "end" at 1
//   hold   2 s, Body x at 10, not looping, event "start" at 0
//   zero   1 s, Body x at 0
//   walk   loops over 1 s, Body z 0 -> 2 (ground motion)
//   turn   1 s, Body turns 0 -> 90 degrees about y
class AnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static bool registered = [] {
            AnimationEventMethods::Register<EventLog>("Mark", &EventLog::Mark);
            AnimationEventMethods::Register<EventLog>("Other", &EventLog::Other);
            AnimationEventMethods::Register<EventLog>("Again", &EventLog::Again);
            return true;
        }();
        (void)registered;

        root = GameObject::Create("Model");
        body = GameObject::Create("Body");
        body->transform().SetParent(&root->transform(), false);
        head = GameObject::Create("Head");
        head->transform().SetParent(&body->transform(), false);
        head->transform().set_localPosition({0, 1, 0});

        auto slide = std::make_shared<AnimationClip>("slide");
        slide->set_loop(true);
        slide->AddChannel(Track("Body", AnimationPath::Translation, {0, 1}, {{0, 0, 0, 0}, {1, 0, 0, 0}}));
        slide->AddEvent(Call(0.25f, "Mark", "q1"));
        slide->AddEvent(Call(0.5f, "Mark", "half"));
        slide->AddEvent(Call(1.0f, "Mark", "end"));
        auto hold = std::make_shared<AnimationClip>("hold");
        hold->AddChannel(Track("Body", AnimationPath::Translation, {0, 2}, {{10, 0, 0, 0}, {10, 0, 0, 0}}));
        hold->AddEvent(Call(0.0f, "Mark", "start"));
        auto zero = std::make_shared<AnimationClip>("zero");
        zero->AddChannel(Track("Body", AnimationPath::Translation, {0, 1}, {{0, 0, 0, 0}, {0, 0, 0, 0}}));
        auto walk = std::make_shared<AnimationClip>("walk");
        walk->set_loop(true);
        walk->AddChannel(Track("Body", AnimationPath::Translation, {0, 1}, {{0, 0.5f, 0, 0}, {0, 0.5f, 2, 0}}));
        auto turn = std::make_shared<AnimationClip>("turn");
        turn->AddChannel(Track("Body", AnimationPath::Rotation, {0, 1}, {Yaw(0), Yaw(90)}));

        controller = std::make_shared<AnimatorController>("test");
        for (auto& c : {slide, hold, zero, walk, turn}) controller->AddClip(c);
        controller->AddMissingClipStates();
        AnimatorState labelled;
        labelled.name = "hold";
        labelled.clip = "hold";
        labelled.label = "start";
        controller->AddState(labelled);

        events = root->AddComponent<EventLog>();
        root->AddComponent<Bystander>();
        animator = root->AddComponent<Animator>();
        animator->set_controller(controller);
    }

    float BodyX() const { return body->transform().localPosition().x; }
    // Evaluate in even frames, as the engine would.
    void Run(double seconds, double frame = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += frame) animator->Evaluate(static_cast<float>(std::min(frame, seconds - t)));
    }

    GameObject* root = nullptr;
    GameObject* body = nullptr;
    GameObject* head = nullptr;
    EventLog* events = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<AnimatorController> controller;
};

}  // namespace

TEST_F(AnimatorTest, LoopingClipsWrapAndOneShotClipsHoldTheirLastPose) {
    animator->Play("slide");
    Run(1.25);
    EXPECT_NEAR(BodyX(), 0.25f, 1e-4f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.25f, 1e-4f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().loop);
    // Head is not animated: it keeps its place below the moving body.
    EXPECT_EQ(head->transform().localPosition(), glm::vec3(0, 1, 0));

    animator->Play("hold");
    Run(3.0);
    EXPECT_FLOAT_EQ(BodyX(), 10.0f);
    auto info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("hold"));
    EXPECT_TRUE(info.IsTag("start"));
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);

    // Played from the middle of its clip.
    animator->Play("slide", 0.5f);
    animator->Evaluate(0);
    EXPECT_NEAR(BodyX(), 0.5f, 1e-5f);
    // At twice the speed.
    animator->set_speed(2);
    animator->Evaluate(0.1f);
    EXPECT_NEAR(BodyX(), 0.7f, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeWeightsFollowNormalisedOrFixedTime) {
    struct Case {
        const char* what;
        bool fixed;
        float duration;  // normalised of the 2 s clip "hold", or seconds
        float speed;
        float after;     // seconds into the fade
        float weight;
    } cases[] = {
        {"a quarter of a 2 s clip is half a second: halfway after 0.25 s", false, 0.25f, 1, 0.25f, 0.5f},
        {"done after the whole fade", false, 0.25f, 1, 0.5f, 1.0f},
        {"the state's own time runs twice as fast at speed 2", false, 0.25f, 2, 0.125f, 0.5f},
        {"one second fixed, a quarter in", true, 1.0f, 1, 0.25f, 0.25f},
        {"fixed time follows the animator's speed", true, 1.0f, 2, 0.25f, 0.5f},
    };
    for (const auto& c : cases) {
        animator->Rebind();
        animator->set_speed(c.speed);
        animator->Play("zero");
        animator->Evaluate(0);
        if (c.fixed)
            animator->CrossFadeInFixedTime("hold", c.duration);
        else
            animator->CrossFade("hold", c.duration);
        animator->Evaluate(0);
        EXPECT_TRUE(animator->IsInTransition()) << c.what;
        EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("hold")) << c.what;
        EXPECT_NEAR(BodyX(), 0.0f, 1e-5f) << c.what;
        animator->Evaluate(c.after);
        EXPECT_NEAR(BodyX(), 10.0f * c.weight, 1e-3f) << c.what;
        if (c.weight >= 1.0f) {
            EXPECT_FALSE(animator->IsInTransition()) << c.what;
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("hold")) << c.what;
        }
    }
}

TEST_F(AnimatorTest, AFadeInterruptedByAnotherStartsFromThePoseItReached) {
    animator->Play("zero");
    animator->Evaluate(0);
    animator->CrossFadeInFixedTime("hold", 1.0f);
    animator->Evaluate(0);
    animator->Evaluate(0.5f);
    ASSERT_NEAR(BodyX(), 5.0f, 1e-3f);
    animator->CrossFadeInFixedTime("slide", 1.0f, 0.5f);  // slide from x = 0.5
    animator->Evaluate(0);
    EXPECT_NEAR(BodyX(), 5.0f, 1e-3f);  // no jump
    animator->Evaluate(0.25f);
    EXPECT_NEAR(BodyX(), 0.75f * 5.0f + 0.25f * 0.75f, 1e-3f);  // a quarter of the way from the held 5 to slide at 0.75
}

TEST_F(AnimatorTest, ClipEventsFireOnceEachAtTheirTimesAcrossFramesLoopsAndLongFrames) {
    animator->Play("slide");
    Run(2.55);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"q1", "half", "end", "q1", "half", "end", "q1", "half"}));

    // A long frame that passes two events calls both, in time order; one that spans whole loops
    // calls every event of each loop it passes.
    events->calls.clear();
    animator->Play("slide");
    animator->Evaluate(0);
    animator->Evaluate(0.6f);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"q1", "half"}));
    animator->Evaluate(0.6f);  // to 1.2
    EXPECT_EQ(events->calls, (std::vector<std::string>{"q1", "half", "end"}));
    events->calls.clear();
    animator->Evaluate(2.5f);  // to 3.7
    EXPECT_EQ(events->calls, (std::vector<std::string>{"q1", "half", "end", "q1", "half", "end", "q1", "half"}));

    // An event at the very start of a clip fires when the state starts, once.
    events->calls.clear();
    animator->Play("hold");
    Run(3.0);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"start"}));

    // Switched off, no event reaches the receivers; a skipping speed plays a clip to its end in
    // one frame and calls its events once.
    events->calls.clear();
    animator->set_fireEvents(false);
    animator->Play("slide");
    Run(1.0);
    EXPECT_TRUE(events->calls.empty());
    animator->set_fireEvents(true);
    animator->set_speed(std::numeric_limits<float>::max());
    animator->Play("hold");
    animator->Evaluate(0.02f);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(BodyX(), 10.0f);
}

TEST_F(AnimatorTest, EventsCallTheReceiversOfTheirMethodByNameAndReplayUpToATime) {
    auto clip = animator->GetClip("zero");
    clip->AddEvent(Call(0.1f, "Other", "x"));
    clip->AddEvent(Call(0.2f, "Missing", "y"));
    clip->AddEvent(Call(0.3f, "Other", "z"));
    animator->Play("zero");
    Run(0.5);
    // The unknown method is reported once; the receivers of the other still get both calls.
    EXPECT_EQ(events->calls, (std::vector<std::string>{"other:x", "other:z"}));
    EXPECT_EQ(log.Count("no receiver for the clip event Missing"), 1u);
    animator->Play("zero");
    Run(0.5);
    EXPECT_EQ(log.Count("no receiver for the clip event Missing"), 1u);

    // An update asked for from inside one is ignored: the clip goes on at its own pace.
    events->calls.clear();
    clip->AddEvent(Call(0.4f, "Again", "w"));
    animator->Play("zero");
    Run(0.5);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"other:x", "other:z", "again:w"}));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);

    events->calls.clear();
    EXPECT_EQ(animator->ReplayEvents("slide", 0.0f), 0);
    EXPECT_EQ(animator->ReplayEvents("slide", 0.5f), 2);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"q1", "half"}));
    events->calls.clear();
    animator->set_fireEvents(false);  // a replay is asked for by name: it ignores the switch
    EXPECT_EQ(animator->ReplayEvents("slide", 1.0f), 3);
    EXPECT_EQ(events->calls.size(), 3u);
    EXPECT_EQ(animator->ReplayEvents("nothing", 1.0f), 0);
}

TEST_F(AnimatorTest, StateEntriesAndExitsReachBehavioursAndStreamsInOrder) {
    struct Recorder : StateMachineBehaviour {
        std::vector<std::string>* out;
        explicit Recorder(std::vector<std::string>* o) : out(o) {}
        void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { out->push_back("hook enter " + info.name); }
        void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { out->push_back("hook exit " + info.name); }
    };
    std::vector<std::string> seen;
    animator->AddStateBehaviour("hold", std::make_shared<Recorder>(&seen));
    auto a = animator->OnStateEnter().Subscribe([&](const AnimatorStateEvent& e) {
        EXPECT_EQ(e.animator, animator);
        seen.push_back("enter " + e.stateInfo.name + (e.stateInfo.label.empty() ? "" : " [" + e.stateInfo.label + "]"));
    });
    auto b = animator->OnStateExit().Subscribe([&](const AnimatorStateEvent& e) { seen.push_back("exit " + e.stateInfo.name); });
    std::vector<std::string> finished;
    auto c = animator->OnClipFinished().Subscribe([&](const std::string& clip) { finished.push_back(clip); });

    animator->Evaluate(0.1f);  // the default state, the first one: slide
    animator->Play("hold");
    animator->Evaluate(0.1f);
    animator->CrossFadeInFixedTime("slide", 0.5f);
    Run(0.3);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter slide", "exit slide", "hook enter hold", "enter hold [start]", "enter slide"}));
    Run(0.3);
    EXPECT_EQ(seen.back(), "exit hold");
    EXPECT_EQ(seen[seen.size() - 2], "hook exit hold");

    Run(1.5);  // slide loops: one report per loop
    animator->Play("hold");
    Run(2.5);  // hold reaches its end once
    EXPECT_EQ(finished, (std::vector<std::string>{"slide", "slide", "hold"}));
}

TEST_F(AnimatorTest, TriggersAndNextStatesMoveTheMachineOn) {
    AnimatorState intro;
    intro.name = "intro";
    intro.clip = "zero";
    intro.label = "start";
    intro.next = "slide";
    controller->AddState(intro);
    controller->AddTransition({"", "hold", "spin", 0});
    controller->set_defaultState("intro");
    animator->set_controller(controller);
    std::vector<std::string> exits;
    auto s = animator->OnStateExit().Subscribe([&](const AnimatorStateEvent& e) { exits.push_back(e.stateInfo.label); });
    Run(0.5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("intro"));
    Run(0.6);  // the intro's one-second clip ends: on to slide
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("slide"));
    EXPECT_EQ(exits, (std::vector<std::string>{"start"}));

    animator->SetTrigger("spin");
    animator->Evaluate(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("hold"));
    animator->Evaluate(0.1f);  // the trigger was used up
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("hold"));
    animator->SetTrigger("spin");
    animator->ResetTrigger("spin");
    animator->Play("slide");
    animator->Evaluate(0.1f);
    animator->Evaluate(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("slide"));
}

TEST_F(AnimatorTest, DisablingKeepsTheStateOnlyWhenAsked) {
    for (bool keep : {false, true}) {
        animator->set_keepAnimatorStateOnDisable(keep);
        animator->Play("hold");
        Frames(30, 1.0 / 60);  // the engine runs the animator every frame
        ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("hold"));
        animator->set_enabled(false);
        Frames(30, 1.0 / 60);
        animator->set_enabled(true);
        auto info = animator->GetCurrentAnimatorStateInfo();
        if (keep) {
            EXPECT_TRUE(info.IsName("hold"));
            EXPECT_NEAR(info.normalizedTime, 0.25f, 0.02f);  // 0.5 s of 2 s, nothing while off
        } else {
            EXPECT_TRUE(info.IsName("slide"));  // back to the default state
            EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
        }
        // Deactivating the object is the same as disabling the animator.
        root->SetActive(false);
        root->SetActive(true);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().IsName("slide"), !keep);
    }
}

TEST_F(AnimatorTest, OffScreenAnimatorsPauseOrSkipTheirPose) {
    auto* renderer = body->AddComponent<MeshRenderer>();
    animator->Rebind();
    animator->Play("slide");
    animator->set_cullingMode(AnimatorCullingMode::CullCompletely);
    Run(0.6);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    EXPECT_TRUE(events->calls.empty());
    renderer->SetVisibleFromCulling(true);
    Run(0.6);
    EXPECT_NEAR(BodyX(), 0.6f, 1e-4f);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"q1", "half"}));

    renderer->SetVisibleFromCulling(false);
    animator->set_cullingMode(AnimatorCullingMode::CullUpdateTransforms);
    Run(0.6);  // time and events go on, the pose stays
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.2f, 1e-4f);
    EXPECT_EQ(events->calls.back(), "end");
    EXPECT_NEAR(BodyX(), 0.6f, 1e-4f);
    animator->set_cullingMode(AnimatorCullingMode::AlwaysAnimate);
    Run(0.1);
    EXPECT_NEAR(BodyX(), 0.3f, 1e-4f);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectAndLeavesTheNodeInPlace) {
    controller->set_rootMotionNode("Body");
    animator->set_controller(controller);
    animator->set_applyRootMotion(true);
    root->transform().set_localRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));  // facing +x
    animator->Play("walk");
    Run(1.5);
    // 2 units per loop along the clip's forward, which the object's turn points at +x.
    EXPECT_NEAR(root->transform().position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(root->transform().position().z, 0.0f, 1e-3f);
    EXPECT_NEAR(body->transform().localPosition().z, 0.0f, 1e-5f);
    EXPECT_NEAR(body->transform().localPosition().y, 0.5f, 1e-5f);  // the height stays in the pose

    // A move handler takes the motion instead.
    glm::vec3 taken(0.0f);
    animator->SetMoveHandler([&](Animator& a) { taken += a.deltaPosition(); });
    glm::vec3 before = root->transform().position();
    Run(0.5);
    EXPECT_EQ(root->transform().position(), before);
    EXPECT_NEAR(taken.x, 1.0f, 1e-3f);

    // A turning clip turns the object; the node keeps its heading.
    animator->SetMoveHandler(nullptr);
    root->transform().set_localRotation(glm::quat(1, 0, 0, 0));
    animator->Play("turn");
    Run(1.0);
    EXPECT_NEAR(YawDegrees(root->transform().rotation()), 90.0f, 0.01f);
    EXPECT_NEAR(YawDegrees(body->transform().localRotation()), 0.0f, 0.01f);
}
