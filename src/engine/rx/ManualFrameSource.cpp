/*
 * Step moves the clocks and the frame number on, then runs the live callbacks phase by phase, in
 * the order they were added within a phase. Removal during a step only marks the entry dead, and
 * the outermost Step compacts the list as it ends, so indexes and the running callback stay valid.
 * Nothing here locks, so calls are expected from one thread at a time.
 */
#include "engine/rx/ManualFrameSource.h"

#include <algorithm>
#include <utility>

namespace engine::rx {

int ManualFrameSource::AddFrameCallback(std::function<void()> callback, FramePhase phase) {
    int id = nextId_++;
    entries_.push_back(std::make_unique<Entry>(Entry{id, true, phase, frameCount_, std::move(callback)}));
    return id;
}

void ManualFrameSource::RemoveFrameCallback(int id) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.id != id || !e.alive) continue;
        e.alive = false;
        if (depth_ > 0) {
            dirty_ = true;
        } else {
            // Freed after the erase, since destroying a callback may run destructors of captured
            // objects that call back into this list.
            std::unique_ptr<Entry> released = std::move(entries_[i]);
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void ManualFrameSource::Step(double delta, double timeScale) {
    unscaledDeltaTime_ = delta;
    deltaTime_ = delta * timeScale;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;

    // A guard object, so the depth drops and dead entries are cleared even when a callback throws.
    struct Depth {
        ManualFrameSource& self;
        explicit Depth(ManualFrameSource& s) : self(s) { ++self.depth_; }
        ~Depth() {
            if (--self.depth_ == 0 && self.dirty_) self.Compact();
        }
    } depth(*this);
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::EndOfFrame);
}

void ManualFrameSource::RunPhase(FramePhase phase) {
    // Callbacks added during this frame sit past `count` or carry this frame's number, and wait
    // for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (e->alive && e->phase == phase && e->addedFrame < frameCount_) e->callback();
    }
}

void ManualFrameSource::Steps(int frames, double delta, double timeScale) {
    for (int i = 0; i < frames; ++i) Step(delta, timeScale);
}

std::size_t ManualFrameSource::CallbackCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->alive; }));
}

void ManualFrameSource::Compact() {
    dirty_ = false;
    // Dead entries are parked here and freed on return, once `entries_` is consistent again.
    std::vector<std::unique_ptr<Entry>> released;
    auto out = entries_.begin();
    for (auto& e : entries_) {
        if (e->alive) {
            *out++ = std::move(e);
        } else {
            released.push_back(std::move(e));
        }
    }
    entries_.erase(out, entries_.end());
}

}  // namespace engine::rx
