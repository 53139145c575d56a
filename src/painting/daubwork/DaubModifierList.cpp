/*
 * Runs one value through the modifiers in list order. They share a single reference, so each
 * modifier sees what the one before it left: a radius of 0.1 passed through two modifiers that
 * double it ends as 0.4.
 */
#include "painting/daubwork/DaubModifierList.h"

namespace plyfold {

// The loop relies on the caller's parameter being named isPreview. Null entries are skipped. It
// walks the live vector, so a modifier must not add or remove entries of this list during the
// call.
#define DAUB_EACH_MODIFIER(call)                          \
    for (const auto& m : modifiers) {                     \
        if (!m || (isPreview && !m->preview)) continue;   \
        m->call;                                          \
    }

void DaubModifierList::ModifyPosition(glm::vec3& position, bool isPreview, float pressure) const {
    DAUB_EACH_MODIFIER(ModifyPosition(position, isPreview, pressure))
}
void DaubModifierList::ModifyColor(engine::Color& color, bool isPreview, float pressure) const {
    DAUB_EACH_MODIFIER(ModifyColor(color, isPreview, pressure))
}
void DaubModifierList::ModifyAngle(float& angle, bool isPreview, float pressure) const {
    DAUB_EACH_MODIFIER(ModifyAngle(angle, isPreview, pressure))
}
void DaubModifierList::ModifyOpacity(float& opacity, bool isPreview, float pressure) const {
    DAUB_EACH_MODIFIER(ModifyOpacity(opacity, isPreview, pressure))
}
void DaubModifierList::ModifyRadius(float& radius, bool isPreview, float pressure) const {
    DAUB_EACH_MODIFIER(ModifyRadius(radius, isPreview, pressure))
}
void DaubModifierList::ModifyScale(glm::vec3& scale, bool isPreview, float pressure) const {
    DAUB_EACH_MODIFIER(ModifyScale(scale, isPreview, pressure))
}
void DaubModifierList::ModifyHardness(float& hardness, bool isPreview, float pressure) const {
    DAUB_EACH_MODIFIER(ModifyHardness(hardness, isPreview, pressure))
}
void DaubModifierList::ModifyTexture(std::shared_ptr<engine::Texture>& texture, bool isPreview, float pressure) const {
    DAUB_EACH_MODIFIER(ModifyTexture(texture, isPreview, pressure))
}

#undef DAUB_EACH_MODIFIER

}  // namespace plyfold
