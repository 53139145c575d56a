// Feeds arbitrary bytes to the configuration table reader (as the text of a table asset of one of
// several record types, picked by the first byte) and to the readers of a record's parameters.
// A crash, a sanitizer report or a table that breaks its own invariants is a finding; a rejected
// table is not.
#include "animals/config/InteractionConfig.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/config/ConfigAssetReader.h"
#include "data/config/JsonStringObject.h"
#include "economy/config/GachaPullConfig.h"
#include "economy/config/QuestConfig.h"
#include "economy/config/ShopPackageConfig.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "world/config/HabitatConfig.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void ReadParameters(const plyfold::StaticGameConfig& record) {
    record.GetParameters<plyfold::PlyfoldAnimalConfig::PlyfoldAnimalFixedCostParams>();
    record.GetParameters<plyfold::PlyfoldAnimalConfig::PlyfoldAnimalMergeAnimalCostParams>();
    try {
        record.parameterDict();
    } catch (const engine::json::JsonSerializationException&) {
    }
}

template <class Asset>
void ReadTable(std::string_view text) {
    Asset asset;
    try {
        plyfold::ConfigAssetReader::Read(text, asset);
    } catch (const engine::json::JsonSerializationException&) {
        return;
    }
    const size_t stored = asset.data.size();
    asset.OnImported();
    Check(asset.data.size() == stored);
    try {
        asset.Initialize();
    } catch (const engine::ArgumentException&) {
        // Two records with one name: the map keeps those before the second.
    }
    Check(asset.Count() <= stored);
    for (const auto& [name, record] : asset) {
        Check(record != nullptr && record->name() == name);
        ReadParameters(*record);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);  // faulty parameters are logged; keep the runs quiet and fast
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    // Random bytes seldom make a whole table; every other selector puts them inside one record
    // of a table, so that the record fields behind it are reached.
    std::string wrapped;
    if ((data[0] / 6) % 2 == 1) {
        wrapped = R"({"data":[{"name":"r","id":"r",)";
        wrapped += rest;
        wrapped += "]}";
        rest = wrapped;
    }
    std::string_view text = rest;
    switch (data[0] % 6) {
        case 0:
            ReadTable<plyfold::HabitatConfigAsset>(text);
            break;
        case 1:
            ReadTable<plyfold::ShopPackageConfigAsset>(text);
            break;
        case 2:
            ReadTable<plyfold::GachaPullConfigAsset>(text);
            break;
        case 3:
            ReadTable<plyfold::InteractionConfigAsset>(text);
            break;
        case 4:
            ReadTable<plyfold::QuestConfigAsset>(text);
            break;
        case 5: {
            plyfold::HabitatConfig record;
            record.parameters = plyfold::JsonStringObject(std::string(text));
            ReadParameters(record);
            break;
        }
    }
    return 0;
}
