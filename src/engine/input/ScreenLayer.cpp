/*
 * Answers every hit test with a hit, wherever the pointer is.
 */
#include "engine/input/ScreenLayer.h"

namespace engine {

InputLayer::Hit ScreenLayer::HitTest(const Pointer&) {
    GameObject* t = target.get();
    return {true, t ? t : gameObject()};
}

}  // namespace engine
