// The settings page in the real start-up on GL, portrait and landscape: the HUD's gear opens it
// inside the screen; its toggles write the saved settings; in Russian every text of both tabs
// still fits its box; another graphics quality shows the black page for a second and comes back.
// With PLYFOLD_SHOT_DIR set, each state is kept as a PNG.
#include "app/startup/OnScreenStartupTest.h"

#include "data/GameSaveManager.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizeText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/SettingViewPanel.h"
#include "support/PointerScript.h"
#include "ui/UIElementCell.h"
#include "ui/ViewManager.h"

#include <gtest/gtest.h>

using plyfold::PopupView;

namespace {

class SettingPagesOnScreen : public startup_tests::SizedOnScreenTest {
protected:
    void Tap(const engine::GameObject& object) {
        SizedOnScreenTest::Tap(object);
        RunFor(0.4);
    }
    // Every shown localised text of the page, laid out at the size it draws, stays in its box.
    static void ExpectTextsFit(const plyfold::SettingViewPanel& page) {
        std::vector<engine::Text*> texts;
        page.gameObject()->GetComponentsInChildren(texts, false);
        int checked = 0;
        for (engine::Text* text : texts) {
            auto* localised = dynamic_cast<plyfold::LocalizeText*>(text);
            if (!localised || localised->key().empty() || !text->isActiveAndEnabled()) continue;
            const engine::Rect box = text->GetComponent<engine::RectTransform>()->rect();
            engine::TextSettings settings = text->Settings(box);
            settings.truncate = false;
            engine::TextGenerator layout;
            layout.Populate(text->text(), settings);
            EXPECT_LE(layout.extent().x, box.width + 1) << localised->key() << " (\"" << text->text() << "\")";
            EXPECT_LE(layout.extent().y, box.height + 1) << localised->key() << " (\"" << text->text() << "\")";
            ++checked;
        }
        EXPECT_GT(checked, 8) << "the page's texts were found";
    }
    static plyfold::CommonSettingDataCollection& Settings() {
        return plyfold::GameSaveManager::Instance().gameSave->commonSettingData;
    }
};

TEST_P(SettingPagesOnScreen, TheGearOpensThePageWhoseSettingsAreSavedAndWhoseRussianTextsFit) {
    WriteSave([](plyfold::GameSave& save) {
        FinishTutorials(save);
        save.playerData.rated = true;
        save.commonSettingData.language = "en";
        save.commonSettingData.gameQualityLevel.SetValue(1);
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    auto* hud = plyfold::ViewManager::Instance()->GetMainViewController();
    ASSERT_TRUE(popups && hud && hud->GetMainPagePanel());
    auto& buttons = hud->GetMainPagePanel()->panelButtons;
    Tap(*buttons[static_cast<size_t>(plyfold::MainPagePanel::ButtonIndex::Setting)]->gameObject());
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::SETTING_POPUP; }, 5));
    RunFor(1.0);
    auto* page = dynamic_cast<plyfold::SettingViewPanel*>(popups->genericView()->GetPanel(PopupView::SETTING_POPUP));
    ASSERT_NE(page, nullptr);
    Shot("settings_game");
    engine::GameObject* frame = page->tabs->transform().parent()->gameObject();
    ASSERT_EQ(frame->name(), "Frame");
    EXPECT_TRUE(OnScreen(*frame)) << "the frame fits the screen";
    EXPECT_TRUE(OnScreen(*page->closeButton->gameObject()));

    // The music toggle, tapped off and on, is written to the saved settings each time.
    engine::GameObject* music = page->bgmToggle->cell->buttons[0]->gameObject();
    ASSERT_TRUE(OnScreen(*music));
    Tap(*music);
    EXPECT_EQ(Settings().bgmVolume, 0.0f);
    Tap(*music);
    EXPECT_EQ(Settings().bgmVolume, 1.0f);
    Tap(*page->weatherToggle->cell->buttons[0]->gameObject());
    EXPECT_FALSE(Settings().weatherOn.Value());

    // Russian: the saved language changes, the page shows it, and every text still fits.
    plyfold::UIElementCell* russian = page->languagesOptions->GetCell<plyfold::UIElementCell>(1);
    ASSERT_NE(russian, nullptr);
    Tap(*russian->gameObject());
    EXPECT_EQ(Settings().language, "ru");
    EXPECT_EQ(plyfold::LocalizationManager::Instance().currentLanguage(), "ru");
    RunFor(0.5);
    Shot("settings_game_ru");
    ExpectTextsFit(*page);
    plyfold::UIElementCell* moreTab = page->tabs->GetCell<plyfold::UIElementCell>(1);
    ASSERT_NE(moreTab, nullptr);
    Tap(*moreTab->gameObject());
    EXPECT_EQ(page->GetSwitch(plyfold::SettingViewPanel::kTabSwitch)->CurrentIndex(), 1);
    Shot("settings_more_ru");
    ExpectTextsFit(*page);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Inside(*page->socialMediaButtons->GetCell<plyfold::UIElementCell>(i)->gameObject(), *frame)) << "network " << i;
    EXPECT_FALSE(page->socialMediaButtons->GetCell<plyfold::UIElementCell>(4)->gameObject()->activeSelf())
        << "the store platform has no page here";
    Tap(*page->tabs->GetCell<plyfold::UIElementCell>(0)->gameObject());

    // Another quality level: the black page for a second, then the settings page again.
    plyfold::UIElementCell* high = page->qualityOptions->GetCell<plyfold::UIElementCell>(2);
    ASSERT_NE(high, nullptr);
    const glm::vec2 at = Centre(*high->gameObject());
    testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2);
    EXPECT_EQ(Settings().gameQualityLevel.Value(), 2);
    EXPECT_EQ(popups->CurrentPage(), PopupView::BLACKSCREEN);
    Shot("settings_blackout");
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::SETTING_POPUP; }, 3));
    RunFor(0.5);
    Shot("settings_after_quality");
    EXPECT_TRUE(page->qualityOptions->IsCellSelected(2));
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingPagesOnScreen, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& screen) { return screen.param.x < screen.param.y ? std::string("Portrait") : std::string("Landscape"); });

}  // namespace
