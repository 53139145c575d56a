/*
 * Resolves the target on first use and stores the fallback in targetGO.
 */
#include "ui/TweenCreater.h"

namespace plyfold {

engine::GameObject* TweenCreater::Target() {
    if (!targetGO) targetGO = gameObject();
    return targetGO.get();
}

}  // namespace plyfold
