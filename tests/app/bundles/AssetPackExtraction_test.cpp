/*
 * Runs the asset pack extraction of the bundle manager from delivery to usable bundles, mostly
 * against a scripted delivery and at the end against the desktop one. Each test shapes the pack,
 * the stored marker or the disk, calls Extract and then looks at the result, the folder, the
 * preferences, the log and the analytics. The marker in ASSET_PACK_GUID ties the folder to one
 * build, so many checks ask whether it was written and when. Extraction also loads the manifest,
 * which is why some tests load assets right after it without initializing the manager.
 */
#include "support/BuildPaths.h"
#include "BundleTestSupport.h"

#include "app/bundles/DesktopAssetPackDelivery.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Application.h"
#include "support/FullDisk.h"

#include <cstdlib>

using namespace bundle_tests;
using plyfold::AssetBundleManager;

namespace {

class ExtractionTest : public BundleTest {
protected:
    // The base goes first because it creates the delivery that receives the pack here. Build must
    // come before Pack, which zips the files that Build has filled in: two bundles and the
    // manifest, hence the 3 in many checks below.
    void SetUp() override {
        BundleTest::SetUp();
        set.Add("ui/icon", {{"coin", "coin"}}).Add("shared", {{"s", "shared"}});
        set.Build();
        delivery->pack = set.Pack();
    }
    // Drives frames until extraction ends, so a test reads as if the call were synchronous. The
    // default token is one that nobody cancels.
    AssetBundleManager::AssetPackExtractResult Extract(engine::CancellationToken token = {}) {
        return Await(manager().ExtractAssetPackAsync(token));
    }
    // A folder that does not exist yet counts as empty, since iterating over it would throw.
    std::vector<std::string> FolderFiles() const {
        std::vector<std::string> names;
        if (fs::exists(folder()))
            for (const auto& e : fs::directory_iterator(folder())) names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order; sorting lets tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    BundleSet set;
};

}  // namespace

TEST_F(ExtractionTest, FirstStartExtractsEverythingAndWritesTheMarker) {
    auto result = Extract();
    EXPECT_EQ(result.errorCode, 0);
    // The comparison covers the complete sequence, so an added, dropped or reordered event fails
    // here. The pack bundle is unloaded before its files are reported as copied.
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{
                                     "ExtractAssetPackAsync start", "ExtractAssetPackAsync semaphore entered",
                                     "RetrieveAssetBundleAsync finished", "Load as text asset finished", "Asset pack bundle unloaded",
                                     "Asset pack bundle copied", "Asset pack extracted", "Load asset bundle manifest start",
                                     "Load asset bundle manifest finish", "ExtractAssetPackAsync finish"}));
    EXPECT_EQ(FolderFiles().size(), 3u);
    EXPECT_EQ(ReadFile(folder() / set.hashes["shared"]), set.files[set.hashes["shared"]]);
    EXPECT_EQ(engine::PlayerPrefs::GetString("ASSET_PACK_GUID"), engine::Application::buildGUID());
    EXPECT_EQ(delivery->removed, (std::vector<std::string>{"assetbundles"}));
    EXPECT_EQ(manager().TotalEntries(), 3);
    EXPECT_EQ(manager().ExtractedEntries(), 3);
    EXPECT_NE(manager().assetBundleManifest(), nullptr);
    // No lock entry may be left over once nobody holds or waits for one.
    EXPECT_EQ(manager().SemaphoreCount(), 0u);
}

// The fake delivery notes the marker's value at the moment it is asked to remove the pack. Were
// the order reversed, a game stopped between the two steps would start again with neither pack nor
// marker.
TEST_F(ExtractionTest, TheMarkerIsOnDiskBeforeThePackIsRemoved) {
    Extract();
    ASSERT_EQ(delivery->markerWhenRemoved.size(), 1u);
    EXPECT_EQ(delivery->markerWhenRemoved[0], engine::Application::buildGUID());
    engine::PlayerPrefs::Reload();  // what a restarted game reads
    EXPECT_EQ(engine::PlayerPrefs::GetString("ASSET_PACK_GUID"), engine::Application::buildGUID());
}

TEST_F(ExtractionTest, ALaterStartOfTheSameBuildSkipsUnlessTheFolderIsEmpty) {
    Extract();
    analytics.Clear();
    EXPECT_EQ(Extract().errorCode, 0);
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"ExtractAssetPackAsync start", "ExtractAssetPackAsync semaphore entered",
                                                           "AssetBundlePath exists"}));
    // Still the one call of the first extraction: the second start ended before asking the
    // delivery.
    EXPECT_EQ(delivery->retrieveCalls, 1);

    // Only the files go; the marker still names this build. It must not be enough on its own, or a
    // player with an emptied folder would never get the bundles back.
    for (const auto& f : FolderFiles()) fs::remove(folder() / f);
    Extract();
    EXPECT_EQ(delivery->retrieveCalls, 2);
    EXPECT_EQ(FolderFiles().size(), 3u);
    EXPECT_EQ(manager().ExtractedEntries(), 6) << "the counter grows over both copies";
    // The total describes the latest pack alone, so it stays at 3 while the extracted count goes
    // from 3 to 6.
    EXPECT_EQ(manager().TotalEntries(), 3);
}

TEST_F(ExtractionTest, AMarkerOfAnotherBuildExtractsAgainAndReplacesFiles) {
    fs::create_directories(folder());
    engine::PlayerPrefs::SetString("ASSET_PACK_GUID", "an older build");
    // A file of the same name, longer than the entry: afterwards it holds exactly the entry.
    WriteFile(folder() / "manifest", std::vector<uint8_t>(100000, 'x'));
    Extract();
    // This event is sent here too, although extraction goes on. It reports that the folder exists,
    // not that the start was skipped; the marker decides that.
    EXPECT_TRUE(analytics.Contains("AssetBundlePath exists"));
    EXPECT_EQ(ReadFile(folder() / "manifest"), set.files["manifest"]);
    EXPECT_EQ(engine::PlayerPrefs::GetString("ASSET_PACK_GUID"), engine::Application::buildGUID());
}

TEST_F(ExtractionTest, ADeliveryErrorIsReportedWithItsName) {
    // With a code other than zero the fake hands over no bundle, so extraction has to stop at the
    // delivery step.
    delivery->errorCode = -2;
    auto result = Extract();
    EXPECT_EQ(result.errorCode, -2);
    auto events = analytics.Events();
    auto it = std::find_if(events.begin(), events.end(), [](auto& e) { return e.name == "RetrieveAssetBundleAsync error"; });
    // Has to be fatal, as the next line dereferences the iterator.
    ASSERT_NE(it, events.end());
    EXPECT_EQ(*it->parameters->find("ErrorCode"), "PackUnavailable");
    EXPECT_TRUE(FolderFiles().empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString("ASSET_PACK_GUID"), "");
    // The pack must stay available for a later attempt, so a failed one may not ask for its
    // removal.
    EXPECT_TRUE(delivery->removed.empty());
}

// Code zero does not mean that files were extracted. The code carries delivery errors, while
// cancellation and other failures show in the log, and in the latter case in the analytics as
// well.
TEST_F(ExtractionTest, CancellationAndFailuresEndWithCodeZeroAndFreeTheLock) {
    engine::CancellationTokenSource canceled;
    canceled.Cancel();
    EXPECT_EQ(Extract(canceled.Token()).errorCode, 0);
    EXPECT_TRUE(log.Contains("Extract Asset pack Cancelled"));
    // The token was canceled before the call, so the delivery is never reached.
    EXPECT_EQ(delivery->retrieveCalls, 0);

    // A pack without the text asset.
    engine::AssetBundleWriter empty("assetbundles");
    // The pack opens as a bundle, but its asset is not called "AssetBundles", so the failure comes
    // after a successful retrieval.
    empty.Add("Other", "TextAsset", Bytes("x"));
    delivery->pack = empty.Build();
    EXPECT_EQ(Extract().errorCode, 0);
    EXPECT_TRUE(log.Contains("Asset pack extract error:", engine::LogLevel::Error));
    EXPECT_TRUE(analytics.Contains("Asset pack extract error"));
    EXPECT_TRUE(delivery->removed.empty());

    // The lock is free again: a good pack now extracts.
    delivery->pack = set.Pack();
    Extract();
    EXPECT_EQ(FolderFiles().size(), 3u);
}

TEST_F(ExtractionTest, ASecondAttemptWaitsForTheLockAndSkipsWhatTheFirstDid) {
    // The delay keeps the first attempt inside the lock while the second one is already started.
    delivery->delayFrames = 5;
    auto first = manager().ExtractAssetPackAsync({});
    auto second = manager().ExtractAssetPackAsync({});
    Frame();
    EXPECT_EQ(analytics.Count("ExtractAssetPackAsync semaphore entered"), 1u);
    Await(first);
    Await(second);
    // When the second attempt gets the lock, the marker and the files of the first are there, so
    // it takes the skip path and does not retrieve again.
    EXPECT_EQ(delivery->retrieveCalls, 1);
    EXPECT_EQ(analytics.Count("ExtractAssetPackAsync semaphore entered"), 2u);
}

TEST_F(ExtractionTest, APackMadeWithTheZipToolExtractsUnderTheFileNamesAlone) {
    testing_support::TempDir work;
    fs::create_directories(work.path() / "nested");
    for (const auto& [name, bytes] : set.files) WriteFile(work.path() / "nested" / name, bytes);
    // Running zip with -r over the folder stores an entry for "nested/" itself and one
    // "nested/name" for each file, which the archives from ZipWriter in the other tests do not
    // have.
    std::string command = "cd '" + work.path().string() + "' && zip -q -r -X pack.zip nested";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the zip tool is needed (scripts/setup-debian.sh installs it)";
    delivery->pack = BundleSet::PackOf(ReadFile(work.path() / "pack.zip"));
    Extract();
    // Hash names have no order known in advance, so the expected list is sorted the same way as
    // FolderFiles.
    std::vector<std::string> expected{set.hashes["shared"], set.hashes["ui/icon"], "manifest"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderFiles(), expected);
    EXPECT_EQ(FolderFiles().size(), 3u) << "no folder entry becomes a file and no sub-folder is made";
    EXPECT_EQ(ReadFile(folder() / "manifest"), set.files["manifest"]);
    EXPECT_EQ(manager().LoadAsset<engine::TextAsset>("ui/icon/coin")->text(), "coin");
}

TEST_F(ExtractionTest, EntriesWhoseNamesCouldLeaveTheFolderWriteNothing) {
    engine::ZipWriter zip;
    for (const auto& [name, bytes] : set.files) zip.Add(name, bytes);
    // Covers both slash directions, a parent step at the start and in the middle, bare dot names
    // and a folder entry. Cutting "a/../x" down to its last part would write "x", so such a name
    // has to be skipped as a whole.
    for (const char* bad : {"../x", "..\\x", "a/../x", "..", ".", "dir/", "a\\..\\x", "../../etc/y"}) zip.Add(bad, Bytes("evil"));
    // The contrast case: a plain sub-folder is dropped from the name and the entry is still
    // written.
    zip.Add("sub/good", Bytes("good"));
    delivery->pack = BundleSet::PackOf(zip.Finish());
    Extract();
    // The bundle folder lies directly in the data folder, so "../x" would land in the data folder
    // and "../../etc/y" beside it.
    EXPECT_FALSE(fs::exists(folder().parent_path() / "x"));
    EXPECT_FALSE(fs::exists(folder().parent_path().parent_path() / "etc" / "y"));
    auto files = FolderFiles();
    EXPECT_EQ(files.size(), 3u) << "unsafe entries are skipped; \"sub/good\" is written as \"good\" and then found stale";
    // Three real files and "good" make 4. The counter is not lowered when "good" is deleted for
    // not being in the manifest.
    EXPECT_EQ(manager().ExtractedEntries(), 4);
    EXPECT_TRUE(log.Contains("unsafe name: ../x", engine::LogLevel::Warning));
    std::vector<std::string> insideData;
    for (const auto& e : fs::directory_iterator(folder().parent_path())) insideData.push_back(e.path().filename().string());
    EXPECT_EQ(std::count(insideData.begin(), insideData.end(), "x"), 0);
}

// The manifest names two bundles but the pack brings only "shared". Such a gap is logged as a pair
// of file name and bundle name and does not undo the extraction.
TEST_F(ExtractionTest, MissingBundleFilesAreLoggedAndTheMarkerIsStillWritten) {
    engine::ZipWriter zip;
    zip.Add("manifest", set.files["manifest"]);
    zip.Add(set.hashes["shared"], set.files[set.hashes["shared"]]);
    delivery->pack = BundleSet::PackOf(zip.Finish());
    Extract();
    EXPECT_TRUE(log.Contains("Assetbundle missing file:[" + set.hashes["ui/icon"] + ", ui/icon]"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("ASSET_PACK_GUID"), engine::Application::buildGUID());
}

// A first start on a full storage: whatever part of the copy fits, nothing of it stays behind,
// the result says why, and once space is back the next attempt extracts everything.
TEST_F(ExtractionTest, AFullStorageLeavesNoFileOfTheCopyAndTheNextAttemptExtracts) {
    // Room for nothing, then for the first file the copy writes (the archive is in name order).
    const size_t firstFile = set.files.begin()->second.size();
    for (size_t freeBytes : {size_t{0}, firstFile}) {
        SCOPED_TRACE(freeBytes);
        // Lives for one pass of the loop, so its limit is gone before the final Extract, which
        // needs the space.
        testing_support::FullDisk full(freeBytes);
        auto result = Extract();
        EXPECT_TRUE(result.storageFull);
        // A full storage is told apart by its own flag; the error code stays zero as for other
        // failures after delivery.
        EXPECT_EQ(result.errorCode, 0);
        // Proves that the simulated limit was really hit, so the empty folder below is not the
        // result of some other failure.
        EXPECT_GT(full.refusals(), 0u);
        EXPECT_TRUE(FolderFiles().empty());
        EXPECT_EQ(engine::PlayerPrefs::GetString("ASSET_PACK_GUID"), "");
        EXPECT_TRUE(log.Contains("Asset pack extract error:", engine::LogLevel::Error));
    }
    auto result = Extract();
    EXPECT_FALSE(result.storageFull);
    EXPECT_EQ(FolderFiles().size(), 3u);
    EXPECT_EQ(engine::PlayerPrefs::GetString("ASSET_PACK_GUID"), engine::Application::buildGUID());
}

// An update whose copy runs out of space before the manifest: the earlier manifest and the
// bundles it names are still there and load, as the manifest is always written last.
TEST_F(ExtractionTest, AnUpdateCutShortByAFullStorageKeepsTheEarlierContentUsable) {
    // Puts the earlier content in place directly, without an extraction, and the marker of another
    // build makes the next call copy.
    set.WriteTo(folder());
    engine::PlayerPrefs::SetString("ASSET_PACK_GUID", "an older build");
    BundleSet update;
    // Only the icon text differs. The shared bundle has the same content and therefore the same
    // hash name in both sets.
    update.Add("ui/icon", {{"coin", "new coin"}}).Add("shared", {{"s", "shared"}});
    update.Build();
    delivery->pack = update.Pack();
    size_t bundles = 0;
    for (const auto& [name, bytes] : update.files)
        if (name != "manifest") bundles += bytes.size();

    // Room for exactly both bundles of the update, so the manifest is the one file that is
    // refused.
    testing_support::FullDisk full(bundles);
    EXPECT_TRUE(Extract().storageFull);
    ASSERT_EQ(full.refusedTargets().size(), 1u);
    EXPECT_EQ(full.refusedTargets()[0].filename(), "manifest");
    EXPECT_EQ(FolderFiles().size(), 3u) << "the new icon bundle went again";
    EXPECT_EQ(ReadFile(folder() / "manifest"), set.files["manifest"]);
    EXPECT_EQ(engine::PlayerPrefs::GetString("ASSET_PACK_GUID"), "an older build");
    Await(manager().Initialize());
    // The old text, not "new coin", shows that the old manifest still leads to the old icon file.
    EXPECT_EQ(manager().LoadAsset<engine::TextAsset>("ui/icon/coin")->text(), "coin");
}

// The pack the build makes from content/Bundles, delivered as the desktop game gets it.
TEST_F(ExtractionTest, TheBuildsOwnPackDeliversTheSampleContent) {
    fs::path packs = fs::path(testing_support::BuildPaths::TestBinaryDir()) / "AssetPacks";
    ASSERT_TRUE(fs::exists(packs / "assetbundles")) << "the build makes the pack (target plyfold_asset_pack)";
    // Kept in a variable because the test questions the delivery itself again at the end.
    auto desktop = std::make_shared<plyfold::DesktopAssetPackDelivery>(packs);
    manager().SetAssetPackDelivery(desktop);
    // Must precede Initialize, which reads the bundle tags from the content folder. The base
    // fixture restores the path afterwards.
    engine::Platform::SetContentPath(testing_support::BuildPaths::ContentDir());
    EXPECT_EQ(Extract().errorCode, 0);
    Await(manager().Initialize());
    auto defaults = Await(manager().LoadAssetBundlesByTagAsync("default"));
    EXPECT_FALSE(defaults.empty());
    for (const auto& b : defaults) EXPECT_NE(b, nullptr);

    // Bundle and asset names are matched without regard to case.
    auto coin = manager().LoadAsset<engine::Sprite>("UI/Icon/COIN");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->width(), 16);
    EXPECT_EQ(manager().LoadAsset<engine::Texture2D>("UI/Icon/HEART")->height(), 12);
    auto click = manager().LoadAsset<engine::AudioClip>("Audio/SFX/click");
    ASSERT_NE(click, nullptr);
    EXPECT_NEAR(click->length(), 0.25, 1e-3);
    auto welcome = manager().LoadAsset<engine::TextAsset>("text.encrypted/welcome");
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->text(), "Welcome to the islands.\n");
    // The one reference comes from loading the "default" bundles; the asset loads above each gave
    // theirs back.
    EXPECT_EQ(manager().ReferenceCount("ui/icon"), 1);
    auto marker = manager().LoadAsset<engine::ObjectTemplate>("Templates/coinmarker");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->data().objects.size(), 2u);
    EXPECT_EQ(manager().ReferenceCount("ui/icon"), 1) << "the dependency was held for the call only";

    // The desktop delivery forgets a removed pack for the rest of the run.
    auto again = Await(desktop->RetrieveAssetBundleAsync("assetbundles"));
    // A removed pack answers -2, the code that analytics name PackUnavailable, while a name
    // containing a path is turned down with -3.
    EXPECT_EQ(again.errorCode, -2);
    EXPECT_EQ(Await(desktop->RetrieveAssetBundleAsync("../assetbundles")).errorCode, -3);
}
