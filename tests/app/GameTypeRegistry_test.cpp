#include <gtest/gtest.h>

#include "app/GameTypeRegistry.h"
#include "data/GameVersions.h"
#include "engine/assets/AssetTypes.h"

#include <string>

// A data-asset object stored in content (a bundle entry or a built-in file) loads as an asset of
// its registered type; an unregistered type name is refused.
TEST(GameTypeRegistry, DataAssetObjectsLoadAsAssetsOfTheirRegisteredType) {
    plyfold::GameTypeRegistry::RegisterAll();
    plyfold::GameTypeRegistry::RegisterAll();  // a second call changes nothing
    std::string json = R"({"appVersion":"2.3.4","buildNumber":"77"})";
    engine::AssetSource source{"GameVersions", "GameVersions", std::vector<uint8_t>(json.begin(), json.end()), "meta"};
    auto asset = engine::AssetTypes::Load(source);
    auto versions = engine::AssetAs<plyfold::GameVersions>(asset);
    ASSERT_NE(versions, nullptr);
    EXPECT_EQ(versions->AppVersion(), "2.3.4");
    EXPECT_EQ(versions->BuildNumber(), "77");
    EXPECT_EQ(versions->name(), "GameVersions");
    EXPECT_EQ(versions->AssetTypeName(), "GameVersions");

    source.typeName = "Plyfold.Unknown";
    EXPECT_EQ(engine::AssetTypes::Load(source), nullptr);
}
