#include "WorldSceneTestSupport.h"

#include "engine/particles/ParticleSystem.h"
#include "world/ParticlePlayer.h"
#include "world/PlyfoldVFXManager.h"

#include <gtest/gtest.h>

using plyfold::ObjectPoolManager;
using plyfold::ParticlePlayer;
using plyfold::PlyfoldVFXManager;

namespace {

class EffectsTest : public world_test::WorldSceneTest {
protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        effect = world_test::MakeTemplate("spark", R"({"objects":[{"name":"spark","components":[
            {"type":"engine.ParticleSystem","fields":{"settings":{"main":{"duration":1,"looping":true,"startLifetime":0.5,
              "playOnAwake":false},"emission":{"rateOverTime":20}}}},
            {"type":"plyfold.ParticlePlayer"}]}]})");
        plyfold::WorldContent::Provide("VFX/Particle/spark", effect);
    }
    std::shared_ptr<engine::ObjectTemplate> effect;
};

TEST_F(EffectsTest, AnEffectWithADurationStopsEmittingAndGoesBackToThePoolOnce) {
    auto* effects = PlyfoldVFXManager::Instance();
    ParticlePlayer* player = effects->AddParticleEffect("spark", glm::vec3(1, 2, 3), 2.0f);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform().position(), glm::vec3(1, 2, 3));
    int stops = 0;
    player->ParticleSystemStopped.Add([&] { ++stops; });
    Seconds(1.5);
    EXPECT_EQ(ObjectPoolManager::Instance()->PoolOf(effect)->CountUsedItems(), 1);
    Seconds(1.5);  // emission ends at 2 s, the last particles live 0.5 s more
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(ObjectPoolManager::Instance()->PoolOf(effect)->CountUsedItems(), 0);
    Seconds(1.0);
    EXPECT_EQ(stops, 1);
}

TEST_F(EffectsTest, AnUnknownOrEmptyEffectPlaysNothing) {
    auto* effects = PlyfoldVFXManager::Instance();
    EXPECT_EQ(effects->AddParticleEffect("", glm::vec3(0), -1), nullptr);
    EXPECT_EQ(effects->AddParticleEffect("missing", glm::vec3(0), -1), nullptr);
    engine::LogCapture logs;
    EXPECT_EQ(effects->LoadEffectTemplate(""), nullptr);
    EXPECT_TRUE(logs.Contains("asset id is null"));
}

TEST_F(EffectsTest, DisablingAnEffectClearsItsParticlesAtOnce) {
    ParticlePlayer* player = PlyfoldVFXManager::Instance()->AddParticleEffect("spark", glm::vec3(0), -1);
    Seconds(0.5);
    auto* system = player->particles.at(0);
    EXPECT_GT(system->particleCount(), 0);
    player->gameObject()->SetActive(false);
    EXPECT_EQ(system->particleCount(), 0);
}

}  // namespace

namespace {

// A short effect's copy goes back to the pool and serves a longer one: the first play's timer
// must not cut the second play short.
TEST_F(EffectsTest, AnEarlierPlaysTimerLeavesTheNextPlayOfThePooledCopyAlone) {
    auto* effects = PlyfoldVFXManager::Instance();
    ParticlePlayer* first = effects->AddParticleEffect("spark", glm::vec3(0), 3.0f);
    first->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
    Seconds(0.5);
    ASSERT_EQ(ObjectPoolManager::Instance()->PoolOf(effect)->CountUsedItems(), 0);
    ParticlePlayer* second = effects->AddParticleEffect("spark", glm::vec3(0), -1);
    ASSERT_EQ(second, first);  // the same pooled copy
    Seconds(3.0);              // past the first play's 3 s
    EXPECT_FALSE(second->stopped);
    EXPECT_EQ(ObjectPoolManager::Instance()->PoolOf(effect)->CountUsedItems(), 1);
}

}  // namespace
