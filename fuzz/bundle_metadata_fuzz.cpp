// Arbitrary bytes as the two descriptions of the content bundles a user can replace: the
// manifest (names, content hashes, dependencies) and the tag metadata
// (AssetBundleMetadataCollections). Bad text must be refused as none; what is accepted must be
// sound: every dependency walk ends without naming its own bundle, and the manifest survives its
// own write and read. Any crash or sanitizer report is a finding.
#include "app/bundles/AssetBundleMetadataCollections.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace {

void Check(bool sound) {
    if (!sound) std::abort();
}

void Manifest(std::span<const uint8_t> bytes) {
    auto manifest = engine::AssetBundleManifest::Parse("AssetBundleManifest", bytes);
    if (!manifest) return;
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        (void)manifest->GetAssetBundleHash(name);
        (void)manifest->GetDirectDependencies(name);
        const auto all = manifest->GetAllDependencies(name);
        Check(std::find(all.begin(), all.end(), name) == all.end());
    }
    const std::string json = manifest->ToJson();
    auto again = engine::AssetBundleManifest::Parse("AssetBundleManifest",
                                                    {reinterpret_cast<const uint8_t*>(json.data()), json.size()});
    Check(again != nullptr);
    Check(again->ToJson() == json);
}

void Tags(std::string_view text) {
    auto tags = plyfold::AssetBundleMetadataCollections::Parse(text);
    if (!tags) return;
    for (const auto& entry : tags->metaData) (void)entry;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Manifest({data, size});
    Tags({reinterpret_cast<const char*>(data), size});
    return 0;
}
