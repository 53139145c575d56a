// The customisation page's tools as a player uses them, in the game's own main scene on GL: the
// tool bar shows each tool's picture and name, the fill tab's tool recolours the painted part with
// one tap, a drag with a drawing tool draws on the model rather than turning it, and the tool
// switch button hands drags back to turning. Taps and drags go through the real input.
#include "modes/MainSceneCustomizationFixture.h"

#include "app/UIResourceManager.h"
#include "data/localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/PaintToolBox.h"
#include "painting/PlyfoldPaintHelper.h"
#include "painting/daubwork/DaubPaintableTexture.h"
#include "painting/daubwork/DaubStateManager.h"
#include "ui/SceneObjectSwitch.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"

using namespace plyfold;

namespace {

class MainScenePaintTools : public customization_test::MainSceneCustomization {
protected:
    void Tap(glm::vec2 at) {
        testing_support::PointerScript tap(engine());
        tap.Press(0.0, 1, at).Release(0.1, 1, at);
        tap.Run(12);
    }
    void Drag(glm::vec2 from, glm::vec2 to) {
        testing_support::PointerScript drag(engine());
        drag.Press(0.0, 1, from).Drag(0.05, 0.5, 1, from, to, 12).Release(0.6, 1, to);
        drag.Run(40);
    }
    // Taps the tab cell of the tool box (in tab order) as a player would.
    void OpenTab(PaintToolData::ToolTab tab) {
        UIElementCellContainer* tabs = panel->paintToolBox->pageTabs.get();
        ASSERT_NE(tabs, nullptr);
        auto* cell = tabs->GetCell<UIElementCell>(static_cast<int>(tab));
        ASSERT_NE(cell, nullptr);
        Tap(Centre(*cell->gameObject()));
        ASSERT_EQ(panel->paintToolBox->selectedPage, tab);
    }
    // Pixels of the model's part of the screen (below the page's top buttons, whose save mark
    // lights up) that differ clearly between two pictures farther than `margin` from the segment
    // a..b (screen points, y up): paint that shows where the finger never went.
    static int ChangedAwayFrom(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, glm::vec2 from, glm::vec2 to,
                               float margin) {
        from.y = static_cast<float>(kHeight) - from.y;
        to.y = static_cast<float>(kHeight) - to.y;
        int changed = 0;
        for (int y = kHeight / 12; y < kModelRows; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const glm::vec2 p(static_cast<float>(x), static_cast<float>(y));
                const glm::vec2 d = to - from;
                const float t = glm::clamp(glm::dot(p - from, d) / glm::dot(d, d), 0.0f, 1.0f);
                if (glm::distance(p, from + d * t) <= margin) continue;
                if (Distance(PixelAt(a, x, y), PixelAt(b, x, y)) > 60) ++changed;
            }
        return changed;
    }

    UIElementCellContainer* ToolGrid() const { return panel->paintToolBox->paintToolsContainer.get(); }

    // The share of the pixels of the model's front paint that are near a colour.
    double FrontPaintNear(const engine::Color& colour) const {
        DaubPaintableTexture* front = PlyfoldPaintHelper::GetPaintableTextures(copy).first;
        if (!front) return 0;
        std::shared_ptr<engine::Texture2D> picture = front->GetReadableCopy();
        if (!picture) return 0;
        const std::vector<uint8_t>& rgba = picture->pixels();
        const int near = Near(rgba, static_cast<int>(colour.r * 255), static_cast<int>(colour.g * 255),
                              static_cast<int>(colour.b * 255), 30);
        return static_cast<double>(near) / static_cast<double>(rgba.size() / 4);
    }
};

TEST_F(MainScenePaintTools, TheToolBarShowsEachToolsPictureAndName) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    OpenCustomisation();
    if (HasFatalFailure()) return;
    for (PaintToolData::ToolTab tab : {PaintToolData::ToolTab::tab_draw, PaintToolData::ToolTab::tab_fill}) {
        SCOPED_TRACE(engine::Enum::GetName(tab));
        OpenTab(tab);
        if (HasFatalFailure()) return;
        const std::vector<std::shared_ptr<PaintToolData>> tools = painter->GetToolDataForPage(tab);
        ASSERT_FALSE(tools.empty());
        ASSERT_EQ(ToolGrid()->numberOfCell, static_cast<int>(tools.size()));
        for (size_t i = 0; i < tools.size(); ++i) {
            SCOPED_TRACE(tools[i]->name);
            auto* cell = ToolGrid()->GetCell<UIElementCell>(static_cast<int>(i));
            ASSERT_NE(cell, nullptr);
            engine::Image* picture = cell->GetImage(0);
            ASSERT_NE(picture, nullptr);
            ASSERT_NE(picture->spriteAsset(), nullptr) << "the cell shows a picture";
            EXPECT_EQ(picture->spriteAsset(), UIResourceManager::Instance()->LoadIcon(tools[i]->name));
            EXPECT_TRUE(picture->enabled());
            engine::Text* label = cell->GetText(0);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), LocalizationManager::Localize(tools[i]->name));
            EXPECT_NE(label->text(), tools[i]->name) << "the tool's name reads as a word";
        }
    }
    // The tabs show their pictures too.
    panel->paintToolBox->pageTabs->ForeachCell([](int index, UIElementCell* tab) {
        ASSERT_NE(tab, nullptr);
        engine::Image* picture = tab->GetImage(0);
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->spriteAsset(), nullptr) << index;
    });
    // The dirt the cleaning run stamps is no drawing tool of the player's.
    for (const auto& tool : painter->GetToolDataForPage(PaintToolData::ToolTab::tab_draw)) EXPECT_NE(tool->name, "tool_dirt");
    Shot("tools_fill_tab");
}

TEST_F(MainScenePaintTools, OneTapOfTheFillTabsToolRecoloursThePaintedPart) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    OpenCustomisation();
    if (HasFatalFailure()) return;
    ASSERT_EQ(panel->paintToolBox->selectedPage, PaintToolData::ToolTab::tab_fill) << "the page opens on the fill tab";
    ASSERT_TRUE(painter->CurrentPaintTool());
    EXPECT_EQ(painter->CurrentPaintTool()->page, PaintToolData::ToolTab::tab_fill);
    const engine::Color blue{0.2f, 0.4f, 0.9f, 1};
    painter->SetPaintToolColor(blue);
    EXPECT_LT(FrontPaintNear(blue), 0.01);
    const std::vector<uint8_t> before = Shot("fill_before");

    Tap(CopyOnScreen());
    Frames(3);
    EXPECT_GT(FrontPaintNear(blue), 0.95) << "the whole paint of the part takes the colour";
    EXPECT_TRUE(painter->NeedSave());
    const std::vector<uint8_t> filled = Shot("fill_after");
    EXPECT_GT(Changed(before, filled), 1500) << "the body shows the new colour";
    EXPECT_GT(Near(filled, 51, 102, 230, 80), 1000);

    // One tap is one step back.
    panel->OnPanelButtonClick(static_cast<int>(Button::Undo));
    Frames(3);
    EXPECT_LT(FrontPaintNear(blue), 0.01);
}

TEST_F(MainScenePaintTools, ADragWithADrawingToolDrawsAndTheToolSwitchHandsDragsBackToTurning) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    OpenCustomisation();
    if (HasFatalFailure()) return;
    OpenTab(PaintToolData::ToolTab::tab_draw);
    if (HasFatalFailure()) return;
    const std::vector<std::shared_ptr<PaintToolData>> tools = painter->GetToolDataForPage(PaintToolData::ToolTab::tab_draw);
    ASSERT_FALSE(tools.empty());
    // The tab's first tool is in hand, as its cell shows, not the fill tab's any more.
    EXPECT_EQ(painter->CurrentPaintTool(), tools.front());
    EXPECT_EQ(ToolGrid()->LastSelectedCellIndex(), 0);
    // The pen, chosen from the bar.
    const auto pen = std::find_if(tools.begin(), tools.end(), [](const auto& t) { return t->name == "tool_pen"; });
    ASSERT_NE(pen, tools.end());
    auto* penCell = ToolGrid()->GetCell<UIElementCell>(static_cast<int>(pen - tools.begin()));
    ASSERT_NE(penCell, nullptr);
    Tap(Centre(*penCell->gameObject()));
    ASSERT_EQ(painter->CurrentPaintTool(), *pen);
    painter->SetPaintToolColor(engine::Color{0.9f, 0.1f, 0.15f, 1});
    painter->SetPaintToolSize(0.05f);
    Frames(2);
    EXPECT_FALSE(panel->TouchPad->activeInHierarchy()) << "the touch area is out of the way";

    const std::vector<uint8_t> clean = Shot("draw_before");
    const float yaw = orbit->yaw;
    const glm::vec2 middle = CopyOnScreen();
    Drag(middle + glm::vec2(-30, 8), middle + glm::vec2(30, -8));
    EXPECT_NEAR(orbit->yaw, yaw, 0.01f) << "the model did not turn";
    EXPECT_TRUE(painter->NeedSave()) << "the drag painted";
    const std::vector<uint8_t> drawn = Shot("draw_after");
    EXPECT_GT(Near(drawn, 230, 26, 38, 60) - Near(clean, 230, 26, 38, 60), 30) << "the red line shows on the model";
    EXPECT_LT(ChangedAwayFrom(clean, drawn, middle + glm::vec2(-30, 8), middle + glm::vec2(30, -8), 16.0f), 12)
        << "and nowhere else: no other face shares the paint of the one drawn on";

    // The tool switch: now a drag turns the model and paints nothing.
    panel->OnPanelButtonClick(static_cast<int>(Button::ToolSwitch));
    Frames(2);
    ASSERT_TRUE(panel->TouchPad->activeInHierarchy());
    // The button shows the picture of what its next tap does.
    auto* shown = dynamic_cast<SceneObjectSwitch*>(panel->GetSwitch(static_cast<int>(AnimalCustomizationPanel::SwitchIndex::ToolButton)));
    ASSERT_NE(shown, nullptr);
    engine::GameObject* picture = shown->contents[static_cast<size_t>(shown->CurrentIndex())].get();
    ASSERT_TRUE(picture && picture->activeInHierarchy());
    EXPECT_NE(picture->GetComponent<engine::Image>()->spriteAsset(), nullptr);
    const int stateIndex = DaubStateManager::StateIndex();
    Drag(middle + glm::vec2(-40, 0), middle + glm::vec2(80, 0));
    EXPECT_GT(orbit->yaw - yaw, 5.0f) << "the drag turned the model";
    EXPECT_EQ(DaubStateManager::StateIndex(), stateIndex) << "and painted nothing";
    Shot("draw_turned");

    // And back: the next drag draws again.
    Frames(10);
    panel->OnPanelButtonClick(static_cast<int>(Button::ToolSwitch));
    Frames(2);
    EXPECT_FALSE(panel->TouchPad->activeInHierarchy());
    Drag(middle + glm::vec2(-20, -20), middle + glm::vec2(20, 20));
    EXPECT_GT(DaubStateManager::StateIndex(), stateIndex);
}

}  // namespace
