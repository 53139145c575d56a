#include "RenderTestScene.h"

#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/LayerMask.h"

#include <glm/gtc/matrix_transform.hpp>

using engine::DrawCommand;
using engine::RenderQueue::Transparent;

namespace {

class RenderPipelineTest : public render_test::NullRenderTest {};

float ZOf(const DrawCommand& c) { return c.model[3].z; }

// A renderer made outside the render folder: it adds vertices made this frame and a few
// instances, as particles and canvases do.
class CustomRenderer final : public engine::Renderer {
public:
    int collected = 0;
    std::shared_ptr<engine::Mesh> quad = engine::Primitives::Quad();
    engine::Bounds bounds() const override { return localBounds().Transformed(transform().localToWorldMatrix()); }
    engine::Bounds localBounds() const override { return engine::Bounds({0, 0, 0}, {1, 1, 1}); }
    void CollectDraws(engine::DrawList& list) override {
        ++collected;
        engine::DynamicVertex v[4] = {{{-1, -1, 0}}, {{-1, 1, 0}}, {{1, 1, 0}}, {{1, -1, 0}}};
        uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
        list.AddVertices(v, indices, sharedMaterial().get(), transform().localToWorldMatrix());
        engine::InstanceData instances[3];
        for (int i = 0; i < 3; ++i) instances[i].model = glm::translate(glm::mat4(1.0f), glm::vec3(i, 0, 5));
        list.AddMeshInstances(*quad, 0, sharedMaterial().get(), instances);
    }
};

}  // namespace

TEST_F(RenderPipelineTest, CullingByFrustumAndLayerTellsRenderersOnlyWhenTheirVisibilityChanges) {
    engine::Camera* cam = MakeCamera();
    cam->set_cullingMask(~(1 << 3));
    auto mat = MakeMaterial();
    struct Case {
        glm::vec3 position;
        int layer;
        bool visible;
    };
    const Case cases[] = {{{0, 0, 5}, 0, true},    // ahead
                          {{0, 0, -5}, 0, false},  // behind
                          {{50, 0, 5}, 0, false},  // far to the side
                          {{0, 0, 2000}, 0, false},  // past the far plane
                          {{0, 0, 5}, 3, false}};  // on a layer the camera leaves out
    std::vector<engine::MeshRenderer*> renderers;
    std::vector<std::vector<bool>> heard(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto* r = MakeCube(cases[i].position, mat);
        r->gameObject()->set_layer(cases[i].layer);
        r->AddVisibilityListener([&heard, i](bool v) { heard[i].push_back(v); });
        renderers.push_back(r);
    }
    Render();
    Render();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(renderers[i]->isVisible(), cases[i].visible);
        EXPECT_EQ(heard[i], cases[i].visible ? std::vector<bool>{true} : std::vector<bool>{});
    }
    EXPECT_EQ(stats().visibleRenderers, 1);
    EXPECT_EQ(stats().drawCalls, 1);
    // Moving out of view is told once; a disabled camera sees nothing.
    renderers[0]->transform().set_position({0, 0, -5});
    Render();
    EXPECT_EQ(heard[0], (std::vector<bool>{true, false}));
    renderers[1]->transform().set_position({0, 0, 5});
    cam->set_enabled(false);
    Render();
    EXPECT_TRUE(heard[1].empty());
    EXPECT_EQ(stats().drawCalls, 0);
}

TEST_F(RenderPipelineTest, DrawsByQueueThenSortingOrderThenOpaqueNearFirstAndTransparentFarFirst) {
    MakeCamera();
    auto opaqueA = MakeMaterial(), opaqueB = MakeMaterial();
    auto background = MakeMaterial("Engine/Unlit", engine::RenderQueue::Background);
    auto fade = MakeMaterial("Engine/Fade");
    MakeCube({0, 0, 10}, opaqueA);
    MakeCube({0, 0, 3}, opaqueB);
    MakeCube({0, 0, 40}, background);
    MakeCube({0, 0, 4}, fade);
    MakeCube({0, 0, 8}, fade);
    MakeCube({0, 0, 30}, fade)->set_sortingOrder(1);  // after every transparent draw of order 0
    MakeCube({0, 0, 2}, fade)->set_sortingOrder(-1);  // before them
    Render();
    std::vector<float> order;
    for (const auto& c : ScreenDraws()) order.push_back(ZOf(c));
    EXPECT_EQ(order, (std::vector<float>{40, 3, 10, 2, 8, 4, 30}));
}

TEST_F(RenderPipelineTest, RepeatedOpaqueMeshesDrawInstancedAndEveryDrawIsCounted) {
    struct Case {
        const char* what;
        int opaqueSame;
        int opaqueOther;
        int transparent;
        int drawCalls;
        int instancedDraws;
        int instances;
    };
    const Case cases[] = {
        {"one object", 1, 0, 0, 1, 0, 0},
        {"ten of one mesh and material", 10, 0, 0, 1, 1, 10},
        {"and one of another material", 10, 1, 0, 2, 1, 10},
        {"transparent ones keep their order", 0, 0, 5, 5, 0, 0},
    };
    MakeCamera();
    auto same = MakeMaterial(), other = MakeMaterial(), fade = MakeMaterial("Engine/Fade");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<engine::GameObject*> made;
        for (int i = 0; i < c.opaqueSame; ++i) made.push_back(MakeCube({i * 1.5f - 6, 0, 12}, same)->gameObject());
        for (int i = 0; i < c.opaqueOther; ++i) made.push_back(MakeCube({0, 2, 12}, other)->gameObject());
        for (int i = 0; i < c.transparent; ++i) made.push_back(MakeCube({i * 1.5f - 3, -2, 12}, fade)->gameObject());
        Render();
        EXPECT_EQ(stats().drawCalls, c.drawCalls);
        EXPECT_EQ(stats().instancedDrawCalls, c.instancedDraws);
        EXPECT_EQ(stats().instances, c.instances);
        EXPECT_EQ(stats().triangles, 12 * (c.opaqueSame + c.opaqueOther + c.transparent));
        for (auto* go : made) engine::DestroyImmediate(go);
    }
}

TEST_F(RenderPipelineTest, SkinnedMeshesAreNeverInstancedAndGetOnePaletteRowEach) {
    MakeCamera();
    auto mesh = std::make_shared<engine::Mesh>(*cube_);
    mesh->SetBoneWeights(std::vector<engine::BoneWeight>(mesh->vertexCount(), engine::BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}}));
    mesh->SetBindposes({glm::mat4(1.0f)});
    auto mat = MakeMaterial();
    for (int i = 0; i < 3; ++i) {
        auto* go = engine::GameObject::Create("Skinned");
        go->transform().set_position({i * 2.0f - 2, 0, 8});
        auto* bone = engine::GameObject::Create("Bone");
        bone->transform().SetParent(&go->transform(), false);
        auto* r = go->AddComponent<engine::SkinnedMeshRenderer>();
        r->set_sharedMesh(mesh);
        r->set_bones({&bone->transform()});
        r->set_sharedMaterial(mat);
    }
    Render();
    auto draws = ScreenDraws();
    ASSERT_EQ(draws.size(), 3u);
    std::vector<int> rows;
    for (const auto& d : draws) {
        EXPECT_EQ(d.instanceCount, 0u);
        rows.push_back(d.skinRow);
    }
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2}));
}

TEST_F(RenderPipelineTest, TheSunsShadowMapIsDrawnFromCastersOnlyWithinTheShadowDistance) {
    MakeCamera({0, 5, -10}, {0, 0, 0});
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform().set_eulerAngles({50, 30, 0});
    auto* light = sun->AddComponent<engine::Light>();
    auto mat = MakeMaterial("Plyfold/Paper");
    MakeCube({0, 0, 0}, mat);
    MakeCube({1, 0, 0}, mat)->set_shadowCastingMode(engine::ShadowCastingMode::Off);
    auto fade = MakeMaterial("Engine/Fade");  // no shadow caster pass
    MakeCube({-1, 0, 0}, fade);
    Render();
    EXPECT_EQ(stats().shadowDrawCalls, 1);
    int intoShadowMap = 0;
    for (const auto& d : drawn)
        if (d.command.shadowCaster) {
            ++intoShadowMap;
            ASSERT_NE(d.target, nullptr);
            EXPECT_EQ(d.target->format(), engine::RenderTextureFormat::Depth);
            EXPECT_EQ(d.target->width(), engine::QualitySettings::shadowResolution());
        }
    EXPECT_EQ(intoShadowMap, 1);
    // A material can switch its caster pass off; a light without shadows draws no map.
    mat->SetShaderPassEnabled("SHADOWCASTER", false);
    Render();
    EXPECT_EQ(stats().shadowDrawCalls, 0);
    mat->SetShaderPassEnabled("SHADOWCASTER", true);
    light->set_shadows(engine::LightShadows::None);
    Render();
    EXPECT_EQ(stats().shadowDrawCalls, 0);
    EXPECT_EQ(stats().drawCalls, 2);  // the two paper cubes instanced, the fading one
}

TEST_F(RenderPipelineTest, RenderersFromElsewhereAddTheirOwnDrawsAndOverlaysDrawLastInSubmissionOrder) {
    MakeCamera();
    auto* go = engine::GameObject::Create("Custom");
    go->transform().set_position({0, 0, 5});
    auto* custom = go->AddComponent<CustomRenderer>();
    custom->set_sharedMaterial(MakeMaterial("Engine/Sprite"));
    auto sprite = MakeMaterial("Engine/Sprite");
    int token = engine::RenderPipeline::Instance().AddOverlayPass([&](engine::DrawList& list) {
        EXPECT_TRUE(list.view().overlay);
        for (int i = 0; i < 3; ++i) {
            float x = 100.0f * static_cast<float>(i);
            engine::DynamicVertex v[3] = {{{x, 0, 0}}, {{x, 50, 0}}, {{x + 50, 0, 0}}};
            uint32_t indices[3] = {0, 1, 2};
            list.AddVertices(v, indices, sprite.get(), glm::mat4(1.0f));
        }
    });
    Render();
    auto draws = ScreenDraws();
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(custom->collected, 1);
    // The camera's: the instanced quads and the vertices; then the overlay's three in order.
    int instanced = 0;
    for (int i = 0; i < 2; ++i) instanced += draws[i].instanceCount == 3 ? 1 : 0;
    EXPECT_EQ(instanced, 1);
    EXPECT_LT(draws[2].dynamicIndexOffset, draws[3].dynamicIndexOffset);
    EXPECT_LT(draws[3].dynamicIndexOffset, draws[4].dynamicIndexOffset);
    EXPECT_EQ(stats().triangles, 2 + 3 * 2 + 3);
    // Out of view: not asked for its draws.
    go->transform().set_position({0, 0, -50});
    engine::RenderPipeline::Instance().RemoveOverlayPass(token);
    Render();
    EXPECT_EQ(custom->collected, 1);
    EXPECT_EQ(stats().drawCalls, 0);
}

// A pass that removes itself, removes a later one or adds one while the passes run: the calling
// pass stays alive to its end, a removed later one does not run, an added one runs from the next
// frame, in its order.
TEST_F(RenderPipelineTest, OverlayPassesMayAddAndRemovePassesWhileTheyRun) {
    auto& pipeline = engine::RenderPipeline::Instance();
    std::vector<std::string> ran;
    int later = 0, added = 0, self = 0;
    self = pipeline.AddOverlayPass([&, big = std::string(64, 'x')](engine::DrawList&) {
        pipeline.RemoveOverlayPass(self);
        pipeline.RemoveOverlayPass(later);
        added = pipeline.AddOverlayPass([&](engine::DrawList&) { ran.push_back("added"); }, -1);
        ran.push_back("self " + std::to_string(big.size()));  // its captures are still there
    });
    later = pipeline.AddOverlayPass([&](engine::DrawList&) { ran.push_back("later"); }, 5);
    Render();
    EXPECT_EQ(ran, (std::vector<std::string>{"self 64"}));
    ran.clear();
    Render();
    EXPECT_EQ(ran, (std::vector<std::string>{"added"}));
    pipeline.RemoveOverlayPass(added);
    ran.clear();
    Render();
    EXPECT_TRUE(ran.empty());
}

TEST_F(RenderPipelineTest, CamerasRenderInDepthOrderWithTheirStacksIntoTheirTargets) {
    auto target = std::make_shared<engine::RenderTexture>(128, 128, 24);
    engine::Camera* late = MakeCamera();
    late->set_depth(5);
    engine::Camera* early = MakeCamera();
    early->set_depth(-1);
    early->set_targetTexture(target);
    engine::Camera* overlay = MakeCamera();
    overlay->set_renderType(engine::CameraRenderType::Overlay);
    overlay->set_cullingMask(1 << 4);
    early->cameraStack().push_back(overlay);
    auto mat = MakeMaterial();
    MakeCube({0, 0, 5}, mat);
    MakeCube({0, 1, 5}, mat)->gameObject()->set_layer(4);
    Render();
    std::vector<const engine::RenderTexture*> targets;
    for (const auto& d : drawn) targets.push_back(d.target);
    // The early camera sees both layers' cubes as one instanced draw, its overlay only layer 4,
    // both into the texture; then the late camera draws both into the screen.
    EXPECT_EQ(targets, (std::vector<const engine::RenderTexture*>{target.get(), target.get(), nullptr}));
    EXPECT_EQ(stats().cameras, 3);
    // Render on demand: once, whether or not the camera is enabled.
    early->set_enabled(false);
    drawn.clear();
    early->Render();
    EXPECT_EQ(drawn.size(), 2u);
}

namespace {

// A layer's shadow cull distance drops its far casters from the shadow map, measured from the
// camera to the nearest point of the caster; 0 leaves the layer to the shadow distance.
TEST_F(RenderPipelineTest, ALayersShadowCullDistanceDropsItsFarCastersOnly) {
    MakeCamera({0, 5, -10}, {0, 0, 0});
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform().set_eulerAngles({50, 30, 0});
    auto* light = sun->AddComponent<engine::Light>();
    // Materials of their own, so no caster is instanced with another.
    engine::MeshRenderer* prop = MakeCube({0, 0, 0}, MakeMaterial("Plyfold/Paper"));
    prop->gameObject()->set_layer(14);
    MakeCube({1, 0, 0}, MakeMaterial("Plyfold/Paper"));
    struct Case {
        float layer14, layer0;
        int casters;
    };
    // The prop's nearest point is about 10.6 from the camera.
    const Case cases[] = {{0, 0, 2}, {5, 0, 1}, {20, 0, 2}, {5, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer14 << " " << c.layer0);
        engine::Light::LayerDistances distances{};
        distances[14] = c.layer14;
        distances[0] = c.layer0;
        light->set_layerShadowCullDistances(distances);
        Render();
        EXPECT_EQ(stats().shadowDrawCalls, c.casters);
        EXPECT_EQ(ScreenDraws().size(), 2u) << "the camera still sees both";
    }
}

}  // namespace
