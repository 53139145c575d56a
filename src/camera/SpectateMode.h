#pragma once

#include "camera/ICameraControlMode.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace plyfold {

class CameraControl;
class PlyfoldIsland;

// Left alone long enough, with nothing else on the screen, the camera hides the HUD and tours
// the islands one after another, resting at each; any touch ends the tour.
class SpectateMode : public engine::Component, public ICameraControlMode {
public:
    enum class SpectateModeState : int { Moving = 0, Idle = 1 };

    // One tour: created anew on every entry.
    struct Tour {
        std::vector<engine::Ref<PlyfoldIsland>> islands;
        int idx = 0;
        engine::Ref<PlyfoldIsland> target;
        SpectateModeState state = SpectateModeState::Moving;
        double targetReachedTime = 0;
    };

    float enterSpectateModeInterval = 1.0f;  // seconds between checks, and the idle time required
    float idleDuration = 5.0f;               // seconds of rest at each island
    float autoPanSpeed = 1.0f;

    bool CanEnterSpectateMode() const;
    void EnterSpectateMode();
    void ExitSpectateMode();

    void OnEnter() override;
    void OnExit() override;

    double lastInputTime() const { return lastInputTime_; }
    const Tour& tour() const { return tour_; }

    template <class V>
    void Fields(V& v) {
        v.Field("enterSpectateModeInterval", enterSpectateModeInterval);
        v.Field("idleDuration", idleDuration);
        v.Field("autoPanSpeed", autoPanSpeed);
    }

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    CameraControl* Rig() const;
    void Step();
    void OnTouched();

    CameraControl* cameraControl_ = nullptr;
    engine::rx::Disposable disposable_;   // the per-frame tour step
    engine::rx::Disposable entryCheck_;   // the repeating idleness check
    engine::rx::Disposable touchWatch_;
    double lastInputTime_ = 0;
    Tour tour_;
};

}  // namespace plyfold
