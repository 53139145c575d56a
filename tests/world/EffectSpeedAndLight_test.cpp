// The two small scene components of effects and light: an effect's play rate held every frame
// (also against a definition read again or a pooled copy reset), and the sun's per-layer shadow
// cull distances given at creation, as the shipped content sets them.
#include "app/GameTypeRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/BuildPaths.h"
#include "support/EngineFixture.h"
#include "world/LightSetup.h"
#include "world/VfxSpeed.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using plyfold::LightSetup;
using plyfold::VfxSpeed;

class EffectSpeedAndLight : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        previousContent_ = engine::Platform::ContentPath();
        engine::Platform::SetContentPath(testing_support::BuildPaths::ContentDir());
    }
    void TearDown() override {
        engine::Platform::SetContentPath(previousContent_);
        EngineTest::TearDown();
    }
    std::filesystem::path previousContent_;
};

TEST_F(EffectSpeedAndLight, AnEffectRunsAtItsPlayRateFromTheFrameItIsSet) {
    auto* go = engine::GameObject::Create("Effect");
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->main().duration = 10;
    system->main().looping = true;
    auto* speed = go->AddComponent<VfxSpeed>();
    speed->playRate = 0.5f;
    system->Play();
    Frames(60);
    EXPECT_FLOAT_EQ(system->main().simulationSpeed, 0.5f);
    EXPECT_NEAR(system->time(), 0.5f, 0.02f) << "a second of the world is half a second of the effect";

    // A rate changed, or a definition read again over it, is the scene's rate by the next step.
    const float before = system->time();
    speed->playRate = 2.0f;
    system->main().simulationSpeed = 1.0f;
    Frames(30);
    EXPECT_NEAR(system->time() - before, 1.0f, 0.02f);
}

TEST_F(EffectSpeedAndLight, TheLightGetsTheLayerDistancesAtCreation) {
    struct Case {
        const char* name;
        std::vector<float> authored;
        float layer10, layer31;
    };
    const Case cases[] = {
        {"every layer", std::vector<float>(32, 25.0f), 25, 25},
        // Content with fewer entries leaves the rest to the pipeline; extra entries are dropped.
        {"short", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40}, 40, 0},
        {"long", std::vector<float>(40, 7.0f), 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = engine::GameObject::Create("Sun");
        go->SetActive(false);
        auto* light = go->AddComponent<engine::Light>();
        go->AddComponent<LightSetup>()->layerShadowCullDistances = c.authored;
        EXPECT_EQ(light->layerShadowCullDistances()[10], 0.0f) << "nothing before creation";
        go->SetActive(true);
        EXPECT_EQ(light->layerShadowCullDistances()[10], c.layer10);
        EXPECT_EQ(light->layerShadowCullDistances()[31], c.layer31);
        engine::DestroyImmediate(go);
    }

    LightSetup setup;
    setup.defaultCullDistance = 55;
    setup.SetAllToDefault();
    EXPECT_EQ(setup.layerShadowCullDistances, std::vector<float>(32, 55.0f));
}

TEST_F(EffectSpeedAndLight, TheShippedSnowDriftsSlowerThanAuthored) {
    auto snow = engine::Resources::Load<engine::ObjectTemplate>("Particles/SnowEffect");
    ASSERT_NE(snow, nullptr);
    engine::GameObject* copy = engine::Instantiate(*snow);
    ASSERT_NE(copy, nullptr);
    // On the flakes, below the snow's effect.
    auto* speed = copy->GetComponentInChildren<VfxSpeed>();
    ASSERT_NE(speed, nullptr);
    Frame();
    EXPECT_FLOAT_EQ(speed->gameObject()->GetComponent<engine::ParticleSystem>()->main().simulationSpeed, speed->playRate);
    EXPECT_LT(speed->playRate, 1.0f);
}

}  // namespace
