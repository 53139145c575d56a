#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AsyncReadbackRequest;
class RenderTexture;
}  // namespace engine

namespace plyfold {

class DaubPaintableTexture;

// Reads a paint texture back to memory, downsampled, whenever real paint changed it (at most once
// per `interval`); asynchronous reads are polled by the graphics device once per frame.
class DaubPaintableTextureMonitor : public engine::Component {
public:
    DaubPaintableTextureMonitor();
    ~DaubPaintableTextureMonitor() override;

    float interval = 0.0f;
    bool async = true;
    int downsampleSteps = 3;
    engine::Event<> OnUpdated;

    DaubPaintableTexture* paintableTexture() const { return paintableTexture_; }
    void set_PaintableTexture(DaubPaintableTexture* texture);

    bool readPending() const;
    // The size the paint is read at, and the pixels of the last read (RGBA8, rows from the top).
    int readWidth() const { return readWidth_; }
    int readHeight() const { return readHeight_; }
    const std::vector<uint8_t>& pixels() const { return slots_[kPaint].pixels; }
    // (source width / read width) x (source height / read height).
    int boost() const { return boost_; }

    // One frame's check (Update runs it).
    void Tick(float deltaTime);

protected:
    static constexpr int kPaint = 0;
    static constexpr int kReference = 1;
    static constexpr int kMask = 2;

    struct Slot {
        std::shared_ptr<engine::RenderTexture> buffer;
        std::shared_ptr<engine::AsyncReadbackRequest> request;
        std::vector<uint8_t> pixels;
        bool pending = false;
    };

    // Starts every read of an update (the paint here; subclasses add theirs).
    virtual void StartReads(engine::RenderTexture& current);
    // All reads of the update are in.
    virtual void OnReadsDone();
    // Draws into a read-sized buffer with `draw`, then reads it back into the slot.
    bool Read(int slot, const std::function<void(engine::RenderTexture&)>& draw);
    const Slot& slot(int index) const { return slots_[static_cast<size_t>(index)]; }

    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Finish(int slot, std::vector<uint8_t> pixels);

    DaubPaintableTexture* paintableTexture_ = nullptr;
    uint64_t token_ = 0;
    bool dirty_ = true;
    float cooldown_ = 0.0f;
    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    int readWidth_ = 0;
    int readHeight_ = 0;
    int boost_ = 1;
    std::array<Slot, 3> slots_;
    int outstanding_ = 0;
    // Survives the component, so a late read of a destroyed monitor does nothing.
    std::shared_ptr<bool> alive_;
};

}  // namespace plyfold
