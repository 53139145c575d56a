#pragma once

#include "economy/GameTimeDataCollection.h"
#include "engine/core/DateTime.h"
#include "engine/rx/CompositeDisposable.h"
#include "foundation/Singleton.h"

namespace plyfold {

// Device time: wall-clock seconds since the Unix epoch, kept in the save and advanced by the
// phone's boot clock rather than by its settable wall clock, so that moving the phone's date does
// not move the game's days. Every day-based rule, refresh and countdown reads it.
//
// The clock resynchronises when the manager starts, every minute, on every resume and at every
// QueryDeviceTimeInSecond. Between synchronisations deviceTimeUnsync runs on with the unscaled
// frame time.
class DeviceTimeManager : public Singleton<DeviceTimeManager> {
public:
    static inline const engine::DateTime UnixEpoch = engine::DateTime::UnixEpoch;

    // Seconds of unscaled frame time since the last synchronisation.
    double timeSinceDeviceTimeSync = 0;

    // The phone's wall clock (UTC) in seconds since the epoch, with fractions.
    static double s_now();

    // The saved device time, without synchronising.
    double deviceTime() const;
    // deviceTime + timeSinceDeviceTimeSync: a running clock between synchronisations.
    double deviceTimeUnsync() const;

    // Synchronises and returns the new device time: the call every feature uses to learn the time.
    double QueryDeviceTimeInSecond();
    void SyncDeviceTime();

    // The same, for callers that may run while no manager can be made (a quit or a pause during
    // start-up, before the main scene made it, or after its scene went): the running manager when
    // there is one, else the saved clock advanced directly. Never makes or needs a manager.
    static double CurrentDeviceTimeInSecond();
    static void SyncSavedDeviceTime();

    // Whole seconds since the phone booted, deep sleep included; never runs backwards and starts
    // again from 0 when the phone restarts.
    static double GetTimeSinceBootInSeconds();

    void SingletonInitialize() override;

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static GameTimeDataCollection& gameTimeData();
    static void SyncRecord(GameTimeDataCollection& data);

    // The one-minute resynchronisation; ends with the component.
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
