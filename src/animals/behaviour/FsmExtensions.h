/*
 * Bridges enumerations to the string-based state machine by passing the enumerators' names, so a
 * renamed enumerator also changes the state or trigger string that lookups and authored data must
 * match.
 */
#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/fsm/StateMachine.h"

#include <tuple>
#include <vector>

namespace plyfold {

// The string state machine driven by enumerations: states and triggers by their member names.
struct FsmExtensions {
    template <class State>
    static engine::StateConfiguration& Configure(engine::StateMachine& fsm, State state) {
        return fsm.Configure(engine::Enum::GetName(state));
    }

    template <class Trigger, class State>
    static engine::StateConfiguration& Permit(engine::StateConfiguration& config, Trigger trigger, State destination) {
        return config.Permit(engine::Enum::GetName(trigger), engine::Enum::GetName(destination));
    }

    // Adds one permit for each row, read as state, trigger, destination; rows with the same state
    // extend that state's configuration. An empty table changes nothing.
    template <class State, class Trigger>
    static void SetStateTransitionTable(engine::StateMachine& fsm,
                                        const std::vector<std::tuple<State, Trigger, State>>& table) {
        for (const auto& [state, trigger, destination] : table) Permit(Configure(fsm, state), trigger, destination);
    }
};

}  // namespace plyfold
