/*
 * Plays particle and timeline effects through the effects manager and follows their pooled copies
 * from the call to the return. A call takes a copy from the template's pool, places it and starts
 * it; the copy goes back after it stops, at once for a cleared particle effect and after a ten
 * second wait for a timeline. Because copies are reused, several tests play one twice to show that
 * a timer left by an earlier play does not touch the later one. Simulated time is advanced in
 * steps picked to fall just before or just after each expected change.
 */
#include "WorldSceneTestSupport.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/timeline/TimelinePlayer.h"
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
        // The particle system loops, so it would not end by itself and a stop has to come from the
        // requested duration or an explicit call. It does not play on awake, which leaves the
        // start to the effect code. The 0.5 s lifetime decides how long particles linger after
        // emission ends.
        effect = world_test::MakeTemplate("spark", R"({"objects":[{"name":"spark","components":[
            {"type":"engine.ParticleSystem","fields":{"settings":{"main":{"duration":1,"looping":true,"startLifetime":0.5,
              "playOnAwake":false},"emission":{"rateOverTime":20}}}},
            {"type":"plyfold.ParticlePlayer"}]}]})");
        plyfold::WorldContent::Provide("VFX/Particle/spark", effect);
    }
    // Kept by the fixture because pools are looked up by this template object.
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
    // Runs on to 4 s, well after the release, to catch a second stop notice from the same play.
    Seconds(1.0);
    EXPECT_EQ(stops, 1);
}

TEST_F(EffectsTest, AnUnknownOrEmptyEffectPlaysNothing) {
    auto* effects = PlyfoldVFXManager::Instance();
    // A duration of -1 sets no time limit; a later test plays such an effect past 3 s and finds it
    // still running.
    EXPECT_EQ(effects->AddParticleEffect("", glm::vec3(0), -1), nullptr);
    EXPECT_EQ(effects->AddParticleEffect("missing", glm::vec3(0), -1), nullptr);
    // Capturing starts after the two calls above, so the message must come from loading the empty
    // name directly.
    engine::LogCapture logs;
    EXPECT_EQ(effects->LoadEffectTemplate(""), nullptr);
    EXPECT_TRUE(logs.Contains("asset id is null"));
}

TEST_F(EffectsTest, DisablingAnEffectClearsItsParticlesAtOnce) {
    ParticlePlayer* player = PlyfoldVFXManager::Instance()->AddParticleEffect("spark", glm::vec3(0), -1);
    Seconds(0.5);
    auto* system = player->particles.at(0);
    // Particles must exist first, otherwise the zero after disabling would prove nothing. Half a
    // second at 20 per second gives roughly ten.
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
    // Clearing leaves no particles to wait for, so the copy returns well before its 3 s timer,
    // which is the situation this test needs.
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

namespace {

// A timeline effect as content makes it: a paper shown from 0.2 s to 1 s, the play lasting to
// that clip's end.
std::shared_ptr<engine::ObjectTemplate> UnfoldEffect(bool playOnAwake) {
    // Object indices count from 0: the track's target 1 is "paper", and the paper's parent 0 is
    // "unfold". The flag is spliced in as bare JSON text, true or false without quotes.
    return world_test::MakeTemplate("unfold", std::string(R"({"objects":[
        {"name":"unfold","components":[{"type":"engine.TimelinePlayer","fields":{"playOnAwake":)") +
                                                  (playOnAwake ? "true" : "false") + R"(,"tracks":[
          {"type":"Activation","target":{"object":1},"clips":[{"start":0.2,"duration":0.8}]}]}}]},
        {"name":"paper","parent":0}]})");
}

// Reads the paper's own active flag as the first child. It does not depend on whether the parent
// copy is active, so it reflects what the timeline set.
bool PaperShown(engine::GameObject* copy) { return copy->transform().children().at(0)->gameObject()->activeSelf(); }

TEST_F(EffectsTest, ATimelineEffectPlaysOncePerCallAndGoesBackToItsPoolTenSecondsAfterItStops) {
    for (bool playOnAwake : {false, true}) {
        SCOPED_TRACE(playOnAwake ? "plays by itself" : "played by the manager");
        auto unfold = UnfoldEffect(playOnAwake);
        ASSERT_NE(unfold, nullptr);
        // A new template is provided in each pass, so each pass gets a pool of its own and a play
        // count that starts from nothing.
        plyfold::WorldContent::Provide("VFX/Playable/unfold", unfold);
        auto* effects = PlyfoldVFXManager::Instance();
        effects->AddPlayableffect("unfold", glm::vec3(1, 2, 3), -1);
        auto pool = ObjectPoolManager::Instance()->PoolOf(unfold);
        ASSERT_NE(pool, nullptr);
        ASSERT_EQ(pool->CountUsedItems(), 1);
        auto* player = engine::FindObjectOfType<engine::TimelinePlayer>();
        ASSERT_NE(player, nullptr);
        engine::GameObject* copy = player->gameObject();
        EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 3));
        // One play is expected in both passes: a copy that starts on awake must not be started
        // again by the manager, and one that does not must be started by it.
        EXPECT_EQ(player->playCount(), 1);

        Seconds(0.5);
        EXPECT_TRUE(PaperShown(copy));
        Seconds(0.7);  // past its end at 1 s
        EXPECT_FALSE(player->isPlaying());
        EXPECT_FALSE(PaperShown(copy));
        // The clock now stands at 10.7 s. The play ended at 1 s, so its ten second wait runs to 11
        // s and the copy is still in use; the next half second reaches 11.2 s.
        Seconds(9.5);
        EXPECT_EQ(pool->CountUsedItems(), 1) << "what it started gets its time to end";
        Seconds(0.5);
        EXPECT_EQ(pool->CountUsedItems(), 0);

        // The next call takes the same copy out of the pool and plays it from its start, once.
        effects->AddPlayableffect("unfold", glm::vec3(0), -1);
        EXPECT_EQ(pool->CountUsedItems(), 1);
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_EQ(player->playCount(), 2);
        // The paper's clip begins at 0.2 s, so directly after the restart it has to be hidden. A
        // play resumed from its old position would not show this.
        EXPECT_FALSE(PaperShown(copy));
        Seconds(0.5);
        EXPECT_TRUE(PaperShown(copy));
        Seconds(11.0);
        EXPECT_EQ(pool->CountUsedItems(), 0) << "released once more";
        plyfold::WorldContent::Provide("VFX/Playable/unfold", nullptr);
    }
}

TEST_F(EffectsTest, ATimelineEffectWithADurationIsStoppedThenButALaterPlayOfItsCopyIsNot) {
    auto unfold = UnfoldEffect(false);
    plyfold::WorldContent::Provide("VFX/Playable/unfold", unfold);
    auto* effects = PlyfoldVFXManager::Instance();
    effects->AddPlayableffect("unfold", glm::vec3(0), 0.5f);
    auto* player = engine::FindObjectOfType<engine::TimelinePlayer>();
    ASSERT_NE(player, nullptr);
    Seconds(0.4);
    EXPECT_TRUE(player->isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(player->isPlaying()) << "stopped at 0.5 s, before its end";
    // The paper's clip would have lasted until 1 s, so being hidden at 0.6 s shows that stopping
    // also undoes the activation.
    EXPECT_FALSE(PaperShown(player->gameObject()));
    // The wait counts from the stop at 0.5 s and ends at 10.5 s; the clock is at 10.6 s here.
    Seconds(10.0);
    auto pool = ObjectPoolManager::Instance()->PoolOf(unfold);
    EXPECT_EQ(pool->CountUsedItems(), 0);

    // A duration longer than the copy's stay out of the pool: the copy already serves the next
    // call when that timer ends, and the next play runs its whole second.
    effects->AddPlayableffect("unfold", glm::vec3(0), 12.0f);
    // The play ends at 1 s and its copy returns at 11 s, while the 12 s timer still has half a
    // second to go when the next call is made.
    Seconds(11.5);
    ASSERT_EQ(pool->CountUsedItems(), 0);
    effects->AddPlayableffect("unfold", glm::vec3(0), -1);
    // At 0.8 s into the new play the old timer has already run out, 0.3 s earlier. The paper's
    // clip lasts until 1 s, so it must still be visible.
    Seconds(0.8);  // the first call's timer ends meanwhile
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(PaperShown(player->gameObject()));

    effects->AddPlayableffect("missing", glm::vec3(0), -1);
    // The one copy in use belongs to the play still running from the call before.
    EXPECT_EQ(pool->CountUsedItems(), 1) << "an effect that does not load plays nothing";
}

}  // namespace
