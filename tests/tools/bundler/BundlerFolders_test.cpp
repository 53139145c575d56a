#include "support/BuildPaths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// The bundle tool packs the committed bundles together with the folders the generators write
// at build time; a bundle name must come from one folder only, or one would silently win.
class BundlerFoldersTest : public testing::Test {
protected:
    void Bundle(const fs::path& root, const std::string& name, const std::string& asset) {
        fs::create_directories(root / name);
        std::ofstream(root / name / "bundle.json") << "{}";
        std::ofstream(root / name / (asset + ".txt")) << asset;
    }
    // Runs the tool; its exit code, with what it printed in `output`.
    int Run(const std::vector<fs::path>& extra) {
        std::string command = (fs::path(testing_support::BuildPaths::TestBinaryDir()) / "tools/bundler/plyfold_bundler").string() +
                              " --content " + content().string() + " --out " + (dir_.path() / "out").string();
        for (const auto& folder : extra) command += " --bundles " + folder.string();
        command += " > " + (dir_.path() / "log.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(dir_.path() / "log.txt");
        output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path content() const { return dir_.path() / "content"; }
    fs::path generated() const { return dir_.path() / "generated"; }
    size_t PackedFiles() const {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(dir_.path() / "out" / "AssetBundles")) n += e.is_regular_file() ? 1 : 0;
        return n;
    }

    std::string output;

private:
    testing_support::TempDir dir_{"bundler-folders"};
};

TEST_F(BundlerFoldersTest, GeneratedFoldersArePackedWithTheCommittedOnes) {
    Bundle(content() / "Bundles", "ui/icon", "coin");
    Bundle(generated(), "ui/common", "gem");
    // Tags may name a generated bundle.
    std::ofstream(content() / "AssetBundleMetadataCollections.json") << R"({"metaData": {"ui/common": {"tags": ["default"]}}})";
    ASSERT_EQ(Run({generated()}), 0) << output;
    EXPECT_NE(output.find("2 bundles"), std::string::npos) << output;
    EXPECT_EQ(PackedFiles(), 3u) << "two bundles and the manifest";
}

// Built-in pictures that the game also asks the bundles for carry a marker of their own and are
// packed under their place in the content; built-in folders without one stay out.
TEST_F(BundlerFoldersTest, AMarkedBuiltInFolderIsPackedUnderItsPlace) {
    Bundle(content() / "Bundles", "ui/icon", "coin");
    Bundle(content(), "Textures/Sticker", "star");
    fs::create_directories(content() / "Textures" / "Dirt");
    std::ofstream(content() / "Textures" / "Dirt" / "splat.txt") << "splat";
    ASSERT_EQ(Run({}), 0) << output;
    EXPECT_NE(output.find("2 bundles"), std::string::npos) << output;
    EXPECT_EQ(PackedFiles(), 3u) << "two bundles and the manifest";

    Bundle(content(), "Bundles/ui/icon", "again");  // the committed folder itself is read once
    EXPECT_EQ(Run({}), 0) << output;
}

TEST_F(BundlerFoldersTest, ABundleNamedByTwoFoldersFailsTheBuild) {
    Bundle(content() / "Bundles", "ui/common", "coin");
    Bundle(generated(), "ui/common", "gem");
    EXPECT_EQ(Run({generated()}), 1);
    EXPECT_NE(output.find("two folders give the bundle name ui/common"), std::string::npos) << output;
}

TEST_F(BundlerFoldersTest, TagsOfABundleNoFolderGivesFailTheBuild) {
    Bundle(content() / "Bundles", "ui/icon", "coin");
    std::ofstream(content() / "AssetBundleMetadataCollections.json") << R"({"metaData": {"ui/common": {"tags": ["default"]}}})";
    EXPECT_EQ(Run({}), 1);
    EXPECT_NE(output.find("unknown bundle ui/common"), std::string::npos) << output;
}

}  // namespace
