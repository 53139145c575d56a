/*
 * Loads a small JSON asset from a temporary content folder by its path without extension, and
 * checks that a missing path, or one that leads out of the folder, gives nothing.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

#include <fstream>

TEST(Resources, FindsByPathWithoutExtensionAndStaysInsideTheContentFolder) {
    testing_support::TempDir dir;
    auto previous = engine::Platform::ContentPath();
    engine::Platform::SetContentPath(dir.path());
    std::filesystem::create_directories(dir.path() / "GameData" / "T");
    std::ofstream(dir.path() / "GameData" / "T" / "TAsset.json") << "{\"a\":1}";
    // Placed where "../outside" would lead once the extension is added, so the refusal below can't
    // be explained by a missing file.
    std::ofstream(dir.path().parent_path() / "outside.json") << "secret";
    EXPECT_EQ(engine::Resources::LoadText("GameData/T/TAsset").value_or(""), "{\"a\":1}");
    EXPECT_FALSE(engine::Resources::Exists("GameData/T/Missing"));
    EXPECT_FALSE(engine::Resources::LoadText("../outside").has_value());
    EXPECT_FALSE(engine::Resources::LoadText("/etc/passwd").has_value());
    std::filesystem::remove(dir.path().parent_path() / "outside.json");
    engine::Platform::SetContentPath(previous);
}
