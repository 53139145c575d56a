// Particles drawn by a canvas: one quad per particle in canvas units, coloured from the palette,
// remade while particles live and once after the last, with gravity in particle units whatever
// the canvas's scale.
#include "UiFixture.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/ui/UIParticleSystem.h"
#include "engine/ui/UiMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// One sixty-fourth has an exact binary value, so frame counts add up to exact times: 32 frames are
// exactly 0.5 s.
constexpr double kFrame = 1.0 / 64.0;

class UIParticleSystemTest : public ui_testing::UiTest {
protected:
    // Motionless particles from one point, `count` of them at the start of the play.
    UIParticleSystem* MakeBurst(GameObject* parent, int count, float lifetime) {
        ParticleTypes::Register();
        auto* go = GameObject::Create("Confetti");
        // The object stays switched off until its settings and both components are in place, and
        // is switched on just before it is returned.
        go->SetActive(false);
        go->transform().SetParent(&parent->transform(), false);
        go->AddComponent<RectTransform>();
        auto* system = go->AddComponent<ParticleSystem>();
        ParticleSettings s;
        s.main.duration = 1;
        s.main.looping = false;
        s.main.startLifetime = lifetime;
        // Without speed the particles stay at their starting point, so the corners of a quad lie
        // symmetrically around zero and a test can compare absolute values.
        s.main.startSpeed = 0.0f;
        s.main.startSize = 0.2f;
        s.main.playOnAwake = false;
        s.main.randomSeed = 3;
        // With no steady rate the burst is the only source, which makes the number of particles
        // exactly `count`.
        s.emission.rateOverTime = 0;
        s.emission.bursts = {ParticleBurst{0, count, 1, 0.01f}};
        s.shape.enabled = false;
        system->SetSettings(s);
        auto* graphic = go->AddComponent<UIParticleSystem>();
        go->SetActive(true);
        return graphic;
    }
};

TEST_F(UIParticleSystemTest, EachParticleIsAQuadInCanvasUnitsInAPaletteColour) {
    UIParticleSystem* confetti = MakeBurst(canvasObject, 3, 0.5f);
    confetti->unitScale = 100;
    confetti->aspect = 0.5f;
    confetti->palette = {Color{1, 0, 0, 1}};
    confetti->set_color(Color{1, 1, 1, 0.5f});
    Frame(kFrame);
    EXPECT_TRUE(confetti->mesh().empty()) << "nothing before the play";
    confetti->system()->Play();
    Frame(kFrame);
    const UiMesh& mesh = confetti->mesh();
    // Three particles with four corners each make 12 vertices.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    for (const DynamicVertex& v : mesh.vertices) {
        // The height is 0.2 * 100 = 20, so corners lie 10 from the centre; the aspect of 0.5
        // halves the width to 10, which puts them 5 away.
        EXPECT_FLOAT_EQ(std::abs(v.position.x), 5.0f) << "0.2 units wide at half its height, 100 canvas units each";
        EXPECT_FLOAT_EQ(std::abs(v.position.y), 10.0f);
        EXPECT_EQ(v.color, UiMesh::PackColor(Color{1, 0, 0, 0.5f})) << "the palette's red in the graphic's alpha";
    }
    EXPECT_FALSE(confetti->raycastTarget()) << "confetti never takes a tap meant for the page below";

    // The canvas draws it, and draws nothing once the particles are gone.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(std::count(canvas->graphics().begin(), canvas->graphics().end(), confetti), 1);
    // Three quads of two triangles need 3 * 2 * 3 = 18 indices.
    EXPECT_EQ(canvas->indices().size(), 18u);
    // 40 frames last 0.625 s, longer than the lifetime of 0.5 s, so the last particle has died by
    // then.
    for (int i = 0; i < 40; ++i) Frame(kFrame);
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(confetti->mesh().empty());
    EXPECT_TRUE(canvas->indices().empty());
}

TEST_F(UIParticleSystemTest, GravityPullsInParticleUnitsWhateverTheCanvasScale) {
    auto* small = GameObject::Create("SmallScreen");
    small->transform().SetParent(&canvasObject->transform(), false);
    // The two parents differ in scale by a factor of 2.5, so a fall that depended on the scale
    // would miss the narrow tolerance below by far.
    small->transform().set_localScale({0.5f, 0.5f, 1});
    auto* large = GameObject::Create("LargeScreen");
    large->transform().SetParent(&canvasObject->transform(), false);
    large->transform().set_localScale({1.25f, 1.25f, 1});
    UIParticleSystem* a = MakeBurst(small, 1, 10);
    UIParticleSystem* b = MakeBurst(large, 1, 10);
    for (UIParticleSystem* s : {a, b}) s->gravityModifier = 1;
    Frame(kFrame);
    a->system()->Play();
    b->system()->Play();
    // 32 frames are half a second; the lifetime of 10 s keeps both particles alive for the reads
    // below.
    for (int i = 0; i < 32; ++i) Frame(kFrame);
    ASSERT_EQ(a->system()->particleCount(), 1);
    ASSERT_EQ(b->system()->particleCount(), 1);
    const float fallA = a->system()->particles()[0].position.y;
    const float fallB = b->system()->particles()[0].position.y;
    EXPECT_NEAR(fallA, fallB, 1e-4f);
    // The exact fall is about 1.226 units. Moving in steps of 1/64 s can shift it by roughly 9.81
    // * 0.5 / 64 / 2 = 0.04, which the tolerance of 0.1 covers.
    EXPECT_NEAR(fallA, -0.5f * 9.81f * 0.5f * 0.5f, 0.1f) << "half a second of free fall, in particle units";
}

}  // namespace
