/*
 * Tests a generator that builds a width by height grid of shapes in Start and then moves them up
 * and down as a sine wave. Grid creates and configures the component, and the following Frame runs
 * Start and the first wave step, so settings have to be changed between the two. The tests cover
 * the resting places, the wave's height, the materials and sizes that yield no shapes.
 */
#include "debug/developer/generator.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "foundation/RandomUtil.h"
#include "support/EngineFixture.h"
#include "ui/ColorWheel.h"

#include <glm/gtx/string_cast.hpp>

#include <cmath>
#include <memory>

using plyfold::devtools::generator;

namespace {

class GeneratorTest : public testing_support::EngineTest {
protected:
    // The fixed seed makes random choices repeat from run to run. Each call creates another object
    // and points grid at it; earlier grids stay in the world, so tests that loop check just the
    // newest one.
    generator* Grid(int w, int h, int materials, bool same = false) {
        plyfold::RandomUtil::SetSeed(7);
        grid = engine::GameObject::Create("Grid")->AddComponent<generator>();
        grid->m_w = w;
        grid->m_h = h;
        grid->m_sameMaterial = same;
        for (int i = 0; i < materials; ++i)
            grid->m_material.push_back(std::make_shared<engine::Material>(engine::Shader::Find("Engine/Unlit")));
        return grid;
    }
    generator* grid = nullptr;
};

TEST_F(GeneratorTest, ATwoByTwoGridStandsCentredAndThenWaves) {
    Grid(2, 2, 1);
    Frame();  // Start, then the first frame's wave
    // Shapes are laid out row by row with x running fastest: shape d stands at x = d % 2 - 1 and z
    // = d / 2 - 1. The two-wide grid thus covers -1 to 0.
    const glm::vec3 rest[] = {{-1, 0, -1}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 0}};
    ASSERT_EQ(grid->m_pos.size(), 4u);
    ASSERT_EQ(grid->m_objs.size(), 4u);
    const float clock = static_cast<float>(engine::Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(grid->m_clock, clock) << "the clock runs by the fixed step, not the frame";
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(grid->m_pos[static_cast<size_t>(d)], rest[d]) << glm::to_string(grid->m_pos[static_cast<size_t>(d)]);
        const int i = d / 2, j = d % 2;
        const glm::vec3 at = grid->m_objs[static_cast<size_t>(d)]->transform().position();
        EXPECT_FLOAT_EQ(at.x, rest[d].x);
        EXPECT_FLOAT_EQ(at.z, rest[d].z);
        // m_pos keeps the resting place while the object itself moves. Shape 3 has i = 1 and j =
        // 1, so its phase is 0.25 + 0.373 = 0.623 ahead of shape 0.
        EXPECT_NEAR(at.y, std::sin(2.0f * clock + 0.25f * static_cast<float>(i) + 0.373f * static_cast<float>(j)), 1e-5f);
    }
}

TEST_F(GeneratorTest, EveryShapeHasItsOwnColouredCopyUnlessTheMaterialIsShared) {
    for (bool same : {false, true}) {
        SCOPED_TRACE(same ? "shared" : "copies");
        Grid(3, 2, 2, same);
        // Set after Grid but before the frame, in time for Start to apply it to the renderers.
        grid->m_castShadows = false;
        Frame();
        for (int d = 0; d < 6; ++d) {
            auto* shape = grid->m_objs[static_cast<size_t>(d)].get();
            ASSERT_NE(shape, nullptr);
            EXPECT_EQ(shape->GetComponent<engine::Collider>(), nullptr);
            auto* renderer = shape->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_NE(shape->GetComponent<engine::MeshFilter>()->sharedMesh(), nullptr);
            EXPECT_EQ(renderer->shadowCastingMode(), engine::ShadowCastingMode::Off);
            EXPECT_TRUE(renderer->receiveShadows());
            const auto material = renderer->sharedMaterial();
            // When shared, every shape uses the first material itself, even though two are
            // supplied.
            if (same) {
                EXPECT_EQ(material, grid->m_material[0]);
                continue;
            }
            EXPECT_NE(material, grid->m_material[0]);
            EXPECT_NE(material, grid->m_material[1]);
            // The hue wraps at 1: shape 1 gets 10 / 6, which leaves about 0.667, and shape 3 gets
            // 30 / 6 = 5, which leaves 0. Shapes 0 and 3 therefore look alike although their
            // materials are separate copies.
            const float hue = std::fmod(10.0f * static_cast<float>(d) / 6.0f, 1.0f);
            const engine::Color expected = plyfold::ColorWheel::HsvToColor({hue, 0.7f, 1.0f});
            EXPECT_EQ(material->GetColor("_Color"), expected) << "shape " << d;
            EXPECT_EQ(material->GetColor("_BaseColor"), expected) << "shape " << d;
        }
    }
}

// A zero or negative side gives no shapes, while missing materials do not reduce the count: 2 x 1
// still makes two. The second frame runs the wave again after Start.
TEST_F(GeneratorTest, AnEmptyOrNegativeGridOrNoMaterialsStillRuns) {
    struct Case { int w, h, materials; size_t shapes; };
    for (const Case c : {Case{0, 3, 1, 0}, Case{3, -1, 1, 0}, Case{2, 1, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        Grid(c.w, c.h, c.materials);
        Frames(2);
        EXPECT_EQ(grid->m_objs.size(), c.shapes);
        EXPECT_EQ(grid->gameObject()->transform().childCount(), c.shapes);
    }
}

}  // namespace
