#pragma once

#include <memory>
#include <vector>

namespace engine {
class RenderTexture;
}

namespace plyfold {

class DaubCommand;

// One step of a paint texture's undo history: a full copy of its picture. Records are pooled so a
// long painting session allocates no new ones once the history is full.
class DaubPaintableState {
public:
    std::shared_ptr<engine::RenderTexture> Texture;
    // Stays empty with full texture copies.
    std::vector<std::unique_ptr<DaubCommand>> Commands;

    DaubPaintableState();
    ~DaubPaintableState();
    DaubPaintableState(const DaubPaintableState&) = delete;
    DaubPaintableState& operator=(const DaubPaintableState&) = delete;

    // Takes a record from the pool, else makes one.
    static std::unique_ptr<DaubPaintableState> Pop();
    // Releases the copy, pools the commands and keeps the record for the next Pop.
    static void Pool(std::unique_ptr<DaubPaintableState> state);
    static int PooledCount();

    // Makes this state a copy of `source`.
    void Write(engine::RenderTexture& source);
    void Clear();
};

}  // namespace plyfold
