// The tutorial manager reads its tutorials from the files its scene object lists: a file that is
// missing, is not JSON or names a step kind the game does not have is reported and left out, and
// the others are there all the same.
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using plyfold::TutorialCheckpoint;
using plyfold::TutorialManager;

// Each test gets its own content folder under a temporary directory, writes tutorial files into
// it, then starts a manager that reads them through the engine's content path.
class TutorialAssetFiles : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        plyfold::TutorialTypes::Register();
        // The content path is static engine state, so the old value is kept here and put back in
        // TearDown; otherwise later tests would still look in this test's temporary folder.
        previous_ = engine::Platform::ContentPath();
        engine::Platform::SetContentPath(content_.path());
        // An ofstream does not create directories, so without this step Write would produce no
        // file and report nothing.
        std::filesystem::create_directories(content_.path() / "Tutorials");
    }
    void TearDown() override {
        if (TutorialManager::Exists()) TutorialManager::Instance()->Destroy();
        engine::Platform::SetContentPath(previous_);
        EngineTest::TearDown();
    }
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the file
    // is complete before a manager reads it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(content_.path() / "Tutorials" / (name + ".json")) << text;
    }
    // The scene's manager object with its file lists, started as the scene starts it.
    static TutorialManager& Manager(std::vector<std::string> main, std::vector<std::string> dynamic) {
        engine::GameObject* go = engine::GameObject::Create("TutorialManager");
        // The object stays inactive until both lists are filled, because activating it is what
        // starts the manager, and the lists must be in place by then.
        go->SetActive(false);
        auto* manager = go->AddComponent<TutorialManager>();
        manager->tutorialAssets = std::move(main);
        manager->dynamicTutorialAssets = std::move(dynamic);
        go->SetActive(true);
        return *TutorialManager::Instance();
    }
    // Both arguments are pasted into the JSON unescaped, so they must not contain quotes or
    // backslashes.
    static std::string Tutorial(const std::string& checkpoint, const std::string& stepType) {
        return R"({"name": ")" + checkpoint + R"(", "checkpoint": ")" + checkpoint +
               R"(", "steps": [{"$type": ")" + stepType + R"(", "name": "a pause", "delay": 10}]})";
    }

private:
    testing_support::TempDir content_;
    std::filesystem::path previous_;
};

TEST_F(TutorialAssetFiles, AFileThatIsMissingOrMalformedIsReportedAndLeftOutWhileTheOthersLoad) {
    Write("Introduction", Tutorial("Introduction", "DelayStep"));
    Write("Dynamic_Cleaning", Tutorial("Dynamic_Cleaning", "DelayStep"));
    // The text stops inside the steps array, so it is not valid JSON, although its checkpoint is a
    // real one that can be looked up below.
    Write("Broken", R"({"name": "Broken", "checkpoint": "Dynamic_Paint", "steps": [)");
    Write("Unknown", Tutorial("Dynamic_Achievement", "NoSuchStep"));
    Write("NoCheckpoint", Tutorial("NoSuchCheckpoint", "DelayStep"));

    TutorialManager& manager =
        Manager({"Tutorials/Introduction", "Tutorials/Missing"},
                {"Tutorials/Broken", "Tutorials/Dynamic_Cleaning", "Tutorials/Unknown", "Tutorials/NoCheckpoint"});

    // One of the two main files and one of the four dynamic files survive.
    ASSERT_EQ(manager.tutorials.size(), 1u);
    ASSERT_EQ(manager.dynamicTutorials.size(), 1u);
    EXPECT_EQ(manager.tutorials[0]->checkpoint, TutorialCheckpoint::Introduction);
    EXPECT_EQ(manager.dynamicTutorials[0]->checkpoint, TutorialCheckpoint::Dynamic_Cleaning);
    EXPECT_EQ(manager.dynamicTutorials[0]->steps.size(), 1u);
    EXPECT_NE(manager.GetTutorial(TutorialCheckpoint::Dynamic_Cleaning), nullptr);
    // Only these two rejected files name a real checkpoint, so only they can be checked by lookup.
    for (TutorialCheckpoint left : {TutorialCheckpoint::Dynamic_Paint, TutorialCheckpoint::Dynamic_Achievement})
        EXPECT_EQ(manager.GetTutorial(left), nullptr) << engine::Enum::GetName(left);
    for (const char* file : {"Tutorials/Missing", "Tutorials/Broken", "Tutorials/Unknown", "Tutorials/NoCheckpoint"})
        EXPECT_TRUE(log.Contains(file, engine::LogLevel::Error)) << file << " is reported";
}

}  // namespace
