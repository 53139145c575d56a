#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace plyfold {

// The attribution SDK's own settings, on the scene object of the attribution manager.
class AttributionSdkSettings : public engine::Component {
public:
    // The SDK's level that silences it entirely.
    static constexpr int32_t SuppressLogLevel = 7;

    int32_t logLevel = 3;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;

    template <class V>
    void Fields(V& v) {
        v.Field("logLevel", logLevel);
        v.Field("sendInBackground", sendInBackground);
        v.Field("eventBuffering", eventBuffering);
        v.Field("launchDeferredDeeplink", launchDeferredDeeplink);
    }
};

}  // namespace plyfold
