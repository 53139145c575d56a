// Decoration mode drawn through GL ES on EGL's surfaceless platform: a new decoration follows the
// gizmo over the island, turns and grows, and stands where it was confirmed. With
// PLYFOLD_SHOT_DIR set, each step is also written there as a PNG.
#include "DecoModeFixture.h"

#include "engine/platform/GraphicsBackend.h"
#include "support/BuildPaths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Shader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace deco_test;
using plyfold::PlyfoldDeco;

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;

class DecorationOnScreen : public DecoModeTest {
protected:
    void SetUp() override {
        DecoModeTest::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        std::string error;
        if (!engine::GraphicsBackend::InstallOffscreen({kWidth, kHeight}, error)) GTEST_SKIP() << "No EGL: " << error;
        installed_ = true;
        // The fixture's content folder is its own: the shaders come from the shipped content.
        namespace fs = std::filesystem;
        fs::copy(fs::path(testing_support::BuildPaths::ContentDir()) / "Shaders", content.path() / "Shaders",
                 fs::copy_options::recursive);
        cam->set_clearFlags(engine::CameraClearFlags::SolidColor);
        cam->set_backgroundColor({0.55f, 0.78f, 0.92f, 1});
        // The rig's near plane sits just short of the island; the picture needs the whole slab.
        cam->set_nearClipPlane(1.0f);
        // Close enough that a decoration of one unit is more than a dot.
        cam->transform().set_localPosition({0, 9, -9});
        cam->transform().LookAt(glm::vec3(0.0f));
        // What the slabs look like: grass west of x = 10, sea east of it.
        Visual("GroundLook", {-40, -0.5f, 0}, {100, 1, 200}, {0.55f, 0.75f, 0.4f, 1});
        Visual("SeaLook", {60, -0.55f, 0}, {100, 1, 200}, {0.25f, 0.5f, 0.8f, 1});
    }
    void TearDown() override {
        DecoModeTest::TearDown();
        if (installed_) {
            engine::RenderTexturePool::Instance().Clear();
            engine::GraphicsDevice::Install(nullptr);
            engine::RenderSettings::Reset();
        }
    }

    static std::shared_ptr<engine::Material> Flat(const engine::Color& color) {
        auto material = std::make_shared<engine::Material>(engine::Shader::Find("Engine/Unlit"));
        material->SetColor("_Color", color);
        return material;
    }
    static void Visual(const std::string& name, glm::vec3 at, glm::vec3 scale, const engine::Color& color) {
        auto* go = engine::GameObject::Create(name);
        go->transform().set_position(at);
        go->transform().set_localScale(scale);
        go->AddComponent<engine::MeshFilter>()->set_sharedMesh(engine::Primitives::Cube());
        go->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(Flat(color));
    }

    std::vector<uint8_t> Shot(const std::string& name) {
        Frames(2);
        engine::GraphicsDevice::Current().Finish();
        std::vector<uint8_t> pixels = engine::Graphics::ReadPixels(nullptr);
        if (const char* dir = std::getenv("PLYFOLD_SHOT_DIR")) {
            auto png = engine::ImageEncoding::EncodeToPNG(kWidth, kHeight, pixels);
            std::ofstream(std::filesystem::path(dir) / ("decoration_" + name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return pixels;
    }
    // The colour at a screen point (pixels from the bottom left; the read rows run from the top).
    static glm::ivec3 At(const std::vector<uint8_t>& pixels, glm::vec2 screen) {
        const int x = std::clamp(static_cast<int>(screen.x), 0, kWidth - 1);
        const int y = kHeight - 1 - std::clamp(static_cast<int>(screen.y), 0, kHeight - 1);
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    static bool IsOrange(glm::ivec3 c) { return c.x > 200 && c.y > 90 && c.y < 170 && c.z < 90; }

    bool installed_ = false;
};

TEST_F(DecorationOnScreen, ANewDecorationFollowsTheGizmoAndStandsWhereItWasConfirmed) {
    DecorationController& deco = OpenDecoTab();
    deco.AddDeco("tulip", "");
    PlyfoldDeco* tulip = deco.SelectedDeco();
    ASSERT_NE(tulip, nullptr);
    // Its own look in place of the template's; the gizmo's overlay stays last.
    engine::Renderer* renderer = tulip->DecoRenderer();
    ASSERT_NE(renderer, nullptr);
    auto materials = renderer->sharedMaterials();
    ASSERT_FALSE(materials.empty());
    materials.front() = Flat({0.95f, 0.55f, 0.2f, 1});
    renderer->set_sharedMaterials(materials);
    const glm::vec3 first{-2.5f, 0, 1.5f};
    const glm::vec3 second{3, 0, -1.5f};

    gizmo->UpdateDecoPosition(ScreenOf(first));
    std::vector<uint8_t> shot = Shot("0_added");
    EXPECT_TRUE(IsOrange(At(shot, ScreenOf(first + glm::vec3(0, 0.5f, 0))))) << "the new copy is drawn where the gizmo holds it";

    gizmo->UpdateDecoPosition(ScreenOf(second));
    gizmo->OnRotateDeco(45);
    gizmo->OnScaleDeco(1.2f);
    shot = Shot("1_moved");
    EXPECT_TRUE(IsOrange(At(shot, ScreenOf(second + glm::vec3(0, 0.5f, 0))))) << "it moved with the gizmo";
    EXPECT_FALSE(IsOrange(At(shot, ScreenOf(first + glm::vec3(0, 0.5f, 0)))));

    deco.OnClickControlButton(static_cast<int>(DecorationController::ControlButton::Confirm));
    // Confirming gives the copy back its template's materials (the fixture's template has none).
    ASSERT_EQ(DecosInWorld().size(), 1u);
    engine::Renderer* placed = DecosInWorld().front()->DecoRenderer();
    ASSERT_NE(placed, nullptr);
    for (const auto& material : placed->sharedMaterials())
        EXPECT_NE(material, gizmo->decoUnavailableMaterial) << "the gizmo's overlay is gone";
    placed->set_sharedMaterial(Flat({0.95f, 0.55f, 0.2f, 1}));
    shot = Shot("2_confirmed");
    EXPECT_EQ(deco.State(), DecoState::Select);
    EXPECT_TRUE(IsOrange(At(shot, ScreenOf(second + glm::vec3(0, 0.5f, 0))))) << "it stands where it was confirmed";
}

}  // namespace
