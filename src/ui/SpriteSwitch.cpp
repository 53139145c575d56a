#include "ui/SpriteSwitch.h"

#include "engine/scene/GameObject.h"

#include "foundation/ArrayUtil.h"

namespace plyfold {

void SpriteSwitch::OnSwitchCreated() {
    if (!targetImage) targetImage = GetComponent<engine::Image>();
}

void SpriteSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (!targetImage) return;
    std::string sprite = ArrayUtil::ElementAtSafe(sprites, currentIdx_);
    bool has = !sprite.empty();
    targetImage->set_sprite(std::move(sprite));
    targetImage->set_enabled(has);
}

void SpriteSwitch::AddSpriteToList() {
    if (targetImage) sprites.push_back(targetImage->sprite());
}

}  // namespace plyfold
