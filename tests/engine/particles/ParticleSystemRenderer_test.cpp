/*
 * Checks the geometry and draw calls made from living particles. Some tests render a whole frame
 * and read the draws and statistics, while others call CollectDraws on a draw list of their own to
 * look at single vertices. In both cases a frame must be stepped first, because particles are born
 * in the update and not when the system is made.
 */
#include "ParticleTestSupport.h"

#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTestScene.h"

using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::ParticleSystemRenderer;
using particle_test::kFrame;
using particle_test::MakeSystem;

namespace {

class ParticleRendererTest : public render_test::NullRenderTest {
protected:
    // `count` motionless particles at `position`, drawn with the sprite material.
    ParticleSystemRenderer* MakeDrawn(int count, const glm::vec3& position) {
        ParticleSettings s = particle_test::Still();
        // A count of 0 is allowed and gives a system that stays empty, which the culling test
        // uses.
        s.emission.bursts = {{0, count, 1, 0.01f}};
        ParticleSystem* ps = MakeSystem(s);
        ps->transform().set_position(position);
        auto* r = ps->gameObject()->AddComponent<ParticleSystemRenderer>();
        r->set_sharedMaterial(material);
        return r;
    }
    // The view keeps a pointer to the camera, so the camera must outlive it. The matrix and
    // vectors are copied now and do not follow later moves.
    engine::CameraView ViewOf(const engine::Camera& camera) {
        engine::CameraView v;
        v.camera = &camera;
        v.view = camera.transform().worldToLocalMatrix();
        v.position = camera.transform().position();
        v.forward = camera.transform().forward();
        return v;
    }
    // Member initialisers run before SetUp, so MakeMaterial is called on a fixture that has only
    // been constructed.
    std::shared_ptr<engine::Material> material = MakeMaterial("Engine/Sprite");
};

TEST_F(ParticleRendererTest, EachSystemIsOneDrawOfTwoTrianglesPerParticle) {
    MakeCamera({0, 0, -10});
    const int counts[] = {1, 5, 50};
    // The systems stand at x = -2, 0 and 2, in view of the camera. They share one material and
    // still have to stay separate draws.
    for (int i = 0; i < 3; ++i) MakeDrawn(counts[i], {static_cast<float>(i) * 2 - 2, 0, 0});
    Frame(kFrame);  // emits
    Render();
    auto draws = ScreenDraws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(stats().drawCalls, 3);
    EXPECT_EQ(stats().triangles, 2 * (1 + 5 + 50));
    std::vector<uint32_t> indexCounts;
    for (const auto& d : draws) {
        // There is no mesh, as the quads are written to the dynamic buffers.
        EXPECT_EQ(d.mesh, nullptr);
        EXPECT_EQ(d.material, material.get());
        indexCounts.push_back(d.dynamicIndexCount);
    }
    // Sorted because the draw order is not part of what is tested; at six indices a particle, 1, 5
    // and 50 give 6, 30 and 300.
    std::sort(indexCounts.begin(), indexCounts.end());
    EXPECT_EQ(indexCounts, (std::vector<uint32_t>{6, 30, 300}));
}

TEST_F(ParticleRendererTest, QuadsFaceTheCameraWithFourVerticesPerParticle) {
    engine::Camera* camera = MakeCamera({3, 4, -10}, {0, 0, 0});
    auto* r = MakeDrawn(7, {0, 0, 0});
    // The start size is taken at birth, so it is set before the first frame.
    r->GetComponent<ParticleSystem>()->main().startSize = 2.0f;
    Frame(kFrame);
    engine::DrawList list;
    list.Reset(ViewOf(*camera), nullptr);
    list.BeginRenderer(r);
    r->CollectDraws(list);
    ASSERT_EQ(list.items().size(), 1u);
    const auto& vertices = list.dynamicVertices();
    ASSERT_EQ(vertices.size(), 4u * 7u);
    EXPECT_EQ(list.dynamicIndices().size(), 6u * 7u);
    // The camera looks at the origin, where the particles are, so its normalised position is the
    // direction from them to it.
    glm::vec3 toCamera = glm::normalize(camera->transform().position());
    for (size_t q = 0; q < vertices.size(); q += 4) {
        glm::vec3 a = vertices[q].position, b = vertices[q + 1].position, c = vertices[q + 2].position;
        // Square, of the particle's size, in the plane facing the camera.
        EXPECT_NEAR(glm::distance(a, b), 2.0f, 1e-4);
        EXPECT_NEAR(glm::distance(b, c), 2.0f, 1e-4);
        glm::vec3 normal = glm::normalize(glm::cross(b - a, c - b));
        // The absolute value accepts either winding.
        EXPECT_NEAR(std::abs(glm::dot(normal, toCamera)), 1.0f, 1e-4);
        EXPECT_EQ(vertices[q].uv, glm::vec2(0, 0));
        EXPECT_EQ(vertices[q + 2].uv, glm::vec2(1, 1));
    }
}

TEST_F(ParticleRendererTest, SizeAndColourFollowTheParticlesAge) {
    engine::Camera* camera = MakeCamera({0, 0, -10});
    auto* r = MakeDrawn(1, {0, 0, 0});
    auto* ps = r->GetComponent<ParticleSystem>();
    ps->main().startLifetime = 1.0f;
    ps->main().startColor = {1, 0.5f, 0, 1};
    ps->sizeOverLifetime().enabled = true;
    ps->sizeOverLifetime().size = engine::ParticleCurve({{0, 1}, {1, 0}});
    ps->colorOverLifetime().enabled = true;
    ps->colorOverLifetime().color = engine::ParticleGradient({{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    engine().StepFor(0.5 + kFrame, kFrame);  // born in the first frame: half its life since
    engine::DrawList list;
    list.Reset(ViewOf(*camera), nullptr);
    r->CollectDraws(list);
    ASSERT_EQ(list.dynamicVertices().size(), 4u);
    const auto& v = list.dynamicVertices();
    EXPECT_NEAR(glm::distance(v[0].position, v[1].position), 0.5f, 1e-4);
    // Red is in the lowest byte and alpha in the highest. At half life the gradient's alpha is
    // 0.5, and 0.5 * 255 = 127.5 rounds to 128, as does the green of 0.5.
    uint32_t c = v[0].color;
    EXPECT_EQ(c & 0xFF, 255u);
    EXPECT_EQ((c >> 8) & 0xFF, 128u);
    EXPECT_EQ((c >> 16) & 0xFF, 0u);
    EXPECT_EQ(c >> 24, 128u);
}

TEST_F(ParticleRendererTest, BoundsCullSystemsOutOfViewAndEmptySystemsDrawNothing) {
    MakeCamera({0, 0, -10});
    auto* seen = MakeDrawn(3, {0, 0, 0});
    // The camera at z = -10 looks towards +z, so z = -30 is behind it.
    auto* behind = MakeDrawn(3, {0, 0, -30});
    auto* empty = MakeDrawn(0, {1, 0, 0});
    Frame(kFrame);
    EXPECT_TRUE(seen->bounds().Contains(glm::vec3(0, 0, 0)));
    EXPECT_TRUE(empty->bounds().IsEmpty());
    Render();
    EXPECT_EQ(stats().drawCalls, 1);
    EXPECT_TRUE(seen->isVisible());
    EXPECT_FALSE(behind->isVisible());
    EXPECT_FALSE(empty->isVisible());
}

TEST_F(ParticleRendererTest, ParticlesCastNoShadowUnlessAsked) {
    MakeCamera({0, 0, -10});
    auto* r = MakeDrawn(3, {0, 0, 0});
    Frame(kFrame);
    engine::CameraView shadow;
    shadow.shadowPass = true;
    engine::DrawList list;
    list.Reset(shadow, nullptr);
    list.BeginRenderer(r);
    // With shadowPass set the renderer must add neither items nor vertices, even though three
    // particles are alive.
    r->CollectDraws(list);
    EXPECT_TRUE(list.items().empty());
    EXPECT_TRUE(list.dynamicVertices().empty());
}

}  // namespace
