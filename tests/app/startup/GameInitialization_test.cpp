// The main-scene initialisation: one manager step per frame, the progress values, the adverts
// requested first, failures reported, the store start and a reload of the main scene.
#include "StartupTestSupport.h"

#include "app/GlobalVar.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/ProfilerUtil.h"
#include "screens/MainViewController.h"
#include "ui/ViewManager.h"
#include "world/DoodadSpawner.h"
#include "world/OnDoodadTap.h"
#include "world/PlyfoldVFXManager.h"
#include "world/PlyfoldWeatherManager.h"

using namespace startup_tests;
using plyfold::GameInitialization;
using plyfold::PopupViewController;
using plyfold::SceneLoadingManager;

namespace {

class MainSceneInit : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::SceneManager::RegisterScene("Boot", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Boot");
        GameInitialization::SetStepObserverForTests([this](int step) {
            stepFrames.push_back({step, engine::Time::frameCount()});
            if (step == failAt) throw engine::InvalidOperationException("the habitats are missing");
        });
    }
    // Loads the main scene through the switch and records every progress value.
    void LoadMain() {
        SceneLoadingManager::Instance()->LoadScene("MainScene");
        ASSERT_TRUE(RunUntil([this] {
            if (auto* init = MainInit(); init && !subscribed_) {
                subscribed_ = true;
                init->progress.Subscribe([this](float v) { progress.push_back(v); });
            }
            return subscribed_;
        }));
    }

    std::vector<std::pair<int, int64_t>> stepFrames;
    std::vector<float> progress;
    int failAt = -1;

private:
    bool subscribed_ = false;
};

}  // namespace

TEST_F(MainSceneInit, RunsTheTwentyOneStepsOnePerFrameWithTheProgressValues) {
    long samplesBefore = plyfold::ProfilerUtil::SamplesBegun();
    LoadMain();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_EQ(stepFrames.size(), 21u);
    for (size_t i = 0; i < stepFrames.size(); ++i) {
        EXPECT_EQ(stepFrames[i].first, static_cast<int>(i));
        if (i > 0) {
            EXPECT_EQ(stepFrames[i].second, stepFrames[i - 1].second + 1) << "step " << i;
        }
    }
    EXPECT_EQ(progress, (std::vector<float>{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.8f, 0.9f, 1}));
    EXPECT_EQ(MainInit()->idx, 21);
    EXPECT_EQ(plyfold::ProfilerUtil::SamplesBegun() - samplesBefore, 21);
    EXPECT_FALSE(plyfold::ProfilerUtil::BeginCalled());

    // The six adverts are asked for in this order, before the first step; the shop's advert gems
    // follow when the shop page first lists its packages.
    auto lines = log.Messages();
    std::vector<std::string> ads;
    for (const auto& l : lines)
        if (l.rfind("[AdManager] PreloadAd ", 0) == 0) ads.push_back(l.substr(22));
    EXPECT_EQ(ads, (std::vector<std::string>{"explorationBonus", "explorationSpeedUp", "freeGacha", "offline",
                                             "paperCraneBonus", "seaMonsterBonus", "shop_free_gems"}));
    // The main views are up, and the sign-in answered.
    auto* views = plyfold::ViewManager::Instance();
    ASSERT_NE(views, nullptr);
    EXPECT_TRUE(views->GetMainViewController()->IsShowing());
    EXPECT_TRUE(log.Contains("GameCenter Authenticated"));
}

TEST_F(MainSceneInit, AFailingStepIsReportedAndTheLaterStepsDoNotRun) {
    failAt = 3;
    std::vector<PopupViewController::Prompt> prompts;
    PopupViewController::SetPromptAnswerer([&](const PopupViewController::Prompt& p) {
        prompts.push_back(p);
        return -1;
    });
    LoadMain();
    ASSERT_TRUE(RunUntil([&] { return analytics.Contains("Main scene initialization error"); }, 30));
    Frames(30);
    EXPECT_EQ(stepFrames.size(), 4u) << "steps 0 to 3 ran, the failure ended the sequence";
    EXPECT_EQ(progress.back(), 0.1f);
    auto events = analytics.Events();
    auto it = std::find_if(events.begin(), events.end(),
                           [](auto& e) { return e.name == "Main scene initialization error"; });
    ASSERT_NE(it, events.end());
    EXPECT_EQ(*it->parameters->find("step"), "3");
    EXPECT_EQ(*it->parameters->find("msg"), "the habitats are missing");
    EXPECT_TRUE(log.Contains("step 3 (PlyfoldHabitatManager.Initialize) failed: the habitats are missing",
                             engine::LogLevel::Error));
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].type, PopupViewController::MsgPopupType::Caution);
    EXPECT_EQ(prompts[0].message, "the habitats are missing");
    // The switch keeps the loading scene up and input off: the game is not playable.
    EXPECT_TRUE(HasScene(SceneLoadingManager::LoadingScenePath));
    EXPECT_FALSE(SceneLoadingManager::sceneLoaded);
}

TEST_F(MainSceneInit, ReloadingTheMainSceneRunsEveryStepAgainOnFreshManagers) {
    LoadMain();
    ASSERT_TRUE(RunUntil(Playable));
    engine::Ref<GameInitialization> first = MainInit();
    stepFrames.clear();
    SceneLoadingManager::Instance()->LoadScene("MainScene");
    ASSERT_TRUE(RunUntil([&] { return !first && Playable(); }));
    EXPECT_EQ(stepFrames.size(), 21u);
    EXPECT_EQ(MainInit()->idx, 21);
}

// The store start, on its own: the buffs wait for the store, but not for ever.
TEST_F(StartupTest, SavedBuffsWaitForTheStoreAndAreAppliedAfterFiveSecondsWithoutIt) {
    int initialised = 0;
    double appliedAt = -1;
    double start = engine::Time::realtimeSinceStartup();
    auto never = GameInitialization::StartStore([&] { ++initialised; }, [] { return false; },
                                                [&] { appliedAt = engine::Time::realtimeSinceStartup(); });
    EXPECT_EQ(initialised, 1);
    ASSERT_TRUE(RunUntil([&] { return appliedAt >= 0; }, 10, 0.1));
    EXPECT_NEAR(appliedAt - start, GameInitialization::StoreReadyTimeout, 0.15);
    EXPECT_TRUE(log.Contains("did not report ready in time", engine::LogLevel::Warning));
    EXPECT_TRUE(never.IsCompletedSuccessfully());

    // A store that reports ready in its third frame gets its buffs in that frame.
    int frames = 0;
    int64_t appliedFrame = -1;
    int64_t readyFrame = -1;
    auto later = GameInitialization::StartStore([] {},
                                                [&] {
                                                    if (++frames < 3) return false;
                                                    readyFrame = engine::Time::frameCount();
                                                    return true;
                                                },
                                                [&] { appliedFrame = engine::Time::frameCount(); });
    ASSERT_TRUE(RunUntil([&] { return later.IsCompleted(); }, 2));
    EXPECT_EQ(appliedFrame, readyFrame);

    // A store ready at once: the buffs come at once.
    bool applied = false;
    auto atOnce = GameInitialization::StartStore([] {}, [] { return true; }, [&] { applied = true; });
    EXPECT_TRUE(applied);
    EXPECT_TRUE(atOnce.IsCompleted());
}

// The shipped main scene brings the weather cycle, the doodad spawners and the world's effects, and
// every asset they name loads: built-in effects quietly, the bundle templates with their colliders.
TEST_F(MainSceneInit, TheMainSceneHoldsTheWeatherDoodadsAndEffectsItNames) {
    LoadMain();
    ASSERT_TRUE(RunUntil(Playable));

    auto* weather = plyfold::PlyfoldWeatherManager::Instance();
    ASSERT_NE(weather, nullptr);
    ASSERT_EQ(weather->weatherSettings.size(), 3u);
    EXPECT_TRUE(weather->weatherSettings[0]->isDefault);
    EXPECT_FALSE(weather->weatherSettings[0]->effectTemplate) << "the default weather shows nothing";
    for (size_t i = 1; i < 3; ++i)
        EXPECT_TRUE(weather->weatherSettings[i]->effectTemplate) << weather->weatherSettings[i]->effectTemplate.path;

    auto* effects = plyfold::PlyfoldVFXManager::Instance();
    ASSERT_NE(effects, nullptr);
    for (const std::string* id : {&effects->habitatLevelUpEffect, &effects->habitatEvolveUpEffect,
                                  &effects->cleaningCompleteEffect, &effects->powerupRewardEffect, &effects->animalPokeEffect})
        EXPECT_TRUE(effects->LoadEffectTemplate(effects->particleVfxFolder + *id)) << *id;

    std::vector<std::string> named;
    for (auto* root : engine::SceneManager::GetSceneByName("MainScene")->GetRootGameObjects())
        if (auto* spawner = root->GetComponent<plyfold::DoodadSpawner>())
            for (const auto& doodad : spawner->templates) named.push_back(doodad.path);
    EXPECT_EQ(named, (std::vector<std::string>{"templates/doodad_butterfly", "templates/doodad_fish"}));
    // The doodad templates the spawners name (bundle content, read here from the source folder):
    // each is tappable on the doodad layer through the collider it declares.
    for (const std::string& path : named) {
        const fs::path file = fs::path(testing_support::BuildPaths::ContentDir()) / "Bundles" / (path + ".template");
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto doodad = engine::ObjectTemplate::Parse(
            path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        ASSERT_TRUE(doodad) << path;
        engine::GameObject* copy = engine::Instantiate(*doodad);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->layer(), plyfold::GlobalVar::Layers::DoodadLayer());
        auto* collider = copy->GetComponent<engine::SphereCollider>();
        ASSERT_NE(collider, nullptr) << path;
        EXPECT_FLOAT_EQ(collider->radius(), 0.6f);
        EXPECT_NE(copy->GetComponent<plyfold::OnDoodadTap>(), nullptr);
        engine::Destroy(copy);
    }
}
