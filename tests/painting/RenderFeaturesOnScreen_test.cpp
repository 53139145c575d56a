// The render features drawing through GL ES (EGL on Mesa): a colour blit's result ends in the
// camera's target, a depth clear lets later draws cover earlier ones, and the shipped snow
// frosts the picture. With PLYFOLD_SHOT_DIR set, the snow picture is written there as a PNG.
#include "engine/render/gl/GlRenderTest.h"

#include "app/GameTypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/ShaderFile.h"
#include "painting/BlitRenderFeature.h"
#include "painting/ClearDepthRenderFeature.h"
#include "painting/ScreenSpaceSnow.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace plyfold;
using render_test::GlRenderTest;
using render_test::ToString;

namespace {

// Pass 0 paints red, pass 1 green, pass 2 inverts the source.
constexpr const char* kThreePasses = R"(Shader "Test/GlThreePasses"
Queue Overlay
Property _MainTex Texture white
Common
VARYING vec2 v_uv;
End
Pass A
  Cull Off
  ZWrite Off
  ZTest Always
Vertex
void main() { v_uv = a_uv0; gl_Position = vec4(a_position.xy, 0.0, 1.0); }
End
Fragment
void main() { FragColor = vec4(1.0, 0.0, 0.0, 1.0); }
End
Pass B
  Cull Off
  ZWrite Off
  ZTest Always
Vertex
void main() { v_uv = a_uv0; gl_Position = vec4(a_position.xy, 0.0, 1.0); }
End
Fragment
void main() { FragColor = vec4(0.0, 1.0, 0.0, 1.0); }
End
Pass C
  Cull Off
  ZWrite Off
  ZTest Always
Vertex
void main() { v_uv = a_uv0; gl_Position = vec4(a_position.xy, 0.0, 1.0); }
End
Fragment
void main() { FragColor = vec4(vec3(1.0) - texture(_MainTex, v_uv).rgb, 1.0); }
End
)";

// Runs each test with a render pipeline of its own, so features added to its renderer do not carry
// over into other tests. The pipeline setting is global, which is why the earlier one is kept and
// put back.
class RenderFeaturesOnScreen : public GlRenderTest {
protected:
    void SetUp() override {
        GlRenderTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // as well. The pipeline then stays null, and TearDown uses that to know there is nothing
        // to restore.
        if (IsSkipped()) return;
        previous_ = engine::GraphicsSettings::currentRenderPipeline();
        pipeline = std::make_shared<engine::RenderPipelineAsset>();
        pipeline->scriptableRenderer = std::make_shared<engine::ScriptableRenderer>();
        engine::GraphicsSettings::SetCurrentRenderPipeline(pipeline);
    }
    void TearDown() override {
        // Restored before the base class tears down, and only if SetUp got as far as replacing it.
        if (pipeline) engine::GraphicsSettings::SetCurrentRenderPipeline(previous_);
        GlRenderTest::TearDown();
    }
    // Dereferences the pipeline, so it can be used only after a SetUp that was not skipped.
    engine::ScriptableRenderer& renderer() { return *pipeline->scriptableRenderer; }

    std::shared_ptr<engine::RenderPipelineAsset> pipeline;

private:
    std::shared_ptr<engine::RenderPipelineAsset> previous_;
};

TEST_F(RenderFeaturesOnScreen, AColorBlitEndsInTheCameraTargetAndReleasesItsTemporaryEveryFrame) {
    MakeCamera({0, 0, 0}, {0, 0, 1});
    MakeObject(engine::Primitives::Cube(), {0, 0, 4}, MakeMaterial("Engine/Unlit", {1, 0, 0, 1}));
    Frame();
    ASSERT_TRUE(Near(ScreenAt(Screen(), {32, 32}), {255, 0, 0, 255}, 8)) << "red cube before any feature";

    // Inverting makes the result easy to tell from the input: the red centre (255, 0, 0) becomes
    // cyan (0, 255, 255), and the black background at the corner becomes white.
    auto blit = std::make_shared<BlitRenderFeature>();
    blit->set_name("Invert");
    blit->settings.blitMaterial.asset =
        std::make_shared<engine::Material>(engine::ShaderFile::Load(kThreePasses, "", "Test/GlThreePasses"));
    blit->settings.blitMaterialPassIndex = 7;  // clamped to the last pass, the inversion
    renderer().AddRendererFeature(blit);
    // Each frame draws the scene anew before the blit. If a frame started from the last result
    // instead, the second inversion would bring red back, and a single frame would not show it.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        Frame();
        auto px = Screen();
        EXPECT_TRUE(Near(ScreenAt(px, {32, 32}), {0, 255, 255, 255}, 8)) << ToString(ScreenAt(px, {32, 32}));
        EXPECT_TRUE(Near(ScreenAt(px, {1, 1}), {255, 255, 255, 255}, 8)) << ToString(ScreenAt(px, {1, 1}));
        // The temporary texture must be back in the pool once the frame ends; one kept per frame
        // would make this count grow to 1, 2 and 3.
        EXPECT_EQ(engine::RenderTexturePool::Instance().inUseCount(), 0);
    }
}

TEST_F(RenderFeaturesOnScreen, ClearingDepthAfterTheOpaquesLetsTheTransparentsCoverThem) {
    MakeCamera({0, 0, 0}, {0, 0, 1});
    MakeObject(engine::Primitives::Cube(), {0, 0, 4}, MakeMaterial("Engine/Unlit", {1, 0, 0, 1}));
    auto behind = MakeMaterial("Engine/Unlit", {0, 1, 0, 1});
    // The transparent queue is drawn after the opaque one, which puts the far cube's draw behind
    // the point where the feature clears depth.
    behind->set_renderQueue(engine::RenderQueue::Transparent);
    auto* far = MakeObject(engine::Primitives::Cube(), {0, 0, 8}, behind);
    far->transform().set_localScale({3, 3, 1});
    Frame();
    // The baseline: the far cube is drawn later but fails the depth test at the centre. Without
    // this check, green at the end could also come from draw order alone.
    ASSERT_TRUE(Near(ScreenAt(Screen(), {32, 32}), {255, 0, 0, 255}, 8)) << "the near cube hides the far one";

    auto clear = std::make_shared<ClearDepthRenderFeature>();
    clear->set_name("ClearDepth");
    renderer().AddRendererFeature(clear);
    Frame();
    auto px = Screen();
    // With the depth gone, nothing records that the red cube is nearer, so the later green draw
    // wins the same pixel.
    EXPECT_TRUE(Near(ScreenAt(px, {32, 32}), {0, 255, 0, 255}, 8)) << ToString(ScreenAt(px, {32, 32}));
}

TEST_F(RenderFeaturesOnScreen, TheShippedSnowFrostsThePictureAndDrawsFlakes) {
    plyfold::GameTypeRegistry::RegisterAll();
    constexpr int kW = 320, kH = 240;
    auto* cam = MakeCamera({0, 6, -10}, {0, 0, 0}, {0.45f, 0.6f, 0.75f, 1});
    auto target = std::make_shared<engine::RenderTexture>(kW, kH, 24);
    // The camera renders into a target of its own, so both pictures are read at 320 by 240
    // whatever the size of the fixture's screen.
    cam->set_targetTexture(target);
    auto ground = MakeObject(engine::Primitives::Cube(), {0, -0.5f, 0}, MakeMaterial("Engine/Unlit", {0.3f, 0.55f, 0.25f, 1}));
    ground->transform().set_localScale({30, 1, 30});
    MakeObject(engine::Primitives::Cube(), {0, 1, 0}, MakeMaterial("Engine/Unlit", {0.85f, 0.4f, 0.2f, 1}));
    Frame();
    // Waits until the GPU has completed the frame before the pixels are read back.
    device().Finish();
    auto before = engine::Graphics::ReadPixels(target.get());

    auto snow = std::make_shared<ScreenSpaceSnow>();
    snow->set_name("ScreenSpaceSnow");
    snow->settings.blitMaterial.asset = engine::Resources::Load<engine::Material>("Materials/ScreenSpaceSnow");
    // The feature can do nothing without its material, so a failed load ends the test here and not
    // in a vague pixel count; the next line also makes sure it came with the snow shader.
    ASSERT_TRUE(snow->settings.blitMaterial);
    ASSERT_EQ(snow->settings.blitMaterial->shader()->name(), "Plyfold/ScreenSpaceSnow");
    renderer().AddRendererFeature(snow);
    Frame(0.5);
    device().Finish();
    auto after = engine::Graphics::ReadPixels(target.get());
    // The loop below uses one index for both pictures, so they must have the same length.
    ASSERT_EQ(before.size(), after.size());

    // The pictures are only an aid for looking at the result; the checks below run the same way
    // whether or not they are written.
    if (const char* dir = std::getenv("PLYFOLD_SHOT_DIR")) {
        auto write = [&](const char* name, const std::vector<uint8_t>& px) {
            auto png = engine::ImageEncoding::EncodeToPNG(kW, kH, px);
            std::ofstream(std::filesystem::path(dir) / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        };
        write("snow_before.png", before);
        write("snow_after.png", after);
    }
    // Frosted: lighter on the whole; flakes: some pixels close to the snow's white.
    long sumBefore = 0, sumAfter = 0;
    int white = 0;
    // Steps over four bytes per pixel and leaves alpha out of the sums. With 76800 pixels of at
    // most 765 each, a sum stays below 59 million and fits a 32-bit long.
    for (size_t i = 0; i + 3 < after.size(); i += 4) {
        sumBefore += before[i] + before[i + 1] + before[i + 2];
        sumAfter += after[i] + after[i + 1] + after[i + 2];
        // All three channels must pass their limit, so (226, 231, 236) counts and (225, 231, 236)
        // does not. The background's blue of 0.75 is about 191 and falls well short.
        white += (after[i] > 225 && after[i + 1] > 230 && after[i + 2] > 235) ? 1 : 0;
    }
    EXPECT_GT(sumAfter, sumBefore);
    EXPECT_GT(white, 50) << "flakes";
    // A third of 320 by 240 is 25600, so the count has to lie between 51 and 25599: enough for
    // flakes, too few for a picture that is simply white.
    EXPECT_LT(white, kW * kH / 3) << "the world still shows through";
}

}  // namespace
