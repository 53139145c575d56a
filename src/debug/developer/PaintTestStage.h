#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "painting/PlyfoldPainter.h"

#include <string>
#include <vector>

namespace plyfold::devtools {

// What the paint test scene needs besides the screen: at start it hands the scene's model to
// the painter under a render id of its own and starts painting, so that the screen's tools
// have something to paint; and it joins each slider to its fill and handle, which scene files
// cannot name.
class PaintTestStage : public engine::Component {
public:
    struct SliderParts {
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::RectTransform> fill;
        engine::Ref<engine::RectTransform> handle;

        template <class V>
        void Fields(V& v) {
            v.Field("slider", slider);
            v.Field("fill", fill);
            v.Field("handle", handle);
        }
    };

    engine::Ref<PlyfoldPainter> painter;
    engine::Ref<engine::GameObject> target;
    // Names the paint files in the data folder, so Save and Load meet across runs; a render id
    // of the game's own shape (a name, "_" and a GUID), since paint file names accept no other.
    std::string renderId = "paint_test_5e1f0c3a-8b2d-4c6e-9a71-3d0b2f4e6a18";
    std::vector<SliderParts> sliders;

    template <class V>
    void Fields(V& v) {
        v.Field("painter", painter);
        v.Field("target", target);
        v.Field("renderId", renderId);
        v.Field("sliders", sliders);
    }

protected:
    void Start() override;
};

}  // namespace plyfold::devtools
