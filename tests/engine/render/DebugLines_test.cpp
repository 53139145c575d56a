/*
 * Checks how long debug line segments live, which cameras draw them and in how many draw calls.
 * Segments go into the one DebugLines instance, directly or through Gizmos; a frame then turns
 * them into line meshes, and the tests read these back from the recorded draws. Lifetimes run on
 * the scaled game clock, so the tests step frames and compare what is left. The last test checks
 * that the shared instance is emptied when an engine ends.
 */
#include "RenderTestScene.h"

#include "engine/core/Time.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

#include <cmath>
#include <limits>

using engine::DebugLines;
using engine::DrawCommand;
using engine::MeshTopology;

namespace {

class DebugLinesTest : public render_test::NullRenderTest {
protected:
    // Empties the record first, so that the helpers below see the draws of this one frame and not
    // those of earlier ones.
    void Render(double seconds = 1.0 / 60.0) {
        drawn.clear();
        Frame(seconds);
    }
    // The segments the screen's cameras drew in the last frame, as pairs of end points.
    std::vector<std::pair<glm::vec3, glm::vec3>> DrawnSegments() const {
        std::vector<std::pair<glm::vec3, glm::vec3>> out;
        for (const DrawCommand& c : ScreenDraws()) {
            // Cubes and other triangle meshes may be in the same frame, and a mesh without
            // submeshes has no topology to ask for.
            if (!c.mesh || c.mesh->subMeshCount() == 0 || c.mesh->GetSubMesh(0).topology != MeshTopology::Lines) continue;
            auto idx = c.mesh->GetIndices(0);
            // Each two indices make one segment; the bound i + 1 keeps the read inside the list if
            // the count is odd.
            for (size_t i = 0; i + 1 < idx.size(); i += 2)
                out.emplace_back(c.mesh->vertices()[idx[i]], c.mesh->vertices()[idx[i + 1]]);
        }
        return out;
    }
    // Counts draw calls, not segments, so a test can tell one batch of four segments from four
    // separate draws.
    int LineDraws() const {
        int n = 0;
        for (const DrawCommand& c : ScreenDraws())
            if (c.mesh && c.mesh->subMeshCount() > 0 && c.mesh->GetSubMesh(0).topology == MeshTopology::Lines) ++n;
        return n;
    }
};

}  // namespace

TEST_F(DebugLinesTest, SegmentsStayForTheirDurationOnTheGameClockAndOneFrameSegmentsForOneFrame) {
    MakeCamera({0, 0, -10});
    auto& lines = DebugLines::Instance();
    lines.Add({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1}, 2.0);     // two seconds
    lines.Add({0, 1, 0}, {1, 1, 0}, {0, 1, 0, 1}, 0.5);     // half a second
    lines.Add({0, 2, 0}, {1, 2, 0}, {0, 0, 1, 1}, 0.0);     // the next frame only
    lines.Add({0, 3, 0}, {1, 3, 0}, {0, 0, 1, 1}, -1.0);    // a negative duration is one frame too
    struct Case {
        double until;  // game time the frames run to
        size_t segments;
    };
    // The times only grow, as the same segments age from case to case. The first case draws all
    // four; by 0.1 the two one-frame segments are gone, by 0.55 the half second one, and by 2.05
    // the last.
    const Case cases[] = {{0.0, 4}, {0.1, 2}, {0.45, 2}, {0.55, 1}, {1.9, 1}, {2.05, 0}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // The loop body runs before the test, so the case at time 0 still gets the one frame in
        // which the short segments show.
        do Render(0.01);
        while (engine::Time::time() < cases[i].until);
        EXPECT_EQ(DrawnSegments().size(), cases[i].segments);
        EXPECT_EQ(LineDraws(), cases[i].segments ? 1 : 0);  // all segments in one draw, none without
    }
    EXPECT_TRUE(lines.segments().empty());
}

TEST_F(DebugLinesTest, LinesFollowTheScaledClockSoAPausedGameKeepsThem) {
    MakeCamera({0, 0, -10});
    DebugLines::Instance().Add({0, 0, 0}, {0, 1, 0}, {1, 1, 1, 1}, 1.0);
    // With the scale at 0 the game clock stands still, so 200 frames use up none of the segment's
    // one second.
    engine::Time::set_timeScale(0.0);
    Frames(200);
    Render();
    EXPECT_EQ(DrawnSegments().size(), 1u);
    engine::Time::set_timeScale(1.0);
    // Enough frames to carry the restarted clock past the one second the segment was given.
    Frames(70);
    Render();
    EXPECT_TRUE(DrawnSegments().empty());
}

TEST_F(DebugLinesTest, EveryScreenCameraDrawsTheSameSegmentsWithTheirColoursButTextureCamerasDoNot) {
    MakeCamera({0, 0, -10});
    MakeCamera({0, 0, 10}, {0, 0, 0});
    auto* portrait = MakeCamera({0, 0, -5});
    portrait->set_targetTexture(std::make_shared<engine::RenderTexture>(64, 64, 24));
    DebugLines::Instance().Add({0, 0, 0}, {1, 2, 3}, {1, 0.5f, 0, 1}, 1.0);
    Render();
    // Three cameras look at the segment, but only two draw to the screen; the third has a texture
    // as its target.
    EXPECT_EQ(LineDraws(), 2);
    int toTexture = 0;
    for (const auto& d : drawn)
        if (d.target && d.command.mesh && d.command.mesh->name() == "DebugLines") ++toTexture;
    EXPECT_EQ(toTexture, 0);
    const DrawCommand* lineDraw = nullptr;
    // Kept in a local because lineDraw points into it and is read after the loop.
    const auto screen = ScreenDraws();
    for (const DrawCommand& c : screen)
        if (c.mesh && c.mesh->name() == "DebugLines") lineDraw = &c;
    ASSERT_NE(lineDraw, nullptr);
    // One segment becomes two vertices, each with its own copy of the colour.
    ASSERT_EQ(lineDraw->mesh->colors().size(), 2u);
    EXPECT_EQ(lineDraw->mesh->colors()[1], glm::vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(lineDraw->mesh->vertices()[1], glm::vec3(1, 2, 3));
    EXPECT_EQ(lineDraw->material->shader()->name(), "Engine/DebugLines");
    EXPECT_FALSE(lineDraw->material->shader()->isErrorShader());
}

TEST_F(DebugLinesTest, NothingIsDrawnWithoutSegmentsAndBadPointsAreRefused) {
    MakeCamera({0, 0, -10});
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    auto& lines = DebugLines::Instance();
    lines.Add({nan, 0, 0}, {1, 0, 0}, {1, 1, 1, 1}, 1.0);
    lines.Add({0, 0, 0}, {0, inf, 0}, {1, 1, 1, 1}, 1.0);
    // Checked before a frame runs: the points are refused when added, not dropped later while
    // drawing. One bad coordinate in either end is enough.
    EXPECT_TRUE(lines.segments().empty());
    Render();
    EXPECT_EQ(LineDraws(), 0);
    // A duration that never ends draws for one frame rather than for ever.
    lines.Add({0, 0, 0}, {0, 1, 0}, {1, 1, 1, 1}, std::numeric_limits<double>::infinity());
    Render();
    EXPECT_EQ(LineDraws(), 1);
    Render();
    EXPECT_EQ(LineDraws(), 0);
}

TEST_F(DebugLinesTest, GizmoLinesTakeTheCurrentColourAndLastOneFrame) {
    MakeCamera({0, 0, -10});
    engine::Gizmos::set_color({0, 1, 0, 1});
    engine::Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
    engine::Gizmos::set_color({1, 0, 1, 1});
    engine::Gizmos::DrawLine({0, 0, 0}, {0, 1, 0});
    const auto& segments = DebugLines::Instance().segments();
    ASSERT_EQ(segments.size(), 2u);
    // Each segment holds the colour that was current at its DrawLine, so the later set_color
    // leaves the first one green.
    EXPECT_EQ(segments[0].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(segments[1].color, (engine::Color{1, 0, 1, 1}));
    Render();
    EXPECT_EQ(DrawnSegments().size(), 2u);
    Render();
    EXPECT_TRUE(DrawnSegments().empty());
    // The colour is static and outlives the test, so it is left white for those that follow.
    engine::Gizmos::set_color({1, 1, 1, 1});
}

TEST(DebugLinesLifetime, AnEngineLeavesNoSegmentsToTheNext) {
    {
        // The engine has to be destroyed before the check, hence the inner scope. At 100 seconds
        // the segment could not have run out by itself.
        engine::Engine first;
        DebugLines::Instance().Add({0, 0, 0}, {1, 0, 0}, {1, 1, 1, 1}, 100.0);
    }
    EXPECT_TRUE(DebugLines::Instance().segments().empty());
}
