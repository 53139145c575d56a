/*
 * Watches a paint texture and copies its pixels to memory at reduced size. A real change marks the
 * monitor dirty; Tick waits for the cooldown and for outstanding reads, works out the read size
 * and calls StartReads. Read draws into a small buffer and requests its pixels, Finish stores them
 * and frees the slot, and when no read is outstanding OnReadsDone reports it. Subclasses add reads
 * by extending StartReads.
 */
#include "painting/daubwork/DaubPaintableTextureMonitor.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/AsyncReadbackRequest.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "painting/daubwork/DaubHelper.h"
#include "painting/daubwork/DaubPaintableTexture.h"

#include <algorithm>

namespace plyfold {

DaubPaintableTextureMonitor::DaubPaintableTextureMonitor() : alive_(std::make_shared<bool>(true)) {}

// Callbacks of reads still under way test alive_ before touching the monitor, so clearing it turns
// them into no-ops.
DaubPaintableTextureMonitor::~DaubPaintableTextureMonitor() {
    *alive_ = false;
    for (auto& s : slots_) DaubHelper::ReleaseRenderTexture(s.buffer);
}

void DaubPaintableTextureMonitor::set_PaintableTexture(DaubPaintableTexture* texture) {
    if (texture == paintableTexture_) return;
    bool subscribed = token_ != 0;
    // Has to come before the pointer changes, because token_ belongs to the old texture's event.
    Unsubscribe();
    paintableTexture_ = texture;
    dirty_ = true;
    if (subscribed || isActiveAndEnabled()) Subscribe();
}

void DaubPaintableTextureMonitor::Subscribe() {
    // A token_ of zero means not subscribed; the test prevents a second subscription.
    if (!paintableTexture_ || token_) return;
    token_ = paintableTexture_->OnModified.Add([this](bool preview) {
        if (!preview) dirty_ = true;
    });
}

void DaubPaintableTextureMonitor::Unsubscribe() {
    if (paintableTexture_ && token_) paintableTexture_->OnModified.Remove(token_);
    token_ = 0;
}

void DaubPaintableTextureMonitor::OnEnabled() {
    Subscribe();
    // A first read is due at once.
    dirty_ = true;
    cooldown_ = 0.0f;
}

void DaubPaintableTextureMonitor::OnDisabled() { Unsubscribe(); }

bool DaubPaintableTextureMonitor::readPending() const { return outstanding_ > 0; }

void DaubPaintableTextureMonitor::Update() { Tick(static_cast<float>(engine::Time::deltaTime())); }

void DaubPaintableTextureMonitor::Tick(float deltaTime) {
    cooldown_ -= deltaTime;
    // Returning here leaves dirty_ set, so a change made during a read or the cooldown is picked
    // up by a later Tick.
    if (cooldown_ > 0.0f || readPending() || !paintableTexture_ || !paintableTexture_->activated()) return;
    const auto& current = paintableTexture_->current();
    if (!current) return;
    bool resized = current->width() != sourceWidth_ || current->height() != sourceHeight_;
    if (!dirty_ && !resized) return;
    dirty_ = false;
    cooldown_ = interval;
    sourceWidth_ = current->width();
    sourceHeight_ = current->height();
    int w = sourceWidth_, h = sourceHeight_;
    // Each side is halved while it is above 2. With three steps, 512 x 512 becomes 64 x 64 and
    // boost_ is 8 x 8 = 64. The division is whole: a side of 100 is read at 12 and counts as 8.
    for (int i = 0; i < downsampleSteps; ++i) {
        if (w > 2) w /= 2;
        if (h > 2) h /= 2;
    }
    readWidth_ = std::max(1, w);
    readHeight_ = std::max(1, h);
    boost_ = (sourceWidth_ / readWidth_) * (sourceHeight_ / readHeight_);
    StartReads(*current);
}

void DaubPaintableTextureMonitor::StartReads(engine::RenderTexture& current) {
    Read(kPaint, [&current](engine::RenderTexture& into) { DaubHelper::Copy(&into, &current); });
}

void DaubPaintableTextureMonitor::OnReadsDone() { OnUpdated(); }

bool DaubPaintableTextureMonitor::Read(int index, const std::function<void(engine::RenderTexture&)>& draw) {
    if (index < 0 || index >= static_cast<int>(slots_.size())) return false;
    Slot& s = slots_[static_cast<size_t>(index)];
    if (!paintableTexture_ || !paintableTexture_->current()) {
        engine::Log::Warning("[DaubPaintableTextureMonitor] Texture null.");
        return false;
    }
    if (s.pending) {
        engine::Log::Warning("[DaubPaintableTextureMonitor] Already requested.");
        return false;
    }
    if (s.buffer) {
        engine::Log::Warning("[DaubPaintableTextureMonitor] Buffer exists.");
        return false;
    }
    engine::RenderTextureDescriptor d(readWidth_, readHeight_);
    s.buffer = DaubHelper::GetRenderTexture(d);
    draw(*s.buffer);
    // Set before Finish can run, since Finish ignores a slot that is not pending.
    s.pending = true;
    ++outstanding_;
    if (!async) {
        Finish(index, engine::Graphics::ReadPixels(s.buffer.get()));
        return true;
    }
    // Held weakly, so the request does not keep the flag alive once the monitor is gone.
    std::weak_ptr<bool> alive = alive_;
    s.request = engine::AsyncReadbackRequest::Request(
        s.buffer.get(), [this, alive, index](const engine::AsyncReadbackRequest& request) {
            auto life = alive.lock();
            if (!life || !*life) return;
            Slot& slot = slots_[static_cast<size_t>(index)];
            // A read the device could not do asynchronously is done directly.
            if (request.hasError() && slot.buffer) Finish(index, engine::Graphics::ReadPixels(slot.buffer.get()));
            else Finish(index, request.data());
        });
    return true;
}

void DaubPaintableTextureMonitor::Finish(int index, std::vector<uint8_t> pixels) {
    Slot& s = slots_[static_cast<size_t>(index)];
    if (!s.pending) return;
    s.pending = false;
    s.pixels = std::move(pixels);
    // The buffer must go, or the next Read of this slot would refuse to start.
    DaubHelper::ReleaseRenderTexture(s.buffer);
    --outstanding_;
    // Two asynchronous reads started together count down 2, 1, 0, and the last to arrive makes the
    // call, whatever their order.
    if (outstanding_ == 0) OnReadsDone();
}

}  // namespace plyfold
