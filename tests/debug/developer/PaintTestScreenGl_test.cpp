/*
 * Runs the paint test scene on an offscreen GL device and checks painting, undo, redo and saving
 * through the controls a user would touch. Setup installs the device, points the save data at a
 * temporary folder, and only then loads the scene and picks out its screen and painter. A stroke
 * is played as pointer input across the model, and its effect is measured by reading the paint
 * textures back and counting texels near a colour.
 */
#include "app/GameTypeRegistry.h"
#include "data/GameSaveManager.h"
#include "debug/developer/PlyfoldPaintUI.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "painting/PlyfoldPaintableSetup.h"
#include "painting/PlyfoldPaintableTextureSaveLoader.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldPainter.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/daubwork/DaubMeshCache.h"
#include "painting/daubwork/DaubPaintableTexture.h"
#include "support/EngineFixture.h"
#include "support/PointerScript.h"
#include "support/TempDir.h"
#include "painting/PaintServicesTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using plyfold::devtools::PlyfoldPaintUI;

namespace {

// The paint test scene on GL at a phone's portrait size, with a data folder of its own.
class PaintTestScreenGlTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        std::string error;
        if (!engine::GraphicsBackend::InstallOffscreen({540, 960}, error)) GTEST_SKIP() << "No EGL: " << error;
        // Set only once the device exists. Teardown also runs after a skip, and without this flag
        // it would write back a data path that was never saved.
        installed_ = true;
        previousDataPath_ = engine::Platform::PersistentDataPath();
        engine::Platform::SetPersistentDataPath(dataDir.path());
        // The reset follows the change of path, so a save manager left from an earlier test is not
        // carried over into this folder.
        plyfold::GameSaveManager::ResetInstanceForTests();
        // The scene names its components by type, so the game's types must be registered before it
        // is loaded.
        plyfold::GameTypeRegistry::RegisterAll();
        auto scene = engine::Resources::Load<engine::ObjectTemplate>("Scenes/Testing/PaintTestScreen");
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(engine::Instantiate(*scene), nullptr);
        Frames(3);
        auto screens = engine::World::Current().FindObjectsOfType<PlyfoldPaintUI>();
        ASSERT_EQ(screens.size(), 1u);
        ui = screens[0];
        painter = ui->plyfoldPainter.get();
        ASSERT_NE(painter, nullptr);
        ASSERT_NE(painter->TargetSetup(), nullptr) << "the scene's model is the painter's target";
    }
    void TearDown() override {
        if (installed_) {
            // The paint services go while the temporary data path and the GL device are still in
            // place.
            paint_test::ReleasePaintServices();
            engine::Platform::SetPersistentDataPath(previousDataPath_);
        }
        EngineTest::TearDown();
        engine::RenderTexturePool::Instance().Clear();
        // The device is removed after the world and the texture pool have been cleared, since
        // their textures belong to it.
        engine::GraphicsDevice::Install(nullptr);
        engine::Screen::Reset();
    }

    // Texels of the model's paint near the colour, over every paint texture.
    int PaintedTexels(glm::ivec3 color) {
        // Waits for the queued drawing, so that the pixels read back include the latest stroke.
        engine::GraphicsDevice::Current().Finish();
        int count = 0;
        for (auto* texture : painter->TargetPaintTextures()) {
            if (!texture->current()) continue;
            const auto px = engine::Graphics::ReadPixels(texture->current().get());
            // Four bytes per texel. For blue (0, 0, 255) a texel counts with red and green below
            // 40, blue above 215 and alpha above 200, so blended stroke edges can drop out.
            for (size_t i = 0; i + 3 < px.size(); i += 4)
                if (px[i + 3] > 200 && std::abs(px[i] - color.x) < 40 && std::abs(px[i + 1] - color.y) < 40 &&
                    std::abs(px[i + 2] - color.z) < 40)
                    ++count;
        }
        return count;
    }
    // Projects the centre of the model's bounds through the painting camera and drops the depth,
    // which gives a point where a pointer will meet the model.
    glm::vec2 ModelOnScreen() const {
        auto* renderer = painter->TargetSetup()->gameObject()->GetComponent<engine::Renderer>();
        const glm::vec3 at = painter->PaintingCamera->WorldToScreenPoint(renderer->bounds().center);
        return {at.x, at.y};
    }
    // The brush, blue, one stroke across the model.
    void BlueStroke() {
        // The tool is chosen before colour and size are set, and the check below confirms that the
        // press really made it current.
        ui->buttonToolData[0].button->Press();
        ASSERT_EQ(ui->currentToolObject.get(), ui->buttonToolData[0].tool.get());
        ui->colorPicker->SetColor({0, 0, 1, 1});
        ui->sizeSlider->set_value(0.3f);
        const glm::vec2 centre = ModelOnScreen();
        // The stroke is 60 pixels wide and climbs 10, short enough to stay near the middle of the
        // model.
        const glm::vec2 from = centre - glm::vec2(30, 0), to = centre + glm::vec2(30, 10);
        testing_support::PointerScript(engine()).Press(0.0, 1, from).Drag(0.05, 0.4, 1, from, to, 12).Release(0.5, 1, to).Run(40);
        Frames(2);
    }
    // The buttons show whether they can be used through their canvas group: 1.0 when there is
    // something to undo or redo, 0.5 when there is not.
    static float Alpha(const engine::Ref<engine::Button>& button) {
        return button->GetComponent<engine::CanvasGroup>()->alpha();
    }

    testing_support::TempDir dataDir;
    PlyfoldPaintUI* ui = nullptr;
    plyfold::PlyfoldPainter* painter = nullptr;

private:
    bool installed_ = false;
    std::filesystem::path previousDataPath_;
};

TEST_F(PaintTestScreenGlTest, TheBrushPaintsTheModelInTheWheelsColourAndUndoTakesItBack) {
    const glm::ivec3 blue{0, 0, 255};
    EXPECT_EQ(PaintedTexels(blue), 0);

    BlueStroke();
    const int painted = PaintedTexels(blue);
    EXPECT_GT(painted, 50) << "a stroke over the model paints it blue";
    EXPECT_FLOAT_EQ(Alpha(ui->undoButton), 1.0f) << "the painter's report lights the undo button";
    EXPECT_FLOAT_EQ(Alpha(ui->redoButton), 0.5f);

    ui->undoButton->Press();
    Frames(2);
    // Only a drop is required here, but redo must bring back exactly the same count.
    EXPECT_LT(PaintedTexels(blue), painted);
    ui->redoButton->Press();
    Frames(2);
    EXPECT_EQ(PaintedTexels(blue), painted);
}

TEST_F(PaintTestScreenGlTest, SaveWritesTheModelsPaintFiles) {
    BlueStroke();
    ASSERT_GT(PaintedTexels({0, 0, 255}), 50);
    EXPECT_TRUE(painter->NeedSave());
    ui->saveButton->Press();
    // Checked without running a frame, so the press itself must clear the unsaved state.
    EXPECT_FALSE(painter->NeedSave());
    const auto* stage = painter->TargetSaveLoader();
    ASSERT_NE(stage, nullptr);
    // The file name joins the stage's own save name with a texture index and the texture's name,
    // so a change to that naming fails here.
    const std::filesystem::path front = dataDir.path() / (stage->saveFileName + "_0__PaintableTex.paint");
    ASSERT_TRUE(std::filesystem::exists(front)) << front;
    EXPECT_GT(std::filesystem::file_size(front), 1000u) << "the file holds the stroke, not an empty picture";
}

}  // namespace
