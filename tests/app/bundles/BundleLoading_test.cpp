/*
 * Checks how the bundle manager finds, opens, counts and closes bundles whose files are written
 * straight into the folder, with no asset pack involved. The fixture lays out a small dependency
 * chain and loads the manifest, which maps bundle names to hash file names and lists dependencies.
 * Tests then load through the synchronous and asynchronous forms and read reference counts, the
 * number of opened files and the number of remaining locks. Those that need another starting state
 * reset the manager instance, which discards the loaded manifest, and prepare the folder anew.
 */
#include "BundleTestSupport.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Shader.h"

using namespace bundle_tests;
using plyfold::AssetBundleManager;

namespace {

class BundleLoadingTest : public BundleTest {
protected:
    // A -> B -> C (the manifest lists B and C for A, and C for B), a plain bundle and an
    // encrypted one.
    void SetUp() override {
        // The order matters: the base provides the empty folder and a fresh manager, Build creates
        // the files, and only after WriteTo is there a manifest to load.
        BundleTest::SetUp();
        set.Add("a", {{"a1", "from a"}}, {"b"})
            .Add("b", {{"b1", "from b"}}, {"c"})
            .Add("c", {{"c1", "from c"}})
            .Add("ui/icon", {{"coin", "coin"}, {"heart", "heart"}})
            .Add("text.encrypted", {{"secret", "the secret text"}});
        set.Build();
        set.WriteTo(folder());
        Await(manager().LoadManifestAsync());
        // A fatal failure in SetUp keeps the test body from running, so no test works without a
        // manifest by accident.
        ASSERT_NE(manager().assetBundleManifest(), nullptr);
    }
    BundleSet set;
};

}  // namespace

TEST_F(BundleLoadingTest, DependenciesAreCountedOnLoadAndGivenBackOnUnload) {
    auto& m = manager();
    ASSERT_NE(m.LoadAssetBundle("A"), nullptr);
    EXPECT_EQ(m.ReferenceCount("a"), 1);
    EXPECT_EQ(m.ReferenceCount("b"), 1);
    // C is counted once for A, which lists it directly, and once for B, which is loaded as a
    // dependency of A.
    EXPECT_EQ(m.ReferenceCount("c"), 2);

    auto b = m.LoadAssetBundle("b");  // held by a second user
    EXPECT_EQ(m.ReferenceCount("b"), 2);
    EXPECT_EQ(m.ReferenceCount("c"), 2) << "a retained bundle does not load its dependencies again";

    // The count of A falls to zero, so it gives back one reference each on B (2 to 1) and C (2 to
    // 1). B stays open for its second user and keeps its own hold on C.
    m.UnloadAssetBundle("a");
    EXPECT_FALSE(m.IsAssetBundleLoaded("a"));
    EXPECT_EQ(m.ReferenceCount("b"), 1);
    EXPECT_EQ(m.ReferenceCount("c"), 1);
    // Now B reaches zero as well and releases the last reference on C.
    m.UnloadAssetBundle("b");
    EXPECT_FALSE(m.IsAssetBundleLoaded("b"));
    EXPECT_FALSE(m.IsAssetBundleLoaded("c"));
    // The pointer keeps the object alive after closing, so its state can still be asked.
    EXPECT_TRUE(b->isUnloaded());
    EXPECT_EQ(m.SemaphoreCount(), 0u) << "locks are dropped when nobody waits";

    m.UnloadAssetBundle("a");  // not loaded: nothing
    EXPECT_FALSE(m.IsAssetBundleLoaded("a"));
}

TEST_F(BundleLoadingTest, AsynchronousLoadsOfOneNameOpenTheFileOnceAndCountTwice) {
    auto& m = manager();
    uint64_t opened = engine::AssetBundle::OpenedCount();
    auto first = m.LoadAssetBundleAsync("ui/icon");
    // The other spelling is deliberate: both calls must end up at the same lock and the same
    // entry, or the file would be opened twice.
    auto second = m.LoadAssetBundleAsync("UI/Icon");
    auto b1 = Await(first);
    auto b2 = Await(second);
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1, b2);
    // The counter runs for the whole process, so only the difference from the earlier reading
    // means something.
    EXPECT_EQ(engine::AssetBundle::OpenedCount() - opened, 1u);
    EXPECT_EQ(m.ReferenceCount("ui/icon"), 2);
    EXPECT_EQ(m.SemaphoreCount(), 0u);

    auto a = Await(m.LoadAssetBundleAsync("a"));
    ASSERT_NE(a, nullptr);
    // The asynchronous path counts dependencies like the synchronous one, so a single unload of A
    // takes C from 2 to 0: one reference from B and one from A.
    EXPECT_EQ(m.ReferenceCount("c"), 2);
    Await(m.UnloadAssetBundleAsync("a"));
    EXPECT_FALSE(m.IsAssetBundleLoaded("a"));
    EXPECT_FALSE(m.IsAssetBundleLoaded("b"));
    EXPECT_FALSE(m.IsAssetBundleLoaded("c"));
}

TEST_F(BundleLoadingTest, LoadAssetHoldsTheBundleOnlyForTheCallUnlessSomeoneKeepsIt) {
    auto& m = manager();
    // The last part of the path is the asset and what precedes it is the bundle, here "ui/icon"
    // and "coin".
    auto coin = m.LoadAsset<engine::TextAsset>("UI/Icon/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_FALSE(m.IsAssetBundleLoaded("ui/icon"));
    EXPECT_EQ(coin->text(), "coin") << "the asset stays usable after its bundle is closed";

    m.LoadAssetBundle("ui/icon");  // kept, as the "default" bundles are
    uint64_t opened = engine::AssetBundle::OpenedCount();
    EXPECT_NE(m.LoadAsset<engine::TextAsset>("ui/icon/heart"), nullptr);
    // The call raised the count to 2 and lowered it again. The unchanged number of opened files
    // below shows that the retained bundle was reused.
    EXPECT_EQ(m.ReferenceCount("ui/icon"), 1);
    EXPECT_EQ(engine::AssetBundle::OpenedCount(), opened);

    // Wrong type, missing asset, missing bundle, empty name.
    EXPECT_EQ(m.LoadAsset<engine::Sprite>("ui/icon/coin"), nullptr);
    EXPECT_EQ(m.LoadAsset<engine::TextAsset>("ui/icon/nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Asset not found: ui/icon/nothing", engine::LogLevel::Error));
    EXPECT_EQ(m.LoadAsset<engine::TextAsset>("UI/Missing/coin"), nullptr);
    EXPECT_TRUE(log.Contains("Asset bundle not found: ui/missing", engine::LogLevel::Error));
    EXPECT_EQ(m.LoadAsset<engine::TextAsset>("ui/icon/"), nullptr);
    EXPECT_TRUE(log.Contains("[AssetBundleManager] assetName is null: ", engine::LogLevel::Error));
    // None of the failing loads may leave a reference behind, or the bundle could never be closed
    // again.
    EXPECT_EQ(m.ReferenceCount("ui/icon"), 1);
    // Without a slash there is no bundle part. That is treated as a wrong call and throws, unlike
    // a missing bundle or asset, which gives null.
    EXPECT_THROW(m.LoadAsset<engine::TextAsset>("coin"), engine::ArgumentException);
}

TEST_F(BundleLoadingTest, EncryptedBundlesAreReadFromTheirHashFileAndDecryptedInMemory) {
    auto& m = manager();
    // The file name is the hash of the plain bundle, taken before encryption, although the file
    // holds the encrypted bytes.
    auto file = folder() / set.hashes["text.encrypted"];
    EXPECT_EQ(engine::AssetBundle::LoadFromFile(file), nullptr) << "the file on disk is not a plain bundle";

    auto secret = m.LoadAsset<engine::TextAsset>("text.encrypted/secret");
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->text(), "the secret text");
    auto bundle = Await(m.LoadAssetBundleAsync("Text.Encrypted"));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "text.encrypted");
    EXPECT_TRUE(m.IsAssetBundleLoaded("text.encrypted"));

    // Bytes that do not decrypt fail the load; the asynchronous form still gives its lock back.
    Await(m.UnloadAssetBundleAsync("text.encrypted"));
    // Takes effect only because the bundle was unloaded just before; a retained one would be
    // served from memory without reading the file.
    WriteFile(file, Bytes("not encrypted at all"));
    EXPECT_ANY_THROW(m.LoadAssetBundle("text.encrypted"));
    auto failing = m.LoadAssetBundleAsync("text.encrypted");
    // Await is no use here, as it fetches the result and would throw out of the test before the
    // state can be checked.
    RunUntil([&] { return failing.IsCompleted(); });
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_ANY_THROW(failing.GetResult());
    EXPECT_EQ(m.SemaphoreCount(), 0u);

    fs::remove(file);
    // A file that is absent gives null, whereas one that cannot be decrypted throws.
    EXPECT_EQ(m.LoadAssetBundle("text.encrypted"), nullptr);
}

TEST_F(BundleLoadingTest, VariantsAreTriedInOrderBeforeThePlainName) {
    BundleSet variants;
    variants.Add("x.sd", {{"v", "sd"}}).Add("x", {{"v", "plain"}});
    variants.Build();
    variants.WriteTo(folder());
    // Replaces the manifest loaded in SetUp, which knows neither "x" nor "x.sd".
    Await(manager().LoadManifestAsync());
    auto& m = manager();
    // There is no "x.hd", so the search moves on to "x.sd" and stops there, before the plain "x".
    EXPECT_EQ(m.LoadAsset<engine::TextAsset>("x", "v", std::vector<std::string>{"hd", "sd"})->text(), "sd");
    EXPECT_EQ(m.LoadAsset<engine::TextAsset>("x", "v", std::vector<std::string>{})->text(), "plain");
    // When none of the variants exists, the plain bundle is the last resort.
    EXPECT_EQ(Await(m.LoadAssetBundleAsync("x", {"hd"}))->name(), "x");
}

TEST_F(BundleLoadingTest, WithoutAManifestBundlesAreFoundByTheirPlainNames) {
    // The new instance has not loaded a manifest, even though the file from SetUp still lies in
    // the folder. With no hash to look up, the lower-case bundle name itself serves as the file
    // name.
    plyfold::AssetBundleManager::ResetInstanceForTests();
    auto& m = manager();
    ASSERT_EQ(m.assetBundleManifest(), nullptr);
    engine::AssetBundleWriter shared("shared");
    shared.Add("t", "TextAsset", Bytes("plain name"));
    WriteFile(folder() / "shared", shared.Build());
    EXPECT_EQ(m.LoadAsset<engine::TextAsset>("Shared/t")->text(), "plain name");
}

TEST_F(BundleLoadingTest, SubAssetsAndAllAssetsOfAType) {
    auto& m = manager();
    auto all = m.LoadAllAssets<engine::TextAsset>("ui/icon");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(m.IsAssetBundleLoaded("ui/icon"));
    // The extension is ignored in the lookup: "coin.png" finds the asset stored as "coin".
    EXPECT_EQ(m.LoadSubAsset<engine::TextAsset>("ui/icon", "coin.png").size(), 1u);
    auto async = Await(m.LoadAllAssetsAsync<engine::TextAsset>("ui/icon"));
    EXPECT_EQ(async.size(), 2u);
    EXPECT_EQ(Await(m.LoadAssetAsync<engine::Sprite>("ui/icon", "coin")), nullptr);
    EXPECT_EQ(m.SemaphoreCount(), 0u);
}

// The cases fail at three successive stages: reading the file, opening it as a bundle, and finding
// the manifest object inside. Each has its own message, so a caller can tell them apart.
TEST_F(BundleLoadingTest, ManifestFailuresReachTheCaller) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> prepare;
        const char* message;
    };
    std::vector<Case> cases{
        {"missing file", [](const fs::path& f) { fs::remove(f / "manifest"); }, "Could not find file"},
        {"no bundle", [](const fs::path& f) { WriteFile(f / "manifest", Bytes("junk")); }, "Failed to load manifest asset bundle"},
        {"no manifest object",
         [](const fs::path& f) {
             engine::AssetBundleWriter w("manifest");
             w.Add("Something", "TextAsset", Bytes("x"));
             WriteFile(f / "manifest", w.Build());
         },
         "Failed to load asset bundle manifest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plyfold::AssetBundleManager::ResetInstanceForTests();
        // Writes the intact files again, so each case damages a good folder and not the remains of
        // the previous case.
        set.WriteTo(folder());
        c.prepare(folder());
        auto init = manager().Initialize();
        // Only waits for the end, so the fault can be asserted before GetResult throws it.
        RunUntil([&] { return init.IsCompleted(); });
        ASSERT_TRUE(init.IsFaulted());
        try {
            init.GetResult();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(BundleLoadingTest, TagsAreBuiltFromTheMetadataAndLoadOnlyWhatIsNotLoaded) {
    WriteFile(contentFolder() / "AssetBundleMetadataCollections.json",
              Bytes(R"({"metaData": {"ui/icon": {"tags": ["default", "menu"]}, "c": {"tags": ["default"]}}})"));
    // Tags are read during Initialize, so the metadata file has to exist before a new instance
    // goes through it.
    plyfold::AssetBundleManager::ResetInstanceForTests();
    auto& m = manager();
    Await(m.Initialize());
    auto& lookup = m.tagAssetBundlesLookup();
    // The bundles keep their order from the metadata; sorted by name, "c" would come first.
    EXPECT_EQ(lookup.at("default"), (std::vector<std::string>{"ui/icon", "c"}));
    EXPECT_EQ(lookup.at("menu"), (std::vector<std::string>{"ui/icon"}));

    m.LoadAssetBundle("ui/icon");
    auto loaded = Await(m.LoadAssetBundlesByTagAsync("default"));
    // Two bundles carry the tag, but "ui/icon" is already loaded. It is left out of the result and
    // its count is not raised, so the list can be shorter than the tag.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->name(), "c");
    EXPECT_EQ(m.ReferenceCount("ui/icon"), 1);
    EXPECT_TRUE(Await(m.LoadAssetBundlesByTagAsync("nothing")).empty());
    EXPECT_TRUE(m.LoadAssetBundlesByTag("menu").empty());

    // Gives back one reference per tagged bundle, however it was loaded. The one on "ui/icon" came
    // from the direct load above, and it closes too.
    Await(m.UnloadAssetBundlesByTagAsync("default"));
    EXPECT_FALSE(m.IsAssetBundleLoaded("ui/icon"));
    EXPECT_FALSE(m.IsAssetBundleLoaded("c"));
    // Both bundles are closed by now, so this time the tag returns both.
    EXPECT_EQ(m.LoadAssetBundlesByTag("default").size(), 2u);
    m.UnloadAssetBundlesByTag("default");
    EXPECT_FALSE(m.IsAssetBundleLoaded("c"));
}

// The content folder of the fixture is empty. A missing metadata file is not an error: Initialize
// succeeds and each tag simply yields nothing.
TEST_F(BundleLoadingTest, WithoutMetadataThereAreNoTags) {
    plyfold::AssetBundleManager::ResetInstanceForTests();
    Await(manager().Initialize());
    EXPECT_TRUE(manager().tagAssetBundlesLookup().empty());
    EXPECT_TRUE(manager().LoadAssetBundlesByTag("default").empty());
}

TEST_F(BundleLoadingTest, TheListingDeletesStaleFilesAndReportsMissingOnes) {
    WriteFile(folder() / "manifest.bak", Bytes("kept: its name without extension is manifest"));
    WriteFile(folder() / "0123456789abcdef0123456789abcdef", Bytes("stale"));
    fs::remove(folder() / set.hashes["b"]);
    // One call does both jobs: it deletes files the manifest does not name and returns the bundles
    // whose files are absent, as pairs of file name and bundle name.
    auto missing = Await(manager().EnumerateMissingAssetBundlesAsync());
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing.at_index(0).first, set.hashes["b"]);
    EXPECT_EQ(missing.at_index(0).second, "b");
    EXPECT_TRUE(fs::exists(folder() / "manifest.bak"));
    EXPECT_TRUE(fs::exists(folder() / "manifest"));
    EXPECT_FALSE(fs::exists(folder() / "0123456789abcdef0123456789abcdef"));
    EXPECT_TRUE(fs::exists(folder() / set.hashes["a"]));
}

// A material may ask for its shader before the bundle that brings it is in the folder; once the
// bundle is there, the shader is found by its name.
TEST_F(BundleLoadingTest, AShaderIsFoundInItsBundleOnceTheBundleHasArrived) {
    engine::RenderTypes::Register();
    // This miss must not be remembered, or the same lookup after the bundle arrives would fail
    // too.
    EXPECT_EQ(engine::Shader::Find("Late/Pond"), nullptr);

    set.Add("shaders/late",
            {{"Pond", "Shader \"Late/Pond\"\nPass Main\nVertex\nvoid main() {}\nEnd\nFragment\nvoid main() {}\nEnd\n"}},
            {}, {{"Pond", "Shader"}});
    // Building again goes over all specs. Unchanged bundles get the same hash names, and the
    // manifest is replaced by one that also lists the new bundle.
    set.Build();
    set.WriteTo(folder());
    Await(manager().LoadManifestAsync());
    auto shader = engine::Shader::Find("Late/Pond");
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->name(), "Late/Pond");
    EXPECT_FALSE(shader->isErrorShader());
    // A repeated lookup returns the same object and does not create a second shader.
    EXPECT_EQ(engine::Shader::Find("Late/Pond"), shader);
}
