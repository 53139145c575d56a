/*
 * Builds in code the animal and the ground that tests run on. MakeAnimal assembles the object tree
 * while its root is inactive, ties each state name to an action, activates the root and hands back
 * pointers to the parts. The clips come from AnimalClips or from the test, and the same list feeds
 * both the animator and the clip table. LoadGround is independent of the animal and adds a flat
 * walkable graph to a navigation service.
 */
#pragma once

#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/anim/FixtureClips.h"
#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/behaviour/PlyfoldFindTargetAction.h"
#include "animals/behaviour/PlyfoldIdleAction.h"
#include "animals/behaviour/PlyfoldInteractAction.h"
#include "animals/behaviour/PlyfoldWalkingToTargetAction.h"
#include "animals/behaviour/PlyfoldWanderAction.h"
#include "animals/behaviour/PlyfoldWanderRestAction.h"
#include "animals/movement/MovementController.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationService.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace animals_test {

// The clips every fixture animal has: idle 2 s, walk 1 s, rest 1 s, and the interaction clips
// given by the test.
inline std::vector<std::pair<std::string, float>> AnimalClips(std::vector<std::pair<std::string, float>> extra = {}) {
    // The extra clips go behind the basic three. The clip table keeps the first clip of a repeated
    // name, so an extra "idle" of 5 s would not change the 2 s length found there.
    std::vector<std::pair<std::string, float>> clips = {{"idle", 2.0f}, {"walk", 1.0f}, {"rest", 1.0f}};
    clips.insert(clips.end(), extra.begin(), extra.end());
    return clips;
}

// Plain pointers that own nothing: copies of the struct refer to the same animal, and none of them
// may be used after the root is destroyed.
struct AnimalParts {
    engine::GameObject* root = nullptr;
    plyfold::PlyfoldBehaviour* behaviour = nullptr;
    plyfold::MovementController* movement = nullptr;
    plyfold::PlyfoldIdleAction* idle = nullptr;
    plyfold::PlyfoldWanderAction* wander = nullptr;
    plyfold::PlyfoldWanderRestAction* rest = nullptr;
    plyfold::PlyfoldFindTargetAction* findTarget = nullptr;
    plyfold::PlyfoldWalkingToTargetAction* walking = nullptr;
    plyfold::PlyfoldInteractAction* interact = nullptr;

    // Reads through the behaviour and its controller without a check, so it is meant for the
    // result of MakeAnimal and not for an empty struct.
    const std::string& state() const { return behaviour->controller->state.Value(); }
};

// Puts one action on its own child of the root. A can be any component with an anims list, and the
// pointer keeps its concrete type so that the caller can set fields of that action.
template <class A>
A* AddAction(engine::GameObject* root, const std::string& objectName, std::vector<std::string> anims) {
    auto* go = engine::GameObject::Create(objectName);
    go->transform().SetParent(&root->transform(), false);
    auto* action = go->AddComponent<A>();
    action->anims = std::move(anims);
    return action;
}

// An animal as a template holds it: the behaviour on the root, a rig with animator, clip table and
// skinned mesh, a movement controller and one action per state on objects named unlike the
// states. Initialize is left to the test (the entity calls it in the game).
template <class IdleAction = plyfold::PlyfoldIdleAction>
AnimalParts MakeAnimal(const std::string& name, const glm::vec3& at,
                       const std::vector<std::pair<std::string, float>>& clips = AnimalClips()) {
    AnimalParts a;
    a.root = engine::GameObject::Create(name);
    // Nothing should wake half built: an active root could start a component before the animator
    // has its controller or the lookup its actions.
    a.root->SetActive(false);
    a.root->transform().set_position(at);
    auto* rig = engine::GameObject::Create("Rig");
    // The child is placed under the inactive root before it gets any component, and the other
    // children below follow the same order.
    rig->transform().SetParent(&a.root->transform(), false);
    // The controller and the clip table share this list, so the names and lengths in the table
    // match what the animator can play.
    auto clipList = MakeClips(clips);
    rig->AddComponent<engine::Animator>()->set_controller(MakeController(clipList));
    rig->AddComponent<plyfold::AnimationClipDataHolder>()->SetAnimationClips(clipList);
    auto* mesh = engine::GameObject::Create("Mesh");
    mesh->transform().SetParent(&rig->transform(), false);
    mesh->AddComponent<engine::SkinnedMeshRenderer>();
    auto* mover = engine::GameObject::Create("Mover");
    mover->transform().SetParent(&a.root->transform(), false);
    a.movement = mover->AddComponent<plyfold::MovementController>();
    a.movement->radius = 0.5f;
    a.behaviour = a.root->AddComponent<plyfold::PlyfoldBehaviour>();
    // The settings object is created here for each animal, so a test can change one animal's
    // settings without touching another's.
    a.behaviour->behaviourSettings = std::make_shared<plyfold::PlyfoldBehaviourSettings>();
    a.behaviour->behaviourSettings->cullMode = plyfold::PlyfoldBehaviourCullMode::None;
    // A test can pass its own idle action as the template argument. It must derive from
    // PlyfoldIdleAction, because the result is stored in a pointer of that type.
    a.idle = AddAction<IdleAction>(a.root, "IdleAction", {"idle"});
    a.wander = AddAction<plyfold::PlyfoldWanderAction>(a.root, "WanderAction", {"walk"});
    a.rest = AddAction<plyfold::PlyfoldWanderRestAction>(a.root, "RestAction", {"rest"});
    // The last three actions start without clips of their own. A test that needs some can set
    // anims through the returned pointers.
    a.findTarget = AddAction<plyfold::PlyfoldFindTargetAction>(a.root, "FindAction", {});
    a.walking = AddAction<plyfold::PlyfoldWalkingToTargetAction>(a.root, "WalkAction", {});
    a.interact = AddAction<plyfold::PlyfoldInteractAction>(a.root, "InteractAction", {});
    // The states are mapped by hand because the object names do not give them away: "FindAction"
    // serves FindTarget and "WalkAction" serves WalkingToTarget. A state left out here would have
    // no action to run.
    auto& lookup = a.behaviour->controller->stateActionLookup;
    lookup.Set("Idle", a.idle);
    lookup.Set("Wander", a.wander);
    lookup.Set("WanderRest", a.rest);
    lookup.Set("FindTarget", a.findTarget);
    lookup.Set("WalkingToTarget", a.walking);
    lookup.Set("InteractWithTarget", a.interact);
    // Has to come last, once the settings, the actions and the lookup are all in place.
    a.root->SetActive(true);
    return a;
}

// Open ground 40 x 40 around the origin.
inline int LoadGround(engine::NavigationService& nav, float half = 20.0f) {
    engine::NavMeshSource source;
    // The corners lie at minus and plus half on both axes, so the default of 20 gives sides of 40,
    // and at a cell size of 0.25 that makes 160 cells along each side.
    source.AddPlane({-half, -half}, {half, half}, 0.0f);
    engine::NavBuildSettings settings;
    settings.cellSize = 0.25f;
    settings.cellHeight = 0.1f;
    settings.agentRadius = 0.4f;
    settings.tileSize = 32;
    std::string error;
    auto graph = engine::NavMeshBuilder::Build(settings, source, error);
    // A failed build returns -1 and adds nothing to the service, so a caller should check the
    // result before using it as a graph index.
    return graph ? nav.AddGraph(std::move(graph)) : -1;
}

}  // namespace animals_test
