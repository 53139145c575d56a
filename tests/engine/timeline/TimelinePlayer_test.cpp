#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/timeline/TimelineTypes.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

using engine::GameObject;
using engine::TimelinePlayer;

namespace {

// An effect in its content form: a paper shown from 0.5 s to 1.5 s, sparks emitted from 1 s to
// 2 s and the model's "spin" from 2 s, over a play of 3 s.
constexpr const char* kEffect = R"({"objects":[
  {"name":"Effect","components":[{"type":"engine.TimelinePlayer","fields":{"duration":3,"tracks":[
    {"type":"Activation","target":{"object":1},"clips":[{"start":0.5,"duration":1}]},
    {"type":"Particles","target":{"object":2},"clips":[{"start":1,"duration":1}]},
    {"type":"Animation","target":{"object":3},"clips":[{"start":2,"duration":1,"clip":"spin"}]}]}}]},
  {"name":"Paper","parent":0,"components":[]},
  {"name":"Sparks","parent":0,"components":[{"type":"engine.ParticleSystem","fields":{"settings":{
    "main":{"duration":1,"looping":true,"startLifetime":0.5,"playOnAwake":false},"emission":{"rateOverTime":40}}}}]},
  {"name":"Model","parent":0,"components":[]}
]})";

// The effect with its player's `"duration":3` replaced by other fields.
std::string EffectWith(const std::string& playerFields) {
    std::string json = kEffect;
    json.replace(json.find("\"duration\":3"), 12, playerFields);
    return json;
}

class TimelinePlayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ParticleTypes::Register();
        engine::TimelineTypes::Register();
    }

    // A copy of the effect, the model's animator given an "idle" and a "spin" state.
    TimelinePlayer* Make(const std::string& json = kEffect) {
        auto effect = engine::ObjectTemplate::Parse(
            "effect", std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
        if (!effect) return nullptr;
        root = engine::Instantiate(*effect);
        auto controller = std::make_shared<engine::AnimatorController>("model");
        for (const char* name : {"idle", "spin"}) {
            auto clip = std::make_shared<engine::AnimationClip>(name);
            clip->set_length(1.0f);
            controller->AddClip(clip);
        }
        controller->AddMissingClipStates();
        controller->set_defaultState("idle");
        if (GameObject* model = Child("Model")) model->AddComponent<engine::Animator>()->set_controller(controller);
        return root->GetComponent<TimelinePlayer>();
    }
    GameObject* Child(const std::string& name) const {
        for (auto* child : root->transform().children())
            if (child->gameObject()->name() == name) return child->gameObject();
        return nullptr;
    }
    bool PaperShown() const { return Child("Paper")->activeSelf(); }
    bool Sparking() const { return Child("Sparks")->GetComponent<engine::ParticleSystem>()->isEmitting(); }
    std::string ModelState() const {
        return Child("Model")->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name;
    }

    GameObject* root = nullptr;
};

TEST_F(TimelinePlayerTest, EachTrackActsOverItsClipsAndThePlayStopsOnceAtItsEnd) {
    TimelinePlayer* player = Make();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->tracks.size(), 3u) << "the content form reads";
    EXPECT_FLOAT_EQ(player->Duration(), 3.0f);
    int stops = 0;
    player->stopped.Add([&] { ++stops; });
    player->Play();
    EXPECT_FALSE(PaperShown()) << "outside its clip from the start";

    // Sparks stop emitting at 2 s; those alive then finish their half second of life.
    struct Sample {
        double at;
        bool paper, sparks, sparksAlive;
        const char* state;
        bool playing;
    } samples[] = {
        {0.3, false, false, false, "idle", true}, {0.7, true, false, false, "idle", true},
        {1.2, true, true, true, "idle", true},    {1.7, false, true, true, "idle", true},
        {2.3, false, false, true, "spin", true},  {3.2, false, false, false, "spin", false},
    };
    double now = 0;
    for (const Sample& s : samples) {
        for (; now < s.at - 1e-9; now += 0.1) Frame(0.1);
        EXPECT_EQ(PaperShown(), s.paper) << s.at;
        EXPECT_EQ(Sparking(), s.sparks) << s.at;
        EXPECT_EQ(Child("Sparks")->GetComponent<engine::ParticleSystem>()->particleCount() > 0, s.sparksAlive) << s.at;
        EXPECT_EQ(ModelState(), s.state) << s.at;
        EXPECT_EQ(player->isPlaying(), s.playing) << s.at;
    }
    EXPECT_EQ(stops, 1);
    Frames(30, 0.1);
    EXPECT_EQ(stops, 1);
}

// A pooled copy is switched off when it goes back and on when it comes out again: each time it
// plays by itself from the start, as authored, whatever the earlier play left.
TEST_F(TimelinePlayerTest, ACopyPlayedAgainStartsOverAsAuthored) {
    TimelinePlayer* player = Make(EffectWith(R"("duration":3,"playOnAwake":true)"));
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isPlaying()) << "it plays when it is made";
    int stops = 0;
    player->stopped.Add([&] { ++stops; });
    Frames(12, 0.1);  // 1.2 s: the paper shows and the sparks fly
    ASSERT_TRUE(PaperShown() && Sparking());

    root->SetActive(false);  // back to the pool, mid-play
    EXPECT_EQ(stops, 1) << "switching it off stops the play";
    EXPECT_FALSE(PaperShown());
    EXPECT_FALSE(Sparking());

    root->SetActive(true);  // out of the pool again
    EXPECT_EQ(player->playCount(), 2);
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    EXPECT_FALSE(PaperShown());
    EXPECT_EQ(Child("Sparks")->GetComponent<engine::ParticleSystem>()->particleCount(), 0) << "no sparks of the first play";
    Frames(7, 0.1);
    EXPECT_TRUE(PaperShown());
    Frames(25, 0.1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(ModelState(), "spin");
    EXPECT_EQ(stops, 2);
}

TEST_F(TimelinePlayerTest, ALoopingPlayRunsEveryClipOnEachLapUntilStopped) {
    TimelinePlayer* player = Make(EffectWith(R"("duration":2,"wrapMode":"Loop")"));
    ASSERT_NE(player, nullptr);
    player->Play();
    int shown = 0;
    bool was = false;
    for (int i = 0; i < 60; ++i) {  // 6 s: three laps
        Frame(0.1);
        if (PaperShown() && !was) ++shown;
        was = PaperShown();
    }
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(ModelState(), "idle") << "the spin at 2 s lies beyond the 2 s lap";
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(PaperShown());
}

}  // namespace
