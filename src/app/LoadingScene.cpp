#include "app/LoadingScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace plyfold {

void LoadingScene::OnCreated() {
    // The capture routine's one step: a still is made only when the image shows none yet.
    GetCaptureSceneRenderTexture();
    FadeOutRenderTexture();
}

bool LoadingScene::GetCaptureSceneRenderTexture() {
    return false;
}

void LoadingScene::FadeOutRenderTexture() {
    if (!(fadeInDuration > 0)) return;
    if (auto* image = fadeOutTransitionImage.get()) {
        auto color = image->color();
        color.a = 1;
        image->set_color(color);
    }
    stillFade_ = Fade{true, 0};
}

void LoadingScene::FadeOutLoading() {
    if (!(fadeOutDuration > 0)) return;  // the loading scene is removed right after
    loadingFade_ = Fade{true, 0};
}

void LoadingScene::OnTargetSceneLoaded() {
    if (auto* listener = GetComponent<engine::AudioListener>()) listener->set_enabled(false);
}

float LoadingScene::Advance(Fade& fade, float duration, float alpha) {
    if (!fade.running) return alpha;
    if (fade.elapsed > duration) {
        fade.running = false;
        return alpha;
    }
    fade.elapsed += static_cast<float>(engine::Time::deltaTime());
    // Opacities end at 0, as a canvas group clamps them.
    return std::clamp(1 - fade.elapsed / duration, 0.0f, 1.0f);
}

void LoadingScene::Update() {
    if (stillFade_.running) {
        auto* image = fadeOutTransitionImage.get();
        float alpha = Advance(stillFade_, fadeInDuration, image ? image->color().a : 0);
        if (image) {
            auto color = image->color();
            color.a = alpha;
            image->set_color(color);
        }
    }
    if (loadingFade_.running) canvasGroupAlpha_ = Advance(loadingFade_, fadeOutDuration, canvasGroupAlpha_);
}

}  // namespace plyfold
