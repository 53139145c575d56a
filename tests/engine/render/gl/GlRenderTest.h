/*
 * Gives rendering tests a small GL screen and the helpers to fill it and read it back. A test
 * builds its scene with MakeCamera, MakeMaterial and MakeObject, calls the inherited Frame, copies
 * the pixels with Screen, and checks them with ScreenAt and Near; ToString prints a colour for the
 * failure message. The device is installed in SetUp and removed in TearDown, so device() belongs
 * between the two.
 */
#pragma once

#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <glm/glm.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace render_test {

// A headless engine drawing through GL ES on EGL's surfaceless platform (Mesa's software
// renderer in CI) into a small offscreen screen; skipped only where EGL gives no context.
class GlRenderTest : public testing_support::EngineTest {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(kSize, kSize);
        std::string error;
        // Skipping returns from SetUp at once: the test body does not run, but TearDown still
        // does.
        if (!engine::GraphicsBackend::InstallOffscreen({kSize, kSize}, error)) GTEST_SKIP() << "No EGL: " << error;
        // Black ambient means lit materials get light only from what a test adds.
        engine::RenderSettings::set_ambientLight(engine::Color{0, 0, 0, 1});
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The pool is emptied while the device is still installed, so its targets go before the
        // device they were made on.
        engine::RenderTexturePool::Instance().Clear();
        engine::GraphicsDevice::Install(nullptr);
        engine::RenderSettings::Reset();
        engine::Screen::Reset();
    }

    engine::GraphicsDevice& device() { return engine::GraphicsDevice::Current(); }

    engine::Camera* MakeCamera(const glm::vec3& position, const glm::vec3& lookAt,
                               const engine::Color& background = {0, 0, 0, 1}) {
        auto* go = engine::GameObject::Create("Camera");
        go->set_tag("MainCamera");
        go->transform().set_position(position);
        // Needs the position set first, since the direction depends on where the camera stands.
        go->transform().LookAt(lookAt);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->set_clearFlags(engine::CameraClearFlags::SolidColor);
        cam->set_backgroundColor(background);
        return cam;
    }

    std::shared_ptr<engine::Material> MakeMaterial(const char* shader, const engine::Color& color = {1, 1, 1, 1}) {
        auto m = std::make_shared<engine::Material>(engine::Shader::Find(shader));
        m->SetColor("_Color", color);
        return m;
    }

    engine::MeshRenderer* MakeObject(std::shared_ptr<engine::Mesh> mesh, const glm::vec3& position,
                                     std::shared_ptr<engine::Material> material) {
        // The name is read before the mesh pointer is moved away below.
        auto* go = engine::GameObject::Create(mesh->name());
        go->transform().set_position(position);
        go->AddComponent<engine::MeshFilter>()->set_sharedMesh(std::move(mesh));
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->set_sharedMaterial(std::move(material));
        return r;
    }

    // The screen after a frame, rows from the top.
    std::vector<uint8_t> Screen() {
        // Waits for the drawing to finish before the copy; null stands for the screen instead of a
        // render texture.
        device().Finish();
        return engine::Graphics::ReadPixels(nullptr);
    }

    // The pixel at a screen point (origin bottom left, as the camera gives it).
    static glm::ivec4 At(const std::vector<uint8_t>& pixels, int width, int height, glm::vec2 screen) {
        // Points off the image are clamped to its edge, so a wrong projection reads a border pixel
        // instead of failing.
        int x = std::clamp(static_cast<int>(std::floor(screen.x)), 0, width - 1);
        int y = std::clamp(static_cast<int>(std::floor(screen.y)), 0, height - 1);
        // Flips y, as rows start at the top: on a 64 x 64 screen, point (1, 1) is in row 62, byte
        // (62 * 64 + 1) * 4 = 15876.
        size_t i = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        // For a buffer that is too short. An alpha of -1 is 256 away from opaque, so Near rejects
        // it even against black.
        if (i + 3 >= pixels.size()) return glm::ivec4(-1);
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    glm::ivec4 ScreenAt(const std::vector<uint8_t>& pixels, glm::vec2 screen) { return At(pixels, kSize, kSize, screen); }

    static bool Near(glm::ivec4 got, glm::ivec4 want, int tolerance) {
        // Alpha counts as well, and the limit is inclusive: 128 with tolerance 2 accepts 126 to
        // 130.
        for (int c = 0; c < 4; ++c)
            if (std::abs(got[c] - want[c]) > tolerance) return false;
        return true;
    }
};

inline std::string ToString(glm::ivec4 c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ", " +
           std::to_string(c.w) + ")";
}

}  // namespace render_test
