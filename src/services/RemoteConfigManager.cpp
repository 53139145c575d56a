/*
 * Fetches the remote configuration after a delay, tries again on failure and puts an accepted
 * result into the tuning record and the save. FetchRemoteConfig starts a routine that asks
 * RemoteConfigService to fetch, and the service's FetchCompleted event leads back to
 * OnFetchCompleted, which applies the configuration, plans the next attempt or shows a dialog. The
 * stopped_ flag links these steps: a new fetch clears it, a stop sets it, and answers that arrive
 * while it is set are ignored. CheckAppVersion stands apart and compares the app with the minimum
 * version in the fetched values.
 */
#include "services/RemoteConfigManager.h"

#include "app/AppController.h"
#include "data/GameSaveManager.h"
#include "data/GameVersion.h"
#include "data/GameVersions.h"
#include "data/config/GameConfigManager.h"
#include "economy/config/GameFormulaConfig.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/ActionExtensions.h"
#include "screens/PopupViewController.h"
#include "services/RemoteConfigValidator.h"
#include "services/SorrelUtils.h"
#include "ui/ViewManager.h"

#include <algorithm>

namespace plyfold {
namespace {

const char* OriginName(RemoteConfigService::ConfigOrigin origin) {
    switch (origin) {
        case RemoteConfigService::ConfigOrigin::Default:
            return "Default";
        case RemoteConfigService::ConfigOrigin::Cached:
            return "Cached";
        case RemoteConfigService::ConfigOrigin::Remote:
            return "Remote";
    }
    return "Default";
}

const char* StatusName(RemoteConfigService::ConfigRequestStatus status) {
    switch (status) {
        case RemoteConfigService::ConfigRequestStatus::None:
            return "None";
        case RemoteConfigService::ConfigRequestStatus::Failed:
            return "Failed";
        case RemoteConfigService::ConfigRequestStatus::Success:
            return "Success";
        case RemoteConfigService::ConfigRequestStatus::Pending:
            return "Pending";
    }
    return "None";
}

// The update message; its confirmation opens the store page and checks again, which shows the
// message again while the app is still too old.
engine::Task<void> ShowUpdateMessageAsync() {
    auto* views = ViewManager::Instance();
    auto* popup = views ? views->GetPopupViewController() : nullptr;
    if (!popup) co_return;
    bool confirmed =
        co_await popup->ShowMsgPopupAsync(PopupViewController::MsgPopupType::Message, "update_app_msg", true);
    if (!confirmed) co_return;
    // The app controller and the manager are looked up only after the wait, since either may have
    // gone while the message was open.
    if (auto* app = AppController::Instance()) app->RedirectToStore();
    if (auto* manager = RemoteConfigManager::Instance()) manager->CheckAppVersion();
}

}  // namespace

std::string RemoteConfigManager::GetRemoteString(const std::string& key) {
    return RemoteConfigService::Instance().GetString(key, "");
}

void RemoteConfigManager::SingletonInitialize() {
    // Starts with one empty handler, as callers of the event expect one to be there.
    FetchCompleted.Add([](const RemoteConfigService::ConfigResponse&) {}, "default");
    Subscribe();
}

void RemoteConfigManager::Subscribe() {
    auto& service = RemoteConfigService::Instance();
    // Makes repeated calls harmless: the handler is added once per service instance.
    // FetchRemoteConfig calls this again so that the manager follows a service that has been
    // replaced since.
    if (subscribedTo_ == service.instanceNumber()) return;
    // The handler holds a Ref and tests it, because the service may raise its event after this
    // component is gone.
    engine::Ref<RemoteConfigManager> self(this);
    subscription_ = service.FetchCompleted.Add([self](const RemoteConfigService::ConfigResponse& response) {
        if (self) self->OnFetchCompleted(response);
    });
    subscribedTo_ = service.instanceNumber();
}

void RemoteConfigManager::Teardown() {
    // The token belongs to the instance that gave it, so it is removed only if that same instance
    // still lives. An instance number of 0 means not subscribed.
    if (subscribedTo_ && RemoteConfigService::Exists() &&
        RemoteConfigService::Instance().instanceNumber() == subscribedTo_)
        RemoteConfigService::Instance().FetchCompleted.Remove(subscription_);
    subscribedTo_ = 0;
}

bool RemoteConfigManager::IsRemoteConfigFetched() const {
    // A success from the cache or the defaults does not count. Only the latest response is looked
    // at, so a later failure makes this false again.
    return lastResponse_.requestOrigin == RemoteConfigService::ConfigOrigin::Remote &&
           lastResponse_.status == RemoteConfigService::ConfigRequestStatus::Success;
}

void RemoteConfigManager::FetchRemoteConfig(float delay) {
    Subscribe();
    RemoteConfigService::Instance().SetEnvironmentID(engine::Platform::IsDebugBuild() ? DebugEnvironmentId
                                                                                      : ReleaseEnvironmentId);
    // Without this, OnFetchCompleted would ignore the answer to a fetch that follows a stop.
    stopped_ = false;
    // Ends a fetch still waiting out its delay, so that at most one is pending.
    StopAllRoutines();
    StartRoutine(FetchRoutine(delay));
}

void RemoteConfigManager::StopFetchingRemoteConfig() {
    StopAllRoutines();
    // Stopping the routines ends only a fetch that is still waiting. The answer to a request
    // already handed to the service can still arrive, and this flag makes OnFetchCompleted drop
    // it.
    stopped_ = true;
}

engine::Routine RemoteConfigManager::FetchRoutine(float delay) {
    // The wait comes before the request, so a stop during the delay means the service is never
    // asked.
    co_yield engine::WaitForSecondsRealtime{delay};
    engine::Log::Info("[RemoteConfigManager] Fetching the remote configuration");
    RemoteConfigService::Instance().FetchConfigs();
}

void RemoteConfigManager::OnFetchCompleted(const RemoteConfigService::ConfigResponse& response) {
    if (AppController::ApplicationQuiting || stopped_) return;
    engine::Log::Info(std::string("Config origin: ") + OriginName(response.requestOrigin) +
                      " status:" + StatusName(response.status));
    lastResponse_ = response;
    if (response.status == RemoteConfigService::ConfigRequestStatus::Success) {
        SorrelUtils::LogEvent("Fetch Remote Config success");
        remoteConfigFetched_ = true;
        ActionExtensions::SafeInvoke(FetchCompleted, response);
        ApplyRemoteConfig();
        return;
    }
    // Only the first failure is reported to analytics, however many retries follow.
    if (!failedLogSent_) {
        failedLogSent_ = true;
        SorrelUtils::LogEvent("Fetch Remote Config fail");
    }
    if (autoRetry) {
        // Uses the present interval and doubles it afterwards for the next failure. Starting at 5
        // with a limit of 60, for example, the waits would be 5, 10, 20, 40 and then 60 seconds.
        FetchRemoteConfig(retryInterval);
        retryInterval = std::min(retryInterval * 2, maxRetryInterval);
    } else {
        ShowManualRetryDialog();
    }
}

void RemoteConfigManager::ShowManualRetryDialog() {
    if (IsRemoteConfigFetched()) return;
    std::string key = "msg_no_internet_connection";
    // With a network at hand the connection is not to blame, so automatic retries end and the
    // dialog says that the fetch failed. Without one, autoRetry and stopped_ stay as they are and
    // the text speaks of the connection.
    if (engine::NetworkReachability::IsReachable(engine::NetworkReachability::internetReachability())) {
        autoRetry = false;
        StopAllRoutines();
        stopped_ = true;
        key = "remote_config_fetch_failed";
    }
    auto* views = ViewManager::Instance();
    auto* popup = views ? views->GetPopupViewController() : nullptr;
    if (!popup) return;
    engine::Ref<RemoteConfigManager> self(this);
    popup->ShowMsgPopup(PopupViewController::MsgPopupType::Message, key,
                        [self](bool) {
                            // Either answer to the dialog fetches at once, and FetchRemoteConfig
                            // clears the stopped_ set above. If autoRetry is off, another failure
                            // leads back to this dialog.
                            if (self) self->FetchRemoteConfig(0);
                        },
                        true);
}

void RemoteConfigManager::ApplyRemoteConfig() {
    auto& service = RemoteConfigService::Instance();
    if (!service.HasConfig()) return;
    const std::string json = service.configJson();
    GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
    // The JSON is applied to a copy, so a refusal halfway through leaves the live record
    // untouched. Without a record a default one takes its place, and the JSON is still checked and
    // saved.
    GameFormulaConfig candidate = formula ? *formula : GameFormulaConfig{};
    if (std::optional<std::string> refusal = RemoteConfigValidator::Apply(json, candidate)) {
        engine::Log::Error("[RemoteConfigManager] The remote configuration is refused (" + *refusal +
                           "); the last good configuration stays.");
        // Takes the service back as well, so that GetRemoteString does not go on answering from
        // the refused values. The return keeps the refused JSON out of the save.
        service.RevertToPreviousConfig();
        return;
    }
    GameSaveManager::Instance().gameSave->playerData.remoteConfigJson = json;
    // Assigned in place, so pointers to the record stay valid and see the new values.
    if (formula) *formula = std::move(candidate);
}

bool RemoteConfigManager::CheckAppVersion() {
    GameVersion minimum(GetRemoteString("appVersion"));
    GameVersion app(GameVersions::Instance().AppVersion());
    // An app at exactly the minimum version passes.
    if (app.CompareTo(minimum) >= 0) return true;
    SorrelUtils::LogEvent("Remote Config: < min game version");
    // Not awaited: the caller gets false at once, while the message is still waiting for the
    // player.
    ShowUpdateMessageAsync().Forget();
    return false;
}

}  // namespace plyfold
