// The gacha stage of the shipped main scene drawn through GL ES on EGL's surfaceless platform:
// the machine model is built when the stage first shows, the stage camera sits on the machine's
// camera marker, the machine fills the middle of the screen, and the draw ends with its event.
#include "app/startup/OnScreenStartupTest.h"

#include "engine/anim/Animator.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/platform/Screen.h"
#include "screens/GachaVisualController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

class GachaStageOnScreen : public startup_tests::OnScreenStartupTest {
protected:
    std::vector<uint8_t> Pixels() {
        std::vector<uint8_t> pixels = ReadScreen();
        // GACHA_TEST_DUMP=<prefix> keeps every read as a PNG, to see what the test saw.
        if (const char* dump = std::getenv("GACHA_TEST_DUMP")) {
            auto png = engine::ImageEncoding::EncodeToPNG(kWidth, kHeight, pixels);
            std::ofstream(std::string(dump) + std::to_string(dumps_++) + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return pixels;
    }
    static glm::ivec4 At(const std::vector<uint8_t>& pixels, int x, int y) {
        size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    int dumps_ = 0;
};

TEST_F(GachaStageOnScreen, TheMachineStandsOnTheStageAndPlaysItsDraw) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    auto* stage = plyfold::GachaVisualController::Instance();
    ASSERT_TRUE(stage->sceneObject && stage->gachaModel && stage->gachaCam) << "the main scene has the stage";
    EXPECT_FALSE(stage->sceneObject->activeSelf());

    stage->ShowGachaStage();
    Frames(5);
    ASSERT_TRUE(stage->gachaAnimator) << "the machine model was built and bound";
    ASSERT_TRUE(stage->cameraMarker && stage->gachaOutcomeMarker);
    EXPECT_EQ(stage->gachaCam->transform().parent(), &stage->cameraMarker->transform());
    EXPECT_TRUE(stage->gachaAnimator->HasState("spin"));

    std::vector<uint8_t> idle = Pixels();
    // The middle shows the machine, the sides the stage's backdrop.
    const glm::ivec4 backdrop = At(idle, 4, kHeight / 2);
    const glm::ivec4 machine = At(idle, kWidth / 2, kHeight / 2);
    EXPECT_NE(machine, backdrop);

    int finished = 0;
    auto watch = stage->OnAnimationFinished.Subscribe([&](engine::rx::Unit) { ++finished; });
    stage->PlayGachaAnim();
    Frames(90);
    Pixels();
    Frames(150);
    watch.Dispose();
    EXPECT_EQ(finished, 1) << "the draw ran to its end";
    Pixels();
    stage->Cleanup();
    Frames(2);
    EXPECT_FALSE(stage->sceneObject->activeSelf());
}

}  // namespace
