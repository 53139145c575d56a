/*
 * Sets up a bundle manager over the asset packs in the test binary directory, then asks the icon
 * manager for sprites by name and checks that each is found with the expected width. The fixture
 * prepares what those lookups rely on: registered types, a reset config manager, the content path
 * and the extracted pack. The test walks a table of lookups, then loads one sprite straight from
 * the bundle manager.
 */
#include "app/bundles/BundleTestSupport.h"
#include "support/BuildPaths.h"

#include "app/GameTypeRegistry.h"
#include "app/UIResourceManager.h"
#include "app/bundles/DesktopAssetPackDelivery.h"
#include "data/config/GameConfigManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

using namespace bundle_tests;

namespace {

// The sprites as the game gets them: drawn by the build, packed into the install-time pack,
// extracted and looked up through the icon manager by the names the tables use.
class SpritePackTest : public BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        plyfold::GameConfigManager::ResetInstanceForTests();
        fs::path packs = fs::path(testing_support::BuildPaths::TestBinaryDir()) / "AssetPacks";
        // A failed assertion here or below ends SetUp early; GoogleTest then skips the test body
        // but still calls TearDown.
        ASSERT_TRUE(fs::exists(packs / "assetbundles"));
        manager().SetAssetPackDelivery(std::make_shared<plyfold::DesktopAssetPackDelivery>(packs));
        engine::Platform::SetContentPath(testing_support::BuildPaths::ContentDir());
        // The delivery must be set before this call, and Initialize follows only once extraction
        // has reported 0.
        ASSERT_EQ(Await(manager().ExtractAssetPackAsync({})).errorCode, 0);
        Await(manager().Initialize());
    }
    void TearDown() override {
        BundleTest::TearDown();
        plyfold::GameConfigManager::ResetInstanceForTests();
    }
};

TEST_F(SpritePackTest, IconsResolveByTheirTableNames) {
    auto& icons = *plyfold::UIResourceManager::Instance();
    struct Case {
        const char* what;
        // Held as a callable so that each lookup runs when its row is reached, not while the table
        // is built.
        std::function<std::shared_ptr<engine::Sprite>()> lookup;
        int width;
    };
    const Case cases[] = {
        {"currency GEM", [&] { return icons.GetCurrencyIcon("GEM"); }, 128},
        {"currency HEART", [&] { return icons.GetCurrencyIcon("HEART"); }, 128},
        {"power-up icon", [&] { return icons.LoadIcon("icon_treasure_ship"); }, 128},
        {"research icon in its atlas", [&] { return icons.GetResearchIcon("icon_research_hammer"); }, 128},
        {"package icon", [&] { return icons.GetShopPackageIcon("starter_pack"); }, 128},
        {"decoration icon", [&] { return icons.GetDecoIcon("deco_paper_lantern"); }, 128},
        {"unknown decoration falls back", [&] { return icons.GetDecoIcon("no_such_deco"); }, 128},
        {"rating picture by atlas path", [&] { return icons.LoadSpriteInSpriteAtlas("ui_main2/rating_pic"); }, 128},
        {"HUD menu button", [&] { return icons.LoadSpriteInSpriteAtlas("btn_menu_shop", "hud"); }, 128},
        {"panel frame", [&] { return icons.LoadSpriteInSpriteAtlas("panel_frame", "ui_main2"); }, 96},
        {"habitat icon", [&] { auto set = icons.LoadHabitatAssetSet("habitat_pond"); return set ? set->icon() : nullptr; }, 128},
    };
    for (const auto& c : cases) {
        auto sprite = c.lookup();
        // Fatal, because the next line dereferences the sprite; a wrong width is not, so the
        // remaining rows are still checked.
        ASSERT_NE(sprite, nullptr) << c.what;
        EXPECT_EQ(sprite->width(), c.width) << c.what;
    }
    // The committed sample icons stay as they were.
    EXPECT_EQ(manager().LoadAsset<engine::Sprite>("UI/Icon/COIN")->width(), 16);
}

}  // namespace
