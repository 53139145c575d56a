#pragma once

#include "engine/tween/Ease.h"

namespace plyfold {

// The default timings and eases of panel and layer transitions.
class TweenSettings {
public:
    static constexpr float DefaultPanelScaleDuration = 0.5f;
    static constexpr engine::Ease DefaultPanelScaleEaseType = engine::Ease::OutBack;
    static constexpr float DefaultFadeInOutDuration = 0.5f;
    static constexpr engine::Ease DefaultFadeInOutEaseType = engine::Ease::OutQuad;
};

}  // namespace plyfold
