#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// Stub (reads the wall clock): the full version keeps device time in the save, advances it by the
// boot clock and resynchronises every minute and on resume.
// Device time: wall-clock seconds since the Unix epoch; every day-based rule and refresh reads it.
class DeviceTimeManager : public Singleton<DeviceTimeManager> {
public:
    // The phone's wall clock (UTC) in seconds since the epoch, with fractions.
    static double s_now();
    // The call every feature uses to learn the time.
    double QueryDeviceTimeInSecond();
};

}  // namespace plyfold
