/*
 * Plays out interactions between animals and at a facility, from the offer to the clips and the
 * way back to Idle or Wander. Config rows say which kinds a shared action needs; the manager
 * offers a row when enough idle partners are listed, and CallParticipators binds the animals to
 * the starter and sends them walking. An animal then plays its part once everyone is there, or
 * gives up after five seconds. The config and the manager are singletons shared by the tests, so
 * the fixture resets or destroys them around each one. The last test checks the weighted choice of
 * a target on its own.
 */
#include "animals/behaviour/AnimalRig.h"
#include "animals/behaviour/PlyfoldFindTargetAction.h"
#include "animals/config/InteractionConfig.h"
#include "animals/interaction/PlyfoldInteractableAnimal.h"
#include "animals/interaction/PlyfoldInteractableFacility.h"
#include "animals/interaction/PlyfoldInteractableManager.h"
#include "animals/interaction/PlyfoldInteractableUser.h"
#include "data/config/ConfigTestSupport.h"
#include "data/config/GameConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/RandomUtil.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using animals_test::AnimalParts;
using plyfold::PlyfoldInteractableManager;
using TargetType = plyfold::PlyfoldFindTargetAction::TargetType;

// Foxes and hares that play together, a mole that plays with nobody, and a bowl foxes drink from.
class InteractionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Reset before the tables are written, so the rows of an earlier test are not used in this
        // one.
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::RandomUtil::SetSeed(11);
        content_.WriteTable("PlyfoldAnimalConfig", R"({"data":[
            {"name":"fox","id":"fox","visualId":"fox_v"},{"name":"hare","id":"hare","visualId":"hare_v"},
            {"name":"mole","id":"mole","visualId":"mole_v"}]})");
        // An animal finds its rows in steps: configId "fox" leads to visual fox_v, whose
        // interactionId "fox" is the name used in the participators. The mole's visual has no
        // interactionId, so it ends there.
        content_.WriteTable("PlyfoldAnimalVisualConfig", R"({"data":[
            {"name":"fox_v","id":"fox_v","interactionId":"fox"},{"name":"hare_v","id":"hare_v","interactionId":"hare"},
            {"name":"mole_v","id":"mole_v"}]})");
        // The keys "0" and "1" are the slots, with slot 0 for the starter. The animals below have
        // clips for actionIndex 1 only, so duo can be played to its end and mix serves for offers
        // and gathering.
        content_.WriteTable("InteractionConfig", R"({"data":[
            {"name":"duo","id":"duo","interactionId":"duo","actionIndex":1,"participators":{"0":"fox","1":"fox"}},
            {"name":"mix","id":"mix","interactionId":"mix","actionIndex":2,"participators":{"0":"fox","1":"hare"}}]})");
        content_.WriteTable("InteractableConfig", R"({"data":[{"name":"bowl","id":"bowl","plyfold":["fox"]}]})");
        ASSERT_GE(animals_test::LoadGround(engine().navigation()), 0);
    }
    void TearDown() override {
        // The vectors passed to Track are locals of the test body and are gone by now, so the
        // subscriptions must end before the tear-down can push another state into them.
        subs_.Dispose();
        // Exists is asked first so that a test which made no manager does not fetch one merely to
        // destroy it.
        if (PlyfoldInteractableManager::Exists()) PlyfoldInteractableManager::Instance()->Destroy();
        EngineTest::TearDown();
        plyfold::GameConfigManager::ResetInstanceForTests();
    }

    AnimalParts Animal(const std::string& name, const std::string& kind, const glm::vec3& at) {
        AnimalParts a = animals_test::MakeAnimal(
            name, at,
            animals_test::AnimalClips({{"fox_a1_t0", 1.0f},
                                       {"fox_a1_t0_end", 1.0f},
                                       {"fox_a1_t1", 1.0f},
                                       {"fox_a1_t1_end", 1.0f},
                                       {"bowl_a1_t1", 1.0f},
                                       {"bowl_a1_t1_end", 1.0f}}));
        // The number in the name matches the interactableTriggerIndex of the partner in slot 1.
        // The spot is set off by one unit so that the partner stands beside the starter.
        auto* trigger = engine::GameObject::Create("trigger1");
        trigger->transform().SetParent(&a.root->transform(), false);
        trigger->transform().set_localPosition({1, 0, 0});
        // Needed before Initialize, which uses it to decide whether the animal gets its
        // interactable parts.
        a.behaviour->configId = kind;
        a.behaviour->behaviourData.boredness = -1000;  // bored only when a test says so
        a.behaviour->Initialize();
        // Set again because Initialize draws a starting boredness of its own; the value set before
        // it does not survive.
        a.behaviour->behaviourData.boredness = -1000;
        return a;
    }
    plyfold::PlyfoldInteractableFacility* Bowl(const glm::vec3& at) {
        auto* go = engine::GameObject::Create("Bowl");
        // Kept inactive until configId is set, so the facility does not come to life without its
        // config row.
        go->SetActive(false);
        go->transform().set_position(at);
        auto* trigger = engine::GameObject::Create("trigger1");
        trigger->transform().SetParent(&go->transform(), false);
        auto* bowl = go->AddComponent<plyfold::PlyfoldInteractableFacility>();
        bowl->configId = "bowl";
        go->SetActive(true);
        return bowl;
    }
    // Keeps a reference to the vector, so the vector must stay alive for as long as states can
    // still change.
    void Track(AnimalParts& a, std::vector<std::string>& into) {
        subs_.Add(a.behaviour->controller->state.Subscribe([&into](const std::string& s) { into.push_back(s); }));
    }
    PlyfoldInteractableManager& Manager() { return *PlyfoldInteractableManager::Instance(); }
    const plyfold::InteractionConfig* Row(const std::string& id) {
        return plyfold::GameConfigManager::Instance().interactionConfig[id];
    }
    static bool Has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    // The summed steps of 0.05 carry rounding errors and may add one frame, so the callers keep
    // well clear of exact limits.
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) Frame(0.05);
    }

    config_test::ContentFolder content_;
    engine::rx::CompositeDisposable subs_;
};

TEST_F(InteractionTest, IdleAnimalsAreAvailableOnceAndNotWhileHidden) {
    AnimalParts a = Animal("Fox", "fox", {0, 0, 0});
    EXPECT_EQ(Manager().AvailableCount("fox"), 1);
    // Reused from the pool: initialised again, still listed once.
    a.behaviour->Initialize();
    a.behaviour->Initialize();
    EXPECT_EQ(Manager().AvailableCount("fox"), 1);
    a.root->SetActive(false);
    EXPECT_EQ(Manager().AvailableCount("fox"), 0) << "a hidden animal is nobody's partner";
    a.root->SetActive(true);
    EXPECT_EQ(Manager().AvailableCount("fox"), 1);
    a.behaviour->controller->fsm->ForceTransition("WanderRest", "Debug");
    // Leaving Idle takes the animal off the list within the transition itself, with no frame
    // needed; the return to Idle below lists it again in the same way.
    EXPECT_EQ(Manager().AvailableCount("fox"), 0);
    a.behaviour->controller->fsm->ForceTransition("Idle", "PlayerTap");
    EXPECT_EQ(Manager().AvailableCount("fox"), 1);
}

TEST_F(InteractionTest, TwoSlotRowIsOfferedOnlyWithTwoIdlePartners) {
    AnimalParts a = Animal("FoxA", "fox", {0, 0, 0});
    Animal("FoxB", "fox", {3, 0, 0});
    AnimalParts c = Animal("FoxC", "fox", {-3, 0, 0});
    AnimalParts h = Animal("Hare", "hare", {0, 0, 3});
    a.behaviour->controller->fsm->ForceTransition("FindTarget", "Debug");  // A asks, not idle itself
    c.behaviour->controller->fsm->ForceTransition("WanderRest", "Debug");

    auto rows = Manager().GetAvailableAnimalInteraction(a.behaviour->interactableUser.get());
    ASSERT_TRUE(rows.has_value());
    // One idle fox: the fox-and-hare row only.
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0]->id, "mix");

    c.behaviour->controller->fsm->ForceTransition("Idle", "PlayerTap");
    rows = Manager().GetAvailableAnimalInteraction(a.behaviour->interactableUser.get());
    // With FoxB and FoxC idle, both slots of duo can be filled, and the rows come in the order of
    // the table.
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0]->id, "duo");

    h.behaviour->controller->fsm->ForceTransition("WanderRest", "Debug");
    rows = Manager().GetAvailableAnimalInteraction(a.behaviour->interactableUser.get());
    // Without an idle hare the second slot of mix has no candidate, while duo is not affected.
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0]->id, "duo");
}

TEST_F(InteractionTest, KindThatTakesNoSlotIsLoggedAndOfferedNothing) {
    AnimalParts m = Animal("Mole", "mole", {0, 0, 0});
    EXPECT_FALSE(m.behaviour->interactableUser) << "no interaction id: no interactable parts";
    // Added by hand because Initialize gave the mole none, so that the manager can be asked at
    // all.
    auto* user = m.root->AddComponent<plyfold::PlyfoldInteractableUser>();
    user->configId = "mole";
    // No value means that the kind appears in no row, which is different from an empty list, where
    // rows may exist but cannot be filled now.
    EXPECT_FALSE(Manager().GetAvailableAnimalInteraction(user).has_value());
    EXPECT_TRUE(log.Contains("interaction not found for [Mole] interaction id: mole"));
}

TEST_F(InteractionTest, GatheringTakesEachAnimalForOneSlotOnly) {
    Animal("FoxA", "fox", {0, 0, 0});
    AnimalParts h = Animal("Hare", "hare", {0, 0, 3});
    AnimalParts h2 = Animal("Hare2", "hare", {0, 0, -3});
    // Started by a hare: it takes slot 0 although the slot names foxes; the other hare takes
    // slot 1 and the idle fox, needed for the offer, takes no part.
    h.behaviour->controller->fsm->ForceTransition("FindTarget", "Debug");
    // Called directly with a chosen row, so what is tested is the gathering and not the offer.
    Manager().CallParticipators(h.behaviour, *Row("mix"));
    const auto& list = h.behaviour->behaviourData.interactionParticipators;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), h.behaviour);
    EXPECT_EQ(list[1].get(), h2.behaviour);
    EXPECT_EQ(h.state(), "WalkingToTarget");
    // The partner is sent off within the same call as the starter; no frame has passed yet.
    EXPECT_EQ(list[1]->controller->state.Value(), "WalkingToTarget");
    // The position in the list is also the slot: the second animal gets trigger 1, and the action
    // index 2 comes from the row.
    EXPECT_EQ(list[1]->behaviourData.interactableTriggerIndex, 1);
    EXPECT_EQ(list[1]->behaviourData.interactableActionIndex, 2);
    // Partners walk to the starter's interactable part, so the starter serves as the meeting
    // point.
    EXPECT_EQ(list[1]->behaviourData.interactableTarget.get(), h.behaviour->interactableAnimal.get());
    // One place for each slot of the row, the starter's own included.
    EXPECT_EQ(h.behaviour->interactableAnimal->count, 2);
}

TEST_F(InteractionTest, PartnersPlayTheirMatchedClipsTogetherThenWander) {
    AnimalParts a = Animal("FoxA", "fox", {0, 0, 0});
    AnimalParts b = Animal("FoxB", "fox", {2.5f, 0, 0});
    std::vector<std::string> as, bs;
    Track(a, as);
    Track(b, bs);
    bool ready = false;
    subs_.Add(a.behaviour->interactableAnimal->state.Subscribe(
        [&](plyfold::PlyfoldInteractableState s) { ready = ready || s == plyfold::PlyfoldInteractableState::Ready; }));
    a.behaviour->controller->fsm->ForceTransition("FindTarget", "Debug");
    Manager().CallParticipators(a.behaviour, *Row("duo"));
    RunFor(8);
    EXPECT_TRUE(ready);
    for (auto* states : {&as, &bs}) {
        auto interact = std::find(states->begin(), states->end(), "InteractWithTarget");
        ASSERT_NE(interact, states->end());
        ASSERT_NE(interact + 1, states->end());
        // Giving up leads to Idle, so Wander as the very next state shows that the clips were
        // played to the end.
        EXPECT_EQ(*(interact + 1), "Wander") << "ended by the interaction, not by giving up";
    }
}

TEST_F(InteractionTest, LoneStarterGivesUpAfterFiveSecondsAndResetsEveryone) {
    AnimalParts a = Animal("FoxA", "fox", {0, 0, 0});
    AnimalParts b = Animal("FoxB", "fox", {6, 0, 0});
    b.movement->set_visible(false);  // never arrives
    std::vector<std::string> as;
    Track(a, as);
    a.behaviour->controller->fsm->ForceTransition("FindTarget", "Debug");
    Manager().CallParticipators(a.behaviour, *Row("duo"));
    // The starter is at its own meeting point and begins to wait within this first second. Its
    // five seconds therefore run out between 5 and 6 s: the check at 4.5 s comes before that, the
    // one at 6 s after it.
    RunFor(1);
    ASSERT_EQ(a.state(), "InteractWithTarget");
    RunFor(3.5);
    EXPECT_EQ(a.state(), "InteractWithTarget") << "still waiting";
    RunFor(1.5);
    EXPECT_EQ(a.state(), "Idle");
    // The partner is still on its way and has no wait of its own, so its return to Idle must come
    // from the starter giving up.
    EXPECT_EQ(b.state(), "Idle");
    EXPECT_FALSE(b.behaviour->behaviourData.interactableTarget);
    // -1 stands for no slot; it is cleared together with the target so that no half of the old
    // binding remains.
    EXPECT_EQ(b.behaviour->behaviourData.interactableTriggerIndex, -1);
    // A freed place may be removed from the list or stay in it as an empty reference, and both
    // count as free.
    EXPECT_TRUE(a.behaviour->interactableAnimal->users.empty() ||
                std::none_of(a.behaviour->interactableAnimal->users.begin(),
                             a.behaviour->interactableAnimal->users.end(), [](const auto& u) { return bool(u); }));
}

TEST_F(InteractionTest, ParticipantWaitingAloneLeavesItsStayToo) {
    AnimalParts a = Animal("FoxA", "fox", {0, 0, 0});
    AnimalParts b = Animal("FoxB", "fox", {1, 0, 0});
    // The starter stands in its interaction (stored, not entered), so B may join; it never fills.
    a.behaviour->interactableAnimal->count = 2;
    // Because A's action is not entered, no wait of A is running, and what brings B back can only
    // be B's own.
    a.behaviour->controller->state.SetValue("InteractWithTarget");
    // Fills in by hand what CallParticipators would have set for slot 1 and action 1.
    auto& data = b.behaviour->behaviourData;
    data.interactableTarget = a.behaviour->interactableAnimal.get();
    data.interactableTriggerIndex = 1;
    data.interactableActionIndex = 1;
    b.behaviour->controller->fsm->ForceTransition("InteractWithTarget", "Debug");
    RunFor(2);
    EXPECT_EQ(b.state(), "InteractWithTarget");
    // Six seconds in total, past the five an animal waits for the others.
    RunFor(4);
    EXPECT_EQ(b.state(), "Idle") << "its own participants list is empty, yet it must not stay";
    EXPECT_FALSE(b.behaviour->behaviourData.interactableTarget);
}

TEST_F(InteractionTest, ParticipantArrivingBeforeTheStarterWandersOff) {
    AnimalParts a = Animal("FoxA", "fox", {0, 0, 0});
    AnimalParts b = Animal("FoxB", "fox", {1, 0, 0});
    auto& data = b.behaviour->behaviourData;
    data.interactableTarget = a.behaviour->interactableAnimal.get();
    data.interactableTriggerIndex = 1;
    // Unlike in the test above, the starter is still in Idle here, so there is nothing for B to
    // join.
    b.behaviour->controller->fsm->ForceTransition("InteractWithTarget", "Debug");
    Frame();
    // One frame is enough: B does not sit out the five-second wait, since it leaves on entry.
    EXPECT_EQ(b.state(), "Wander");
}

TEST_F(InteractionTest, FacilityIsUsedAtOnceAndHoldsItsCapacity) {
    plyfold::PlyfoldInteractableFacility* bowl = Bowl({2, 0, 0});
    AnimalParts a = Animal("FoxA", "fox", {0, 0, 0});
    AnimalParts b = Animal("FoxB", "fox", {-2, 0, 0});
    // Taken before the bowl is in use, as the starting point for the two counts further down.
    ASSERT_EQ(Manager().GetAvailableFacilities(a.behaviour->interactableUser.get())->size(), 1u);
    std::vector<std::string> as;
    Track(a, as);
    // Fixes the choice to the facility, which would otherwise be drawn at random; boredness 5 then
    // makes the animal leave Idle.
    a.behaviour->debugFindTargetType = static_cast<int>(TargetType::InteractFacility);
    a.behaviour->behaviourData.boredness = 5;
    bool used = false;
    for (int i = 0; i < 200 && !used; ++i) {
        Frame(0.05);
        // Both conditions must hold in the same frame, so that the next check runs while the bowl
        // is really occupied.
        used = a.state() == "InteractWithTarget" && !bowl->users.empty();
    }
    ASSERT_TRUE(used) << testing::PrintToString(as);
    // The list is present but empty: the fox may use the bowl in general, only not at this moment.
    EXPECT_TRUE(Manager().GetAvailableFacilities(b.behaviour->interactableUser.get())->empty()) << "capacity 1";
    RunFor(3);
    EXPECT_EQ(a.state(), "Wander") << testing::PrintToString(as);
    EXPECT_TRUE(bowl->users.empty());
    // The place is given back when the stay ends, so the other fox can choose the bowl again.
    EXPECT_EQ(Manager().GetAvailableFacilities(b.behaviour->interactableUser.get())->size(), 1u);
}

// Needs no fixture, since Choose is static and depends only on its three weights and the random
// draw.
TEST(FindTargetChoice, WeightsOfTheOptionsPresent) {
    plyfold::RandomUtil::SetSeed(5);
    struct Case {
        float facility, animal, wander;
        double pFacility, pAnimal, pWander;
    };
    // Each share is the weight divided by the sum: 1 / 2.5 = 0.4 and 0.5 / 2.5 = 0.2 in the first
    // row, 1 / 1.5 in the third. In the fourth, adding 0.5 to the largest float does not change
    // it, so the sum stays finite and wander gets no measurable share.
    const Case cases[] = {
        {1, 1, 0.5f, 0.4, 0.4, 0.2},
        {0, 0, 0.5f, 0, 0, 1},  // nothing available: always wander
        {1, 0, 0.5f, 2.0 / 3, 0, 1.0 / 3},
        {0, std::numeric_limits<float>::max(), 0.5f, 0, 1, 0},  // the animal-only debug switch
        {0, 0, 0, 1, 0, 0},  // the draw picks nothing: the facility path (and TargetNotFound)
    };
    for (const Case& c : cases) {
        int n[3] = {0, 0, 0};
        const int draws = 5000;
        // The enum value serves as the index: 0 is the facility, 1 the animal and 2 wander, the
        // same number that debugFindTargetType takes.
        for (int i = 0; i < draws; ++i) ++n[static_cast<int>(plyfold::PlyfoldFindTargetAction::Choose(c.facility, c.animal, c.wander))];
        // At 5000 draws the standard deviation is at most about 0.007, so 0.03 is wide enough for
        // chance and still tells the expected shares apart.
        EXPECT_NEAR(n[0] / double(draws), c.pFacility, 0.03) << c.facility << " " << c.animal << " " << c.wander;
        EXPECT_NEAR(n[1] / double(draws), c.pAnimal, 0.03) << c.facility << " " << c.animal << " " << c.wander;
        EXPECT_NEAR(n[2] / double(draws), c.pWander, 0.03) << c.facility << " " << c.animal << " " << c.wander;
    }
}

}  // namespace
