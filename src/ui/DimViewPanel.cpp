/*
 * Fades the panel's canvas group to 1 on show and to 0 on hide by appending to the given sequence;
 * without a canvas group nothing is appended.
 */
#include "ui/DimViewPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/PanelTweens.h"

namespace plyfold {

engine::Sequence DimViewPanel::PlayTween(bool show) { return PlayCanvasGroupTween(show); }

void DimViewPanel::AddShowTween(engine::Sequence& sequence) {
    if (auto* group = CanvasGroup()) sequence.Append(PanelTweens::FadeTo(*group, 1.0f, kFadeDuration));
}

void DimViewPanel::AddHideTween(engine::Sequence& sequence) {
    if (auto* group = CanvasGroup()) sequence.Append(PanelTweens::FadeTo(*group, 0.0f, kFadeDuration));
}

}  // namespace plyfold
