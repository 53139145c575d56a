/*
 * Drives a group of debug menu commands by their labels and checks what each press does to
 * components, materials, cameras, lights and the engine's global settings. Start creates the group
 * and runs one frame so that its commands reach the menu; Press then finds a command there and
 * runs its action, so a test calls Start before its first Press. Many commands are toggles that
 * keep their state in a public field of the group, which the tests read next to the effect itself.
 * Clock and quality settings are global to the engine, so several tests also check that destroying
 * the group gives them back.
 */
#include "debug/developer/DebugMenuManager.h"
#include "debug/developer/OptimizationTest.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/FrameRateCounter.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <string>
#include <vector>

using plyfold::devtools::DebugMenuManager;
using plyfold::devtools::OptimizationTest;

namespace {

class OptimizationTestTest : public testing_support::EngineTest {
protected:
    // The quality level is global and would outlast the test, so it is noted here before a test
    // can change it.
    void SetUp() override {
        EngineTest::SetUp();
        qualityBefore_ = engine::QualitySettings::GetQualityLevel();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Written after the base teardown, so that nothing done to the level while the engine
        // fixture shuts down has the last word.
        engine::QualitySettings::SetQualityLevel(qualityBefore_);
    }

    // The group on an object of its own, started (its commands registered) by one frame.
    OptimizationTest* Start() {
        group = engine::GameObject::Create("Optimization")->AddComponent<OptimizationTest>();
        Frame();
        return group;
    }
    // Runs the first item that matches both submenu and label, since a label alone could also
    // belong to another group. An unknown label records a failure but does not stop the test, so
    // the expectations after it still run.
    void Press(const std::string& label) {
        for (const auto& item : DebugMenuManager::Instance()->menuItems)
            if (item.submenu == "Optimization" && item.label && item.label->value == label) {
                item.buttonAction();
                return;
            }
        ADD_FAILURE() << "no command " << label;
    }
    // A shader is registered only when the name is still unknown, so two calls with one name give
    // separate materials that share a shader. The outline test relies on this when it compares
    // shader pointers.
    static std::shared_ptr<engine::Material> MaterialWith(const std::string& shaderName) {
        auto shader = engine::Shader::Find(shaderName);
        if (!shader) {
            shader = std::make_shared<engine::Shader>(shaderName);
            engine::Shader::Register(shader);
        }
        return std::make_shared<engine::Material>(shader);
    }
    // Creates an object with one component of the wanted type, under the parent if one is given.
    // The false keeps the local transform as it is instead of preserving the world position.
    template <class T>
    static T* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create(name);
        if (parent) go->transform().SetParent(&parent->transform(), false);
        return go->AddComponent<T>();
    }

    // Set by Start and not owned here. Once a test has destroyed the group's object this pointer
    // must not be followed, so the checks after that read only global state.
    OptimizationTest* group = nullptr;

private:
    int qualityBefore_ = 2;
};

}  // namespace

TEST_F(OptimizationTestTest, RegistersItsCommandsInOrderUnderOptimizationWithOneItemPerQualityLevel) {
    Start();
    std::vector<std::string> labels;
    for (const auto& item : DebugMenuManager::Instance()->menuItems)
        if (item.submenu == "Optimization") labels.push_back(item.label->value);
    std::vector<std::string> want = {"Back", "Unload Assets", "Camera", "camForceRT", "camDepth", "Collider", "Render",
                                     "SkinnedMR", "Animator", "Texture", "Terrain", "Res", "light", "script"};
    // The quality items come from the presets rather than a fixed list. The 14 labels before them
    // take indices 0 to 13, so the first preset lands at 14 and the third at 16.
    for (int level = 0; level < engine::QualitySettings::presetCount(); ++level)
        want.push_back(std::string("Q:") + engine::QualitySettings::preset(level).name);
    for (const char* l : {"Shader", "Static", "Instancing", "GCMode", "GC", "GameObjectToDestroy", "Destroy", "FPS", "Outline"})
        want.push_back(l);
    EXPECT_EQ(labels, want);
    EXPECT_EQ(want[14], "Q:Low");
    EXPECT_EQ(want[16], "Q:High");
    const auto& original = DebugMenuManager::Instance()->originalMenuItems;
    ASSERT_EQ(original.size(), want.size() - 1);  // without "Back"
    // Counted from the end so that the number of presets does not matter: Outline is 1 from the
    // end, FPS 2, Destroy 3 and GameObjectToDestroy 4, which is the text field that Destroy reads.
    EXPECT_EQ(original[original.size() - 4].menuItemType, DebugMenuManager::MenuItemType::TextField);
}

TEST_F(OptimizationTestTest, ComponentTogglesSwitchEveryComponentOfTheirKindOffAndOnAgain) {
    auto* collider = Make<engine::BoxCollider>("Box");
    auto* mesh = Make<engine::MeshRenderer>("Mesh");
    auto* skinned = Make<engine::SkinnedMeshRenderer>("Skin");
    auto* animator = Make<engine::Animator>("Animator");
    Start();
    struct Case {
        const char* command;
        // A pointer to member lets one loop read a different flag of the group for each command.
        bool OptimizationTest::*field;
        std::vector<engine::Component*> switched;
        std::vector<engine::Component*> untouched;
    };
    // Render covers the skinned renderer as well as the plain one, while SkinnedMR leaves the
    // plain one alone.
    const Case cases[] = {
        {"Collider", &OptimizationTest::enableCol, {collider}, {mesh, skinned, animator}},
        {"Render", &OptimizationTest::enableRenderer, {mesh, skinned}, {collider, animator}},
        {"SkinnedMR", &OptimizationTest::enableSkinnedMeshRenderer, {skinned}, {mesh, collider, animator}},
        {"Animator", &OptimizationTest::enableAnimator, {animator}, {mesh, skinned, collider}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The first press turns the kind off and the second turns it on. The pair also leaves
        // everything enabled for the next case, whose untouched list expects that.
        for (bool on : {false, true}) {
            Press(c.command);
            EXPECT_EQ(group->*c.field, on);
            for (auto* comp : c.switched) EXPECT_EQ(comp->enabled(), on) << comp->name();
            for (auto* comp : c.untouched) EXPECT_TRUE(comp->enabled()) << comp->name();
        }
    }
}

TEST_F(OptimizationTestTest, ScriptStopsTheClockAndPhysicsAndGivesBothBackTwicePressedOrWhenTheGroupGoes) {
    // Both values differ from the 1.0 and 0.02 that the second press writes, so the test can tell
    // a reset to those numbers from a return to the earlier state.
    engine::Time::set_timeScale(0.5);
    engine::Time::set_fixedDeltaTime(0.05);
    Start();
    Press("script");
    EXPECT_FALSE(group->enableScript);
    EXPECT_EQ(engine::Time::timeScale(), 0.0);
    // Two to the power 31 is exact in a double, so plain equality holds. A step of 2147483648
    // seconds is too long for any fixed update to fall due during the test.
    EXPECT_EQ(engine::Time::fixedDeltaTime(), std::ldexp(1.0, 31));
    double before = engine::Time::time();
    Frames(30);
    EXPECT_EQ(engine::Time::time(), before);
    Press("script");
    // The second press sets normal speed, not the 0.5 and 0.05 that were in force before the group
    // started.
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02);

    // Leaving the scene with the clock stopped must not leave the game frozen.
    Press("script");
    engine::World::Current().DestroyImmediate(group->gameObject());
    // Destroying the group goes further back than the second press did: it returns the values from
    // before Start.
    EXPECT_EQ(engine::Time::timeScale(), 0.5);
    EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.05);
}

TEST_F(OptimizationTestTest, QualityItemsSwitchTheLevelAndTheGroupGivesTheFirstOneBack) {
    // Level 1 is neither of the two levels pressed below, so finding it at the end proves that the
    // group put it back and did not just keep the last choice.
    engine::QualitySettings::SetQualityLevel(1);
    Start();
    Press("Q:Low");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    Press("Q:High");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    engine::World::Current().DestroyImmediate(group->gameObject());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(OptimizationTestTest, TheCameraIsTheMainOneOfTheFirstPressAndWithoutOneOnlyTheFieldChanges) {
    Start();
    // No camera exists yet, so the press flips the flag and nothing else. The next press therefore
    // means on, and the new camera stays enabled.
    Press("Camera");
    EXPECT_FALSE(group->enableCam);
    auto* go = engine::GameObject::Create("Main Camera");
    go->set_tag("MainCamera");
    auto* cam = go->AddComponent<engine::Camera>();
    Press("Camera");
    EXPECT_TRUE(group->enableCam);
    EXPECT_TRUE(cam->enabled());
    Press("Camera");
    EXPECT_FALSE(cam->enabled());
    Press("Camera");  // no longer the main camera while off, but still the group's
    EXPECT_TRUE(cam->enabled());
    Press("camForceRT");
    EXPECT_FALSE(cam->forceIntoRenderTexture());
    Press("camForceRT");
    EXPECT_TRUE(cam->forceIntoRenderTexture());
}

TEST_F(OptimizationTestTest, TexturesOnceRemovedStayRemovedAndResSwitchesOnlyThePreplacedRenderers) {
    auto* mesh = Make<engine::MeshRenderer>("Mesh");
    auto texture = std::make_shared<engine::Texture2D>("t", 1, 1, std::vector<uint8_t>(4, 255));
    auto material = MaterialWith("Engine/Unlit");
    material->SetTexture("_MainTex", texture);
    mesh->set_sharedMaterial(material);
    // Res reaches the renderers below the object of this name. Deeper sits two levels down to show
    // that the search goes past direct children, and Mesh stands outside as the control.
    auto* preplaced = engine::GameObject::Create("PreplaceObject");
    auto* inside = Make<engine::MeshRenderer>("Inside", preplaced);
    auto* deeper = Make<engine::MeshRenderer>("Deeper", inside->gameObject());
    Start();
    Press("Texture");
    EXPECT_EQ(mesh->material()->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(material->GetTexture("_MainTex"), texture) << "the renderer's own copy loses it, not the shared one";
    // This command is no toggle: a second press brings no texture back, because the first one
    // cleared it from the renderer's copy.
    Press("Texture");
    EXPECT_EQ(mesh->material()->GetTexture("_MainTex"), nullptr);

    Press("Res");
    EXPECT_FALSE(inside->enabled());
    EXPECT_FALSE(deeper->enabled());
    EXPECT_TRUE(mesh->enabled());
    Press("Res");
    EXPECT_TRUE(deeper->enabled());
}

TEST_F(OptimizationTestTest, TheLightIsTheOneFoundWhenTheCommandsWereMade) {
    auto* first = Make<engine::Light>("Sun");
    Start();
    // Created after the commands were registered, so the light command must pass it over. The
    // press switches the light's whole object, which is why activeSelf is checked and not the
    // component.
    auto* later = Make<engine::Light>("Lamp");
    Press("light");
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(later->gameObject()->activeSelf());
    Press("light");
    EXPECT_TRUE(first->gameObject()->activeSelf());
}

TEST_F(OptimizationTestTest, ShaderAndInstancingActOnTheDiffuseMaterialsOnly) {
    auto* diffuse = Make<engine::MeshRenderer>("Diffuse");
    diffuse->set_sharedMaterial(MaterialWith(OptimizationTest::kDiffuseShader));
    auto* other = Make<engine::MeshRenderer>("Other");
    other->set_sharedMaterial(MaterialWith("Engine/Unlit"));
    MaterialWith(OptimizationTest::kStandardShader);  // registered under its name
    Start();
    Press("Instancing");
    EXPECT_TRUE(diffuse->sharedMaterial()->enableInstancing());
    Press("Instancing");
    EXPECT_FALSE(diffuse->sharedMaterial()->enableInstancing());
    // Still true after the press that cleared the flag on Diffuse, so the command skips materials
    // with another shader.
    EXPECT_TRUE(other->sharedMaterial()->enableInstancing());

    Press("Shader");  // off: every mesh renderer gets the diffuse shader
    EXPECT_EQ(other->sharedMaterial()->shader()->name(), OptimizationTest::kDiffuseShader);
    EXPECT_TRUE(log.Contains("Replacing shader on gameobject: Other"));
    Press("Shader");  // on: the diffuse ones get the standard shader
    EXPECT_EQ(diffuse->sharedMaterial()->shader()->name(), OptimizationTest::kStandardShader);
    // The pair does not restore the start: Other went from Engine/Unlit to diffuse on the first
    // press, so the second counted it among the diffuse ones and gave it the standard shader.
    EXPECT_EQ(other->sharedMaterial()->shader()->name(), OptimizationTest::kStandardShader);
}

TEST_F(OptimizationTestTest, DestroyFpsGcAndOutlineDoWhatTheyCanAndNoMore) {
    auto* target = engine::GameObject::Create("Target");
    auto* hidden = engine::GameObject::Create("Fps");
    hidden->AddComponent<engine::FrameRateCounter>();
    // The counter's object is inactive, so the FPS command must also find objects that are
    // switched off.
    hidden->SetActive(false);
    Start();

    group->destroyField()->value = "";
    Press("Destroy");
    Frame();
    EXPECT_FALSE(target->IsDestroyed());
    group->destroyField()->value = "Target";
    // The weak reference is taken before the press, because the raw pointer may not be read once
    // the object is gone.
    engine::Ref<engine::GameObject> ref(target);
    Press("Destroy");
    Frame();
    EXPECT_FALSE(ref.alive());

    Press("FPS");
    EXPECT_TRUE(hidden->activeSelf());
    Press("FPS");
    EXPECT_TRUE(hidden->activeSelf()) << "it never turns the counter off";

    EXPECT_EQ(group->gcMode(), 1);
    Press("GCMode");
    EXPECT_EQ(group->gcMode(), 0);
    Press("GCMode");
    EXPECT_EQ(group->gcMode(), 1);

    // No outline shader anywhere: nothing is remembered, and the second press changes nothing.
    auto* mesh = Make<engine::MeshRenderer>("Mesh");
    mesh->set_sharedMaterial(MaterialWith("Engine/Unlit"));
    Press("Outline");
    EXPECT_FALSE(group->enableOutline);
    EXPECT_TRUE(group->outlineMeshRenderers.empty());
    Press("Outline");
    EXPECT_TRUE(group->enableOutline);
    EXPECT_EQ(mesh->sharedMaterial()->shader()->name(), "Engine/Unlit");
}

// The pair gives the outline back to exactly the renderers it took it from: not to one that
// never had it, and not to one that got the outline shader between the two presses.
TEST_F(OptimizationTestTest, AnOutlinePairPutsTheOutlineBackOnlyWhereItTookItOff) {
    auto outline = MaterialWith(OptimizationTest::kOutlineShader)->shader();
    auto diffuse = MaterialWith(OptimizationTest::kDiffuseShader)->shader();
    auto* outlined = Make<engine::MeshRenderer>("Outlined");
    outlined->set_sharedMaterial(MaterialWith(OptimizationTest::kOutlineShader));
    auto* skinned = Make<engine::SkinnedMeshRenderer>("Skinned");
    skinned->set_sharedMaterial(MaterialWith(OptimizationTest::kOutlineShader));
    auto* plain = Make<engine::MeshRenderer>("Plain");
    plain->set_sharedMaterial(MaterialWith("Engine/Unlit"));
    Start();
    // Stands in for the group's shader lookup by path, so the test needs no material assets. Other
    // paths give null.
    group->materialShader = [&](const std::string& path) -> std::shared_ptr<engine::Shader> {
        if (path == "Material/EdgeOutline") return outline;
        if (path == "Material/Diffuse") return diffuse;
        return nullptr;
    };

    Press("Outline");  // off
    EXPECT_EQ(outlined->sharedMaterial()->shader(), diffuse);
    EXPECT_EQ(skinned->sharedMaterial()->shader(), diffuse);
    EXPECT_EQ(plain->sharedMaterial()->shader()->name(), "Engine/Unlit");
    // Only Outlined and Skinned are remembered; Plain had no outline to take off.
    EXPECT_EQ(group->outlineMeshRenderers.size(), 2u);

    auto* late = Make<engine::MeshRenderer>("Late");
    late->set_sharedMaterial(MaterialWith("Engine/Unlit"));
    Press("Outline");  // on again
    EXPECT_EQ(outlined->sharedMaterial()->shader(), outline);
    EXPECT_EQ(skinned->sharedMaterial()->shader(), outline);
    EXPECT_EQ(plain->sharedMaterial()->shader()->name(), "Engine/Unlit");
    EXPECT_EQ(late->sharedMaterial()->shader()->name(), "Engine/Unlit");
}
