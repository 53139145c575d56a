// A full storage, as the player meets it through the real start-up: at a first start (the content
// cannot be extracted) and while playing (saves cannot be written). The disk is played by the
// file layer's write gate; nothing fills the real one.
#include "startup/OnScreenStartupTest.h"
#include "startup/StartupTestSupport.h"

#include "app/StorageFullNotice.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/PopupView.h"
#include "support/FullDisk.h"
#include "ui/ViewManager.h"

#include <array>

using namespace startup_tests;
using plyfold::AppInitialization;
using plyfold::PopupViewController;

namespace {

std::string StorageText() { return plyfold::LocalizationManager::Localize(plyfold::StorageFullNotice::MessageKey); }

// The record's mark in the main file, or "<none>".
std::string StoredMark(const fs::path& folder) {
    plyfold::SaveFileHandler<plyfold::GameSave> handler;
    handler.set_saveFilePath(folder.string() + "/");
    auto record = handler.ReadSaveFile(plyfold::GameSaveManager::GetSaveFileName());
    return record ? record->playerData.playerName : "<none>";
}

class StorageFull : public StartupTest {
protected:
    std::vector<std::string> BundleFiles() const {
        std::vector<std::string> names;
        if (fs::exists(dataFolder() / "AssetBundles"))
            for (const auto& e : fs::directory_iterator(dataFolder() / "AssetBundles"))
                names.push_back(e.path().filename().string());
        return names;
    }

    PromptLog prompts;
};

}  // namespace

TEST_F(StorageFull, AFirstStartOnAFullStorageAsksForSpaceInWordsAndGoesOnOnceThereIs) {
    testing_support::FullDisk full;
    // The player frees space while the message shows, then closes it.
    prompts.onPrompt = [&](const PopupViewController::Prompt& p) {
        if (p.message == StorageText()) full.SetFreeBytes(size_t{1} << 32);
    };
    StartGame();
    ASSERT_TRUE(RunUntil(Playable, 200, 0.1));
    EXPECT_EQ(prompts.CautionTexts(), std::vector<std::string>{StorageText()});
    EXPECT_EQ(delivery->retrieveCalls, 2);
    EXPECT_FALSE(analytics.Contains("Game initialization error"));
}

TEST_F(StorageFull, AFirstStartOnAStorageThatStaysFullSaysSoAndLeavesNoHalfExtractedBundles) {
    testing_support::FullDisk full;
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return analytics.Contains("Game initialization error"); }, 200, 0.1));
    Frames(3);
    EXPECT_EQ(delivery->retrieveCalls, AppInitialization::AssetPackRetryCount);
    auto cautions = prompts.CautionTexts();
    ASSERT_FALSE(cautions.empty());
    for (const auto& text : cautions) EXPECT_EQ(text, StorageText());
    EXPECT_TRUE(BundleFiles().empty());
    // The system's words are kept for a bug report, not shown.
    EXPECT_TRUE(log.Contains("No space left on device", engine::LogLevel::Error));
    EXPECT_FALSE(AppInitialization::GameInitialized);
}

// With a good save on disk, saves on a full storage keep it, the player is told once however
// often the game saves, and the session's progress lands once space comes back.
TEST_F(StorageFull, DuringPlayThePlayerIsToldOnceAndTheProgressIsWrittenWhenSpaceComesBack) {
    WriteSave([](plyfold::GameSave& save) {
        FinishTutorials(save);
        save.playerData.playerName = "before";
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    prompts.prompts.clear();

    testing_support::FullDisk full;
    auto& saves = plyfold::GameSaveManager::Instance();
    saves.gameSave->playerData.playerName = "played on a full storage";
    for (int i = 0; i < 3; ++i) {
        saves.Save();
        RunFor(1);
    }
    RunFor(saves.saveRetryInterval * 2);
    EXPECT_EQ(prompts.CautionTexts(), std::vector<std::string>{StorageText()});
    EXPECT_EQ(StoredMark(dataFolder()), "before");
    EXPECT_TRUE(Playable());

    full.SetFreeBytes(size_t{1} << 32);
    RunFor(saves.saveRetryInterval + 1);
    EXPECT_EQ(StoredMark(dataFolder()), "played on a full storage");
    EXPECT_EQ(prompts.CautionTexts().size(), 1u);
}

namespace {

// The message as the player sees it over the playing game, in both orientations; with
// PLYFOLD_SHOT_DIR set the screens are kept as PNGs there.
struct Orientation {
    const char* name;
    int width, height;
};

class StorageFullOnScreen : public OnScreenStartupTest, public testing::WithParamInterface<Orientation> {
protected:
    std::pair<int, int> ScreenSize() const override { return {GetParam().width, GetParam().height}; }
};

}  // namespace

TEST_P(StorageFullOnScreen, TheMessageShowsItsTextOnTheScreenOverTheGame) {
    WriteSave([](plyfold::GameSave& save) { FinishTutorials(save); });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(1);
    const std::vector<uint8_t> before = KeepScreen(std::string("storage_full_before_") + GetParam().name);
    // Nobody closes the message: it stays for the picture.
    PopupViewController::SetPromptAnswerer([](const PopupViewController::Prompt&) { return -1; });

    testing_support::FullDisk full;
    plyfold::GameSaveManager::Instance().Save();
    RunFor(0.5);
    const std::vector<uint8_t> shown = KeepScreen(std::string("storage_full_") + GetParam().name);

    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    ASSERT_NE(popups, nullptr);
    plyfold::ViewPanel* page = popups->genericView()->GetPanel(plyfold::PopupView::MSG_POPUP);
    ASSERT_TRUE(page && page->IsShowing());
    ASSERT_NE(page->GetText(0), nullptr);
    EXPECT_EQ(page->GetText(0)->text(), StorageText());
    // The text's box lies on the screen, and the screen changed for the message.
    std::array<glm::vec3, 4> corners;
    page->GetText(0)->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    EXPECT_GE(corners[0].x, 0.0f);
    EXPECT_GE(corners[0].y, 0.0f);
    EXPECT_LE(corners[2].x, static_cast<float>(GetParam().width));
    EXPECT_LE(corners[2].y, static_cast<float>(GetParam().height));
    EXPECT_NE(shown, before);
}

INSTANTIATE_TEST_SUITE_P(Orientations, StorageFullOnScreen,
                         testing::Values(Orientation{"portrait", 270, 480}, Orientation{"landscape", 480, 270}),
                         [](const testing::TestParamInfo<Orientation>& param) { return std::string(param.param.name); });
