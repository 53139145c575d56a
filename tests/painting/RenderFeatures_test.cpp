// The render features and toggles on the null device: the blit's pass index, the warning of a
// blit without material, the snow's camera matrix, the depth clear's pass, switching features by
// name and the world camera's post-processing by quality level.
#include "engine/render/RenderTestScene.h"

#include "app/AppInitialization.h"
#include "app/GameTypeRegistry.h"
#include "camera/CameraControl.h"
#include "data/GameSaveManager.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/ShaderFile.h"
#include "engine/scene/GameObject.h"
#include "painting/BlitRenderFeature.h"
#include "painting/ClearDepthRenderFeature.h"
#include "painting/EnableRenderFeature.h"
#include "painting/PlyfoldRendererAsset.h"
#include "painting/SceneRenderPipeline.h"
#include "painting/ScreenSpaceSnow.h"
#include "painting/ToggleCameraPostProcess.h"

#include <memory>
#include <string>
#include <vector>

using namespace plyfold;

namespace {

// Each of the three passes writes a different colour, and only the last samples _MainTex. The
// highest valid pass index is therefore 2; the clamping cases and the blits by index below rest on
// that count.
constexpr const char* kThreePasses = R"(Shader "Test/ThreePasses"
Queue Overlay
Property _MainTex Texture white
Property _CamToWorld Matrix
Common
VARYING vec2 v_uv;
End
Pass A
Vertex
void main() { v_uv = a_uv0; gl_Position = vec4(a_position.xy, 0.0, 1.0); }
End
Fragment
void main() { FragColor = vec4(1.0, 0.0, 0.0, 1.0); }
End
Pass B
Vertex
void main() { v_uv = a_uv0; gl_Position = vec4(a_position.xy, 0.0, 1.0); }
End
Fragment
void main() { FragColor = vec4(0.0, 1.0, 0.0, 1.0); }
End
Pass C
Vertex
void main() { v_uv = a_uv0; gl_Position = vec4(a_position.xy, 0.0, 1.0); }
End
Fragment
void main() { FragColor = vec4(1.0) - texture(_MainTex, v_uv); }
End
)";

std::shared_ptr<engine::Material> ThreePassMaterial() {
    return std::make_shared<engine::Material>(engine::ShaderFile::Load(kThreePasses, "", "Test/ThreePasses"), "ThreePasses");
}

// Works for any feature whose settings hold a blit material and a pass index. A null material is
// allowed and sets up the missing-material cases. Create is not called here, so a test that
// inspects the pass calls it or adds the feature to a renderer.
template <class F>
std::shared_ptr<F> Blit(const std::string& name, std::shared_ptr<engine::Material> material, int passIndex = 0) {
    auto f = std::make_shared<F>();
    f->set_name(name);
    f->settings.blitMaterial.asset = std::move(material);
    f->settings.blitMaterialPassIndex = passIndex;
    return f;
}

// Gives each test its own pipeline with an empty renderer, current for the length of the test, so
// that features added by one test cannot reach another.
class RenderFeaturesTest : public render_test::NullRenderTest {
protected:
    void SetUp() override {
        NullRenderTest::SetUp();
        // The current pipeline is static state, so the earlier one is remembered before it is
        // replaced and put back in TearDown.
        previous_ = engine::GraphicsSettings::currentRenderPipeline();
        pipeline = std::make_shared<engine::RenderPipelineAsset>();
        pipeline->scriptableRenderer = std::make_shared<engine::ScriptableRenderer>();
        engine::GraphicsSettings::SetCurrentRenderPipeline(pipeline);
    }
    void TearDown() override {
        engine::GraphicsSettings::SetCurrentRenderPipeline(previous_);
        // One test points this static at the fixture's pipeline; clearing it keeps that pipeline
        // and its features from being found by later tests.
        AppInitialization::defaultRenderPipelineAsset = nullptr;
        NullRenderTest::TearDown();
    }
    engine::ScriptableRenderer& renderer() { return *pipeline->scriptableRenderer; }
    // A frame, keeping only the draws into textures (the screen then gets just the copy of the
    // screen's texture, as a feature reads the colour).
    void RenderIntoTextures() {
        Render();
        std::erase_if(drawn, [](const Drawn& d) { return d.target == nullptr; });
    }
    // Draws through that material this frame.
    int DrawsWith(const engine::Material* m) const {
        int n = 0;
        // Compared by address: the copy that brings a blit back into the camera's target uses
        // another material and is not counted.
        for (const auto& d : drawn) n += d.command.material == m ? 1 : 0;
        return n;
    }

    std::shared_ptr<engine::RenderPipelineAsset> pipeline;

private:
    std::shared_ptr<engine::RenderPipelineAsset> previous_;
};

TEST_F(RenderFeaturesTest, ThePassIndexIsClampedToTheMaterialsPasses) {
    struct Case {
        bool material;
        int configured;
        int used;
    };
    // With three passes the index is held within -1 to 2, so 7 becomes 2 and -9 becomes -1.
    // Without a material the upper bound is 1, so 7 becomes 1 while 0 stays. The value -1 is
    // itself valid and passes unchanged.
    const Case cases[] = {{true, 7, 2}, {true, 1, 1}, {true, -1, -1}, {true, -9, -1},
                          {false, 7, 1}, {false, 0, 0}, {false, -4, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.configured) + (c.material ? " with material" : " without"));
        auto feature = Blit<BlitRenderFeature>("Blit", c.material ? ThreePassMaterial() : nullptr, c.configured);
        // The feature is never added to a renderer here, so the test has to build the pass itself
        // before reading it.
        feature->Create();
        ASSERT_TRUE(feature->blitPass());
        EXPECT_EQ(feature->blitPass()->blitShaderPassIndex, c.used);
        EXPECT_EQ(feature->blitPass()->renderPassEvent, engine::RenderPassEvent::AfterRenderingOpaques);
        EXPECT_EQ(feature->blitPass()->m_ProfilerTag, "Blit");
    }
}

TEST_F(RenderFeaturesTest, ABlitWithoutMaterialWarnsForEachCameraAndDrawsNothing) {
    MakeCamera();
    auto* second = MakeCamera({0, 0, -2});
    // With its tag changed, the second camera is not the main one, yet it still renders; two
    // cameras and one missing material per feature make two warnings of each kind.
    second->gameObject()->set_tag("Untagged");
    MakeCube({0, 0, 5}, MakeMaterial());
    renderer().AddRendererFeature(Blit<BlitRenderFeature>("Blit", nullptr));
    renderer().AddRendererFeature(Blit<ScreenSpaceSnow>("Snow", nullptr));
    Render();
    EXPECT_EQ(log.Count("Missing Blit Material. BlitRenderFeature blit pass will not execute. Check for missing "
                        "reference in the assigned renderer."),
              2u);
    EXPECT_EQ(log.Count("Missing Blit Material. ScreenSpaceSnow blit pass will not execute."), 2u);
    EXPECT_EQ(drawn.size(), 2u) << "the cube once per camera, nothing else";
    for (const auto& d : drawn) EXPECT_EQ(d.target, nullptr) << "no feature reads the screen";
}

TEST_F(RenderFeaturesTest, AColorBlitDrawsIntoATemporaryAndBackIntoTheCameraTargetAfterTheOpaques) {
    auto* cam = MakeCamera();
    // The target has a depth buffer of 24, so the temporary's depth of 0 below shows that the blit
    // leaves depth out.
    auto target = std::make_shared<engine::RenderTexture>(80, 60, 24);
    cam->set_targetTexture(target);
    MakeCube({0, 0, 5}, MakeMaterial());
    // The fading cube is drawn with the transparents. As the last of the four draws it shows that
    // the blit runs between the two queues.
    MakeCube({0, 0, 7}, MakeMaterial("Engine/Fade"));
    auto material = ThreePassMaterial();
    renderer().AddRendererFeature(Blit<BlitRenderFeature>("Blit", material, 2));
    // Repeating the frame shows that the order stays the same and that the temporary goes back to
    // the pool each time instead of piling up.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        RenderIntoTextures();
        ASSERT_EQ(drawn.size(), 4u);
        EXPECT_EQ(drawn[0].target, target.get());  // opaque
        EXPECT_EQ(drawn[1].command.material, material.get());
        EXPECT_EQ(drawn[1].command.pass, 2);
        const engine::RenderTexture* temporary = drawn[1].target;
        ASSERT_NE(temporary, nullptr);
        EXPECT_NE(temporary, target.get());
        EXPECT_EQ(temporary->depth(), 0) << "the camera's description without depth";
        EXPECT_EQ(temporary->descriptor().filterMode, engine::FilterMode::Point);
        EXPECT_EQ(drawn[2].target, target.get()) << "copied back into the camera's target";
        EXPECT_NE(drawn[2].command.material, material.get());
        EXPECT_EQ(drawn[3].target, target.get());  // the transparent cube, after the blit
        EXPECT_EQ(engine::RenderTexturePool::Instance().inUseCount(), 0) << "released at the frame's clean-up";
    }
}

TEST_F(RenderFeaturesTest, ATextureBlitFillsTheNamedTextureAndLeavesTheCameraTargetAlone) {
    auto* cam = MakeCamera();
    auto target = std::make_shared<engine::RenderTexture>(80, 60, 24);
    cam->set_targetTexture(target);
    MakeCube({0, 0, 5}, MakeMaterial());
    auto material = ThreePassMaterial();
    auto feature = Blit<BlitRenderFeature>("Blit", material, 0);
    // With a texture as destination there is no copy back: the cube and the blit are the only two
    // texture draws, against three for a colour blit of the same scene.
    feature->settings.destination = BlitRenderFeature::Target::Texture;
    feature->settings.textureId = "_SnowMask";
    renderer().AddRendererFeature(feature);
    RenderIntoTextures();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].command.material, material.get());
    EXPECT_NE(drawn[1].target, target.get());
    EXPECT_EQ(feature->renderTextureHandle().name(), "_SnowMask");
    EXPECT_EQ(engine::RenderTexturePool::Instance().inUseCount(), 0);
}

TEST_F(RenderFeaturesTest, SnowGetsTheMainCamerasPoseAndAddsNothingWithoutAnyCamera) {
    auto material = ThreePassMaterial();
    auto snow = Blit<ScreenSpaceSnow>("Snow", material);
    renderer().AddRendererFeature(snow);
    // A camera that is not the main one draws: the snow has no camera and adds nothing.
    auto* other = MakeCamera({0, 0, 0});
    other->gameObject()->set_tag("Untagged");
    MakeCube({0, 0, 5}, MakeMaterial());
    Render();
    // The material is present, so this is a silent skip: without a main camera the snow neither
    // draws nor warns.
    EXPECT_EQ(DrawsWith(material.get()), 0);
    EXPECT_FALSE(log.Contains("Missing Blit Material"));

    auto* main = MakeCamera({3, 4, -5}, {0, 0, 5});
    Render();
    EXPECT_EQ(DrawsWith(material.get()), 2) << "one blit per camera";
    // The material holds one matrix, and after both cameras have drawn it is the main camera's.
    EXPECT_EQ(material->GetMatrix(ScreenSpaceSnow::kCamToWorld), main->cameraToWorldMatrix());
}

TEST_F(RenderFeaturesTest, TheDepthClearIsAPassAtItsEventThatDrawsNothing) {
    auto feature = std::make_shared<ClearDepthRenderFeature>();
    feature->settings.Event = engine::RenderPassEvent::AfterRenderingTransparents;
    renderer().AddRendererFeature(feature);
    // The test does not call Create: the pass must exist once the feature is added, already
    // carrying the event set above.
    ASSERT_TRUE(feature->pass());
    EXPECT_EQ(feature->pass()->renderPassEvent, engine::RenderPassEvent::AfterRenderingTransparents);
    EXPECT_EQ(feature->pass()->clearFlag(), engine::ClearFlag::Depth);
    MakeCamera();
    MakeCube({0, 0, 5}, MakeMaterial());
    Render();
    EXPECT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].target, nullptr) << "a depth clear reads no colour";
}

TEST_F(RenderFeaturesTest, EnableRenderFeatureSwitchesTheDefaultRenderersFeaturesByName) {
    // The component looks for features in this default asset, not in a pipeline handed to it.
    AppInitialization::defaultRenderPipelineAsset = pipeline;
    auto snow = Blit<ScreenSpaceSnow>("ScreenSpaceSnow", ThreePassMaterial());
    auto depth = std::make_shared<ClearDepthRenderFeature>();
    depth->set_name("ClearDepth");
    snow->SetActive(false);
    depth->SetActive(true);
    renderer().AddRendererFeature(snow);
    renderer().AddRendererFeature(depth);

    auto* go = engine::GameObject::Create("Toggles");
    // The object stays inactive while the names are filled in, because the component looks them up
    // when it is enabled; the unknown name is skipped, so two names give one target.
    go->SetActive(false);
    auto* toggle = go->AddComponent<EnableRenderFeature>();
    toggle->targerRenderFeatureNames = {"ScreenSpaceSnow", "NoSuchFeature"};
    go->SetActive(true);
    ASSERT_EQ(toggle->targets.size(), 1u);
    EXPECT_TRUE(snow->isActive());
    toggle->set_enabled(false);
    EXPECT_FALSE(snow->isActive());
    EXPECT_TRUE(depth->isActive()) << "a feature it did not name is left alone";

    // Names that match nothing: disabling changes nothing.
    auto* none = engine::GameObject::Create("None")->AddComponent<EnableRenderFeature>();
    // This object is active from the start, so the component was already enabled with an empty
    // list. Switching it off and on makes it look up the new name.
    none->targerRenderFeatureNames = {"Nothing"};
    none->set_enabled(false);
    none->set_enabled(true);
    EXPECT_TRUE(none->targets.empty());
    none->set_enabled(false);
    EXPECT_FALSE(snow->isActive());
    EXPECT_TRUE(depth->isActive());
}

TEST_F(RenderFeaturesTest, ThePostProcessToggleFollowsTheQualityLevelAndSwitchesOffWhenDisabled) {
    // The quality level lives in a shared instance; resetting it before and after keeps a stored
    // level from leaking between tests.
    GameSaveManager::ResetInstanceForTests();
    auto* rigObject = engine::GameObject::Create("CameraRig");
    auto* rig = rigObject->AddComponent<CameraControl>();
    rig->camera = MakeCamera();
    struct Case {
        GameQuantityLevel level;
        bool on;
    };
    for (Case c : {Case{GameQuantityLevel::Low, false}, Case{GameQuantityLevel::Medium, true},
                   Case{GameQuantityLevel::High, true}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        GameSaveManager::Instance().gameSave->commonSettingData.gameQualityLevel.SetValue(static_cast<int32_t>(c.level));
        // Set to false first, so that a true after the toggle is added can only come from the
        // toggle.
        rig->camera->set_renderPostProcessing(false);
        auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<ToggleCameraPostProcess>();
        EXPECT_EQ(rig->camera->renderPostProcessing(), c.on);
        toggle->set_enabled(false);
        EXPECT_FALSE(rig->camera->renderPostProcessing());
    }
    GameSaveManager::ResetInstanceForTests();
}

TEST_F(RenderFeaturesTest, SceneRenderPipelineMakesItsAssetCurrentWhenEnabledAndWhenReplaced) {
    auto first = std::make_shared<engine::RenderPipelineAsset>();
    auto second = std::make_shared<engine::RenderPipelineAsset>();
    auto* go = engine::GameObject::Create("Pipeline");
    // While the object is inactive, setting the asset only stores it, and the fixture's pipeline
    // stays current. Enabling applies the stored asset, and a later replacement takes effect at
    // once.
    go->SetActive(false);
    auto* scenePipeline = go->AddComponent<SceneRenderPipeline>();
    scenePipeline->set_renderPipelineAsset(first);
    EXPECT_EQ(engine::GraphicsSettings::currentRenderPipeline(), pipeline) << "not before it is enabled";
    go->SetActive(true);
    EXPECT_EQ(engine::GraphicsSettings::currentRenderPipeline(), first);
    scenePipeline->set_renderPipelineAsset(second);
    EXPECT_EQ(engine::GraphicsSettings::currentRenderPipeline(), second);
}

TEST_F(RenderFeaturesTest, TheShippedRendererListsTheSnowAndTheDepthClearSwitchedOff) {
    // The types are registered before the asset is loaded, as the casts below need the features to
    // come back as their concrete classes.
    GameTypeRegistry::RegisterAll();
    auto shipped = PlyfoldRendererAsset::Load();
    ASSERT_TRUE(shipped);
    auto* snow = dynamic_cast<ScreenSpaceSnow*>(shipped->FindFeature("ScreenSpaceSnow"));
    ASSERT_NE(snow, nullptr);
    // Switched off, a feature is still listed and can be found by name, which is what lets
    // EnableRenderFeature turn it on later.
    EXPECT_FALSE(snow->isActive());
    ASSERT_TRUE(snow->settings.blitMaterial);
    EXPECT_EQ(snow->settings.blitMaterial->shader()->name(), "Plyfold/ScreenSpaceSnow");
    auto* depth = dynamic_cast<ClearDepthRenderFeature*>(shipped->FindFeature("ClearDepth"));
    ASSERT_NE(depth, nullptr);
    EXPECT_FALSE(depth->isActive());
    EXPECT_FALSE(log.Contains("[ScriptableRenderer]"));
}

}  // namespace
