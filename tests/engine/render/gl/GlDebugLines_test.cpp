#include "GlRenderTest.h"

#include "engine/render/DebugLines.h"

using namespace engine;
using render_test::GlRenderTest;
using render_test::ToString;

namespace {
class GlDebugLinesTest : public GlRenderTest {};
}  // namespace

TEST_F(GlDebugLinesTest, ALineShowsInItsColourOverTheSceneWhereNothingStandsInFront) {
    Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0}, Color{0, 0, 1, 1});
    // A grey wall behind the line's left half and one in front of its right half.
    auto wall = Primitives::Cube();
    MakeObject(wall, {-1.2f, 0, 2}, MakeMaterial("Engine/Unlit", Color{0.5f, 0.5f, 0.5f, 1}));
    auto* front = MakeObject(wall, {1.2f, 0, -2}, MakeMaterial("Engine/Unlit", Color{0.5f, 0.5f, 0.5f, 1}));
    front->transform().set_localScale({1, 1, 0.1f});
    DebugLines::Instance().Add({-3, 0, 0}, {3, 0, 0}, Color{1, 0, 0, 1}, 5.0);
    Frame();
    auto px = Screen();
    struct Case {
        glm::vec3 world;
        glm::ivec4 want;
    };
    const Case cases[] = {{{-1.2f, 0, 0}, {255, 0, 0, 255}},   // in front of the far wall
                          {{-2.6f, 0, 0}, {255, 0, 0, 255}},   // over the background
                          {{1.2f, 0, 0}, {128, 128, 128, 255}},  // hidden by the near wall
                          {{-1.2f, 0.3f, 0}, {128, 128, 128, 255}}};  // off the line: the wall
    // A one-pixel line lands on one of the rows next to its exact height: look at three.
    for (const Case& c : cases) {
        glm::vec3 s = cam->WorldToScreenPoint(c.world);
        bool red = false;
        for (float dy : {-1.0f, 0.0f, 1.0f})
            red |= Near(ScreenAt(px, glm::vec2(s) + glm::vec2(0, dy)), {255, 0, 0, 255}, 40);
        bool wantRed = c.want.y == 0;
        EXPECT_EQ(red, wantRed) << c.world.x << "," << c.world.y << ": " << ToString(ScreenAt(px, glm::vec2(s)));
    }
}
