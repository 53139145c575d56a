// The decoration view follows the mode's state with its pages and gives the camera its
// decoration mode while it shows.
#include "ModesFixture.h"

#include "camera/CameraControl.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"

using namespace plyfold;
using DecoState = DecorationController::DecoState;

namespace {

class DecorationViewControllerTest : public modes_testing::ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        auto* rigObject = engine::GameObject::Create("CameraRig");
        rig = rigObject->AddComponent<CameraControl>();
        auto* viewObject = MakeObject("DecorationView", registryObject);
        AddCanvasParts(viewObject);
        auto* view = viewObject->AddComponent<DecorationView>();
        view->gotoInitViewOnStart = false;
        view->ViewPanels.emplace_back(MakePanel<SelectDecoPanel>("SelectDecoPanel", viewObject));
        view->ViewPanels.emplace_back(MakePanel<DecoControlPanel>("DecoControlPanel", viewObject));
        view->ViewPanels.emplace_back(MakePanel<AnimalSelectedPanel>("AnimalSelectedPanel", viewObject));
        view->ViewPanels.emplace_back(MakePanel("AnimalCustomizationPanel", viewObject));
        view->ViewPanels.emplace_back(MakePanel("CleaningPanel", viewObject));
        for (auto& page : view->ViewPanels) page->playPanelTweening = false;
        controller = registry->GetViewController<DecorationView, DecorationViewController>();
        Frame();
    }
    CameraControl* rig = nullptr;
    DecorationViewController* controller = nullptr;
};

TEST_F(DecorationViewControllerTest, StatesOpenAndCloseTheirPages) {
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->IsShowing()) << "the layer waits hidden until the mode starts";
    controller->Show(true, true);
    EXPECT_EQ(rig->cameraMode(), CameraControl::CameraMode::EditDeco);
    controller->GoTo(DecorationView::SELECT_DECO, false);

    controller->OnDecoStateChanged(DecoState::SelectAnimal);
    EXPECT_EQ(controller->CurrentPage(), DecorationView::ANIMAL_SELECTED);
    controller->OnDecoStateChanged(DecoState::Select);
    EXPECT_EQ(controller->CurrentPage(), DecorationView::SELECT_DECO);

    rig->enableControl = false;
    controller->OnDecoStateChanged(DecoState::AddDeco);
    EXPECT_EQ(controller->CurrentPage(), DecorationView::DECO_CONTROL);
    EXPECT_TRUE(rig->enableControl);
    controller->OnDecoStateChanged(DecoState::PrintDeco);
    EXPECT_EQ(controller->CurrentPage(), DecorationView::ANIMAL_CUSTOM);
    EXPECT_EQ(controller->history(), (std::vector<int>{DecorationView::SELECT_DECO, DecorationView::ANIMAL_CUSTOM}));
    // Editing again from the painting page leaves it first.
    controller->OnDecoStateChanged(DecoState::EditDeco);
    EXPECT_EQ(controller->history(), (std::vector<int>{DecorationView::SELECT_DECO, DecorationView::DECO_CONTROL}));

    controller->Show(false, true);
    EXPECT_EQ(rig->cameraMode(), CameraControl::CameraMode::Default);
}

}  // namespace
