#pragma once

#include "engine/core/EnumInfo.h"

#include <optional>
#include <string_view>

namespace engine {

// The standard easing curves, named as content and code name them. `Unset` stands for the
// default ease of new tweens (OutQuad).
enum class Ease {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Evaluation of the eases over the curves of the easing library.
class Easing {
public:
    static constexpr Ease kDefault = Ease::OutQuad;

    // The eased fraction of `t` in [0, 1]: exactly 0 at 0 and 1 at 1 for every ease (the curves
    // themselves may leave [0, 1] in between: back, elastic). `t` outside [0, 1] is clamped.
    static float Evaluate(Ease ease, float t);

    // The ease of a name exactly as written ("OutBack"); none for an unknown name.
    static std::optional<Ease> Parse(std::string_view name);
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad,
                     InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint,
                     InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic,
                     OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)
