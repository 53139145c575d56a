#pragma once

// The real start-up drawn on GL (EGL on Mesa) at a small portrait phone size; skipped where EGL
// is missing. Pictures read back can be kept as PNGs under $PLYFOLD_SHOT_DIR to look at.
#include "StartupTestSupport.h"

#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/ui/RectTransform.h"
#include "support/PointerScript.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace startup_tests {

class OnScreenStartupTest : public StartupTest {
protected:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

    void SetUp() override {
        StartupTest::SetUp();
        const auto [width, height] = ScreenSize();
        engine::Screen::SetSize(width, height);
        std::string error;
        if (!engine::GraphicsBackend::InstallOffscreen({width, height}, error)) GTEST_SKIP() << "No EGL: " << error;
        gl_ = true;
    }
    // The screen's size; a landscape test gives its own.
    virtual std::pair<int, int> ScreenSize() const { return {kWidth, kHeight}; }
    void TearDown() override {
        StartupTest::TearDown();
        if (gl_) {
            engine::RenderTexturePool::Instance().Clear();
            engine::GraphicsDevice::Install(nullptr);
            engine::RenderSettings::Reset();
        }
        engine::Screen::Reset();
    }

    // A rectangle's screen corners: lower left and upper right.
    static std::pair<glm::vec2, glm::vec2> Bounds(const engine::GameObject& object) {
        std::array<glm::vec3, 4> corners;
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {glm::vec2(corners[0]), glm::vec2(corners[2])};
    }
    // `inner` has a size and lies within `outer`.
    static bool Inside(const engine::GameObject& inner, const engine::GameObject& outer) {
        auto [a0, a1] = Bounds(inner);
        auto [b0, b1] = Bounds(outer);
        return a0.x >= b0.x - 0.5f && a0.y >= b0.y - 0.5f && a1.x <= b1.x + 0.5f && a1.y <= b1.y + 0.5f && a1.x > a0.x &&
               a1.y > a0.y;
    }

    // The screen once everything queued is drawn.
    static std::vector<uint8_t> ReadScreen() {
        engine::GraphicsDevice::Current().Finish();
        return engine::Graphics::ReadPixels(nullptr);
    }
    // Keeps a picture as <name>.png under $PLYFOLD_SHOT_DIR, when that is set.
    static void WriteShot(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) {
        const char* dir = std::getenv("PLYFOLD_SHOT_DIR");
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        const std::vector<uint8_t> png = engine::ImageEncoding::EncodeToPNG(width, height, rgba);
        std::ofstream(std::filesystem::path(dir) / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // Two frames at 30 per second, then the screen, kept as <name>.png under $PLYFOLD_SHOT_DIR.
    std::vector<uint8_t> KeepScreen(const std::string& name) {
        StartupTest::Frames(2, 1.0 / 30);
        std::vector<uint8_t> rgba = ReadScreen();
        const auto [width, height] = ScreenSize();
        WriteShot(name, width, height, rgba);
        return rgba;
    }

private:
    bool gl_ = false;
};

// The same start-up at the screen size each test case gives (portrait and landscape phones), with
// what page tests do there: whether a rectangle fits the screen, a tap at its centre, and a
// picture named after the size.
class SizedOnScreenTest : public OnScreenStartupTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    std::pair<int, int> ScreenSize() const override { return {GetParam().x, GetParam().y}; }

    // The whole rectangle is on the screen.
    bool OnScreen(const engine::GameObject& object) const {
        auto [low, high] = Bounds(object);
        return low.x >= -0.5f && low.y >= -0.5f && high.x <= static_cast<float>(GetParam().x) + 0.5f &&
               high.y <= static_cast<float>(GetParam().y) + 0.5f;
    }
    // A press and release at the rectangle's centre, over two frames.
    void Tap(const engine::GameObject& object) {
        const glm::vec2 at = Centre(object);
        testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2);
    }
    // The screen kept as <name>_<width>x<height>.png under $PLYFOLD_SHOT_DIR.
    void Shot(const std::string& name) {
        KeepScreen(name + "_" + std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y));
    }
};

}  // namespace startup_tests
