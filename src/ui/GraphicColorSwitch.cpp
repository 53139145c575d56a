/*
 * Shows the colour of the current state on the target graphic. Switch either sets it directly or
 * hands over to PlayColorTween, which runs a sequence from the previous state's colour; both read
 * the table through ColorOf. The current index and the table can change while a tween runs, so the
 * last step looks the colour up again.
 */
#include "ui/GraphicColorSwitch.h"

#include "engine/scene/GameObject.h"

#include "engine/tween/Tweens.h"

#include <algorithm>

namespace plyfold {

void GraphicColorSwitch::OnSwitchCreated() {
    if (!targetGraphic) targetGraphic = GetComponent<engine::Graphic>();
    if (colors.empty()) colors = {engine::Color{0, 0, 0, 0}, engine::Color{1, 1, 1, 1}};
}

// The caller must have checked idx against the table. With ignoreAlpha, a table colour of alpha 1
// on a graphic at 0.3 comes back with alpha 0.3.
engine::Color GraphicColorSwitch::ColorOf(int idx) const {
    engine::Color c = colors[static_cast<size_t>(idx)];
    if (ignoreAlpha && targetGraphic) c.a = targetGraphic->color().a;
    return c;
}

void GraphicColorSwitch::Switch(int idx) {
    if (!enabled()) return;
    if (playTween) {
        PlayColorTween(idx);
        return;
    }
    GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !targetGraphic) return;
    targetGraphic->set_color(ColorOf(currentIdx_));
}

void GraphicColorSwitch::PlayColorTween(int idx) {
    // Read before the base switch replaces the index, as it picks the colour to start from.
    int last = currentIdx_;
    GraphicSwitch::Switch(idx);
    // A colour tween still running ends at its target colour before the next one starts.
    if (tweenSequence.IsActive()) tweenSequence.Kill(true);
    int count = NumOfOptions();
    if (!targetGraphic || currentIdx_ < 0 || currentIdx_ >= count) return;
    engine::Graphic* graphic = targetGraphic.get();
    // With no valid previous state, as when last is -1, the tween starts from the colour now on
    // the graphic.
    engine::Color from = last >= 0 && last < count ? ColorOf(last) : graphic->color();
    engine::Color to = ColorOf(currentIdx_);
    // Set after the old sequence is killed, so an end step of that one cannot clear the flag for
    // the new tween.
    tweening = true;
    graphic->set_color(from);
    engine::Ref<engine::Graphic> ref = graphic;
    auto colorTween = engine::Tweens::To<engine::Color>(
        graphic, [ref] { return ref ? ref->color() : engine::Color{}; },
        [ref](const engine::Color& c) {
            if (ref) ref->set_color(c);
        },
        to, tweenDuration);
    tweenSequence = engine::Tweens::CreateSequence();
    // Owned by the switch: destroying it drops the sequence.
    tweenSequence.SetId(engine::TweenId(this)).SetTarget(this);
    tweenSequence.AppendCallback([] {});
    tweenSequence.Append(colorTween);
    tweenSequence.AppendCallback([this] {
        // Checked again because the table may have shrunk during the tween. A colour changed by
        // SetColor meanwhile is picked up here.
        if (targetGraphic && currentIdx_ >= 0 && currentIdx_ < NumOfOptions())
            targetGraphic->set_color(ColorOf(currentIdx_));
        tweening = false;
    });
}

void GraphicColorSwitch::SetColor(const engine::Color& color, int idx) {
    if (idx < 0 || idx >= NumOfOptions()) return;
    colors[static_cast<size_t>(idx)] = color;
}

void GraphicColorSwitch::AddColorToList() {
    if (!targetGraphic) targetGraphic = GetComponent<engine::Graphic>();
    if (!targetGraphic) return;
    colors.push_back(targetGraphic->color());
}

// With three colours, state 0 now has the former colour of state 2. The current index stays and
// the graphic is not repainted until the next switch.
void GraphicColorSwitch::ReverseList() { std::reverse(colors.begin(), colors.end()); }

}  // namespace plyfold
