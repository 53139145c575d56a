/*
 * Registers the service components with the engine's component registry, pairing each C++ type
 * with a text name.
 */
#include "services/ServiceComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "services/AttPermissionRequest.h"
#include "services/AttributionManager.h"
#include "services/AttributionSdkSettings.h"
#include "services/EventAnalyticsIntegration.h"
#include "services/NotificationManager.h"
#include "services/StorePlatformSdkManager.h"

namespace plyfold {

void ServiceComponentTypes::Register() {
    using engine::ComponentTypes;
    // The name is a separate literal, so renaming or moving a class leaves it unchanged, while
    // editing the text changes the key the type is registered under.
    ComponentTypes::Register<EventAnalyticsIntegration>("plyfold.EventAnalyticsIntegration");
    ComponentTypes::Register<NotificationManager>("plyfold.NotificationManager");
    ComponentTypes::Register<AttributionManager>("plyfold.AttributionManager");
    ComponentTypes::Register<AttributionSdkSettings>("plyfold.AttributionSdkSettings");
    ComponentTypes::Register<AttPermissionRequest>("plyfold.AttPermissionRequest");
    ComponentTypes::Register<StorePlatformSdkManager>("plyfold.StorePlatformSdkManager");
}

}  // namespace plyfold
