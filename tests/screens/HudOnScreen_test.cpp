// The HUD drawn through GL ES on EGL's surfaceless platform and driven by scripted pointers and
// keys: a menu tap opens its page (seen in the view state and on screen), the back key closes
// pages in priority order.
#include "HudFixture.h"

#include "app/SceneLoadingManager.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/DecorationController.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using plyfold::MainPagePanel;
using plyfold::PopupView;
using testing_support::PointerScript;

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
const engine::Color kShopColour{0.9f, 0.1f, 0.8f, 1.0f};

class HudOnScreen : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        if (!installed_) GTEST_SKIP() << "No EGL: " << error_;
        auto* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->set_tag("MainCamera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
        camera->set_backgroundColor({0, 0, 0, 1});
        plyfold::SceneLoadingManager::initSceneUnloaded = true;
        plyfold::SceneLoadingManager::sceneLoaded = true;
        Frames(5);
    }
    void TearDown() override {
        plyfold::SceneLoadingManager::initSceneUnloaded = false;
        HudTest::TearDown();
        engine::RenderTexturePool::Instance().Clear();
        engine::GraphicsDevice::Install(nullptr);
    }
    // The shop page: a full-screen sheet of its own colour on its own canvas, with a close button.
    void BuildPopupPages(PopupView& popups) override {
        // The device comes before the HUD is built, so that its meshes and textures are the GL ones.
        engine::Screen::SetSize(kWidth, kHeight);
        installed_ = engine::GraphicsBackend::InstallOffscreen({kWidth, kHeight}, error_);
        auto* go = engine::GameObject::Create("ShopPanel");
        go->transform().SetParent(&popups.transform(), false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->set_anchorMin({0, 0});
        rect->set_anchorMax({1, 1});
        rect->set_sizeDelta({0, 0});
        // Authored hidden, as the layer's pages are until they are opened.
        go->AddComponent<engine::Canvas>()->set_enabled(false);
        go->AddComponent<engine::CanvasGroup>()->set_alpha(0);
        go->AddComponent<engine::Image>()->set_color(kShopColour);
        shop = go->AddComponent<plyfold::ViewPanel>();
        shop->autoBackOnClickClose = true;
        auto* close = engine::GameObject::Create("Close");
        close->transform().SetParent(&go->transform(), false);
        auto* closeRect = close->AddComponent<engine::RectTransform>();
        closeRect->set_sizeDelta({100, 100});
        close->AddComponent<engine::Image>();
        shop->closeButton = close->AddComponent<engine::Button>();
        popups.ViewPanels[PopupView::SHOP_POPUP] = shop;
    }

    glm::ivec4 Probe(glm::vec2 at) {
        engine::GraphicsDevice::Current().Finish();
        std::vector<uint8_t> pixels = engine::Graphics::ReadPixels(nullptr);
        if (const char* dump = std::getenv("HUD_TEST_DUMP")) {
            auto png = engine::ImageEncoding::EncodeToPNG(kWidth, kHeight, pixels);
            std::ofstream(std::string(dump) + std::to_string(dumps_++) + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        int x = std::clamp(static_cast<int>(at.x), 0, kWidth - 1);
        int y = std::clamp(static_cast<int>(at.y), 0, kHeight - 1);
        size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    static bool IsShopColour(glm::ivec4 c) { return std::abs(c.x - 229) < 12 && c.y < 40 && std::abs(c.z - 204) < 12; }

    // An empty stretch of the screen between the menu buttons, where only the page can draw.
    const glm::vec2 kEmptySpot{kWidth * 0.4f, kHeight * 0.5f};
    plyfold::ViewPanel* shop = nullptr;
    int dumps_ = 0;
    bool installed_ = false;
    std::string error_;
};

TEST_F(HudOnScreen, TappingTheShopButtonShowsItsPageAndTheBackKeyClosesIt) {
    EXPECT_FALSE(IsShopColour(Probe(kEmptySpot)));
    // The HUD itself is on screen: the coin icon, untinted (white here, where the test content has
    // no sprite for it), over the black background.
    glm::ivec4 coin = Probe(Centre(*page().CoinValueIcon()));
    EXPECT_TRUE(coin.x > 200 && coin.y > 200 && coin.z > 200) << coin.x << "," << coin.y << "," << coin.z;
    glm::vec2 shopButton = Centre(*page().panelButtons[static_cast<int>(MainPagePanel::ButtonIndex::Shop)]);
    PointerScript(engine()).Press(0.0, 1, shopButton).Release(0.1, 1, shopButton).Run(40);
    EXPECT_EQ(popups().CurrentPage(), PopupView::SHOP_POPUP);
    EXPECT_TRUE(shop->IsShowing());
    EXPECT_TRUE(IsShopColour(Probe(kEmptySpot))) << "the page is on screen";
    EXPECT_EQ(analytics.Count("mainpanel_button_click"), 1u);

    PointerScript(engine()).Key(0.0, engine::Key::Escape, true).Key(0.05, engine::Key::Escape, false).Run(40);
    EXPECT_EQ(popups().CurrentPage(), -1);
    EXPECT_FALSE(shop->IsShowing());
    EXPECT_FALSE(IsShopColour(Probe(kEmptySpot))) << "the page has left the screen";
}

TEST_F(HudOnScreen, TheBackKeyServesThePopupLayerBeforeDecorationMode) {
    popups().GoTo(PopupView::SHOP_POPUP, true);
    plyfold::DecorationController::Instance()->StartDecoration();
    Frames(40);
    ASSERT_TRUE(IsShopColour(Probe(kEmptySpot)));
    auto back = [this] {
        PointerScript(engine()).Key(0.0, engine::Key::Escape, true).Key(0.05, engine::Key::Escape, false).Run(40);
    };
    back();
    EXPECT_FALSE(IsShopColour(Probe(kEmptySpot)));
    EXPECT_NE(plyfold::DecorationController::Instance()->State(), plyfold::DecorationController::DecoState::None);
    back();
    EXPECT_EQ(plyfold::DecorationController::Instance()->State(), plyfold::DecorationController::DecoState::None);
}

}  // namespace
