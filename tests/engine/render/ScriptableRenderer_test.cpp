// The renderer's pass queue inside a camera's drawing: passes run at their events among the
// camera's opaque and transparent draws, switched-off features add nothing, the screen's cameras
// draw into a readable texture only while a feature reads their colour, and the temporaries a
// pass takes go back when the camera is done.
#include "RenderTestScene.h"

#include "engine/render/CommandBuffer.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RendererFeatureTypes.h"
#include "engine/render/RenderingData.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/ScriptableRenderPass.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/ScriptableRendererFeature.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::RenderPassEvent;

// A pass that notes where in the camera's draws it ran and, when asked, blits the camera's
// colour through a temporary and back.
class MarkerPass final : public engine::ScriptableRenderPass {
public:
    // The log reference and the callback both lead back into the test fixture, so the pass must
    // not run after the fixture is gone.
    MarkerPass(RenderPassEvent event, std::string label, std::vector<std::string>& log,
               std::function<size_t()> drawnSoFar)
        : label_(std::move(label)), log_(log), drawnSoFar_(std::move(drawnSoFar)) {
        renderPassEvent = event;
    }
    bool blitThroughTemporary = false;
    std::shared_ptr<engine::Material> material;

    // Notes the label with the number of draws recorded so far, so "before@0" means the pass ran
    // ahead of the first draw. The note is written even when no blit was asked for.
    void Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& data) override {
        log_.push_back(label_ + "@" + std::to_string(drawnSoFar_()));
        if (!blitThroughTemporary) return;
        int temp = engine::RenderTargetIdentifier::NameToId("_MarkerTemp");
        auto& cmd = engine::CommandBufferPool::Get(label_);
        // A copy, so dropping the depth buffer for the temporary leaves the camera's own
        // descriptor as it was.
        auto desc = data.cameraTargetDescriptor;
        desc.depthBufferBits = 0;
        cmd.GetTemporaryRT(temp, desc, engine::FilterMode::Point);
        // Two steps because a draw cannot reliably read the texture it writes to. The material
        // applies only on the way out; the way back is a plain copy.
        cmd.Blit(engine::RenderTargetIdentifier::CameraTarget(), engine::RenderTargetIdentifier::Temporary(temp),
                 material.get(), 0);
        cmd.Blit(engine::RenderTargetIdentifier::Temporary(temp), engine::RenderTargetIdentifier::CameraTarget());
        // Has to come before Release, which gives the buffer back to the pool for others to take
        // and refill.
        context.ExecuteCommandBuffer(cmd);
        engine::CommandBufferPool::Release(cmd);
        // Left for the renderer to hand back when the camera is done.
    }

private:
    std::string label_;
    std::vector<std::string>& log_;
    std::function<size_t()> drawnSoFar_;
};

// Owns its passes and hands the renderer bare pointers to them, so the feature and its list must
// stay untouched until the camera has finished drawing.
class MarkerFeature final : public engine::ScriptableRendererFeature {
public:
    std::vector<std::unique_ptr<MarkerPass>> passes;
    bool readsColor = false;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData&) override {
        // Enqueued out of order on purpose: the renderer sorts by event.
        for (auto it = passes.rbegin(); it != passes.rend(); ++it) renderer.EnqueuePass(it->get());
    }
    bool NeedsCameraColorTexture() const override { return readsColor; }
    std::string TypeName() const override { return "MarkerFeature"; }
};

// Each test gets a pipeline and renderer of its own, so features added in one test do not run in
// the next.
class ScriptableRendererTest : public render_test::NullRenderTest {
protected:
    void SetUp() override {
        NullRenderTest::SetUp();
        // The current pipeline is a global setting, so it is remembered here and put back in
        // TearDown.
        previous_ = engine::GraphicsSettings::currentRenderPipeline();
        pipeline = std::make_shared<engine::RenderPipelineAsset>();
        pipeline->scriptableRenderer = std::make_shared<engine::ScriptableRenderer>();
        engine::GraphicsSettings::SetCurrentRenderPipeline(pipeline);
    }
    void TearDown() override {
        // Put back before the base teardown, so the test's pipeline is no longer current while the
        // scene and the device go away.
        engine::GraphicsSettings::SetCurrentRenderPipeline(previous_);
        NullRenderTest::TearDown();
    }
    engine::ScriptableRenderer& renderer() { return *pipeline->scriptableRenderer; }

    // The result stays valid after the local pointer goes because the renderer keeps the feature.
    // Tests use it to change the feature between frames.
    MarkerFeature& AddMarkers(std::initializer_list<std::pair<RenderPassEvent, const char*>> events) {
        auto feature = std::make_shared<MarkerFeature>();
        feature->set_name("Markers");
        // The lambda reads the size when the pass runs, not now, which is what makes the number in
        // each mark a position among the draws.
        for (auto& [event, label] : events) feature->passes.push_back(std::make_unique<MarkerPass>(event, label, marks, [this] { return drawn.size(); }));
        MarkerFeature& f = *feature;
        renderer().AddRendererFeature(feature);
        return f;
    }

    std::shared_ptr<engine::RenderPipelineAsset> pipeline;
    std::vector<std::string> marks;

private:
    std::shared_ptr<engine::RenderPipelineAsset> previous_;
};

TEST_F(ScriptableRendererTest, PassesRunAtTheirEventsAmongTheOpaqueAndTransparentDraws) {
    MakeCamera();
    MakeCube({0, 0, 5}, MakeMaterial());
    MakeCube({0, 0, 8}, MakeMaterial("Engine/Fade"));
    // The feature enqueues these from last to first: afterAll, beforeTransparent, afterOpaque2,
    // afterOpaque, before. The renderer's sort has to be stable, so the two passes that share an
    // event keep that order and afterOpaque2 runs ahead of afterOpaque.
    AddMarkers({{RenderPassEvent::BeforeRenderingOpaques, "before"},
                {RenderPassEvent::AfterRenderingOpaques, "afterOpaque"},
                {RenderPassEvent::AfterRenderingOpaques, "afterOpaque2"},
                {RenderPassEvent::BeforeRenderingTransparents, "beforeTransparent"},
                {RenderPassEvent::AfterRenderingTransparents, "afterAll"}});
    Render();
    // Draws: the opaque cube is the first, the transparent one the second. Passes of one event
    // run in the order they were enqueued (the feature enqueues them backwards).
    EXPECT_EQ(marks, (std::vector<std::string>{"before@0", "afterOpaque2@1", "afterOpaque@1", "beforeTransparent@1",
                                               "afterAll@2"}));
    ASSERT_EQ(ScreenDraws().size(), 2u) << "passes that draw nothing add no draws";
}

TEST_F(ScriptableRendererTest, ASwitchedOffFeatureAddsNothingAndLeavesTheScreenCameraOnTheScreen) {
    MakeCamera();
    MakeCube({0, 0, 5}, MakeMaterial());
    MarkerFeature& feature = AddMarkers({{RenderPassEvent::AfterRenderingOpaques, "pass"}});
    // Set while the feature is off on purpose: an inactive feature's wish for the colour texture
    // must not count.
    feature.readsColor = true;
    feature.SetActive(false);
    Render();
    EXPECT_TRUE(marks.empty());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].target, nullptr) << "no feature reads the colour: straight onto the screen";

    feature.SetActive(true);
    Render();
    // Render restarts drawn but not marks. The first frame left marks empty, so 1 means the pass
    // ran once in this frame.
    EXPECT_EQ(marks.size(), 1u);
    ASSERT_FALSE(drawn.empty());
    EXPECT_NE(drawn[0].target, nullptr) << "a feature reads the colour: the camera draws into a texture";
    EXPECT_EQ(drawn.back().target, nullptr) << "which reaches the screen at the end";
}

TEST_F(ScriptableRendererTest, ATemporaryLeftByAPassGoesBackWhenTheCameraIsDone) {
    auto* cam = MakeCamera();
    // A small target with a depth buffer, so the temporary can be told apart by its size and its
    // lack of depth. As the camera has a texture of its own, no last copy to the screen is
    // expected.
    auto target = std::make_shared<engine::RenderTexture>(64, 32, 24);
    cam->set_targetTexture(target);
    MakeCube({0, 0, 5}, MakeMaterial());
    MarkerFeature& feature = AddMarkers({{RenderPassEvent::AfterRenderingOpaques, "blit"}});
    feature.passes[0]->blitThroughTemporary = true;
    feature.passes[0]->material = MakeMaterial("Engine/Blit");
    // One frame would not show a leak. If every frame made a new temporary, the waiting count
    // would be 2 in the second round and 3 in the third.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        Render();
        ASSERT_EQ(drawn.size(), 3u);  // the cube, into the temporary, back into the target
        EXPECT_EQ(drawn[0].target, target.get());
        EXPECT_NE(drawn[1].target, target.get());
        // The texture can still be read after the frame because the pool holds on to it once it is
        // handed back.
        EXPECT_EQ(drawn[1].target->width(), 64);
        EXPECT_EQ(drawn[1].target->depth(), 0);
        EXPECT_EQ(drawn[2].target, target.get());
        EXPECT_EQ(engine::RenderTexturePool::Instance().inUseCount(), 0);
        EXPECT_EQ(engine::RenderTexturePool::Instance().waitingCount(), 1) << "the same temporary every frame";
    }
}

TEST_F(ScriptableRendererTest, TheStoredRendererListsItsFeaturesByNameAndSkipsUnknownTypes) {
    // Links the type name in the stored text to the class; Load then creates the features from
    // that name.
    engine::RendererFeatureTypes::Register<MarkerFeature>("test.MarkerFeature");
    auto loaded = engine::ScriptableRenderer::Load(
        R"({"features": [{"type": "test.MarkerFeature", "name": "A", "active": false},
                         {"type": "test.Nothing", "name": "B"},
                         {"type": "test.MarkerFeature", "name": "C"}]})",
        "TestRenderer");
    ASSERT_TRUE(loaded);
    // Three entries are listed and two survive: B has an unknown type and is dropped with a log
    // message. A is inactive yet still listed, because being off is a state and not a reason to
    // leave it out.
    ASSERT_EQ(loaded->rendererFeatures().size(), 2u);
    EXPECT_EQ(loaded->FindFeature("A")->isActive(), false);
    EXPECT_EQ(loaded->FindFeature("C")->isActive(), true);
    EXPECT_EQ(loaded->FindFeature("B"), nullptr);
    EXPECT_TRUE(log.Contains("test.Nothing"));
    // Text that cannot be parsed gives no renderer at all, unlike an unknown type, which costs
    // just its own entry.
    EXPECT_EQ(engine::ScriptableRenderer::Load("[1, 2", "Broken"), nullptr);
}

}  // namespace
