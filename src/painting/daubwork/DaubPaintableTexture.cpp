/*
 * Turns queued paint commands into pixels of a render texture and lets the material show it.
 * Activate finds the material, makes the target and fills it with the start picture; commands stay
 * queued until then. ExecuteCommands draws real paint into the target first, then preview paint
 * onto a copy of it. StoreState, called before a change that should be undoable, and Undo and Redo
 * move an index through full copies of earlier pictures. Render textures are fetched from and
 * returned to DaubHelper, and finished commands go back to the DaubCommand pool.
 */
#include "painting/daubwork/DaubPaintableTexture.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "painting/daubwork/DaubBlendMode.h"
#include "painting/daubwork/DaubCommand.h"
#include "painting/daubwork/DaubHelper.h"
#include "painting/daubwork/DaubPaintable.h"
#include "painting/daubwork/DaubPaintableState.h"

#include <algorithm>

namespace plyfold {
namespace {

std::vector<DaubPaintableTexture*>& Textures() {
    static std::vector<DaubPaintableTexture*> textures;
    return textures;
}

const engine::Color kWhite{1, 1, 1, 1};

}  // namespace

DaubPaintableTexture::DaubPaintableTexture() = default;

// Leaves the list here too, so it keeps no dangling pointer if the object dies without being
// disabled first.
DaubPaintableTexture::~DaubPaintableTexture() {
    auto& list = Textures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<DaubPaintableTexture*>& DaubPaintableTexture::instances() { return Textures(); }

void DaubPaintableTexture::OnEnabled() {
    auto& list = Textures();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void DaubPaintableTexture::OnDisabled() {
    auto& list = Textures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void DaubPaintableTexture::Teardown() {
    if (activated_) {
        activated_ = false;
        ReleaseAll();
    }
}

// Parents are searched whether active or not: a paintable is activated by the painter before its
// model copy is shown.
template <class T>
static T* FindInParents(engine::GameObject* go) {
    return go ? go->GetComponentInParent<T>(true) : nullptr;
}

// Only a successful lookup is remembered; after a failure the next call tries again. The parent
// search lets this work before Activate has set paintable_, which GetReadableCopy needs.
std::shared_ptr<engine::Material> DaubPaintableTexture::Material() {
    if (!materialLooked_ || !material_) {
        DaubPaintable* owner = paintable_ ? paintable_ : FindInParents<DaubPaintable>(gameObject());
        if (owner) {
            material_ = owner->MaterialAt(slot.Index);
            materialLooked_ = material_ != nullptr;
        }
    }
    return material_;
}

engine::RenderTextureDescriptor DaubPaintableTexture::Descriptor() const {
    if (current_) return current_->descriptor();
    engine::RenderTextureDescriptor d(width, height, format);
    return d;
}

// Without a paintable or a material this returns with activated_ still false, so a later call can
// try again.
void DaubPaintableTexture::Activate() {
    if (activated_) return;
    paintable_ = FindInParents<DaubPaintable>(gameObject());
    if (!paintable_) return;
    std::shared_ptr<engine::Material> material = Material();
    if (!material) return;

    // Remembered before anything is bound, because Deactivate puts it back.
    oldTexture_ = material->GetTexture(slot.Name);
    std::shared_ptr<engine::Texture> start = texture;
    // An assigned `texture` wins over the material's picture. UseAndKeep also stores the
    // material's picture in `texture`, so a later Clear() returns to it; otherwise it serves this
    // first fill only.
    if (!start && existing != DaubExisting::Ignore) {
        start = oldTexture_;
        if (existing == DaubExisting::UseAndKeep) texture = oldTexture_;
    }
    if (!shaderKeyword.empty()) material->EnableKeyword(shaderKeyword);

    engine::RenderTextureDescriptor d(std::max(1, width), std::max(1, height), format);
    // Mips are made by explicit GenerateMips calls once a whole batch is drawn, not after each
    // draw.
    d.autoGenerateMips = false;
    d.useMipMap = mipMaps == DaubMipMaps::On || (mipMaps == DaubMipMaps::Auto && start && start->mipmaps());
    if (filter != kDaubAuto) d.filterMode = static_cast<engine::FilterMode>(filter);
    else if (start) d.filterMode = start->filterMode();
    if (aniso != kDaubAuto) d.anisoLevel = std::max(1, aniso);
    else if (start) d.anisoLevel = start->anisoLevel();
    // One wrap mode serves both axes on this engine; the U setting leads.
    if (wrapU != kDaubAuto) d.wrapMode = static_cast<engine::TextureWrapMode>(wrapU);
    else if (start) d.wrapMode = start->wrapMode();
    current_ = DaubHelper::GetRenderTexture(d);

    // Must be set before Clear, which does nothing on a texture that is not activated.
    activated_ = true;
    Clear(start.get(), color, true);
    if (!isDummy) material->SetTexture(slot.Name, current_);
    OnModified(false);
}

void DaubPaintableTexture::ReleaseAll() {
    DaubHelper::ReleaseRenderTexture(current_);
    DaubHelper::ReleaseRenderTexture(preview_);
    ClearCommands();
    ClearStates();
}

void DaubPaintableTexture::Deactivate() {
    if (!activated_) return;
    activated_ = false;
    // The old picture goes back into the material before ReleaseAll gives up the target that the
    // material was showing.
    if (material_) {
        if (!isDummy) material_->SetTexture(slot.Name, oldTexture_);
    }
    ReleaseAll();
}

void DaubPaintableTexture::Clear(const engine::Texture* picture, const engine::Color& tint, bool updateMips) {
    if (!activated_ || !current_) return;
    switch (conversion) {
        case DaubConversion::None:
        case DaubConversion::Premultiply: DaubHelper::Blit(current_.get(), picture, tint, conversion); break;
        // The tint is ignored here: a normal map stores directions, and multiplying them by a
        // colour would bend them.
        case DaubConversion::Normal: DaubHelper::Blit(current_.get(), picture, kWhite, conversion); break;
    }
    if (updateMips && current_->mipmaps()) current_->GenerateMips();
}

void DaubPaintableTexture::Clear() { Clear(texture.get(), color, true); }

void DaubPaintableTexture::Replace(const engine::Texture* picture, const engine::Color& tint) {
    if (!activated_ || !current_) return;
    int w = picture ? picture->width() : width;
    int h = picture ? picture->height() : height;
    // For example, a 512 x 512 target given a 256 x 256 picture is released and made again at 256
    // x 256 with its other settings kept. The preview goes too, as its size no longer fits, and
    // the material must be pointed at the new target.
    if (w != current_->width() || h != current_->height()) {
        engine::RenderTextureDescriptor d = current_->descriptor();
        d.width = std::max(1, w);
        d.height = std::max(1, h);
        DaubHelper::ReleaseRenderTexture(current_);
        current_ = DaubHelper::GetRenderTexture(d);
        DaubHelper::ReleaseRenderTexture(preview_);
        ShowInMaterial();
    }
    // A plain tinted copy: undo steps hand back pictures that were converted already.
    DaubHelper::Blit(current_.get(), picture, tint, DaubConversion::None);
    if (current_->mipmaps()) current_->GenerateMips();
}

std::shared_ptr<engine::Texture2D> DaubPaintableTexture::GetReadableCopy(bool convertBack) {
    std::shared_ptr<engine::Texture2D> copy;
    if (activated_ && current_) {
        copy = engine::Graphics::ReadTexture(current_.get());
    } else {
        // Not activated: builds in a temporary target what activation would start with, leaving
        // the material and `texture` untouched.
        std::shared_ptr<engine::Texture> start = texture;
        if (!start && existing != DaubExisting::Ignore) {
            if (auto m = Material()) start = m->GetTexture(slot.Name);
        }
        engine::RenderTextureDescriptor d(std::max(1, width), std::max(1, height));
        auto temp = DaubHelper::GetRenderTexture(d);
        DaubHelper::Blit(temp.get(), start.get(), color, conversion);
        copy = engine::Graphics::ReadTexture(temp.get());
        DaubHelper::ReleaseRenderTexture(temp);
    }
    if (copy && convertBack && conversion == DaubConversion::Normal) {
        auto& px = copy->mutablePixels();
        // Pixels are four bytes each, so indices 3, 7, 11 and so on are the alpha values, made
        // opaque here.
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
        copy->Apply();
    }
    return copy;
}

std::vector<uint8_t> DaubPaintableTexture::GetPngData(bool convertBack) {
    auto copy = GetReadableCopy(convertBack);
    if (!copy) return {};
    return engine::ImageEncoding::EncodeToPNG(*copy);
}

void DaubPaintableTexture::LoadDataIntoTexture(std::span<const uint8_t> data, bool allowResize) {
    (void)allowResize;
    // Empty data keeps the present start picture, whereas data that does not decode replaces it
    // with a single white pixel.
    if (data.empty()) return;
    auto decoded = engine::Texture2D::Decode("DaubLoaded", data);
    if (!decoded) {
        engine::Log::Warning("[Daub] Paint data does not decode; the start picture stays 1 x 1.");
        decoded = std::make_shared<engine::Texture2D>("DaubLoaded", 1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    }
    texture = std::move(decoded);
}

const std::vector<DaubPaintableTexture*>& DaubPaintableTexture::FilterAll(const DaubModel* model, DaubGroup group) {
    static std::vector<DaubPaintableTexture*> filtered;
    filtered.clear();
    if (!model) return filtered;
    DaubPaintable* p = model->paintable();
    if (!p) return filtered;
    for (auto* t : p->paintableTextures())
        if (t->group == group) filtered.push_back(t);
    return filtered;
}

// Needs current_ to be set. Commands still waiting in the queues are not part of the copy.
void DaubPaintableTexture::AddStateOfCurrent() {
    auto state = DaubPaintableState::Pop();
    state->Write(*current_);
    paintableStates_.push_back(std::move(state));
}

// Erasing shifts the later records down by one, so callers that remove several go from the highest
// index to the lowest.
void DaubPaintableTexture::RemoveStateAt(size_t index) {
    if (index >= paintableStates_.size()) return;
    DaubPaintableState::Pool(std::move(paintableStates_[index]));
    paintableStates_.erase(paintableStates_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Records the picture as it is now, before the caller changes it. stateIndex_ equal to
// StateCount() means the live picture has no record of its own; a smaller value names the record
// being shown after an undo or redo.
void DaubPaintableTexture::StoreState() {
    if (!activated_ || !current_) return;
    if (stateIndex_ != StateCount() - 1) {
        // Drops the redo branch. With three records and index 1, record 2 goes; record 1 is then
        // the newest and already equals the picture, so no copy is added. With two records and
        // index 2, nothing is dropped and a copy becomes record 2.
        for (int i = StateCount() - 1; i >= stateIndex_ + 1; --i) RemoveStateAt(static_cast<size_t>(i));
        // When the newest kept state is not the picture now (no undo happened), keep a copy.
        if (stateIndex_ != StateCount() - 1) AddStateOfCurrent();
    }
    int limit = std::max(0, stateLimit);
    // The oldest records go first: with a limit of 10 and 11 records, record 0 is removed. A limit
    // of zero or less keeps none, so undo then has nothing to return to.
    if (StateCount() > limit) {
        int drop = StateCount() - limit;
        for (int i = drop - 1; i >= 0; --i) RemoveStateAt(static_cast<size_t>(i));
    }
    stateIndex_ = StateCount();
}

bool DaubPaintableTexture::CanUndo() const { return undoRedo != DaubUndoRedo::None && stateIndex_ > 0; }

bool DaubPaintableTexture::CanRedo() const {
    // The last record has nothing after it, and an index equal to StateCount() is already the
    // newest picture.
    return undoRedo != DaubUndoRedo::None && stateIndex_ < StateCount() - 1;
}

void DaubPaintableTexture::Undo() {
    if (!CanUndo() || !activated_) return;
    // From the newest picture: keep it first, so redo can come back to it.
    if (stateIndex_ == StateCount()) AddStateOfCurrent();
    // Waiting commands were meant for the picture being left; kept, they would be drawn over the
    // restored one.
    ClearCommands();
    // With two records and index 2, the copy above becomes record 2 and record 1 is shown; Redo
    // then moves to index 2 and brings the copy back. That extra copy can exceed stateLimit until
    // the next StoreState.
    stateIndex_ -= 1;
    Replace(paintableStates_[static_cast<size_t>(stateIndex_)]->Texture.get(), kWhite);
    OnModified(false);
}

void DaubPaintableTexture::Redo() {
    if (!CanRedo() || !activated_) return;
    ClearCommands();
    stateIndex_ += 1;
    Replace(paintableStates_[static_cast<size_t>(stateIndex_)]->Texture.get(), kWhite);
    OnModified(false);
}

void DaubPaintableTexture::ClearStates() {
    for (auto& s : paintableStates_) DaubPaintableState::Pool(std::move(s));
    paintableStates_.clear();
    stateIndex_ = 0;
}

void DaubPaintableTexture::AddCommand(std::unique_ptr<DaubCommand> command) {
    if (!command) return;
    DaubCommand* raw = command.get();
    auto& list = command->Preview ? previewCommands_ : paintCommands_;
    // The position in its own queue, which DrawCommands uses to order commands of equal priority.
    raw->Index = static_cast<int>(list.size());
    list.push_back(std::move(command));
    // Listeners get a pointer to a command the queue owns; it goes back to the pool once drawn or
    // cleared, so they must not keep it.
    OnAddCommand(raw);
}

void DaubPaintableTexture::ClearCommands() {
    for (auto* list : {&paintCommands_, &previewCommands_, &localCommands_}) {
        for (auto& c : *list) DaubCommand::PoolCommand(std::move(c));
        list->clear();
    }
}

// Draws the commands into `target` one after another, then empties the list. Commands that were
// skipped go back to the pool as well.
void DaubPaintableTexture::DrawCommands(std::vector<std::unique_ptr<DaubCommand>>& commands,
                                        engine::RenderTexture& target) {
    // Lower priorities are drawn first. Priorities 1, 0, 1 at indices 0, 1, 2 are drawn in the
    // order 1, 0, 2.
    std::stable_sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) {
        if (a->Priority != b->Priority) return a->Priority < b->Priority;
        return a->Index < b->Index;
    });
    std::shared_ptr<engine::RenderTexture> swap;
    for (size_t i = 0; i < commands.size(); ++i) {
        DaubCommand& c = *commands[i];
        DaubModel* model = c.Model.get();
        engine::Material* m = c.Material;
        // A command whose model or material is missing is skipped before a swap texture is
        // fetched, so a list with nothing to draw costs none.
        if (!model || !m) continue;
        const engine::Mesh* mesh = nullptr;
        if (c.RequireMesh()) {
            mesh = model->PreparedMesh();
            if (!mesh || c.Submesh < 0 || c.Submesh >= mesh->subMeshCount()) continue;
        }
        if (!swap) swap = DaubHelper::GetRenderTexture(target.descriptor());
        // A draw cannot reliably read the texture it writes to, so the shader reads this copy
        // through _Buffer. It is refreshed for each command so that each one blends over the
        // result of those before it.
        DaubHelper::Copy(swap.get(), &target);
        m->SetTexture("_Buffer", swap);
        m->SetVector("_BufferSize", glm::vec4(static_cast<float>(swap->width()), static_cast<float>(swap->height()), 0, 0));
        c.Apply(*this);
        if (DaubBlendMode* blend = c.BlendMode(); blend && blend->Index == DaubBlendMode::REPLACE_ORIGINAL) {
            // This blend needs the texture's own start picture and tint, filled in before the
            // command is applied to the material below.
            blend->Texture = texture;
            blend->Color = color;
        }
        c.Apply(*m);
        m->SetFloat("_IsForFrontFace", IsForFrontFace ? 1.0f : 0.0f);
        if (mesh) {
            engine::Graphics::DrawMeshInUVSpace(&target, *mesh, c.Submesh, *m, c.Pass, model->PreparedMatrix(),
                                                static_cast<int>(coord));
        } else {
            engine::Graphics::Blit(swap.get(), &target, m, c.Pass);
        }
        // Unbinds the swap texture so the material does not hold on to it after its release.
        m->SetTexture("_Buffer", nullptr);
        c.CustomApply(*this, commands, i);
    }
    DaubHelper::ReleaseRenderTexture(swap);
    for (auto& c : commands) DaubCommand::PoolCommand(std::move(c));
    commands.clear();
}

// Real paint comes first so the preview copy already contains it. A preview lasts for one
// execution: it is rebuilt from current_ each time, and disappears when no preview command was
// queued since the last one.
void DaubPaintableTexture::ExecuteCommands() {
    if (!activated_ || !current_) return;
    if (!paintCommands_.empty()) {
        DrawCommands(paintCommands_, *current_);
        if (current_->mipmaps()) current_->GenerateMips();
        OnModified(false);
    }
    if (!previewCommands_.empty()) {
        engine::RenderTextureDescriptor d = current_->descriptor();
        // A resized or otherwise changed target makes the old preview unusable. The next line
        // relies on the release leaving preview_ null.
        if (preview_ && !(preview_->descriptor() == d)) DaubHelper::ReleaseRenderTexture(preview_);
        if (!preview_) preview_ = DaubHelper::GetRenderTexture(d);
        DaubHelper::Copy(preview_.get(), current_.get());
        DrawCommands(previewCommands_, *preview_);
        if (preview_->mipmaps()) preview_->GenerateMips();
        OnModified(true);
    } else {
        DaubHelper::ReleaseRenderTexture(preview_);
    }
    ShowInMaterial();
}

// The preview hides the real paint for as long as it exists. A dummy texture is drawn as usual but
// is not bound.
void DaubPaintableTexture::ShowInMaterial() {
    if (isDummy || !activated_) return;
    auto m = Material();
    if (!m) return;
    if (preview_) m->SetTexture(slot.Name, preview_);
    else m->SetTexture(slot.Name, current_);
}

}  // namespace plyfold
