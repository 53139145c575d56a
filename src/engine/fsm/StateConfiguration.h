#pragma once

#include "engine/core/OrderedMap.h"

#include <string>

namespace engine {

// The permitted transitions out of one state: trigger name to destination state name, in the
// order they were permitted.
class StateConfiguration {
public:
    explicit StateConfiguration(std::string state) : state_(std::move(state)) {}

    // Permits `trigger` to lead from this state to `destination`. A trigger permitted twice with
    // different destinations would make firing it ambiguous, so that throws ArgumentException;
    // permitting the same pair again changes nothing.
    StateConfiguration& Permit(const std::string& trigger, const std::string& destination);

    const std::string& state() const { return state_; }
    // The destination of `trigger`, or nullptr when this state does not permit it.
    const std::string* DestinationOf(const std::string& trigger) const;
    const OrderedMap<std::string, std::string>& permitted() const { return permitted_; }

private:
    std::string state_;
    OrderedMap<std::string, std::string> permitted_;
};

}  // namespace engine
