#pragma once

namespace plyfold {

// The authored tuning of the world camera.
struct CameraControlSettings {
    // Degrees the rig turns for a drag across the whole screen width, in rotate mode.
    float RotationSpeed = 100.0f;
    // The zoom the rig starts at and returns to with the zoom-to-default tween.
    float ZoomDefault = 0.5f;

    template <class V>
    void Fields(V& v) {
        v.Field("RotationSpeed", RotationSpeed);
        v.Field("ZoomDefault", ZoomDefault);
    }
};

}  // namespace plyfold
