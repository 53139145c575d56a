#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/TweenUtils.h"

namespace plyfold {

// Builds one tween from its description when an authored event calls Play. Only what and how
// far are applied; the tween runs with the library's timing defaults.
class TweenUtils::TweenPlayer : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    TweenSetting tweenSetting;
    engine::Tween tween;

    // Kills the current tween without completing it and builds a new one (none without a target).
    void Play();
    void Pause();
    // Kills the current tween without completing it; the handle is kept.
    void Kill();
};

}  // namespace plyfold
