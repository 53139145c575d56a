#pragma once

#include "engine/input/InputLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// The whole screen: claims every pointer that no layer of higher priority took, for the
// recognisers on `target` (its own object when none). The world view's gestures sit behind one,
// on the main camera, and switching it off stops them while another view has the screen.
class ScreenLayer : public InputLayer {
public:
    Ref<GameObject> target;

    Hit HitTest(const Pointer& pointer) override;

    template <class V>
    void Fields(V& v) {
        InputLayer::Fields(v);
        v.Field("target", target);
    }
};

}  // namespace engine
