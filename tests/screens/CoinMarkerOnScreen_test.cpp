// The coin marker drawn through GL ES on EGL's surfaceless platform: it stands on screen where
// the habitat's collect point projects, and a scripted tap there credits the coins and sends the
// coin icons flying across the screen.
#include "MarkersFixture.h"

#include "engine/platform/GraphicsBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/RenderTexturePool.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using testing_support::PointerScript;

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

class CoinMarkerOnScreen : public markers_test::MarkersTest {
protected:
    void SetUp() override {
        MarkersTest::SetUp();
        if (!installed_) GTEST_SKIP() << "No EGL: " << error_;
    }
    void TearDown() override {
        MarkersTest::TearDown();
        engine::RenderTexturePool::Instance().Clear();
        engine::GraphicsDevice::Install(nullptr);
    }
    void BuildPopupPages(plyfold::PopupView& popups) override {
        // The device comes before the layers are built, so that their meshes and textures are the GL ones.
        engine::Screen::SetSize(kWidth, kHeight);
        installed_ = engine::GraphicsBackend::InstallOffscreen({kWidth, kHeight}, error_);
        MarkersTest::BuildPopupPages(popups);
    }

    std::vector<uint8_t> Pixels() {
        engine::GraphicsDevice::Current().Finish();
        std::vector<uint8_t> pixels = engine::Graphics::ReadPixels(nullptr);
        // MARKER_TEST_DUMP=<prefix> keeps every read as a PNG, to see what the test saw.
        if (const char* dump = std::getenv("MARKER_TEST_DUMP")) {
            auto png = engine::ImageEncoding::EncodeToPNG(kWidth, kHeight, pixels);
            std::ofstream(std::string(dump) + std::to_string(dumps_++) + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return pixels;
    }
    static glm::ivec4 At(const std::vector<uint8_t>& pixels, glm::vec2 at) {
        int x = std::clamp(static_cast<int>(at.x), 0, kWidth - 1);
        int y = std::clamp(static_cast<int>(at.y), 0, kHeight - 1);
        size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    static bool IsMarker(glm::ivec4 c) { return c.x < 60 && c.y > 200 && c.z < 90; }
    // The screen points of the icons in the air.
    std::vector<glm::vec2> FlyingIconPoints() const {
        std::vector<glm::vec2> points;
        for (engine::Transform* child : flights->transform().children()) {
            engine::GameObject* go = child->gameObject();
            if (go == flights->currencyTemplate.get() || !go->activeInHierarchy()) continue;
            points.push_back({child->position().x, child->position().y});
        }
        return points;
    }

    int dumps_ = 0;
    bool installed_ = false;
    std::string error_;
};

TEST_F(CoinMarkerOnScreen, TappingTheMarkerOverTheHabitatCreditsItsCoinsAndFliesThem) {
    AnnounceHabitat();
    Ticks(10);  // one payout of 10 coins waits
    Frames(2);
    const glm::vec2 at = CollectPointOnScreen();
    ASSERT_TRUE(at.x > 0 && at.x < kWidth && at.y > 0 && at.y < kHeight) << at.x << "," << at.y;
    std::vector<uint8_t> before = Pixels();
    glm::ivec4 c = At(before, at);
    EXPECT_TRUE(IsMarker(c)) << "the marker stands on the collect point: " << c.x << "," << c.y << "," << c.z;

    const engine::BigInteger coins = Balance("COIN");
    PointerScript(engine()).Press(0.0, 1, at).Release(0.05, 1, at).Run(6);
    EXPECT_EQ(Balance("COIN"), coins + engine::BigInteger(10));
    EXPECT_GT(flights->flyingIcons(), 0);
    // The icons fade in, fly and fade out: over the flight, some frame shows an icon drawn where
    // it is, the screen under it no longer what it was before the tap.
    int framesWithIcons = 0;
    for (int frame = 0; frame < 90 && flights->flyingIcons() > 0; ++frame) {
        Frames(1);
        std::vector<uint8_t> during;
        bool drawn = false;
        for (glm::vec2 p : FlyingIconPoints()) {
            if (during.empty()) during = Pixels();
            drawn = drawn || At(during, p) != At(before, p);
        }
        framesWithIcons += drawn ? 1 : 0;
    }
    EXPECT_GT(framesWithIcons, 0) << "coin icons are seen on screen";

    Frames(240);
    EXPECT_EQ(flights->flyingIcons(), 0) << "every icon has landed";
    EXPECT_TRUE(FlyingIconPoints().empty());
}

}  // namespace
