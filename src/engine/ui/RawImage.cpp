/*
 * Draws a texture as one quad filling the rectangle, tinted by the graphic's colour. Swapping the
 * texture marks only the material, while uvRect changes the quad's corners and so marks the
 * vertices.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::set_texture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetMaterialDirty();
}

void RawImage::set_uvRect(const Rect& r) {
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(UiMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    mesh.AddQuad(r.position(), {r.xMax(), r.yMax()}, uvRect_.position(), {uvRect_.xMax(), uvRect_.yMax()},
                 UiMesh::PackColor(color_));
}

}  // namespace engine
