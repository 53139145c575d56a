/*
 * Builds panel transitions on the engine's tweens; FadeIn is FadeTo with a fixed start, and FadeTo
 * drives the alpha through a getter and a setter.
 */
#include "ui/PanelTweens.h"

#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace plyfold {

engine::Tween PanelTweens::ScaleIn(engine::RectTransform& rect) {
    return engine::Tweens::Scale(rect.transform(), 1.0f, kScaleDuration).From(0.0f).SetEase(TweenSettings::DefaultPanelScaleEaseType);
}

engine::Tween PanelTweens::FadeIn(engine::CanvasGroup& group) {
    engine::Tween fade = FadeTo(group, 1.0f, kFadeDuration);
    // Without this, a group already at alpha 1 would show no fade.
    fade.From(0.0f);
    return fade;
}

engine::Tween PanelTweens::FadeTo(engine::CanvasGroup& group, float alpha, double duration) {
    // Both lambdas test this reference, so a step after the group is gone reads 0 and writes
    // nothing.
    engine::Ref<engine::CanvasGroup> ref(&group);
    return engine::Tweens::To<float>(
               &group, [ref] { return ref ? ref->alpha() : 0.0f; },
               [ref](const float& a) {
                   if (ref) ref->set_alpha(a);
               },
               alpha, duration)
        .SetEase(TweenSettings::DefaultFadeInOutEaseType);
}

}  // namespace plyfold
