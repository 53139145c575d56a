/*
 * Checks how animator state hooks reach the components that sit on the same object as the
 * animator. The tests call OnStateEnter and OnStateExit by hand, so no animation has to run, and
 * read the outcome from a listener's streams or from the list of sounding clips. Both tests also
 * switch the whole object off: one component reports that moment, while the other needs a new
 * enabling before it plays again.
 */
#include "animals/events/AnimatorStateBehaviour.h"
#include "animals/events/AnimatorStateBehaviourListener.h"
#include "animals/events/AnimatorStatePlaySFX.h"
#include "app/audio/AudioTestFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace {

using plyfold::AnimatorStateBehaviour;
using plyfold::AnimatorStateBehaviourListener;

class StateHooksTest : public audio_test::AudioTest {
protected:
    static engine::AnimatorStateInfo Info(const std::string& name) {
        engine::AnimatorStateInfo info;
        info.name = name;
        return info;
    }
    static plyfold::PlaySFXSetup Sound(const std::string& name, plyfold::AudioClipPtr clip) {
        plyfold::PlaySFXSetup setup;
        setup.name = name;
        setup.clips = {std::move(clip)};
        setup.is3D = false;
        return setup;
    }
};

TEST_F(StateHooksTest, HooksReportTheirLabelToTheListenerBesideTheAnimator) {
    engine::GameObject* go = engine::GameObject::Create("model");
    auto* animator = go->AddComponent<engine::Animator>();
    AnimatorStateBehaviour orphan("walk");
    orphan.OnStateEnter(*animator, Info("walk_01"), 0);  // no listener yet: nothing, no failure

    auto* listener = go->AddComponent<AnimatorStateBehaviourListener>();
    std::vector<std::string> seen;
    auto enter = listener->OnStateEnter.AsObservable().Subscribe(
        [&](const AnimatorStateBehaviourListener::OnStateInfo& i) { seen.push_back("enter " + i.State + " " + i.StateInfo.name); });
    auto exit = listener->OnStateExit.AsObservable().Subscribe(
        [&](const AnimatorStateBehaviourListener::OnStateInfo& i) { seen.push_back("exit " + i.State); });
    int disabled = 0;
    auto off = listener->OnAnimatorDisabled.AsObservable().Subscribe([&](engine::rx::Unit) { ++disabled; });

    // The hook's label and the state's own name differ on purpose. The expected "enter walk
    // walk_01" shows that State carries the label and StateInfo.name the animator's name.
    AnimatorStateBehaviour walk("walk");
    walk.OnStateEnter(*animator, Info("walk_01"), 0);
    walk.OnStateExit(*animator, Info("walk_01"), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter walk walk_01", "exit walk"}));
    // Switching off the whole object must be enough to fire the stream; nothing disables the
    // animator by itself.
    go->SetActive(false);
    EXPECT_EQ(disabled, 1);
}

TEST_F(StateHooksTest, StateSoundsPlayOncePerEnablingOnEnteringOrLeaving) {
    engine::GameObject* go = engine::GameObject::Create("model");
    // The object stays inactive while it is put together, so sfxSetups is already filled when the
    // first enabling happens.
    go->SetActive(false);
    auto* animator = go->AddComponent<engine::Animator>();
    auto* player = go->AddComponent<plyfold::AnimatorStatePlaySFX>();
    // The prefix picks the moment: "enter_walk" sounds on entering walk and "exit_walk" on leaving
    // it. The second entry below adds no second "step", because the setup is used up by the first.
    player->sfxSetups = {Sound("enter_walk", Clip("step", 0.2)), Sound("exit_walk", Clip("stop", 0.2)),
                         Sound("rest", Clip("sigh", 0.2))};
    go->SetActive(true);
    ASSERT_EQ(player->animator(), animator);

    AnimatorStateBehaviour walk("walk");
    AnimatorStateBehaviour rest("rest");
    walk.OnStateEnter(*animator, Info("walk"), 0);
    walk.OnStateEnter(*animator, Info("walk"), 0);
    rest.OnStateEnter(*animator, Info("rest"), 0);  // a plain name sounds on leaving
    walk.OnStateExit(*animator, Info("walk"), 0);
    rest.OnStateExit(*animator, Info("rest"), 0);
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"step", "stop", "sigh"}));

    // The earlier clips have to end first, or an empty list could not show that the new entry
    // stayed silent.
    Frames(30);  // the sounds end
    walk.OnStateEnter(*animator, Info("walk"), 0);
    EXPECT_TRUE(Sounding().empty()) << "spent until the next enabling";
    go->SetActive(false);
    go->SetActive(true);
    walk.OnStateEnter(*animator, Info("walk"), 0);
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"step"})) << "armed again by the new enabling";
}

}  // namespace
