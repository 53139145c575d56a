/*
 * Runs the icon and asset-set lookups against real bundles and configuration tables written to
 * disk for the test. SetUp queues the bundles, writes them with a manifest, writes the tables and
 * then takes the manager. The tests mostly check two things: the name of the asset that comes
 * back, which tells the route taken through sets, folders, atlases and fallbacks, and the number
 * of load lines in the log, which tells what was cached. Where a key and its asset have different
 * names, as with star and shared_star, the name shows which source answered.
 */
#include "app/bundles/BundleTestSupport.h"

#include "app/AutoLoadCurrencyIcon.h"
#include "app/AutoLoadIcon.h"
#include "app/GameTypeRegistry.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlasManager.h"

using namespace bundle_tests;
using plyfold::GameAssetSet;
using plyfold::UIResourceManager;

namespace {

// A 1 x 1 red PNG.
const std::vector<uint8_t> kPng = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
    0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF,
    0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Keys and values are parallel arrays matched by index: the pair star, ui/common/shared_star
// becomes keys ["star"] and values ["ui/common/shared_star"]. Nothing is escaped, so entries must
// hold no quote or backslash. No entries give two empty arrays.
std::string Set(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string keys, values;
    for (auto& [k, v] : entries) {
        // A string still empty means the first entry, which goes without a comma.
        keys += (keys.empty() ? "\"" : ",\"") + k + "\"";
        values += (values.empty() ? "\"" : ",\"") + v + "\"";
    }
    return "{\"keys\": [" + keys + "], \"values\": [" + values + "]}";
}

// Content for the lookups: icons, sets of several folders, and an atlas.
class UIResourceManagerTest : public BundleTest {
protected:
    // The order matters: the game's types are registered before content naming them is loaded, and
    // Bundle() only queues, so Build() has to follow the last of those calls.
    void SetUp() override {
        BundleTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        // Sprites need no text, since Build() gives them the shared PNG; they differ by name.
        Bundle("ui/icon", {{"coin", "Sprite", ""}, {"gear", "Sprite", ""}, {"pkg_small", "Sprite", ""}});
        Bundle("ui/common", {{"shared_star", "Sprite", ""}, {"gem_icon", "Sprite", ""}, {"deco_default", "Sprite", ""},
                             {"deco_tree", "Sprite", ""}, {"rating_pic", "Sprite", ""}, {"lab", "Sprite", ""}});
        Bundle("gameassetset/common",
               {{"ui_icons", "GameAssetSet", Set({{"star", "ui/common/shared_star"}})},
                {"currency", "GameAssetSet", Set({{"GEM", "ui/common/gem_icon"}, {"COIN", "ui/icon/coin"}})},
                {"decoIcon", "GameAssetSet", Set({{"default", "ui/common/deco_default"}, {"tree", "ui/common/deco_tree"}})},
                {"virtualItem", "GameAssetSet", Set({{"Video", "ui/common/rating_pic"}, {"ticket", "ui/common/gem_icon"}})}});
        // This folder has a default set and the plyfold folder below has none, a difference the
        // fallback test relies on. The forest set's template entry names a sprite, not an object
        // template.
        Bundle("gameassetset/habitat",
               {{"default", "GameAssetSet", Set({{"icon", "ui/common/deco_default"}})},
                {"forest", "GameAssetSet",
                 Set({{"icon", "ui/common/deco_tree"}, {"upgradeIcon", "ui/common/lab"}, {"template", "ui/common/lab"}})}});
        Bundle("gameassetset/plyfold", {{"fox_asset", "GameAssetSet", Set({{"icon", "ui/common/lab"}})}});
        Bundle("gameassetset/equipment", {{"brush", "GameAssetSet", Set({{"icon", "ui/common/shared_star"}})}});
        Bundle("textures/sticker", {{"star_sticker", "Sprite", ""}});
        Bundle("textures/paperpattern", {{"dots", "Sprite", ""}});
        // Atlases list sprites that live in ui/common: rating_pic is reached through ui_main2 and
        // lab through icon_main.
        Bundle("spriteatlas", {{"ui_main2", "SpriteAtlas", R"({"sprites": ["ui/common/rating_pic"]})"},
                               {"icon_main", "SpriteAtlas", R"({"sprites": ["ui/common/lab"]})"}});
        Build();
        Tables();
        manager = UIResourceManager::Instance();
    }
    void TearDown() override {
        BundleTest::TearDown();
        // The configuration manager outlives the fixture and would otherwise carry this content's
        // records into later tests.
        plyfold::GameConfigManager::ResetInstanceForTests();
    }

    // Takes the records as JSON objects separated by commas, without the brackets. CurrencyConfig
    // goes to GameData/CurrencyConfig/CurrencyConfigAsset.json. The stream is a temporary, so the
    // file is flushed and closed when the statement ends.
    void Table(const std::string& type, const std::string& records) {
        auto dir = contentFolder() / "GameData" / type;
        fs::create_directories(dir);
        std::ofstream(dir / (type + "Asset.json")) << R"({"data":[)" << records << "]}";
    }
    // Card currencies, an animal and a habitat with their visual records, a decoration, paint
    // tools of each kind, a power-up reward and two unlock conditions.
    void Tables() {
        plyfold::GameConfigManager::ResetInstanceForTests();
        // The prefix marks a card: CARD_fox is read as the animal fox.
        Table("CurrencyConfig", R"({"name":"PLYFOLD_CARD","id":"PLYFOLD_CARD","prefix":"CARD_"})");
        // Two steps lead from an animal to its set: fox names fox_visual, which names fox_asset,
        // whose icon is lab. The habitat goes the same way from forest_h through forest_v to
        // forest.
        Table("PlyfoldAnimalConfig", R"({"name":"fox","id":"fox","visualId":"fox_visual"})");
        Table("PlyfoldAnimalVisualConfig", R"({"name":"fox_visual","id":"fox_visual","assetId":"fox_asset"})");
        Table("HabitatConfig", R"({"name":"forest_h","id":"forest_h","visualId":"forest_v"})");
        Table("HabitatVisualConfig", R"({"name":"forest_v","id":"forest_v","assetId":"forest"})");
        Table("DecoConfig", R"({"name":"deco_1","id":"deco_1","assetId":"tree"})");
        // The type picks the source: brush (2) takes the icon of its equipment set, star_sticker
        // (0) a sticker texture and dots (1) a paper pattern.
        Table("PaintToolConfig", R"({"name":"brush","id":"brush","type":2},{"name":"star_sticker","id":"star_sticker","type":0},)"
                                 R"({"name":"dots","id":"dots","type":1})");
        Table("PowerupRewardConfig", R"({"name":"crane","id":"crane","icon":"coin"})");
        // Both conditions point at the same habitat and differ in type, so a different answer
        // comes from the type.
        Table("UnlockConditionConfig", R"({"name":"u_h","id":"u_h","type":24,"targetId":"forest_h"},)"
                                       R"({"name":"u_d","id":"u_d","type":17,"targetId":"forest_h"})");
    }

    // The text is the asset's serialized content; for the type Sprite it is ignored.
    struct Spec {
        std::string name, type, text;
    };
    void Bundle(const std::string& name, const std::vector<Spec>& assets) { bundles_.push_back({name, assets}); }
    // Bundle files are named by content hash, and the manifest maps bundle names to those hashes
    // with no dependencies. It is written after the bundles because it needs their hashes, and its
    // loading is awaited so that lookups in the test can resolve names.
    void Build() {
        std::vector<engine::AssetBundleManifest::Entry> entries;
        for (auto& [name, assets] : bundles_) {
            engine::AssetBundleWriter w(name);
            for (auto& a : assets) w.Add(a.name, a.type, a.type == "Sprite" ? kPng : Bytes(a.text));
            auto hash = w.ContentHash();
            WriteFile(folder() / hash.ToString(), w.Build());
            entries.push_back({name, hash, {}});
        }
        engine::AssetBundleManifest manifest("AssetBundleManifest", entries);
        engine::AssetBundleWriter m("manifest");
        m.Add("AssetBundleManifest", "AssetBundleManifest", Bytes(manifest.ToJson()));
        WriteFile(folder() / "manifest", m.Build());
        Await(plyfold::AssetBundleManager::Instance().LoadManifestAsync());
    }
    // Counts log lines holding this text, so a path that begins another path would count that one
    // too. The path has the spelling the manager asks with, unlike the lower-case bundle names.
    size_t Loads(const std::string& path) { return log.Count("[AssetBundleManager] LoadAsset " + path); }

    UIResourceManager* manager = nullptr;

private:
    std::vector<std::pair<std::string, std::vector<Spec>>> bundles_;
};

}  // namespace

TEST_F(UIResourceManagerTest, AMissingSetFallsBackToTheFoldersDefaultAndIsAskedForAgain) {
    auto forest = manager->LoadHabitatAssetSet("forest");
    ASSERT_NE(forest, nullptr);
    EXPECT_EQ(forest->icon()->name(), "deco_tree");
    EXPECT_EQ(forest->upgradeIcon()->name(), "lab");
    EXPECT_EQ(forest->evolveIcon(), nullptr);
    EXPECT_EQ(forest->Template(), nullptr);  // an entry of another type gives none
    // The second call returns the held set: one load for two calls.
    EXPECT_EQ(manager->LoadHabitatAssetSet("forest"), forest);
    EXPECT_EQ(Loads("GameAssetSet/Habitat/forest"), 1u);

    auto fallback = manager->LoadHabitatAssetSet("desert");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->name(), "default");
    EXPECT_EQ(manager->LoadHabitatAssetSet("desert"), fallback);
    // Asking for desert twice reaches the bundles twice, as a failed name is not remembered, while
    // the default set is loaded once and then served again.
    EXPECT_EQ(Loads("GameAssetSet/Habitat/desert"), 2u);
    EXPECT_EQ(Loads("GameAssetSet/Habitat/default"), 1u);

    // The set in this folder is called fox_asset; fox is the animal's id, so the lookup misses.
    EXPECT_EQ(manager->LoadPlyfoldAssetSet("fox"), nullptr);  // a folder without a default: none, once
    EXPECT_EQ(Loads("GameAssetSet/Plyfold/default"), 1u);
    EXPECT_EQ(manager->LoadHabitatAssetSet(""), nullptr);
}

TEST_F(UIResourceManagerTest, IconsComeFromTheSharedSetFirstAndMissingOnesAreRememberedAsNone) {
    auto star = manager->LoadIcon("star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name(), "shared_star");
    EXPECT_EQ(manager->LoadIcon("star"), star);
    // The shared set answered, so the icon folder was not asked and the sprite did not enter the
    // manager's own dictionary.
    EXPECT_EQ(Loads("UI/Icon/star"), 0u);
    EXPECT_FALSE(manager->loadedSpriteDictionary.contains("star"));

    auto coin = manager->LoadIcon("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(manager->LoadIcon("coin"), coin);
    EXPECT_EQ(Loads("UI/Icon/coin"), 1u);

    EXPECT_EQ(manager->LoadIcon("nothing"), nullptr);
    // One failed lookup writes two of these lines. The count staying at 2 after the next call
    // shows that the miss is remembered, unlike a missing set.
    EXPECT_EQ(log.Count("LoadSprite null:UI/Icon/nothing"), 2u);
    EXPECT_EQ(manager->LoadIcon("nothing"), nullptr);
    EXPECT_EQ(log.Count("LoadSprite null:UI/Icon/nothing"), 2u);
    EXPECT_EQ(manager->LoadIcon(""), nullptr);
    // A sprite path needs a folder and a name parted by a slash.
    EXPECT_EQ(manager->LoadSprite("no-slash"), nullptr);
}

TEST_F(UIResourceManagerTest, CurrencyDecorationAndPackageIconsFollowTheirFallbacks) {
    EXPECT_EQ(manager->GetCurrencyIcon(UIResourceManager::CurrencyKeysEnum::GEM)->name(), "gem_icon");
    EXPECT_EQ(manager->GetCurrencyIcon("coin")->name(), "coin");  // not in the set: the general icon
    EXPECT_EQ(manager->GetDecoIcon("tree")->name(), "deco_tree");
    // The set has no entry for bench, so its default entry stands in.
    EXPECT_EQ(manager->GetDecoIcon("bench")->name(), "deco_default");
    EXPECT_EQ(manager->GetShopPackageIcon("pkg_small")->name(), "pkg_small");  // no "shopPackage" set at all
    EXPECT_EQ(manager->GetShopPackageIcon("pkg_none"), nullptr);
}

TEST_F(UIResourceManagerTest, AtlasSpritesByTagAndByPathAndMissingAtlasesAreTriedAgain) {
    // The part before the slash is the atlas tag, the part after it the sprite's name.
    auto rating = manager->LoadSpriteInSpriteAtlas("ui_main2/rating_pic");
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->name(), "rating_pic");
    EXPECT_TRUE(log.Contains("[UIResourceManager] LoadSpriteAtlas SpriteAtlas/ui_main2 : True"));
    EXPECT_EQ(manager->GetResearchIcon("lab")->name(), "lab");
    EXPECT_EQ(manager->GetResearchIcon("nope"), nullptr);
    // The path lookup above already loaded this atlas, so the count stays at 1.
    manager->LoadSpriteAtlas("ui_main2");
    EXPECT_EQ(Loads("SpriteAtlas/ui_main2"), 1u);

    EXPECT_EQ(manager->LoadSpriteAtlas("missing"), nullptr);
    EXPECT_TRUE(log.Contains("[UIResourceManager] LoadSpriteAtlas SpriteAtlas/missing : False"));
    manager->LoadSpriteAtlas("missing");
    // A missing atlas is not remembered: two calls, two tries.
    EXPECT_EQ(Loads("SpriteAtlas/missing"), 2u);
}

TEST_F(UIResourceManagerTest, AnswersTheEnginesAtlasRequests) {
    std::shared_ptr<engine::SpriteAtlas> got;
    // The callback runs before RequestAtlas returns, so got can be read at once.
    engine::SpriteAtlasManager::RequestAtlas("ui_main2", [&](std::shared_ptr<engine::SpriteAtlas> a) { got = a; });
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(log.Contains("[UIResourceManager] RequestAtlas ui_main2."));
    engine::SpriteAtlasManager::Register(got);
    EXPECT_TRUE(log.Contains("[UIResourceManager] Registered ui_main2."));
    manager->Destroy();
    got = nullptr;
    // Since got is null before the request as well, this flag is what tells an answer of null from
    // no answer.
    bool called = false;
    engine::SpriteAtlasManager::RequestAtlas("ui_main2", [&](std::shared_ptr<engine::SpriteAtlas> a) {
        called = true;
        got = a;
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr);
}

TEST(GameAssetSet, EntriesAreCachedAtTheirFirstLookupAndMissingKeysAreNot) {
    GameAssetSet set;
    auto sprite = engine::Sprite::FromTexture("a", std::make_shared<engine::Texture2D>("t", 1, 1, std::vector<uint8_t>(4)));
    // The sprite is filed under its own name, a.
    set.Add(sprite);
    set.keys.push_back("dangling");  // more keys than values: found nowhere
    EXPECT_EQ(set.Get<engine::Sprite>("a"), sprite);
    // The key is known and cached, but its value is no ObjectTemplate, so asking for that type
    // gives null.
    EXPECT_EQ(set.Get<engine::ObjectTemplate>("a"), nullptr);
    EXPECT_EQ(set.Get<engine::Sprite>("dangling"), nullptr);
    EXPECT_EQ(set.Get<engine::Sprite>("b"), nullptr);
    set.keys = {"x", "y"};
    EXPECT_EQ(set.Get<engine::Sprite>("a"), sprite);  // cached under its first key
    // Rebuilds the keys from the names of the values: one value gives one key, and x and y are
    // gone.
    set.GetKeyFromValue();
    EXPECT_EQ(set.keys, std::vector<std::string>{"a"});
}

TEST_F(UIResourceManagerTest, AutoLoadedImagesTakeTheirIconOnceWhenTheyStart) {
    auto make = [](const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        // Inactive until the icon component and its key are in place, because the icon is taken at
        // the start.
        go->SetActive(false);
        auto* image = go->AddComponent<engine::Image>();
        image->set_sprite("placeholder");
        return go;
    };
    auto* coin = make("coin");
    coin->AddComponent<plyfold::AutoLoadIcon>()->iconKey = "coin";
    auto* missing = make("missing");
    missing->AddComponent<plyfold::AutoLoadIcon>()->iconKey = "nothing";
    auto* keyless = make("keyless");
    keyless->AddComponent<plyfold::AutoLoadIcon>();
    auto* gem = make("gem");
    gem->AddComponent<plyfold::AutoLoadCurrencyIcon>()->currencyKey = UIResourceManager::CurrencyKeysEnum::GEM;
    for (auto* go : {coin, missing, keyless, gem}) go->SetActive(true);
    Frame();
    EXPECT_EQ(coin->GetComponent<engine::Image>()->sprite(), "coin");
    // A key that finds nothing clears the image, whereas no key at all leaves the placeholder.
    EXPECT_EQ(missing->GetComponent<engine::Image>()->sprite(), "");
    EXPECT_EQ(keyless->GetComponent<engine::Image>()->sprite(), "placeholder");
    EXPECT_EQ(gem->GetComponent<engine::Image>()->sprite(), "gem_icon");
}

TEST_F(UIResourceManagerTest, RewardIconsByTypeAndMetadata) {
    using plyfold::VirtualItemType;
    struct Case {
        VirtualItemType type;
        std::string metadata;
        std::string icon;  // empty: none
    };
    const Case cases[] = {
        {VirtualItemType::Currency, "GEM", "gem_icon"},
        {VirtualItemType::Currency, "CARD_fox", "lab"},  // a card: its animal's icon, not a currency icon
        {VirtualItemType::Animal, "fox", "lab"},
        {VirtualItemType::Animal, "fox_asset", ""},  // an asset id is no animal configuration id
        {VirtualItemType::TimeToken, "", "coin"},
        {VirtualItemType::Deco, "deco_1", "deco_tree"},
        {VirtualItemType::Deco, "deco_none", ""},
        {VirtualItemType::PaintTool, "brush", "shared_star"},
        {VirtualItemType::PaintTool, "star_sticker", "star_sticker"},
        {VirtualItemType::PaintTool, "dots", "dots"},
        {VirtualItemType::Effect, "gear", "gear"},
        {VirtualItemType::Gacha, "ticket", "gem_icon"},
        {VirtualItemType::Bundle, "coin", "coin"},
    };
    // The streamed type and metadata name the failing row, and EXPECT lets the remaining rows run.
    for (const Case& c : cases) {
        auto sprite = manager->GetVirtualItemIcon(c.type, c.metadata);
        EXPECT_EQ(sprite ? sprite->name() : "", c.icon) << engine::Enum::GetName(c.type) << " " << c.metadata;
    }
    // The table above looked dots up once; this second lookup brings the count to 2.
    manager->GetVirtualItemIcon(VirtualItemType::PaintTool, "dots");
    EXPECT_EQ(Loads("Textures/PaperPattern/dots"), 2u);  // paint-tool sprites are not cached
}

TEST_F(UIResourceManagerTest, PriceIconsTakeAnimalsByAssetIdAndOtherCostsByTheirName) {
    using plyfold::VirtualItemCostType;
    // Costs name the animal by its asset id, the reverse of rewards, where fox is right and
    // fox_asset finds nothing.
    EXPECT_EQ(manager->GetVirtualItemCostTypeIcon(VirtualItemCostType::Animal, "fox_asset")->name(), "lab");
    EXPECT_EQ(manager->GetVirtualItemCostTypeIcon(VirtualItemCostType::Animal, "fox"), nullptr);
    EXPECT_EQ(manager->GetVirtualItemCostTypeIcon(VirtualItemCostType::Currency, "GEM")->name(), "gem_icon");
    // Video has its own entry in the virtualItem set, so gear is not used. IAP has no entry there
    // and falls back to the icon named by the metadata.
    EXPECT_EQ(manager->GetVirtualItemCostTypeIcon(VirtualItemCostType::Video, "gear")->name(), "rating_pic");
    EXPECT_EQ(manager->GetVirtualItemCostTypeIcon(VirtualItemCostType::IAP, "gear")->name(), "gear");
    EXPECT_EQ(manager->GetVirtualItemCostTypeIcon(static_cast<VirtualItemCostType>(5), "coin")->name(), "coin");
}

TEST_F(UIResourceManagerTest, PowerupAndUnlockConditionIcons) {
    // The reward's record names the icon coin, which comes from the icon folder.
    EXPECT_EQ(manager->GetPowerupRewardIcon("crane")->name(), "coin");
    EXPECT_EQ(manager->GetPowerupRewardIcon("nothing"), nullptr);
    // The condition leads to forest_h, then forest_v, then the forest set, whose icon is
    // deco_tree.
    EXPECT_EQ(manager->GetUnlockConditionIcon("u_h")->name(), "deco_tree");
    EXPECT_EQ(manager->GetUnlockConditionIcon("u_d"), nullptr);  // not a habitat condition
    EXPECT_EQ(manager->GetUnlockConditionIcon("u_none"), nullptr);
}
