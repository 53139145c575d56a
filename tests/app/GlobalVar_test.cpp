/*
 * Checks the layer numbers and masks that the game derives from the engine's layer table, and the
 * fixed names of the ad placements. Layers are looked up by name at each read, so renaming a table
 * entry changes the masks at once. The tests rely on that and restore the table afterwards.
 */
#include "app/GlobalVar.h"

#include "engine/scene/LayerMask.h"

#include <gtest/gtest.h>

using plyfold::GlobalVar;

namespace {

class GlobalVarTest : public ::testing::Test {
protected:
    // The layer table is shared by all tests in the process, so renamed layers have to be put back
    // even after a failed check.
    void TearDown() override { engine::LayerMask::ResetToProjectLayers(); }
};

}  // namespace

TEST_F(GlobalVarTest, GroundMaskIsTheBitOfItsLayerAndOnlyThatLayerIsGround) {
    ASSERT_EQ(GlobalVar::Layers::GroundLayer(), 8);
    // Layer 8 as a mask is 1 shifted left by 8, which is 256.
    EXPECT_EQ(GlobalVar::LayerMasks::GroundLayerMasks(), 256);
    // IsGround takes a layer number, not a mask, so all 32 numbers can be tried one by one.
    for (int layer = 0; layer < 32; ++layer) EXPECT_EQ(GlobalVar::LayerMasks::IsGround(layer), layer == 8) << layer;
}

TEST_F(GlobalVarTest, OnlyTheFiveSelectableLayersAreSelectable) {
    using L = GlobalVar::Layers;
    for (int layer : {L::FacilityLayer(), L::AnimalLayer(), L::DecoLayer(), L::PowerupLayer(), L::DoodadLayer()})
        EXPECT_TRUE(GlobalVar::LayerMasks::IsSelectable(layer)) << layer;
    for (int layer : {L::GroundLayer(), L::PaintableLayer(), L::UILayer(), L::SeaLayer(), 0})
        EXPECT_FALSE(GlobalVar::LayerMasks::IsSelectable(layer)) << layer;
    // Counting bits catches what the loops cannot: two names sharing one layer, or an extra layer
    // in the mask.
    EXPECT_EQ(__builtin_popcount(static_cast<unsigned>(GlobalVar::LayerMasks::SelectableLayerMask())), 5);
}

TEST_F(GlobalVarTest, LayersAreReadFromTheTableAtEveryReadAndAMissingOneTakesBit31) {
    // "Ground2" is a near miss: once layer 8 loses its name, the lookup must match whole names and
    // report -1 instead of taking layer 20.
    engine::LayerMask::SetLayerName(20, "Ground2");
    engine::LayerMask::SetLayerName(8, "");
    EXPECT_EQ(GlobalVar::Layers::GroundLayer(), -1);
    EXPECT_EQ(GlobalVar::LayerMasks::GroundLayerMasks(), GlobalVar::LayerMasks::MaskOf(GlobalVar::Layers::NotRenderingLayer));
    // Compared as unsigned because bit 31 is the sign bit and makes the int mask negative.
    EXPECT_EQ(static_cast<unsigned>(GlobalVar::LayerMasks::GroundLayerMasks()), 0x80000000u);
    EXPECT_TRUE(GlobalVar::LayerMasks::IsGround(31));
    // The same getter now gives 20, which a number remembered from the first read would not.
    engine::LayerMask::SetLayerName(20, "Ground");
    EXPECT_EQ(GlobalVar::Layers::GroundLayer(), 20);
    EXPECT_EQ(GlobalVar::Layers::SeaLayer(), engine::LayerMask::NameToLayer("Water"));
}

TEST_F(GlobalVarTest, AdvertPlacementNames) {
    using A = GlobalVar::AdPlacementId;
    // The names are compared exactly, including case: most begin with a small letter, but the last
    // three with a capital.
    const std::pair<const std::string&, const char*> table[] = {
        {A::Test, "test"},
        {A::Offline, "offline"},
        {A::ExplorationBonus, "explorationBonus"},
        {A::ExplorationSpeedUp, "explorationSpeedUp"},
        {A::FreeGacha, "freeGacha"},
        {A::PaperCraneBonus, "paperCraneBonus"},
        {A::SeaMonsterBonus, "seaMonsterBonus"},
        {A::FreeGems, "freeGems"},
        {A::ScratchTicketSlot, "scratchTicketSlot"},
        {A::ScratchTicketNew, "scratchTicketNew"},
        {A::CoinToken, "CoinToken"},
        {A::PlyfoldToken, "PlyfoldToken"},
        {A::RefreshEvent, "RefreshEvent"},
    };
    for (auto& [value, expected] : table) EXPECT_EQ(value, expected);
}
