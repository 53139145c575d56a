// A played save in the game's own main scene on GL (EGL on Mesa): an animal gets dirt stamped on
// it, the cleaning run puts a copy of it full screen under the painting camera on the cleaning
// page, strokes of the scene's eraser wipe the dirt off while the progress rises past the target,
// and the ended run leaves the animal clean and its progress scales a photo-mission reward. With
// PLYFOLD_SHOT_DIR set, every step is written there as a PNG.
#include "app/startup/OnScreenStartupTest.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "camera/PlyfoldDragPitchYaw.h"
#include "data/GameSave.h"
#include "economy/PowerupRewardManager.h"
#include "engine/core/EnumInfo.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Guid.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/rx/FrameStreams.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameUtils.h"
#include "modes/CleanBeforePaintingFlow.h"
#include "modes/CleaningPanel.h"
#include "modes/DecorationController.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "modes/PlyfoldCleaningMode.h"
#include "painting/PlyfoldPainter.h"
#include "painting/PlyfoldRenderManager.h"
#include "support/PointerScript.h"
#include "tutorial/TutorialCheckpoint.h"
#include "ui/ViewManager.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/config/HabitatConfig.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace plyfold;

namespace {

class MainSceneCleaning : public startup_tests::OnScreenStartupTest {
protected:

    // Every habitat owned and one animal of every kind that has a home, the tutorial done.
    static void WritePlayedSave() { StartupTest::WritePlayedSave(1); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(1.0 / 30);
    }
    std::vector<uint8_t> Shot(const std::string& name) { return KeepScreen("clean_" + name); }

    // Back-and-forth strokes over the copy's screen rectangle.
    void Scrub(const engine::Bounds& box, float rowStep) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        const glm::vec3 a = box.min(), b = box.max();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p(corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z);
            const glm::vec2 s(camera->WorldToScreenPoint(p));
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
        testing_support::PointerScript script(engine(), 1.0 / 30);
        double t = 0;
        bool right = true;
        script.Press(t, 1, {lo.x, lo.y});
        for (float y = lo.y; y <= hi.y; y += rowStep) {
            script.Move(t += 0.05, 1, {right ? hi.x : lo.x, y});
            script.Move(t += 0.05, 1, {right ? hi.x : lo.x, std::min(y + rowStep, hi.y)});
            right = !right;
        }
        script.Release(t += 0.05, 1, {lo.x, hi.y});
        script.Run(10);
    }

    PlyfoldCleaningMode* cleaning = nullptr;
    PlyfoldPainter* painter = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(MainSceneCleaning, TheDirtOfAnAnimalIsScrubbedOffUnderThePaintingCameraAndTheRunPaysByItsProgress) {
    WritePlayedSave();
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_TRUE(PlyfoldCleaningMode::Exists());
    cleaning = PlyfoldCleaningMode::Instance();
    painter = cleaning->plyfoldPainter.get();
    ASSERT_NE(painter, nullptr);
    camera = painter->PaintingCamera.get();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(painter->GetPaintTool(cleaning->dirtToolId)) << "the rig has the dirt tool";
    std::vector<PlyfoldAnimalEntity*> animals = PlyfoldAnimalController::Instance()->GetPlyfoldAnimalEntityList();
    ASSERT_FALSE(animals.empty());
    PlyfoldAnimalEntity* animal = animals.front();

    // Dirt on the animal in the world, made from inside a frame as the pickup's timer makes it.
    engine::Task<void> dirt;
    auto stamp = engine::rx::NextFrame().Subscribe([&](engine::rx::Unit) { dirt = cleaning->ApplyDirt(animal->gameObject()); });
    ASSERT_TRUE(RunUntil([&] { return dirt.valid() && dirt.IsCompleted(); }, 5));
    ASSERT_TRUE(animal->dirt.Value());
    engine::Renderer* world = GameUtils::GetModelRenderer(animal->rendererGO());
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->material()->IsKeywordEnabled("_PLYFOLD_DIRT")) << "the world model shows its dirt";
    {
        // The world model shows the stamped dirt copy.
        auto stamped = std::dynamic_pointer_cast<engine::Texture2D>(world->material()->GetTexture("_DirtTex"));
        ASSERT_TRUE(stamped);
        int marked = 0;
        for (size_t i = 3; i < stamped->pixels().size(); i += 4) marked += stamped->pixels()[i] > 0 ? 1 : 0;
        EXPECT_GT(marked, 500) << "dirt was stamped";
    }

    // The cleaning page over the close-up, as decoration mode's clean-now opens it.
    auto* controller = ViewManager::Instance()->GetViewController<DecorationView, DecorationViewController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(DecorationController::Exists());
    DecorationController::Instance()->StartDecoration();
    Frames(10);
    controller->GoBack();
    controller->ShowPanel(DecorationView::SELECT_DECO, false);
    controller->ShowPanel(DecorationView::CLEANING, true);
    std::vector<CleaningResult> finished;
    auto subscription = cleaning->OnCleanFinished.Subscribe([&](const CleaningResult& r) { finished.push_back(r); });
    cleaning->StartCleaning(animal->gameObject());
    Frames(20);
    engine::GameObject* copy = cleaning->paintingTarget();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(camera->gameObject()->activeInHierarchy());
    EXPECT_FALSE(camera->orthographic());
    ASSERT_NE(painter->DragPitchYaw(), nullptr);
    EXPECT_FLOAT_EQ(painter->DragPitchYaw()->cameraposY(), 0.0f) << "the cleaning view is full screen";
    engine::Renderer* renderer = GameUtils::GetModelRenderer(copy);
    ASSERT_NE(renderer, nullptr);
    const glm::vec3 middle = camera->WorldToViewportPoint(renderer->bounds().center);
    EXPECT_NEAR(middle.x, 0.5f, 0.1f);
    EXPECT_NEAR(middle.y, 0.5f, 0.1f);
    const std::vector<uint8_t> dirty = Shot("1_dirty");
    EXPECT_EQ(cleaning->progress.Value(), 0.0f);

    // Scrubbing with the eraser, the drag switched off as the page's tool button does.
    painter->TogglePaintTransform(true);
    float last = 0;
    for (int pass = 0; pass < 6 && cleaning->progress.Value() < 1.0f; ++pass) {
        Scrub(renderer->bounds(), 4.0f + static_cast<float>(pass));
        Frames(40);
        EXPECT_GE(cleaning->progress.Value(), last) << "progress only rises";
        last = cleaning->progress.Value();
        if (pass == 0) Shot("2_scrubbing");
    }
    EXPECT_GT(cleaning->progress.Value(), 0.5f);
    Shot("3_scrubbed");

    cleaning->EndCleaning();
    Frames(10);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].progress, last);
    EXPECT_FALSE(animal->dirt.Value()) << "the animal is clean";
    EXPECT_FALSE(world->material()->IsKeywordEnabled("_PLYFOLD_DIRT"));
    EXPECT_FALSE(camera->gameObject()->activeInHierarchy());
    const std::vector<Currency> reward = PowerupRewardManager::Instance()->GetPowerupRewardCurrencys(
        CleanBeforePaintingFlow::kPhotoMission, false, finished[0].progress);
    ASSERT_FALSE(reward.empty());
    EXPECT_GT(reward.front().value, engine::BigInteger(0)) << "the photo mission pays by the progress";
    const std::vector<Currency> none =
        PowerupRewardManager::Instance()->GetPowerupRewardCurrencys(CleanBeforePaintingFlow::kPhotoMission, false, 0.0f);
    ASSERT_FALSE(none.empty());
    EXPECT_LT(none.front().value, reward.front().value);
    controller->ShowPanel(DecorationView::CLEANING, false);
    DecorationController::Instance()->EndDecoration();
    Shot("4_world");
    (void)dirty;
}

}  // namespace
