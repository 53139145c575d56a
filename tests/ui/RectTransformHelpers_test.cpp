/*
 * Checks the helpers that store, blend and change the layout of a rectangle, and the components
 * that keep an element inside an area, point at a target or take over a picture's ratio. The tests
 * place rectangles with known positions and sizes, run one helper and compare the result within a
 * small tolerance. Where anchors or pivots change, the centre in world space is compared, because
 * local values may differ while the element stays in the same place.
 */
#include "engine/ui/UiFixture.h"

#include "engine/ui/Image.h"
#include "ui/PerserveAspectRatioFitter.h"
#include "ui/RectAnchorData.h"
#include "ui/RectTransformExtensions.h"
#include "ui/RectTransformLerp.h"
#include "ui/UIKeepInScreen.h"
#include "ui/UIPointToTarget.h"

#include <gtest/gtest.h>

using namespace plyfold;

namespace {

class RectHelpersTest : public ui_testing::UiTest {
protected:
    static void ExpectNear(glm::vec2 a, glm::vec2 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
        EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    }
    // The centre comes from the world rectangle, so it can be compared across changes of pivot and
    // anchors.
    static glm::vec2 WorldCenter(engine::RectTransform* r) {
        engine::Rect w = r->worldRect();
        return {w.x + w.width / 2, w.y + w.height / 2};
    }
};

TEST_F(RectHelpersTest, SnapshotRestoresTheLayoutWhateverHappenedInBetween) {
    auto* parent = MakeRect("parent", {500, 1000}, {400, 400});
    auto* r = MakeRect("r", {50, 60}, {120, 80}, parent->gameObject());
    // The uneven pivot is set before the snapshot and before the centre is read, so both describe
    // the same layout, and a restore that forgot the pivot would be noticed.
    r->set_pivot({0.2f, 0.7f});
    RectAnchorData snap(*r);
    glm::vec2 center = WorldCenter(r);

    // Anchors, pivot, position and size are all disturbed, so ApplyTo has to write back the whole
    // set and cannot rely on a value that happened to stay.
    r->set_anchorMin({0, 0});
    r->set_anchorMax({1, 1});
    r->set_offsetMin({5, 5});
    r->set_offsetMax({-5, -30});
    r->set_pivot({0.5f, 0.5f});

    snap.ApplyTo(*r);
    ExpectNear(r->anchorMin(), snap.anchorMin, "anchorMin");
    ExpectNear(r->anchorMax(), snap.anchorMax, "anchorMax");
    ExpectNear(r->pivot(), snap.pivot, "pivot");
    ExpectNear(r->anchoredPosition(), snap.anchoredPosition, "anchoredPosition");
    ExpectNear(r->sizeDelta(), {120, 80}, "size");
    ExpectNear(WorldCenter(r), center, "place");
}

TEST_F(RectHelpersTest, LerpClampsItsFraction) {
    RectAnchorData a, b;
    a.anchoredPosition = {0, 0};
    b.anchoredPosition = {10, 20};
    b.pivot = {1, 1};
    struct Case {
        float t;
        glm::vec2 expected;
    };
    // Fractions outside 0 to 1 stop at the nearer end: 1.5 gives {10, 20} and -1 gives {0, 0}. NaN
    // compares false with any number, so a plain range check can let it through; it has to end at
    // the start value.
    for (Case c : {Case{1.5f, {10, 20}}, Case{-1, {0, 0}}, Case{0.5f, {5, 10}},
                   Case{std::numeric_limits<float>::quiet_NaN(), {0, 0}}}) {
        RectAnchorData r = RectAnchorData::Lerp(a, b, c.t);
        ExpectNear(r.anchoredPosition, c.expected, "lerp");
    }

    auto* rect = MakeRect("r", {100, 100}, {50, 50});
    auto* lerp = rect->gameObject()->AddComponent<RectTransformLerp>();
    lerp->SetCurrentAsFrom();
    rect->set_anchoredPosition({300, 100});
    lerp->SetCurrentAsTo();
    lerp->Lerp(0.5f);
    ExpectNear(rect->anchoredPosition(), {200, 100}, "component lerp");
}

TEST_F(RectHelpersTest, SetAnchorKeepsSizeAndPlace) {
    auto* parent = MakeRect("parent", {500, 1000}, {600, 400});
    // The value 42 matches no preset and must leave size and place alone as well.
    for (AnchorPresets preset : {AnchorPresets::StretchAll, AnchorPresets::TopRight, AnchorPresets::HorStretchBottom,
                                 AnchorPresets::BottomStretch, static_cast<AnchorPresets>(42)}) {
        auto* r = MakeRect("r", {150, 120}, {200, 100}, parent->gameObject());
        glm::vec2 center = WorldCenter(r);
        RectTransformExtensions::SetAnchor(*r, preset);
        EXPECT_NEAR(r->rect().width, 200, 1e-3f) << static_cast<int>(preset);
        EXPECT_NEAR(r->rect().height, 100, 1e-3f) << static_cast<int>(preset);
        ExpectNear(WorldCenter(r), center, "place");
    }
    // The loop above would also pass if SetAnchor did nothing, so the anchors themselves are
    // checked here.
    auto* r = MakeRect("stretched", {150, 120}, {200, 100}, parent->gameObject());
    RectTransformExtensions::SetAnchor(*r, AnchorPresets::StretchAll);
    ExpectNear(r->anchorMin(), {0, 0}, "min");
    ExpectNear(r->anchorMax(), {1, 1}, "max");

    RectTransformExtensions::SetPivot(*r, PivotPresets::BottomRight);
    ExpectNear(r->pivot(), {1, 0}, "pivot");
    RectTransformExtensions::SetPivot(*r, static_cast<PivotPresets>(12));
    ExpectNear(r->pivot(), {1, 0}, "unknown pivot changes nothing");
}

TEST_F(RectHelpersTest, KeepInScreenPullsTheElementBackInsideAlongEnabledAxes) {
    auto* container = MakeRect("container", {500, 1000}, {400, 400});  // x 300..700
    auto* movable = MakeRect("movable", {700, 1000}, {100, 100});      // half over the right edge
    auto* keep = container->gameObject()->AddComponent<UIKeepInScreen>();
    keep->container = container;
    keep->movable = movable;
    // The element spans x 650 to 750 and the container ends at 700, so it is moved 50 to the left.
    keep->Correct();
    EXPECT_NEAR(movable->worldRect().xMax(), 700, 1e-3f);

    // The first correction moved the element, so it is put back over the edge before the X axis is
    // turned off.
    movable->set_anchoredPosition({700, 1000});
    keep->updateX = false;
    keep->Correct();
    EXPECT_NEAR(WorldCenter(movable).x, 700, 1e-3f);
}

TEST_F(RectHelpersTest, PointToTargetHidesAtExactlyItsShowDistance) {
    auto* self = MakeRect("self", {0, 0}, {10, 10});
    auto* target = MakeRect("target", {100, 0}, {10, 10});
    auto* arrow = MakeRect("arrow", {0, 0}, {10, 10});
    auto* content = MakeRect("content", {0, 0}, {10, 10})->gameObject();
    auto* point = self->gameObject()->AddComponent<UIPointToTarget>();
    point->contentGO = content;
    point->pointTarget = target;
    point->rotateTarget = arrow;
    // The target is exactly 100 away, and the content is shown only when the distance is greater
    // than showDistance; 50 further down is enough to show it.
    point->showDistance = 100;
    point->Point();
    EXPECT_FALSE(content->activeSelf());

    point->showDistance = 50;
    point->Point();
    EXPECT_TRUE(content->activeSelf());
    EXPECT_NEAR(arrow->transform().eulerAngles().z, 270, 1e-2f) << "an up arrow turned -90 points right";
}

TEST_F(RectHelpersTest, AspectFitterTakesTheRatioOfTheWholeTexture) {
    auto* r = MakeRect("picture", {100, 100}, {100, 100});
    // The object is inactive until the image has its sprite, so the fitter finds the texture when
    // it starts.
    r->gameObject()->SetActive(false);
    auto texture = std::make_shared<engine::Texture2D>("sheet", 512, 256, std::vector<uint8_t>(512 * 256 * 4, 255));
    auto* image = r->gameObject()->AddComponent<engine::Image>();
    // The cut of 10 x 40 has a ratio of 0.25 while the sheet of 512 x 256 has 2.0, so the expected
    // value shows which of them the fitter uses.
    image->set_spriteAsset(MakeSprite("cut", 10, 40, texture, {0, 0, 10, 40}));
    auto* fitter = r->gameObject()->AddComponent<PerserveAspectRatioFitter>();
    r->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 2.0f);
}

}  // namespace
