#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>
#include <optional>

namespace plyfold {

// A tutorial's flight of the world camera rig: a move and a zoom that start together, eased
// in-out sine, as one sequence. A newer flight takes over from one still playing, so two steps
// never pull the rig two ways.
class TutorialCameraFlight {
public:
    // Seconds for the flight: with speedBased the distance from the rig to the target divided by
    // `durationOrSpeed` (world units per second), else `durationOrSpeed` itself.
    static double Duration(const glm::vec3& target, float durationOrSpeed, bool speedBased);
    // Plays the move (when a target is given) and the zoom tween (when given) together.
    static engine::Sequence Start(const std::optional<glm::vec3>& target,
                                  const std::optional<engine::Tween>& zoom, double duration);
    // Waits for the flight to land. While it flies the player's pan and zoom are held, so a drag
    // cannot fight it; they are given back however the wait ends. A cancelled token kills the
    // flight where it stands and ends the wait cancelled.
    static engine::Task<void> Await(engine::Sequence flight, engine::CancellationToken token);
};

}  // namespace plyfold
