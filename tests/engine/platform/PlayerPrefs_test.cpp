/*
 * Checks that preferences of three kinds, saved under a temporary directory, read back unchanged
 * after a reload.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/TempDir.h"

using engine::PlayerPrefs;

TEST(PlayerPrefs, ValuesSurviveASaveAndReloadWithAwkwardTexts) {
    testing_support::TempDir dir;
    engine::Platform::SetPersistentDataPath(dir.path());
    // The reload follows the path change, so the test starts from the empty directory instead of
    // values an earlier test left in the process.
    PlayerPrefs::Reload();
    PlayerPrefs::SetString("ASSET_PACK_GUID", "line\tone\nline\\two");
    PlayerPrefs::SetInt("count", -42);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("ASSET_PACK_GUID"), "line\tone\nline\\two");
    EXPECT_EQ(PlayerPrefs::GetInt("count"), -42);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 7), 7);  // another kind reads as the default
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    PlayerPrefs::DeleteKey("count");
    EXPECT_FALSE(PlayerPrefs::HasKey("count"));
    PlayerPrefs::Reload();
}
