#pragma once

#include "camera/CameraControlSettings.h"
#include "foundation/Singleton.h"

namespace plyfold {

// Holds the authored camera tuning for the rig and the scripted sequences.
class CameraSettingManager : public Singleton<CameraSettingManager> {
public:
    CameraControlSettings ControlSettings;

    template <class V>
    void Fields(V& v) {
        v.Field("ControlSettings", ControlSettings);
    }
};

}  // namespace plyfold
