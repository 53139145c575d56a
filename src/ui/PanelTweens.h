#pragma once

#include "engine/tween/Tween.h"
#include "ui/TweenSettings.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace plyfold {

// The default page and layer transitions of TweenSettings (a scale in and fades), each given the
// animated part as its target, so it dies with it.
class PanelTweens {
public:
    static constexpr double kScaleDuration = TweenSettings::DefaultPanelScaleDuration;
    static constexpr double kFadeDuration = TweenSettings::DefaultFadeInOutDuration;

    // Scales the rectangle from zero to one; the zero scale is shown at once.
    static engine::Tween ScaleIn(engine::RectTransform& rect);
    // Fades the group from alpha 0 to 1; the 0 is shown at once.
    static engine::Tween FadeIn(engine::CanvasGroup& group);
    // Fades the group from its alpha to `alpha` over `duration` (0: at the next step).
    static engine::Tween FadeTo(engine::CanvasGroup& group, float alpha, double duration);
};

}  // namespace plyfold
