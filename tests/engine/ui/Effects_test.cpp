/*
 * Checks components that change or supply the geometry and texture of a graphic: gradients,
 * polylines, raw images and the sprite swap of a button. Most tests read mesh() straight from the
 * graphic, which reflects the latest settings without a canvas update. The raw image test goes
 * through Canvas::ForceUpdateCanvases instead, because it looks at the batch that the canvas
 * makes.
 */
#include "UiFixture.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiMesh.h"

using namespace engine;
using ui_testing::UiTest;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class EffectsTest : public UiTest {};

TEST_F(EffectsTest, AGradientColoursTheGraphicFromTopToBottom) {
    auto* rt = MakeRect("bar", {500, 500}, {100, 100});
    auto* image = rt->gameObject()->AddComponent<Image>();
    auto* gradient = rt->gameObject()->AddComponent<GradientEffect>();
    gradient->from = Color{1, 0, 0, 1};
    gradient->to = Color{0, 0, 1, 1};
    // The two colours are plain fields that tell nobody when they are written, so the graphic has
    // to be marked for rebuilding by hand.
    gradient->SetDirty();
    const UiMesh& m = image->mesh();
    // Vertex 0 is the lower left (the bottom: `to`), vertex 1 the upper left (the top: `from`).
    EXPECT_EQ(m.vertices[0].color, UiMesh::PackColor(Color{0, 0, 1, 1}));
    EXPECT_EQ(m.vertices[1].color, UiMesh::PackColor(Color{1, 0, 0, 1}));
    gradient->set_enabled(false);
    // With the effect off, the mesh is made again with the image's own opaque white.
    EXPECT_EQ(image->mesh().vertices[1].color, 0xFFFFFFFFu);
}

TEST_F(EffectsTest, APolylineIsAStripOfItsThicknessAndSkipsBrokenPoints) {
    auto* line = MakeRect("line", {500, 500}, {200, 200})->gameObject()->AddComponent<Polyline>();
    line->set_thickness(4);
    // The repeated point would give a segment with no direction and the NaN would spread into the
    // vertices, so both are dropped. What remains is (0, 0), (50, 0), (50, 50): two segments of 6
    // indices each.
    line->set_points({{0, 0}, {50, 0}, {50, 0}, {std::nanf(""), 1}, {50, 50}});
    const UiMesh& m = line->mesh();
    ASSERT_EQ(m.vertices.size(), 6u);  // three points, two sides each
    EXPECT_EQ(m.indices.size(), 12u);
    // The first segment runs along x, so its two sides lie half the thickness above and below the
    // line: 4 / 2 = 2.
    EXPECT_NEAR(m.vertices[0].position.y, 2, 1e-4f);
    EXPECT_NEAR(m.vertices[1].position.y, -2, 1e-4f);
    // A single point makes no segment, so the mesh is empty.
    line->set_points({{0, 0}});
    EXPECT_TRUE(line->mesh().empty());
}

TEST_F(EffectsTest, ARawImageShowsItsTextureThroughItsUvRect) {
    auto* raw = MakeRect("photo", {500, 500}, {100, 100})->gameObject()->AddComponent<RawImage>();
    auto target = std::make_shared<RenderTexture>(64, 64);
    raw->set_texture(target);
    // The rectangle starts at u = 0.5, which is therefore the coordinate of the lower-left vertex
    // instead of 0.
    raw->set_uvRect({0.5f, 0, 0.5f, 1});
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(canvas->batches().size(), 1u);
    EXPECT_EQ(canvas->batches()[0].texture, target);
    EXPECT_FLOAT_EQ(canvas->vertices()[0].uv.x, 0.5f);
}

TEST_F(EffectsTest, SpriteSwapShowsTheStatesSpriteAndRestoresTheNormalOne) {
    auto* rt = MakeRect("button", {500, 500}, {100, 100});
    auto* image = rt->gameObject()->AddComponent<Image>();
    auto normal = MakeSprite("normal", 8, 8), disabled = MakeSprite("disabled", 8, 8);
    image->set_spriteAsset(normal);
    auto* button = rt->gameObject()->AddComponent<Button>();
    // The transition and the disabled sprite are set before the state changes, since the swap
    // happens inside set_interactable; no frame is run before the checks.
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState.disabledSprite = disabled;
    button->set_interactable(false);
    EXPECT_EQ(image->spriteAsset(), disabled);
    button->set_interactable(true);
    EXPECT_EQ(image->spriteAsset(), normal);
}

}  // namespace
