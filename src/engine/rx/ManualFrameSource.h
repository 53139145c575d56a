#pragma once

#include "engine/rx/FrameSource.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::rx {

// A frame loop driven by hand, for tests and tools: each Step is one frame, whose phases run one
// after the other (update, late update, end of frame).
class ManualFrameSource : public FrameSource {
public:
    ManualFrameSource() = default;

    int AddFrameCallback(std::function<void()> callback, FramePhase phase = FramePhase::Update) override;
    void RemoveFrameCallback(int id) override;
    double Time() const override { return time_; }
    double UnscaledTime() const override { return unscaledTime_; }
    double DeltaTime() const override { return deltaTime_; }
    double UnscaledDeltaTime() const override { return unscaledDeltaTime_; }

    // Advances the clocks by one frame of `delta` real seconds (scaled by `timeScale`), then runs
    // the callbacks.
    void Step(double delta, double timeScale = 1.0);
    void Steps(int frames, double delta, double timeScale = 1.0);

    std::int64_t FrameCount() const { return frameCount_; }
    std::size_t CallbackCount() const;

private:
    struct Entry {
        int id;
        bool alive;
        FramePhase phase;
        std::int64_t addedFrame;  // runs from the frame after this one
        std::function<void()> callback;
    };
    void RunPhase(FramePhase phase);
    void Compact();

    // Held by pointer: a callback that adds another must not be moved while it runs.
    std::vector<std::unique_ptr<Entry>> entries_;
    int nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
    std::int64_t frameCount_ = 0;
    double time_ = 0, unscaledTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0;
};

}  // namespace engine::rx
