#pragma once

#include <string>

namespace engine {

// One transition of a StateMachine as its transition handler sees it.
struct StateTransition {
    std::string source;
    std::string destination;
    std::string trigger;
    bool forced = false;  // a forced transition, not a permitted one
};

}  // namespace engine
