/*
 * Once start-up reports it is done, follows the saved quality level and pushes that level's record
 * into engine-wide state: quality settings, time, screen and the default render pipeline asset.
 * The hook added in OnCreated makes the subscription, and the subscription calls
 * OnQualityLevelChanged. The pipeline's depth-texture flag is remembered before a level is applied
 * and put back in Teardown.
 */
#include "app/GameQualityLevelListener.h"

#include "app/AppInitialization.h"
#include "app/GameQuantityLevelAttribute.h"
#include "data/GameSaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderPipelineAsset.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

void GameQualityLevelListener::OnCreated() {
    initializedToken_ = AppInitialization::OnAppInitialized.Add([this] { AppInitialization_OnAppInitialized(); },
                                                                "GameQualityLevelListener");
}

void GameQualityLevelListener::Teardown() {
    AppInitialization::OnAppInitialized.Remove(initializedToken_);
    levelSubscription_.Dispose();
    // Before start-up has finished, camDepthTextureEnabled holds only its initial false, and
    // writing that back would switch the texture off.
    if (listening_)
        if (auto pipeline = AppInitialization::defaultRenderPipelineAsset)
            pipeline->supportsCameraDepthTexture = camDepthTextureEnabled;
}

void GameQualityLevelListener::AppInitialization_OnAppInitialized() {
    auto pipeline = AppInitialization::defaultRenderPipelineAsset;
    // Read before subscribing, as the subscription calls OnQualityLevelChanged at once and that
    // may overwrite the flag.
    camDepthTextureEnabled = pipeline && pipeline->supportsCameraDepthTexture;
    listening_ = true;
    levelSubscription_.Dispose();
    // The current level arrives at once, so the stored level applies in this frame.
    levelSubscription_ = GameSaveManager::Instance().gameSave->commonSettingData.gameQualityLevel.Subscribe(
        [this](int32_t level) { OnQualityLevelChanged(level); });
}

void GameQualityLevelListener::OnQualityLevelChanged(int32_t level) {
    engine::QualitySettings::SetQualityLevel(level, true);
    const GameQuantityLevelAttribute* attribute = GameQuantityLevelAttribute::Of(level);
    // An unknown level has already reached the quality settings; time, resolution and pipeline
    // keep their previous values.
    if (!attribute) {
        engine::Log::Warning("[GameQualityLevelListener] No settings for quality level " + std::to_string(level));
        return;
    }
    engine::Time::set_fixedDeltaTime(attribute->fixedDeltaTime);
    engine::Time::set_targetFrameRate(attribute->targetFPS);
    float dpi = engine::Screen::dpi();
    if (dpi <= 0) dpi = 300;
    // A DPIFactor of 0.5 at 400 dpi gives 0.625, so a width of 1920 becomes 1200; 0.8 at 300 dpi
    // gives 1.33 and is cut to 1, so the start-up resolution is never exceeded.
    float factor = std::min(attribute->DPIFactor * 500.0f / dpi, 1.0f);
    const auto& resolution = AppInitialization::gameResolution;
    engine::Screen::SetResolution(static_cast<int>(factor * static_cast<float>(resolution.width)),
                                  static_cast<int>(factor * static_cast<float>(resolution.height)), true);
    if (auto pipeline = AppInitialization::defaultRenderPipelineAsset) {
        // A level can take the depth texture away but not add it to a pipeline that started
        // without it.
        if (camDepthTextureEnabled) pipeline->supportsCameraDepthTexture = attribute->camDepthTexture;
        pipeline->renderScale = attribute->renderScale;
    }
}

}  // namespace plyfold
