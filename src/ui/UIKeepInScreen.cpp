#include "ui/UIKeepInScreen.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace plyfold {

namespace {

// The lower bound is tested first, so an element larger than its container ends on the lower
// bound when it is below it and on the upper bound otherwise (std::clamp needs lo <= hi).
float ClampLowFirst(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

void UIKeepInScreen::Start() {
    if (movable) origPos = movable->anchoredPosition();
}

void UIKeepInScreen::Correct() {
    if (!container || !movable) return;
    if (backToOrigPos) movable->set_anchoredPosition(origPos);
    container->GetWorldCorners(cornersCache);
    containerBL = cornersCache[0];
    containerTR = cornersCache[2];
    movable->GetWorldCorners(cornersCache);
    movableBL = cornersCache[0];
    movableTR = cornersCache[2];
    engine::Transform& t = movable->transform();
    glm::vec3 p = t.position();
    deltaBL = p - movableBL;
    deltaTR = movableTR - p;
    if (updateX) p.x = ClampLowFirst(p.x, containerBL.x + deltaBL.x, containerTR.x - deltaTR.x);
    if (updateY) p.y = ClampLowFirst(p.y, containerBL.y + deltaBL.y, containerTR.y - deltaTR.y);
    t.set_position(p);
    if (localMoveLimit) {
        glm::vec3 lp = t.localPosition();
        if (updateX) lp.x = ClampLowFirst(lp.x, localMoveLimitBL.x, localMoveLimitLR.x);
        if (updateY) lp.y = ClampLowFirst(lp.y, localMoveLimitBL.y, localMoveLimitLR.y);
        t.set_localPosition(lp);
    }
}

}  // namespace plyfold
