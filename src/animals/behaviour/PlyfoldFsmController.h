#pragma once

#include "animals/behaviour/PlyfoldTrigger.h"
#include "animals/behaviour/StateActionLookup.h"
#include "engine/fsm/StateMachine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

namespace plyfold {

class PlyfoldBehaviour;
class PlyfoldStateAction;

// An animal's behaviour machine: six states, eleven triggers and one action per state. The state
// lives in the reactive `state` ("" until Init) so others can watch it. A transition exits the old
// state's action at once and enters the new one on the next frame.
class PlyfoldFsmController {
public:
    static int globalId;  // the next controller id, shared by all controllers

    bool debugStep = false;      // each state entry waits for debugStepNext
    bool debugStepNext = false;

    std::unique_ptr<engine::StateMachine> fsm;
    std::string initialState = "Idle";
    std::string previousState;  // the state the machine replaced last; "" for none
    engine::rx::ReactiveProperty<std::string> state{std::string()};
    StateActionLookup stateActionLookup;

    PlyfoldFsmController() = default;
    PlyfoldFsmController(const PlyfoldFsmController&) = delete;
    PlyfoldFsmController& operator=(const PlyfoldFsmController&) = delete;
    ~PlyfoldFsmController();

    void Init(PlyfoldBehaviour* behaviour);
    void SetEnable(bool enable);
    void Update();
    // Exits the current state's action, so its timers and subscriptions end with the animal.
    void Destroy();

    // Fires a trigger by its member name; nothing before Init.
    void Fire(PlyfoldTrigger trigger);
    void Fire(const std::string& trigger);

    void OnTransitioned(const engine::StateTransition& transition);
    void OnStateEnter(const std::string& name);
    void OnStateExit(const std::string& name);

    int id() const { return id_; }
    PlyfoldStateAction* currentStateAction() const { return currentStateAction_.get(); }
    PlyfoldBehaviour* plyfoldBehaviour() const { return plyfoldBehaviour_.get(); }
    bool enabled() const { return enabled_; }

private:
    PlyfoldStateAction* FindAction(const std::string& name) const;
    void EnterLater(const std::string& name);

    int id_ = -1;
    engine::Ref<PlyfoldStateAction> currentStateAction_;
    engine::Ref<PlyfoldBehaviour> plyfoldBehaviour_;
    bool enabled_ = false;
    // The entry of the last transition's destination, waiting for the next frame. A newer
    // transition replaces it, so a state that was left before it was entered is never entered.
    engine::rx::Disposable pendingEnter_;
};

}  // namespace plyfold
