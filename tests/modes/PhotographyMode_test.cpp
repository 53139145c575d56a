// Photo mode on the camera rig: entering shows the camera page, the shutter takes a photo after
// the flash, the close button goes back to the camera controls, then out of the mode.
#include "ModesFixture.h"

#include "camera/CameraControl.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "modes/CameraCapture.h"
#include "modes/CameraControlPanel.h"
#include "modes/PhotographyMode.h"
#include "modes/PhotographyView.h"
#include "modes/PhotographyViewController.h"

using namespace plyfold;
using Mode = CameraControl::CameraMode;
using State = CameraControlPanel::PanelState;

namespace {

// The fixture wires a photography view with one panel and a camera rig by hand, then runs a frame
// so both are started before a test changes the camera mode.
class PhotographyModeTest : public modes_testing::ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        auto* viewObject = MakeObject("PhotographyView", registryObject);
        AddCanvasParts(viewObject);
        auto* view = viewObject->AddComponent<PhotographyView>();
        panel = MakePanel<CameraControlPanel>("CameraControlPanel", viewObject);
        // Close is a step back here: the first click returns from the photo to the camera
        // controls, so the panel must not hide itself on it. Leaving the mode is what hides it.
        panel->autoHideOnClickClose = false;
        auto* imageObject = MakeObject("Result", panel->gameObject());
        imageObject->AddComponent<engine::RectTransform>();
        panel->resultImage = imageObject->AddComponent<engine::RawImage>();
        view->ViewPanels.emplace_back(panel);
        view->gotoInitViewOnStart = false;

        rigObject = engine::GameObject::Create("CameraRig");
        // The rig is put together while inactive, so its components come alive with the camera and
        // the mode handler already assigned.
        rigObject->SetActive(false);
        auto* worldCamera = MakeObject("Main Camera", rigObject);
        worldCamera->set_tag("MainCamera");
        rigObject->AddComponent<engine::Camera>();  // the capture camera
        capture = rigObject->AddComponent<CameraCapture>();
        mode = rigObject->AddComponent<PhotographyMode>();
        rig = rigObject->AddComponent<CameraControl>();
        rig->camera = worldCamera->AddComponent<engine::Camera>();
        rig->photographyModeMode = mode;
        rigObject->SetActive(true);
        Frame();
    }

    CameraControlPanel* panel = nullptr;
    engine::GameObject* rigObject = nullptr;
    CameraCapture* capture = nullptr;
    PhotographyMode* mode = nullptr;
    CameraControl* rig = nullptr;
};

TEST_F(PhotographyModeTest, ShutterThenCloseTwiceLeavesThePhotoModeStepByStep) {
    rig->set_cameraMode(Mode::Photography);
    Run(0.5);
    ASSERT_TRUE(panel->IsShowing());
    EXPECT_EQ(panel->State, State::Camera);
    ASSERT_TRUE(mode->ViewController());
    EXPECT_TRUE(mode->ViewController()->CanGoBack());

    ASSERT_TRUE(panel->OnPanelButtonClick(static_cast<int>(CameraControlPanel::ButtonIndex::Shutter)));
    // Two frames are too short for the flash to end, so no texture may exist yet; the 0.3 seconds
    // that follow are enough.
    Frames(2);
    EXPECT_FALSE(capture->renderTexture()) << "the flash comes first";
    Run(0.3);
    ASSERT_TRUE(capture->renderTexture());
    EXPECT_EQ(panel->State, State::Result);
    // This compares the texture handles: the panel has to show the capture's own texture.
    EXPECT_EQ(panel->resultImage->texture(), capture->renderTexture());

    // Back from the photo to the camera controls; photo mode goes on.
    panel->InvokeCloseButtonClickEvent();
    EXPECT_EQ(panel->State, State::Camera);
    EXPECT_EQ(rig->cameraMode(), Mode::Photography);
    Run(0.3);
    panel->InvokeCloseButtonClickEvent();
    EXPECT_EQ(rig->cameraMode(), Mode::Default);
    Run(0.5);
    EXPECT_FALSE(panel->IsShowing());
    // The whole walk records one button event, since the two close clicks are not reported as
    // panel buttons.
    EXPECT_EQ(ButtonEvents("cameracontrolpanel"), (std::vector<std::string>{"shutter"}));
}

TEST_F(PhotographyModeTest, ShareAndSaveLogTheirResults) {
    testing_support::TempDir home{"plyfold-home"};
    const std::string pictures = (home.path() / "Pictures").string();
    const char* oldPictures = std::getenv("XDG_PICTURES_DIR");
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string restore = oldPictures ? oldPictures : "";
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);

    rig->set_cameraMode(Mode::Photography);
    Run(0.5);
    // Saving without a photo must return quietly and log no result, not even a failed one.
    mode->SavePhoto();  // nothing to save yet
    EXPECT_FALSE(log.Contains("Media save result"));
    panel->OnPanelButtonClick(static_cast<int>(CameraControlPanel::ButtonIndex::Shutter));
    Run(0.5);
    panel->OnPanelButtonClick(static_cast<int>(CameraControlPanel::ButtonIndex::Save));
    EXPECT_TRUE(log.Contains("[PhotographyMode] Media save result: True " + pictures + "/Larkspire/Plyfold_"));
    // The wait gets past the panel's button debounce; without it the share click could be
    // swallowed.
    Run(0.3);
    panel->OnPanelButtonClick(static_cast<int>(CameraControlPanel::ButtonIndex::Share));
    EXPECT_TRUE(log.Contains("[PhotographyMode] Share result: Unknown, selected app: "));
    EXPECT_EQ(panel->State, State::Result) << "sharing and saving keep the photo on the screen";
    EXPECT_EQ(ButtonEvents("cameracontrolpanel"), (std::vector<std::string>{"shutter", "save", "share"}));

    // A variable that was not set before is removed again, not left empty. The checks above are
    // EXPECTs, which do not leave the test on failure, so this restore still runs; an ASSERT up
    // there could skip it.
    if (oldPictures)
        setenv("XDG_PICTURES_DIR", restore.c_str(), 1);
    else
        unsetenv("XDG_PICTURES_DIR");
}

}  // namespace
