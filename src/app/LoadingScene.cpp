#include "app/LoadingScene.h"

#include "app/UIResourceManager.h"
#include "app/bundles/AssetBundleManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ActiveRenderTextureScope.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <string>
#include <vector>

namespace plyfold {
namespace {

std::shared_ptr<engine::RenderTexture> ShownStill(const engine::RawImage* image) {
    return image ? std::dynamic_pointer_cast<engine::RenderTexture>(image->texture()) : nullptr;
}

// The screen's images name their sprites by bundle path ("ui/frames/loading_bar_fill"); an image
// looks only in the built-in content, so they are found in the bundles, which start-up has loaded
// by the time the first switch begins. Without them the screen still works, drawn plain.
void PlaceBundleSprites(engine::GameObject& screen) {
    std::vector<engine::Image*> images;
    screen.GetComponentsInChildren(images, true);
    std::string missing;
    for (engine::Image* image : images) {
        const std::string& name = image->sprite();
        const size_t slash = name.rfind('/');
        if (slash == std::string::npos || image->spriteAsset()) continue;
        auto sprite = AssetBundleManager::Instance().IsAssetBundleLoaded(name.substr(0, slash)) && UIResourceManager::Exists()
                          ? UIResourceManager::Instance()->LoadSprite(name)
                          : nullptr;
        if (sprite)
            image->set_spriteAsset(std::move(sprite));
        else
            missing += (missing.empty() ? "" : ", ") + name;
    }
    if (!missing.empty()) engine::Log::Warning("[LoadingScene] Sprites not in the content, drawn plain: " + missing);
}

}  // namespace

void LoadingScene::OnCreated() {
    PlaceBundleSprites(*gameObject());
    // The routine's first step runs now, before the old scene is touched: the still is its last
    // frame.
    StartRoutine(CaptureRenderTextureRoutine());
    FadeOutRenderTexture();
}

engine::Routine LoadingScene::CaptureRenderTextureRoutine() {
    auto* image = fadeOutTransitionImage.get();
    if (image && !ShownStill(image)) {
        still_ = GetCaptureSceneRenderTexture();
        // Without a camera the image keeps what the scene gave it.
        if (still_) image->set_texture(still_);
    }
    co_yield nullptr;
}

std::shared_ptr<engine::RenderTexture> LoadingScene::GetCaptureSceneRenderTexture() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    auto texture = std::make_shared<engine::RenderTexture>(camera->pixelWidth(), camera->pixelHeight(), 24,
                                                           engine::RenderTextureFormat::ARGB32);
    texture->set_name("LoadingSceneStill");
    const bool wasEnabled = camera->enabled();
    camera->set_enabled(true);
    {
        engine::ActiveRenderTextureScope scope(texture.get());
        camera->set_targetTexture(texture);
        camera->Render();
        camera->set_targetTexture(nullptr);
    }
    camera->set_enabled(wasEnabled);
    return texture;
}

void LoadingScene::FadeOutRenderTexture() {
    if (!(fadeInDuration > 0)) return;  // the still keeps the opacity the scene gave it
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
    if (loadingFade_.running) {
        auto* group = canvasGroup.get();
        float alpha = Advance(loadingFade_, fadeOutDuration, group ? group->alpha() : 0);
        if (group) group->set_alpha(alpha);
    }
}

void LoadingScene::Teardown() {
    // The still is screen-sized: its GPU copy goes with the loading scene, not with the last holder.
    std::shared_ptr<engine::RenderTexture> shown = ShownStill(fadeOutTransitionImage.get());
    for (const auto& texture : {shown, shown == still_ ? nullptr : still_}) {
        if (!texture) continue;
        texture->DiscardContents();
        texture->Release();
    }
    still_.reset();
}

}  // namespace plyfold
