#include "ui/CellSprites.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <vector>

namespace plyfold {

void CellSprites::CarryOver(const engine::GameObject& original, engine::GameObject& copy) {
    std::vector<engine::Image*> from;
    std::vector<engine::Image*> to;
    original.GetComponentsInChildren(from, true);
    copy.GetComponentsInChildren(to, true);
    if (from.size() != to.size()) return;
    for (size_t i = 0; i < from.size(); ++i) {
        // Same name, same place: a sprite the copy already holds (or finds itself) stays.
        if (from[i]->sprite() != to[i]->sprite() || from[i]->sprite().empty()) continue;
        const auto& sprite = from[i]->spriteAsset();
        if (sprite && !to[i]->spriteAsset()) to[i]->set_spriteAsset(sprite);
    }
}

}  // namespace plyfold
