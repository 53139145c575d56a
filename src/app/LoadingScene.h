#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"

#include <memory>

namespace engine {
class RenderTexture;
}  // namespace engine

namespace plyfold {

// The loading scene's screen. On creation it renders the main camera once into a still of the old
// scene's last frame, puts it on its image and fades that still away, revealing the loading
// screen, so the switch looks continuous; at the end of a switch it fades the whole loading screen
// out through its canvas group.
class LoadingScene : public engine::Component {
public:
    // The image that shows the still of the old scene.
    engine::Ref<engine::RawImage> fadeOutTransitionImage;
    // The group whose opacity fades the whole loading screen out.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // How long the still takes to fade away, and how long the switch waits for it.
    float fadeInDuration = 0.2f;
    // How long the loading screen takes to fade out, and how long the switch waits for it.
    float fadeOutDuration = 0.2f;

    void FadeOutRenderTexture();
    void FadeOutLoading();
    // Lets the target scene's audio listener be the only one.
    void OnTargetSceneLoaded();
    // A still of the main camera's view at its pixel size; none without a main camera.
    std::shared_ptr<engine::RenderTexture> GetCaptureSceneRenderTexture();
    // Puts a still on the image unless it shows one already, then waits a frame.
    engine::Routine CaptureRenderTextureRoutine();

    template <class V>
    void Fields(V& v) {
        v.Field("fadeOutTransitionImage", fadeOutTransitionImage);
        v.Field("canvasGroup", canvasGroup);
        v.Field("fadeInDuration", fadeInDuration);
        v.Field("fadeOutDuration", fadeOutDuration);
    }

protected:
    void OnCreated() override;
    void Update() override;
    void Teardown() override;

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
    // The still this screen made, so its GPU copy is freed even when the image went first.
    std::shared_ptr<engine::RenderTexture> still_;
};

}  // namespace plyfold
