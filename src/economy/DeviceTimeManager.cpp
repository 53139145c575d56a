#include "economy/DeviceTimeManager.h"

#include "app/AndroidJNIUtilities.h"
#include "data/GameSaveManager.h"
#include "engine/core/Time.h"
#include "engine/rx/FrameStreams.h"
#include "foundation/DateTimeExtensions.h"

#include <cstdint>

namespace plyfold {

namespace {
// Counted on real time, so that a time scale of 0 (a paused game) does not stop the resync.
constexpr double kResyncPeriodSeconds = 60;
}  // namespace

double DeviceTimeManager::s_now() { return DateTimeExtensions::ToSecondsSinceEpoch(engine::DateTime::UtcNow()); }

double DeviceTimeManager::deviceTime() const { return gameTimeData().deviceTime; }

double DeviceTimeManager::deviceTimeUnsync() const { return deviceTime() + timeSinceDeviceTimeSync; }

double DeviceTimeManager::QueryDeviceTimeInSecond() {
    SyncDeviceTime();
    return deviceTime();
}

void DeviceTimeManager::SyncDeviceTime() {
    SyncRecord(gameTimeData());
    timeSinceDeviceTimeSync = 0;
}

double DeviceTimeManager::CurrentDeviceTimeInSecond() {
    SyncSavedDeviceTime();
    return gameTimeData().deviceTime;
}

void DeviceTimeManager::SyncSavedDeviceTime() {
    // Instance never makes a manager while the application quits or a scene unloads; it then
    // gives the stored one, or none.
    if (DeviceTimeManager* manager = Instance())
        manager->SyncDeviceTime();
    else
        SyncRecord(gameTimeData());
}

void DeviceTimeManager::SyncRecord(GameTimeDataCollection& data) {
    if (data.deviceTime <= 0) {
        // A new save: the wall clock is the only reference there is.
        data.deviceTime = s_now();
        data.timeSinceBoot = GetTimeSinceBootInSeconds();
    } else {
        const double boot = data.timeSinceBoot;
        const double sinceBoot = GetTimeSinceBootInSeconds();
        data.timeSinceBoot = sinceBoot;
        if (boot > sinceBoot) {
            // The phone restarted since the last synchronisation: the boot clock began again, so
            // the wall clock is trusted once more.
            data.deviceTime = s_now();
        } else {
            data.deviceTime += sinceBoot - boot;
        }
    }
}

double DeviceTimeManager::GetTimeSinceBootInSeconds() {
    const auto elapsedRealtimeMs =
        AndroidJNIUtilities::CallStaticMethod<int64_t>("android.os.SystemClock", "elapsedRealtime");
    return static_cast<double>(elapsedRealtimeMs / 1000);
}

void DeviceTimeManager::SingletonInitialize() {
    Singleton::SingletonInitialize();
    SyncDeviceTime();
    disposables_.Add(engine::rx::Interval(kResyncPeriodSeconds, engine::rx::FrameTime::Unscaled)
                         .Subscribe([this](std::int64_t) { SyncDeviceTime(); }));
}

void DeviceTimeManager::Update() { timeSinceDeviceTimeSync += engine::Time::unscaledDeltaTime(); }

void DeviceTimeManager::OnApplicationPause(bool paused) {
    if (!paused) SyncDeviceTime();
}

GameTimeDataCollection& DeviceTimeManager::gameTimeData() { return GameSaveManager::Instance().gameSave->gameTimeData; }

}  // namespace plyfold
