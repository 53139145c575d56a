#pragma once

namespace engine {

// Registers the timeline's component for scene files and templates ("engine.TimelinePlayer").
// Once per process; later calls do nothing.
class TimelineTypes {
public:
    static void Register();
};

}  // namespace engine
