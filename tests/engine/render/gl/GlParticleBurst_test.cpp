#include "GlRenderTest.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleTestSupport.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"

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

// A page fills the screen on a canvas; a burst drawn by the cameras is hidden behind it, while
// the same burst given to a canvas sorted above the page's (the reward presentation's confetti)
// shows over it in its palette colour, and the page stays where no particle is.
TEST_F(GlParticleBurstTest, ConfettiOnACanvasDrawsOverAPageThatHidesTheCamerasParticles) {
    engine::ParticleTypes::Register();
    MakeCamera({0, 0, -5}, {0, 0, 0});
    // Still particles in a small sphere, started by the test.
    engine::ParticleSettings s = particle_test::Still();
    s.main.looping = false;
    s.main.startSize = 0.2f;
    s.main.playOnAwake = false;
    s.emission.bursts = {{0, 20, 1, 0.01f}};
    s.shape.enabled = true;
    s.shape.type = engine::ParticleShapeType::Sphere;
    s.shape.radius = 0.05f;
    auto makeBurst = [&](const char* name, engine::Transform* parent) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        if (parent) {
            go->transform().SetParent(parent, false);
            go->AddComponent<engine::RectTransform>();
        }
        auto* system = go->AddComponent<engine::ParticleSystem>();
        system->SetSettings(s);
        return go;
    };
    // Behind the page: drawn by the camera in green.
    engine::GameObject* world = makeBurst("WorldBurst", nullptr);
    world->GetComponent<engine::ParticleSystem>()->main().startColor = {0, 1, 0, 1};
    world->AddComponent<engine::ParticleSystemRenderer>()->set_sharedMaterial(MakeMaterial("Engine/Sprite"));
    world->SetActive(true);

    auto makeCanvas = [](const char* name, int order) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>()->set_sortingOrder(order);
        return go;
    };
    engine::GameObject* pageCanvas = makeCanvas("Pages", 10);
    auto* page = engine::GameObject::Create("Page");
    page->transform().SetParent(&pageCanvas->transform(), false);
    auto* pageRect = page->AddComponent<engine::RectTransform>();
    pageRect->set_anchorMin({0, 0});
    pageRect->set_anchorMax({1, 1});
    pageRect->set_sizeDelta({0, 0});
    page->AddComponent<engine::Image>()->set_color({0.2f, 0.2f, 0.8f, 1});

    engine::GameObject* effectsCanvas = makeCanvas("Effects", 12);
    engine::GameObject* confetti = makeBurst("Confetti", &effectsCanvas->transform());
    auto* graphic = confetti->AddComponent<engine::UIParticleSystem>();
    graphic->unitScale = 100;  // 20 pixels a particle on this 64-pixel screen
    graphic->palette = {engine::Color{1, 0, 0, 1}};
    confetti->SetActive(true);

    world->GetComponent<engine::ParticleSystem>()->Play();
    Frame();
    const glm::vec2 centre(kSize / 2.0f, kSize / 2.0f);
    const glm::ivec4 pageColour{51, 51, 204, 255};
    auto pixels = Screen();
    EXPECT_TRUE(Near(ScreenAt(pixels, centre), pageColour, 3))
        << "the page covers the camera's burst: " << ToString(ScreenAt(pixels, centre));

    confetti->GetComponent<engine::ParticleSystem>()->Play();
    Frame();
    pixels = Screen();
    EXPECT_TRUE(Near(ScreenAt(pixels, centre), glm::ivec4{255, 0, 0, 255}, 3))
        << "the confetti shows over the page: " << ToString(ScreenAt(pixels, centre));
    EXPECT_TRUE(Near(ScreenAt(pixels, {4, 4}), pageColour, 3)) << ToString(ScreenAt(pixels, {4, 4}));
}

}  // namespace
