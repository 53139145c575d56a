#pragma once

#include <array>
#include <string>

namespace plyfold {

// The event names clips carry.
struct AnimationEventNames {
    static inline const std::string CreateProps = "animation_start";
    static inline const std::string PlaySfx = "play_sfx";
    static inline const std::array<std::string, 2> All = {CreateProps, PlaySfx};
};

}  // namespace plyfold
