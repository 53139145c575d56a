// The decoration inventory: owned limits, render ids of new copies, storing placement records and
// which stores save at once.
#include "DecoModeFixture.h"

#include <regex>
#include <set>

using namespace deco_test;
using plyfold::ActiveDecoData;
using plyfold::DecoManager;

namespace {

class DecoManagerTest : public DecoModeTest {
protected:
    static DecoManager& decos() { return *DecoManager::Instance(); }
    // Makes a placement record. With no render id given, the field stays empty and the manager
    // fills it in when the record is stored.
    static std::shared_ptr<ActiveDecoData> Record(const std::string& id, const std::string& renderId = {}) {
        auto record = std::make_shared<ActiveDecoData>();
        record->id = id;
        record->renderId = renderId;
        record->position = {1, 2, 3};
        return record;
    }
};

TEST_F(DecoManagerTest, TheLimitCountsOnlyOwnedCopiesAndAddingNeverChecksIt) {
    struct Case {
        const char* what;
        const char* id;
        int copies;
        bool reached;
    };
    // The limit needs at least one owned copy: fence has a maximum of 0, yet it is not reached
    // while none is owned. For tulip it is reached from the third copy on, and the fourth is still
    // added. A kind without a configuration row has no limit to reach.
    const std::vector<Case> cases = {
        {"never owned, maximum 0", "fence", 0, false},
        {"never owned, maximum 3", "tulip", 0, false},
        {"owned below the maximum", "tulip", 2, false},
        {"owned at the maximum", "tulip", 3, true},
        {"owned above the maximum", "tulip", 4, true},
        {"owned, no configuration row", "retired_kind", 1, false},
    };
    for (const Case& c : cases) {
        // A fresh save for each case, or the tulips of one row would add to those of the next.
        plyfold::GameSaveManager::ResetInstanceForTests();
        for (int i = 0; i < c.copies; ++i) decos().AddNewDecoToInventory(c.id);
        EXPECT_EQ(decos().IsDecoLimitReached(c.id), c.reached) << c.what;
        if (c.copies > 0) {
            EXPECT_EQ(Owned(c.id)->count.Value(), c.copies) << c.what;
        }
    }
}

TEST_F(DecoManagerTest, NewRenderIdsNameTheDecorationAndNeverRepeatASavedOne) {
    decos().AddNewDecoToInventory("tulip");
    // The decoration's id, an underscore and a lower-case GUID.
    const std::regex form("tulip_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string id = decos().GetNewDecoRenderId("tulip");
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        EXPECT_TRUE(seen.insert(id).second) << "repeated " << id;
        // Each id is stored before the next is asked for, so the next call has one more saved id
        // to avoid. One owned tulip ends up with 20 render ids, as storing does not compare them
        // with the owned count.
        decos().SetDecoActiveState(Record("tulip", id), true);
    }
    EXPECT_EQ(Owned("tulip")->renderIds.size(), 20u);
}

TEST_F(DecoManagerTest, StoringASavedCopyAgainReplacesItsRecordAndOnlyFlipsItsAppearance) {
    decos().AddNewDecoToInventory("tulip");
    auto first = Record("tulip");
    // The new render id is written into the record that was passed in, which is how the test
    // learns it.
    decos().SetDecoActiveState(first, true);
    ASSERT_FALSE(first->renderId.empty()) << "an empty render id gets a new one";
    auto owned = Owned("tulip");
    auto appearance = plyfold::PlyfoldRenderManager::GetRenderData(first->renderId);
    ASSERT_TRUE(appearance);
    EXPECT_TRUE(appearance->active.Value());

    int replaced = 0;
    // Subscribed after the first store, so only the second one is counted.
    auto sub = plyfold::DecoManager::decoData().plyfoldDecos.ObserveReplace().Subscribe([&](const auto&) { ++replaced; });
    auto again = Record("tulip", first->renderId);
    again->position = {9, 9, 9};
    // The render id is already known, so the list of ids does not grow. The appearance record
    // stays the same object, which keeps the paint, and only its active flag changes.
    decos().SetDecoActiveState(again, false);
    EXPECT_EQ(owned->renderIds, std::vector<std::string>{first->renderId});
    EXPECT_EQ(plyfold::PlyfoldRenderManager::GetRenderData(first->renderId), appearance) << "the same appearance record";
    EXPECT_FALSE(appearance->active.Value());
    EXPECT_EQ(decos().GetDecoData("tulip", first->renderId), again) << "stored by reference";
    EXPECT_EQ(replaced, 1) << "the selection panel hears every store";
    sub.Dispose();
}

TEST_F(DecoManagerTest, PuttingACopyAwaySavesAtOnceAndPlacingOneWaitsForTheNextSave) {
    decos().AddNewDecoToInventory("tulip");
    // Adding to the inventory does not save either, so the file that appears later comes from
    // putting the copy away.
    ASSERT_FALSE(SaveFileExists());
    auto record = Record("tulip");
    decos().SetDecoActiveState(record, true);
    EXPECT_FALSE(SaveFileExists()) << "placing does not save";
    decos().SetDecoActiveState(record, false);
    EXPECT_TRUE(SaveFileExists()) << "putting away saves";
}

// Two copies are owned but one is placed, so index 1 is within the owned count and beyond the
// recorded render ids. Such an index gives null and false.
TEST_F(DecoManagerTest, CopyIndexesBeyondTheRecordedOnesHaveNoPlacementAndAreNotActive) {
    decos().AddNewDecoToInventory("tulip");
    decos().AddNewDecoToInventory("tulip");
    auto placed = Record("tulip");
    decos().SetDecoActiveState(placed, true);
    auto owned = Owned("tulip");
    EXPECT_EQ(DecoManager::GetDecoData(*owned, 0), placed);
    EXPECT_TRUE(DecoManager::IsActive(*owned, 0));
    EXPECT_EQ(DecoManager::GetDecoData(*owned, 1), nullptr) << "owned, never placed";
    EXPECT_FALSE(DecoManager::IsActive(*owned, 1));
    decos().SetDecoActiveState(placed, false);
    EXPECT_FALSE(DecoManager::IsActive(*owned, 0)) << "put away";
    EXPECT_EQ(DecoManager::GetDecoData(*owned, 0), placed) << "a put-away copy keeps its record";
}

// Storing for a decoration that is not owned must neither add it to the inventory nor leave an
// appearance record behind.
TEST_F(DecoManagerTest, AnUnownedIdChangesNothing) {
    decos().SetDecoActiveState(Record("tulip"), true);
    EXPECT_EQ(Owned("tulip"), nullptr);
    EXPECT_EQ(decos().GetDecoData("tulip", "tulip_x"), nullptr);
    EXPECT_EQ(plyfold::PlyfoldRenderManager::renderDataCollection().renderData.Count(), 0u);
}

}  // namespace
