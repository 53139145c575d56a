#include "engine/fsm/StateConfiguration.h"

#include "engine/core/Exception.h"

namespace engine {

StateConfiguration& StateConfiguration::Permit(const std::string& trigger, const std::string& destination) {
    if (const std::string* existing = DestinationOf(trigger)) {
        if (*existing != destination)
            throw ArgumentException("Trigger " + trigger + " of state " + state_ + " already leads to " + *existing);
        return *this;
    }
    permitted_[trigger] = destination;
    return *this;
}

const std::string* StateConfiguration::DestinationOf(const std::string& trigger) const {
    return permitted_.find(trigger);
}

}  // namespace engine
