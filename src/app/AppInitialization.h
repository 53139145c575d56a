#pragma once

#include "engine/render/RenderPipelineAsset.h"

#include "engine/core/Event.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

#include <string>

namespace plyfold {

class TitleViewController;

// The first scene's one component and the entry of the whole program: from its creation it
// brings the game from a cold start to the request of the main scene (remote configuration, the
// save, the default quality, the asset pack and the default bundles, configuration and language,
// the terms of service, the data-collecting services, the title view, the minimum version). Its
// scene object survives scene loads, so the sequence runs once per run.
//
// A failure anywhere in the sequence ends it, but not silently: it is logged with its stack text,
// sent as the analytics event "Game initialization error" and shown as a caution message.
class AppInitialization : public engine::Component {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        int refreshRate = 0;  // Hz; 0 when the platform does not say
    };

    static constexpr const char* NextSceneName = "MainScene";
    // The asset-pack step: the first attempt's time-out, doubled after each time-out, and the
    // number of time-outs after which start-up goes on without a confirmed extraction.
    static constexpr double AssetPackFirstTimeout = 10;
    static constexpr int AssetPackRetryCount = 3;
    // The longest wait for the app-analytics service, in seconds.
    static constexpr double AnalyticsReadyTimeout = 5;

    // True once the title view has been shown; never cleared.
    static inline bool GameInitialized = false;
    // The screen's resolution captured during start-up; the quality levels scale from it.
    static Resolution gameResolution;
    // Raised once per run, when the title view has been shown.
    static inline engine::Event<> OnAppInitialized;
    // The render pipeline's settings in use at start-up, through which quality, camera and
    // rendering code change depth texture, render scale and shadow distance.
    static inline std::shared_ptr<engine::RenderPipelineAsset> defaultRenderPipelineAsset;

    // Back to what a new process starts with: the start-up's services, flags and events. For
    // tests and benchmarks that start the game several times in one process.
    static void ResetProcessStateForTests();

    // Set in the first scene; activated once the terms of service are settled.
    engine::Ref<engine::GameObject> toBeActivateAfterTos;
    // Set when the title view is shown.
    engine::Ref<TitleViewController> titleViewController;

    engine::Task<void> InitializeGame();
    void ActivateSensitiveInformationCollectingSdkAfterTos();
    static void OnSocialSdkInitComplete(bool initialized);
    // The sequence started at creation; empty before.
    const engine::Task<void>& initializeTask() const { return initializeTask_; }

    template <class V>
    void Fields(V& v) {
        v.Field("toBeActivateAfterTos", toBeActivateAfterTos);
    }

protected:
    void OnCreated() override;

private:
    engine::Task<void> RunAssetPackStep();
    void ReportFailure(const std::exception_ptr& error);

    engine::Task<void> initializeTask_;
    // Failed saves on a full storage tell the player (once per run) for as long as the game runs.
    engine::rx::Disposable storageFullNotice_;
    // The last extraction attempt failed for a full storage: a start-up that then cannot go on
    // says so in words instead of naming the missing file.
    bool assetPackStorageFull_ = false;
};

}  // namespace plyfold
