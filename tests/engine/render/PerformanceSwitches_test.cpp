/*
 * Checks two switches by counting recorded draws: instancing on a material, and a camera's detour
 * through a texture. Both are turned one way and back within a single scene, so a state that
 * sticks after the switch shows up.
 */
#include "RenderTestScene.h"

using engine::DrawCommand;

namespace {
class PerformanceSwitchesTest : public render_test::NullRenderTest {};
}  // namespace

TEST_F(PerformanceSwitchesTest, AMaterialWithInstancingOffDrawsEachRepeatedMeshOnItsOwn) {
    MakeCamera();
    auto mat = MakeMaterial();
    for (int i = 0; i < 4; ++i) MakeCube({static_cast<float>(i) - 1.5f, 0, 6}, mat);
    struct Case {
        bool instancing;
        size_t draws;
        // Zero marks a plain draw, as opposed to an instanced draw of one.
        uint32_t instances;  // of the first draw
    };
    for (const Case& c : {Case{true, 1, 4}, Case{false, 4, 0}, Case{true, 1, 4}}) {
        SCOPED_TRACE(c.instancing);
        mat->set_enableInstancing(c.instancing);
        Render();
        auto draws = ScreenDraws();
        ASSERT_EQ(draws.size(), c.draws);
        EXPECT_EQ(draws[0].instanceCount, c.instances);
    }
    mat->set_enableInstancing(false);
    EXPECT_FALSE(engine::Material(*mat).enableInstancing()) << "a renderer's own copy keeps the switch";
}

TEST_F(PerformanceSwitchesTest, ACameraForcedIntoATextureDrawsThereAndTheTextureIsCopiedToTheScreen) {
    engine::Camera* cam = MakeCamera();
    MakeCube({0, 0, 6}, MakeMaterial());
    for (bool forced : {false, true, false}) {
        SCOPED_TRACE(forced);
        cam->set_forceIntoRenderTexture(forced);
        Render();
        size_t toTexture = 0, toScreen = 0;
        // Draws with a target went into a texture, those without went to the screen. Forced, the
        // cube counts for the texture and the copy for the screen.
        for (const auto& d : drawn) (d.target ? toTexture : toScreen) += 1;
        EXPECT_EQ(toTexture, forced ? 1u : 0u);  // the cube
        EXPECT_EQ(toScreen, 1u);                 // the cube, or the copy of the texture
    }
}
