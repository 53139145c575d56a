/*
 * Checks the mesh an Image builds for each of its types: simple, sliced, tiled and filled. Each
 * test sets a sprite and a type on the shared 200 x 100 image, then reads mesh() and compares
 * positions, texture coordinates, vertex counts or the covered area. Positions are relative to the
 * rectangle's centre, so the full size spans -100..100 by -50..50.
 */
#include "UiFixture.h"

#include "engine/ui/Image.h"

#include <cmath>

using namespace engine;
using ui_testing::UiTest;

namespace {

class ImageTest : public UiTest {
protected:
    Image* image = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        auto* rt = MakeRect("image", {500, 500}, {200, 100});
        image = rt->gameObject()->AddComponent<Image>();
    }
    // The area the triangles cover (filled shapes are checked by their area).
    static float Area(const UiMesh& m) {
        float a = 0;
        // Comparing i + 2 with the size avoids subtracting from an unsigned size, which would wrap
        // round for an empty mesh.
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            glm::vec2 p0(m.vertices[m.indices[i]].position), p1(m.vertices[m.indices[i + 1]].position),
                p2(m.vertices[m.indices[i + 2]].position);
            a += std::abs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) / 2;
        }
        return a;
    }
};

TEST_F(ImageTest, SimpleFillsTheRectangleWithTheSpritesRegion) {
    // A 16 x 8 sprite at pixel (16, 0) of a 32 x 32 texture: the top right of it.
    auto texture = std::make_shared<Texture2D>("atlas", 32, 32, std::vector<uint8_t>(32 * 32 * 4, 255));
    // The pixel region counts y from the top while v grows upwards: rows 0..8 of 32 become v
    // 0.75..1, and columns 16..32 become u 0.5..1.
    image->set_spriteAsset(MakeSprite("s", 16, 8, texture, {16, 0, 16, 8}));
    const UiMesh& m = image->mesh();
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.vertices[0].position, glm::vec3(-100, -50, 0));
    EXPECT_EQ(m.vertices[2].position, glm::vec3(100, 50, 0));
    EXPECT_FLOAT_EQ(m.vertices[0].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(m.vertices[0].uv.y, 0.75f);
    EXPECT_FLOAT_EQ(m.vertices[2].uv.x, 1.0f);
    EXPECT_FLOAT_EQ(m.vertices[2].uv.y, 1.0f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    image->set_spriteAsset(MakeSprite("square", 10, 10));
    // A square fits 100 x 100 into 200 x 100 and is centred, leaving 50 units free on each side.
    image->set_preserveAspect(true);
    const UiMesh& m = image->mesh();
    EXPECT_EQ(m.vertices[0].position, glm::vec3(-50, -50, 0));
    EXPECT_EQ(m.vertices[2].position, glm::vec3(50, 50, 0));
}

struct SliceCase {
    glm::vec2 size;
    std::vector<float> xs;  // the column edges of the nine-patch
};

TEST_F(ImageTest, SlicedKeepsItsBordersAndShrinksThemInASmallRectangle) {
    auto sprite = MakeSprite("frame", 32, 32);
    sprite->set_border({8, 8, 8, 8});
    image->set_spriteAsset(sprite);
    image->set_type(Image::Type::Sliced);
    // At full width the borders keep their 8 units: -100 + 8 = -92 and 100 - 8 = 92.
    const SliceCase cases[] = {
        {{200, 100}, {-100, -92, 92, 100}},
        {{8, 100}, {-4, 0, 4}},  // borders 16 wide in 8: halved, no middle column
    };
    for (const SliceCase& c : cases) {
        image->rectTransform()->set_sizeDelta(c.size);
        const UiMesh& m = image->mesh();
        // Neighbouring patches repeat the same x, and the patches do not come column by column, so
        // the distinct values are gathered and then sorted before comparing.
        std::vector<float> xs;
        for (const auto& v : m.vertices)
            if (std::find(xs.begin(), xs.end(), v.position.x) == xs.end()) xs.push_back(v.position.x);
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, c.xs) << c.size.x;
    }
    // The last case left the image too narrow for a middle column. At full size all nine patches
    // are back, 9 * 4 = 36 vertices.
    image->rectTransform()->set_sizeDelta({200, 100});
    EXPECT_EQ(image->mesh().vertices.size(), 36u);
    // Border texels stay at the texture's border.
    EXPECT_FLOAT_EQ(image->mesh().vertices[2].uv.x, 0.25f);
    image->set_fillCenter(false);
    // Without the centre, eight patches of 4 vertices remain.
    EXPECT_EQ(image->mesh().vertices.size(), 32u);
}

TEST_F(ImageTest, TiledRepeatsAtTheSpriteSizeAndCapsHugeCounts) {
    image->set_spriteAsset(MakeSprite("tile", 64, 64));
    image->set_type(Image::Type::Tiled);
    // 200 x 100 in 64-unit tiles: 4 x 2 tiles, the last ones cut.
    EXPECT_EQ(image->mesh().vertices.size(), 8u * 4u);
    image->set_spriteAsset(MakeSprite("dot", 1, 1));
    // One-unit tiles would need 4000 * 4000 = 16 million quads here. The check sets an upper bound
    // on the quads (6 indices each) instead of an exact count.
    image->rectTransform()->set_sizeDelta({4000, 4000});
    EXPECT_LE(image->mesh().indices.size() / 6, 4096u + 200u);
}

struct FillCase {
    Image::FillMethod method;
    int origin;
    float amount;
    float expectedArea;  // of 200 x 100 = 20000
};

TEST_F(ImageTest, FilledCoversTheFillAmountOfTheRectangle) {
    image->set_spriteAsset(MakeSprite("bar", 8, 8));
    image->set_type(Image::Type::Filled);
    // The area must be the amount times 20000, whatever the origin: 0.25 gives 5000 and 0.5 gives
    // 10000. Amount 0 must leave nothing to draw.
    const FillCase cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, 10000},  {Image::FillMethod::Vertical, 1, 0.25f, 5000},
        {Image::FillMethod::Radial360, 0, 0.25f, 5000},   {Image::FillMethod::Radial360, 2, 0.5f, 10000},
        {Image::FillMethod::Radial360, 1, 1.0f, 20000},   {Image::FillMethod::Radial180, 0, 0.5f, 10000},
        {Image::FillMethod::Radial90, 0, 1.0f, 20000},    {Image::FillMethod::Radial360, 0, 0.0f, 0},
    };
    for (const FillCase& c : cases) {
        image->set_fillMethod(c.method);
        image->set_fillOrigin(c.origin);
        image->set_fillAmount(c.amount);
        EXPECT_NEAR(Area(image->mesh()), c.expectedArea, 1.0f)
            << Enum::GetName(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
    image->set_fillMethod(Image::FillMethod::Horizontal);
    image->set_fillOrigin(0);
    image->set_fillAmount(0.5f);
    const UiMesh& m = image->mesh();
    // Half of the width ends at -100 + 0.5 * 200 = 0. The texture is cut at u = 0.5 along with it,
    // so the sprite is revealed and not squeezed.
    EXPECT_FLOAT_EQ(m.vertices[2].position.x, 0);
    EXPECT_FLOAT_EQ(m.vertices[2].uv.x, 0.5f);
    // NaN is stored as 0, and values above the range are clamped to 1.
    image->set_fillAmount(std::nanf(""));
    EXPECT_EQ(image->fillAmount(), 0.0f);
    image->set_fillAmount(3);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

}  // namespace
