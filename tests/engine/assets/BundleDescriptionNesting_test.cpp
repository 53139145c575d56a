// The bundle descriptions a user can replace (the manifest, the tag metadata) are refused when
// they nest deeper than any real one, instead of exhausting the stack while they are read.
#include "app/bundles/AssetBundleMetadataCollections.h"
#include "engine/assets/AssetBundleManifest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Millions of open arrays: far beyond what a recursive reader's stack holds.
std::string DeeplyNested(const std::string& prefix) {
    return prefix + std::string(1'000'000, '[');
}

struct Reader {
    const char* name;
    std::function<bool(const std::string&)> accepts;
};

const Reader kReaders[] = {
    {"manifest",
     [](const std::string& text) {
         return engine::AssetBundleManifest::Parse(
                    "AssetBundleManifest", {reinterpret_cast<const uint8_t*>(text.data()), text.size()}) != nullptr;
     }},
    {"tags", [](const std::string& text) { return plyfold::AssetBundleMetadataCollections::Parse(text).has_value(); }},
};

}  // namespace

TEST(BundleDescriptions, DeeplyNestedTextIsRefusedWithoutExhaustingTheStack) {
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        EXPECT_FALSE(reader.accepts(DeeplyNested("")));
        EXPECT_FALSE(reader.accepts(DeeplyNested("{\"bundles\": ")));
        EXPECT_FALSE(reader.accepts(DeeplyNested("{\"metaData\": {\"ui\": {\"tags\": ")));
    }
}
