/*
 * Drives doodad spawning and tap reactions frame by frame. The fixture parses a one-object
 * template from JSON and holds a disabled GameInitialization whose progress the tests write by
 * hand; that progress and the save's finished tutorials together decide whether a spawner ticks.
 * Spawned objects stay in the spawner's activeList until they are deactivated. Taps enter through
 * SelectionControl and reach OnDoodadTap, which runs the effects found on the same object in
 * order. The last test needs no scene and checks how an object's name is reduced to its
 * template's.
 */
#include "economy/ProgressionTestSupport.h"

#include "app/GameInitialization.h"
#include "app/GameTypeRegistry.h"
#include "app/ObjectPoolManager.h"
#include "camera/SelectionControl.h"
#include "engine/assets/ObjectTemplate.h"
#include "modes/DecorationController.h"
#include "painting/FadeMaterial.h"
#include "world/DoodadFadeOut.h"
#include "world/DoodadReward.h"
#include "world/DoodadSpawner.h"
#include "world/IDoodadOnTapEffect.h"
#include "world/OnDoodadTap.h"
#include "support/TutorialsRegistered.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

using plyfold::DoodadSpawner;

namespace {

// Counts the taps that reach it; the effect chain's stand-in for a real reaction.
class CountingEffect : public engine::Component, public plyfold::IDoodadOnTapEffect {
public:
    int taps = 0;
    std::optional<engine::Task<void>> OnTapped() override {
        ++taps;
        // An empty optional gives the chain no task to wait for, so the next effect runs within
        // the same tap, unlike the fade, which holds the chain back.
        return std::nullopt;
    }
};

class DoodadTest : public progression_test::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        // The scene's initialisation without its steps: the tests write its progress.
        auto* initObject = engine::GameObject::Create("init");
        // The object stays inactive while the component is added and switched off, so activating
        // it later does not set the initialisation going and progress stays where a test puts it.
        initObject->SetActive(false);
        init = initObject->AddComponent<plyfold::GameInitialization>();
        init->set_enabled(false);
        initObject->SetActive(true);
        const std::string json = R"({"objects":[{"name":"doodad_butterfly","components":[
            {"type":"plyfold.OnDoodadTap"},{"type":"plyfold.DoodadDisappear"}]}]})";
        // The span only borrows the bytes of the local json string, which lives until SetUp
        // returns.
        doodad = engine::ObjectTemplate::Parse(
            "doodad_butterfly", std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
        ASSERT_TRUE(doodad);
    }

    // A spawner placing its doodads at its own position, spawning every second.
    DoodadSpawner* MakeSpawner(int max = 3) {
        auto* object = engine::GameObject::Create("spawner");
        // Held inactive until every field is set, so that activation meets the finished interval,
        // cap and template list.
        object->SetActive(false);
        auto* spawner = object->AddComponent<DoodadSpawner>();
        // Cast from a bare 2, so reordering the enum would silently change the placement these
        // tests use.
        spawner->spawnType = static_cast<DoodadSpawner::DoodadSpawnType>(2);
        spawner->interval = 1;
        spawner->max = max;
        spawner->templates.push_back({"doodad_butterfly", doodad});
        object->SetActive(true);
        return spawner;
    }
    // Passing false leaves a condition as it is and does not undo it; a test that needs it unmet
    // again must clear the list or lower the progress itself.
    void Ready(bool initialised, bool tutorialDone) {
        if (tutorialDone) save().tutorialData.finished.Add("EvolveHabitat01");
        if (initialised) init->progress.SetValue(1.0f);
    }
    static size_t Live(const DoodadSpawner& spawner) { return spawner.activeList.size(); }

    plyfold::GameInitialization* init = nullptr;
    std::shared_ptr<engine::ObjectTemplate> doodad;
};

TEST_F(DoodadTest, SpawnsOneIntervalAfterReadyUpToItsCapAndRefillsAFreedSlot) {
    Ready(true, true);
    DoodadSpawner* spawner = MakeSpawner();
    // At sixty frames a second, these 30 frames and the 40 after them straddle the one-second
    // interval: 0.5 s gives no doodad, about 1.17 s gives one.
    Frames(30);
    EXPECT_EQ(Live(*spawner), 0u) << "the first tick is one interval after the start";
    Frames(40);
    EXPECT_EQ(Live(*spawner), 1u);
    // Six more seconds bring about six ticks: two fill the cap of 3, the rest find no free slot.
    Frames(60 * 6);
    ASSERT_EQ(Live(*spawner), 3u) << "ticks at the cap spawn nothing";

    engine::GameObject* first = spawner->activeList.front().get();
    first->SetActive(false);
    EXPECT_EQ(Live(*spawner), 2u) << "a deactivated doodad leaves the list at once";
    // Seventy frames outlast one interval, so a tick falls among them wherever the previous one
    // was.
    Frames(70);
    ASSERT_EQ(Live(*spawner), 3u) << "the next tick refills the slot";
    EXPECT_EQ(spawner->activeList.back().get(), first) << "the pool hands the same copy out again";

    // The first spawn's watch is spent: deactivating the reused copy drops it once, not twice.
    first->SetActive(false);
    EXPECT_EQ(Live(*spawner), 2u);
    // The count alone would also hold if a standing doodad had been dropped in place of the hidden
    // one.
    for (const auto& live : spawner->activeList) EXPECT_TRUE(live && live->activeSelf());
}

TEST_F(DoodadTest, NothingSpawnsBeforeTheSceneIsUpAndTheFirstEvolutionIsDone) {
    testing_support::RegisterEveryTutorial();
    struct Case {
        const char* why;
        bool initialised;
        bool tutorialDone;
    } cases[] = {
        {"the scene is still initialising", false, true},
        {"the first evolution's tutorial is not done", true, false},
        {"neither", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one save and one init object, so what the previous case completed is
        // taken back first. Progress drops to 0.5 because the case before left it at 1.
        save().tutorialData.finished.Clear();
        init->progress.SetValue(0.5f);
        Ready(c.initialised, c.tutorialDone);
        DoodadSpawner* spawner = MakeSpawner();
        Frames(60 * 5);
        EXPECT_EQ(Live(*spawner), 0u);
        // Tells a spawner that has not begun counting from one that ticks and is refused each
        // time.
        EXPECT_FALSE(spawner->ticking());
        // Whatever was missing comes now; the first spawn follows one interval later.
        Ready(true, !c.tutorialDone);
        // No frame has passed since the change, so the spawner reacts to the change itself. Its
        // interval starts here and not at creation: 30 frames on there is still nothing, although
        // 330 have gone by.
        EXPECT_TRUE(spawner->ticking());
        Frames(30);
        EXPECT_EQ(Live(*spawner), 0u);
        Frames(40);
        EXPECT_EQ(Live(*spawner), 1u);
        // Each case makes its own spawner; the old one would otherwise go on spawning beside the
        // next.
        engine::DestroyImmediate(spawner->gameObject());
    }
}

TEST_F(DoodadTest, ASpawnWithoutTemplatesNeverTicks) {
    Ready(true, true);
    DoodadSpawner* spawner = MakeSpawner();
    spawner->templates.clear();
    Frames(60 * 3);
    EXPECT_FALSE(spawner->ticking());
    // A direct call gets null as well, not a pick from an empty list.
    EXPECT_EQ(spawner->Spawn(), nullptr);
}

TEST_F(DoodadTest, ASpawnReactsToOneTapAndIgnoresTapsDuringDecoration) {
    auto* object = engine::GameObject::Create("doodad_fish");
    auto* tap = object->AddComponent<plyfold::OnDoodadTap>();
    auto* first = object->AddComponent<CountingEffect>();
    auto* second = object->AddComponent<CountingEffect>();
    plyfold::SelectionControl::Instance();
    Frame();
    // The effects are gathered by the end of the first frame, so both had to be on the object
    // before it.
    ASSERT_EQ(tap->doodadEffects.size(), 2u);

    plyfold::DecorationController::Instance()->StartDecoration();
    plyfold::SelectionControl::SelectSceneObject(object);
    EXPECT_EQ(first->taps, 0) << "decoration mode swallows the tap";
    // The swallowed tap must not use up the spawn's one reaction: the first tap on the object
    // after this still counts.
    plyfold::DecorationController::Instance()->EndDecoration();

    plyfold::SelectionControl::SelectSceneObject(engine::GameObject::Create("other"));
    EXPECT_EQ(first->taps, 0) << "a tap on another object";

    plyfold::SelectionControl::SelectSceneObject(object);
    plyfold::SelectionControl::SelectSceneObject(object);
    EXPECT_EQ(first->taps, 1) << "the second tap on one spawn is ignored";
    EXPECT_EQ(second->taps, 1) << "every effect runs, in order";

    tap->Setup();  // spawned again
    plyfold::SelectionControl::SelectSceneObject(object);
    EXPECT_EQ(first->taps, 2);
}

TEST_F(DoodadTest, AFadeOutHoldsTheNextEffectBackUntilTheDoodadIsGone) {
    Ready(true, true);
    const std::string json = R"({"objects":[{"name":"doodad_fish","components":[
        {"type":"plyfold.OnDoodadTap"},{"type":"plyfold.FadeMaterial","fields":{"duration":0.5}},
        {"type":"plyfold.DoodadFadeOut"}]}]})";
    auto fish = engine::ObjectTemplate::Parse(
        "doodad_fish", std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
    ASSERT_TRUE(fish);
    // One slot, so the spawner's own ticks stay out of the way while this doodad lives.
    DoodadSpawner* spawner = MakeSpawner(1);
    spawner->templates = {{"doodad_fish", fish}};
    plyfold::SelectionControl::Instance();
    engine::GameObject* object = spawner->Spawn();
    ASSERT_TRUE(object);
    // Added before the first frame, when the effects are gathered, and after the template's own
    // components, which puts it behind DoodadFadeOut in the chain.
    auto* after = object->AddComponent<CountingEffect>();
    Frame();
    auto* fadeOut = object->GetComponent<plyfold::DoodadFadeOut>();
    ASSERT_TRUE(fadeOut && fadeOut->fadeMaterial) << "the fade is found on the same object";

    plyfold::SelectionControl::SelectSceneObject(object);
    // A quarter of a second into a fade of half a second; the 30 frames further down carry it past
    // the end.
    Frames(15);
    EXPECT_TRUE(fadeOut->fadeMaterial->fadingStarted);
    EXPECT_TRUE(object->activeSelf()) << "half way through the fade the doodad is still there";
    EXPECT_EQ(after->taps, 0) << "the next effect waits for the fade";
    EXPECT_EQ(Live(*spawner), 1u);
    // Only 46 frames will have passed since the spawner was made, short of its first tick at 60,
    // so the freed slot is still empty when it is counted.
    Frames(30);
    EXPECT_FALSE(object->activeSelf()) << "the fade hides the doodad at its end";
    EXPECT_EQ(Live(*spawner), 0u) << "which frees its slot";
    EXPECT_EQ(after->taps, 1) << "and lets the next effect run";
}

TEST(DoodadRewardTest, TheAnalyticsIdIsTheTemplateName) {
    struct Case {
        const char* name;
        const char* id;
    } cases[] = {
        {"doodad_butterfly", "doodad_butterfly"},
        {"doodad_butterfly(Clone)", "doodad_butterfly"},
        {"doodad_butterfly(Clone)(Clone)", "doodad_butterfly"},
        {"(Clone)doodad(Clone)_fish", "doodad_fish"},
    };
    // The marker is cut out wherever it stands and however often, not just at the end: the last
    // case loses one at the front and one in the middle.
    for (const Case& c : cases) EXPECT_EQ(plyfold::DoodadReward::TemplateName(c.name), c.id) << c.name;
}

}  // namespace

