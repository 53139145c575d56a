/*
 * Copies the current state's settings into the gradient effect, or disables the effect if the
 * state says so. AddGradientToList goes the other way and records the effect's settings as a new
 * state.
 */
#include "ui/GraphicGradientSwitch.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

void GraphicGradientSwitch::OnSwitchCreated() {
    if (!targetGradient) targetGradient = GetComponent<engine::GradientEffect>();
}

void GraphicGradientSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !targetGradient) return;
    const GradientData& d = gradientDatas[static_cast<size_t>(currentIdx_)];
    engine::GradientEffect* effect = targetGradient.get();
    // Only the enabled flag changes here; the effect keeps its other settings.
    if (d.disable) {
        effect->set_enabled(false);
        return;
    }
    effect->set_enabled(true);
    // Stored as plain integers, so the table must hold values of the effect's enums.
    effect->direction = static_cast<engine::GradientEffect::Direction>(d.GradientType);
    effect->blend = static_cast<engine::GradientEffect::Blend>(d.BlendMode);
    effect->offset = d.Offset;
    effect->from = d.from;
    effect->to = d.to;
    // Called once, after all the fields are written.
    effect->SetDirty();
}

void GraphicGradientSwitch::AddGradientToList() {
    if (!targetGradient) return;
    const engine::GradientEffect* e = targetGradient.get();
    // The fields not copied keep their defaults, so the new state has disable false even when the
    // effect is off at present.
    GradientData d;
    d.GradientType = static_cast<int>(e->direction);
    d.BlendMode = static_cast<int>(e->blend);
    d.Offset = e->offset;
    d.from = e->from;
    d.to = e->to;
    gradientDatas.push_back(d);
}

}  // namespace plyfold
