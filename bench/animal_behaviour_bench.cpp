/*
 * Builds a small world in code, lets it settle, then times single engine steps over it. The tables
 * from WriteContent must be in place before the first bowl or animal is made, since both refer to
 * rows by id. MakeClips runs once and its clips and controller are shared by every animal, while
 * MakeFox gives each animal its own objects, settings and actions. The engine lives in an inner
 * scope, so the world is gone before the configuration and the content path are put back.
 */
#include <benchmark/benchmark.h>

#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/behaviour/PlyfoldFindTargetAction.h"
#include "animals/behaviour/PlyfoldIdleAction.h"
#include "animals/behaviour/PlyfoldInteractAction.h"
#include "animals/behaviour/PlyfoldWalkingToTargetAction.h"
#include "animals/behaviour/PlyfoldWanderAction.h"
#include "animals/behaviour/PlyfoldWanderRestAction.h"
#include "animals/interaction/PlyfoldInteractableFacility.h"
#include "animals/interaction/PlyfoldInteractableManager.h"
#include "animals/movement/MovementController.h"
#include "data/config/GameConfigManager.h"
#include "engine/Engine.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/KeyframeSampler.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavigationService.h"
#include "engine/platform/Platform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/RandomUtil.h"

#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A frame of 200 paper animals living together on one 60 m x 60 m island with 20 bowls: each has
// its behaviour machine, a movement controller on the navigation mesh and an animator with a
// four-bone rig playing its clips, and they idle, wander, rest, walk to bowls and to each other
// and play their interactions. After 30 s of warm-up one iteration is one 60 Hz frame of the
// whole engine (behaviour, navigation and crowd, animation) on the null backends; the counters
// show how many animals were in each state at the end.
namespace {

constexpr int kAnimals = 200;
constexpr int kBowls = 20;

// Makes the parent folders first, because an ofstream does not create them. The stream is a
// temporary, so the file is flushed and closed by the time the call returns.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The tables the animals need, in a content folder of the benchmark's own.
std::filesystem::path WriteContent() {
    auto root = std::filesystem::temp_directory_path() / "plyfold_animal_behaviour_bench";
    // The name is used twice in the path: "InteractionConfig" goes to
    // GameData/InteractionConfig/InteractionConfigAsset.json.
    auto table = [&](const std::string& name, const std::string& json) {
        Write(root / "GameData" / name / (name + "Asset.json"), json);
    };
    // The rows are joined by id, so a renamed id has to change everywhere: MakeFox's configId
    // "fox" names this row, its visualId "fox_v" names the row of the next table, and the
    // interactionId "fox" there is the name that the interaction's participators and the bowl's
    // list use.
    table("PlyfoldAnimalConfig", R"({"data":[{"name":"fox","id":"fox","visualId":"fox_v"}]})");
    table("PlyfoldAnimalVisualConfig", R"({"data":[{"name":"fox_v","id":"fox_v","interactionId":"fox"}]})");
    table("InteractionConfig",
          R"({"data":[{"name":"duo","id":"duo","actionIndex":1,"participators":{"0":"fox","1":"fox"}}]})");
    table("InteractableConfig", R"({"data":[{"name":"bowl","id":"bowl","plyfold":["fox"]}]})");
    return root;
}

// Three keys: rest, the full angle at half the length, rest again. The first and last keys are
// equal, so a looping clip does not jump at its seam. For "walk" (1 s) and the first bone this
// gives 0 degrees at 0 s, 10 at 0.5 s and 0 at 1 s. Times and values pair up by index and must
// stay equally long.
engine::AnimationChannel Swing(const std::string& bone, float degrees, float length) {
    engine::AnimationChannel c;
    c.target = bone;
    c.path = engine::AnimationPath::Rotation;
    c.times = {0, length / 2, length};
    auto q = [](float d) { return engine::KeyframeSampler::FromQuat(glm::angleAxis(glm::radians(d), glm::vec3(0, 0, 1))); };
    c.values = {q(0), q(degrees), q(0)};
    return c;
}

// One set for the whole herd: 200 animators point at the same clips and controller, so the frame's
// cost comes from playing them and not from 200 copies of the data.
struct Shared {
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    std::shared_ptr<engine::AnimatorController> controller;
};

Shared MakeClips() {
    Shared s;
    const std::vector<std::pair<std::string, float>> named = {
        {"idle", 2.0f},      {"walk", 1.0f},          {"rest", 1.5f},      {"fox_a1_t0", 1.5f},
        {"fox_a1_t0_end", 1.0f}, {"fox_a1_t1", 1.5f}, {"fox_a1_t1_end", 1.0f}, {"bowl_a1_t1", 2.0f},
        {"bowl_a1_t1_end", 1.0f}};
    for (const auto& [name, length] : named) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        // Only the clips for standing and walking repeat; the other seven have an end.
        clip->set_loop(name == "idle" || name == "walk");
        std::string path = "Rig";
        for (int b = 0; b < 4; ++b) {
            // The path grows with each bone: "Rig/Bone0", then "Rig/Bone0/Bone1", down to Bone3.
            // It has to match the chain MakeFox builds below the animator's object, names and
            // nesting alike.
            path += "/Bone" + std::to_string(b);
            // Deeper bones swing further: 10, 15, 20 and 25 degrees.
            clip->AddChannel(Swing(path, 10.0f + 5 * b, length));
        }
        s.clips.push_back(clip);
    }
    s.controller = std::make_shared<engine::AnimatorController>("fox");
    for (auto& c : s.clips) s.controller->AddClip(c);
    s.controller->AddMissingClipStates();
    return s;
}

// Each action gets a child object of its own under the animal, and the component is returned for
// the state lookup. The clip names are set here, while the animal's root is still inactive.
template <class A>
A* Action(engine::GameObject* root, const char* name, std::vector<std::string> anims) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetParent(&root->transform(), false);
    auto* a = go->AddComponent<A>();
    a->anims = std::move(anims);
    return a;
}

plyfold::PlyfoldBehaviour* MakeFox(const Shared& shared, const glm::vec3& at, int index) {
    auto* root = engine::GameObject::Create("Fox" + std::to_string(index));
    // The root stays inactive while children, components and settings are added, and is switched
    // on once the animal is complete.
    root->SetActive(false);
    root->transform().set_position(at);
    auto* model = engine::GameObject::Create("Model");
    model->transform().SetParent(&root->transform(), false);
    auto* rig = engine::GameObject::Create("Rig");
    rig->transform().SetParent(&model->transform(), false);
    engine::Transform* parent = &rig->transform();
    for (int b = 0; b < 4; ++b) {
        auto* bone = engine::GameObject::Create("Bone" + std::to_string(b));
        bone->transform().SetParent(b == 0 ? &rig->transform() : parent, false);
        parent = &bone->transform();
    }
    // The animator sits on "Model", the parent of "Rig", which is why the clips' paths begin with
    // "Rig" and not with "Model".
    model->AddComponent<engine::Animator>()->set_controller(shared.controller);
    model->AddComponent<plyfold::AnimationClipDataHolder>()->SetAnimationClips(shared.clips);
    auto* trigger = engine::GameObject::Create("trigger1");
    trigger->transform().SetParent(&root->transform(), false);
    trigger->transform().set_localPosition({0.8f, 0, 0});
    auto* mover = engine::GameObject::Create("Mover");
    mover->transform().SetParent(&root->transform(), false);
    auto* mc = mover->AddComponent<plyfold::MovementController>();
    // The same radius the navigation mesh is built with in BM_AnimalsFrame; change both together.
    mc->radius = 0.3f;
    auto* behaviour = root->AddComponent<plyfold::PlyfoldBehaviour>();
    auto settings = std::make_shared<plyfold::PlyfoldBehaviourSettings>();
    settings->cullMode = plyfold::PlyfoldBehaviourCullMode::None;
    settings->maxMovementSpeed = 1.5f;
    settings->wanderDistance = 12;
    settings->tirednessEndurance = 30;
    behaviour->behaviourSettings = settings;
    behaviour->configId = "fox";
    // The keys are the state names that BM_AnimalsFrame counts at the end, so a key renamed here
    // would drop out of its counters.
    auto& lookup = behaviour->controller->stateActionLookup;
    lookup.Set("Idle", Action<plyfold::PlyfoldIdleAction>(root, "IdleAction", {"idle"}));
    lookup.Set("Wander", Action<plyfold::PlyfoldWanderAction>(root, "WanderAction", {"walk"}));
    lookup.Set("WanderRest", Action<plyfold::PlyfoldWanderRestAction>(root, "RestAction", {"rest"}));
    lookup.Set("FindTarget", Action<plyfold::PlyfoldFindTargetAction>(root, "FindAction", {}));
    lookup.Set("WalkingToTarget", Action<plyfold::PlyfoldWalkingToTargetAction>(root, "WalkAction", {}));
    lookup.Set("InteractWithTarget", Action<plyfold::PlyfoldInteractAction>(root, "InteractAction", {}));
    // Activation and Initialize come last, in this order, after the settings, the config id and
    // all six actions are set.
    root->SetActive(true);
    behaviour->Initialize();
    return behaviour;
}

void BM_AnimalsFrame(benchmark::State& state) {
    const auto previousContent = engine::Platform::ContentPath();
    engine::Platform::SetContentPath(WriteContent());
    // Drops any configuration loaded earlier, so that the next use reads the tables just written.
    // The second reset, at the end, keeps these rows from reaching a later benchmark.
    plyfold::GameConfigManager::ResetInstanceForTests();
    // A fixed seed gives each run the same sequence of random choices, so that timings can be
    // compared.
    plyfold::RandomUtil::SetSeed(17);
    {
        engine::Engine engine;
        engine::NavMeshSource ground;
        ground.AddPlane({-30, -30}, {30, 30}, 0);
        engine::NavBuildSettings settings;
        settings.agentRadius = 0.3f;
        std::string error;
        auto graph = engine::NavMeshBuilder::Build(settings, ground, error);
        if (!graph) {
            state.SkipWithError(("navmesh did not build: " + error).c_str());
            return;
        }
        engine.navigation().AddGraph(std::move(graph));
        for (int i = 0; i < kBowls; ++i) {
            auto* go = engine::GameObject::Create("Bowl");
            go->SetActive(false);
            // Five columns and four rows: bowl 7 stands at x = -25 + 12 * 2 = -1 and z = -25 + 15
            // * 1 = -10. The last one is at (23, 20), still on the 60 m ground.
            go->transform().set_position({-25.0f + 12.0f * (i % 5), 0, -25.0f + 15.0f * (i / 5)});
            engine::GameObject::Create("trigger1")->transform().SetParent(&go->transform(), false);
            auto* bowl = go->AddComponent<plyfold::PlyfoldInteractableFacility>();
            bowl->configId = "bowl";
            bowl->capacity = 2;
            go->SetActive(true);
        }
        Shared shared = MakeClips();
        std::vector<plyfold::PlyfoldBehaviour*> animals;
        // Twenty columns and ten rows: animal 45 starts at x = -28 + 2.8 * 5 = -14 and z = -28 +
        // 5.6 * 2 = -16.8. The far corner is (25.2, 22.4), so all start on the ground.
        for (int i = 0; i < kAnimals; ++i)
            animals.push_back(MakeFox(shared, {-28.0f + 2.8f * (i % 20), 0, -28.0f + 5.6f * (i / 20)}, i));
        // 1800 untimed steps. The animals are all set up alike, and this gives them time to spread
        // over the different states before timing begins.
        engine.StepFrames(30 * 60, 1.0 / 60);

        for (auto _ : state) engine.Step(1.0 / 60);

        std::map<std::string, int> inState;
        // States are counted by name. Looking up a name that no animal is in yields 0, so all six
        // counters are reported even when a state is empty.
        for (auto* a : animals) ++inState[a->controller->state.Value()];
        for (const char* s : {"Idle", "FindTarget", "Wander", "WanderRest", "WalkingToTarget", "InteractWithTarget"})
            state.counters[s] = inState[s];
        // Asks Exists first, so that Instance is not called merely to destroy the result, and does
        // so while the engine is still alive.
        if (plyfold::PlyfoldInteractableManager::Exists()) plyfold::PlyfoldInteractableManager::Instance()->Destroy();
    }
    plyfold::GameConfigManager::ResetInstanceForTests();
    engine::Platform::SetContentPath(previousContent);
}
// The fixed count makes every run cover the same 600 / 60 = 10 s of simulated time. Left to choose
// a count, the library may call the function several times, each with the whole warm-up.
BENCHMARK(BM_AnimalsFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
