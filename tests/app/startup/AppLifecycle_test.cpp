// The application lifecycle: pause, resume, quit and low memory, and the outside pages.
#include "StartupTestSupport.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

using namespace startup_tests;
using plyfold::AppController;

namespace {

// Runs the controller in an empty scene with the save already loaded, without going through the
// whole start-up. The tests raise engine events by hand and look at the files, log, analytics or
// opened pages that result.
class Lifecycle : public StartupTest {
protected:
    // The base set-up comes first, and the scene is registered under its name before LoadScene
    // asks for it. Its builder does nothing, as these tests need only the controller.
    void SetUp() override {
        StartupTest::SetUp();
        engine::SceneManager::RegisterScene("Game", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Game");
        controller = AppController::Instance();
        ASSERT_NE(controller, nullptr);
        (void)plyfold::GameSaveManager::Instance();  // the save is loaded before the game runs
    }
    fs::path SaveFile() const { return dataFolder() / plyfold::GameSaveManager::GetSaveFileName(); }
    fs::path BackupFile() const { return dataFolder() / plyfold::GameSaveManager::GetBackupSaveFileName(); }
    // Removing a file that does not exist is no error, so this can be called at any point.
    // Afterwards, a file that is there must have been written by the event under test.
    void RemoveFiles() const {
        fs::remove(SaveFile());
        fs::remove(BackupFile());
    }
    AppController* controller = nullptr;
};

}  // namespace

TEST_F(Lifecycle, APauseWritesTheSaveAndTheBackupAndAResumeOnlyTells) {
    std::vector<bool> told;
    // This subscriber runs for all three notices in the test. Its check also holds at the last
    // pause, because the files were removed before the resume and the resume wrote none.
    controller->ApplicationPause.Subscribe([&](bool paused) {
        told.push_back(paused);
        // Subscribers are told before the save is written.
        EXPECT_EQ(fs::exists(SaveFile()), false);
    });
    RemoveFiles();
    engine().SendApplicationPause(true);
    EXPECT_TRUE(fs::exists(SaveFile()));
    EXPECT_TRUE(fs::exists(BackupFile()));

    RemoveFiles();
    engine().SendApplicationPause(false);
    EXPECT_FALSE(fs::exists(SaveFile()));
    EXPECT_FALSE(fs::exists(BackupFile()));
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    // What a pause writes is what a later start reads.
    plyfold::GameSaveManager::Instance().gameSave->playerData.playerName = "Rowan";
    engine().SendApplicationPause(true);
    // Dropping the instance makes the next access load from disk, so the name can come only from
    // the file the pause wrote.
    plyfold::GameSaveManager::ResetInstanceForTests();
    EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->playerData.playerName, "Rowan");
}

TEST_F(Lifecycle, QuittingSetsTheFlagBeforeItsSubscribersRunAndWritesSaveAndBackup) {
    bool flagSeen = false;
    // Both flags start at the value that fails, so the test cannot pass if the subscriber is never
    // called.
    bool createdDuringQuit = true;
    controller->ApplicationQuit.Subscribe([&](engine::rx::Unit) {
        flagSeen = AppController::ApplicationQuiting;
        // A missing singleton is not made while quitting.
        createdDuringQuit = plyfold::GameInitialization::Instance() != nullptr;
    });
    RemoveFiles();
    engine().SendApplicationQuit();
    EXPECT_TRUE(flagSeen);
    EXPECT_FALSE(createdDuringQuit);
    EXPECT_TRUE(AppController::ApplicationQuiting);
    EXPECT_TRUE(fs::exists(SaveFile()));
    EXPECT_TRUE(fs::exists(BackupFile()));
}

TEST_F(Lifecycle, EveryLowMemoryNoticeIsCountedLoggedAndSent) {
    for (int i = 0; i < 3; ++i) engine::Application::RaiseLowMemory();
    EXPECT_EQ(controller->lowMemoryCount, 3);
    auto lines = log.Messages();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Low memory"), 3);
    std::vector<std::string> counts;
    for (const auto& e : analytics.Events())
        if (e.name == "Low memory") counts.push_back(*e.parameters->find("low memory count"));
    // Each event carries the running count at that moment, hence 1, 2, 3 and not the final 3 three
    // times.
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(Lifecycle, TheOutsidePagesComeFromTheApplicationConfiguration) {
    const auto* config = plyfold::GameConfigManager::Instance().appConfig();
    ASSERT_NE(config, nullptr);
    controller->RedirectToStore();
    controller->ShowAppReviewPage();
    controller->ShowTOSPage();
    controller->ShowPrivacyPolicyPage();
    controller->ShowSupportPage();
    std::string store = "market://details?id=" + engine::Application::identifier();
    // The store appears twice because the redirect and the review page both lead there. The
    // comparison covers the order of the calls too.
    EXPECT_EQ(openedUrls, (std::vector<std::string>{store, store, config->tos_url, config->privacy_url,
                                                    config->support_url}));
}

TEST_F(Lifecycle, TheListenerGoesWithTheController) {
    // The Ref turns false once its object is destroyed, whereas the raw controller pointer must
    // not be used after the next line.
    engine::Ref<AppController> ref(controller);
    // Destroyed at once, not at the end of a frame, so the notice that follows already finds no
    // controller.
    engine::DestroyImmediate(controller->gameObject());
    engine::Application::RaiseLowMemory();  // nobody to tell, nothing to fail
    EXPECT_FALSE(ref);
    EXPECT_FALSE(analytics.Contains("Low memory"));
}
