/*
 * Exercises the lazy table with a loader that counts its calls and can be told to throw or to
 * return nothing. Lookups with a key, listings and loops load the table when none is held, and
 * then share it until Clear or Validate. A failed load is logged and reads as an empty table, and
 * the next access tries again. Validate differs in that it loads afresh and passes the failure on
 * to its caller.
 */
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "data/config/GameConfigInvalidException.h"
#include "data/config/LazyGameConfig.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using config_test::CountedRecord;
using Table = plyfold::LazyGameConfig<CountedRecord>;

namespace {

// A table whose loads are counted and can be made to fail.
class LazyGameConfigTest : public testing::Test {
protected:
    // The loader captures the fixture and reads its switches at each load, so a test can change
    // fail_ after the table is made and see the effect at the next access. The table must not
    // outlive the fixture.
    Table MakeTable() {
        return Table("CountedRecord", [this]() -> std::shared_ptr<const Table::Map> {
            ++loads_;
            if (fail_)
                throw engine::IOException(
                    "Configuration asset not found: GameData/CountedRecord/CountedRecordAsset");
            if (giveNone_) return nullptr;
            auto map = std::make_shared<Table::Map>();
            // The ids are out of alphabetical order so that stored order can be told from sorted
            // order. Each value is the map's size before the record is added: c gets 0, a gets 1
            // and b gets 2.
            for (const char* id : {"c", "a", "b"}) {
                auto record = std::make_shared<CountedRecord>();
                record->id = id;
                record->set_name(id);
                record->value = static_cast<int32_t>(map->size());
                map->Add(id, record);
            }
            return map;
        });
    }

    int loads_ = 0;
    bool fail_ = false;
    bool giveNone_ = false;
    engine::LogCapture log_;
};

}  // namespace

TEST_F(LazyGameConfigTest, LoadsOnTheFirstLookupAndKeepsTheTable) {
    Table table = MakeTable();
    EXPECT_EQ(table[""], nullptr);
    EXPECT_EQ(loads_, 0) << "an empty key neither loads nor logs";
    EXPECT_TRUE(log_.Messages().empty());

    const CountedRecord* a = table["a"];
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->value, 1);
    // The same address shows that a second lookup reuses the loaded record.
    EXPECT_EQ(table["a"], a);
    EXPECT_NE(table["b"], nullptr);
    EXPECT_EQ(loads_, 1);
    EXPECT_TRUE(log_.Messages().empty());

    // Clear lets go of the loaded map, so `a` is not used after this point and the next lookup
    // calls the loader again.
    table.Clear();
    EXPECT_NE(table["c"], nullptr);
    EXPECT_EQ(loads_, 2);

    table.Preload();
    EXPECT_EQ(loads_, 2);
}

TEST_F(LazyGameConfigTest, AMissingKeyIsLoggedWithTheRecordType) {
    Table table = MakeTable();
    EXPECT_EQ(table["zebra"], nullptr);
    EXPECT_EQ(log_.Messages(engine::LogLevel::Error),
              std::vector<std::string>{"Key not found : zebra CountedRecord"});
    EXPECT_NE(table.GetDict(), nullptr);
    EXPECT_EQ(log_.Messages().size(), 1u) << "GetDict tests a key without a log line";
}

TEST_F(LazyGameConfigTest, ListsAndEnumeratesInTableOrder) {
    Table table = MakeTable();
    EXPECT_EQ(table.GetIds(), (std::vector<std::string>{"c", "a", "b"}));
    std::vector<int32_t> values;
    for (const CountedRecord* r : table.GetValues()) values.push_back(r->value);
    EXPECT_EQ(values, (std::vector<int32_t>{0, 1, 2}));
    std::vector<std::string> walked;
    for (const CountedRecord& r : table) walked.push_back(r.id);
    EXPECT_EQ(walked, (std::vector<std::string>{"c", "a", "b"}));
    // Listing the ids, listing the values and walking the table share one load.
    EXPECT_EQ(loads_, 1);
}

TEST_F(LazyGameConfigTest, AFailedLoadIsLoggedAtEveryAccessAndReadsAsEmpty) {
    fail_ = true;
    Table table = MakeTable();
    EXPECT_EQ(table["a"], nullptr);
    EXPECT_EQ(table.GetDict(), nullptr);
    EXPECT_TRUE(table.GetValues().empty());
    int walked = 0;
    // The added 1 makes a record with value 0, such as "c", count as well, so walked stays 0 only
    // if the loop body does not run.
    for (const CountedRecord& r : table) walked += r.value + 1;
    EXPECT_EQ(walked, 0);
    // The lookup, GetDict, GetValues and the loop make one attempt each. The loop counts once
    // although it needs both a begin and an end.
    EXPECT_EQ(loads_, 4);
    EXPECT_EQ(log_.Count("GameConfig initialization error: CountedRecord Configuration asset not found: "
                         "GameData/CountedRecord/CountedRecordAsset",
                         engine::LogLevel::Error),
              4u);
    // A lookup in a table that failed to load leaves this line as well as the load error.
    EXPECT_TRUE(log_.Contains("Key not found : a CountedRecord", engine::LogLevel::Error));

    fail_ = false;
    EXPECT_NE(table["a"], nullptr) << "a later access tries again";

    giveNone_ = true;
    // A loader that returns null without throwing is treated as a failed load too.
    Table none = MakeTable();
    log_.Clear();
    EXPECT_EQ(none.GetDict(), nullptr);
    EXPECT_TRUE(log_.Contains("GameConfig initialization error: CountedRecord ", engine::LogLevel::Error));
}

TEST_F(LazyGameConfigTest, ValidateReloadsAndPassesTheFirstFailureOn) {
    Table table = MakeTable();
    EXPECT_NO_THROW(table.Validate());
    EXPECT_EQ(loads_, 1);
    // Validate loads even though the first call has just done so, which is what lets it check the
    // content as it is now.
    table.Validate();
    EXPECT_EQ(loads_, 2);

    // The record is stored under its name but its id is never set, and Validate turns such a
    // record down.
    Table broken("CountedRecord", [] {
        auto map = std::make_shared<Table::Map>();
        auto record = std::make_shared<CountedRecord>();
        record->set_name("unnamed");
        map->Add(record->name(), record);
        return std::shared_ptr<const Table::Map>(map);
    });
    try {
        broken.Validate();
        // Reached only if Validate returns normally. The test catches by hand because it needs the
        // exception's msg, which EXPECT_THROW does not hand over.
        ADD_FAILURE() << "no failure";
    } catch (const plyfold::GameConfigInvalidException& e) {
        EXPECT_EQ(e.msg, "config: CountedRecord id:  invalid");
    }
}
