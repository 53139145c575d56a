#pragma once

namespace engine {
class Camera;
}

namespace plyfold {

// Something that must hear when the world camera's planes or pose change (zoom updates, minimap
// transition steps, restores of a captured pose), and once when it registers with the rig.
// Panning and following do not notify: they change neither the planes nor the camera's local pose.
class IMainCameraEffect {
public:
    virtual ~IMainCameraEffect() = default;
    virtual void OnCamPropertiesUpdated(engine::Camera* camera) = 0;
};

}  // namespace plyfold
