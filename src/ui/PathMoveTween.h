#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/Polyline.h"

#include <glm/vec3.hpp>
#include <vector>

namespace plyfold {

// Moves a transform along an authored path (in its parent's space) on real time, from the first
// point, playing when enabled.
class PathMoveTween : public engine::Component {
public:
    engine::Ref<engine::Polyline> pointReader;
    std::vector<glm::vec3> Points;
    float Duration = 1;
    engine::PathType PathType = engine::PathType::Linear;
    int loops = 1;
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::Ease ease = engine::Ease::Linear;
    // The own transform when unset.
    engine::Transform* target = nullptr;
    bool playOnEnable = true;
    engine::Tween tween;

    void PlayTween();
    void PauseTween();
    // Kills the tween, first putting the target on the path's end when `complete`.
    void StopTween(bool complete);
    // Authoring: the points of the line, each (x, y) as (x, y, 0).
    void AddToData();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void PrepareTween();
};

}  // namespace plyfold
