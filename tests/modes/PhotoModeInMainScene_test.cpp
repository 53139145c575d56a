// Photo mode in the shipped main scene: the camera rig carries the capture camera and the photo
// mode, so the HUD's camera button enters it, the shutter takes a photo of the world camera's
// view and the save button writes it to the pictures folder. With PLYFOLD_SHOT_DIR set the run
// draws through GL and writes the screen in photo mode and the photo there.
#include "app/startup/StartupTestSupport.h"

#include "camera/CameraControl.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "modes/CameraCapture.h"
#include "modes/CameraControlPanel.h"
#include "modes/PhotographyMode.h"
#include "modes/PhotographyView.h"
#include "modes/PhotographyViewController.h"
#include "screens/GameViewController.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "support/TempDir.h"
#include "tutorial/TutorialCheckpoint.h"
#include "ui/ViewManager.h"
#include "world/HabitatCurrencyGeneratorData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace plyfold;
using namespace startup_tests;

namespace {

class PhotoModeInMainScene : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        const char* oldPictures = std::getenv("XDG_PICTURES_DIR");
        hadPictures_ = oldPictures != nullptr;
        if (oldPictures) oldPictures_ = oldPictures;
        setenv("XDG_PICTURES_DIR", pictures().string().c_str(), 1);
        if (const char* dir = std::getenv("PLYFOLD_SHOT_DIR")) {
            shotDir_ = dir;
            engine::Screen::SetSize(360, 640);
            std::string error;
            onGl_ = engine::GraphicsBackend::InstallOffscreen({360, 640}, error);
        }
    }
    void TearDown() override {
        StartupTest::TearDown();
        if (onGl_) {
            engine::RenderTexturePool::Instance().Clear();
            engine::GraphicsDevice::Install(nullptr);
            engine::Screen::Reset();
        }
        if (hadPictures_)
            setenv("XDG_PICTURES_DIR", oldPictures_.c_str(), 1);
        else
            unsetenv("XDG_PICTURES_DIR");
    }
    fs::path pictures() const { return home_.path() / "Pictures"; }

    // A player who owns every habitat with the tutorials behind them, so the world has islands
    // to photograph.
    static void OwnEveryHabitat() {
        plyfold::GameConfigManager::ResetInstanceForTests();
        WriteSave([](plyfold::GameSave& save) {
            if (const auto* habitats = plyfold::GameConfigManager::Instance().habitatConfig.GetDict())
                for (const auto& [id, habitat] : *habitats) {
                    auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
                    record->configId = id;
                    save.habitatData.habitats.Set(id, record);
                }
            FinishTutorials(save);
        });
        plyfold::GameConfigManager::ResetInstanceForTests();
    }

    void Shot(const std::string& name, const std::vector<uint8_t>& png) {
        if (shotDir_.empty() || png.empty()) return;
        std::ofstream(fs::path(shotDir_) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    void ShotScreen(const std::string& name) {
        if (!onGl_) return;
        engine::GraphicsDevice::Current().Finish();
        auto size = engine::GraphicsDevice::Current().drawableSize();
        Shot(name, engine::ImageEncoding::EncodeToPNG(size.x, size.y, engine::Graphics::ReadPixels(nullptr)));
    }

    static ViewManager& Views() { return *ViewManager::Instance(); }
    static CameraControlPanel* Panel() {
        auto* controller = Views().GetViewController<PhotographyView, PhotographyViewController>();
        auto* view = controller ? controller->GetView() : nullptr;
        return view ? view->GetCameraControlPanel() : nullptr;
    }

private:
    testing_support::TempDir home_{"plyfold-photo-home"};
    std::string oldPictures_;
    bool hadPictures_ = false;
    std::string shotDir_;

protected:
    bool onGl_ = false;
};

TEST_F(PhotoModeInMainScene, TheHudCameraButtonEntersPhotoModeAndTheShutterAndSaveWriteAPhoto) {
    OwnEveryHabitat();
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    // A red block where the world camera looks, so the photo shows whether it saw the world.
    auto* block = engine::GameObject::Create("PhotoSubject");
    block->transform().set_localScale({8, 8, 8});
    block->AddComponent<engine::MeshFilter>()->set_sharedMesh(engine::Primitives::Cube());
    auto red = std::make_shared<engine::Material>(engine::Shader::Find("Engine/Unlit"));
    red->SetColor("_Color", {0.9f, 0.1f, 0.1f, 1});
    block->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(red);
    Frames(60);
    ShotScreen("mainscene_world.png");

    // The rig of the scene, not one made on demand, carries the photo mode and the capture camera.
    CameraControl* rig = CameraControl::Instance();
    ASSERT_EQ(rig->gameObject()->name(), "CameraRig");
    auto* mode = rig->gameObject()->GetComponent<PhotographyMode>();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(rig->ModeHandler(CameraControl::CameraMode::Photography), mode);
    ASSERT_NE(mode->cameraCapture(), nullptr);
    engine::Camera* captureCamera = mode->cameraCapture()->CaptureCamera();
    ASSERT_NE(captureCamera, nullptr);
    EXPECT_NE(captureCamera, rig->Camera()) << "the world camera is not the capture camera";
    EXPECT_EQ(rig->Camera()->gameObject()->name(), "Main Camera");
    EXPECT_EQ(rig->Camera()->gameObject()->transform().parent(), &rig->transform());

    MainViewController* hud = Views().GetMainViewController();
    ASSERT_NE(hud, nullptr);
    hud->GetMainPagePanel()->OnPanelButtonClick(static_cast<int>(MainPagePanel::ButtonIndex::Camera));
    Frames(30);
    EXPECT_EQ(rig->cameraMode(), CameraControl::CameraMode::Photography);
    CameraControlPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(panel->State, CameraControlPanel::PanelState::Camera);
    EXPECT_FALSE(hud->IsShowing()) << "the HUD hides in photo mode";
    EXPECT_FALSE(Views().GetGameViewController()->IsShowing()) << "and so do the world's markers";
    ShotScreen("photomode_camera.png");

    panel->OnPanelButtonClick(static_cast<int>(CameraControlPanel::ButtonIndex::Shutter));
    Frames(30);
    ASSERT_EQ(panel->State, CameraControlPanel::PanelState::Result);
    auto photo = mode->cameraCapture()->renderTexture();
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width(), engine::Screen::width());
    EXPECT_EQ(photo->height(), engine::Screen::height());
    ShotScreen("photomode_result.png");
    if (onGl_) {
        // The capture camera took the world camera's place: the block is in the middle.
        engine::GraphicsDevice::Current().Finish();
        auto pixels = engine::Graphics::ReadPixels(photo.get());
        size_t middle = (static_cast<size_t>(photo->height() / 2) * static_cast<size_t>(photo->width()) +
                         static_cast<size_t>(photo->width() / 2)) * 4;
        ASSERT_LT(middle + 3, pixels.size());
        EXPECT_GT(pixels[middle], 200);
        EXPECT_LT(pixels[middle + 1], 60);
    }

    Frames(10);  // past the panel's button debounce
    panel->OnPanelButtonClick(static_cast<int>(CameraControlPanel::ButtonIndex::Save));
    Frames(30);  // and again past the debounce before the close button
    EXPECT_TRUE(log.Contains("[PhotographyMode] Media save result: True " + pictures().string() + "/Larkspire/Plyfold_"));
    std::vector<fs::path> saved;
    if (fs::exists(pictures() / "Larkspire"))
        for (const auto& entry : fs::directory_iterator(pictures() / "Larkspire")) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".png");
    std::ifstream file(saved[0], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    Shot("photo.png", bytes);

    // Close twice: back to the camera controls, then out of photo mode with the HUD back.
    panel->OnCloseButtonClick();
    Frames(30);
    EXPECT_EQ(panel->State, CameraControlPanel::PanelState::Camera);
    EXPECT_EQ(rig->cameraMode(), CameraControl::CameraMode::Photography);
    panel->OnCloseButtonClick();
    Frames(30);
    EXPECT_EQ(rig->cameraMode(), CameraControl::CameraMode::Default);
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_TRUE(hud->IsShowing());
    EXPECT_TRUE(Views().GetGameViewController()->IsShowing());
}

}  // namespace
