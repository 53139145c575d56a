/*
 * Drives the whole painter on a real GL device: strokes, undo, saving, discarding, reset and
 * special paint. The fixture stores a render record, makes a quad paintable under its id and
 * selects a brush, so each test starts with an empty front texture and nothing to save. Stroke()
 * takes an undo snapshot, dabs and runs a frame, and PaintAt() reads the result back from the
 * texture. The painter edits a copy of the record. SavePaintable() carries the copy into the
 * stored record and writes the paint files, and NeedSave() compares the present state with the
 * last save.
 */
#include "data/GameSaveManager.h"
#include "engine/core/Guid.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlRenderTest.h"
#include "engine/scene/GameObject.h"
#include "painting/PaintFile.h"
#include "painting/PaintToolData.h"
#include "painting/PlyfoldPaintSpecial.h"
#include "painting/PlyfoldPaintSphere.h"
#include "painting/PlyfoldSpecialPaintTarget.h"
#include "painting/PlyfoldPaintableSetup.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldPainter.h"
#include "painting/PlyfoldPaintableTextureSaveLoader.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/daubwork/DaubMeshCache.h"
#include "painting/daubwork/DaubPaintable.h"
#include "painting/daubwork/DaubPaintableTexture.h"
#include "painting/daubwork/DaubStateManager.h"
#include "services/SorrelUtils.h"
#include "support/TempDir.h"
#include "painting/PaintServicesTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using plyfold::DaubStateManager;
using plyfold::PaintToolData;
using plyfold::PlyfoldPainter;
using plyfold::PlyfoldRenderData;
using plyfold::PlyfoldRenderManager;

namespace {

// The painter on a 2 x 2 quad through GL on Mesa, with a save and a data folder of its own.
class PainterTest : public render_test::GlRenderTest {
protected:
    void SetUp() override {
        GlRenderTest::SetUp();
        // A skip raised in the base SetUp() does not end this function by itself. Returning here
        // leaves the pointers null and the data path untouched, and TearDown() makes the same
        // check.
        if (IsSkipped()) return;
        previousDataPath_ = engine::Platform::PersistentDataPath();
        // The data path is changed before the save manager is reset, so the new save manager and
        // the paint files use the temporary folder.
        engine::Platform::SetPersistentDataPath(dataDir.path());
        plyfold::GameSaveManager::ResetInstanceForTests();

        renderId = engine::NewGuidText();
        // Kept as the record the store holds, so tests can compare it with the painter's working
        // copy.
        stored = PlyfoldRenderManager::Instance()->AddNewRenderData(renderId);

        painter = engine::GameObject::Create("Painter")->AddComponent<PlyfoldPainter>();
        painter->PaintTargetRoot = engine::GameObject::Create("PaintTargetRoot");

        brush = std::make_shared<PaintToolData>();
        brush->name = "tool_brush";
        brush->page = PaintToolData::ToolTab::tab_draw;
        brush->toolObject = engine::GameObject::Create("tool_brush");
        brush->toolObject->SetActive(false);
        sphere = brush->toolObject->AddComponent<plyfold::PlyfoldPaintSphere>();
        // The quad spans -1 to 1, so a radius of 0.15 covers about 0.075 in uv. Strokes at 0.3 and
        // 0.7 therefore do not touch each other.
        sphere->radius = 0.15f;
        sphere->hardness = 50.0f;
        sphere->blendMode = plyfold::DaubBlendMode::Replace();
        painter->paintToolData.push_back(brush);

        model = engine::GameObject::Create("Model");
        model->AddComponent<engine::MeshFilter>()->set_sharedMesh(engine::Primitives::Quad(2.0f));
        auto* renderer = model->AddComponent<engine::MeshRenderer>();
        renderer->set_sharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Engine/Unlit")));
        // The order counts from here on: the target is made paintable, painting starts, the tool
        // is chosen, and only then is there a front texture whose paintable the sphere can be tied
        // to.
        painter->SetRenderTarget(model, renderId, true);
        painter->StartPaint();
        painter->SetToolEnable(brush, true);
        sphere->targetModel = FrontPaint()->paintable();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The paint services are released while the path still points to the temporary folder;
            // after that the earlier path is put back.
            paint_test::ReleasePaintServices();
            engine::Platform::SetPersistentDataPath(previousDataPath_);
        }
        GlRenderTest::TearDown();
    }

    plyfold::DaubPaintableTexture* FrontPaint() const {
        // The texture is looked up by group and not by position, so the order in which the painter
        // lists its textures does not matter. Without a front texture the result is null.
        for (auto* texture : painter->TargetPaintTextures())
            if (texture->group == plyfold::DaubGroup(0)) return texture;
        return nullptr;
    }

    // One stroke as a hit screen makes it: an undo snapshot, then a dab, drawn at the frame's end.
    void Stroke(glm::vec2 uv, engine::Color color = {1, 0, 0, 1}) {
        // The snapshot has to come before the dab, because undo goes back to the state stored
        // here. Taken afterwards, it would already contain the stroke.
        DaubStateManager::StoreAllStates();
        painter->SetPaintToolColor(color);
        // Maps uv from 0..1 to the quad's -1..1: uv 0.5 is the middle at 0, and uv 0.3 lies at
        // -0.4.
        sphere->HandleHitPoint(false, 0, 1.0f, 1, {uv.x * 2 - 1, uv.y * 2 - 1, 0}, glm::quat(1, 0, 0, 0), plyfold::DaubHit{});
        // The dab is drawn only when a frame runs, so a read before this line would find the old
        // paint.
        Frame();
    }

    glm::ivec4 PaintAt(glm::vec2 uv) {
        // The device has to finish its drawing before the pixels are read.
        device().Finish();
        auto* texture = FrontPaint()->current().get();
        auto px = engine::Graphics::ReadPixels(texture);
        // uv is scaled by the texture's own size: at width 256, uv 0.5 reads pixel 128.
        return At(px, texture->width(), texture->height(), uv * glm::vec2(texture->width(), texture->height()));
    }

    testing_support::TempDir dataDir;
    plyfold::AnalyticsRecorder analytics;
    std::string renderId;
    std::shared_ptr<PlyfoldRenderData> stored;
    PlyfoldPainter* painter = nullptr;
    std::shared_ptr<PaintToolData> brush;
    plyfold::PlyfoldPaintSphere* sphere = nullptr;
    engine::GameObject* model = nullptr;

private:
    std::filesystem::path previousDataPath_;
};

TEST_F(PainterTest, TheTargetIsMadePaintableWithAnEmptyFrontAndBack) {
    auto* front = FrontPaint();
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->activated());
    EXPECT_EQ(front->slot.Name, "_PaintableTex");
    EXPECT_EQ(front->width, 256);  // no picture on the material: the smallest size
    // Front and back only; the special-paint maps are added when the setup asks for them, as in
    // the last test.
    EXPECT_EQ(painter->TargetPaintTextures().size(), 2u);
    // The paint files' loader sits beside the paint, named by the render id.
    const plyfold::PlyfoldPaintableTextureSaveLoader* loader = painter->TargetSaveLoader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->saveFileName, renderId);
    EXPECT_FALSE(loader->DoesPaintableTextureExists(*front));
    // With a loader and no file yet the paint starts transparent, so the paper shows through.
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), glm::ivec4(0, 0, 0, 0), 1));
    EXPECT_NE(painter->RenderData().get(), stored.get()) << "the painter works on a copy";
    EXPECT_FALSE(painter->NeedSave());
}

TEST_F(PainterTest, AStrokeIsUndoneAndRedoneAndNeedSaveFollows) {
    Stroke({0.5f, 0.5f});
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), glm::ivec4(255, 0, 0, 255), 2));
    EXPECT_TRUE(painter->NeedSave());

    painter->UndoAll();
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), glm::ivec4(0, 0, 0, 0), 1));
    // NeedSave() goes back to false, so it follows the position in the undo history and is not a
    // flag that stays set after the first stroke.
    EXPECT_FALSE(painter->NeedSave()) << "back at the saved state";

    painter->RedoAll();
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), glm::ivec4(255, 0, 0, 255), 2));
    // Redo moves away from the saved position again, so the same stroke counts as unsaved once
    // more.
    EXPECT_TRUE(painter->NeedSave());
}

TEST_F(PainterTest, SavingRebasesTheUndoBookkeeping) {
    Stroke({0.3f, 0.3f});
    painter->SavePaintable();
    EXPECT_FALSE(painter->NeedSave());
    // One save is reported as one event.
    EXPECT_EQ(analytics.Count("customization_save"), 1u);

    Stroke({0.7f, 0.7f});
    EXPECT_TRUE(painter->NeedSave());
    // The save was made after one stroke, so position 1 is the saved one. The second stroke moves
    // to 2 and this undo returns to 1, where nothing is unsaved.
    painter->UndoAll();
    EXPECT_FALSE(painter->NeedSave()) << "paint, save, paint, undo: nothing new";
    // Now at position 0, below the saved one. The picture differs from the file, so a save is
    // needed although strokes were only taken away.
    painter->UndoAll();
    EXPECT_TRUE(painter->NeedSave()) << "below the saved picture";
}

TEST_F(PainterTest, SaveWritesThePaintAndStoresTheRecordKeepingItsReactiveActive) {
    int heard = 0;
    // Subscribed to the stored record before the save. If saving replaced the record or its
    // reactive value, this subscriber would hear nothing afterwards.
    auto subscription = stored->active.SkipLatestValueOnSubscribe().Subscribe([&](bool) { ++heard; });
    bool saved = false;
    // The flag starts false and takes the published value, so it becomes true only if the save
    // reports success.
    auto savedSubscription = painter->onPaintableSaved.AsObservable().Subscribe([&](bool value) { saved = value; });
    Stroke({0.5f, 0.5f});
    painter->UpdatePaperTexture("paper_dots", true);
    painter->SavePaintable();
    EXPECT_TRUE(saved);

    // The stored record is the same object, with the saved values and the same reactive `active`.
    ASSERT_EQ(PlyfoldRenderManager::GetRenderData(renderId).get(), stored.get());
    EXPECT_EQ(stored->paintableId, renderId);
    EXPECT_EQ(stored->frontPaperPatternId, "paper_dots");
    stored->active.SetValue(false);
    // The count covers the save too: exactly 1 means that saving published nothing on `active` and
    // that the change above was heard.
    EXPECT_EQ(heard, 1) << "subscribers of the stored record still hear it";

    // The paint file is where the world finds it, and holds the stroke.
    auto& cache = *plyfold::PlyfoldPaintableTextureCache::Instance();
    // The name is built from id, group and texture name, just as the cache builds it for loading.
    // It is empty for an id that is refused, so it is checked before use.
    const auto name = plyfold::PlyfoldPaintableTextureCache::PaintFileName(renderId, 0, "_PaintableTex");
    ASSERT_TRUE(name);
    const auto png = plyfold::PaintFile::Read(cache.GetSaveTextureFullPath(*name));
    ASSERT_TRUE(png);
    EXPECT_GT(png->size(), 8u);
    subscription.Dispose();
    savedSubscription.Dispose();
}

TEST_F(PainterTest, EditsAfterASaveStayOutOfTheStoreUntilTheNextSave) {
    painter->UpdatePaperTexture("paper_dots", true);
    painter->SavePaintable();
    ASSERT_EQ(stored->frontPaperPatternId, "paper_dots");

    // Edits after the save change only the working copy: an autosave now writes the saved look.
    painter->UpdatePaperTexture("paper_waves", true);
    // Three kinds of edit are made, pattern, occlusion and equipment, because a field shared
    // between copy and store would let its edit through. The equipment dictionary is the likeliest
    // to be shared by a shallow copy.
    painter->ToggleOcclusion();
    painter->UpdateEquipment("accessory_head", nullptr);
    EXPECT_EQ(stored->frontPaperPatternId, "paper_dots");
    EXPECT_EQ(stored->occIndex, 0);
    EXPECT_TRUE(stored->equipmentDict.empty());
    EXPECT_TRUE(painter->NeedSave());

    // "Do not save" drops them.
    painter->DiscardChanges();
    // Discarding returns to the last save, which is paper_dots, and not to the empty look the test
    // began with.
    EXPECT_EQ(painter->RenderData()->frontPaperPatternId, "paper_dots");
    EXPECT_EQ(painter->RenderData()->occIndex, 0);
    EXPECT_FALSE(painter->NeedSave());
    EXPECT_EQ(stored->frontPaperPatternId, "paper_dots");
}

TEST_F(PainterTest, StickerStrokesCountOnlyOnceConfirmed) {
    brush->page = PaintToolData::ToolTab::tab_stickers;
    // The tool was already chosen with its old page, so it is selected again for the painter to
    // take up the sticker tab.
    painter->SetToolEnable(brush, true);
    Stroke({0.5f, 0.5f});
    // These two states are separate. The stroke is in the texture and in the undo history, but
    // paintableModified waits for ApplyStickerChange().
    EXPECT_FALSE(painter->paintableModified);
    EXPECT_TRUE(painter->NeedSave()) << "the undo index still moved";
    painter->ApplyStickerChange();
    EXPECT_TRUE(painter->paintableModified);
}

TEST_F(PainterTest, APreviewOnlySphereNeverPaints) {
    sphere->isPreviewOnly = true;
    Stroke({0.5f, 0.5f});
    // The stroke goes the whole usual way, snapshot and hit included, so the sphere's preview flag
    // alone keeps the texture empty.
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), glm::ivec4(0, 0, 0, 0), 1));
    EXPECT_FALSE(painter->paintableModified);
}

TEST_F(PainterTest, ResetEmptiesThePaintAndTheLook) {
    // With false the pattern goes to the back paper, and with true to the front, as the save tests
    // show. The back pattern is the one checked after the reset.
    painter->UpdatePaperTexture("paper_dots", false);
    Stroke({0.5f, 0.5f});
    painter->Reset();
    Frame();
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), glm::ivec4(0, 0, 0, 0), 1));
    EXPECT_TRUE(painter->RenderData()->backPaperPatternId.empty());
    // A reset is itself an unsaved change, although the paint is as empty as it was at the start.
    EXPECT_TRUE(painter->NeedSave());
}

TEST_F(PainterTest, ASpecialToolSwitchesTheMapsOnAndFillsItsSlot) {
    // A second model copy with special-paint maps, as a special tool needs.
    painter->EndPaint();
    // The painter already holds the model from SetUp(), and painting on it has been ended above
    // before it gets this second target.
    auto* special = engine::GameObject::Create("SpecialModel");
    special->AddComponent<engine::MeshFilter>()->set_sharedMesh(engine::Primitives::Quad(2.0f));
    special->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(
        std::make_shared<engine::Material>(engine::Shader::Find("Engine/Unlit")));
    // The callback changes the setup before the textures are made. Setting specialPaint there adds
    // the two maps of group 999.
    painter->SetRenderTargetCustom(special, renderId, [](plyfold::PlyfoldPaintableSetup& setup) { setup.specialPaint = true; },
                                   false);
    painter->StartPaint();
    std::vector<plyfold::DaubPaintableTexture*> maps;
    for (auto* texture : painter->TargetPaintTextures())
        if (texture->group == plyfold::DaubGroup(999)) maps.push_back(texture);
    ASSERT_EQ(maps.size(), 2u);
    for (auto* map : maps) {
        EXPECT_FALSE(map->enabled()) << "out of painting until a special tool is chosen";
        // The material has no picture, so this is the minimum for special maps, where ordinary
        // paint would get 256.
        EXPECT_EQ(map->width, 2048);
    }

    auto tool = std::make_shared<PaintToolData>();
    tool->name = "tool_rainbow";
    tool->isSpecialPaint = true;
    tool->toolObject = engine::GameObject::Create("tool_rainbow");
    tool->toolObject->SetActive(false);
    auto* specialSphere = tool->toolObject->AddComponent<plyfold::DaubPaintSphere>();
    // The brush has the same group as the maps, so its paint is meant for them and not for the
    // front or back picture.
    specialSphere->group = plyfold::DaubGroup(999);
    auto* companion = tool->toolObject->AddComponent<plyfold::PlyfoldPaintSpecial>();
    // The id chooses the slot: the checks below read index 3 of the target's arrays.
    companion->id = 3;
    companion->mode = plyfold::PlyfoldSpecialPaintMode::Rainbow;
    painter->paintToolData.push_back(tool);

    painter->SetToolEnable(tool, true);
    for (auto* map : maps) EXPECT_TRUE(map->enabled());
    // The brush color carries the id and not a visible color: id 3 is painted as 3 + 1 = 4 of 255
    // in red, with the other channels at 0.
    EXPECT_EQ(specialSphere->color, (engine::Color{4.0f / 255.0f, 0, 0, 0}));
    // The test adds no such component itself; it is there because the model was set up with
    // special paint.
    auto* target = special->GetComponent<plyfold::PlyfoldSpecialPaintTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->specialPaintData.specialPaintType[3], plyfold::PlyfoldSpecialPaintMode::Rainbow);
    EXPECT_EQ(target->specialPaintData.float4_0[3], plyfold::f4(0.5f, 0, 0, 0));
    ASSERT_TRUE(target->material);
    // The slot also has to reach the material, where the modes are a float array and Rainbow is 6.
    EXPECT_EQ(target->material->GetFloatArray("_SpecialPaintType")[3], 6.0f);
}

}  // namespace
