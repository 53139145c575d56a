#include "RenderTestScene.h"

#include "engine/assets/Texture2D.h"
#include "engine/render/AsyncReadbackRequest.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"

using engine::RenderTexture;
using engine::RenderTextureDescriptor;
using engine::RenderTexturePool;

namespace {
class GpuResourcesTest : public render_test::NullRenderTest {};
}  // namespace

TEST_F(GpuResourcesTest, TemporariesAreReusedByDescriptorAndFreedWhenNobodyAsksForThem) {
    RenderTextureDescriptor paint(512, 512);
    RenderTextureDescriptor mipped = paint;
    mipped.useMipMap = true;
    auto a = RenderTexture::GetTemporary(paint);
    auto b = RenderTexture::GetTemporary(paint);
    EXPECT_NE(a, b);  // both in use
    a->Create();
    RenderTexture* first = a.get();
    RenderTexture::ReleaseTemporary(a);
    auto other = RenderTexture::GetTemporary(mipped);
    EXPECT_NE(other.get(), first);  // another descriptor
    // The pool is the process's: what a test takes it gives back.
    RenderTexture::ReleaseTemporary(other);
    a = RenderTexture::GetTemporary(paint);
    EXPECT_EQ(a.get(), first);
    EXPECT_EQ(device().liveObjects().renderTargets, 1);

    // A released temporary waits a few frames for its next user, then goes with its GPU copy.
    RenderTexture::ReleaseTemporary(a);
    a.reset();
    Render();
    EXPECT_EQ(RenderTexturePool::Instance().waitingCount() >= 1, true);
    Frames(RenderTexturePool::kFramesKept + 1);
    EXPECT_EQ(device().liveObjects().renderTargets, 0);

    // Releasing something that is not a temporary in use is refused.
    log.Clear();
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(b);
    EXPECT_TRUE(log.Contains("is not a temporary in use", engine::LogLevel::Warning));
}

TEST_F(GpuResourcesTest, MaterialsAndTargetsMadeAfreshAtEachQualityChangeAreFreed) {
    engine::Camera* cam = MakeCamera();
    auto base = MakeMaterial("Plyfold/Paper");
    auto* r = MakeCube({0, 0, 5}, base);
    // What the game does at a quality change: a new material variant and a new camera target.
    int token = engine::QualitySettings::AddLevelChangedListener([&](int level) {
        auto m = std::make_shared<engine::Material>(*base);
        if (level == 0) m->EnableKeyword("_WIND");
        r->set_sharedMaterial(m);
        cam->set_targetTexture(std::make_shared<RenderTexture>(320 + level, 240, 24));
    });
    engine::LiveGpuObjects settled;
    for (int change = 0; change < 12; ++change) {
        engine::QualitySettings::SetQualityLevel(change % 3);
        Frames(2);
        if (change == 2) settled = device().liveObjects();
    }
    engine::LiveGpuObjects now = device().liveObjects();
    EXPECT_EQ(now.materials, settled.materials);
    EXPECT_EQ(now.renderTargets, settled.renderTargets);
    EXPECT_EQ(now.meshes, 1);
    EXPECT_EQ(now.materials, 1);
    // Two variants of the one shader: with and without the wind.
    EXPECT_EQ(now.programs, 2);
    engine::QualitySettings::RemoveLevelChangedListener(token);
    engine::QualitySettings::SetQualityLevel(2);

    engine::DestroyImmediate(r->gameObject());
    cam->set_targetTexture(nullptr);
    base.reset();
    EXPECT_EQ(device().liveObjects().materials, 0);
    EXPECT_EQ(device().liveObjects().renderTargets, 0);
}

TEST_F(GpuResourcesTest, DrawingIntoTexturesOutsideTheCamerasIsCountedAndReadsGiveTheWholeRectangle) {
    auto target = RenderTexture::GetTemporary(64, 32);
    auto mat = MakeMaterial();
    Render();
    engine::Graphics::Blit(nullptr, target.get());
    engine::Graphics::DrawMeshInUVSpace(target.get(), *cube_, 0, *mat, 0, glm::mat4(1.0f));
    EXPECT_EQ(device().frameStats().drawCalls, 2);
    EXPECT_EQ(drawn.back().command.uvSpaceChannel, 0);
    EXPECT_EQ(engine::Graphics::ReadPixels(target.get()).size(), 64u * 32u * 4u);
    EXPECT_TRUE(engine::Graphics::ReadPixels(target.get(), {60, 0, 8, 8}).empty());  // outside

    bool called = false;
    auto request = engine::AsyncReadbackRequest::Request(target.get(), [&](const engine::AsyncReadbackRequest& r) {
        called = true;
        EXPECT_EQ(r.data().size(), 64u * 32u * 4u);
    });
    EXPECT_FALSE(request->done());
    Frame();  // polled by the next frame, on the main thread
    EXPECT_TRUE(called);
    EXPECT_TRUE(request->done());
    RenderTexture::ReleaseTemporary(target);
}

TEST_F(GpuResourcesTest, TheTexturesAndVariantOfAMaterialFollowItsChangesBetweenDraws) {
    MakeCamera();
    auto material = MakeMaterial("Engine/Unlit");
    MakeCube({0, 0, 5}, material);
    auto pixels = [] { return std::vector<uint8_t>(4 * 4 * 4, 255); };
    auto first = std::make_shared<engine::Texture2D>("first", 4, 4, pixels());
    material->SetTexture("_MainTex", first);
    Render();
    EXPECT_TRUE(first->gpu().isSet());
    EXPECT_EQ(device().liveObjects().textures, 1);
    EXPECT_EQ(device().liveObjects().programs, 1);

    // Another texture on the second slot, then a render target in place of the first.
    auto second = std::make_shared<engine::Texture2D>("second", 4, 4, pixels());
    material->SetTexture("_BaseMap", second);
    Render();
    EXPECT_TRUE(second->gpu().isSet());
    EXPECT_EQ(device().liveObjects().textures, 2);
    auto target = std::make_shared<RenderTexture>(8, 8, 0);
    material->SetTexture("_MainTex", target);
    first.reset();
    Render();
    EXPECT_EQ(device().liveObjects().textures, 1);
    EXPECT_EQ(device().liveObjects().renderTargets, 1);

    // A target that handed its copy back gets a new one at the next draw of the unchanged material.
    target->Release();
    EXPECT_EQ(device().liveObjects().renderTargets, 0);
    Render();
    EXPECT_EQ(device().liveObjects().renderTargets, 1);

    // A keyword switched on after the first draws needs its own program.
    material->EnableKeyword("_ALPHATEST_ON");
    Render();
    EXPECT_EQ(device().liveObjects().programs, 2);
}
