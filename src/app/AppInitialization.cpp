/*
 * Runs the cold start as one coroutine, launched from OnCreated, and turns an exception in it into
 * a log line, an analytics event and a caution popup. InitializeGame goes through the stages in a
 * fixed order and hands the asset pack to RunAssetPackStep, which races each attempt against a
 * timer through WithTimeout and tries again with a longer limit. The flag assetPackStorageFull_
 * carries the last attempt's outcome from there to ReportFailure. Because the component can go
 * away during an await, the coroutine holds a Ref to itself and tests it before it touches members
 * again.
 */
#include "app/AppInitialization.h"
#include "app/AppController.h"

#include "app/GameQuantityLevelAttribute.h"
#include "app/SceneLoadingManager.h"
#include "app/StorageFullNotice.h"
#include "app/UIResourceManager.h"
#include "app/bundles/AssetBundleManager.h"
#include "app/bundles/AssetPackErrorCode.h"
#include "data/GameSaveManager.h"
#include "data/GameVersions.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/StorageFullException.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/ActionExtensions.h"
#include "painting/PlyfoldRendererAsset.h"
#include "screens/PopupViewController.h"
#include "services/AppAnalyticsIntegration.h"
#include "services/NembusDispatcher.h"
#include "services/RemoteConfigManager.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceSdks.h"
#include "services/SocialSdk.h"
#include "services/SorrelUtils.h"
#include "services/VxQuestionnaireBridge.h"
#include "ui/TitleViewController.h"
#include "ui/ViewManager.h"

#include <memory>

namespace plyfold {
namespace {

using ExtractResult = AssetBundleManager::AssetPackExtractResult;

// Raised by WithTimeout when the timer wins. RunAssetPackStep catches it together with whatever
// else an attempt throws.
class AttemptTimeoutException : public engine::Exception {
public:
    using engine::Exception::Exception;
};

// The attempt's result, or AttemptTimeoutException once `seconds` of real time have passed since
// the call. The attempt itself goes on; its caller cancels it.
engine::Task<ExtractResult> WithTimeout(engine::Task<ExtractResult> attempt, double seconds) {
    // Both callbacks below hold copies of this one source, and the first to set it decides the
    // result; the Try form makes the later one a no-op instead of an error.
    engine::TaskCompletionSource<ExtractResult> outcome;
    // Held weakly: an attempt that never ends must not keep itself alive through its own callback.
    std::weak_ptr<engine::detail::TaskState<ExtractResult>> weak = attempt.state();
    attempt.OnCompleted([outcome, weak]() mutable {
        auto state = weak.lock();
        if (!state) return;
        // GetResult on the finished attempt either returns its value or rethrows its failure, and
        // both are passed on, so the waiter sees the attempt's own exception.
        try {
            outcome.TrySetResult(engine::Task<ExtractResult>(state).GetResult());
        } catch (...) {
            outcome.TrySetException(std::current_exception());
        }
    });
    // The timer is not withdrawn when the attempt ends first. It still fires later and then finds
    // the outcome already set.
    engine::TaskScheduler::Current().CallAfterRealtime(seconds, [outcome]() mutable {
        outcome.TrySetException(
            std::make_exception_ptr(AttemptTimeoutException("The asset-pack extraction timed out.")));
    });
    co_return co_await outcome.GetTask();
}

// Asked for anew at each use, since the view manager may not exist yet or may be gone after an
// await. Callers must accept null.
PopupViewController* Popups() {
    auto* views = ViewManager::Instance();
    return views ? views->GetPopupViewController() : nullptr;
}

// Shows a caution message and waits until it has closed; at once when there is no popup layer.
engine::Task<void> ShowCaution(std::string message) {
    if (auto* popup = Popups())
        co_await popup->ShowMsgPopupAsync(PopupViewController::MsgPopupType::Caution, message, true);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

AppInitialization::Resolution AppInitialization::gameResolution;

void AppInitialization::OnCreated() {
    NembusDispatcher::Initialize();
    // Set before the start-up task is let go below, so that tasks nobody awaits still leave their
    // error text in the log.
    engine::TaskScheduler::SetUnobservedExceptionHandler([](std::exception_ptr error) {
        auto text = engine::DescribeException(error);
        engine::Log::Error(text.message + (text.stackTrace.empty() ? "" : "\n" + text.stackTrace));
    });
    engine::DontDestroyOnLoad(gameObject());
    bool resources = UIResourceManager::Instance() != nullptr;
    engine::Log::Info("[UIResourceManager] Instance : " + BoolText(resources));
    // Kept in a member so that initializeTask() can give it to others to wait on; Forget only says
    // that nobody here awaits it.
    initializeTask_ = InitializeGame();
    initializeTask_.Forget();
}

engine::Task<void> AppInitialization::InitializeGame() {
    engine::Ref<AppInitialization> self(this);
    try {
        co_await engine::NextFrame();
        // The sequence belongs to its component: it ends when the component goes away.
        if (!self) co_return;
        // Started first and not waited for here. Its values are read much later, at the terms and
        // the version check, and the terms check copes with an empty one.
        if (auto* remote = RemoteConfigManager::Instance()) remote->FetchRemoteConfig(0);
        auto& versions = GameVersions::Instance();
        engine::Log::Info("Version :" + versions.AppVersion() + " Build Number: " + versions.BuildNumber());
        PlyfoldRendererAsset::InstallIntoCurrentPipeline();
        // Read after the install above, so that the settings later code changes are those of the
        // pipeline now in use.
        defaultRenderPipelineAsset = engine::GraphicsSettings::currentRenderPipeline();
        SorrelUtils::LogEvent("Game initialization started");

        auto& saves = GameSaveManager::Instance();
        self->storageFullNotice_ =
            saves.storageFull.Subscribe([](engine::rx::Unit) { StorageFullNotice::Tell(); });
        auto& settings = saves.gameSave->commonSettingData;
        // The memory-based default is picked once per save. The flag is set even when no level
        // matches, in which case the stored level stays, and later starts leave the level alone.
        if (!settings.defaultGameQualityPicked) {
            int memory = engine::Platform::SystemMemorySizeMB();
            engine::Log::Info("System memory: " + std::to_string(memory));
            if (auto level = GameQuantityLevelAttribute::DefaultLevelForMemory(static_cast<float>(memory)))
                settings.gameQualityLevel.SetValue(static_cast<int32_t>(*level));
            settings.defaultGameQualityPicked = true;
        }
        engine::Log::Info("Default quality base on memory: " +
                          std::to_string(settings.gameQualityLevel.Value()));
        engine::Time::set_targetFrameRate(60);
        gameResolution = Resolution{engine::Screen::width(), engine::Screen::height(), 0};
        SorrelUtils::LogEvent("Game initialization 1");
        SorrelUtils::LogEvent("Game initialization 2");

        co_await RunAssetPackStep();
        if (!self) co_return;
        SorrelUtils::LogEvent("Asset pack extract finished");
        SorrelUtils::LogEvent("Game initialization 3");
        auto& bundles = AssetBundleManager::Instance();
        co_await bundles.Initialize();
        SorrelUtils::LogEvent("Game initialization 4");
        co_await bundles.LoadAssetBundlesByTagAsync("default");
        if (!self) co_return;
        SorrelUtils::LogEvent("Default asset bundles loaded");

        // The frame waits between these synchronous steps let the engine draw and handle input
        // instead of stalling through all of them at once.
        co_await engine::NextFrame();
        GameConfigManager::Instance().Preload();
        co_await engine::NextFrame();
        SorrelUtils::LogEvent("Game config preloaded");
        LocalizationManager::Instance().SetDefaultLanguage();
        co_await engine::NextFrame();
        if (!self) co_return;

        std::string remoteTos = RemoteConfigManager::GetRemoteString("tosVersion");
        std::string savedTos = GameSaveManager::Instance().gameSave->playerData.tosVersion;
        engine::Log::Info("gameSaveTosVersion " + savedTos + " remoteConfigTosVersion " + remoteTos);
        // Shown when nothing was accepted yet, or when a known remote version differs. With "2"
        // saved, a remote "3" asks again, while a remote "2" or an empty one (nothing fetched)
        // does not.
        if (savedTos.empty() || (!remoteTos.empty() && remoteTos != savedTos)) {
            if (auto* popup = Popups()) co_await popup->ShowTOSPopup();
        }
        if (!self) co_return;
        // Must stay after the awaited popup above: this is what starts the data-collecting
        // services.
        ActivateSensitiveInformationCollectingSdkAfterTos();
        // From here on a release build writes nothing to the console; the start-up lines before
        // this point still appear there.
        if (!engine::Platform::IsDebugBuild()) engine::Log::SetConsoleEnabled(false);

        // Polled once a frame against real time, so a changed time scale does not stretch the
        // wait. A service that is already ready costs no frame, and one that is still not ready
        // after 5 seconds is logged and start-up goes on.
        double waitStart = engine::Time::realtimeSinceStartup();
        while (!AppAnalyticsIntegration::ready) {
            if (engine::Time::realtimeSinceStartup() - waitStart >= AnalyticsReadyTimeout) {
                engine::Log::Error(
                    "[AppInitialization] The app-analytics service did not become ready in time.");
                break;
            }
            co_await engine::NextFrame();
        }
        if (!self) co_return;

        if (auto* views = ViewManager::Instance()) {
            self->titleViewController = views->GetViewController<TitleView, TitleViewController>();
            if (self->titleViewController) self->titleViewController->Show(true, true);
        }
        // Set before the event is raised, so a listener that reads the flag already finds it true.
        GameInitialized = true;
        SorrelUtils::LogEvent("Game initialization finished");
        ActionExtensions::SafeInvoke(OnAppInitialized);

        auto* remote = RemoteConfigManager::Instance();
        // An app version that fails the check ends the sequence here without an error: the title
        // view stays and the main scene is never requested.
        if (remote && !remote->CheckAppVersion()) co_return;
        engine::Log::Info("Load Next scene");
        if (auto* switcher = SceneLoadingManager::Instance()) switcher->LoadScene(NextSceneName);
        SceneLoadingManager::initSceneUnloaded = true;
        SorrelUtils::LogEvent("Main scene loaded");
        (void)VxQuestionnaireBridge::Instance();
    } catch (...) {
        if (self) self->ReportFailure(std::current_exception());
    }
}

// Leaves the loop on success or once r reaches the retry count, and returns normally in both
// cases; the caller goes on either way. Time-outs and full-storage results both add to r, but only
// the former lengthen the limit.
engine::Task<void> AppInitialization::RunAssetPackStep() {
    double timeout = AssetPackFirstTimeout;
    int r = 0;
    while (r < AssetPackRetryCount) {
        // A new source for each attempt, so cancelling one that timed out does not touch the next.
        engine::CancellationTokenSource source;
        // Cleared for each attempt, so that after the loop it speaks of the last one only.
        assetPackStorageFull_ = false;
        try {
            engine::Task<ExtractResult> attempt =
                AssetBundleManager::Instance().ExtractAssetPackAsync(source.Token());
            engine::Task<ExtractResult> timed = WithTimeout(attempt, timeout);
            ExtractResult result = co_await timed;
            if (result.storageFull) {
                assetPackStorageFull_ = true;
                // The player frees space while the message shows; each try counts, so a storage
                // that stays full lets start-up go on (to old content, or to its failure, which
                // says the same in words). The last try's message is left to what follows.
                ++r;
                if (r < AssetPackRetryCount) co_await StorageFullNotice::TellAndWait();
                continue;
            }
            if (result.errorCode == 0) break;
            std::string codeName =
                AssetBundleManager::Instance().assetPackDelivery().ErrorCodeName(result.errorCode);
            SorrelUtils::LogEvent("RetrieveAssetBundleAsync error",
                                  AnalyticsParameters{{"ErrorCode", codeName}});
            std::vector<engine::FormatArg> args{engine::FormatArg(codeName)};
            std::string message = LocalizationManager::Instance().Format("msg_assetdelivery_error", args);
            co_await ShowCaution(message);
            continue;
        } catch (...) {
            // Awaited below: a catch block cannot hold a co_await.
        }
        // The count is the number of tries used up before this one, so a time-out on the very
        // first try reports 0.
        SorrelUtils::LogEvent("Extract asset pack timeout",
                              AnalyticsParameters{{"count", std::to_string(r)}});
        std::string message = LocalizationManager::Localize("msg_assetdelivery_timeout");
        co_await ShowCaution(message);
        // The timed-out attempt is still running; it is cancelled before the loop starts another.
        source.Cancel();
        ++r;
        // Three time-outs in a row wait 10, 20 and 40 seconds, 70 in all besides the messages, and
        // then r is 3 and the loop ends.
        timeout *= 2;
    }
}

void AppInitialization::ActivateSensitiveInformationCollectingSdkAfterTos() {
    if (auto* target = toBeActivateAfterTos.get()) target->SetActive(true);
    // The crash-report service would upload only over Wi-Fi; the desktop has none.
    SocialSdk* social = ServiceSdks::social();
    if (!social) return;
    if (social->IsInitialized()) {
        engine::Log::Info("[AppInitialization] Social SDK app activation.");
        return;
    }
    // The answer may come after the component has gone, so the callback captures nothing and goes
    // to a static method.
    social->Initialize([](bool initialized) { OnSocialSdkInitComplete(initialized); });
}

void AppInitialization::OnSocialSdkInitComplete(bool initialized) {
    if (initialized) {
        engine::Log::Info("[AppInitialization] Social SDK initialised.");
        engine::Log::Info("[AppInitialization] Social SDK app activation.");
    } else {
        engine::Log::Warning("[AppInitialization] Social SDK failed to initialise.");
    }
}

// A plain function, so it can be called from a catch block, where awaiting is not allowed; the
// popup is started and left to run. With no popup layer the log and the event still go out.
void AppInitialization::ReportFailure(const std::exception_ptr& error) {
    auto text = engine::DescribeException(error);
    engine::Log::Error(text.message + " " + text.stackTrace);
    SorrelUtils::LogEvent("Game initialization error", AnalyticsParameters{{"msg", text.message}});
    // A full storage is the player's to mend, so it is named in words; the system's text of what
    // could not be written or found is in the log.
    const bool storageFull = assetPackStorageFull_ || engine::StorageFullException::Describes(error);
    std::string shown = storageFull ? LocalizationManager::Localize(StorageFullNotice::MessageKey) : text.message;
    if (auto* popup = Popups())
        popup->ShowMsgPopupAsync(PopupViewController::MsgPopupType::Caution, shown, true).Forget();
}

// A static flag or service that start-up relies on being fresh has to be added here as well. The
// captured resolution and render pipeline are left out because the next start-up overwrites both.
void AppInitialization::ResetProcessStateForTests() {
    AssetBundleManager::ResetInstanceForTests();
    GameSaveManager::ResetInstanceForTests();
    GameConfigManager::ResetInstanceForTests();
    LocalizationManager::ResetInstanceForTests();
    RemoteConfigService::ResetInstanceForTests();
    engine::PlayerPrefs::Reload();
    GameInitialized = false;
    OnAppInitialized.Clear();
    SceneLoadingManager::sceneUnloading = false;
    SceneLoadingManager::sceneLoaded = true;
    SceneLoadingManager::initSceneUnloaded = false;
    SceneLoadingManager::SetInputModuleEnable(true);
    AppController::ApplicationQuiting = false;
    AppAnalyticsIntegration::ready = false;
    StorageFullNotice::ResetForTests();
}

}  // namespace plyfold
