#pragma once

#include "support/BuildPaths.h"
#include "app/AppController.h"
#include "app/AppInitialization.h"
#include "app/GameInitialization.h"
#include "app/GameTypeRegistry.h"
#include "app/SceneLoadingManager.h"
#include "app/bundles/AssetBundleManager.h"
#include "app/bundles/DesktopAssetPackDelivery.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/GameVersions.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/DailyRewardData.h"
#include "economy/DailyRewardManager.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Guid.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/RectTransform.h"
#include "painting/PlyfoldRenderManager.h"
#include "screens/PopupViewController.h"
#include "services/AppAnalyticsIntegration.h"
#include "services/RemoteConfigService.h"
#include "services/SorrelUtils.h"
#include "tutorial/TutorialCheckpoint.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/config/HabitatConfig.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace startup_tests {

namespace fs = std::filesystem;

// An asset-pack delivery that answers each retrieval as scripted: with the build's own pack (at
// once or after some seconds of real time), with an error code, or never.
class ScriptedDelivery : public plyfold::IAssetPackDelivery {
public:
    struct Answer {
        enum Kind { Deliver, Error, Never } kind = Deliver;
        int errorCode = 0;
        double delaySeconds = 0;
    };
    // One answer per retrieval in order; retrievals beyond the list deliver at once.
    std::vector<Answer> script;
    int retrieveCalls = 0;

    ScriptedDelivery() : real_(fs::path(testing_support::BuildPaths::TestBinaryDir()) / "AssetPacks") {}

    engine::Task<plyfold::AssetPackRetrieval> RetrieveAssetBundleAsync(const std::string& name) override {
        Answer answer = retrieveCalls < static_cast<int>(script.size())
                            ? script[static_cast<size_t>(retrieveCalls)]
                            : Answer{};
        ++retrieveCalls;
        if (answer.kind == Answer::Never) co_await never_.GetTask();
        if (answer.delaySeconds > 0) co_await engine::Delay(answer.delaySeconds, engine::DelayType::Realtime);
        if (answer.kind == Answer::Error) {
            plyfold::AssetPackRetrieval failed;
            failed.errorCode = answer.errorCode;
            co_return failed;
        }
        co_return co_await real_.RetrieveAssetBundleAsync(name);
    }
    engine::Task<void> RemoveAssetPackAsync(const std::string& name) override {
        return real_.RemoveAssetPackAsync(name);
    }

private:
    plyfold::DesktopAssetPackDelivery real_;
    engine::TaskCompletionSource<plyfold::AssetPackRetrieval> never_;
};

// Analytics events with the real time at which they were sent.
class TimedEvents {
public:
    struct Entry {
        std::string name;
        std::optional<plyfold::AnalyticsParameters> parameters;
        double time;
    };
    TimedEvents() {
        token_ = plyfold::SorrelUtils::AddService([this](const plyfold::AnalyticsEvent& e) {
            std::lock_guard lock(mutex_);
            entries_.push_back({e.name, e.parameters, engine::Time::realtimeSinceStartup()});
        });
    }
    ~TimedEvents() { plyfold::SorrelUtils::RemoveService(token_); }
    TimedEvents(const TimedEvents&) = delete;
    TimedEvents& operator=(const TimedEvents&) = delete;

    std::vector<Entry> All() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    std::vector<Entry> Named(const std::string& name) const {
        std::vector<Entry> out;
        for (auto& e : All())
            if (e.name == name) out.push_back(e);
        return out;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    int token_ = 0;
};

// Every prompt the popup layer asks while it lives, each answered by the layer's fixed policy
// (after `onPrompt`, when set, has seen it). A fixture member: it answers from the fixture's
// construction, and StartupTest's tear-down puts the fixed policy back.
class PromptLog {
public:
    PromptLog() {
        plyfold::PopupViewController::SetPromptAnswerer([this](const plyfold::PopupViewController::Prompt& p) {
            prompts.push_back(p);
            if (onPrompt) onPrompt(p);
            return plyfold::PopupViewController::PolicyAnswer(p);
        });
    }
    ~PromptLog() { plyfold::PopupViewController::SetPromptAnswerer({}); }
    PromptLog(const PromptLog&) = delete;
    PromptLog& operator=(const PromptLog&) = delete;

    // The texts of the caution messages, in order.
    std::vector<std::string> CautionTexts() const {
        std::vector<std::string> out;
        for (const auto& p : prompts)
            if (p.type == plyfold::PopupViewController::MsgPopupType::Caution) out.push_back(p.message);
        return out;
    }

    std::vector<plyfold::PopupViewController::Prompt> prompts;
    std::function<void(const plyfold::PopupViewController::Prompt&)> onPrompt;
};

// A cold start on the manual clock: a fresh data folder, fresh services and start-up state, the
// game's scenes and the build's asset pack (through a scripted delivery). Prompts are answered
// by the popup layer's fixed policy unless a test installs its own answerer.
class StartupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousData_ = engine::Platform::PersistentDataPath();
        engine::Platform::SetPersistentDataPath(data_.path());
        engine::Platform::SetContentPath(testing_support::BuildPaths::ContentDir());
        engine::Platform::SetSystemMemorySizeOverrideMB(4096);
        engine::Application::ResetQuitRequest();
        engine::Application::SetOpenURLHandler([this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        });
        ResetState();
        plyfold::GameTypeRegistry::RegisterAll();
        plyfold::SceneLoadingManager::RegisterScenes();
        delivery = std::make_shared<ScriptedDelivery>();
        plyfold::AssetBundleManager::Instance().SetAssetPackDelivery(delivery);
    }

    void TearDown() override {
        plyfold::PopupViewController::SetPromptAnswerer({});
        plyfold::GameInitialization::SetStepObserverForTests({});
        EngineTest::TearDown();
        ResetState();
        engine::Application::SetOpenURLHandler({});
        engine::Application::ResetQuitRequest();
        engine::Platform::SetSystemMemorySizeOverrideMB(0);
        engine::Platform::SetPersistentDataPath(previousData_);
        engine::PlayerPrefs::Reload();
    }

    // What a new process starts with.
    static void ResetState() { plyfold::AppInitialization::ResetProcessStateForTests(); }

    // Loads the first scene as the executable does. A start from nothing finds today's daily
    // reward taken and the tutorials done (unless the test's save says otherwise): the calendar a
    // claimable one opens as the HUD shows, and the main line's tutorials, would stand over every
    // new game's world. A test of a new player's own first session calls StartNewPlayer.
    void StartGame() {
        if (!plyfold::GameInitialization::Exists())
            WriteSave([](plyfold::GameSave& save) {
                if (!save.dailyRewardData.dailyRewardData.find(plyfold::DailyRewardManager::DEFAULT_DAILY))
                    ClaimTodaysDailyReward(save);
                if (save.tutorialData.finished.Count() == 0) FinishTutorialRecords(save);
            });
        engine::SceneManager::LoadScene("InitScene");
    }
    // Loads the first scene on whatever the data folder holds, as a new player's very first start
    // finds it: the tutorials to come and today's daily reward to claim.
    static void StartNewPlayer() { engine::SceneManager::LoadScene("InitScene"); }

    // Frames of `secondsPerFrame` until the condition holds or `maxSeconds` of game time passed.
    // Work of worker threads comes back through posted work, so frames wait a little real time
    // while the condition is false.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 120,
                  double secondsPerFrame = 1.0 / 30) {
        double until = engine::Time::realtimeSinceStartup() + maxSeconds;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            if (done()) return true;
            if (engine::Time::realtimeSinceStartup() >= until || std::chrono::steady_clock::now() > deadline)
                return false;
            Frame(secondsPerFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    // Frames of game time for that many seconds.
    void RunFor(double seconds) {
        const double until = engine::Time::time() + seconds;
        RunUntil([&] { return engine::Time::time() >= until; }, seconds + 10);
    }

    static plyfold::GameInitialization* MainInit() {
        return plyfold::GameInitialization::Exists() ? plyfold::GameInitialization::Instance() : nullptr;
    }
    static bool Playable() {
        auto* init = MainInit();
        return init && init->progress.Value() >= 1 && plyfold::SceneLoadingManager::sceneLoaded;
    }
    // The screen point at the centre of a UI rectangle, where a scripted finger taps it.
    static glm::vec2 Centre(const engine::GameObject& object) {
        std::array<glm::vec3, 4> corners;
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    static bool HasScene(const std::string& name) {
        return engine::SceneManager::GetSceneByName(name) != nullptr;
    }

    // A save written as an earlier run would have left it, then forgotten, so the start loads it.
    static void WriteSave(const std::function<void(plyfold::GameSave&)>& edit) {
        auto& saves = plyfold::GameSaveManager::Instance();
        edit(*saves.gameSave);
        saves.Save();
        plyfold::GameSaveManager::ResetInstanceForTests();
    }
    // A long-played save: every habitat owned at income level 5, `perKind` animals of every kind
    // that has a home, each with its look, the tutorial done and the rating request answered (it
    // asks once a second habitat is owned). Returns how many animals it holds.
    static int WritePlayedSave(int perKind) {
        int owned = 0;
        WriteSave([&](plyfold::GameSave& save) {
            save.playerData.rated = true;
            auto& config = plyfold::GameConfigManager::Instance();
            for (const auto& [id, habitat] : *config.habitatConfig.GetDict()) {
                auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
                record->configId = id;
                record->incomeLevel.SetValue(5);
                save.habitatData.habitats.Set(id, record);
            }
            for (const auto& [id, animal] : *config.plyfoldAnimalConfig.GetDict()) {
                if (!animal || animal->habitatId.empty()) continue;
                auto data = std::make_shared<plyfold::PlyfoldAnimalData>(id);
                data->count.SetValue(perKind);
                for (int i = 0; i < perKind; ++i) {
                    data->renderIds.push_back(engine::NewGuidText());
                    plyfold::PlyfoldRenderManager::Instance()->AddNewRenderData(data->renderIds.back());
                }
                save.plyfoldAnimalData.plyfoldAnimals.Set(id, data);
                owned += perKind;
            }
            FinishTutorials(save);
        });
        return owned;
    }
    // Today's daily reward taken (its next day far ahead), so that the daily page, which a
    // claimable reward opens as soon as the HUD shows, keeps out of a test's way.
    static void ClaimTodaysDailyReward(plyfold::GameSave& save) {
        auto data = std::make_shared<plyfold::DailyRewardData>();
        data->idx = 1;
        data->refreshTime = 4.0e9;  // in the 2090s
        save.dailyRewardData.dailyRewardData.Set(plyfold::DailyRewardManager::DEFAULT_DAILY, data);
    }
    // The tutorials done, as a player past them stands; today's daily reward taken too, since a
    // claimable one opens the calendar over the world as soon as the HUD shows.
    static void FinishTutorials(plyfold::GameSave& save) {
        FinishTutorialRecords(save);
        ClaimTodaysDailyReward(save);
    }
    // Every tutorial recorded as done, and nothing else.
    static void FinishTutorialRecords(plyfold::GameSave& save) {
        for (const auto& name : engine::Enum::Names<plyfold::TutorialCheckpoint>())
            save.tutorialData.finished.Add(std::string(name));
    }
    // The configuration the shipped address ("file:RemoteConfig.json") serves.
    void WriteRemoteConfig(const std::string& json) const {
        std::ofstream(data_.path() / plyfold::RemoteConfigService::DesktopConfigFileName) << json;
    }
    const fs::path& dataFolder() const { return data_.path(); }

    std::shared_ptr<ScriptedDelivery> delivery;
    plyfold::AnalyticsRecorder analytics;
    std::vector<std::string> openedUrls;

private:
    testing_support::TempDir data_;
    fs::path previousData_;
};

}  // namespace startup_tests
