/*
 * Checks what one press of the back key does, depending on what is open, and separately how far
 * away the background is drawn in the various camera modes. The back key tests build two popup
 * pages whose buttons record their names when clicked, then call the handler directly or script an
 * Escape key press. They compare the recorded clicks, the current popup page and the decoration
 * state. The scene flags must say that the main scene is up, or the key is ignored. The background
 * test needs no HUD and uses the plain engine fixture with its own camera and canvas.
 */
#include "HudFixture.h"

#include "app/SceneLoadingManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "modes/DecorationController.h"
#include "screens/BGView.h"
#include "screens/BGViewController.h"
#include "screens/BackButtonHandler.h"
#include "screens/ViewPanelUtils.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <utility>

using plyfold::BackButtonHandler;
using plyfold::DecorationController;
using plyfold::PopupView;
using plyfold::ViewPanel;
using plyfold::ViewPanelUtils;

namespace {

// A popup layer with a habitat page (a close button) and a message dialog whose close and
// answer buttons each test shows or hides.
class BackKey : public hud_test::HudTest {
protected:
    void BuildPopupPages(PopupView& popups) override {
        habitat = Page(popups, PopupView::HABITAT, "HabitatPanel");
        habitat->closeButton = ButtonUnder(habitat, "Close");
        // The recording listener on Close does not leave the page; this flag is what makes the
        // click also go back.
        habitat->autoBackOnClickClose = true;
        message = Page(popups, PopupView::MSG_POPUP, "MsgPopupPanel");
        message->closeButton = ButtonUnder(message, "Close");
        // Yes is index 0 and No is index 1, which the dialog test relies on when it hides them.
        message->panelButtons = {ButtonUnder(message, "Yes"), ButtonUnder(message, "No")};
    }
    void SetUp() override {
        HudTest::SetUp();
        // With these flags unset the handler would drop the key and the tests that expect a
        // reaction would fail.
        plyfold::SceneLoadingManager::initSceneUnloaded = true;
        plyfold::SceneLoadingManager::sceneLoaded = true;
    }
    void TearDown() override {
        // The flag is static and outlives the fixture, so it is put back for the tests that
        // follow.
        plyfold::SceneLoadingManager::initSceneUnloaded = false;
        HudTest::TearDown();
    }
    ViewPanel* Page(PopupView& popups, int id, const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&popups.transform(), false);
        go->AddComponent<engine::RectTransform>();
        auto* page = go->AddComponent<ViewPanel>();
        // The page id doubles as the slot index, which is how GoTo and CurrentPage refer to this
        // page.
        popups.ViewPanels[static_cast<size_t>(id)] = page;
        return page;
    }
    engine::Button* ButtonUnder(ViewPanel* page, const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&page->transform(), false);
        go->AddComponent<engine::RectTransform>();
        auto* button = go->AddComponent<engine::Button>();
        // The name is captured by value, since the parameter is gone by the time the button is
        // clicked.
        button->onClick.Add([this, name] { pressed.push_back(name); });
        return button;
    }
    // The frames after the call give page changes time to finish before a test looks at the
    // result.
    void Back() {
        BackButtonHandler::Instance()->HandleBackButton();
        Frames(40);
    }

    ViewPanel* habitat = nullptr;
    ViewPanel* message = nullptr;
    std::vector<std::string> pressed;
};

// Each press undoes one layer only. The page is open on top of decoration mode, so the first press
// must leave decoration running, the second ends it without opening anything, and only the third
// brings up the dialog.
TEST_F(BackKey, ClosesThePopupPageFirstThenEndsDecorationModeThenAsksToQuit) {
    popups().GoTo(PopupView::HABITAT, true);
    DecorationController::Instance()->StartDecoration();
    Frames(40);
    Back();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Close"}));
    EXPECT_EQ(popups().CurrentPage(), -1);
    EXPECT_NE(DecorationController::Instance()->State(), DecorationController::DecoState::None);
    Back();
    EXPECT_EQ(DecorationController::Instance()->State(), DecorationController::DecoState::None);
    EXPECT_EQ(popups().CurrentPage(), -1);
    Back();
    EXPECT_EQ(popups().CurrentPage(), PopupView::MSG_POPUP) << "the quit question";
}

TEST_F(BackKey, AMessageDialogIsClosedByItsVisibleButtonsInOrder) {
    struct Case {
        bool close, yes, no;
        const char* pressed;
    };
    // Close wins over No, and No wins over Yes. Yes is picked only when it is the single button
    // left.
    const Case cases[] = {
        {true, true, true, "Close"},
        {false, true, true, "No"},
        {false, true, false, "Yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        message->closeButton->gameObject()->SetActive(c.close);
        message->panelButtons[0]->gameObject()->SetActive(c.yes);
        message->panelButtons[1]->gameObject()->SetActive(c.no);
        EXPECT_EQ(ViewPanelUtils::GetActiveCloseButton(message)->gameObject()->name(), c.pressed);
    }
    // Any other page: its close button whether shown or not.
    habitat->closeButton->gameObject()->SetActive(false);
    EXPECT_EQ(ViewPanelUtils::GetActiveCloseButton(habitat), habitat->closeButton.get());
    EXPECT_EQ(ViewPanelUtils::GetActiveCloseButton(nullptr), nullptr);
}

TEST_F(BackKey, IsIgnoredDuringAStorePurchaseAndBeforeTheMainSceneIsUp) {
    popups().GoTo(PopupView::HABITAT, true);
    Frames(40);
    // Only this flag is cleared, so the open page would otherwise have been closed by the press.
    plyfold::SceneLoadingManager::initSceneUnloaded = false;
    Back();
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(popups().CurrentPage(), PopupView::HABITAT);
}

TEST_F(BackKey, TheEscapeKeyOfAFrameRunsIt) {
    popups().GoTo(PopupView::HABITAT, true);
    Frames(40);
    // The key goes down and up through the engine's input rather than by calling the handler.
    // Exactly one recorded click also shows that holding and releasing it do not trigger a second
    // back.
    testing_support::PointerScript(engine()).Key(0.0, engine::Key::Escape, true).Key(0.05, engine::Key::Escape, false).Run(30);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Close"}));
}

using BackgroundDistance = testing_support::EngineTest;

TEST_F(BackgroundDistance, SpecialCameraModesKeepTheBackgroundAtTheFarClip) {
    using Mode = plyfold::CameraControl::CameraMode;
    struct Step {
        Mode to;
        bool forced;
    };
    // Photography is listed twice on purpose: it keeps what the mode before it had, so it is
    // forced after EditDeco and not forced after Default.
    const Step steps[] = {{Mode::EditDeco, true}, {Mode::Photography, true}, {Mode::Default, false},
                          {Mode::Photography, false}, {Mode::Minimap, true}, {Mode::Spectate, true}};
    auto* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->set_farClipPlane(500);
    auto* go = engine::GameObject::Create("BGView");
    go->AddComponent<engine::RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->set_worldCamera(camera);
    // Far beyond the far clip of 500, so a distance of 499 can only come from the controller.
    canvas->set_planeDistance(6000);
    auto* view = go->AddComponent<plyfold::BGView>();
    auto* controller = go->AddComponent<plyfold::BGViewController>();
    controller->Initialize(view);
    Mode from = Mode::Default;
    for (const Step& s : steps) {
        // The change carries both modes, so the loop has to hand on the mode it came from.
        controller->OnCameraModeChange({from, s.to});
        EXPECT_EQ(controller->ForceUpdateBGDistance(), s.forced) << static_cast<int>(s.to);
        from = s.to;
    }
    Frame();
    // One unit inside the far clip: 500 - 1 = 499.
    EXPECT_FLOAT_EQ(canvas->planeDistance(), 499.0f);
    controller->OnCameraModeChange({from, Mode::Default});
    // If the controller were still following the far clip, the distance would become 799.
    camera->set_farClipPlane(800);
    Frame();
    EXPECT_FLOAT_EQ(canvas->planeDistance(), 499.0f) << "Default leaves the distance alone";
}

}  // namespace
