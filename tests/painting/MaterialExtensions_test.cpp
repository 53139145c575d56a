/*
 * Checks the helpers that switch a material between surface types and rendering modes, the cache
 * that gives a renderer its own materials, and the PNG encoding of a render texture. A surface
 * type is a group of settings that must change together, while a rendering mode is read back from
 * the queue and blend alone. The cache is shared by the process and keeps an entry for a renderer
 * until it is reverted.
 */
#include <gtest/gtest.h>

#include "AppearanceTestSupport.h"
#include "engine/render/RenderTexture.h"
#include "painting/MaterialExtensions.h"
#include "painting/RendererMaterialCache.h"
#include "painting/RenderingUtils.h"

using namespace appearance_test;
using plyfold::MaterialExtensions;
using plyfold::MaterialRenderingMode;
using plyfold::MaterialSurfaceType;

namespace {
class MaterialUtilsTest : public AppearanceTest {};
}  // namespace

TEST_F(MaterialUtilsTest, SurfaceTypesSetBlendingQueueShadowsAndTagAndDepthOnlyWhenAsked) {
    engine::Material m(paper);
    // Starts at 1 so that a depth write left alone can be told from one set to 0.
    m.SetFloat("_ZWrite", 1.0f);
    MaterialExtensions::SetMaterialSurfaceType(m, MaterialSurfaceType::Transparent, false);
    EXPECT_EQ(m.GetFloat("_Surface"), 1.0f);
    EXPECT_EQ(m.GetFloat("_SrcBlend"), 5.0f);
    EXPECT_EQ(m.GetFloat("_DstBlend"), 10.0f);
    EXPECT_EQ(m.GetFloat("_ZWrite"), 1.0f) << "left alone without modifyZWrite";
    EXPECT_EQ(m.renderQueue(), 3000);
    EXPECT_FALSE(m.GetShaderPassEnabled("SHADOWCASTER"));
    EXPECT_EQ(m.GetTag("RenderType"), "Transparent");
    MaterialExtensions::SetMaterialSurfaceType(m, MaterialSurfaceType::Transparent, true);
    EXPECT_EQ(m.GetFloat("_ZWrite"), 0.0f);

    // Goes back on the same material, so everything the transparent type changed has to be undone,
    // the shadow pass included.
    MaterialExtensions::SetMaterialSurfaceType(m, MaterialSurfaceType::Opaque, true);
    EXPECT_EQ(m.GetFloat("_Surface"), 0.0f);
    EXPECT_EQ(m.GetFloat("_ZWrite"), 1.0f);
    EXPECT_EQ(m.renderQueue(), 2000);
    EXPECT_TRUE(m.GetShaderPassEnabled("SHADOWCASTER"));
    EXPECT_EQ(m.GetTag("RenderType"), "Opaque");

    // A clipped material ends in the cut-out queue: alpha clipping is applied last.
    m.SetFloat("_AlphaClip", 1.0f);
    MaterialExtensions::SetMaterialSurfaceType(m, MaterialSurfaceType::Opaque, false);
    EXPECT_EQ(m.renderQueue(), 2450);
    EXPECT_EQ(m.GetTag("RenderType"), "TransparentCutout");
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHATEST_ON"));
}

TEST_F(MaterialUtilsTest, RenderingModesRoundTripThroughTheirQueueAndBlend) {
    for (MaterialRenderingMode mode : {MaterialRenderingMode::Opaque, MaterialRenderingMode::Cutout,
                                       MaterialRenderingMode::Fade, MaterialRenderingMode::Transparent}) {
        // A new material for each mode, so that no setting left by the mode before can make the
        // check pass.
        engine::Material m(paper);
        MaterialExtensions::SetMaterialRenderingMode(m, mode);
        EXPECT_EQ(MaterialExtensions::GetMaterialRenderingMode(m), mode) << static_cast<int>(mode);
    }
    engine::Material odd(paper);
    odd.set_renderQueue(3000);
    // Queue 3000 is what a transparent surface gets, but this source blend fits none of the
    // blended modes, so the answer falls back to Opaque.
    odd.SetFloat("_SrcBlend", 3.0f);
    EXPECT_EQ(MaterialExtensions::GetMaterialRenderingMode(odd), MaterialRenderingMode::Opaque);
}

TEST_F(MaterialUtilsTest, TheMaterialCacheRestoresWhatTheRendererHadAtTheLastChange) {
    engine::GameObject* go = engine::GameObject::Create("folding");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto shared = PaperMaterial("shared");
    renderer->set_sharedMaterials({shared});
    auto& cache = *plyfold::RendererMaterialCache::Instance();
    std::shared_ptr<engine::Material> first;
    // The callback receives the renderer's own instances. Holding the first one lets the later
    // checks compare by identity.
    cache.ChangeMaterial(renderer, [&](const auto& own) { first = own[0]; });
    ASSERT_NE(first, shared);
    cache.ChangeMaterial(renderer, [](const auto&) {});
    cache.RevertMaterialToShared(renderer);
    EXPECT_EQ(renderer->sharedMaterial(), first) << "the second change remembered the first one's instances";
    // Makes a new entry, so that the empty cache at the end proves it was removed.
    cache.ChangeMaterial(renderer, [](const auto&) {});
    // Read before the object is destroyed, since the renderer pointer cannot be used afterwards
    // and the id is all that is left to revert by.
    const int id = renderer->GetInstanceID();
    engine::DestroyImmediate(go);
    cache.RevertMaterialToShared(id);
    EXPECT_TRUE(cache.cache.empty());
}

TEST_F(MaterialUtilsTest, EncodeToPngLeavesTheActiveTargetAsItWas) {
    // Width and height differ so that a swap of the two would show.
    engine::RenderTexture target(8, 4), other(2, 2);
    engine::RenderTexture::set_active(&other);
    const std::vector<uint8_t> png = plyfold::RenderingUtils::EncodeToPNG(target);
    EXPECT_EQ(engine::RenderTexture::active(), &other);
    // The active target is held as a pointer to a local, so it is cleared before that local goes
    // away.
    engine::RenderTexture::set_active(nullptr);
    auto decoded = engine::Texture2D::Decode("check", png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 8);
    EXPECT_EQ(decoded->height(), 4);
}
