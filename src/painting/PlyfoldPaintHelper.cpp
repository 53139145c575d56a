/*
 * Sorts an object's paint textures into a front and back pair by their group number.
 */
#include "painting/PlyfoldPaintHelper.h"

#include "engine/scene/GameObject.h"
#include "painting/daubwork/DaubPaintableTexture.h"

namespace plyfold {

std::pair<DaubPaintableTexture*, DaubPaintableTexture*> PlyfoldPaintHelper::GetPaintableTextures(
    const engine::GameObject* object) {
    std::pair<DaubPaintableTexture*, DaubPaintableTexture*> found{nullptr, nullptr};
    if (!object) return found;
    for (DaubPaintableTexture* texture : object->GetComponents<DaubPaintableTexture>()) {
        // The null test keeps the first match when several textures share a group; textures of
        // other groups are ignored.
        if (!found.first && texture->group == DaubGroup(0)) found.first = texture;
        if (!found.second && texture->group == DaubGroup(1)) found.second = texture;
    }
    return found;
}

}  // namespace plyfold
