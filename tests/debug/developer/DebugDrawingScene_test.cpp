/*
 * Loads the debug drawing scene on a null graphics device and checks what reaches the device over
 * five seconds of frames. The draw recorder keeps the vertex count of the latest DebugLines mesh
 * in lineVertices, which the test compares with the number of segments the shapes should produce.
 */
#include "app/GameTypeRegistry.h"
#include "debug/developer/DebugMenuManager.h"
#include "debug/developer/OptimizationTest.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/DebugLines.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/scene/World.h"
#include "engine/ui/FrameRateCounter.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// The debug drawing test scene on the null device, its draws recorded.
class DebugDrawingSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        auto device = std::make_unique<engine::NullGraphicsDevice>();
        device->set_drawableSize({540, 960});
        // The recorder writes into this fixture, so the device must not draw after the fixture is
        // gone; TearDown removes it.
        device->set_drawRecorder([this](const engine::DrawCommand& c, const engine::RenderTexture*) {
            if (c.mesh && c.mesh->name() == "DebugLines") lineVertices = c.mesh->vertexCount();
        });
        engine::GraphicsDevice::Install(std::move(device));
        plyfold::GameTypeRegistry::RegisterAll();
        // The types are registered before the template is loaded and instantiated. A failed ASSERT
        // here makes the framework skip the test body, while TearDown still runs.
        auto scene = engine::Resources::Load<engine::ObjectTemplate>("Scenes/Testing/DebugDrawing");
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(engine::Instantiate(*scene), nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The pool is emptied while the device is still installed.
        engine::RenderTexturePool::Instance().Clear();
        engine::GraphicsDevice::Install(nullptr);
        engine::Screen::Reset();
    }
    size_t lineVertices = 0;
};

}  // namespace

TEST_F(DebugDrawingSceneTest, DrawsEveryShapeFrameAfterFrameWithTheFrameRateShownAndTheOptimizationMenu) {
    // Gizmo shapes: two circles (40 each), a sector (42), a cylinder (84), a cross (2), a
    // rectangle (4) and a pentagon (5); timed: a ring sector (82) and a triangle (3).
    const size_t segments = 40 + 40 + 42 + 84 + 2 + 4 + 5 + 82 + 3;
    for (int second = 0; second < 5; ++second) {
        SCOPED_TRACE(second);
        Frames(60);
        // Each segment has two vertices, so the 302 segments give 604.
        EXPECT_EQ(lineVertices, 2 * segments) << "the timed shapes come back when their time is up";
    }
    auto counters = engine::FindObjectsOfType<engine::FrameRateCounter>();
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0]->GetComponent<engine::Text>()->text(), "60 FPS");
    size_t commands = 0;
    for (const auto& item : plyfold::devtools::DebugMenuManager::Instance()->menuItems)
        commands += item.submenu == "Optimization" ? 1 : 0;
    EXPECT_GT(commands, 20u);
    auto warnings = log.Messages(engine::LogLevel::Warning);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}
