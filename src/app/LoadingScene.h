#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace plyfold {

// The loading scene's screen. On creation it puts a still of the old scene's last frame on its
// image and fades that still away, revealing the loading screen; at the end of a switch it fades
// the whole loading screen out. The engine has no camera to capture from yet, so the still is the
// image the scene gives; the fades run all the same.
class LoadingScene : public engine::Component {
public:
    // The image that shows the still of the old scene.
    engine::Ref<engine::Image> fadeOutTransitionImage;
    // How long the still takes to fade away, and how long the switch waits for it.
    float fadeInDuration = 0.2f;
    // How long the loading screen takes to fade out, and how long the switch waits for it.
    float fadeOutDuration = 0.2f;

    // The opacity of the whole loading screen (its canvas group), 1 until it fades out.
    float canvasGroupAlpha() const { return canvasGroupAlpha_; }

    void FadeOutRenderTexture();
    void FadeOutLoading();
    // Lets the target scene's audio listener be the only one.
    void OnTargetSceneLoaded();
    // A still of the main camera's view; none without a camera, which is always so for now.
    bool GetCaptureSceneRenderTexture();

    template <class V>
    void Fields(V& v) {
        v.Field("fadeOutTransitionImage", fadeOutTransitionImage);
        v.Field("fadeInDuration", fadeInDuration);
        v.Field("fadeOutDuration", fadeOutDuration);
    }

protected:
    void OnCreated() override;
    void Update() override;

private:
    struct Fade {
        bool running = false;
        float elapsed = 0;
    };
    // One step of a fade: while the elapsed time at the start of the frame is at most the
    // duration, it grows by the frame's delta and the opacity follows; answers the opacity.
    static float Advance(Fade& fade, float duration, float alpha);

    Fade stillFade_;
    Fade loadingFade_;
    float canvasGroupAlpha_ = 1;
};

}  // namespace plyfold
