/*
 * Runs the paint tool manager over small JSON tables written through the fixture, and checks which
 * tools the save records as available and in what order they are listed. Tests write their tables
 * and seed saved records before the first manager() call, because that call makes the manager and
 * loads the content. Restart() makes it again over the same save, so a test can change a table
 * between two sessions. Availability is read from the static saved collection rather than through
 * the manager, so the checks see the saved state itself.
 */
#include "economy/CommerceTestSupport.h"
#include "painting/PlyfoldPaintToolDataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using plyfold::CollectablePaintToolData;
using plyfold::PaintToolType;
using plyfold::PlyfoldPaintToolDataManager;

namespace {

// sticker_star and sticker_moon share index 3, which makes the tie that the ordering checks need.
// sticker_star and paper_dots are the two rows that are not free, so they become available only
// through a saved record or a grant.
constexpr const char* kTools = R"({"data":[
  {"name":"sticker_star","id":"sticker_star","type":0,"free":false,"index":3},
  {"name":"sticker_heart","id":"sticker_heart","type":0,"free":true,"index":1},
  {"name":"sticker_moon","id":"sticker_moon","type":0,"free":true,"index":3},
  {"name":"paper_dots","id":"paper_dots","type":1,"free":false,"index":0},
  {"name":"hat_red","id":"hat_red","type":2,"free":true,"index":0},
  {"name":"scarf_blue","id":"scarf_blue","type":2,"free":true,"index":1},
  {"name":"cape_bare","id":"cape_bare","type":2,"free":true,"index":2}]})";

// cape_bare has no row here although it is an equipment tool above; the list test uses it as the
// tool without an equipment record.
constexpr const char* kEquipment = R"({"data":[
  {"name":"hat_red","id":"hat_red","position":"accessory_head","templateName":"HatRed"},
  {"name":"scarf_blue","id":"scarf_blue","position":"accessory_neck","templateName":"ScarfBlue"}]})";

class PaintToolDataManagerTest : public commerce_test::CommerceTest {
protected:
    void TearDown() override {
        // Exists() is asked first because Instance() would make a manager just to destroy it. The
        // manager goes before the base fixture is torn down.
        if (PlyfoldPaintToolDataManager::Exists()) manager().Destroy();
        CommerceTest::TearDown();
    }

    static PlyfoldPaintToolDataManager& manager() { return *PlyfoldPaintToolDataManager::Instance(); }
    // The collection is reached through a static method, so a test can fill it while no manager
    // exists yet.
    static auto& tools() { return PlyfoldPaintToolDataManager::paintToolDataCollection().collectablePaintToolData; }

    // A record in the save as a previous session left it.
    static void Saved(const std::string& id, bool available) {
        // Only the id and the flag are set. The type and order that the lists use must therefore
        // come from the table, and a record whose table row is gone cannot be resolved.
        auto tool = std::make_shared<CollectablePaintToolData>();
        tool->id = id;
        tool->available.SetValue(available);
        tools().Set(id, tool);
    }
    static bool Available(const std::string& id) {
        std::shared_ptr<CollectablePaintToolData> tool;
        // A missing record, a null one and an unavailable one all give false, so a false result
        // alone does not show that a record exists.
        return tools().TryGetValue(id, tool) && tool && tool->available.Value();
    }
    static std::vector<std::string> Ids(const PlyfoldPaintToolDataManager::ToolList& list) {
        std::vector<std::string> ids;
        // The order of the list is kept, so comparing the ids also checks the sorting.
        for (const auto& tool : list) ids.push_back(tool->id);
        return ids;
    }
    // A new session: the manager is made again over the same save.
    static void Restart() {
        if (PlyfoldPaintToolDataManager::Exists()) manager().Destroy();
        // The config manager is dropped as well, so the next manager sees the table as it is now
        // and not one loaded by the session before.
        plyfold::GameConfigManager::ResetInstanceForTests();
        manager();
    }
};

TEST_F(PaintToolDataManagerTest, StartUpGivesEveryToolARecordAndFreeToolsStayAvailable) {
    content.WriteTable("PaintToolConfig", kTools);
    Saved("paper_dots", true);
    manager();
    // Seven is the number of rows in the table: the record already saved for paper_dots is reused
    // and not doubled.
    EXPECT_EQ(tools().Count(), 7u);
    EXPECT_TRUE(Available("sticker_heart"));
    EXPECT_FALSE(Available("sticker_star"));
    EXPECT_TRUE(Available("paper_dots"));  // once available, always available

    // A tool that stops being free stays available.
    content.WriteTable("PaintToolConfig", R"({"data":[
      {"name":"sticker_heart","id":"sticker_heart","type":0,"free":false,"index":1}]})");
    // The table now says that sticker_heart is not free, so its availability can only come from
    // the record the first session saved.
    Restart();
    EXPECT_TRUE(Available("sticker_heart"));
}

TEST_F(PaintToolDataManagerTest, ATransientContentFailureKeepsEveryCollectedTool) {
    Saved("sticker_star", true);
    Saved("paper_dots", true);
    struct Case {
        const char* what;
        const char* table;  // none: no table at all
    };
    // The order matters. A null entry writes nothing, so the missing table has to come first;
    // after any other case the table of that case would still be there.
    const Case cases[] = {
        {"missing table", nullptr},
        {"empty table", R"({"data":[]})"},
        {"unreadable table", R"({"data":[{"name":)"},
        {"table without those tools", R"({"data":[
          {"name":"sticker_heart","id":"sticker_heart","type":0,"free":true,"index":1}]})"},
    };
    for (const Case& c : cases) {
        if (c.table) content.WriteTable("PaintToolConfig", c.table);
        Restart();
        // The save is never seeded again inside the loop, so a record lost in one case would also
        // fail the cases after it.
        EXPECT_TRUE(Available("sticker_star")) << c.what;
        EXPECT_TRUE(Available("paper_dots")) << c.what;
    }
    // Unresolvable records are skipped by the tool box's lists, not dropped.
    EXPECT_EQ(Ids(manager().GetPaintToolDataForType(PaintToolType::Sticker, false)),
              std::vector<std::string>{"sticker_heart"});
    // Once the content is back, so are the tools.
    content.WriteTable("PaintToolConfig", kTools);
    // sticker_star is not free but is listed among the available tools, because its seeded record
    // outlived the four failures.
    Restart();
    EXPECT_EQ(Ids(manager().GetPaintToolDataForType(PaintToolType::Sticker, true)),
              (std::vector<std::string>{"sticker_heart", "sticker_star", "sticker_moon"}));
}

TEST_F(PaintToolDataManagerTest, AddPaintToolGrantsKnownToolsOnce) {
    content.WriteTable("PaintToolConfig", kTools);
    manager();
    int published = 0;
    std::shared_ptr<CollectablePaintToolData> star;
    ASSERT_TRUE(tools().TryGetValue("sticker_star", star));
    // The value replayed on subscribing is skipped, so the counter sees changes only.
    auto subscription = star->available.SkipLatestValueOnSubscribe().Subscribe([&](bool) { ++published; });
    manager().AddPaintTool("sticker_star");
    manager().AddPaintTool("sticker_star");
    EXPECT_TRUE(Available("sticker_star"));
    // The second grant finds the tool already available and publishes nothing, so two calls give a
    // count of 1.
    EXPECT_EQ(published, 1);
    subscription.Dispose();

    manager().AddPaintTool("no_such_tool");
    // With a readable table an unknown id is refused and leaves no empty record behind.
    EXPECT_FALSE(tools().ContainsKey("no_such_tool"));
}

TEST_F(PaintToolDataManagerTest, ARewardDuringATableFailureIsStillRecorded) {
    Saved("sticker_heart", true);
    manager();  // no table
    // No table means the id cannot be checked. It is recorded all the same, unlike no_such_tool
    // above, which a loaded table could rule out.
    manager().AddPaintTool("sticker_star");
    EXPECT_TRUE(Available("sticker_star"));
}

TEST_F(PaintToolDataManagerTest, ListsAreByDisplayOrderAndEquipmentByMarker) {
    content.WriteTable("PaintToolConfig", kTools);
    content.WriteTable("AnimalEquipmentConfig", kEquipment);
    manager();
    // Equal indexes keep the saved order (star before moon, both index 3).
    EXPECT_EQ(Ids(manager().GetPaintToolDataForType(PaintToolType::Sticker, false)),
              (std::vector<std::string>{"sticker_heart", "sticker_star", "sticker_moon"}));
    // The last argument keeps available tools only: sticker_star drops out because it is neither
    // free nor granted here.
    EXPECT_EQ(Ids(manager().GetPaintToolDataForType(PaintToolType::Sticker, true)),
              (std::vector<std::string>{"sticker_heart", "sticker_moon"}));
    EXPECT_EQ(Ids(manager().GetPaintToolDataForType(PaintToolType::Paper, true)), std::vector<std::string>{});
    // scarf_blue has the same type and is available too, but its position is accessory_neck, so
    // only hat_red is left.
    EXPECT_EQ(Ids(manager().GetEquipmentPaintToolDataForType(PaintToolType::Equipment, "accessory_head", true)),
              std::vector<std::string>{"hat_red"});
    // An equipment tool without an equipment record is never listed.
    EXPECT_EQ(Ids(manager().GetEquipmentPaintToolDataForType(PaintToolType::Equipment, "", false)),
              std::vector<std::string>{});
}

}  // namespace
