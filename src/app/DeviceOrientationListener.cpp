/*
 * Compares the screen's orientation with the last one seen, in an endless routine, and raises an
 * event when they differ.
 */
#include "app/DeviceOrientationListener.h"

#include "engine/core/Log.h"
#include "foundation/ActionExtensions.h"

namespace plyfold {

void DeviceOrientationListener::Start() {
    screenOrientation = engine::Screen::orientation();
    StartRoutine(DetectOrientationChanged());
}

engine::Routine DeviceOrientationListener::DetectOrientationChanged() {
    for (;;) {
        if (engine::Screen::orientation() != screenOrientation) {
            // Listeners run before the field is updated: screenOrientation still holds the old
            // value, and the new one must come from the screen.
            ActionExtensions::SafeInvoke(DeviceOrientationChanged, this, DeviceOrientationChangedEventArgs{});
            screenOrientation = engine::Screen::orientation();
            engine::Log::Info("Orientation changed");
        }
        co_yield engine::WaitForSeconds{1.0};
    }
}

void DeviceOrientationListener::SimulateOrientationChange() {
    ActionExtensions::SafeInvoke(DeviceOrientationChanged, this, DeviceOrientationChangedEventArgs{});
}

}  // namespace plyfold
