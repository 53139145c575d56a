/*
 * Supplies the config tests with two record types that plug into the real table code, and a scope
 * that redirects where tables are looked up. Each record adds a single number to the fields of
 * StaticGameConfig, so a table's JSON can stay short. ContentFolder points the platform's content
 * path at a temporary directory, takes the JSON a test writes there and puts the earlier path back
 * at the end of its scope.
 */
#pragma once

#include "data/config/DataAsset.h"
#include "data/config/IIndexedGameConfig.h"
#include "data/config/StaticGameConfig.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace config_test {

// A record that counts how often the tables initialise it.
struct CountedRecord : plyfold::StaticGameConfig {
    int32_t value = 0;
    int initializeCalls = 0;

    void Initialize() override { ++initializeCalls; }

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("value", value);
    }
};

struct IndexedRecord : plyfold::StaticGameConfig, plyfold::IIndexedGameConfig {
    int32_t index = 0;
    int32_t Index() const override { return index; }

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("index", index);
    }
};

// A content folder of its own for one test, restored afterwards.
class ContentFolder {
public:
    ContentFolder() : previous_(engine::Platform::ContentPath()) {
        engine::Platform::SetContentPath(dir_.path());
    }
    ~ContentFolder() { engine::Platform::SetContentPath(previous_); }
    // A copy would put the earlier path back a second time, perhaps while another folder is in
    // use.
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Writes GameData/<table>/<recordType>Asset.json.
    void WriteTable(const std::string& table, const std::string& recordType, const std::string& json) const {
        std::filesystem::path folder = dir_.path() / "GameData" / table;
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before a test goes on to load it.
        std::ofstream(folder / (recordType + "Asset.json"), std::ios::binary) << json;
    }
    void WriteTable(const std::string& recordType, const std::string& json) const {
        WriteTable(recordType, recordType, json);
    }

    const std::filesystem::path& path() const { return dir_.path(); }

private:
    // Members are destroyed after the destructor body, so the platform has its earlier path back
    // before this directory object goes.
    testing_support::TempDir dir_;
    std::filesystem::path previous_;
};

}  // namespace config_test
