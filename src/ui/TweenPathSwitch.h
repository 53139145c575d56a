#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/Polyline.h"
#include "ui/GraphicSwitch.h"

#include <glm/vec3.hpp>
#include <vector>

namespace plyfold {

// On: moves a transform along a path from its first point, on real time; off: puts it back at
// the first point when asked.
class TweenPathSwitch : public GraphicSwitch {
public:
    engine::Ref<engine::Polyline> pointReader;
    std::vector<glm::vec3> Points;
    float Duration = 1;
    engine::PathType PathType = engine::PathType::Linear;
    bool rewindWhenStop = false;
    int loops = 1;
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::Ease ease = engine::Ease::Linear;
    // The own transform when unset.
    engine::Transform* target = nullptr;
    engine::Tween tween;

    int NumOfOptions() override { return 2; }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    // Authoring: the points of the line, each (x, y) as (x, y, 0).
    void AddToData();
};

}  // namespace plyfold
