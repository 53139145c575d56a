// The sticker control's scale, rotation and mirror on the decal brushes of the sticker tool.
#include "support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "modes/AnimalCustomizationStickerControl.h"
#include "painting/PlyfoldPaintDecal.h"

using namespace plyfold;

namespace {

// The sticker's own angle and the rotation are added and reduced by whole turns: 20 + 350 = 370
// gives 10. A negative sum stays negative: 20 - 200 = -180 is not turned into 180, and two full
// turns back leave zero.
TEST(StickerAngles, RotationsKeepTheSignOfTheRemainder) {
    EXPECT_FLOAT_EQ(AnimalCustomizationStickerControl::StickerAngle(20.0f, 350.0f), 10.0f);
    EXPECT_FLOAT_EQ(AnimalCustomizationStickerControl::StickerAngle(20.0f, -200.0f), -180.0f);
    EXPECT_FLOAT_EQ(AnimalCustomizationStickerControl::StickerAngle(0.0f, -720.0f), -0.0f);
}

// Puts two decals on one tool. Just the first gets a size and angle here, because the control
// takes its defaults from that one.
class StickerControlTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tool = engine::GameObject::Create("StickerTool");
        first = tool->AddComponent<PlyfoldPaintDecal>();
        second = tool->AddComponent<PlyfoldPaintDecal>();
        first->radius = 0.05f;
        first->angle = 20.0f;
        control = engine::GameObject::Create("StickerControl")->AddComponent<AnimalCustomizationStickerControl>();
        control->Initialize(tool, 0.1f, 5.0f);
    }

    engine::GameObject* tool = nullptr;
    PlyfoldPaintDecal* first = nullptr;
    PlyfoldPaintDecal* second = nullptr;
    AnimalCustomizationStickerControl* control = nullptr;
};

TEST_F(StickerControlTest, ScaleAndRotationApplyToEveryDecalFromTheFirstOnesDefaults) {
    EXPECT_FLOAT_EQ(control->defaultSize, 0.05f);
    EXPECT_FLOAT_EQ(control->defaultAngle, 20.0f);
    // Against the defaults this gives 0.05 * 2 = 0.1 for the radius and 20 + 350 = 370, so 10, for
    // the angle.
    control->OnScale(2.0f);
    control->OnRotate(350.0f);
    // The second decal ends with the same numbers although its own start values were never set
    // here, so it does not scale from them.
    for (auto* decal : {first, second}) {
        EXPECT_FLOAT_EQ(decal->radius, 0.1f);
        EXPECT_FLOAT_EQ(decal->angle, 10.0f);
    }
    // Opening the tab again re-reads the first decal: scales then start from the new size.
    control->Initialize(tool, 0.1f, 5.0f);
    // 0.1 * 0.5 = 0.05. With the earlier default of 0.05 still in force the result would be 0.025.
    control->OnScale(0.5f);
    EXPECT_FLOAT_EQ(first->radius, 0.05f);
}

TEST_F(StickerControlTest, MirroringTwiceRestoresTheDecalsAndReportsFalse) {
    std::vector<bool> flips;
    auto sub = control->onFlip.Subscribe([&](bool m) { flips.push_back(m); });
    control->Mirror();
    // A mirrored decal has a negative horizontal scale; the second call turns the sign back.
    EXPECT_LT(first->scale.x, 0.0f);
    EXPECT_LT(second->scale.x, 0.0f);
    EXPECT_TRUE(control->IsMirror());
    control->Mirror();
    EXPECT_GT(first->scale.x, 0.0f);
    // Listeners hear the new state after each call, so the list shows both the values and their
    // order.
    EXPECT_EQ(flips, (std::vector<bool>{true, false}));
    sub.Dispose();
}

// Moves and re-enables the control twice. If the resting place were recorded again at each
// enabling, the position (10, 20) could leak into the final result; the first recorded place has
// to win.
TEST_F(StickerControlTest, ReEnablingPutsTheHandleBackWhereItFirstStood) {
    control->transform().set_localPosition({10.0f, 20.0f, 0.0f});
    control->gameObject()->SetActive(false);
    control->gameObject()->SetActive(true);
    control->transform().set_localPosition({300.0f, 400.0f, 0.0f});
    control->gameObject()->SetActive(false);
    control->gameObject()->SetActive(true);
    // The first enabling happened at creation, at the origin.
    EXPECT_EQ(control->transform().localPosition(), glm::vec3(0.0f));
}

}  // namespace
