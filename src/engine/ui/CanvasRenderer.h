#pragma once

#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

namespace engine {

class Canvas;

// Draws a screen-space-camera canvas inside its camera's pass, on the plane planeDistance in
// front of the camera: the canvas's pixel positions are mapped onto that plane, so the UI sorts
// with the camera's transparent geometry by that distance and covers the camera's viewport
// exactly. The canvas adds it when it is given a camera.
class CanvasRenderer : public Renderer {
public:
    CanvasRenderer();

    Bounds bounds() const override;
    Bounds localBounds() const override;
    void CollectDraws(DrawList& list) override;

    // Screen pixel (x, y) to the world point on the camera's plane.
    static glm::mat4 PlaneMatrix(const class Camera& camera, float distance);
};

}  // namespace engine
