// The icon outline through GL ES (EGL on Mesa): the shipped icon renderer draws a band of the
// outline colour around the paper fox and nowhere else, and with alpha testing the model's
// picture cuts the band where it is clear. With PLYFOLD_SHOT_DIR set, the icons are written there
// as PNGs.
#include "engine/render/gl/GlRenderTest.h"

#include "app/GameTypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/model/Model.h"
#include "engine/model/ModelInstance.h"
#include "engine/render/Bounds.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScriptableRenderer.h"
#include "painting/OutlineRenderFeature.h"
#include "painting/PlyfoldRendererAsset.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace plyfold;
using render_test::GlRenderTest;
using render_test::ToString;

namespace {

// Renders the same view with the outline off and then on, using the shipped icon pipeline, and
// compares the two pictures. The pipeline is made current for the whole test and the former one is
// put back afterwards.
class OutlineRenderFeatureGl : public GlRenderTest {
protected:
    // Side of the square icon in pixels. Reading back, comparing and writing pictures all rely on
    // it: 128 * 128 pixels of 4 bytes make 65536 bytes.
    static constexpr int kIcon = 128;

    void SetUp() override {
        GlRenderTest::SetUp();
        // If the base fixture skipped the test, nothing below may run. TearDown makes the same
        // check, because previous_ was then never saved.
        if (IsSkipped()) return;
        engine::RenderSettings::set_ambientLight(engine::Color{1, 1, 1, 1});
        GameTypeRegistry::RegisterAll();
        // Saved before the first assertion: a fatal failure leaves SetUp early, yet TearDown still
        // runs and puts this pipeline back.
        previous_ = engine::GraphicsSettings::currentRenderPipeline();
        pipeline = PlyfoldRendererAsset::LoadIconPipeline(PlyfoldRendererAsset::kAnimalIconPath);
        ASSERT_NE(pipeline, nullptr);
        ASSERT_NE(pipeline->scriptableRenderer, nullptr);
        // The cast gives null both for a missing feature and for one of another type, so the one
        // assertion below covers both.
        outline = dynamic_cast<OutlineRenderFeature*>(pipeline->scriptableRenderer->FindFeature("IconOutline"));
        ASSERT_NE(outline, nullptr) << "the icon renderer lists the outline";
        ASSERT_NE(outline->outlineMaterial(), nullptr);
        engine::GraphicsSettings::SetCurrentRenderPipeline(pipeline);
        // An icon camera as the painter has one: a transparent picture without a depth buffer.
        camera = MakeCamera({0, 0, -10}, {0, 0, 0}, engine::Color{0, 0, 0, 0});
        camera->gameObject()->set_tag("Untagged");
        camera->set_orthographic(true);
        icon = std::make_shared<engine::RenderTexture>(kIcon, kIcon, 0);
        camera->set_targetTexture(icon);
        // Disabled because the tests draw through an explicit Render() when they want a picture.
        camera->set_enabled(false);
    }
    void TearDown() override {
        if (!IsSkipped()) engine::GraphicsSettings::SetCurrentRenderPipeline(previous_);
        GlRenderTest::TearDown();
    }

    // Frames the camera on everything the object's renderers cover, looking along `view`.
    void Frame(engine::GameObject* root, glm::vec3 view = {0, 0, 1}) {
        // Starts from the empty box, so an object without renderers is caught by the assertion and
        // no camera is placed for it. That assertion leaves only this helper, which is why callers
        // ask HasFatalFailure() afterwards.
        engine::Bounds all = engine::Bounds::Empty();
        for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>()) all.Encapsulate(r->bounds());
        ASSERT_FALSE(all.IsEmpty());
        // The projection is orthographic, so the distance of 10 does not affect the size in the
        // picture.
        camera->transform().set_position(all.center - glm::normalize(view) * 10.0f);
        camera->transform().LookAt(all.center);
        // The largest half-extent plus a fifth, as the view may run along any axis: extents of 1,
        // 0.5 and 2 give a half-height of 2.4. The extra room keeps space for the band around the
        // model.
        camera->set_orthographicSize(std::max({all.extents.x, all.extents.y, all.extents.z}) * 1.2f);
    }

    std::vector<uint8_t> Render() {
        camera->Render();
        // Waits for the drawing to end, so that the pixels read next belong to this call.
        device().Finish();
        return engine::Graphics::ReadPixels(icon.get());
    }

    static void Shot(const std::string& name, const std::vector<uint8_t>& rgba) {
        const char* dir = std::getenv("PLYFOLD_SHOT_DIR");
        // An unset variable and an empty one both mean that no picture is written.
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        const std::vector<uint8_t> png = engine::ImageEncoding::EncodeToPNG(kIcon, kIcon, rgba);
        std::ofstream(std::filesystem::path(dir) / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // Pixels that the outline made: empty without it, the outline's white with it.
    struct Ring {
        int count = 0;
        int farFromModel = 0;  // more than a few pixels away from any pixel of the model
    };
    // Counts a pixel when it was fully clear without the outline and all four of its channels
    // reach 200 with it. Half-covered edge pixels are left out on purpose, so the count is a lower
    // bound of the band. Both pictures must be kIcon square with four bytes a pixel.
    static Ring RingOf(const std::vector<uint8_t>& plain, const std::vector<uint8_t>& outlined) {
        auto alpha = [&](const std::vector<uint8_t>& px, int x, int y) {
            return px[(static_cast<size_t>(y) * kIcon + static_cast<size_t>(x)) * 4 + 3];
        };
        Ring ring;
        for (int y = 0; y < kIcon; ++y)
            for (int x = 0; x < kIcon; ++x) {
                const size_t i = (static_cast<size_t>(y) * kIcon + static_cast<size_t>(x)) * 4;
                if (alpha(plain, x, y) != 0) continue;
                if (outlined[i + 3] < 200 || outlined[i] < 200 || outlined[i + 1] < 200 || outlined[i + 2] < 200) continue;
                ++ring.count;
                bool near = false;
                // Searches the 13 x 13 square around the pixel, cut off at the picture's edges,
                // and stops at the first model pixel. With the nearest one 6 columns away on the
                // same row the pixel is near; at 7 it is far.
                for (int dy = -6; dy <= 6 && !near; ++dy)
                    for (int dx = -6; dx <= 6 && !near; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < kIcon && ny < kIcon && alpha(plain, nx, ny) != 0) near = true;
                    }
                if (!near) ++ring.farFromModel;
            }
        return ring;
    }

    std::shared_ptr<engine::RenderPipelineAsset> previous_;
    std::shared_ptr<engine::RenderPipelineAsset> pipeline;
    OutlineRenderFeature* outline = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::RenderTexture> icon;
};

TEST_F(OutlineRenderFeatureGl, TheFoxIconGetsABandAroundItsSilhouetteOnly) {
    auto* pen = engine::GameObject::Create("Pen");
    // Kept inactive until the model is set, so the component wakes with its model in place. The
    // instance is asked for only after activation.
    pen->SetActive(false);
    auto* placed = pen->AddComponent<engine::ModelInstance>();
    placed->set_model(engine::Resources::Load<engine::Model>("Models/PaperFox"));
    ASSERT_NE(placed->model(), nullptr);
    pen->SetActive(true);
    ASSERT_NE(placed->instance(), nullptr);
    // The fox in profile, as its icon shows it.
    Frame(pen, {-1, -0.3f, 0.4f});
    if (HasFatalFailure()) return;

    // Camera and scene stay the same between the two renders, so any difference comes from the
    // outline.
    outline->SetActive(false);
    const std::vector<uint8_t> plain = Render();
    outline->SetActive(true);
    const std::vector<uint8_t> outlined = Render();
    Shot("icon_fox_plain", plain);
    Shot("icon_fox_outlined", outlined);
    EXPECT_GT(outline->outlinePass()->drawn(), 0) << "the fox's meshes are outlined";

    const Ring ring = RingOf(plain, outlined);
    EXPECT_GT(ring.count, 40) << "a band around the fox";
    EXPECT_EQ(ring.farFromModel, 0) << "the band hugs the silhouette";
    EXPECT_EQ(glm::ivec4(outlined[0], outlined[1], outlined[2], outlined[3]), glm::ivec4(0)) << "the corner stays clear";
}

TEST_F(OutlineRenderFeatureGl, AlphaTestingCutsTheBandWhereTheModelsPictureIsClear) {
    // A plain white picture with one alpha throughout. The colours are equal in both pictures, so
    // only alpha can make a difference.
    auto picture = [](const char* name, uint8_t alpha) {
        std::vector<uint8_t> rgba(16 * 16 * 4, 255);
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = alpha;
        return std::make_shared<engine::Texture2D>(name, 16, 16, rgba);
    };
    const auto opaque = picture("Opaque", 255);
    const auto clear = picture("Clear", 0);
    auto* card = MakeObject(engine::Primitives::Cube(), {0, 0, 0}, MakeMaterial("Engine/Unlit", {0.2f, 0.4f, 0.8f, 1}));
    card->transform().set_rotation(glm::quat(glm::vec3(0.4f, 0.6f, 0.0f)));
    Frame(card->gameObject());
    if (HasFatalFailure()) return;

    outline->SetActive(false);
    const std::vector<uint8_t> plain = Render();
    outline->SetActive(true);
    struct Case {
        const char* name;
        std::shared_ptr<engine::Texture2D> picture;
        bool alphaTest;
        bool banded;
    };
    // The clear picture without alpha testing still gets its band: the picture's alpha counts only
    // while the flag is set, and only the last case combines both.
    const Case cases[] = {
        {"opaque picture, no alpha test", opaque, false, true},
        {"clear picture, no alpha test", clear, false, true},
        {"opaque picture, alpha test", opaque, true, true},
        {"clear picture, alpha test", clear, true, false},
    };
    // Holds the band size of the first banded case, which the others must match exactly because
    // the shape does not change. A count is never negative, so -1 means not set yet.
    int first = -1;
    for (const Case& c : cases) {
        // The material and the flag keep their values from one case to the next, so each case sets
        // both.
        outline->outlineMaterial()->SetTexture("_MainTex", c.picture);
        outline->SetRenderModeFlag(OutlineRenderFeature::AlphaTest, c.alphaTest);
        EXPECT_EQ(outline->HasRenderModeFlag(OutlineRenderFeature::AlphaTest), c.alphaTest);
        const std::vector<uint8_t> outlined = Render();
        const Ring ring = RingOf(plain, outlined);
        if (c.banded) {
            if (first < 0) first = ring.count;
            EXPECT_GT(ring.count, 20) << c.name;
            EXPECT_EQ(ring.count, first) << c.name << ": the same band";
            EXPECT_EQ(ring.farFromModel, 0) << c.name;
        } else {
            EXPECT_EQ(ring.count, 0) << c.name << ": the picture cuts the whole band";
        }
        if (c.alphaTest && !c.banded) Shot("icon_cube_outline_cut", outlined);
        if (!c.alphaTest && c.picture == opaque) Shot("icon_cube_outline", outlined);
    }
}

}  // namespace
