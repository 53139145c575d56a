// The animal pages drawn through GL ES on EGL's surfaceless platform under the HUD, driven by
// scripted pointers and keys: the HUD's animal button opens the catalogue from its page template,
// a row's detail button opens the detail page over it, the back key closes them one by one, and
// a row's create button buys the animal and takes the catalogue away.
#include "HudFixture.h"

#include "animals/PlyfoldAnimalManager.h"
#include "app/SceneLoadingManager.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/ui/Button.h"
#include "screens/CreatureDetailPopupPanel.h"
#include "screens/CreaturePanel.h"
#include "support/PointerScript.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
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

class PagesOnScreen : public hud_test::HudTest {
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
        SetBalance("COIN", 1000000);
        Frames(5);
    }
    void TearDown() override {
        plyfold::SceneLoadingManager::initSceneUnloaded = false;
        HudTest::TearDown();
        engine::RenderTexturePool::Instance().Clear();
        engine::GraphicsDevice::Install(nullptr);
    }
    // The shipped templates of the catalogue and the detail page, placed by the layer.
    void BuildPopupPages(PopupView& popups) override {
        engine::Screen::SetSize(kWidth, kHeight);
        installed_ = engine::GraphicsBackend::InstallOffscreen({kWidth, kHeight}, error_);
        namespace fs = std::filesystem;
        fs::copy(fs::path(testing_support::BuildPaths::ContentDir()) / "UI" / "Pages", content.path() / "UI" / "Pages",
                 fs::copy_options::recursive);
        popups.pageTemplates.resize(28);
        popups.pageTemplates[PopupView::CREATURE_PAGE] = "UI/Pages/CreaturePanel";
        popups.pageTemplates[PopupView::CREATURE_DETAIL_PAGE] = "UI/Pages/CreatureDetailPopupPanel";
    }

    glm::ivec4 Probe(glm::vec2 at) {
        engine::GraphicsDevice::Current().Finish();
        std::vector<uint8_t> pixels = engine::Graphics::ReadPixels(nullptr);
        if (const char* dump = std::getenv("PAGES_TEST_DUMP")) {
            auto png = engine::ImageEncoding::EncodeToPNG(kWidth, kHeight, pixels);
            std::ofstream(std::string(dump) + std::to_string(dumps_++) + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        int x = std::clamp(static_cast<int>(at.x), 0, kWidth - 1);
        int y = std::clamp(static_cast<int>(at.y), 0, kHeight - 1);
        size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    // The pages' paper and their green main buttons.
    static bool IsPaper(glm::ivec4 c) { return c.x > 235 && c.y > 225 && c.z > 200; }
    static bool IsGreen(glm::ivec4 c) { return c.y > 150 && c.y > c.x + 40 && c.y > c.z + 30; }
    // A point of the 1080 x 1920 canvas, from its middle, on the screen.
    static glm::vec2 Canvas(float x, float y) { return {(540 + x) * kWidth / 1080.0f, (960 + y) * kHeight / 1920.0f}; }
    void Tap(glm::vec2 at) { PointerScript(engine()).Press(0.0, 1, at).Release(0.1, 1, at).Run(40); }
    void Back() { PointerScript(engine()).Key(0.0, engine::Key::Escape, true).Key(0.05, engine::Key::Escape, false).Run(40); }

    plyfold::CreaturePanel* Catalogue() { return dynamic_cast<plyfold::CreaturePanel*>(popups().genericView()->GetPanel(PopupView::CREATURE_PAGE)); }
    plyfold::CreatureDetailPopupPanel* Detail() {
        return dynamic_cast<plyfold::CreatureDetailPopupPanel*>(popups().genericView()->GetPanel(PopupView::CREATURE_DETAIL_PAGE));
    }
    void OpenCatalogue() {
        Tap(Centre(*page().panelButtons[static_cast<int>(MainPagePanel::ButtonIndex::PlyfoldAnimal)]));
    }

    // A row's button in the catalogue's list.
    engine::Button* RowButton(int row, int button) {
        plyfold::UIElementTableViewController* table = Catalogue()->ActiveTable();
        plyfold::UIElementTableCell* cell = table ? table->GetCellAt(row) : nullptr;
        return cell ? cell->GetButton(button) : nullptr;
    }

    // Beside the catalogue's title, where only its paper is drawn.
    const glm::vec2 kBesideTitle = Canvas(-450, 720);
    // The detail page's main button; the catalogue has a row's effect text there.
    const glm::vec2 kDetailMain = Canvas(-150, -330);
    bool installed_ = false;
    std::string error_;
    int dumps_ = 0;
};

TEST_F(PagesOnScreen, TheAnimalButtonOpensTheCatalogueAndTheBackKeyClosesItsPagesInTurn) {
    EXPECT_FALSE(IsPaper(Probe(kBesideTitle)));
    OpenCatalogue();
    ASSERT_EQ(popups().CurrentPage(), PopupView::CREATURE_PAGE);
    ASSERT_NE(Catalogue(), nullptr) << "placed from its template";
    EXPECT_TRUE(Catalogue()->IsShowing());
    EXPECT_TRUE(IsPaper(Probe(kBesideTitle))) << "the catalogue is on screen";
    ASSERT_FALSE(Catalogue()->shownConfigs().empty());

    // The first row's detail button.
    analytics.Clear();
    ASSERT_NE(RowButton(0, plyfold::CreaturePanel::kDetailButton), nullptr);
    Tap(Centre(*RowButton(0, plyfold::CreaturePanel::kDetailButton)));
    ASSERT_EQ(popups().CurrentPage(), PopupView::CREATURE_DETAIL_PAGE);
    EXPECT_EQ(Detail()->configId(), Catalogue()->shownConfigs()[0]->id);
    EXPECT_TRUE(IsGreen(Probe(kDetailMain))) << "the detail page is drawn over the catalogue";
    EXPECT_EQ(analytics.Count("creaturepanel_button_click"), 1u);

    Back();
    EXPECT_EQ(popups().CurrentPage(), PopupView::CREATURE_PAGE);
    EXPECT_FALSE(IsGreen(Probe(kDetailMain))) << "the detail page has left the screen";
    EXPECT_TRUE(IsPaper(Probe(kBesideTitle)));
    Back();
    EXPECT_EQ(popups().CurrentPage(), -1);
    EXPECT_FALSE(IsPaper(Probe(kBesideTitle))) << "the catalogue has left the screen";
}

TEST_F(PagesOnScreen, ARowsCreateButtonBuysTheAnimalAndTheCatalogueMakesWay) {
    OpenCatalogue();
    ASSERT_EQ(popups().CurrentPage(), PopupView::CREATURE_PAGE);
    const std::string first = Catalogue()->shownConfigs()[0]->id;
    ASSERT_NE(RowButton(0, plyfold::CreaturePanel::kCreateButton), nullptr);
    Tap(Centre(*RowButton(0, plyfold::CreaturePanel::kCreateButton)));
    EXPECT_EQ(plyfold::PlyfoldAnimalManager::Instance()->GetAnimalCountById(first), 1);
    EXPECT_EQ(popups().CurrentPage(), -1);
    EXPECT_FALSE(IsPaper(Probe(kBesideTitle)));
}

}  // namespace
