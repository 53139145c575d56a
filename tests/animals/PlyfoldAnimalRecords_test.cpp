/*
 * Checks owned-animal records: the state a freshly built one starts in, the rule by which render
 * ids are appended, and the fields that survive a save and a reload. One test leaves the records
 * aside and reads configs directly, following their text and visual fields to the look they refer
 * to. The shared fixture supplies the captured log and the Own and ReloadSave helpers, and the
 * expected ids and strings belong to the tables it works with.
 */
#include "AnimalTestSupport.h"

#include "animals/PlyfoldAnimalInstanceData.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/GameJsonSerializationSettings.h"

#include <string>
#include <vector>

namespace {

using RecordsTest = animal_test::AnimalTest;

TEST_F(RecordsTest, ANewRecordIsOneAnimalAtLevelOneWithoutIdsOrHabitat) {
    plyfold::PlyfoldAnimalData data("paper_cat");
    EXPECT_EQ(data.count.Value(), 1);
    EXPECT_EQ(data.level.Value(), 1);
    EXPECT_TRUE(data.renderIds.empty());
    EXPECT_TRUE(data.habitatId.empty());
    ASSERT_NE(data.config(), nullptr);
    EXPECT_EQ(data.config()->id, "paper_cat");
}

TEST_F(RecordsTest, RenderIdsAreOnlyAppendedAtTheNextIndex) {
    plyfold::PlyfoldAnimalData data("paper_cat");
    data.AddRenderId("first", 0);
    struct Case {
        int idx;
        bool appended;
    };
    // The cases run on one record, so their order matters. After "first" the size is 1: index 0 is
    // taken, 3 would leave a gap and -1 is out of range, so the size stays 1. Only then does index
    // 1 equal the size and append.
    for (const Case& c : std::vector<Case>{{0, false}, {3, false}, {-1, false}, {1, true}}) {
        SCOPED_TRACE(c.idx);
        // Without this, the message of an earlier refusal would still be in the log when the
        // accepted index 1 is checked for silence.
        log.Clear();
        const size_t before = data.renderIds.size();
        data.AddRenderId("next", c.idx);
        EXPECT_EQ(data.renderIds.size(), before + (c.appended ? 1 : 0));
        EXPECT_EQ(log.Contains("AddRenderId"), !c.appended);
    }
    EXPECT_EQ(data.renderIds, (std::vector<std::string>{"first", "next"}));
}

TEST_F(RecordsTest, VisualPropertiesAndTextKeysComeFromTheLook) {
    const plyfold::PlyfoldAnimalConfig* cat = plyfold::GameConfigManager::Instance().plyfoldAnimalConfig["paper_cat"];
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->displayName(), "cat_look_name");
    EXPECT_EQ(cat->desc(), "cat_look_desc");
    EXPECT_EQ(cat->templatePath(), "animals/paper_cat");
    EXPECT_EQ(cat->groupId(), "land");
    EXPECT_EQ(cat->assetId(), "cat");
    EXPECT_EQ(cat->iconRenderId(), "cat_icon");
    EXPECT_EQ(cat->interactionId(), "small");
    ASSERT_NE(cat->effectConfig(), nullptr);
    EXPECT_EQ(cat->unlockConditionConfig(), nullptr) << "no unlock id";

    // The config itself is found here and only its look is absent, so the getter has to answer
    // with an empty string and leave a log entry naming the missing key.
    const plyfold::PlyfoldAnimalConfig* koi = plyfold::GameConfigManager::Instance().plyfoldAnimalConfig["koi_special"];
    ASSERT_NE(koi, nullptr);
    EXPECT_EQ(koi->templatePath(), "") << "a missing look gives empty fields";
    EXPECT_TRUE(log.Contains("Key not found : koi_look"));
}

TEST_F(RecordsTest, TheSaveKeepsRecordsIdsInOrderAndInstanceFields) {
    auto cat = Own("paper_cat", 3, 2);
    cat->habitatId = "habitat_pond";
    // The ids are out of alphabetical order, so a save that sorted them would fail the comparison
    // after the reload.
    cat->renderIds = {"z", "a", "m"};
    auto instance = std::make_shared<plyfold::PlyfoldAnimalInstanceData>();
    instance->id = "a";
    instance->configId = "paper_cat";
    instance->explorationExp = 42;
    instance->exploringCount = 1;
    plyfold::PlyfoldAnimalManager::animalInstances()["a"] = instance;
    plyfold::GameSaveManager::Instance().Save();

    plyfold::GameSave& reloaded = ReloadSave();
    const auto* saved = reloaded.plyfoldAnimalData.plyfoldAnimals.Find("paper_cat");
    // Find gives a pointer to the stored smart pointer, so both the entry and what it holds are
    // checked before the double dereference.
    ASSERT_TRUE(saved && *saved);
    EXPECT_EQ((*saved)->count.Value(), 3);
    EXPECT_EQ((*saved)->level.Value(), 2);
    EXPECT_EQ((*saved)->configId, "paper_cat");
    EXPECT_EQ((*saved)->habitatId, "habitat_pond");
    EXPECT_EQ((*saved)->renderIds, (std::vector<std::string>{"z", "a", "m"}));
    const auto* back = reloaded.plyfoldAnimalData.plyfoldAnimalInstanceData.find("a");
    ASSERT_TRUE(back && *back);
    EXPECT_EQ((*back)->explorationExp, 42);
    EXPECT_EQ((*back)->exploringCount, 1);
    // The config is resolved through configId, so a non-null result shows that this id came back
    // too.
    ASSERT_NE((*back)->config(), nullptr);
}

}  // namespace
