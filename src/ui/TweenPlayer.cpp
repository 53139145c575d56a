/*
 * Holds a single tween handle: Play replaces it, while Pause and Kill act on the current one.
 */
#include "ui/TweenPlayer.h"

namespace plyfold {

void TweenUtils::TweenPlayer::Play() {
    tween.Kill(false);
    tween = target ? BuildTween(*target, tweenSetting) : engine::Tween();
}

void TweenUtils::TweenPlayer::Pause() { tween.Pause(); }

void TweenUtils::TweenPlayer::Kill() { tween.Kill(false); }

}  // namespace plyfold
