/*
 * Checks how a canvas turns its tree of graphics into vertices, batches and draw items, and how
 * scalers, groups, masks and nested canvases change that result. The scaler tests call
 * ComputeScale on a plain CanvasScaler and need no scene. The fixture tests place rectangles,
 * change a property, call Canvas::ForceUpdateCanvases and then read the canvas back. The update
 * has to come before such a read, because it is the step that gathers the graphics and rebuilds
 * the batches. Group interaction and the draw order are also read straight after a change, with no
 * update in between.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiMesh.h"

#include <cmath>

using namespace engine;
using ui_testing::UiTest;

namespace {

// Adds a shortcut for placing sprites to the shared UI fixture. The fixture's screen is 1000 x
// 2000 pixels, so without a scaler one canvas unit is one pixel and the coordinates in these tests
// can be read as screen positions.
class CanvasTest : public UiTest {
protected:
    // The image is a 50 x 50 quad, so it reaches 25 units to each side of center. The center is
    // measured from the parent's lower-left corner: {100, 50} inside a 100 x 100 parent lies on
    // the middle of its right edge. With no parent given, the image ends up among the root
    // canvas's graphics.
    Image* AddImage(const std::string& name, glm::vec2 center, const std::shared_ptr<Sprite>& sprite,
                    GameObject* parent = nullptr) {
        auto* rt = MakeRect(name, center, {50, 50}, parent);
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->set_spriteAsset(sprite);
        return image;
    }
};

// The expected value is in screen pixels per reference unit, so 2 means that one canvas unit
// covers two pixels.
struct ScaleCase {
    glm::vec2 screen;
    float match;
    float expected;
};

TEST(CanvasScalerTest, ScalesToTheReferenceResolutionByWidthHeightOrBetween) {
    CanvasScaler scaler;
    scaler.referenceResolution = {1080, 1920};
    // Match 0 takes the width ratio and match 1 the height ratio. For 2160 x 1920 these are 2160 /
    // 1080 = 2 and 1920 / 1920 = 1; halfway between them is the geometric mean, sqrt(2 * 1), not
    // the average 1.5. A screen with no width has no usable ratio and gives 1.
    const ScaleCase cases[] = {
        {{1080, 1920}, 0, 1}, {{540, 960}, 0, 0.5f}, {{2160, 1920}, 0, 2}, {{2160, 1920}, 1, 1},
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)}, {{1080, 3840}, 7, 2} /* match clamped to 1 */, {{0, 1920}, 0, 1},
    };
    for (const ScaleCase& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ComputeScale(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
    // A zero reference would divide by zero, so the scale falls back to 1 here as well.
    scaler.referenceResolution = {0, 0};
    EXPECT_FLOAT_EQ(scaler.ComputeScale({1080, 1920}), 1);
}

// Expand keeps the whole reference inside any screen (the canvas is at least 1080 x 1920 units
// in portrait, landscape and 4:3 alike); Shrink lets the reference cover it. The match value is
// not read by either.
TEST(CanvasScalerTest, ExpandFitsTheReferenceInsideTheScreenAndShrinkCoversIt) {
    CanvasScaler scaler;
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 0.5f;
    // The canvas member is the size in units that the screen has after dividing it by the scale.
    struct ModeCase {
        CanvasScaler::ScreenMatchMode mode;
        glm::vec2 screen;
        glm::vec2 canvas;
    };
    using Mode = CanvasScaler::ScreenMatchMode;
    // Expand takes the smaller of the two ratios and Shrink the larger. For 1280 x 720 the ratios
    // are 1280 / 1080 = 1.185 and 720 / 1920 = 0.375: Expand divides by 0.375 and gets 3413.33 x
    // 1920, Shrink divides by 1.185 and gets 1080 x 607.5.
    const ModeCase cases[] = {
        {Mode::Expand, {540, 960}, {1080, 1920}},     {Mode::Expand, {1280, 720}, {3413.33f, 1920}},
        {Mode::Expand, {1024, 768}, {2560, 1920}},    {Mode::Expand, {1080, 2400}, {1080, 2400}},
        {Mode::Shrink, {1280, 720}, {1080, 607.5f}},  {Mode::Shrink, {1080, 2400}, {864, 1920}},
    };
    for (const ModeCase& c : cases) {
        scaler.screenMatchMode = c.mode;
        const float scale = scaler.ComputeScale(c.screen);
        EXPECT_NEAR(c.screen.x / scale, c.canvas.x, 0.05f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(c.screen.y / scale, c.canvas.y, 0.05f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(CanvasTest, ARootCanvasCoversTheScreenInReferenceUnits) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    // The 1000 x 2000 screen is twice this reference on both axes, so the scale is 2 whichever
    // axis the scaler matches.
    scaler->referenceResolution = {500, 1000};
    Canvas::ForceUpdateCanvases();
    auto* rt = canvasObject->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(rt->rect().size(), glm::vec2(500, 1000));
    // World space is the screen's pixels: the upper-right corner is at the screen's.
    std::array<glm::vec3, 4> corners;
    rt->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 1000, 1e-3f);
    EXPECT_NEAR(corners[2].y, 2000, 1e-3f);
}

TEST_F(CanvasTest, GraphicsOfOneTextureDrawInOneBatchAndOtherTexturesSplitIt) {
    auto a = MakeSprite("a", 8, 8), b = MakeSprite("b", 8, 8);
    for (int i = 0; i < 10; ++i) AddImage("a" + std::to_string(i), {30.0f + i * 60, 100}, a);
    Canvas::ForceUpdateCanvases();
    // A fatal check, because the lines below index the first batch and must not run when there is
    // none.
    ASSERT_EQ(canvas->batches().size(), 1u);
    // Each simple image is a quad of 4 vertices and 6 indices, so ten of them give 40 and 60.
    EXPECT_EQ(canvas->batches()[0].vertexCount, 40u);
    EXPECT_EQ(canvas->batches()[0].indexCount, 60u);
    EXPECT_EQ(canvas->batches()[0].texture, a->texture());

    AddImage("b", {30, 300}, b);
    AddImage("a-again", {90, 300}, a);
    Canvas::ForceUpdateCanvases();
    // Drawing order is kept: a..a, b, a cannot join the first batch.
    ASSERT_EQ(canvas->batches().size(), 3u);
    EXPECT_EQ(canvas->batches()[1].texture, b->texture());

    DrawList list;
    CameraView view;
    view.overlay = true;
    // The list has to be reset for an overlay view before DrawAll fills it. Each batch becomes one
    // item, and the twelve quads bring 12 * 4 = 48 vertices.
    list.Reset(view, nullptr);
    Canvas::DrawAll(list);
    EXPECT_EQ(list.items().size(), 3u);
    EXPECT_EQ(list.dynamicVertices().size(), 48u);
}

TEST_F(CanvasTest, OnlyChangedGraphicsAreMadeAgain) {
    auto s = MakeSprite("s", 8, 8);
    std::vector<Image*> images;
    for (int i = 0; i < 20; ++i) images.push_back(AddImage("i" + std::to_string(i), {30.0f + i * 40, 100}, s));
    Canvas::ForceUpdateCanvases();
    // The first update builds the geometry of all twenty images, which is the baseline for the
    // counts below.
    EXPECT_EQ(canvas->lastRebuildGraphics(), 20);

    Canvas::ForceUpdateCanvases();
    // With nothing changed since the last update, even the batching step is skipped.
    EXPECT_FALSE(canvas->lastRebuildBatched());

    images[3]->set_color(Color{1, 0, 0, 1});
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(canvas->lastRebuildBatched());
    EXPECT_EQ(canvas->lastRebuildGraphics(), 1);
    // Once for the first build and once for the colour. Its neighbour stays at 1, which shows that
    // the rebuild did not spread to the rest of the batch.
    EXPECT_EQ(images[3]->rebuildCount(), 2);
    EXPECT_EQ(images[4]->rebuildCount(), 1);
    // Vertices lie in drawing order, four to an image, so image 3 starts at index 3 * 4 = 12.
    EXPECT_EQ(canvas->vertices()[12].color, UiMesh::PackColor(Color{1, 0, 0, 1}));

    // A move re-batches without making any geometry again.
    images[5]->rectTransform()->set_anchoredPosition({500, 500});
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(canvas->lastRebuildBatched());
    EXPECT_EQ(canvas->lastRebuildGraphics(), 0);
    // Image 5 starts at vertex 20 with its lower-left corner: 500 less half of the width of 50 is
    // 475.
    EXPECT_NEAR(canvas->vertices()[20].position.x, 475, 1e-3f);
}

TEST_F(CanvasTest, ANestedCanvasSwitchedOffHidesWhatItHoldsUntilSwitchedOnAgain) {
    auto s = MakeSprite("s", 8, 8);
    AddImage("always", {100, 100}, s);
    auto* page = MakeRect("page", {500, 500}, {400, 400});
    auto* pageCanvas = page->gameObject()->AddComponent<Canvas>();
    AddImage("on-page", {100, 100}, s, page->gameObject());
    // The page's own image sits on the same object as the nested canvas, so switching that canvas
    // off has to hide it along with the child image. The root's count then drops from 3 to 1.
    page->gameObject()->AddComponent<Image>()->set_spriteAsset(s);
    Canvas::ForceUpdateCanvases();
    // The nested canvas does not override sorting, so its two graphics are listed with the root's
    // own one.
    EXPECT_EQ(canvas->graphics().size(), 3u);
    // A hidden page's graphics are neither drawn nor hit.
    pageCanvas->set_enabled(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->graphics().size(), 1u);
    pageCanvas->set_enabled(true);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->graphics().size(), 3u);
}

TEST_F(CanvasTest, CanvasGroupsFadeTheirSubtreeAndMultiplyUnlessTheyIgnoreTheirParents) {
    auto s = MakeSprite("s", 8, 8);
    auto* outer = MakeRect("outer", {500, 500}, {400, 400});
    auto* inner = MakeRect("inner", {200, 200}, {200, 200}, outer->gameObject());
    AddImage("img", {100, 100}, s, inner->gameObject());
    auto* g1 = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* g2 = inner->gameObject()->AddComponent<CanvasGroup>();
    g1->set_alpha(0.5f);
    g2->set_alpha(0.5f);
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(canvas->vertices().size(), 4u);
    // Alpha is the top byte of the packed colour. 0.5 * 0.5 gives 63.75, which is rounded to 64.
    EXPECT_EQ(canvas->vertices()[0].color >> 24, 64u);  // 255 * 0.25
    g2->set_ignoreParentGroups(true);
    Canvas::ForceUpdateCanvases();
    // The inner group now counts alone: 255 * 0.5 = 127.5, rounded to 128.
    EXPECT_EQ(canvas->vertices()[0].color >> 24, 128u);
    g2->set_alpha(0);
    Canvas::ForceUpdateCanvases();
    // Fully transparent graphics are left out of the batches instead of being drawn with alpha 0.
    EXPECT_TRUE(canvas->batches().empty());
    g2->set_alpha(std::nanf(""));  // a broken tween value hides instead of poisoning the colours
    EXPECT_EQ(g2->alpha(), 0.0f);
}

// The answer must follow each change to a group or to the hierarchy at once, since no canvas
// update runs between the steps. An object with no group above it is interactable.
TEST_F(CanvasTest, AGroupSwitchesInteractionForItsSubtreeFromWhenItComesUntilItGoes) {
    auto* outer = MakeRect("outer", {500, 500}, {400, 400});
    auto* inner = MakeRect("inner", {200, 200}, {200, 200}, outer->gameObject());
    auto* leaf = MakeRect("leaf", {100, 100}, {50, 50}, inner->gameObject());
    GameObject* target = leaf->gameObject();
    EXPECT_TRUE(CanvasGroup::IsInteractable(target));

    auto* off = outer->gameObject()->AddComponent<CanvasGroup>();
    off->set_interactable(false);
    EXPECT_FALSE(CanvasGroup::IsInteractable(target));
    // A group nearer the leaf that ignores its parents decides alone.
    auto* own = inner->gameObject()->AddComponent<CanvasGroup>();
    own->set_ignoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::IsInteractable(target));
    // A disabled group no longer shields its subtree, so the outer group decides again. Destroying
    // it afterwards must leave the same answer.
    own->set_enabled(false);
    EXPECT_FALSE(CanvasGroup::IsInteractable(target));
    engine::DestroyImmediate(own);
    EXPECT_FALSE(CanvasGroup::IsInteractable(target));

    // Moved out from under the group, then the group gone.
    target->transform().SetParent(&canvasObject->transform());
    EXPECT_TRUE(CanvasGroup::IsInteractable(target));
    // Back under inner, whose own group is gone by now, the leaf is governed by the outer group
    // again.
    target->transform().SetParent(&inner->transform());
    EXPECT_FALSE(CanvasGroup::IsInteractable(target));
    engine::DestroyImmediate(off);
    EXPECT_TRUE(CanvasGroup::IsInteractable(target));
}

TEST_F(CanvasTest, RectMasksClipAndCullWithCullStateEvents) {
    auto s = MakeSprite("s", 8, 8);
    auto* mask = MakeRect("mask", {500, 500}, {100, 100});
    mask->gameObject()->AddComponent<RectMask>();
    // The mask spans 450..550; an image centred on its right edge is cut in half.
    Image* half = AddImage("half", {100, 50}, s, mask->gameObject());
    // This one is centred at 450 + 400 = 850, well outside the mask, and should be culled as a
    // whole.
    Image* outside = AddImage("outside", {400, 50}, s, mask->gameObject());
    std::vector<bool> told;
    // The listener is added before the first update, so that it hears the first change to culled
    // too.
    outside->onCullStateChanged.Add([&](bool culled) { told.push_back(culled); });
    Canvas::ForceUpdateCanvases();
    // The half image spans 525..575 and is cut at 550. Its texture coordinates have to be cut in
    // the same proportion, so the largest u is 0.5; at 1 the whole sprite would be squeezed into
    // the visible half.
    float maxX = 0, maxU = 0;
    for (const auto& v : canvas->vertices()) {
        maxX = std::max(maxX, v.position.x);
        maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_NEAR(maxX, 550, 1e-3f);
    EXPECT_NEAR(maxU, 0.5f, 1e-3f);
    EXPECT_FALSE(half->culled());
    EXPECT_TRUE(outside->culled());
    // Now centred at (500, 500), fully inside the mask, so the second event reports false.
    outside->rectTransform()->set_anchoredPosition({50, 50});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(CanvasTest, ANestedCanvasThatOverridesSortingDrawsOnItsOwnOrder) {
    auto s = MakeSprite("s", 8, 8);
    AddImage("under", {100, 100}, s);
    auto* popup = MakeRect("popup", {500, 500}, {200, 200});
    auto* nested = popup->gameObject()->AddComponent<Canvas>();
    AddImage("in-popup", {100, 100}, s, popup->gameObject());
    Canvas::ForceUpdateCanvases();
    // Without its own sorting it draws with the root.
    EXPECT_EQ(canvas->vertices().size(), 8u);
    EXPECT_EQ(Canvas::DrawOrder().size(), 1u);

    // From here on the nested canvas builds its own vertices, so the root keeps just the 4 of its
    // own image.
    nested->set_overrideSorting(true);
    nested->set_sortingOrder(-5);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->vertices().size(), 4u);
    EXPECT_EQ(nested->vertices().size(), 4u);
    auto order = Canvas::DrawOrder();
    ASSERT_EQ(order.size(), 2u);
    // The order runs from back to front: at -5 the nested canvas comes before the root, at 5 after
    // it. The second check needs no update, as DrawOrder takes up the new value directly.
    EXPECT_EQ(order[0], nested);
    nested->set_sortingOrder(5);
    EXPECT_EQ(Canvas::DrawOrder()[1], nested);

    // Switching the root off hides the whole layer, the canvas that sorts on its own included
    // (a world HUD hidden for photo mode left its nested marker on screen).
    canvas->set_enabled(false);
    EXPECT_TRUE(Canvas::DrawOrder().empty());
    EXPECT_TRUE(nested->hiddenByAncestor());
    canvas->set_enabled(true);
    EXPECT_EQ(Canvas::DrawOrder().size(), 2u);
}

TEST_F(CanvasTest, ACameraCanvasDrawsOnThePlaneInFrontOfItsCameraNotInTheOverlay) {
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    AddImage("img", {500, 1000}, MakeSprite("s", 8, 8));
    canvas->set_renderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->set_worldCamera(camera);
    canvas->set_planeDistance(10);
    auto* renderer = canvasObject->GetComponent<CanvasRenderer>();
    // The test adds no CanvasRenderer itself, so a missing one has to stop it here before the
    // pointer is used.
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->enabled());
    // The screen's centre lies on the camera's axis, 10 units ahead.
    glm::vec3 centre = glm::vec3(CanvasRenderer::PlaneMatrix(*camera, 10) * glm::vec4(500, 1000, 0, 1));
    glm::vec3 expected = camera->transform().position() + camera->transform().forward() * 10.0f;
    EXPECT_NEAR(glm::length(centre - expected), 0, 1e-3f);

    DrawList list;
    CameraView view;
    // This is the same kind of view that receives overlay canvases in the batching test, so an
    // empty list means the camera canvas was left out.
    view.overlay = true;
    list.Reset(view, nullptr);
    Canvas::DrawAll(list);
    EXPECT_TRUE(list.items().empty());
    // The renderer belongs to the camera mode: going back to the overlay must disable it, or the
    // canvas would be drawn in both places.
    canvas->set_renderMode(Canvas::RenderMode::ScreenSpaceOverlay);
    EXPECT_FALSE(renderer->enabled());
}

}  // namespace
