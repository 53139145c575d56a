#pragma once

#include "engine/tasks/Task.h"

#include <optional>

namespace plyfold {

// One reaction of a doodad to its tap. An effect that answers a task holds the next effect back
// until it completes; one that answers none lets the next run at once.
class IDoodadOnTapEffect {
public:
    virtual ~IDoodadOnTapEffect() = default;
    virtual std::optional<engine::Task<void>> OnTapped() = 0;
};

}  // namespace plyfold
