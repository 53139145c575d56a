/*
 * Caches a graphic's geometry and tells its canvas when something has to be batched again. Setters
 * and the rectangle's size listener call SetVerticesDirty; the mesh is rebuilt only when mesh() is
 * next asked for, through OnPopulateMesh, the object's active mesh modifiers and then the tint.
 * Enabling and disabling attach and detach the listener and mark the canvas's structure dirty.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The listener captures this, so it must not outlive the graphic.
Graphic::~Graphic() { Detach(); }

void Graphic::set_color(const Color& value) {
    if (value == color_) return;
    color_ = value;
    SetVerticesDirty();
}

void Graphic::set_tint(const Color& value) {
    if (value == tint_) return;
    tint_ = value;
    SetVerticesDirty();
}

void Graphic::set_maskable(bool value) {
    maskable_ = value;
    SetVerticesDirty();
}

void Graphic::set_material(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    SetMaterialDirty();
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>(true) : nullptr; }

void Graphic::SetVerticesDirty() {
    // Set before the active check, so a change made while disabled is not lost.
    dirty_ = true;
    if (!isActiveAndEnabled()) return;
    if (Canvas* c = canvas()) c->MarkBatchDirty();
}

// Leaves the vertices alone: a new material needs a new batch, not new geometry.
void Graphic::SetMaterialDirty() {
    if (!isActiveAndEnabled()) return;
    if (Canvas* c = canvas()) c->MarkBatchDirty();
}

const UiMesh& Graphic::mesh() {
    if (!dirty_) return mesh_;
    // Cleared before the build, so a SetVerticesDirty raised during it still counts for the next
    // call.
    dirty_ = false;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    if (gameObject())
        for (auto& c : gameObject()->components())
            if (auto* m = dynamic_cast<MeshModifier*>(c.get()); m && !c->IsDestroyed() && c->isActiveAndEnabled())
                m->ModifyMesh(*this, mesh_);
    mesh_.FinishSections();
    // Comes after the modifiers, so even one that replaces the vertex colours is still tinted.
    if (tint_ != Color{}) {
        for (DynamicVertex& v : mesh_.vertices) {
            Color c = UiMesh::UnpackColor(v.color);
            v.color = UiMesh::PackColor(Color{c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a});
        }
    }
    ++rebuildCount_;
    ++meshVersion_;
    return mesh_;
}

void Graphic::OnPopulateMesh(UiMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    mesh.AddQuad(r.position(), {r.xMax(), r.yMax()}, {0, 0}, {1, 1}, UiMesh::PackColor(color_));
}

bool Graphic::Raycast(glm::vec2 worldPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(worldPoint);
}

void Graphic::SetCulled(bool culled) {
    if (culled == culled_) return;
    culled_ = culled;
    onCullStateChanged.Raise(culled);
}

void Graphic::Attach() {
    // Drops an earlier listener first; attaching twice would otherwise leave one that can no
    // longer be removed.
    Detach();
    if (RectTransform* rt = rectTransform()) {
        listened_ = rt;
        listenToken_ = rt->onDimensionsChanged.Add([this] { SetVerticesDirty(); });
    }
    if (Canvas* c = canvas()) c->MarkStructureDirty();
}

void Graphic::Detach() {
    if (RectTransform* rt = listened_.get()) rt->onDimensionsChanged.Remove(listenToken_);
    listened_ = nullptr;
    listenToken_ = 0;
}

void Graphic::OnEnabled() {
    // Size changes while disabled were not heard, so the old mesh may not fit.
    dirty_ = true;
    Attach();
}

void Graphic::OnDisabled() {
    Detach();
    if (Canvas* c = canvas()) c->MarkStructureDirty();
}

}  // namespace engine
