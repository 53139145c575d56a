/*
 * Drives the navigator's label and state switch on behalf of its view controller. A name change is
 * one tween sequence on the label's alpha: down to 0, swap the key, back up to 1. The sequence is
 * kept in a member so the next change can finish it first.
 */
#include "screens/MiniMapPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace plyfold {

void MiniMapPanel::PlayMinimapNameChangeTween(const std::string& key, float duration) {
    // Two live sequences would both write the label's alpha, so the old one ends before the new
    // one is built.
    if (sequence.IsActive()) sequence.Complete();
    sequence = engine::Sequence();
    engine::Text* label = GetText(BoxNameText);
    // Without a label there is nothing to fade, so the key is set at once.
    if (!label) {
        SetText(key, BoxNameText);
        return;
    }
    engine::Ref<engine::Text> text = label;
    auto alpha = [text] { return text ? text->color().a : 0.0f; };
    auto setAlpha = [text](const float& a) {
        if (!text) return;
        engine::Color c = text->color();
        c.a = a;
        text->set_color(c);
    };
    engine::Ref<MiniMapPanel> self = this;
    sequence = engine::Tweens::CreateSequence()
                   .Append(engine::Tweens::To<float>(alpha, setAlpha, 0.0f, duration / 2.0))
                   .AppendCallback([self, key] {
                       // Runs between the two halves, while the text is invisible; a duration of
                       // 0.5 swaps the key after 0.25.
                       if (self) self->SetText(key, BoxNameText);
                   })
                   .Append(engine::Tweens::To<float>(alpha, setAlpha, 1.0f, duration / 2.0));
    sequence.SetTarget(gameObject());
}

void MiniMapPanel::ChangeMode(CameraControl::CameraMode mode) {
    switch (mode) {
    case CameraControl::CameraMode::Default: SetSwitch(0, NavigatorStateSwitch); break;
    case CameraControl::CameraMode::EditDeco: SetSwitch(2, NavigatorStateSwitch); break;
    case CameraControl::CameraMode::Minimap: SetSwitch(1, NavigatorStateSwitch); break;
    default: break;
    }
}

}  // namespace plyfold
