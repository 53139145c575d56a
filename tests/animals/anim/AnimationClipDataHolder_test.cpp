/*
 * Checks how clip names are read as interaction data and how the holder builds its table from
 * clips. The parsing tests call the static parser with bare strings and need no scene. The table
 * tests put a holder on a game object and fill it either through SetAnimationClips or, when
 * nothing was set, from the controller of the animator beside it.
 */
#include "animals/anim/AnimationClipDataHolder.h"

#include "animals/anim/FixtureClips.h"
#include "engine/anim/Animator.h"
#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using plyfold::AnimationClipDataHolder;
using plyfold::PlyfoldInteractionAnimationClipType;
using plyfold::PlyfoldInteractionAnimationData;
using Type = PlyfoldInteractionAnimationClipType;

TEST(ClipNameParsing, InteractionClipNames) {
    struct Case {
        const char* clip;
        const char* target;
        int action, trigger;
        Type type;
        int clipIndex;
    };
    // The type word and the clip index are optional: without them the result is Start and 1. The
    // type word is matched in any letter case, while the target keeps the case it was written in,
    // as "Eat_A3_T1_End" shows.
    const Case cases[] = {
        {"drink_bowl_a1_t2_end_3", "drink_bowl", 1, 2, Type::End, 3},
        {"drink_bowl_a1_t2", "drink_bowl", 1, 2, Type::Start, 1},
        {"eat_a3_t1", "eat", 3, 1, Type::Start, 1},
        {"eat_a3_t1_start", "eat", 3, 1, Type::Start, 1},
        {"eat_a3_t1_START_2", "eat", 3, 1, Type::Start, 2},
        {"Eat_A3_T1_End", "Eat", 3, 1, Type::End, 1},
        // Whole digit runs: a12 is action 12 and t10 trigger 10, not their last digits.
        {"play_a12_t10", "play", 12, 10, Type::Start, 1},
        {"play_a12_t3_end_14", "play", 12, 3, Type::End, 14},
        // The target is greedy: everything up to the last _a<n>_t<n>.
        {"sit_a1_t1_bench_a2_t0", "sit_a1_t1_bench", 2, 0, Type::Start, 1},
        // A type word that is neither start nor end reads as start instead of failing.
        {"hop_a1_t1_loop", "hop", 1, 1, Type::Start, 1},
        {"hop_a1_t1_loop_4", "hop", 1, 1, Type::Start, 4},
    };
    for (const Case& c : cases) {
        auto parsed = AnimationClipDataHolder::ParseInteraction(c.clip);
        ASSERT_TRUE(parsed.has_value()) << c.clip;
        EXPECT_EQ(parsed->name, c.clip);
        EXPECT_EQ(parsed->targetName, c.target) << c.clip;
        EXPECT_EQ(parsed->actionIndex, c.action) << c.clip;
        EXPECT_EQ(parsed->triggerIndex, c.trigger) << c.clip;
        EXPECT_EQ(parsed->type, c.type) << c.clip;
        EXPECT_EQ(parsed->clipIndex, c.clipIndex) << c.clip;
    }
}

TEST(ClipNameParsing, NamesThatAreNoInteractionClips) {
    engine::LogCapture log;
    // Each near miss breaks one part of the pattern: eat_a3 has no trigger, eat_t1 no action,
    // eat_a_t1 no digits, and the tail _x_y ends in a word where the clip index belongs. In the
    // last name the digits fit the pattern, but 99999999999 is beyond a 32-bit int, so the name is
    // refused rather than wrapped.
    for (const char* name : {"walk", "idle", "poke", "fold", "eat_a3", "eat_t1", "eat_a_t1", "eat_a1_t1_x_y",
                             "eat_a99999999999_t1"}) {
        EXPECT_FALSE(AnimationClipDataHolder::ParseInteraction(name).has_value()) << name;
    }
}

TEST(ClipNameParsing, UnknownTypeWordIsLoggedNotThrown) {
    engine::LogCapture log;
    EXPECT_NO_THROW(AnimationClipDataHolder::ParseInteraction("hop_a1_t1_loop"));
    EXPECT_TRUE(log.Contains("hop_a1_t1_loop"));
}

class ClipTableTest : public testing_support::EngineTest {};

TEST_F(ClipTableTest, TableKeepsClipsByNameWithTheirInteractions) {
    auto* go = engine::GameObject::Create("Animal");
    auto* holder = go->AddComponent<AnimationClipDataHolder>();
    // Three clips go in and two entries come out. The second walk, 9 s long, is dropped with a log
    // message.
    holder->SetAnimationClips(animals_test::MakeClips({{"walk", 1.0f}, {"eat_a3_t1", 1.5f}, {"walk", 9.0f}}));

    ASSERT_EQ(holder->animationData().size(), 2u);
    EXPECT_EQ(holder->GetAnimClipLength("walk"), 1.0f);  // the first clip of a repeated name stays
    EXPECT_EQ(holder->GetAnimClipLength("eat_a3_t1"), 1.5f);
    // A plain clip still gets an entry, with default interaction data, so only a comparison with
    // the default tells it from an interaction clip.
    EXPECT_EQ(holder->Find("walk")->interactionData, PlyfoldInteractionAnimationData{});
    EXPECT_EQ(holder->Find("eat_a3_t1")->interactionData.targetName, "eat");
    // An unknown name throws here, whereas GetAnimDuration of the model handler logs it and
    // returns a minimum duration.
    EXPECT_THROW(holder->GetAnimClipLength("run"), engine::ArgumentException);
    EXPECT_TRUE(log.Contains("Duplicate animation clip walk"));
}

TEST_F(ClipTableTest, WithoutAuthoredClipsTheAnimatorsClipsMakeTheTable) {
    auto clips = animals_test::MakeClips({{"idle", 2.0f}, {"drink_bowl_a1_t2_end_3", 1.0f}});
    auto* go = engine::GameObject::Create("Animal");
    // The object stays inactive until the animator has its controller, so the holder finds the
    // clips there when it wakes.
    go->SetActive(false);
    go->AddComponent<engine::Animator>()->set_controller(animals_test::MakeController(clips));
    auto* holder = go->AddComponent<AnimationClipDataHolder>();
    go->SetActive(true);
    ASSERT_EQ(holder->animationData().size(), 2u);
    // Clips taken from the animator go through the same name parsing as authored ones.
    EXPECT_EQ(holder->Find("drink_bowl_a1_t2_end_3")->interactionData.type, Type::End);
}

}  // namespace
