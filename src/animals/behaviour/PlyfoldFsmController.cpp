/*
 * Runs the animal's state machine and keeps the state actions in step with it. Init builds the
 * transition table and prepares the actions, and SetEnable then enters Idle. A fired trigger
 * changes the state value and exits the old action at once, while the new action is entered
 * through a frame subscription, of which at most one is pending. The state value is shared by the
 * machine, the watchers and the exit code, and actions are found by its name.
 */
#include "animals/behaviour/PlyfoldFsmController.h"

#include "animals/behaviour/FsmExtensions.h"
#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/behaviour/PlyfoldState.h"
#include "animals/behaviour/PlyfoldStateAction.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/GameObject.h"

namespace plyfold {

int PlyfoldFsmController::globalId = 0;

PlyfoldFsmController::~PlyfoldFsmController() { pendingEnter_.Dispose(); }

void PlyfoldFsmController::Init(PlyfoldBehaviour* behaviour) {
    // A new id is taken on every Init, so a reused animal does not keep its old one.
    id_ = globalId++;
    plyfoldBehaviour_ = behaviour;
    pendingEnter_.Dispose();
    // Only sets the value; the Idle action is entered by SetEnable.
    state.SetValue(initialState);
    // The machine keeps no state of its own but reads and writes the reactive value, so the direct
    // store in SetEnable is seen by the next Fire. previousState is written first, so a watcher of
    // the new state already finds the old one there.
    fsm = std::make_unique<engine::StateMachine>([this] { return state.Value(); },
                                                 [this](const std::string& next) {
                                                     previousState = state.Value();
                                                     state.SetValue(next);
                                                 });
    // A trigger the state does not permit is ignored (a rest that ends after a tap forced Idle).
    fsm->OnUnhandledTrigger([](const std::string&, const std::string&) {});

    using S = PlyfoldState;
    using T = PlyfoldTrigger;
    auto& m = *fsm;
    // A full round goes from Idle by Bored to FindTarget, by TargetFound to WalkingToTarget, by
    // DestinationReached to InteractWithTarget, by InteractionEnded to Wander and by Tired back to
    // Idle.
    FsmExtensions::Permit(FsmExtensions::Configure(m, S::Idle), T::Bored, S::FindTarget);
    // Lets an idle animal be drawn into an interaction that another animal started, without a
    // search of its own.
    FsmExtensions::Permit(FsmExtensions::Configure(m, S::Idle), T::TargetFound, S::WalkingToTarget);
    FsmExtensions::Permit(FsmExtensions::Configure(m, S::FindTarget), T::TargetFound, S::WalkingToTarget);
    FsmExtensions::Permit(FsmExtensions::Configure(m, S::FindTarget), T::TargetNotFound, S::Idle);
    FsmExtensions::Permit(FsmExtensions::Configure(m, S::FindTarget), T::Wander, S::Wander);
    FsmExtensions::Permit(FsmExtensions::Configure(m, S::Wander), T::RestNeeded, S::WanderRest);
    FsmExtensions::Permit(FsmExtensions::Configure(m, S::Wander), T::Tired, S::Idle);
    FsmExtensions::Permit(FsmExtensions::Configure(m, S::WanderRest), T::RestFinished, S::Wander);
    FsmExtensions::Permit(FsmExtensions::Configure(m, S::WalkingToTarget), T::DestinationReached, S::InteractWithTarget);
    FsmExtensions::Permit(FsmExtensions::Configure(m, S::WalkingToTarget), T::DestinationNotReachable, S::Idle);
    FsmExtensions::Permit(FsmExtensions::Configure(m, S::InteractWithTarget), T::InteractionEnded, S::Wander);
    // Idle is left out, so a Reset fired there is ignored and the running idle stay is not
    // restarted.
    for (S s : {S::Wander, S::WalkingToTarget, S::InteractWithTarget, S::FindTarget, S::WanderRest})
        FsmExtensions::Permit(FsmExtensions::Configure(m, s), T::Reset, S::Idle);

    fsm->OnTransitioned([this](const engine::StateTransition& t) { OnTransitioned(t); });

    for (auto& [name, action] : stateActionLookup) {
        if (!action) continue;
        // The back pointer is set before Init so that the action can already use its controller
        // there.
        action->fsmController = this;
        action->Init();
    }
}

void PlyfoldFsmController::Fire(PlyfoldTrigger trigger) { Fire(engine::Enum::GetName(trigger)); }

void PlyfoldFsmController::Fire(const std::string& trigger) {
    if (fsm) fsm->Fire(trigger);
}

void PlyfoldFsmController::SetEnable(bool enable) {
    enabled_ = enable;
    // The waiting entry is dropped first, or it would enter an old destination after the switch to
    // Idle.
    pendingEnter_.Dispose();
    // Right after Init this exits Idle although it was never entered, so OnExit and Cleanup must
    // cope with a stay that did not begin.
    OnStateExit(state.Value());
    // Stored directly, not through the machine: previousState keeps its value.
    state.SetValue(initialState);
    // Entered within this call, not on the next frame as after a transition.
    if (enable) OnStateEnter(initialState);
}

void PlyfoldFsmController::Update() {
    // Between a transition and the next entry this can still be the action just left, with
    // isRunning already false.
    if (PlyfoldStateAction* action = currentStateAction_.get()) action->OnUpdate();
}

void PlyfoldFsmController::Destroy() {
    pendingEnter_.Dispose();
    // Exit by the state, not by the action object's name: that is the action whose routines and
    // subscriptions are running.
    if (currentStateAction_) OnStateExit(state.Value());
}

void PlyfoldFsmController::OnTransitioned(const engine::StateTransition& transition) {
    // The source is exited here, before the destination is scheduled, so the two actions do not
    // run at once.
    OnStateExit(transition.source);
    EnterLater(transition.destination);
    debugStepNext = false;
}

void PlyfoldFsmController::EnterLater(const std::string& name) {
    pendingEnter_.Dispose();
    if (!debugStep || debugStepNext) {
        // One value and done: the subscription ends by itself.
        pendingEnter_ = engine::rx::NextFrame().Subscribe([this, name](engine::rx::Unit) { OnStateEnter(name); });
        return;
    }
    pendingEnter_ = engine::rx::EveryUpdate().Subscribe([this, name](std::int64_t) {
        // Tested each frame, so switching debugStep off also releases a waiting entry.
        if (debugStep && !debugStepNext) return;
        pendingEnter_.Dispose();
        OnStateEnter(name);
    });
}

// Null both for a name that is not in the lookup and for an entry whose reference is empty.
PlyfoldStateAction* PlyfoldFsmController::FindAction(const std::string& name) const {
    const engine::Ref<PlyfoldStateAction>* found = stateActionLookup.find(name);
    return found ? found->get() : nullptr;
}

void PlyfoldFsmController::OnStateEnter(const std::string& name) {
    PlyfoldStateAction* action = FindAction(name);
    // The state value already names the new state here, so without an action the animal stays in
    // it until some trigger or SetEnable moves it on.
    if (!action) {
        PlyfoldBehaviour* b = plyfoldBehaviour_.get();
        engine::Log::Error("State action not found " + name + " for " + (b ? b->gameObject()->name() : std::string()));
        return;
    }
    // The action is made current and running before OnEnter, because OnEnter may start loops that
    // test isRunning at once, as the idle loop does.
    currentStateAction_ = action;
    action->isRunning = true;
    action->OnEnter();
    action->StartAction();
}

void PlyfoldFsmController::OnStateExit(const std::string& name) {
    PlyfoldStateAction* action = FindAction(name);
    if (!action) return;
    // Cleared before OnExit and Cleanup, so code resumed by either of them sees that the stay is
    // over.
    action->isRunning = false;
    action->OnExit();
    action->Cleanup();
}

}  // namespace plyfold
