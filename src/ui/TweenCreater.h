#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

#include <string>

namespace plyfold {

// Authored tween settings that nothing builds a tween from; kept for the content that carries it.
class TweenCreater : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetGO;
    float delay = 0;
    float duration = 1;
    engine::Ease easeType = engine::Ease::OutQuad;
    engine::AnimationCurve easeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::LoopType loopType = engine::LoopType::Restart;
    int loops = 1;
    std::string id;
    bool isRelative = false;
    bool isFrom = false;
    bool isIndependentUpdate = false;
    bool autoKill = true;

    // The target, the own object when unset.
    engine::GameObject* Target();
};

}  // namespace plyfold
