/*
 * Sends taps through the selection control's event and checks how the animal's state machine
 * answers. Make takes the animal from AnimalRig.h, adds a body with a collider, then the entity
 * and the tap component, and initializes the entity last. The tests force a state, tap an object
 * and read the state back.
 */
#include "AnimalTestSupport.h"
#include "behaviour/AnimalRig.h"

#include "animals/PlyfoldAnimalEntity.h"
#include "animals/PlyfoldAnimalTapAnimation.h"
#include "camera/SelectionControl.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace {

using animals_test::AnimalParts;

class TapTest : public animal_test::AnimalTest {
protected:
    struct Tappable {
        AnimalParts parts;
        plyfold::PlyfoldAnimalEntity* entity = nullptr;
        plyfold::PlyfoldAnimalTapAnimation* tap = nullptr;
        engine::GameObject* body = nullptr;
    };
    Tappable Make(const std::vector<std::pair<std::string, float>>& clips) {
        Tappable t;
        t.parts = animals_test::MakeAnimal("Cat", {0, 0, 0}, clips);
        t.body = engine::GameObject::Create("Body");
        // The collider sits on a child, apart from the root that carries the tap component, so a
        // tap on the collider's object can be told from one on the root.
        t.body->transform().SetParent(&t.parts.root->transform(), false);
        // MakeAnimal returns a root that is already active, so the collider is put in place before
        // the components that depend on it are added.
        t.body->AddComponent<engine::BoxCollider>();
        t.entity = t.parts.root->AddComponent<plyfold::PlyfoldAnimalEntity>();
        t.tap = t.parts.root->AddComponent<plyfold::PlyfoldAnimalTapAnimation>();
        t.entity->Initialize(Own("paper_cat", 1), "render-a");
        return t;
    }
    static void Tap(engine::GameObject* go) { plyfold::SelectionControl::Instance()->onSelectableTapped.OnNext(go); }
};

TEST_F(TapTest, TheReactionDependsOnWhatTheAnimalIsDoing) {
    Tappable t = Make(animals_test::AnimalClips({{"poke_a", 1.0f}, {"eat_a1_t1", 1.0f}}));
    // The animal has five clips here: idle, walk, rest, poke_a and eat_a1_t1. Only poke_a makes
    // the list.
    ASSERT_EQ(t.tap->animList().size(), 1u) << "only clips named with a keyword";
    ASSERT_EQ(t.parts.state(), "Idle");
    ASSERT_NE(t.tap->animCollider(), nullptr);
    ASSERT_EQ(t.tap->animCollider()->gameObject(), t.body);
    Frames(3);

    Tap(t.body);
    EXPECT_EQ(t.parts.state(), "Idle") << "an idle animal stays idle and pokes";

    t.parts.behaviour->controller->fsm->ForceTransition("Wander", "Debug");
    Frames(2);
    Tap(t.parts.root);  // not the collider's object: ignored
    EXPECT_EQ(t.parts.state(), "Wander");
    Tap(t.body);
    // No frame runs between the tap and this check, so the stop has to take effect within the
    // event call itself.
    EXPECT_EQ(t.parts.state(), "Idle") << "a wandering animal is stopped first";

    t.parts.behaviour->controller->fsm->ForceTransition("FindTarget", "Debug");
    Tap(t.body);
    EXPECT_EQ(t.parts.state(), "FindTarget") << "a busy animal ignores the tap";
}

TEST_F(TapTest, WithoutPokeClipsAWalkingAnimalStillStops) {
    Tappable t = Make(animals_test::AnimalClips());
    EXPECT_TRUE(t.tap->animList().empty());
    // The clip list is empty here, so this shows that the stop does not depend on having something
    // to play.
    t.parts.behaviour->controller->fsm->ForceTransition("WalkingToTarget", "Debug");
    Tap(t.body);
    EXPECT_EQ(t.parts.state(), "Idle");
    EXPECT_EQ(t.tap->tapSfxMarker(), t.parts.root) << "no head accessory: the animal itself";
}

}  // namespace
