#include "GlRenderTest.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleTypes.h"

namespace {

using render_test::ToString;

class GlParticleBurstTest : public render_test::GlRenderTest {};

// A burst of still particles in a small sphere at the origin, seen from 5 m: the quads cover the
// middle of the screen in the particles' colour and leave the rest to the clear colour.
TEST_F(GlParticleBurstTest, ABurstLightsItsPixelsInTheParticleColourAndLeavesTheBackground) {
    engine::ParticleTypes::Register();
    const engine::Color background{0.1f, 0.2f, 0.4f, 1.0f};
    engine::Camera* camera = MakeCamera({0, 0, -5}, {0, 0, 0}, background);

    engine::ParticleSettings s;
    s.main.looping = false;
    s.main.duration = 1;
    s.main.startLifetime = 10.0f;
    s.main.startSpeed = 0.0f;
    s.main.startSize = 0.6f;
    s.main.startColor = {1.0f, 0.3f, 0.1f, 1.0f};
    s.main.randomSeed = 11;
    s.emission.rateOverTime = 0;
    s.emission.bursts = {{0, 60, 1, 0.01f}};
    s.shape.type = engine::ParticleShapeType::Sphere;
    s.shape.radius = 0.3f;
    auto* go = engine::GameObject::Create("Burst");
    go->SetActive(false);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->SetSettings(s);
    go->AddComponent<engine::ParticleSystemRenderer>()->set_sharedMaterial(MakeMaterial("Engine/Sprite"));
    go->SetActive(true);

    Frame();
    ASSERT_EQ(system->particleCount(), 60);
    auto pixels = Screen();
    const glm::ivec4 particle{255, 77, 26, 255};
    const glm::ivec4 clear{26, 51, 102, 255};
    glm::vec2 centre(camera->WorldToScreenPoint({0, 0, 0}));
    EXPECT_TRUE(Near(ScreenAt(pixels, centre), particle, 12)) << ToString(ScreenAt(pixels, centre));
    // 1.5 m away from the burst on either side and above: nothing drawn.
    for (glm::vec3 away : {glm::vec3(1.5f, 0, 0), glm::vec3(-1.5f, 0, 0), glm::vec3(0, 1.5f, 0)}) {
        glm::vec2 at(camera->WorldToScreenPoint(away));
        EXPECT_TRUE(Near(ScreenAt(pixels, at), clear, 3)) << ToString(ScreenAt(pixels, at));
    }
    EXPECT_GE(device().lastFrameStats().drawCalls, 1);
}

}  // namespace
