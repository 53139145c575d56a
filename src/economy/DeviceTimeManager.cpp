#include "economy/DeviceTimeManager.h"

#include "engine/core/DateTime.h"
#include "foundation/DateTimeExtensions.h"

namespace plyfold {

double DeviceTimeManager::s_now() { return DateTimeExtensions::ToSecondsSinceEpoch(engine::DateTime::UtcNow()); }

double DeviceTimeManager::QueryDeviceTimeInSecond() { return s_now(); }

}  // namespace plyfold
