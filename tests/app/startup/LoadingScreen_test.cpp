// The loading screen drawn on GL through the real start-up: its bar fills with the main scene's
// initialisation over the paper backdrop, and a reload of the main scene (as after a cloud pull)
// opens on a still of the old scene's last frame that fades away and is freed with the loading
// scene. With PLYFOLD_SHOT_DIR set, each moment is kept as a PNG.

#include "OnScreenStartupTest.h"
#include "StartupTestSupport.h"
#include "app/LoadingScene.h"
#include "app/UILoadingBar.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace startup_tests;

namespace {

struct Rgb {
    int r, g, b;
};

// A screen rectangle in pixels from the bottom left.
struct ScreenRect {
    float x0, y0, x1, y1;
    bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

ScreenRect RectOf(const engine::GameObject& object) {
    std::array<glm::vec3, 4> corners;
    object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// The colour at a screen point of a picture read back with its rows from the top.
Rgb At(const std::vector<uint8_t>& rgba, int width, int height, float x, float y) {
    const int px = std::clamp(static_cast<int>(x), 0, width - 1);
    const int py = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
    const uint8_t* p = &rgba[(static_cast<size_t>(py) * width + px) * 4];
    return {p[0], p[1], p[2]};
}

int Distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }
bool Greenish(Rgb c) { return c.g > c.r + 20 && c.g > c.b + 20; }
// The bar's empty part: dark ink paper.
bool Inky(Rgb c) { return c.r < 110 && c.g < 110 && c.b < 130; }
// The backdrop: cream paper.
bool Creamy(Rgb c) { return c.r > 200 && c.g > 190 && c.b > 160 && c.r >= c.b; }

plyfold::LoadingScene* Screen() { return engine::FindObjectOfType<plyfold::LoadingScene>(); }
plyfold::UILoadingBar* Bar() { return engine::FindObjectOfType<plyfold::UILoadingBar>(); }
float Fill() {
    auto* bar = Bar();
    return bar && bar->image ? bar->image->fillAmount() : -1.0f;
}
bool PartFilled() { return Fill() > 0.15f && Fill() < 0.85f; }

class LoadingScreenOnScreen : public OnScreenStartupTest {
protected:
    // The bar as drawn: its filled part green up to the fill amount, the rest the dark back, and
    // cream paper around the bar.
    void ExpectBarDrawnAtItsFill(const std::vector<uint8_t>& shot, const std::string& when) {
        SCOPED_TRACE(when);
        auto* bar = Bar();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->image.get(), nullptr) << "the bar has an image to fill";
        const float fill = bar->image->fillAmount();
        EXPECT_GT(fill, 0.0f);
        EXPECT_LT(fill, 1.0f);
        const ScreenRect r = RectOf(*bar->image->gameObject());
        const float y = (r.y0 + r.y1) / 2, w = r.x1 - r.x0;
        const Rgb filled = At(shot, kWidth, kHeight, r.x0 + w * fill * 0.5f, y);
        const Rgb empty = At(shot, kWidth, kHeight, r.x0 + w * (fill + (1 - fill) * 0.5f), y);
        EXPECT_TRUE(Greenish(filled)) << "filled part " << filled.r << "," << filled.g << "," << filled.b;
        EXPECT_TRUE(Inky(empty)) << "empty part " << empty.r << "," << empty.g << "," << empty.b;
        const ScreenRect back = RectOf(*bar->gameObject());
        const Rgb below = At(shot, kWidth, kHeight, (back.x0 + back.x1) / 2, back.y0 - 20);
        EXPECT_TRUE(Creamy(below)) << "paper around the bar " << below.r << "," << below.g << "," << below.b;
    }
};

TEST_F(LoadingScreenOnScreen, DuringStartUpTheBarFillsWithTheMainScenesInitialisation) {
    StartGame();
    ASSERT_TRUE(RunUntil(PartFilled, 60, 1.0 / 60)) << "the bar's fill goes past a quarter";
    const std::vector<uint8_t> shot = KeepScreen("loading-1-startup");
    ExpectBarDrawnAtItsFill(shot, "start-up");
    EXPECT_EQ(Screen()->canvasGroup->alpha(), 1.0f);
    ASSERT_TRUE(RunUntil(Playable));
}

TEST_F(LoadingScreenOnScreen, AReloadOpensOnAStillOfTheOldSceneThatFadesAndIsFreedWithTheLoadingScene) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(1.0);
    const std::vector<uint8_t> before = KeepScreen("loading-2-before");

    // Short frames, so the still is all but opaque when it is first drawn.
    plyfold::SceneLoadingManager::Instance()->LoadScene("MainScene");
    ASSERT_TRUE(RunUntil([] { return Screen() != nullptr; }, 1, 0.001));
    const std::vector<uint8_t> opening = ReadScreen();
    WriteShot("loading-3-still", kWidth, kHeight, opening);

    plyfold::LoadingScene& screen = *Screen();
    ASSERT_NE(screen.fadeOutTransitionImage.get(), nullptr);
    std::shared_ptr<engine::RenderTexture> still =
        std::dynamic_pointer_cast<engine::RenderTexture>(screen.fadeOutTransitionImage->texture());
    ASSERT_NE(still, nullptr) << "the image shows a render texture";
    EXPECT_EQ(still->width(), kWidth);
    EXPECT_EQ(still->height(), kHeight);
    EXPECT_EQ(still->depth(), 24);
    const std::vector<uint8_t> stillPixels = engine::Graphics::ReadPixels(still.get());

    // Over the whole screen but the emblem and the bar, the screen is the still, and the still is
    // the world of the frame before the switch (the HUD's bands at the top and bottom are drawn
    // over the world, not into the camera's picture).
    std::vector<ScreenRect> covered;
    for (auto* image : engine::FindObjectsOfType<engine::Image>())
        if (image->gameObject()->scene() == screen.gameObject()->scene() && image->gameObject()->name() != "Backdrop")
            covered.push_back(RectOf(*image->gameObject()));
    int probes = 0, shown = 0, sameAsBefore = 0, unlikePaper = 0;
    for (int gy = 1; gy < 16; ++gy)
        for (int gx = 1; gx < 8; ++gx) {
            const float x = kWidth * gx / 8.0f, y = kHeight * gy / 16.0f;
            if (std::any_of(covered.begin(), covered.end(), [&](const ScreenRect& r) { return r.Contains(x, y); }))
                continue;
            ++probes;
            const Rgb s = At(stillPixels, kWidth, kHeight, x, y);
            if (Distance(At(opening, kWidth, kHeight, x, y), s) <= 8) ++shown;
            if (!Creamy(s)) ++unlikePaper;
            if (gy >= 4 && gy <= 11 && Distance(At(before, kWidth, kHeight, x, y), s) <= 24) ++sameAsBefore;
        }
    ASSERT_GT(probes, 60);
    EXPECT_EQ(shown, probes) << "the still is drawn over the backdrop";
    EXPECT_GT(unlikePaper, probes / 2) << "the still is a picture of the world, not the paper";
    EXPECT_GT(sameAsBefore, 35) << "the still is the old scene's last frame";

    // Then the still fades away and the bar fills over the paper.
    ASSERT_TRUE(RunUntil(PartFilled, 60, 1.0 / 60));
    const std::vector<uint8_t> filling = KeepScreen("loading-4-switch-bar");
    EXPECT_EQ(screen.fadeOutTransitionImage->color().a, 0.0f);
    ExpectBarDrawnAtItsFill(filling, "reload");

    ASSERT_TRUE(RunUntil(Playable));
    EXPECT_FALSE(HasScene(plyfold::SceneLoadingManager::LoadingScenePath));
    EXPECT_FALSE(still->IsCreated()) << "the still's GPU copy goes with the loading scene";
    KeepScreen("loading-5-after");
}

}  // namespace
