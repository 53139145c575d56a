#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/TweenUtils.h"

#include <string>

namespace plyfold {

// An authored tween component: one tween of its object (what, how far, duration, delay, ease,
// loops) with an id, built on its first enable and played forwards or backwards, restarted,
// rewound, paused and completed by the switches and sequences that hold it. Its tween is kept
// after it completes so that it can be played backwards or again.
class TweenAnimation : public engine::Component {
public:
    TweenUtils::TweenSetting setting;
    // The object tweened; the own object when unset.
    engine::Ref<engine::GameObject> target;
    // Play as soon as the tween is built.
    bool autoPlay = false;
    // The tween built last (empty until built).
    engine::Tween tween;

    float duration() const { return setting.duration; }
    void set_duration(float d) { setting.duration = d; }
    float delay() const { return setting.delay; }
    // Whether the setting describes a tween that can be built.
    bool isValid() const { return setting.isValid && setting.type != TweenUtils::AnimationType::None; }

    // Builds the tween (killing an earlier one), paused unless `play`.
    void CreateTween(bool play = false);
    // Kills the tween and builds it again from the present setting, playing it at once.
    void RecreateTweenAndPlay();
    void DOPlay();
    void DOPlayForward();
    void DOPlayBackwards();
    void DORestart(bool fromHere = false);
    void DORewind();
    void DOPause();
    void DOComplete();
    // The same for the tween components of this object whose id is `id`, or for every tween that
    // carries the id.
    void DOPlayById(const std::string& id);
    void DOPlayAllById(const std::string& id);
    void DORestartById(const std::string& id);
    void DORestartAllById(const std::string& id);

protected:
    void OnCreated() override;

private:
    void EnsureTween();
};

}  // namespace plyfold
