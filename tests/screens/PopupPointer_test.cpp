// The popup layer drawn through GL ES on an offscreen screen and answered by scripted pointers:
// the message dialog and the terms page come from their page templates, show where they are
// drawn, and close when the player taps their buttons.
#include "app/GameTypeRegistry.h"
#include "data/GameSaveManager.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "economy/CurrencyManager.h"
#include "screens/PopupViewController.h"
#include "services/RewardedAdManager.h"
#include "support/BuildPaths.h"
#include "support/EngineFixture.h"
#include "support/FakeAdvertNetwork.h"
#include "support/PointerScript.h"
#include "ui/ViewManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

using namespace plyfold;
using testing_support::PointerScript;

namespace {

std::string ToString(glm::ivec4 c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ", " + std::to_string(c.w) + ")";
}

class PopupPointer : public testing_support::EngineTest {
protected:
    // The advert chest's advert comes from a scripted network.
    testing_support::FakeAdvertNetwork network;

    // A quarter of the layer's 1000 x 2000 reference, so a canvas unit is a quarter pixel.
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 500;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        std::string error;
        if (!engine::GraphicsBackend::InstallOffscreen({kWidth, kHeight}, error)) GTEST_SKIP() << "No EGL: " << error;
        previousContent_ = engine::Platform::ContentPath();
        engine::Platform::SetContentPath(testing_support::BuildPaths::ContentDir());
        GameTypeRegistry::RegisterAll();
        GameSaveManager::Instance().gameSave = std::make_shared<GameSave>();
        PopupViewController::SetPromptAnswerer({});
        engine::Platform::SetHeadless(false);  // somebody is at this screen

        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
        camera->set_backgroundColor(engine::Color{0, 0, 0, 1});

        auto* registryObject = engine::GameObject::Create("Views");
        registryObject->AddComponent<engine::RectTransform>();
        auto* registry = registryObject->AddComponent<ViewManager>();
        auto* layer = engine::GameObject::Create("PopupView");
        layer->transform().SetParent(&registryObject->transform(), false);
        layer->AddComponent<engine::RectTransform>();
        layer->AddComponent<engine::Canvas>();
        auto* scaler = layer->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1000, 2000};
        layer->AddComponent<engine::UiRaycaster>();
        auto* view = layer->AddComponent<PopupView>();
        view->gotoInitViewOnStart = false;
        view->pageTemplates.resize(28);
        view->pageTemplates[PopupView::MSG_POPUP] = "UI/Popups/MsgPopupPanel";
        view->pageTemplates[PopupView::TOS_POPUP] = "UI/Popups/TOSPopupPanel";
        view->pageTemplates[PopupView::ITEM_POPUP] = "UI/Gacha/ItemPopupPanel";
        popup = registry->GetPopupViewController();
        ASSERT_NE(popup, nullptr);
        Frames(40);  // the layer's fade-in
    }
    void TearDown() override {
        engine::Platform::SetHeadless(true);
        PopupViewController::SetPromptAnswerer({});
        EngineTest::TearDown();
        engine::GraphicsDevice::Install(nullptr);
        engine::Screen::Reset();
        if (!previousContent_.empty()) engine::Platform::SetContentPath(previousContent_);
    }

    // The pixel at a point of the 1000 x 2000 canvas after the frame just drawn.
    glm::ivec4 PixelAt(glm::vec2 canvasPoint) {
        engine::GraphicsDevice::Current().Finish();
        std::vector<uint8_t> pixels = engine::Graphics::ReadPixels(nullptr);
        const int x = std::clamp(static_cast<int>(canvasPoint.x / 4), 0, kWidth - 1);
        const int y = std::clamp(static_cast<int>(canvasPoint.y / 4), 0, kHeight - 1);
        const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        if (i + 3 >= pixels.size()) return glm::ivec4(-1);
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    static bool Greenish(glm::ivec4 c) { return c.y > 150 && c.y > c.x + 40 && c.y > c.z + 30; }
    static bool Greyish(glm::ivec4 c) { return std::abs(c.x - 184) < 12 && std::abs(c.y - 179) < 12 && std::abs(c.z - 168) < 12; }
    static bool Differs(glm::ivec4 a, glm::ivec4 b) {
        const glm::ivec4 d = glm::abs(a - b);
        return std::max({d.x, d.y, d.z}) > 12;
    }
    // With PLYFOLD_SHOT_DIR set, the frame just drawn is kept as <dir>/<name>.png for a look.
    static void Keep(const std::string& name) {
        const char* dir = std::getenv("PLYFOLD_SHOT_DIR");
        if (!dir) return;
        engine::GraphicsDevice::Current().Finish();
        std::vector<uint8_t> pixels = engine::Graphics::ReadPixels(nullptr);
        auto png = engine::ImageEncoding::EncodeToPNG(kWidth, kHeight, pixels);
        std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // A tap at a point of the canvas.
    void Tap(glm::vec2 canvasPoint) {
        const glm::vec2 screen = canvasPoint / 4.0f;
        PointerScript(engine()).Press(0.0, 1, screen).Release(0.1, 1, screen).Run(5);
    }

    PopupViewController* popup = nullptr;

private:
    std::filesystem::path previousContent_;
};

// The dialog's frame is 760 x 560 in the middle of the canvas; its first button sits 190 right
// of and 180 below the middle, the second as far left.
constexpr glm::vec2 kFirstButton{690, 820};
// A point of the first button beside its centred label, where the button's own colour shows.
constexpr glm::vec2 kFirstButtonPaper{570, 790};
constexpr glm::vec2 kSecondButton{310, 820};
constexpr glm::vec2 kCloseButton{850, 1250};
// The frame beside the close button: the close box shows where it differs (its picture comes
// from a bundle this test does not load, so its colour is not the picture's).
constexpr glm::vec2 kFrame{780, 1180};

TEST_F(PopupPointer, ATapOnTheFirstButtonAnswersTheMessageAndThePageGoes) {
    EXPECT_FALSE(Greenish(PixelAt(kFirstButtonPaper))) << "nothing drawn before the dialog";
    auto answer = popup->ShowMsgPopupAsync(PopupViewController::MsgPopupType::Message, "update_app_msg");
    Frames(3);
    EXPECT_TRUE(Greenish(PixelAt(kFirstButtonPaper))) << ToString(PixelAt(kFirstButtonPaper));
    Frames(30);
    EXPECT_FALSE(answer.IsCompleted()) << "with a window nobody answers for the player";
    Tap(kFirstButton);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.GetResult());
    EXPECT_TRUE(popup->history().empty());
    Frames(2);
    EXPECT_FALSE(Greenish(PixelAt(kFirstButtonPaper))) << "the page is no longer drawn";
}

TEST_F(PopupPointer, TheSecondButtonAndTheCloseButtonAnswerNo) {
    auto no = popup->ShowMsgPopupAsync(PopupViewController::MsgPopupType::Message, "a");
    Frames(3);
    Tap(kSecondButton);
    ASSERT_TRUE(no.IsCompleted());
    EXPECT_FALSE(no.GetResult());

    // A message dialog offers no close button; a dialog that may be cancelled does, and that
    // button calls no callback.
    int calls = 0;
    popup->ShowMsgPopup(PopupViewController::MsgPopupType::Message, "b", [&](bool) { ++calls; }, true);
    Frames(3);
    Tap(kCloseButton);
    EXPECT_EQ(popup->CurrentPage(), PopupView::MSG_POPUP) << "nothing to tap where the close button would be";
    Tap(kFirstButton);
    EXPECT_EQ(calls, 1);
    Frames(30);

    popup->ShowConfirmationPopup("c", "btn_ok", "btn_cancel", true, [&](bool) { ++calls; }, true);
    Frames(3);
    Tap(kCloseButton);
    EXPECT_EQ(calls, 1) << "a close button calls no callback";
    EXPECT_TRUE(popup->history().empty());
}

TEST_F(PopupPointer, EachLayoutShowsItsButtonsAndTheCloseButtonOnlyWhenAsked) {
    int calls = 0;
    popup->ShowMsgPopup(PopupViewController::MsgPopupType::Info, "info", [&](bool) { ++calls; }, true);
    Frames(3);
    Keep("msg_info");
    // One answer, in the middle.
    const glm::vec2 middleButton{500, 820};
    EXPECT_TRUE(Greenish(PixelAt(middleButton))) << ToString(PixelAt(middleButton));
    EXPECT_FALSE(Greyish(PixelAt(kSecondButton))) << ToString(PixelAt(kSecondButton));
    EXPECT_FALSE(Differs(PixelAt(kCloseButton), PixelAt(kFrame))) << ToString(PixelAt(kCloseButton));
    Tap(middleButton);
    EXPECT_EQ(calls, 1);
    Frames(30);

    popup->ShowConfirmationPopup("sure", "btn_ok", "btn_cancel", true, [&](bool) { ++calls; }, true);
    Frames(3);
    Keep("msg_confirmation");
    EXPECT_TRUE(Greenish(PixelAt(kFirstButtonPaper)));
    EXPECT_TRUE(Greyish(PixelAt(kSecondButton))) << ToString(PixelAt(kSecondButton));
    EXPECT_TRUE(Differs(PixelAt(kCloseButton), PixelAt(kFrame))) << ToString(PixelAt(kCloseButton));
}

TEST_F(PopupPointer, TheTermsPageIsAcceptedByItsButton) {
    auto terms = popup->ShowTOSPopup();
    Frames(3);
    // The accept button: 180 right of and 300 below the middle.
    const glm::vec2 accept{680, 700};
    const glm::vec2 besideTheLabel{545, 665};
    EXPECT_TRUE(Greenish(PixelAt(besideTheLabel))) << ToString(PixelAt(besideTheLabel));
    Frames(30);
    EXPECT_FALSE(terms.IsCompleted());
    Tap(accept);
    ASSERT_TRUE(terms.IsCompleted());
    EXPECT_EQ(GameSaveManager::Instance().gameSave->playerData.tosVersion, "0");
}

// The gacha offer of the shipped tables: its advert chest button is grey while the advert of
// "freeGacha" loads, blue once it is loaded, and gold when ad coupons pay instead.
TEST_F(PopupPointer, TheAdvertChestsButtonShowsWhetherItsAdvertIsReadyOrCouponsPay) {
    const glm::vec2 adChest{500, 670};
    auto colour = [&] { return PixelAt(adChest); };
    network.Manager();
    popup->ShowGachaPackagePopup();
    Frames(3);
    ASSERT_EQ(popup->CurrentPage(), PopupView::ITEM_POPUP);
    Keep("gacha_offer_loading");
    glm::ivec4 c = colour();
    EXPECT_TRUE(std::abs(c.x - c.z) < 20 && c.x > 130) << "grey while loading: " << ToString(c);

    network.Loaded("freeGacha");
    Frames(2);
    Keep("gacha_offer_ready");
    c = colour();
    EXPECT_TRUE(c.z > c.x + 60) << "blue once loaded: " << ToString(c);

    CurrencyManager::Instance()->GetCurrency("ADCOUPON")->SetValue(engine::BigInteger(2));
    network.Opened("freeGacha");
    Frames(2);
    Keep("gacha_offer_coupons");
    c = colour();
    EXPECT_TRUE(c.x > c.z + 80 && c.y > c.z + 60) << "gold with coupons: " << ToString(c);
}

}  // namespace
