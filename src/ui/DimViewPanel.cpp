#include "ui/DimViewPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/PanelTweens.h"

namespace plyfold {

engine::Sequence DimViewPanel::PlayTween(bool show) {
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetTarget(this);
    lastTweenInstant_ = false;
    if (!playPanelTweening) {
        SetCanvasAlpha(show ? 1.0f : 0.0f);
        SetIsShowing(show);
        SetIsTweenComplete(true);
        return sequence;
    }
    if (show && IsShowing()) {
        SetCanvasAlpha(1.0f);
        return sequence;
    }
    SetIsShowing(show);
    engine::Ref<DimViewPanel> self(this);
    sequence.AppendCallback([self, show] {
        if (self) show ? self->OnTweenShowStart() : self->OnTweenHideStart();
    });
    show ? AddShowTween(sequence) : AddHideTween(sequence);
    sequence.AppendCallback([self, show] {
        if (self) show ? self->OnTweenShowComplete() : self->OnTweenHideComplete();
    });
    return sequence;
}

void DimViewPanel::AddShowTween(engine::Sequence& sequence) {
    if (auto* group = CanvasGroup()) sequence.Append(PanelTweens::FadeTo(*group, 1.0f, kFadeDuration));
}

void DimViewPanel::AddHideTween(engine::Sequence& sequence) {
    if (auto* group = CanvasGroup()) sequence.Append(PanelTweens::FadeTo(*group, 0.0f, kFadeDuration));
}

}  // namespace plyfold
