#include "tutorial/TutorialCameraFlight.h"

#include "camera/CameraControl.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

namespace plyfold {
namespace {

// The flight a tutorial step started last.
engine::Sequence& current() {
    static engine::Sequence flight;
    return flight;
}

// Holds the rig's gestures for as long as it lives, then puts back what it found.
class HeldControl {
public:
    HeldControl() : rig_(CameraControl::Exists() ? CameraControl::Instance() : nullptr) {
        if (!rig_) return;
        previous_ = rig_->enableControl;
        rig_->DisableControl();
    }
    ~HeldControl() {
        if (rig_) rig_->EnableControl(previous_);
    }
    HeldControl(const HeldControl&) = delete;
    HeldControl& operator=(const HeldControl&) = delete;

private:
    engine::Ref<CameraControl> rig_;
    bool previous_ = true;
};

}  // namespace

double TutorialCameraFlight::Duration(const glm::vec3& target, float durationOrSpeed, bool speedBased) {
    if (!speedBased) return durationOrSpeed;
    const glm::vec3 from = CameraControl::Instance()->GetCurrentPositon();
    // A speed of 0 or less cannot get anywhere; the flight then lands at once.
    return durationOrSpeed > 0 ? glm::distance(from, target) / durationOrSpeed : 0.0;
}

engine::Sequence TutorialCameraFlight::Start(const std::optional<glm::vec3>& target,
                                             const std::optional<engine::Tween>& zoom, double duration) {
    if (current().IsActive()) current().Kill();
    engine::Sequence flight = engine::Tweens::CreateSequence();
    flight.AppendCallback([] {});
    if (target)
        flight.Join(CameraControl::Instance()->GetMoveTween(*target, duration, engine::Ease::InOutSine));
    if (zoom) flight.Join(*zoom);
    flight.Play();
    current() = flight;
    return flight;
}

engine::Task<void> TutorialCameraFlight::Await(engine::Sequence flight, engine::CancellationToken token) {
    HeldControl held;
    co_await flight.AwaitCompletion(token);
}

}  // namespace plyfold
