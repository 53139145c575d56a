/*
 * Filters finger strokes by touch mode and offers direct ways to paint without a stroke. The
 * sticker and preview calls go through the base class's PaintAt with this screen's own connector
 * and hit cache, while the dirt call hands a ready-made point to the connector.
 */
#include "painting/PlyfoldHitScreen.h"

#include "painting/daubwork/DaubHit.h"
#include "painting/daubwork/DaubPointConnector.h"
#include "painting/daubwork/DaubStateManager.h"

#include <glm/gtc/quaternion.hpp>

namespace plyfold {

void PlyfoldHitScreen::HandleFingerUpdate(DaubFinger* finger, bool down, bool up) {
    if (touchMode == TouchMode::Sticker) return;
    DaubHitScreen::HandleFingerUpdate(finger, down, up);
}

void PlyfoldHitScreen::HandleFingerUp(DaubFinger* finger) {
    if (touchMode == TouchMode::Sticker) return;
    DaubHitScreen::HandleFingerUp(finger);
}

bool PlyfoldHitScreen::ValidateRaycastHit(const engine::RaycastHit& hit) {
    // With no check installed every hit is accepted.
    return ValidateRaycastHitFunc ? ValidateRaycastHitFunc(hit) : true;
}

void PlyfoldHitScreen::PaintSticker(const glm::vec2& screenPosition, bool isPreview) {
    // The state is stored before painting, so that undo returns to the picture without the
    // sticker.
    if (!isPreview && storeStates) DaubStateManager::StoreAllStates();
    PaintAt(&Connector(), &hitCache(), screenPosition, screenPosition, isPreview, 1.0f, this);
}

void PlyfoldHitScreen::PaintPreview(const glm::vec2& screenPosition) {
    PaintAt(&Connector(), &hitCache(), screenPosition, screenPosition, true, 1.0f, this);
}

void PlyfoldHitScreen::PaintDirt(const glm::vec3& point, const glm::vec3& normal) {
    if (emit != DaubEmit::PointsIn3D) return;
    // The stamp looks against the normal, into the surface: normal (0, 0, -1) gives direction (0,
    // 0, 1), which is the identity rotation. The normal must not be zero, since it is normalized
    // here.
    const glm::quat rotation = glm::quatLookAtLH(glm::normalize(-normal), glm::vec3(0, 1, 0));
    Connector().SubmitPoint(gameObject(), false, 0, 0.0f, point, rotation, this, DaubHit());
}

}  // namespace plyfold
