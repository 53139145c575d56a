#pragma once

#include <functional>
#include <memory>

namespace engine::rx {

// Where in a frame a callback runs: after the components' Update (the frame streams' default),
// after their LateUpdate, or at the end of the frame, after rendering.
enum class FramePhase { Update, LateUpdate, EndOfFrame };

// The engine's frame loop as the frame-driven streams see it. The loop implements it and
// installs itself with SetCurrent; tests use ManualFrameSource.
// Contract for implementers:
// - callbacks run once per frame, in their phase, in registration order within it;
// - a callback added during a frame first runs on the next frame, whatever its phase;
// - RemoveFrameCallback is safe during a callback, also for the running callback itself: a
//   removed callback is not called again, and it is destroyed only after the frame's dispatch;
//   removing an unknown or removed id does nothing; ids are never reused;
// - the times of the current frame are set before its callbacks run.
class FrameSource {
public:
    FrameSource();
    virtual ~FrameSource();
    FrameSource(const FrameSource&) = delete;
    FrameSource& operator=(const FrameSource&) = delete;

    virtual int AddFrameCallback(std::function<void()> callback, FramePhase phase = FramePhase::Update) = 0;
    virtual void RemoveFrameCallback(int id) = 0;
    virtual double Time() const = 0;          // scaled seconds since start
    virtual double UnscaledTime() const = 0;  // real seconds since start
    virtual double DeltaTime() const = 0;     // scaled delta of the current frame
    virtual double UnscaledDeltaTime() const = 0;

    // The one the frame streams subscribe to (nullptr when none is installed).
    static FrameSource* Current();
    static void SetCurrent(FrameSource* source);

    // Expires when this source is destroyed: subscription handles may outlive the source.
    std::weak_ptr<const void> LifetimeToken() const { return lifetime_; }

private:
    std::shared_ptr<const int> lifetime_;
};

}  // namespace engine::rx
