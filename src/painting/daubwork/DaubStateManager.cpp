/*
 * Applies history operations to the whole list of paint textures, keeping no state of its own. The
 * queries read the live list directly, while the operations that change histories walk a copy of
 * it. With no textures the queries give 0 or false and the operations do nothing.
 */
#include "painting/daubwork/DaubStateManager.h"

#include "painting/daubwork/DaubPaintableTexture.h"

#include <vector>

namespace plyfold {
namespace {

// A copy, so a texture disabled by a handler of the operation does not upset the walk.
template <class F>
void ForEach(F&& f) {
    std::vector<DaubPaintableTexture*> list = DaubPaintableTexture::instances();
    for (auto* t : list) f(*t);
}

}  // namespace

int DaubStateManager::StateIndex() {
    const auto& list = DaubPaintableTexture::instances();
    return list.empty() ? 0 : list.front()->StateIndex();
}

// One texture with a step to undo is enough, so this can be true while others have none.
bool DaubStateManager::CanUndo() {
    for (auto* t : DaubPaintableTexture::instances())
        if (t->CanUndo()) return true;
    return false;
}

bool DaubStateManager::CanRedo() {
    for (auto* t : DaubPaintableTexture::instances())
        if (t->CanRedo()) return true;
    return false;
}

void DaubStateManager::StoreAllStates() {
    ForEach([](DaubPaintableTexture& t) { t.StoreState(); });
}

void DaubStateManager::UndoAll() {
    ForEach([](DaubPaintableTexture& t) { t.Undo(); });
}

void DaubStateManager::RedoAll() {
    ForEach([](DaubPaintableTexture& t) { t.Redo(); });
}

void DaubStateManager::ClearAllStates() {
    ForEach([](DaubPaintableTexture& t) { t.ClearStates(); });
}

}  // namespace plyfold
