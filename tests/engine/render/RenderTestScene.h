/*
 * Gives render tests a scene they can build in a line or two and a list of the draws it produces.
 * SetUp installs a null device whose recorder appends to drawn, Render empties that list and runs
 * one frame, and ScreenDraws narrows it to colour draws onto the screen. GraphicsDevice owns the
 * device once it is installed, so device_ is only borrowed and is good from SetUp until TearDown.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

#include <memory>
#include <vector>

namespace render_test {

// A headless engine with a fresh null device that records what it is asked to draw, and a
// 640 x 480 screen.
class NullRenderTest : public testing_support::EngineTest {
protected:
    // A null target means the screen. The pointer does not keep its texture alive, so compare it
    // or read it only while something else holds the texture.
    struct Drawn {
        engine::DrawCommand command;
        const engine::RenderTexture* target;
    };

    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(640, 480);
        auto device = std::make_unique<engine::NullGraphicsDevice>();
        device->set_drawableSize({640, 480});
        device->set_drawRecorder([this](const engine::DrawCommand& c, const engine::RenderTexture* t) { drawn.push_back({c, t}); });
        // Must come before the move below, which leaves the local pointer empty.
        device_ = device.get();
        engine::GraphicsDevice::Install(std::move(device));
    }
    // The device goes after the base teardown and the pool's clearing, so whatever those two
    // release is released with a device still installed.
    void TearDown() override {
        EngineTest::TearDown();
        engine::RenderTexturePool::Instance().Clear();
        engine::GraphicsDevice::Install(nullptr);
        engine::Screen::Reset();
    }

    engine::NullGraphicsDevice& device() { return *device_; }
    const engine::FrameStats& stats() { return device_->lastFrameStats(); }

    // A frame with the draw record restarted.
    void Render() {
        drawn.clear();
        Frame();
    }

    // By default the camera sits at the origin and looks along +z, so a cube at {0, 0, 5} is in
    // front of it. The position is set before LookAt because the direction is worked out from it.
    engine::Camera* MakeCamera(const glm::vec3& position = {0, 0, 0}, const glm::vec3& lookAt = {0, 0, 1}) {
        auto* go = engine::GameObject::Create("Camera");
        go->set_tag("MainCamera");
        go->transform().set_position(position);
        go->transform().LookAt(lookAt);
        return go->AddComponent<engine::Camera>();
    }

    // A negative queue keeps the shader's own; 0 counts as a real queue and is set.
    std::shared_ptr<engine::Material> MakeMaterial(const char* shader = "Engine/Unlit", int queue = -1) {
        auto m = std::make_shared<engine::Material>(engine::Shader::Find(shader));
        if (queue >= 0) m->set_renderQueue(queue);
        return m;
    }

    engine::MeshRenderer* MakeCube(const glm::vec3& position, std::shared_ptr<engine::Material> material,
                                   std::shared_ptr<engine::Mesh> mesh = nullptr) {
        auto* go = engine::GameObject::Create("Cube");
        go->transform().set_position(position);
        go->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh ? mesh : cube_);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->set_sharedMaterial(std::move(material));
        return r;
    }

    // The draws that went to the screen, in order.
    std::vector<engine::DrawCommand> ScreenDraws() const {
        std::vector<engine::DrawCommand> out;
        // Shadow casters are dropped even when their target is null.
        for (const auto& d : drawn)
            if (!d.target && !d.command.shadowCaster) out.push_back(d.command);
        return out;
    }

    std::vector<Drawn> drawn;
    std::shared_ptr<engine::Mesh> cube_ = engine::Primitives::Cube();

private:
    engine::NullGraphicsDevice* device_ = nullptr;
};

}  // namespace render_test
