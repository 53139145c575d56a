#include "painting/PlyfoldPaintSpecial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "painting/PlyfoldPaintableSetup.h"
#include "painting/PlyfoldSpecialPaintTarget.h"
#include "painting/daubwork/DaubPaintableTexture.h"

#include <set>
#include <vector>

namespace plyfold {

engine::Color PlyfoldPaintSpecial::SlotColor(int slot) {
    return engine::Color{static_cast<float>(slot + 1) / 255.0f, 0, 0, 0};
}

void PlyfoldPaintSpecial::OnCreated() {
    paintSphere = GetComponent<DaubPaintSphere>();
    if (paintSphere) paintSphere->color = SlotColor(id);
}

void PlyfoldPaintSpecial::OnEnabled() {
    if (!paintSphere) return;
    std::set<PlyfoldSpecialPaintTarget*> targets;
    // Every live texture, disabled ones too: the painter enables the special-paint maps only after
    // the tool object (and with it this component) has been switched on.
    for (DaubPaintableTexture* texture : engine::World::Current().FindObjectsOfType<DaubPaintableTexture>(true)) {
        if (!texture || texture->group != paintSphere->group) continue;
        auto* setup = texture->gameObject()->GetComponent<PlyfoldPaintableSetup>();
        if (!setup) continue;
        if (PlyfoldSpecialPaintTarget* target = setup->SpecialPaintTargetOf(texture)) targets.insert(target);
    }
    for (PlyfoldSpecialPaintTarget* target : targets) target->AddSpecialPaintTransition(id, mode, from, to, kFrequency);
}

}  // namespace plyfold
