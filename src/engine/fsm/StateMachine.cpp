#include "engine/fsm/StateMachine.h"

#include "engine/core/Exception.h"

namespace engine {

StateMachine::StateMachine(Accessor accessor, Mutator mutator)
    : accessor_(std::move(accessor)), mutator_(std::move(mutator)) {
    if (!accessor_ || !mutator_) throw ArgumentException("A state machine needs a state accessor and mutator");
}

StateConfiguration& StateMachine::Configure(const std::string& state) {
    for (auto& s : states_)
        if (s->state() == state) return *s;
    states_.push_back(std::make_unique<StateConfiguration>(state));
    return *states_.back();
}

const StateConfiguration* StateMachine::Find(const std::string& state) const {
    for (const auto& s : states_)
        if (s->state() == state) return s.get();
    return nullptr;
}

bool StateMachine::CanFire(const std::string& trigger) const {
    const StateConfiguration* config = Find(accessor_());
    return config && config->DestinationOf(trigger);
}

std::vector<std::string> StateMachine::PermittedTriggers() const {
    std::vector<std::string> result;
    if (const StateConfiguration* config = Find(accessor_()))
        for (const auto& [trigger, destination] : config->permitted()) result.push_back(trigger);
    return result;
}

void StateMachine::Fire(const std::string& trigger) {
    const std::string source = accessor_();
    const StateConfiguration* config = Find(source);
    const std::string* destination = config ? config->DestinationOf(trigger) : nullptr;
    if (!destination) {
        if (unhandled_) {
            unhandled_(source, trigger);
            return;
        }
        throw InvalidOperationException("No valid leaving transitions are permitted from state '" + source +
                                        "' for trigger '" + trigger + "'");
    }
    // Copied: the handler may configure the machine while it runs.
    const std::string target = *destination;
    Transition(source, target, trigger, false);
}

void StateMachine::ForceTransition(const std::string& destination, const std::string& trigger) {
    Transition(accessor_(), destination, trigger, true);
}

void StateMachine::Transition(const std::string& source, const std::string& destination, const std::string& trigger,
                              bool forced) {
    mutator_(destination);
    if (transitioned_) {
        // Copied so a handler that replaces itself keeps running to its end.
        TransitionHandler handler = transitioned_;
        handler(StateTransition{source, destination, trigger, forced});
    }
}

}  // namespace engine
