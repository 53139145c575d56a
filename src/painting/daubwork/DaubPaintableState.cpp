/*
 * Recycles undo records: one list shared by the whole program hands out record objects and takes
 * them back. A record gets its picture from Write and loses it in Clear, which Pool runs before
 * storing, so Pop returns an empty record whether it is new or reused.
 */
#include "painting/daubwork/DaubPaintableState.h"

#include "engine/render/RenderTexture.h"
#include "painting/daubwork/DaubCommand.h"
#include "painting/daubwork/DaubHelper.h"

namespace plyfold {
namespace {

std::vector<std::unique_ptr<DaubPaintableState>>& StatePool() {
    static std::vector<std::unique_ptr<DaubPaintableState>> pool;
    return pool;
}

}  // namespace

DaubPaintableState::DaubPaintableState() = default;

DaubPaintableState::~DaubPaintableState() { Clear(); }

std::unique_ptr<DaubPaintableState> DaubPaintableState::Pop() {
    auto& pool = StatePool();
    if (pool.empty()) return std::make_unique<DaubPaintableState>();
    auto state = std::move(pool.back());
    pool.pop_back();
    return state;
}

void DaubPaintableState::Pool(std::unique_ptr<DaubPaintableState> state) {
    if (!state) return;
    state->Clear();
    StatePool().push_back(std::move(state));
}

int DaubPaintableState::PooledCount() { return static_cast<int>(StatePool().size()); }

void DaubPaintableState::Write(engine::RenderTexture& source) {
    // Hands back the picture of an earlier Write first; the assignment below would otherwise drop
    // it past the helper.
    Clear();
    engine::RenderTextureDescriptor d = source.descriptor();
    Texture = DaubHelper::GetRenderTexture(d);
    DaubHelper::Copy(Texture.get(), &source);
}

void DaubPaintableState::Clear() {
    DaubHelper::ReleaseRenderTexture(Texture);
    for (auto& c : Commands) DaubCommand::PoolCommand(std::move(c));
    Commands.clear();
}

}  // namespace plyfold
