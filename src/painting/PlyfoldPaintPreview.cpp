/*
 * Projects a point near the model onto the screen each frame and asks the current tool's hit
 * screen to preview there.
 */
#include "painting/PlyfoldPaintPreview.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "painting/PlyfoldHitScreen.h"
#include "painting/PlyfoldPainter.h"

namespace plyfold {

void PlyfoldPaintPreview::Update() {
    if (!plyfoldPainter || !plyfoldPainter->PaintTargetRoot) return;
    const auto& tool = plyfoldPainter->CurrentPaintTool();
    if (!tool || !tool->toolObject) return;
    auto* hitScreen = tool->toolObject->GetComponent<PlyfoldHitScreen>();
    if (!hitScreen || !hitScreen->preview) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The offset is added in world axes and does not turn or scale with the target root.
    const glm::vec3 world = plyfoldPainter->PaintTargetRoot->transform().position() + previewOffset;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // Depth is dropped, because the hit screen works from a 2D screen position.
    hitScreen->PaintPreview(glm::vec2(screen.x, screen.y));
}

}  // namespace plyfold
