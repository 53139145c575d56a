/*
 * Finds a RootMotion among the children and makes this object's transform its target; if there is
 * none, nothing changes.
 */
#include "animals/movers/RootMotionTarget.h"

#include "animals/movers/RootMotion.h"
#include "engine/scene/GameObject.h"

namespace plyfold {

void RootMotionTarget::Start() {
    if (auto* rootMotion = gameObject()->GetComponentInChildren<RootMotion>(true)) rootMotion->set_target(&transform());
}

}  // namespace plyfold
