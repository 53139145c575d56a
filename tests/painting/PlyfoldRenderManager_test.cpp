/*
 * Checks how the render manager stores records by id, takes over the values of a saved copy,
 * announces each store and swaps textures on a material. The fixture subscribes to the manager's
 * change stream and collects the published ids, so a test can count announcements as well as look
 * at the record. Several checks compare shared pointers, because it matters whether a save keeps
 * the stored object or puts another in its place.
 */
#include <gtest/gtest.h>

#include "AppearanceTestSupport.h"
#include "engine/assets/Texture2D.h"

#include <string>
#include <vector>

using namespace appearance_test;
using plyfold::PlyfoldRenderData;

namespace {

class RenderManagerTest : public AppearanceTest {
protected:
    std::vector<std::string> published;
    engine::rx::Disposable subscription;
    void SetUp() override {
        AppearanceTest::SetUp();
        // The callback captures this and writes into the fixture, so the subscription must not
        // outlive it; TearDown disposes of it before the base class tears down.
        subscription = manager().OnRenderDataChanged.AsObservable().Subscribe(
            [this](const std::string& id) { published.push_back(id); });
    }
    void TearDown() override {
        subscription.Dispose();
        AppearanceTest::TearDown();
    }
};

// A single texel of four zero bytes is enough, as the tests compare textures by pointer and each
// call makes a distinct object.
std::shared_ptr<engine::Texture2D> Tex(const std::string& name) {
    return std::make_shared<engine::Texture2D>(name, 1, 1, std::vector<uint8_t>(4, 0));
}

}  // namespace

TEST_F(RenderManagerTest, SavingAPaintedCopyKeepsTheStoredRecordAndItsActiveSubscribers) {
    std::shared_ptr<PlyfoldRenderData> stored = manager().AddNewRenderData(kCatId);
    std::vector<bool> seen;
    // Skipping the latest value keeps the current true out of the list, so what lands in seen
    // comes from later changes alone.
    engine::rx::Disposable watch = stored->active.SkipLatestValueOnSubscribe().Subscribe([&](bool v) { seen.push_back(v); });

    std::shared_ptr<PlyfoldRenderData> copy = stored->Copy();
    copy->paintableId = copy->id;
    copy->frontPaperPatternId = "kraft";
    copy->occIndex = 1;
    copy->equipmentDict.Set("head", "hat_red");
    copy->active.SetValue(false);
    EXPECT_TRUE(stored->active.Value()) << "the copy is a record of its own until it is saved";
    manager().SaveRenderData(copy);

    // The pointer is the one from before the save: the values went into the stored object, which
    // is why the watch made on it still fires.
    EXPECT_EQ(plyfold::PlyfoldRenderManager::GetRenderData(kCatId), stored);
    EXPECT_EQ(stored->paintableId, kCatId);
    EXPECT_EQ(stored->frontPaperPatternId, "kraft");
    EXPECT_EQ(stored->occIndex, 1);
    EXPECT_EQ(stored->equipmentDict.size(), 1u);
    EXPECT_EQ(seen, std::vector<bool>{false}) << "subscribers of the stored `active` hear the saved value";
    EXPECT_FALSE(plyfold::PlyfoldRenderManager::IsActive(kCatId));

    // Saving again, unchanged, still tells the world models.
    manager().SaveRenderData(stored);
    // One id for adding the record, one for saving the copy and one for saving the stored record
    // over itself.
    EXPECT_EQ(published, (std::vector<std::string>{kCatId, kCatId, kCatId}));
    watch.Dispose();
}

TEST_F(RenderManagerTest, ARecordWithoutAStoredOneIsStoredAsItIsAndANewRecordReplacesAnOld) {
    auto fresh = std::make_shared<PlyfoldRenderData>();
    fresh->id = kDogId;
    fresh->paintableId = kDogId;
    manager().SaveRenderData(fresh);
    EXPECT_EQ(plyfold::PlyfoldRenderManager::GetRenderData(kDogId), fresh);

    // Unlike a save, adding under an id already in use does not write into the old record; it
    // stores a new object with default values.
    std::shared_ptr<PlyfoldRenderData> replaced = manager().AddNewRenderData(kDogId);
    EXPECT_NE(replaced, fresh);
    EXPECT_TRUE(replaced->paintableId.empty());
    EXPECT_TRUE(replaced->active.Value());
    EXPECT_TRUE(replaced->equipmentDict.empty());
    EXPECT_EQ(published, (std::vector<std::string>{kDogId, kDogId}));
}

TEST_F(RenderManagerTest, ACopyIsDeep) {
    PlyfoldRenderData record;
    record.id = kCatId;
    record.equipmentDict.Set("head", "hat");
    record.equipmentDict.Set("neck", "scarf");
    record.equipmentDict.Set("back", "bag");
    std::shared_ptr<PlyfoldRenderData> copy = record.Copy();
    EXPECT_EQ(copy->equipmentDict, record.equipmentDict);
    EXPECT_NE(&copy->equipmentDict, &record.equipmentDict);
    // Both the observable flag and the dictionary belong to the copy, so changing them here leaves
    // the source active and with three entries.
    copy->active.SetValue(false);
    copy->equipmentDict.Remove("neck");
    EXPECT_TRUE(record.active.Value());
    EXPECT_EQ(record.equipmentDict.size(), 3u);
}

// The first update finds original in the property and remembers it; the second finds first but
// must not overwrite that memory, or the revert would stop at first.
TEST_F(RenderManagerTest, UpdateTextureRemembersWhatThePropertyFirstHeldAndRevertPutsItBack) {
    engine::Material mat(paper);
    const auto original = Tex("original"), first = Tex("first"), second = Tex("second");
    mat.SetTexture("_PaperTex", original);
    manager().UpdateTexture(mat, kCatId, first, "_PaperTex");
    manager().UpdateTexture(mat, kCatId, second, "_PaperTex");
    EXPECT_EQ(mat.GetTexture("_PaperTex"), second);
    manager().RevertTextureToOriginal(mat, kCatId, "_PaperTex");
    EXPECT_EQ(mat.GetTexture("_PaperTex"), original);

    // An empty property remembers nothing, so the next call remembers what the first one set.
    engine::Material empty(paper);
    manager().UpdateTexture(empty, kDogId, first, "_PaperBackTex");
    manager().UpdateTexture(empty, kDogId, second, "_PaperBackTex");
    manager().RevertTextureToOriginal(empty, kDogId, "_PaperBackTex");
    EXPECT_EQ(empty.GetTexture("_PaperBackTex"), first);
    // Nothing is remembered under this id, so the revert has to leave the material as it is
    // instead of clearing the property.
    manager().RevertTextureToOriginal(empty, "unknown", "_PaperBackTex");
    EXPECT_EQ(empty.GetTexture("_PaperBackTex"), first);
}
