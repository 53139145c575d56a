/*
 * Turns the graphics below a canvas into draw batches and submits them in an overlay pass. DrawAll
 * first calls ForceUpdateCanvases, which sizes root canvases, runs pending layout and rebuilds
 * what changed; Draw then submits the stored batches. Two flags limit the work: structureDirty_
 * makes CollectStructure walk the hierarchy again for entries, groups and clips, while batchDirty_
 * makes BuildBatches remake the vertices from those entries. A nested canvas without its own
 * sorting passes its marks on to its drawCanvas, which draws for it.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClipper.h"
#include "engine/ui/UiMaterials.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Raw pointers in the order of enabling, which also breaks ties in DrawOrder. OnDisabled and the
// destructor take a canvas out, so no entry outlives its canvas.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The UI draws in one overlay pass after the cameras, registered when the first canvas appears.
void EnsureOverlayPass() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RenderPipeline::Instance().AddOverlayPass([](DrawList& list) { Canvas::DrawAll(list); }, 100);
}

}  // namespace

Canvas::~Canvas() { std::erase(Enabled(), this); }

void Canvas::OnEnabled() {
    // A second entry for the same canvas would make DrawOrder return it twice and draw it twice.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
    EnsureOverlayPass();
    UpdateRenderer();
    structureDirty_ = true;
    batchDirty_ = true;
    // Unless this canvas draws on its own, its graphics belong to the canvas above, which has to
    // walk its hierarchy again to pick them up.
    if (Canvas* parent = drawCanvas(); parent && parent != this) parent->MarkStructureDirty();
}

void Canvas::OnDisabled() {
    std::erase(Enabled(), this);
    if (gameObject() && gameObject()->transform().parent())
        if (auto* parent = gameObject()->transform().parent()->gameObject()->GetComponentInParent<Canvas>(true))
            parent->MarkStructureDirty();
}

void Canvas::set_renderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRenderer();
    MarkBatchDirty();
}

void Canvas::set_worldCamera(Camera* camera) {
    camera_ = camera;
    UpdateRenderer();
    MarkBatchDirty();
}

// True just for a root canvas in camera mode with a camera set. Without a camera the canvas is
// drawn with the overlays by DrawAll.
bool Canvas::drawsInCamera() {
    Canvas* root = rootCanvas();
    return root->renderMode_ == RenderMode::ScreenSpaceCamera && root->camera_ && root == this;
}

// Adds the CanvasRenderer the first time camera mode has a camera. After that the component stays
// and is only switched on or off.
void Canvas::UpdateRenderer() {
    if (!gameObject()) return;
    auto* r = GetComponent<CanvasRenderer>();
    bool wanted = renderMode_ == RenderMode::ScreenSpaceCamera && camera_;
    if (wanted && !r) r = gameObject()->AddComponent<CanvasRenderer>();
    if (r) r->set_enabled(wanted);
}

// Nothing is marked dirty, because DrawOrder reads the sorting order afresh on each call and the
// batches do not contain it.
void Canvas::set_sortingOrder(int order) { sortingOrder_ = order; }

void Canvas::set_overrideSorting(bool value) {
    if (value == overrideSorting_) return;
    overrideSorting_ = value;
    // Both sides change: this canvas must collect its own graphics, and the canvas that draws its
    // parent must drop them or take them back.
    structureDirty_ = true;
    if (gameObject() && gameObject()->transform().parent())
        if (auto* parent = gameObject()->transform().parent()->gameObject()->GetComponentInParent<Canvas>(true))
            parent->drawCanvas()->MarkStructureDirty();
}

void Canvas::set_scaleFactor(float value) {
    // SizeRoot divides by the factor, so zero, negative and non-finite values become 1.
    if (!std::isfinite(value) || value <= 0.0f) value = 1.0f;
    scaleFactor_ = value;
}

// The topmost canvas on the way up, whether enabled or not; the canvas itself when none is above
// it.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

// Finds the canvas whose batches hold this one's graphics: the nearest active canvas, starting
// here, that overrides sorting or is the root. An active nested canvas without override is passed
// over.
Canvas* Canvas::drawCanvas() {
    for (Transform* t = &transform(); t; t = t->parent()) {
        auto* c = t->gameObject()->GetComponent<Canvas>();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (c->overrideSorting_ || !t->parent() || c->rootCanvas() == c) return c;
    }
    // With no active canvas that qualifies, the canvas answers for itself, so callers never get
    // null.
    return this;
}

// Looks only at canvases above this one. A nested canvas with its own sorting is not reached
// through its parent's Walk, so DrawOrder needs this test to hide it along with a page.
bool Canvas::hiddenByAncestor() {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && !c->enabled()) return true;
    return false;
}

// A nested canvas that does not override sorting reports its owner's order; its own sortingOrder_
// has no effect.
int Canvas::effectiveSortingOrder() {
    Canvas* owner = drawCanvas();
    return owner->sortingOrder_;
}

void Canvas::MarkStructureDirty() {
    Canvas* owner = drawCanvas();
    owner->structureDirty_ = true;
    owner->batchDirty_ = true;
}

// Enough when the set of graphics is unchanged: the entries, groups and clips are kept and only
// the batches are remade.
void Canvas::MarkBatchDirty() { drawCanvas()->batchDirty_ = true; }

// Collects first if the structure is dirty. The list also holds graphics hidden by their own mask,
// which have no entry and are not drawn.
const std::vector<Graphic*>& Canvas::graphics() {
    if (structureDirty_) CollectStructure();
    return graphics_;
}

void Canvas::SizeRoot() {
    if (!isRootCanvas()) return;
    // The scaler goes first so that a factor it sets already counts in the size and scale below.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Apply(*this);
    Rect area{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (renderMode_ == RenderMode::ScreenSpaceCamera && camera_) area = camera_->pixelRect();
    auto* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    Transform& t = transform();
    glm::vec3 position(area.x + area.width * 0.5f, area.y + area.height * 0.5f, 0.0f);
    // Values are written only when they differ, so an unchanged canvas does not touch its
    // transform on every update. A 1920 by 1080 screen at factor 2 gives position (960, 540),
    // scale 2 and size 960 by 540.
    if (t.localPosition() != position) t.set_localPosition(position);
    if (t.localScale() != glm::vec3(scaleFactor_)) t.set_localScale(glm::vec3(scaleFactor_));
    glm::vec2 size = area.size() / scaleFactor_;
    if (rt->pivot() != glm::vec2(0.5f)) rt->set_pivot(glm::vec2(0.5f));
    if (rt->sizeDelta() != size) rt->set_sizeDelta(size);
}

void Canvas::CollectStructure() {
    structureDirty_ = false;
    // The batches were built from the old entries and group and clip indices, so they must be
    // remade too.
    batchDirty_ = true;
    std::vector<Entry> old = std::move(entries_);
    entries_.clear();
    graphics_.clear();
    clips_.clear();
    groups_.clear();
    int group = -1;
    if (gameObject()->transform().parent()) {
        // A nested canvas drawing on its own still fades with the groups above it.
        float inherited = CanvasGroup::EffectiveAlpha(gameObject()->transform().parent()->gameObject());
        if (inherited < 1.0f) {
            // Stands in for the groups above, with no object of its own. Groups found by Walk
            // multiply with it: 0.5 inherited and a group at 0.8 give 0.4.
            groups_.push_back(Group{nullptr, -1, inherited});
            group = 0;
        }
    }
    Walk(gameObject(), group, -1, false);
    // Keep the transformed geometry of graphics that are still here.
    for (Entry& e : entries_)
        for (Entry& o : old)
            if (o.graphic == e.graphic && o.alive.get() == e.graphic) {
                // The match needs both the same address and a live reference, so a new graphic at
                // a destroyed one's address does not inherit its vertices. Clearing o.graphic
                // keeps the moved entry from matching again.
                e.world = std::move(o.world);
                e.matrix = o.matrix;
                e.meshVersion = o.meshVersion;
                o.graphic = nullptr;
                break;
            }
}

// Goes depth first and adds a parent's graphics before its children's, so children are drawn over
// it. `group` and `clip` are indices into groups_ and clips_, with -1 for none.
void Canvas::Walk(GameObject* object, int group, int clip, bool hidden) {
    if (!object->activeInHierarchy()) return;
    if (object != gameObject())
        if (auto* c = object->GetComponent<Canvas>()) {
            // A nested canvas switched off hides what it holds: pages hide by switching theirs off.
            if (!c->enabled()) return;
            // This canvas collects and draws its own subtree.
            if (c->isActiveAndEnabled() && c->overrideSorting_) return;
        }
    // Kept apart from `clip` because a mask clips its children, while graphics on the mask's own
    // object are clipped only by the masks above.
    int childClip = clip;
    bool hideOwn = false;
    // Groups and masks are read in a pass of their own, so they affect the object's graphics
    // whatever the component order.
    for (auto& component : object->components()) {
        Component* c = component.get();
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
            float parentAlpha = group >= 0 && !g->ignoreParentGroups() ? groups_[static_cast<size_t>(group)].alpha : 1.0f;
            groups_.push_back(Group{object, group, parentAlpha * g->alpha()});
            group = static_cast<int>(groups_.size()) - 1;
        } else if (auto* m = dynamic_cast<RectMask*>(c)) {
            // The rectangle stays empty here; BuildBatches works it out each time from the mask's
            // current place.
            clips_.push_back(Clip{m, clip, {}});
            childClip = static_cast<int>(clips_.size()) - 1;
            if (auto* mask = dynamic_cast<Mask*>(m); mask && !mask->showMaskGraphic()) hideOwn = true;
        }
    }
    for (auto& component : object->components()) {
        auto* g = dynamic_cast<Graphic*>(component.get());
        if (!g || g->IsDestroyed() || !g->isActiveAndEnabled()) continue;
        graphics_.push_back(g);
        if (hidden || hideOwn) continue;
        Entry e;
        e.graphic = g;
        e.group = group;
        // A graphic that is not maskable ignores every mask above it.
        e.clip = g->maskable() ? clip : -1;
        e.alive = g;
        entries_.push_back(std::move(e));
    }
    for (Transform* child : object->transform().children()) Walk(child->gameObject(), group, childClip, hidden);
}

// Does the least work that brings the batches up to date: it collects if the structure is dirty,
// then looks for a moved or changed graphic, and returns early if there is none.
void Canvas::Rebuild() {
    lastBatched_ = false;
    lastRebuiltGraphics_ = 0;
    if (!gameObject()) return;
    SizeRoot();
    if (structureDirty_) CollectStructure();
    // The change count is shared by all transforms, so while it stands still the matrix
    // comparisons can be skipped. When it has moved, the loop finds out whether one of this
    // canvas's graphics is affected.
    if (Transform::changeCount() != seenTransformChanges_) {
        seenTransformChanges_ = Transform::changeCount();
        for (Entry& e : entries_)
            if (e.alive.get() && e.graphic->transform().localToWorldMatrix() != e.matrix) {
                batchDirty_ = true;
                break;
            }
    }
    if (!batchDirty_) {
        for (Entry& e : entries_)
            if (e.alive.get() && e.graphic->verticesDirty()) {
                batchDirty_ = true;
                break;
            }
    }
    if (!batchDirty_) return;
    batchDirty_ = false;
    lastBatched_ = true;
    BuildBatches();
}

void Canvas::BuildBatches() {
    batches_.clear();
    vertices_.clear();
    indices_.clear();
    // Walk adds outer masks before inner ones, so a parent's rect is final when a child reads it.
    // Rects are stored as min x, min y, max x, max y: (0, 0, 100, 100) with a child (50, 50, 200,
    // 80) gives (50, 50, 100, 80).
    for (Clip& c : clips_) {
        Rect r = c.mask->GetComponent<RectTransform>() ? c.mask->GetComponent<RectTransform>()->worldRect() : Rect{};
        glm::vec4 rect(r.x, r.y, r.xMax(), r.yMax());
        if (c.parent >= 0) {
            const glm::vec4& p = clips_[static_cast<size_t>(c.parent)].rect;
            rect = {std::max(rect.x, p.x), std::max(rect.y, p.y), std::min(rect.z, p.z), std::min(rect.w, p.w)};
        }
        c.rect = rect;
    }
    for (Entry& e : entries_) {
        if (!e.alive.get()) continue;
        Graphic& g = *e.graphic;
        // Read before mesh(), which may rebuild the mesh and so clear the flag; the count needs
        // the state from before.
        bool wasDirty = g.verticesDirty();
        const UiMesh& mesh = g.mesh();
        if (wasDirty) ++lastRebuiltGraphics_;
        const glm::mat4& m = g.transform().localToWorldMatrix();
        // World vertices are kept until the mesh version or matrix changes. This comes before the
        // skips for empty and invisible graphics, so that Rebuild does not keep seeing their old
        // matrix as a move.
        if (e.meshVersion != g.meshVersion_ || e.matrix != m) {
            e.meshVersion = g.meshVersion_;
            e.matrix = m;
            e.world.resize(mesh.vertices.size());
            for (size_t i = 0; i < mesh.vertices.size(); ++i) {
                e.world[i] = mesh.vertices[i];
                e.world[i].position = glm::vec3(m * glm::vec4(mesh.vertices[i].position, 1.0f));
            }
        }
        if (mesh.empty()) continue;
        float alpha = e.group >= 0 ? groups_[static_cast<size_t>(e.group)].alpha : 1.0f;
        if (alpha <= 0.0f) continue;

        const std::vector<DynamicVertex>* source = &e.world;
        const std::vector<uint32_t>* sourceIndices = &mesh.indices;
        const std::vector<UiMesh::Section>* sections = &mesh.sections;
        if (e.clip >= 0) {
            const glm::vec4& rect = clips_[static_cast<size_t>(e.clip)].rect;
            UiClipper::Result r = UiClipper::Classify(e.world, rect);
            g.SetCulled(r == UiClipper::Result::Outside);
            if (r == UiClipper::Result::Outside) continue;
            if (r == UiClipper::Result::Partly) {
                // Scratch buffers kept between frames: a scrolled list clips every frame.
                scratch_.clear();
                scratchIndices_.clear();
                scratchSections_.clear();
                for (const UiMesh::Section& s : mesh.sections) {
                    // The clipped indices of all sections go into one buffer, so each section
                    // starts where the last one ended.
                    UiMesh::Section cs{s.texture, static_cast<uint32_t>(scratchIndices_.size()), 0};
                    UiClipper::Clip(e.world, std::span(mesh.indices).subspan(s.indexStart, s.indexCount), rect, scratch_,
                                    scratchIndices_);
                    cs.indexCount = static_cast<uint32_t>(scratchIndices_.size()) - cs.indexStart;
                    scratchSections_.push_back(cs);
                }
                source = &scratch_;
                sourceIndices = &scratchIndices_;
                sections = &scratchSections_;
            }
        } else {
            g.SetCulled(false);
        }

        for (const UiMesh::Section& s : *sections) {
            // A section clipped to nothing would otherwise open an empty batch.
            if (s.indexCount == 0) continue;
            std::shared_ptr<Texture> texture = s.texture ? s.texture : g.mainTexture();
            const std::shared_ptr<Material>& material = g.material();
            // Only the last batch can be extended, because joining an earlier one would change
            // what is drawn on top. Textures A, B, A therefore make three batches.
            if (batches_.empty() || batches_.back().texture != texture || batches_.back().material != material) {
                Batch b;
                b.texture = texture;
                b.material = material;
                b.vertexStart = static_cast<uint32_t>(vertices_.size());
                b.indexStart = static_cast<uint32_t>(indices_.size());
                batches_.push_back(std::move(b));
            }
            Batch& b = batches_.back();
            // Copy the vertices the section uses (all of the graphic's: sections share them).
            uint32_t base = static_cast<uint32_t>(vertices_.size()) - b.vertexStart;
            uint32_t lowest = UINT32_MAX, highest = 0;
            for (uint32_t k = 0; k < s.indexCount; ++k) {
                uint32_t idx = (*sourceIndices)[s.indexStart + k];
                lowest = std::min(lowest, idx);
                highest = std::max(highest, idx);
            }
            // Copies the whole range between the lowest and highest index used, including unused
            // vertices in between, so one subtraction is enough to shift the indices.
            for (uint32_t v = lowest; v <= highest; ++v) {
                DynamicVertex dv = (*source)[v];
                if (alpha < 1.0f) {
                    // Alpha is the top byte of the colour: 255 at a group alpha of 0.5 becomes
                    // 128, and the other three bytes stay as they are.
                    uint32_t a = static_cast<uint32_t>(std::lround(((dv.color >> 24) & 0xFF) * alpha));
                    dv.color = (dv.color & 0x00FFFFFFu) | (a << 24);
                }
                vertices_.push_back(dv);
            }
            // Indices count from the batch's first vertex, as Draw passes each batch its own span.
            // With 4 vertices already in the batch and a section using 8 to 11, index 9 becomes 4
            // + 9 - 8 = 5.
            for (uint32_t k = 0; k < s.indexCount; ++k)
                indices_.push_back(base + (*sourceIndices)[s.indexStart + k] - lowest);
            b.vertexCount = static_cast<uint32_t>(vertices_.size()) - b.vertexStart;
            b.indexCount = static_cast<uint32_t>(indices_.size()) - b.indexStart;
        }
    }
}

// The vertices are already in world space, hence the identity matrix.
void Canvas::Draw(DrawList& list, int sortingOrder) {
    DrawOptions options;
    options.sortingOrder = sortingOrder;
    for (const Batch& b : batches_) {
        const Material* material = UiMaterials::Instance().For(b.material, b.texture);
        list.AddVertices(std::span(vertices_).subspan(b.vertexStart, b.vertexCount),
                         std::span(indices_).subspan(b.indexStart, b.indexCount), material, glm::mat4(1.0f), options);
    }
}

std::vector<Canvas*> Canvas::DrawOrder() {
    std::vector<Canvas*> out;
    DrawOrder(out);
    return out;
}

void Canvas::DrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Enabled())
        if (c->isActiveAndEnabled() && c->drawCanvas() == c && !c->hiddenByAncestor()) out.push_back(c);
    // Camera canvases first (by camera depth, far planes first), then overlays by sorting order;
    // equal keys keep the order the canvases were enabled in.
    auto key = [](Canvas* c) {
        Canvas* root = c->rootCanvas();
        bool camera = root->renderMode_ == RenderMode::ScreenSpaceCamera && root->camera_;
        // Tuples compare from left to right. The plane distance is negated so that 100 sorts
        // before 10.
        return std::make_tuple(camera ? 0 : 1, camera ? root->camera_->depth() : 0.0f,
                               camera ? -root->planeDistance_ : 0.0f, c->sortingOrder_);
    };
    // An insertion sort: stable like std::stable_sort, but without its per-call scratch buffer
    // (this runs twice a frame over a handful of canvases).
    for (size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        const auto k = key(c);
        size_t j = i;
        // The strict comparison leaves equal keys in place, which keeps the sort stable.
        for (; j > 0 && k < key(out[j - 1]); --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

// The order matters: layout needs the root sizes, and the rebuilds need finished layout and
// refreshed text. The font atlas is flushed last, after the meshes have been rebuilt.
void Canvas::ForceUpdateCanvases() {
    static std::vector<Canvas*> order;
    DrawOrder(order);
    for (Canvas* c : order) c->SizeRoot();
    LayoutRebuilder::RebuildPending();
    Text::RefreshAfterAtlasReset();
    for (Canvas* c : order) c->Rebuild();
    FontLibrary::Instance().atlas().Flush();
}

void Canvas::DrawAll(DrawList& list) {
    ForceUpdateCanvases();
    static std::vector<Canvas*> canvases;
    DrawOrder(canvases);
    int order = 0;
    // Canvases drawn in a camera are left out and use up no number, so the overlays get 0, 1, 2
    // and so on in draw order.
    for (Canvas* c : canvases)
        if (!c->drawsInCamera()) c->Draw(list, order++);
}

}  // namespace engine
