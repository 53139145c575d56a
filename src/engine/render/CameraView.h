#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;

// What a pass looks through, as renderers see it while they add their draws: the camera (none
// for the shadow map and the overlay passes), its matrices and where it stands.
struct CameraView {
    const Camera* camera = nullptr;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    bool orthographic = false;
    // Drawing depth into the shadow map: only casters' SHADOWCASTER passes are taken.
    bool shadowPass = false;
    // Screen-space overlay: positions are pixels, drawn in submission order.
    bool overlay = false;
    glm::ivec2 targetSize{1, 1};
};

}  // namespace engine
