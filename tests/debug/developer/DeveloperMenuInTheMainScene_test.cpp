// The developer menu of a developer build: the main scene the real start-up loads holds the menu
// and every command group, each with its commands registered, while the shipped main scene file
// names none of them.
#include "app/startup/StartupTestSupport.h"

#include "debug/developer/DebugMenuManager.h"
#include "economy/CurrencyManager.h"
#include "engine/core/BigInteger.h"
#include "engine/scene/World.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace startup_tests;
using plyfold::devtools::DebugMenuManager;

namespace {

class DeveloperMenuInTheMainScene : public StartupTest {
protected:
    static std::map<std::string, std::vector<std::string>> CommandsBySubmenu(const DebugMenuManager& menu) {
        std::map<std::string, std::vector<std::string>> commands;
        for (const auto& item : menu.originalMenuItems) commands[item.submenu].push_back(item.label->value);
        return commands;
    }
};

TEST_F(DeveloperMenuInTheMainScene, TheMenuHoldsTheCommandsOfEveryGroup) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(1);

    ASSERT_TRUE(DebugMenuManager::Exists());
    DebugMenuManager& menu = *DebugMenuManager::Instance();
    EXPECT_EQ(menu.gameObject()->name(), "DebugMenu") << "the scene's own menu, not one made on demand";
    EXPECT_EQ(menu.gameObject()->scene(), engine::SceneManager::GetSceneByName("MainScene"));
    EXPECT_EQ(menu.width, 160.f) << "authored in the developer scene";

    // Every group but the daily reward's (which has no command) named its submenu, in scene order.
    EXPECT_EQ(menu.submenus, (std::vector<std::string>{"Test", "Currency", "Scripts", "CloudSave", "ad", "Plyfold", "Tutorial",
                                                       "UI", "Gacha", "explore\ncollection", "Event", "settings",
                                                       "Achievement", "VirtualItem", "Powerup", "Shop", "Quest"}));
    auto commands = CommandsBySubmenu(menu);
    for (const auto& submenu : menu.submenus) EXPECT_FALSE(commands[submenu].empty()) << submenu;
    auto& tables = plyfold::GameConfigManager::Instance();
    EXPECT_EQ(commands["Currency"].size(), 18u);
    EXPECT_EQ(commands["Powerup"].size(), 6u);
    EXPECT_EQ(commands["Shop"].size(), tables.shopPackageConfig.GetIds().size());
    EXPECT_EQ(commands["VirtualItem"].size(), tables.virtualItemConfig.GetIds().size());
    EXPECT_EQ(commands["Gacha"].size(), tables.gachaConfig.GetIds().size() + 1);
    EXPECT_EQ(commands["Plyfold"].size(), tables.plyfoldAnimalConfig.GetIds().size() + 1);
    EXPECT_EQ(commands["Tutorial"].back(), "Cancel Running Tutorial");
    // A run command for every tutorial, a completion for each of the main line.
    const auto& tutorials = *plyfold::TutorialManager::Instance();
    EXPECT_EQ(commands["Tutorial"].size(), 2 * tutorials.tutorials.size() + tutorials.dynamicTutorials.size() + 1);
    EXPECT_EQ(commands["UI"].back(), "Disabled All Canvas");
    EXPECT_GT(commands["UI"].size(), 1u) << "one command per view of the view manager";
    EXPECT_TRUE(commands[""].empty()) << "no command outside a submenu";

    // A command drives the real wallet of the running game.
    const engine::BigInteger gems = plyfold::CurrencyManager::Instance()->gem()->Value();
    for (const auto& item : menu.originalMenuItems)
        if (item.label->value == "+gem") item.buttonAction();
    EXPECT_EQ(plyfold::CurrencyManager::Instance()->gem()->Value() - gems, engine::BigInteger(10000));
}

TEST_F(DeveloperMenuInTheMainScene, TheShippedMainSceneFileNamesNoDeveloperType) {
    std::ifstream in(fs::path(testing_support::BuildPaths::ContentDir()) / "Scenes/MainScene.scene");
    ASSERT_TRUE(in);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* type : {"plyfold.DebugMenuManager", "plyfold.InspectorButtonHelper", "plyfold.Debug", "plyfold.UIViewDebug"})
        EXPECT_EQ(text.find(type), std::string::npos) << type;
}

}  // namespace
