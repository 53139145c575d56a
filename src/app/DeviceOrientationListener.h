#pragma once

#include "app/DeviceOrientationChangedEventArgs.h"
#include "engine/core/Event.h"
#include "engine/platform/Screen.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/Singleton.h"

namespace plyfold {

// Reports changes of the screen orientation. It polls once a second of game time from the frame
// it starts in, so a change is seen up to a second late, a change and change back within that
// second is not seen, and a safe-area change without a turn of the screen is not seen either.
class DeviceOrientationListener : public Singleton<DeviceOrientationListener> {
public:
    engine::EventHandler<DeviceOrientationListener, DeviceOrientationChangedEventArgs> DeviceOrientationChanged;

    // The last orientation seen.
    engine::ScreenOrientation screenOrientation = engine::ScreenOrientation::Unknown;

    // Raises the event once (for developers).
    void SimulateOrientationChange();

protected:
    void Start() override;

private:
    engine::Routine DetectOrientationChanged();
};

}  // namespace plyfold
