#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace plyfold {

class AnimatedValue;

// Fades the renderers of an object in or out: their materials go to a transparent surface
// (optionally onto the fade material's shader), the alpha of their colour properties runs from
// one end to the other, and at the end the surface is opaque again and a faded-out object is
// hidden. A fade can be awaited.
class FadeMaterial : public engine::Component {
public:
    using MaterialAction = std::function<void(engine::Material*, bool fadeIn)>;

    float duration = 1.0f;
    bool changeMaterial = true;
    bool modifyMaterial = true;
    bool modifyZWrite = false;
    bool keepRenderQueue = false;
    std::vector<std::string> ColorNames{"_BaseColor", "_Color"};
    std::string fadeMaterialName = "Materials/Fade";
    bool fadeParticles = false;
    bool autoFadeIn = false;
    bool autoFadeOut = false;
    bool autoDestroyAfterFadeout = false;
    int renderQueue = -1;
    std::vector<std::string> excludeShaders;

    // Raised at the end of every finished fade.
    engine::Event<> onFadeFinished;
    bool fadingStarted = false;
    bool isAutoFadingOut = false;

    FadeMaterial();
    ~FadeMaterial() override;

    void StartFading(bool fadeIn, std::function<void()> finishAction = {}, MaterialAction customOnStartAction = {},
                     MaterialAction customOnFinishAction = {});
    void StartFadingIn() { StartFading(true); }
    void StartFadingOut() { StartFading(false); }
    // Stops the running fade and finishes at once as a fade in the given direction.
    void StopFading(bool fadeIn);

    // Completes at the next end of a fade; at once when no fade is under way (a fade that could
    // not run, on a hidden object, has already finished).
    class FadeMaterialAwaiter {
    public:
        explicit FadeMaterialAwaiter(FadeMaterial* owner);
        bool await_ready() const noexcept { return isDone; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const {
            if (exception) std::rethrow_exception(exception);
        }

        bool isDone = false;
        std::exception_ptr exception;
        std::coroutine_handle<> continuation;

    private:
        engine::Ref<FadeMaterial> owner_;
    };
    FadeMaterialAwaiter GetAwaiter() { return FadeMaterialAwaiter(this); }
    FadeMaterialAwaiter operator co_await() { return GetAwaiter(); }

    // The renderers the fade works on (built on first need).
    const std::vector<engine::Ref<engine::Renderer>>& renderers();

    template <class V>
    void Fields(V& v) {
        v.Field("duration", duration);
        v.Field("changeMaterial", changeMaterial);
        v.Field("modifyMaterial", modifyMaterial);
        v.Field("modifyZWrite", modifyZWrite);
        v.Field("keepRenderQueue", keepRenderQueue);
        v.Field("ColorNames", ColorNames);
        v.Field("fadeMaterialName", fadeMaterialName);
        v.Field("fadeParticles", fadeParticles);
        v.Field("autoFadeIn", autoFadeIn);
        v.Field("autoFadeOut", autoFadeOut);
        v.Field("autoDestroyAfterFadeout", autoDestroyAfterFadeout);
        v.Field("renderQueue", renderQueue);
        v.Field("excludeShaders", excludeShaders);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void StartMaterials(bool fadeIn);
    void SetAlpha(float alpha);
    void OnFadeFinish(bool fadeIn);
    bool HasFadedColor(const engine::Material& material) const;
    static bool IsParticleRenderer(const engine::Renderer* renderer);

    std::vector<engine::Ref<engine::Renderer>> renderers_;
    bool renderersBuilt_ = false;
    std::unique_ptr<AnimatedValue> materialColorFading;
    // Per renderer: copies of its materials taken when the fade started.
    std::map<const engine::Renderer*, std::vector<std::shared_ptr<engine::Material>>> rendererMaterialMapping;
    MaterialAction customOnStartAction;
    MaterialAction customOnFinishAction;
};

}  // namespace plyfold
