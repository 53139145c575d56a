// The settings page from its shipped template, headless on the manual clock: what it shows of the
// saved settings, what its controls write, the quality change behind the black page, the cloud
// download with its confirmations, and the one-time rewards of the social pages.
#include "ScreensFixture.h"

#include "data/GameSaveManager.h"
#include "data/cloud/CloudTestSupport.h"
#include "data/localization/LocalizationManager.h"
#include "engine/platform/Application.h"
#include "screens/PageTemplates.h"
#include "screens/SettingViewPanel.h"
#include "services/SorrelUtils.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace plyfold;

namespace {

using Prompt = PopupViewController::Prompt;
using Social = SettingViewPanel::SocialMediaButtonIndex;

// Tests drive the page through the singletons it uses itself: they put values into the live save,
// call Open, then act on the controls and read back the save, the recorded events and the opened
// addresses. SetUp writes the tables, languages and templates first, so a test may change the save
// but has to do it before Open if the page is to start from that value.
class SettingsPage : public screens_testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The amounts differ so that a balance tells which network paid: 20 more is Facebook
        // alone, 50 more is Facebook and Twitter.
        content.WriteTable("VirtualItemConfig", R"({"data": [
            {"name": "facebook_reward", "id": "facebook_reward", "type": "Currency", "metadataString": "GEM", "quantity": "20"},
            {"name": "twitter_reward", "id": "twitter_reward", "type": "Currency", "metadataString": "GEM", "quantity": "30"}]})");
        content.WriteTable("AppConfig", R"({"data": [{"name": "default", "id": "default",
            "tos_url": "https://example.com/terms", "privacy_url": "https://example.com/privacy",
            "facebook_url": "https://example.com/fb", "twitter_url": "https://example.com/tw",
            "instagram_url": "https://example.com/ig", "discord_url": "https://example.com/dc",
            "taptap_url": "https://example.com/games"}]})");
        WriteLanguages();
        namespace fs = std::filesystem;
        fs::create_directories(content.path() / "UI" / "Pages");
        // Open places both pages, since a quality change leaves the settings page for the black
        // one. Without options copy_file throws when the target exists, so the content folder must
        // not hold these files yet.
        for (const char* name : {"SettingViewPanel.template", "BlackScreenPanel.template"})
            fs::copy_file(fs::path(testing_support::BuildPaths::ContentDir()) / "UI" / "Pages" / name,
                          content.path() / "UI" / "Pages" / name);
        // The handler keeps a pointer to this fixture and outlives the call, which is why TearDown
        // takes it away again.
        engine::Application::SetOpenURLHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::Application::SetOpenURLHandler({});
        ScreensTest::TearDown();
    }

    // English and Russian; one text is English only.
    void WriteLanguages() {
        // An ofstream creates no folders, so they are made first. Binary mode keeps the UTF-8
        // bytes as they stand, and the temporary stream closes with the statement, so the file is
        // complete before anything reads it.
        auto write = [this](const std::string& relative, const std::string& text) {
            std::filesystem::create_directories((content.path() / relative).parent_path());
            std::ofstream(content.path() / relative, std::ios::binary) << text;
        };
        LocalizationSettings settings;
        // The order here is the order of the option cells: English is cell 0 and Russian cell 1,
        // which the tests select by number.
        settings.languages = {localization_testing::Language("en"), localization_testing::Language("ru")};
        settings.defaultLanguage = "en";
        write("Localization/LocalizationSettings.json", engine::json::Serialize(settings));
        // Keys and values are paired by position, nine of each, so a key added in the middle needs
        // its value at the same place. The result texts nest: "Download {0}" filled with "failed"
        // gives "Download failed".
        write("Localization/en/settings.json", R"({"keys": ["lang_en", "lang_ru", "setting_title", "only_english",
            "msg_cloudsave_download_result", "msg_cloudsave_result_success", "msg_cloudsave_result_fail", "NO_CLOUD_SAVE",
            "msg_cloudsave_data"],
            "values": ["English", "Russian", "Settings", "Only in English", "Download {0}", "done", "failed",
            "No cloud save", "Saved {0}, {1} coins"]})");
        write("Localization/ru/settings.json", R"({"keys": ["lang_en", "lang_ru", "setting_title"],
            "values": ["English", "Русский", "Настройки"]})");
        // The reset comes after the files are written, so that the next instance starts from them
        // and not from what an earlier test loaded.
        LocalizationManager::ResetInstanceForTests();
        LocalizationManager::Instance().SetLanguage("en");
    }

    // Returns null when the page was not placed or has another type. ASSERT macros cannot be used
    // in a function that returns a value, so each caller checks the pointer itself.
    SettingViewPanel* Open() {
        // The list is indexed by page id and ends at BLACKSCREEN, so SETTING_POPUP has to be the
        // smaller id. Ids in between keep an empty path.
        std::vector<std::string> paths(PopupView::BLACKSCREEN + 1);
        paths[PopupView::SETTING_POPUP] = "UI/Pages/SettingViewPanel";
        paths[PopupView::BLACKSCREEN] = "UI/Pages/BlackScreenPanel";
        PageTemplates::Fill(*popup->genericView(), paths);
        auto* page = dynamic_cast<SettingViewPanel*>(Page(PopupView::SETTING_POPUP));
        if (!page) return nullptr;
        // Hiding before showing gives a repeated Open, as in the loop over the cloud cases, the
        // same start as the first one.
        popup->Show(false, true);
        popup->Show(true, true);
        Frames(2);
        // The frames above may have initialized the page already, and so may an earlier Open, so
        // this covers just the case where neither did.
        if (!page->Initialized()) page->Initialize();
        popup->GoTo(PopupView::SETTING_POPUP, true);
        Frames(30);
        return page;
    }
    // Raises the click event of the cell's first button directly, with no pointer input involved.
    // A failed ASSERT here leaves Press alone; the calling test goes on.
    static void Press(UIElementCellToggle* toggle) {
        ASSERT_TRUE(toggle && toggle->cell && !toggle->cell->buttons.empty());
        toggle->cell->buttons[0]->onClick.Raise();
    }
    // Gives the "button" value of each settings click in the order recorded, passing over other
    // events. The list grows until analytics.Clear(), so a test clears it to leave out what came
    // before.
    std::vector<std::string> SettingEvents() const {
        std::vector<std::string> values;
        for (const AnalyticsEvent& e : analytics.Events())
            if (e.name == "settingviewpanel_button_click" && e.parameters) values.push_back(e.parameters->at("button"));
        return values;
    }
    // Looks the save up again on each call because gameSave can be replaced by another object, as
    // the cloud cases do. A reference kept across such a replacement may dangle.
    static CommonSettingDataCollection& Settings() { return GameSaveManager::Instance().gameSave->commonSettingData; }
    static PlayerDataCollection& Player() { return GameSaveManager::Instance().gameSave->playerData; }

    std::vector<std::string> opened;
    AnalyticsRecorder analytics;
};

TEST_F(SettingsPage, OpeningShowsTheSavedSettingsAndSendsNothing) {
    // A new save has all five toggles on, so the three switched off here (effects, notifications,
    // add-animal show) prove that the page reads the save and does not just show defaults.
    Settings().bgmVolume = 0.5f;
    Settings().sfxVolume = 0;
    Settings().notificationOn = false;
    Settings().weatherOn.SetValue(true);
    Settings().playAddAnimalAnimation = false;
    Settings().gameQualityLevel.SetValue(2);
    SettingViewPanel* page = Open();
    ASSERT_NE(page, nullptr) << "placed from its template";

    EXPECT_TRUE(page->bgmToggle->IsOn()) << "a half volume is music on";
    // A toggle knows only on and off, so opening the page rewrites 0.5 as 1.0 without a press,
    // while the 0 of the effects stays 0.
    EXPECT_EQ(Settings().bgmVolume, 1.0f) << "and becomes full";
    EXPECT_FALSE(page->sfxToggle->IsOn());
    EXPECT_EQ(Settings().sfxVolume, 0.0f);
    EXPECT_FALSE(page->notificationToggle->IsOn());
    EXPECT_TRUE(page->weatherToggle->IsOn());
    EXPECT_FALSE(page->spawnAnimationToggle->IsOn());
    EXPECT_TRUE(page->qualityOptions->IsCellSelected(2));
    EXPECT_EQ(popup->CurrentPage(), PopupView::SETTING_POPUP) << "the saved level chosen again shows no black page";
    EXPECT_TRUE(page->languagesOptions->IsCellSelected(0));

    // Each language's name in its own language's font.
    ASSERT_EQ(page->languagesOptions->numberOfCell, 2);
    // The words come from the table of the current language, English, so cell 1 reads "Russian"
    // and not "Русский"; only the font follows the language the cell stands for.
    for (int i = 0; i < 2; ++i) {
        engine::Text* name = page->languagesOptions->GetCell<UIElementCell>(i)->GetText(0);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), i == 0 ? "English" : "Russian");
        EXPECT_EQ(name->font(), i == 0 ? "en-Regular" : "ru-Regular");
    }
    EXPECT_TRUE(SettingEvents().empty()) << "applying the saved state is not the player's doing";
}

TEST_F(SettingsPage, EachToggleWritesItsSettingAndReportsTheChange) {
    SettingViewPanel* page = Open();
    ASSERT_NE(page, nullptr);
    // The saved function reads the live save each time it is called, so the same case can be
    // checked before and after each press. The toggle pointers belong to the page.
    struct Case {
        const char* name;
        UIElementCellToggle* toggle;
        std::function<bool()> saved;
        const char* event;
    };
    const std::vector<Case> cases = {
        {"music", page->bgmToggle.get(), [] { return Settings().bgmVolume == 1.0f; }, "ChangeBGM_"},
        {"effects", page->sfxToggle.get(), [] { return Settings().sfxVolume == 1.0f; }, "ChangeSFX_"},
        {"notifications", page->notificationToggle.get(), [] { return Settings().notificationOn; }, "ChangeNotification_"},
        {"weather", page->weatherToggle.get(), [] { return Settings().weatherOn.Value(); }, "ChangeWeather_"},
        {"add-animal show", page->spawnAnimationToggle.get(), [] { return Settings().playAddAnimalAnimation; }, "ChangeSpawn_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.saved()) << "on in a new save";
        // Cleared for each case, so that the two presses must yield exactly two events: for music
        // "ChangeBGM_False", then "ChangeBGM_True".
        analytics.Clear();
        Press(c.toggle);
        EXPECT_FALSE(c.toggle->IsOn());
        EXPECT_FALSE(c.saved());
        Press(c.toggle);
        EXPECT_TRUE(c.saved());
        EXPECT_EQ(SettingEvents(), (std::vector<std::string>{std::string(c.event) + "False", std::string(c.event) + "True"}));
    }
}

TEST_F(SettingsPage, AnotherQualityLevelIsSavedBehindTheBlackPageForOneSecond) {
    Settings().gameQualityLevel.SetValue(1);
    SettingViewPanel* page = Open();
    ASSERT_NE(page, nullptr);
    analytics.Clear();

    page->OnChangeQuality(1);
    EXPECT_EQ(popup->CurrentPage(), PopupView::SETTING_POPUP) << "the same level again does nothing";
    // Longer than the black page's one second, so a page that came up late or a delayed return
    // would have had time to show itself.
    Run(1.5);
    EXPECT_EQ(popup->CurrentPage(), PopupView::SETTING_POPUP);

    page->qualityOptions->Select(0);
    // The new level is in the save at once, while the black page is still up; it does not wait for
    // the return.
    EXPECT_EQ(Settings().gameQualityLevel.Value(), 0);
    EXPECT_EQ(popup->CurrentPage(), PopupView::BLACKSCREEN);
    EXPECT_FALSE(page->IsShowing()) << "the black page hides the settings page";
    // The two runs bracket the one second: at 0.8 s the black page must still be there, at 0.8 +
    // 0.4 = 1.2 s it must be gone.
    Run(0.8);
    EXPECT_EQ(popup->CurrentPage(), PopupView::BLACKSCREEN);
    Run(0.4);
    EXPECT_EQ(popup->CurrentPage(), PopupView::SETTING_POPUP) << "back on the settings page a second later";
    // Choosing the current level is reported too, although it changes nothing: the first entry
    // comes from the repeated level 1.
    EXPECT_EQ(SettingEvents(), (std::vector<std::string>{"ChangeQuality1", "ChangeQuality0"}));
}

TEST_F(SettingsPage, ALanguageIsSavedThenSwitchedAndItsMissingTextsFallBackToEnglish) {
    SettingViewPanel* page = Open();
    ASSERT_NE(page, nullptr);
    std::string savedWhenReported;
    analytics.Clear();
    page->languagesOptions->Select(1);
    EXPECT_EQ(Settings().language, "ru");
    EXPECT_EQ(LocalizationManager::Instance().currentLanguage(), "ru");
    EXPECT_EQ(LocalizationManager::Localize("setting_title"), "Настройки");
    // The Russian table has no such key, so the lookup goes on to the default language.
    EXPECT_EQ(LocalizationManager::Localize("only_english"), "Only in English") << "never the key";
    // The event carries the language code, not the number of the cell.
    EXPECT_EQ(SettingEvents(), (std::vector<std::string>{"ChangeLanguagesru"}));
}

// Replaces the player at the dialogs with a script: each prompt is recorded and takes the next
// number from answers, so a test fills answers before it starts a download and afterwards reads
// prompts in the order they appeared.
class SettingsPageCloud : public SettingsPage {
protected:
    void SetUp() override {
        SettingsPage::SetUp();
        PopupViewController::SetPromptAnswerer([this](const Prompt& prompt) {
            prompts.push_back(prompt);
            // With the script used up, -1 presses no button and the dialog stays open.
            if (answers.empty()) return -1;
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
        GameSaveManager::Instance().gameSave->playerData.playerName = "local";
    }
    // Writes the record with the game's own save handler, so the download has to read real save
    // bytes. The player name is the marker that tells this save from the local one.
    void PutCloud(bool linked) {
        GameSave cloud;
        cloud.playerData.playerName = "cloud";
        cloud.cloudSaveData.isLinkedToCloud = linked;
        const std::string text = GameSaveManager::Instance().saveFileHandler.SerializeSaveFile(cloud);
        fake->Put("TestSave.sav", {cloud_test::BytesOf(text), "Saved at cloud",
                                   engine::DateTime(2026, 2, 1, 8, 0, 0, 0, engine::DateTimeKind::Utc)});
    }
    std::string CloudName() {
        const auto* game = fake->Find("TestSave.sav");
        if (!game) return "<none>";
        auto record = GameSaveManager::Instance().saveFileHandler.DeserializeSaveFile(
            std::string(game->current.data.begin(), game->current.data.end()));
        return record ? record->playerData.playerName : "<none>";
    }
    // The answers must be queued before this call, since the dialogs come up while the two seconds
    // run.
    void Download(SettingViewPanel& page) {
        page.OnPanelButtonClick(static_cast<int>(SettingViewPanel::ButtonIndex::DownloadSave));
        Run(2.0);
    }

    // Being a member, it is constructed before SetUp runs and destroyed after TearDown, so it
    // spans the whole test.
    cloud_test::InstalledFake fake;
    std::vector<Prompt> prompts;
    std::vector<int> answers;  // button per prompt, in order
};

TEST_F(SettingsPageCloud, ADownloadWithoutACloudSaveSaysSoAndKeepsTheLocalSave) {
    SettingViewPanel* page = Open();
    ASSERT_NE(page, nullptr);
    answers = {0, 0};  // confirm the download, then OK
    Download(*page);
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1].type, PopupViewController::MsgPopupType::Caution);
    // Three texts make this message: the result text filled with "failed", a line break, then the
    // text of the reason.
    EXPECT_EQ(prompts[1].message, "Download failed\nNo cloud save");
    EXPECT_EQ(GameSaveManager::Instance().gameSave->playerData.playerName, "local");
}

TEST_F(SettingsPageCloud, EveryFetchedSaveIsShownForConfirmationBeforeItReplacesTheLocalOne) {
    struct Case {
        const char* name;
        bool linked;
        bool confirm;
        const char* after;
    };
    // The name in after is compared only for the confirmed case. That case stands last, so the
    // dialog it leaves open meets no later case.
    for (const Case& c : {Case{"unlinked, declined", false, false, "local"}, Case{"linked, declined", true, false, "local"},
                          Case{"unlinked, confirmed", false, true, "cloud"}}) {
        SCOPED_TRACE(c.name);
        // All cases share one test, so each begins with a new save under the local name; nothing
        // an earlier case wrote carries over.
        GameSaveManager::Instance().gameSave = std::make_shared<GameSave>();
        GameSaveManager::Instance().gameSave->playerData.playerName = "local";
        PutCloud(c.linked);
        SettingViewPanel* page = Open();
        ASSERT_NE(page, nullptr);
        prompts.clear();
        // Confirmed, the result dialog stays open: its OK is what applies the cloud save.
        answers = c.confirm ? std::vector<int>{0, 0, -1} : std::vector<int>{0, 1};
        Download(*page);
        ASSERT_GE(prompts.size(), 2u);
        EXPECT_EQ(prompts[1].type, PopupViewController::MsgPopupType::Confirmation) << "what the cloud save holds";
        // Asking rfind for position 0 tests that the message starts with "Saved ". The first
        // placeholder's text is left unchecked, and the second must give 0, the coins of a newly
        // made save.
        EXPECT_EQ(prompts[1].message.rfind("Saved ", 0), 0u) << prompts[1].message;
        EXPECT_NE(prompts[1].message.find(", 0 coins"), std::string::npos) << prompts[1].message;
        const std::shared_ptr<GameSave>& fetched = GameSaveManager::Instance().fetchedGameSave();
        if (c.confirm) {
            ASSERT_EQ(prompts.size(), 3u);
            EXPECT_EQ(prompts[2].type, PopupViewController::MsgPopupType::Message);
            EXPECT_EQ(prompts[2].message, "Download done");
            ASSERT_NE(fetched, nullptr);
            EXPECT_EQ(fetched->playerData.playerName, c.after) << "waiting for the OK";
        } else {
            EXPECT_EQ(prompts.size(), 2u) << "declined: nothing more";
        }
        // Holds for the confirmed case as well: the fetched save is kept apart and the local one
        // stays in use as long as the result dialog has no answer.
        EXPECT_EQ(GameSaveManager::Instance().gameSave->playerData.playerName, "local");
        EXPECT_EQ(CloudName(), "cloud") << "a download never writes the cloud";
        popup->GoBack();
        Run(0.5);
    }
}

// Counts the reward pages among the prompts and leaves them all unanswered, so that a test decides
// when a reward page closes and can look at the save and balance before and after.
class SettingsPageSocial : public SettingsPage {
protected:
    void SetUp() override {
        SettingsPage::SetUp();
        PopupViewController::SetPromptAnswerer([this](const Prompt& prompt) {
            if (prompt.pageId == PopupView::REWRAD_ITEM) ++rewardPopups;
            return -1;  // the player closes the reward page by hand below
        });
    }
    void CloseRewardPopup() {
        rewardPage->InvokeCloseButtonClickEvent();
        // Gives time for what closing sets off: the payment, the update of the flags and, if
        // another network waits, its reward page.
        Run(1.0);
    }
    int rewardPopups = 0;
};

TEST_F(SettingsPageSocial, ANetworkIsRewardedOnceWhenThePlayerComesBack) {
    SettingViewPanel* page = Open();
    ASSERT_NE(page, nullptr);
    const engine::BigInteger gems = Balance("GEM");
    page->OnClickSocialMediaButton(static_cast<int>(Social::Facebook));
    page->OnClickSocialMediaButton(static_cast<int>(Social::Facebook));
    // The field is a set of bits, Facebook being bit 0. A second click sets the same bit again, so
    // the value stays 1 and one reward is due, though the address opened twice.
    EXPECT_EQ(Player().waitingForSocialMediaReward, 1);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/fb", "https://example.com/fb"}));
    EXPECT_EQ(page->socialMediaButtons->GetCell<UIElementCell>(0)->GetSwitch(0)->CurrentIndex(), 1) << "reward waiting";

    // Going to the browser takes the focus away; the reward is offered when the focus returns, not
    // when it is lost.
    page->OnApplicationFocus(false);
    EXPECT_EQ(rewardPopups, 0);
    page->OnApplicationFocus(true);
    Frames(2);
    EXPECT_EQ(rewardPopups, 1);
    EXPECT_EQ(Balance("GEM"), gems) << "paid when the popup is closed";
    CloseRewardPopup();
    // Compared with the balance at the start, so the gems a new save holds do not matter.
    EXPECT_EQ(Balance("GEM"), gems + engine::BigInteger(20));
    EXPECT_EQ(Player().socialMediaRewardedFlags, 1);
    EXPECT_EQ(Player().waitingForSocialMediaReward, 0);
    EXPECT_EQ(page->socialMediaButtons->GetCell<UIElementCell>(0)->GetSwitch(0)->CurrentIndex(), 0) << "reward taken";

    // The rewarded flag set above keeps this click from marking the network as waiting again, so
    // the later return has nothing to pay.
    page->OnClickSocialMediaButton(static_cast<int>(Social::Facebook));
    EXPECT_EQ(opened.size(), 3u) << "the page still opens";
    EXPECT_EQ(Player().waitingForSocialMediaReward, 0) << "but nothing waits";
    page->OnApplicationFocus(true);
    Run(1.0);
    EXPECT_EQ(rewardPopups, 1);
}

TEST_F(SettingsPageSocial, TwoWaitingNetworksArePaidOneAfterTheOtherAndAnUnpaidOneKeepsWaiting) {
    SettingViewPanel* page = Open();
    ASSERT_NE(page, nullptr);
    const engine::BigInteger gems = Balance("GEM");
    // Instagram has no reward record: its wait ends at the return, paying nothing.
    for (Social s : {Social::Facebook, Social::Twitter, Social::Instagram}) page->OnClickSocialMediaButton(static_cast<int>(s));
    // One bit for each network: Facebook 1, Twitter 2, Instagram 4, together 7.
    EXPECT_EQ(Player().waitingForSocialMediaReward, 0b111);

    page->OnApplicationFocus(true);
    Frames(2);
    EXPECT_EQ(rewardPopups, 1) << "one reward page for one network";
    // Quitting now must not lose either reward: both still wait in the save.
    EXPECT_EQ(Player().waitingForSocialMediaReward & 0b011, 0b011);
    EXPECT_EQ(Player().socialMediaRewardedFlags, 0);
    page->OnApplicationFocus(true);
    Frames(2);
    EXPECT_EQ(rewardPopups, 1) << "a second return while the popup is open opens no other";

    CloseRewardPopup();
    EXPECT_EQ(Balance("GEM"), gems + engine::BigInteger(20));
    EXPECT_EQ(rewardPopups, 2) << "then the next network's reward";
    // Closing the first page cleared Facebook's bit alone. Twitter's stays until its own page is
    // closed, and Instagram's is still set at this point too.
    EXPECT_EQ(Player().waitingForSocialMediaReward, 0b110);
    CloseRewardPopup();
    // Both rewards are now in: 20 + 30 = 50.
    EXPECT_EQ(Balance("GEM"), gems + engine::BigInteger(50));
    // Instagram gets no rewarded flag, since nothing was paid for it, yet its waiting bit is gone
    // with the others.
    EXPECT_EQ(Player().socialMediaRewardedFlags, 0b011);
    EXPECT_EQ(Player().waitingForSocialMediaReward, 0);
}

TEST_F(SettingsPage, TheLegalButtonsOpenTheConfiguredAddresses) {
    SettingViewPanel* page = Open();
    ASSERT_NE(page, nullptr);
    page->OnPanelButtonClick(static_cast<int>(SettingViewPanel::ButtonIndex::TOS));
    page->OnPanelButtonClick(static_cast<int>(SettingViewPanel::ButtonIndex::Privacy));
    // The whole list is compared, so each button must open its own address exactly once and in the
    // order pressed.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/terms", "https://example.com/privacy"}));
}

}  // namespace
