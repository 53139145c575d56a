#pragma once

#include "engine/fsm/StateConfiguration.h"
#include "engine/fsm/StateTransition.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A state machine over string states and string triggers whose current state lives outside it:
// it reads the state through the accessor and stores a new one through the mutator, so the owner
// can keep it in a reactive value others watch. Transitions happen synchronously inside Fire:
// the mutator stores the destination, then the transition handler runs, then Fire returns.
// Main thread only; a handler may fire again (the nested transition runs at once).
class StateMachine {
public:
    using Accessor = std::function<std::string()>;
    using Mutator = std::function<void(const std::string&)>;
    using UnhandledTriggerHandler = std::function<void(const std::string& state, const std::string& trigger)>;
    using TransitionHandler = std::function<void(const StateTransition&)>;

    StateMachine(Accessor accessor, Mutator mutator);

    // The configuration of `state`, made on first use.
    StateConfiguration& Configure(const std::string& state);

    // Called instead of failing for a trigger the current state does not permit. Without one,
    // Fire throws InvalidOperationException for such a trigger.
    void OnUnhandledTrigger(UnhandledTriggerHandler handler) { unhandled_ = std::move(handler); }
    void OnTransitioned(TransitionHandler handler) { transitioned_ = std::move(handler); }

    std::string State() const { return accessor_(); }
    bool IsInState(const std::string& state) const { return accessor_() == state; }
    bool CanFire(const std::string& trigger) const;
    // The triggers the current state permits, in the order they were permitted.
    std::vector<std::string> PermittedTriggers() const;

    void Fire(const std::string& trigger);
    // Goes to `destination` from whatever state the machine is in, reported under `trigger` (a
    // name the table need not know, such as a player's tap), like a fired trigger.
    void ForceTransition(const std::string& destination, const std::string& trigger);

private:
    void Transition(const std::string& source, const std::string& destination, const std::string& trigger,
                    bool forced);
    const StateConfiguration* Find(const std::string& state) const;

    Accessor accessor_;
    Mutator mutator_;
    UnhandledTriggerHandler unhandled_;
    TransitionHandler transitioned_;
    std::vector<std::unique_ptr<StateConfiguration>> states_;
};

}  // namespace engine
