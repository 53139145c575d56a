#pragma once

namespace plyfold {

// The event data of an orientation change; the change itself is the news, so it carries nothing.
struct DeviceOrientationChangedEventArgs {};

}  // namespace plyfold
