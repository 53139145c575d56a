/*
 * Loads the authored world-building scene without real rendering and checks that its components
 * hold their authored data and have done their work after three frames. SetUp installs a null
 * graphics device, registers the game types and instantiates the scene; the tests then look up the
 * single instance of each component through One. TearDown undoes the global state that SetUp
 * changed.
 */
#include "app/GameTypeRegistry.h"
#include "debug/developer/InstancePainter.h"
#include "debug/developer/RectTransDebug.h"
#include "debug/developer/SmartObject.h"
#include "debug/developer/Variations.h"
#include "debug/developer/generator.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

namespace wb = plyfold::devtools::WorldBuilding;

// The world-authoring test scene on the null device at a portrait size.
class WorldAuthoringSceneTest : public testing_support::EngineTest {
protected:
    // Screen size, device and type registration are global and come before the load, so the scene
    // starts against them. The device is configured before it is moved away, since the local
    // pointer is empty afterwards. A failed ASSERT in here makes the test framework skip the test
    // body, but TearDown still runs.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        auto device = std::make_unique<engine::NullGraphicsDevice>();
        device->set_drawableSize({540, 960});
        engine::GraphicsDevice::Install(std::move(device));
        plyfold::GameTypeRegistry::RegisterAll();
        auto scene = engine::Resources::Load<engine::ObjectTemplate>("Scenes/Testing/WorldAuthoring");
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(engine::Instantiate(*scene), nullptr);
        Frames(3);
    }
    // The order matters: the pool is emptied while the device is still installed, and the device
    // is removed after that.
    void TearDown() override {
        EngineTest::TearDown();
        engine::RenderTexturePool::Instance().Clear();
        engine::GraphicsDevice::Install(nullptr);
        engine::Screen::Reset();
    }
    // A wrong count is recorded as a failure without stopping the test. With no match the result
    // is null, so callers assert on it before use; with several it is the first one found.
    template <class T>
    T* One() {
        auto found = engine::World::Current().FindObjectsOfType<T>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found[0];
    }
};

TEST_F(WorldAuthoringSceneTest, TheRingSetsItsStonesOnTheGroundAndTheRampTiltsSome) {
    auto* ring = One<wb::SmartObject>();
    ASSERT_NE(ring, nullptr);
    const engine::Transform& self = ring->gameObject()->transform();
    ASSERT_EQ(self.childCount(), 6u);
    int tilted = 0, flat = 0;
    for (engine::Transform* stone : self.children()) {
        // The height is left out of the distance check below. Its 0.43 fits a pull of 0.3 along
        // both x and z, since 0.3 times the root of 2 is about 0.424.
        const glm::vec3 offset = stone->position() - self.position();
        // An up.y of 0.999 corresponds to a lean of about 2.6 degrees, so small numeric noise
        // still counts as flat.
        if (stone->up().y > 0.999f) {
            ++flat;
            EXPECT_NEAR(stone->position().y, 0.0f, 1e-3f) << stone->gameObject()->name() << " rests on the flat ground";
            // The later corners weigh more, which pulls a stone by up to half its width (0.6).
            EXPECT_NEAR(std::hypot(offset.x, offset.z), ring->distance, 0.43f);
        } else {
            ++tilted;
            EXPECT_GT(stone->position().y, 0.05f) << stone->gameObject()->name() << " sits up on the ramp";
        }
    }
    // Of the six stones, three must be flat and one tilted. The other two may fall either way, so
    // small changes to the ramp do not break the test.
    EXPECT_GE(flat, 3);
    EXPECT_GE(tilted, 1);
}

TEST_F(WorldAuthoringSceneTest, TheBenchmarkGridAndTheAuthoringDataStandAsAuthored) {
    auto* grid = One<plyfold::devtools::generator>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->m_objs.size(), static_cast<size_t>(grid->m_w * grid->m_h));
    EXPECT_EQ(grid->m_material.size(), 2u) << "both materials are read from the scene";

    auto* scatter = One<wb::InstancePainter>();
    ASSERT_NE(scatter, nullptr);
    EXPECT_EQ(scatter->rootTransform.get(), scatter->gameObject());
    EXPECT_EQ(scatter->SelectedTemplate(), nullptr) << "the scene's palette is empty";
    auto* rocks = One<wb::Variations>();
    ASSERT_NE(rocks, nullptr);
    EXPECT_EQ(rocks->objects.size(), 3u);
    EXPECT_FLOAT_EQ(rocks->maxScale, 1.2f);

    auto* title = One<plyfold::devtools::RectTransDebug>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->anchoredPosition, glm::vec2(0.0f, -30.0f));
    EXPECT_EQ(title->anchorMin, glm::vec2(0.0f, 1.0f));
}

}  // namespace
