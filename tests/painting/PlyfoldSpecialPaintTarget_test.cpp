/*
 * Checks how special paint slots reach a material as shader arrays and keywords, and what the
 * settings asset supplies for them. The target holds the slot data, and UpdateShader copies it to
 * the material and switches on the keywords that the settings list for the modes in use. The tests
 * either fill the slots by hand and then call UpdateShader, or use AddSpecialPaintTransition,
 * which does both. The last two tests load the settings alone, with and without an existing asset.
 */
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "painting/PlyfoldSpecialPaintModeSettingsCollection.h"
#include "painting/PlyfoldSpecialPaintTarget.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using plyfold::PlyfoldSpecialPaintMode;
using plyfold::PlyfoldSpecialPaintModeSettings;
using plyfold::PlyfoldSpecialPaintModeSettingsCollection;
using plyfold::PlyfoldSpecialPaintTarget;

namespace {

class SpecialPaintTargetTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = engine::GameObject::Create("model")->AddComponent<PlyfoldSpecialPaintTarget>();
        // No shader is needed, since the tests only read back arrays and keywords kept by the
        // material itself.
        target->material = std::make_shared<engine::Material>(nullptr);
        PlyfoldSpecialPaintModeSettings rainbow;
        // The empty entry is there to show that a blank keyword is passed over and not enabled.
        rainbow.keywords = {"_SPECIAL_PAINT", "_RAINBOW", ""};
        settings.specialPaintModeSettingDict.Add(PlyfoldSpecialPaintMode::Rainbow, rainbow);
        settings.specialPaintModeSettingDict.Add(PlyfoldSpecialPaintMode::TransitionSimple, PlyfoldSpecialPaintModeSettings{});
    }

    // Writes straight into the slot data and leaves the material untouched, so UpdateShader has to
    // follow before anything can be read from it. The frequency goes into x of the first vector;
    // the other two vectors hold the colours.
    void Fill(int slot, PlyfoldSpecialPaintMode mode, float frequency) {
        auto& data = target->specialPaintData;
        data.specialPaintId[slot] = slot;
        data.specialPaintType[slot] = mode;
        data.float4_0[slot] = plyfold::f4(frequency, 0, 0, 0);
        data.float4_1[slot] = plyfold::f4(1, 0, 0, 1);
        data.float4_2[slot] = plyfold::f4(0, 0, 1, 1);
    }

    PlyfoldSpecialPaintTarget* target = nullptr;
    PlyfoldSpecialPaintModeSettingsCollection settings;
};

TEST_F(SpecialPaintTargetTest, ASlotReachesTheShaderArraysAtItsIndex) {
    Fill(3, PlyfoldSpecialPaintMode::Rainbow, 0.5f);
    target->UpdateShader(&settings);
    const std::vector<float> types = target->material->GetFloatArray("_SpecialPaintType");
    ASSERT_EQ(types.size(), 255u);
    // Rainbow arrives as 6 at index 3 only. The other 254 entries must be 0, which shows that
    // slots are not packed together but keep their own index.
    for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(types[i], i == 3 ? 6.0f : 0.0f) << i;
    const auto f0 = target->material->GetVectorArray("_Float4_0");
    const auto f1 = target->material->GetVectorArray("_Float4_1");
    const auto f2 = target->material->GetVectorArray("_Float4_2");
    ASSERT_EQ(f0.size(), 255u);
    EXPECT_EQ(f0[3], glm::vec4(0.5f, 0, 0, 0));
    EXPECT_EQ(f1[3], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(f2[3], glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(f0[4], glm::vec4(0));
    EXPECT_TRUE(target->material->IsKeywordEnabled("_SPECIAL_PAINT"));
    EXPECT_TRUE(target->material->IsKeywordEnabled("_RAINBOW"));
    EXPECT_FALSE(target->material->IsKeywordEnabled(""));
}

TEST_F(SpecialPaintTargetTest, KeywordsAccumulateAndAModeWithoutSettingsStillGetsItsArrays) {
    Fill(0, PlyfoldSpecialPaintMode::Rainbow, 0.5f);
    target->UpdateShader(&settings);
    // 254 is the last valid slot of the 255. Its mode is missing from the settings, so it brings
    // no keywords, but its type 3 and its frequency must still be uploaded.
    Fill(254, PlyfoldSpecialPaintMode::TransitionVertical, 2.0f);  // no settings for this mode
    target->UpdateShader(&settings);
    EXPECT_TRUE(target->material->IsKeywordEnabled("_RAINBOW"));  // never switched off again
    const std::vector<float> types = target->material->GetFloatArray("_SpecialPaintType");
    EXPECT_EQ(types[0], 6.0f);
    EXPECT_EQ(types[254], 3.0f);
    EXPECT_EQ(target->material->GetVectorArray("_Float4_0")[254], glm::vec4(2, 0, 0, 0));
}

TEST_F(SpecialPaintTargetTest, AddSpecialPaintTransitionFillsOneSlotAndIgnoresInvalidOnes) {
    target->AddSpecialPaintTransition(7, PlyfoldSpecialPaintMode::TransitionHorizontal, {1, 1, 0, 1}, {0, 1, 1, 1}, 0.5f);
    const auto& data = target->specialPaintData;
    EXPECT_EQ(data.specialPaintId[7], 7);
    EXPECT_EQ(data.specialPaintType[7], PlyfoldSpecialPaintMode::TransitionHorizontal);
    EXPECT_EQ(data.float4_0[7], plyfold::f4(0.5f, 0, 0, 0));
    EXPECT_EQ(data.float4_1[7], plyfold::f4(1, 1, 0, 1));
    EXPECT_EQ(data.float4_2[7], plyfold::f4(0, 1, 1, 1));
    // The material already has the type, 2 for the horizontal transition, without a call to
    // UpdateShader in the test.
    EXPECT_EQ(target->material->GetFloatArray("_SpecialPaintType")[7], 2.0f);

    // A copy by value, so that the comparison below would notice a write to any slot.
    const auto before = target->specialPaintData;
    // -1 and 255 lie just outside the valid range of 0 to 254 on either side; both calls must
    // return without changing the data.
    target->AddSpecialPaintTransition(-1, PlyfoldSpecialPaintMode::Rainbow, {}, {}, 1);
    target->AddSpecialPaintTransition(255, PlyfoldSpecialPaintMode::Rainbow, {}, {}, 1);
    EXPECT_TRUE(before == target->specialPaintData);
}

}  // namespace

namespace {

// All six modes carry the same single keyword here, so it switches special paint on as a whole and
// does not tell the modes apart.
TEST(SpecialPaintSettingsAsset, TheShippedSettingsNameTheGroupAndEveryModesKeyword) {
    const auto settings = PlyfoldSpecialPaintModeSettingsCollection::Load();
    EXPECT_EQ(settings->specialPaintGroup, 999);
    for (auto mode : {PlyfoldSpecialPaintMode::TransitionSimple, PlyfoldSpecialPaintMode::TransitionHorizontal,
                      PlyfoldSpecialPaintMode::TransitionVertical, PlyfoldSpecialPaintMode::TransitionDistance,
                      PlyfoldSpecialPaintMode::TransitionClockwise, PlyfoldSpecialPaintMode::Rainbow}) {
        const PlyfoldSpecialPaintModeSettings* entry = settings->specialPaintModeSettingDict.find(mode);
        // Has to be an assertion that stops the test, as the entry is dereferenced next; the mode
        // is printed as a number to show which one is absent.
        ASSERT_NE(entry, nullptr) << static_cast<int>(mode);
        EXPECT_EQ(entry->keywords, std::vector<std::string>{"_SPECIAL_PAINT"});
    }
}

TEST(SpecialPaintSettingsAsset, AMissingAssetGivesTheDefaults) {
    // A failed load still returns a usable object. The group is 999 in the shipped asset too, so
    // it is the empty dictionary that shows the defaults are in use.
    const auto settings = PlyfoldSpecialPaintModeSettingsCollection::Load("RenderSettings/noSuchSettings");
    EXPECT_EQ(settings->specialPaintGroup, 999);
    EXPECT_EQ(settings->specialPaintModeSettingDict.size(), 0u);
}

}  // namespace
