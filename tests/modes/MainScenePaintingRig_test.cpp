// The game's own main scene on GL (EGL on Mesa), with an animal of a played save: the painting
// rig's dirt tool, with the splat pictures the scene names, stamps dirt on a copy of the animal,
// which its world material then shows; and decoration mode's painter draws the animal's icon with
// an outline through the icon pipeline. With PLYFOLD_SHOT_DIR set, the front dirt picture and the
// icons are written there as PNGs.
#include "app/startup/OnScreenStartupTest.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/GlobalVar.h"
#include "data/GameSave.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Guid.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/GameUtils.h"
#include "modes/DecorationController.h"
#include "modes/PlyfoldCleaningMode.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderer.h"
#include "painting/OutlineRenderFeature.h"
#include "painting/PlyfoldHitScreen.h"
#include "painting/PlyfoldPaintDecal.h"
#include "painting/daubwork/DaubCommandDecal.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldPainter.h"
#include "painting/PlyfoldRenderManager.h"
#include "tutorial/TutorialCheckpoint.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/config/HabitatConfig.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace plyfold;

namespace {

// Dirt is applied from inside a frame, as the pickups do: the stamps are drawn late in that frame
// and read back in the next.
engine::Task<void> ApplyDirtThenMark(PlyfoldCleaningMode* mode, engine::GameObject* animal, bool* done) {
    // The task is started from the test body, between two frames, so this wait is what carries the
    // rest of it into a frame.
    co_await engine::NextFrame();
    // The flag goes up only once ApplyDirt has run to its end, several frames' work later. It
    // lives in the caller, which has to keep it in scope and keep running frames until then.
    co_await mode->ApplyDirt(animal);
    *done = true;
}

// Counts the texels with any paint on them. A missing texture gives -1, so it can be told from a
// clean one, which gives 0.
int64_t DirtyTexels(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture) return -1;
    int64_t n = 0;
    const std::vector<uint8_t>& px = texture->pixels();
    // Pixels are four bytes each with alpha last, so the walk starts at byte 3 and steps by 4: for
    // two texels it reads bytes 3 and 7. The colour is ignored, and an alpha of 1 counts as much
    // as 255.
    for (size_t i = 3; i < px.size(); i += 4) n += px[i] > 0 ? 1 : 0;
    return n;
}

class MainScenePaintingRig : public startup_tests::OnScreenStartupTest {
protected:

    // One owned habitat with one animal of a kind that lives there, the tutorial done.
    void WriteSaveWithOneAnimal() {
        // The callback fills the save before the game starts, so the animal is there when the
        // scene loads. The kind is taken from the game's config rather than named here, which
        // keeps the tests independent of any one animal id.
        WriteSave([](GameSave& save) {
            auto& config = GameConfigManager::Instance();
            for (const auto& [id, animal] : *config.plyfoldAnimalConfig.GetDict()) {
                // Kinds without a habitat are passed over, as there would be no habitat to own for
                // them. The first kind that has one is used and the break below ends the search.
                if (!animal || animal->habitatId.empty()) continue;
                auto habitat = std::make_shared<HabitatCurrencyGeneratorData>();
                habitat->configId = animal->habitatId;
                habitat->incomeLevel.SetValue(1);
                save.habitatData.habitats.Set(animal->habitatId, habitat);
                auto data = std::make_shared<PlyfoldAnimalData>(id);
                data->count.SetValue(1);
                // The new render id goes both into the animal's data and to the render manager.
                // The two must match, since the animal's paint is looked up by this id.
                data->renderIds.push_back(engine::NewGuidText());
                PlyfoldRenderManager::Instance()->AddNewRenderData(data->renderIds.back());
                save.plyfoldAnimalData.plyfoldAnimals.Set(id, data);
                break;
            }
            // Checkpoints are stored by name, so going through the enum's names also covers
            // checkpoints added later.
            for (const auto& name : engine::Enum::Names<TutorialCheckpoint>()) save.tutorialData.finished.Add(std::string(name));
        });
    }
};

TEST_F(MainScenePaintingRig, TheScenesDirtToolStampsSplatsOnAnAnimalThatItsWorldModelShows) {
    WriteSaveWithOneAnimal();
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_TRUE(PlyfoldCleaningMode::Exists());
    PlyfoldCleaningMode* mode = PlyfoldCleaningMode::Instance();
    PlyfoldPainter* painter = mode->plyfoldPainter.get();
    ASSERT_NE(painter, nullptr);

    // The tool as the scene brings it: a hit screen that stamps at mesh points and one picture
    // brush per dirt texture (front faces, back faces), and the splats it draws from.
    auto dirtTool = painter->GetPaintTool(mode->dirtToolId);
    ASSERT_TRUE(dirtTool && dirtTool->toolObject) << "the painter lists " << mode->dirtToolId;
    // The tool object is inactive at rest; the same check is repeated after the stamping, when it
    // must have been switched off again.
    EXPECT_FALSE(dirtTool->toolObject->activeSelf());
    auto* hitScreen = dirtTool->toolObject->GetComponent<PlyfoldHitScreen>();
    ASSERT_NE(hitScreen, nullptr);
    EXPECT_EQ(hitScreen->emit, DaubEmit::PointsIn3D);
    const std::vector<PlyfoldPaintDecal*> decals = dirtTool->toolObject->GetComponents<PlyfoldPaintDecal>();
    ASSERT_EQ(decals.size(), 2u);
    EXPECT_EQ(decals[0]->group.index, 0);
    EXPECT_EQ(decals[1]->group.index, 1);
    for (PlyfoldPaintDecal* decal : decals) EXPECT_NE(decal->texture, nullptr);
    ASSERT_EQ(mode->dirtTexList.size(), 3u);
    for (const auto& splat : mode->dirtTexList) EXPECT_NE(splat, nullptr) << "every splat the scene names is loaded";

    const std::vector<PlyfoldAnimalEntity*> animals = PlyfoldAnimalController::Instance()->GetPlyfoldAnimalEntityList();
    ASSERT_FALSE(animals.empty());
    PlyfoldAnimalEntity* animal = animals.front();
    bool done = false;
    // Nothing awaits the task here. It advances only as the RunUntil calls below run frames, and
    // it writes to the local flag.
    ApplyDirtThenMark(mode, animal->gameObject(), &done).Forget();
    // The copy stands while the splats are drawn.
    ASSERT_TRUE(RunUntil([&] { return mode->paintingTarget() != nullptr || done; }, 5));
    // The wait above ends on either condition, so this tells the two apart: the copy was really
    // seen standing, and the task did not finish unnoticed.
    ASSERT_FALSE(done);
    // This material belongs to the one shared decal command, so a keyword left on it would also
    // apply to every later decal. That is why it is looked at both during and after the stamping.
    engine::Material* decalCommand = DaubCommandDecal::Instance().Material;
    ASSERT_NE(decalCommand, nullptr);
    EXPECT_TRUE(decalCommand->IsKeywordEnabled("_DISABLE_PAINT_VALIDATION")) << "while the splats are drawn";
    ASSERT_TRUE(RunUntil([&] { return done; }, 5));
    EXPECT_FALSE(decalCommand->IsKeywordEnabled("_DISABLE_PAINT_VALIDATION")) << "a sticker afterwards is validated again";
    EXPECT_TRUE(animal->dirt.Value());
    EXPECT_EQ(mode->paintingTarget(), nullptr) << "the copy lives for about a frame";
    EXPECT_FALSE(dirtTool->toolObject->activeSelf());

    auto& cache = PlyfoldPaintableTextureCache::Instance()->cache;
    const std::shared_ptr<engine::Texture2D>* front = cache.Find(PlyfoldCleaningMode::FrontDirtCacheKey(animal->RenderId()));
    const std::shared_ptr<engine::Texture2D>* back = cache.Find(PlyfoldCleaningMode::BackDirtCacheKey(animal->RenderId()));
    // Find gives a pointer to the cached pointer, so both levels are checked: that the key is
    // present and that it holds a texture.
    ASSERT_TRUE(front && *front);
    ASSERT_TRUE(back && *back);
    // The sides are added because the splats may land on either. Both textures are known to exist
    // here, so no -1 can slip into the sum.
    const int64_t dirty = DirtyTexels(*front) + DirtyTexels(*back);
    EXPECT_GT(dirty, 0) << "the splats landed on the animal";
    WriteShot("main_scene_dirt_front", (*front)->width(), (*front)->height(), (*front)->pixels());
    EXPECT_LT(DirtyTexels(*front), static_cast<int64_t>((*front)->width()) * (*front)->height()) << "dirt, not a coat of paint";

    engine::Renderer* world = GameUtils::GetModelRenderer(animal->rendererGO());
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->material(), nullptr);
    EXPECT_TRUE(world->material()->IsKeywordEnabled("_PLYFOLD_DIRT"));
    // These compare the texture objects themselves: the world material must use the very textures
    // in the cache, not copies with equal pixels.
    EXPECT_EQ(world->material()->GetTexture("_DirtTex"), *front);
    EXPECT_EQ(world->material()->GetTexture("_DirtBackTex"), *back);
}

TEST_F(MainScenePaintingRig, DecorationModesPainterDrawsTheAnimalsIconWithAnOutline) {
    WriteSaveWithOneAnimal();
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_TRUE(DecorationController::Exists());
    DecorationController* deco = DecorationController::Instance();
    PlyfoldPainter* painter = deco->plyfoldPainter.get();
    ASSERT_NE(painter, nullptr) << "the scene names decoration mode's painter";
    EXPECT_EQ(painter, PlyfoldCleaningMode::Instance()->plyfoldPainter.get()) << "one painter for every close-up mode";
    ASSERT_NE(painter->iconCamera.get(), nullptr);
    ASSERT_NE(painter->iconCamera->targetTexture(), nullptr);
    // The 256 by 256 size is relied on further down, in the written pictures and in the pixel
    // limits.
    EXPECT_EQ(painter->iconCamera->targetTexture()->width(), 256);
    ASSERT_NE(painter->plyfoldRenderIconPipeline, nullptr);
    ASSERT_NE(painter->decoRenderIconPipeline, nullptr);
    ASSERT_NE(painter->plyfoldRenderIconPipeline->scriptableRenderer, nullptr);
    // The feature is found by its name and then cast, so a missing feature and one of another type
    // both end as null.
    auto* outline = dynamic_cast<OutlineRenderFeature*>(painter->plyfoldRenderIconPipeline->scriptableRenderer->FindFeature("IconOutline"));
    ASSERT_NE(outline, nullptr);
    ASSERT_NE(outline->outlineMaterial(), nullptr);
    // Kept from before any icon is drawn, to compare with the pipeline in force afterwards.
    const auto world = engine::GraphicsSettings::currentRenderPipeline();

    const std::vector<PlyfoldAnimalEntity*> animals = PlyfoldAnimalController::Instance()->GetPlyfoldAnimalEntityList();
    ASSERT_FALSE(animals.empty());
    // The order matters: decoration mode first, then the selection, then editing, which gives the
    // painter its copy of the animal. The end of the test leaves them in reverse.
    deco->StartDecoration();
    deco->SelectAnimal(animals.front()->gameObject());
    deco->StartEditAnimal();
    Frames(3);
    ASSERT_NE(painter->paintable.get(), nullptr) << "the animal's copy is the painter's target";
    engine::Renderer* copyRenderer = GameUtils::GetModelRenderer(painter->paintable.get());
    ASSERT_NE(copyRenderer, nullptr);
    const std::shared_ptr<engine::Material> model = copyRenderer->sharedMaterial();
    ASSERT_NE(model, nullptr);

    // Draws the icon once with the outline feature on or off and returns its pixels. Finish comes
    // before the read so that the drawing is complete when the target is read back.
    auto render = [&](bool withOutline) {
        outline->SetActive(withOutline);
        painter->SaveIcon();
        engine::GraphicsDevice::Current().Finish();
        return engine::Graphics::ReadPixels(painter->iconCamera->targetTexture().get());
    };
    // No frame runs between the two renders, so the animal holds its pose and the outline is what
    // differs. The outlined one comes second, so the outline material checked below is as that
    // render left it.
    const std::vector<uint8_t> plain = render(false);
    const std::vector<uint8_t> outlined = render(true);
    EXPECT_EQ(engine::GraphicsSettings::currentRenderPipeline(), world) << "the world's pipeline is back after the icon";
    EXPECT_EQ(outline->outlineMaterial()->mainTexture(), model->mainTexture()) << "the outline reads the model's picture";
    // The flag has to follow the model's queue both ways: set for a queue of 2450, clear for one
    // of 2000.
    EXPECT_EQ(outline->HasRenderModeFlag(OutlineRenderFeature::AlphaTest), model->renderQueue() >= 2450);
    EXPECT_EQ(painter->paintable->transform().parent(), &painter->PaintTargetRoot->transform()) << "the copy is back in the close-up";
    WriteShot("main_scene_icon_plain", 256, 256, plain);
    WriteShot("main_scene_icon_outlined", 256, 256, outlined);

    int64_t modelPixels = 0, band = 0;
    for (size_t i = 0; i + 3 < plain.size(); i += 4) {
        // A pixel with any alpha in the plain icon belongs to the model. The band counts only
        // pixels that were empty there and are nearly opaque and nearly white with the outline:
        // plain alpha 0 and outlined 255, 255, 255, 255 counts, while white fur does not.
        if (plain[i + 3] > 0) ++modelPixels;
        else if (outlined[i + 3] > 200 && outlined[i] > 200 && outlined[i + 1] > 200 && outlined[i + 2] > 200) ++band;
    }
    // Of 65536 pixels, the model must cover more than 1310 and fewer than 49152, which rules out
    // both an empty icon and one filled to its edges.
    EXPECT_GT(modelPixels, 256 * 256 / 50) << "the icon shows the animal";
    EXPECT_LT(modelPixels, 256 * 256 * 3 / 4) << "framed with room around it";
    EXPECT_GT(band, 100) << "a white band around the animal";
    deco->EndEditAnimal();
    deco->EndDecoration();
}

}  // namespace
