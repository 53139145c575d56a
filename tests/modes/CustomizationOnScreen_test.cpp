// The customisation page drawn through GL ES on EGL's surfaceless platform over the paper fox
// under the painting camera: the page and its tool box from their shipped template, a brush
// stroke and a sticker on the fox, then undo and redo, and the selection sheet from its template.
// With PLYFOLD_SHOT_DIR set, each step is also written there as a PNG.
#include "support/EngineFixture.h"

#include "app/GameTypeRegistry.h"
#include "data/GameSaveManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Guid.h"
#include "engine/model/ModelInstance.h"
#include "engine/model/ModelTypes.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "modes/AnimalCustomizationPanel.h"
#include "modes/PaintToolBox.h"
#include "modes/SelectDecoPanel.h"
#include "painting/PaintToolData.h"
#include "painting/PlyfoldPaintDecal.h"
#include "painting/PlyfoldPaintSphere.h"
#include "painting/PlyfoldPainter.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/daubwork/DaubMeshCache.h"
#include "painting/daubwork/DaubStateManager.h"
#include "support/TempDir.h"
#include "ui/ColorPickerSwatches.h"
#include "ui/ColorPreview.h"
#include "ui/ColorWheel.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "painting/PaintServicesTestSupport.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using plyfold::AnimalCustomizationPanel;
using plyfold::DaubStateManager;
using plyfold::PaintToolData;
using plyfold::PlyfoldPainter;

namespace {

// A portrait screen of 270 by 480, or 129600 pixels. Several limits in the tests are plain pixel
// counts at this size, so a change here means choosing them again.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

// Sets up a painter with a brush and a sticker tool, a still fox to paint and the page above it.
// The tests share these through the members, and every test starts with the brush as the current
// tool.
class CustomizationOnScreen : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        std::string error;
        // GTEST_SKIP returns from SetUp at once and the test body is not run, but TearDown still
        // is. installed_ stays false then, which tells TearDown that the data path was never
        // replaced.
        if (!engine::GraphicsBackend::InstallOffscreen({kWidth, kHeight}, error)) GTEST_SKIP() << "No EGL: " << error;
        installed_ = true;
        plyfold::GameTypeRegistry::RegisterAll();
        engine::ModelTypes::Register();
        engine::RenderSettings::set_ambientLight(engine::Color{0.55f, 0.55f, 0.55f, 1});
        // The old path is kept before the temporary folder takes its place, and the save manager
        // is reset after the switch, so the test does not carry on with an instance made for the
        // old path.
        previousDataPath_ = engine::Platform::PersistentDataPath();
        engine::Platform::SetPersistentDataPath(dataDir.path());
        plyfold::GameSaveManager::ResetInstanceForTests();


        // The painting camera looks at the close-up copy.
        auto* cameraObject = engine::GameObject::Create("PaintingCamera");
        cameraObject->set_tag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
        // A fixed plain background keeps the empty parts of the picture equal from shot to shot,
        // so a pixel difference comes from what is drawn.
        camera->set_backgroundColor({0.83f, 0.9f, 0.95f, 1});

        painter = engine::GameObject::Create("Painter")->AddComponent<PlyfoldPainter>();
        painter->PaintTargetRoot = engine::GameObject::Create("PaintTargetRoot");
        painter->PaintingCamera = camera;
        brush = Tool("tool_brush", PaintToolData::ToolTab::tab_fill);
        brush->option = PaintToolData::ToolOption::color_picker;
        sphere = brush->toolObject->AddComponent<plyfold::PlyfoldPaintSphere>();
        sphere->blendMode = plyfold::DaubBlendMode::Replace();
        sphere->hardness = 20.0f;
        sticker = Tool("tool_sticker", PaintToolData::ToolTab::tab_stickers);
        decal = sticker->toolObject->AddComponent<plyfold::PlyfoldPaintDecal>();
        decal->texture = engine::Resources::Load<engine::Texture2D>("Textures/Sticker/sticker_star");

        // PlaceFox needs the sphere and the decal made above, since it sets their radii from the
        // fox's size. BuildPage comes last, so the page opens on a painter that already has a
        // target and a current tool.
        PlaceFox();
        BuildPage();
    }
    void TearDown() override {
        if (installed_) {
            // The paint services go first, while the graphics device is still installed. The
            // texture pool below is likewise cleared before the device is removed.
            paint_test::ReleasePaintServices();
            engine::Platform::SetPersistentDataPath(previousDataPath_);
        }
        EngineTest::TearDown();
        engine::RenderTexturePool::Instance().Clear();
        engine::GraphicsDevice::Install(nullptr);
        // Ambient light and screen size are global, so they are reset even after a skipped test,
        // or the next test would start with these values.
        engine::RenderSettings::Reset();
        engine::Screen::Reset();
    }

    // Makes a tool with an inactive object of its own and lists it with the painter. The record is
    // shared between the painter and the fixture, so options set on it later by SetUp are seen by
    // both.
    std::shared_ptr<PaintToolData> Tool(const std::string& name, PaintToolData::ToolTab tab) {
        auto tool = std::make_shared<PaintToolData>();
        tool->name = name;
        tool->page = tab;
        tool->toolObject = engine::GameObject::Create(name);
        tool->toolObject->SetActive(false);
        painter->paintToolData.push_back(tool);
        return tool;
    }

    // A still copy of the fox's skinned mesh, as decoration mode hands an animal to the painter.
    void PlaceFox() {
        // A template with one object whose single component names the fox's model. Parsing it from
        // text builds the model the same way as a template loaded from the resources.
        std::string text = R"({"objects": [{"name": "Pen", "components": [{"type": "engine.ModelInstance", "fields": {"model": "Models/PaperFox"}}]}]})";
        auto tpl = engine::ObjectTemplate::Parse("pen", std::vector<uint8_t>(text.begin(), text.end()));
        ASSERT_TRUE(tpl);
        engine::GameObject* pen = engine::Instantiate(*tpl);
        // The argument true lets the search include inactive children.
        auto* skinned = pen->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
        ASSERT_TRUE(skinned) << "the fox has a skinned mesh";
        std::shared_ptr<engine::Mesh> mesh = skinned->sharedMesh();
        std::vector<std::shared_ptr<engine::Material>> materials = skinned->sharedMaterials();
        // The mesh and materials are already held by shared pointers, so the source object can be
        // hidden. Only the still copy is left to be drawn and painted.
        pen->SetActive(false);
        fox = engine::GameObject::Create("Paintable");
        fox->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
        auto* renderer = fox->AddComponent<engine::MeshRenderer>();
        renderer->set_sharedMaterials(materials);
        // A fresh id for each test keeps its paint apart from that of other tests. The render data
        // is added under this id before the painter is told to use it.
        renderId = engine::NewGuidText();
        plyfold::PlyfoldRenderManager::Instance()->AddNewRenderData(renderId);
        painter->SetRenderTarget(fox, renderId, true);
        painter->StartPaint();
        painter->SetToolEnable(brush, true);
        painter->set_CurrentPaintTool(brush);

        // Frame the copy: the camera stands in front of it, a little above, at a distance that
        // leaves room for the page's buttons and tool box.
        const engine::Bounds bounds = renderer->bounds();
        centre = bounds.center;
        // The longest side of the bounds is the unit for the camera distance and both radii, so
        // the framing does not depend on the model's scale. For a fox 2 units long the brush
        // radius is 0.1 and the sticker radius 0.24.
        size = std::max({bounds.size().x, bounds.size().y, bounds.size().z});
        sphere->radius = size * 0.05f;
        decal->radius = size * 0.12f;
        // The offset is about 1.58 times the fox's size, to one side, a little up and mostly
        // forward.
        camera->transform().set_position(centre + glm::vec3(0.75f, 0.35f, 1.35f) * size);
        // Aiming 0.35 of the size below the centre moves the fox up in the picture, clear of the
        // tool box at the bottom.
        camera->transform().LookAt(centre - glm::vec3(0, 0.35f, 0) * size);
        // A unit vector from the fox to the camera. FacingPoints compares normals with it and the
        // sticker is turned by it, so it has to be worked out after the camera is placed.
        toCamera = glm::normalize(camera->transform().position() - centre);
    }

    void BuildPage() {
        auto* canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject;
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        // Half way between matching the width and matching the height.
        scaler->matchWidthOrHeight = 0.5f;
        canvasObject->AddComponent<engine::UiRaycaster>();
        auto page = engine::Resources::Load<engine::ObjectTemplate>("UI/Customization/AnimalCustomizationPanel");
        ASSERT_TRUE(page);
        engine::GameObject* copy = engine::Instantiate(*page, &canvasObject->transform());
        panel = copy->GetComponent<AnimalCustomizationPanel>();
        ASSERT_TRUE(panel);
        // Without tweening the page stands at its final place at once. This is set before Show, or
        // the shots could catch the page while it moves.
        panel->playPanelTweening = false;
        panel->plyfoldPainter = painter;
        ASSERT_TRUE(panel->paintToolBox);
        // The tool box holds its own reference to the painter, apart from the panel's. Both are
        // set before Initialize.
        panel->paintToolBox->plyfoldPainter = painter;
        panel->Initialize();
        panel->Show(true, false);
        // Gives the layout and the first drawing some frames to settle before a test takes its
        // baseline shot.
        Frames(10);
    }

    // The points of the fox's surface that face the camera, nearest first along a line through it.
    std::vector<glm::vec3> FacingPoints() const {
        // Works on the mesh's vertices, not on rays: a vertex is kept by its normal alone, so one
        // hidden behind another part of the fox can be included. The result is in vertex order,
        // and a caller that needs another order sorts it.
        auto* filter = fox->GetComponent<engine::MeshFilter>();
        const auto& vertices = filter->sharedMesh()->vertices();
        const auto& normals = filter->sharedMesh()->normals();
        std::vector<glm::vec3> points;
        // Stops at the shorter of the two arrays, so a mesh without normals gives an empty list.
        for (size_t i = 0; i < vertices.size() && i < normals.size(); ++i) {
            const glm::vec3 p = fox->transform().TransformPoint(vertices[i]);
            const glm::vec3 n = glm::normalize(fox->transform().TransformDirection(normals[i]));
            // Both vectors have length one, so 0.6 keeps normals within about 53 degrees of the
            // camera direction. Surfaces seen nearly edge on are left out, as paint there would
            // cover few pixels.
            if (glm::dot(n, toCamera) > 0.6f) points.push_back(p);
        }
        return points;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // Returns the picture as four bytes per pixel. Two frames are run first so that the latest
    // changes are drawn, and Finish waits for the GPU before the pixels are read.
    std::vector<uint8_t> Shot(const std::string& name) {
        Frames(2);
        engine::GraphicsDevice::Current().Finish();
        std::vector<uint8_t> pixels = engine::Graphics::ReadPixels(nullptr);
        // The PNG is a by-product for people to look at, and no check depends on it. The folder
        // has to exist already, since ofstream does not create one.
        if (const char* dir = std::getenv("PLYFOLD_SHOT_DIR")) {
            auto png = engine::ImageEncoding::EncodeToPNG(kWidth, kHeight, pixels);
            std::ofstream(std::filesystem::path(dir) / ("customization_" + name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return pixels;
    }
    // Pixels that differ clearly between two shots.
    static int Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int changed = 0;
        // Steps one pixel at a time. The i + 3 bounds keep all four bytes inside both buffers,
        // even if their lengths differ.
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
            // The bytes are widened to int before the subtraction, so a negative difference is
            // handled by abs. Alpha is not compared.
            const int d = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
            // The sum can reach 765. A change of 20 in each channel gives 60 and is not counted,
            // while 21 in one of them gives 61 and is, so faint shading noise drops out.
            if (d > 60) ++changed;
        }
        return changed;
    }
    void Stroke(const std::vector<glm::vec3>& points, const engine::Color& color) {
        // The state is stored before the paint is applied, so that an undo has the unpainted fox
        // to go back to.
        DaubStateManager::StoreAllStates();
        painter->SetPaintToolColor(color);
        // Each point is one hit at full strength. The rotation is the identity, since glm::quat
        // takes w first; a sphere needs no direction.
        for (const glm::vec3& p : points) sphere->HandleHitPoint(false, 0, 1.0f, 1, p, glm::quat(1, 0, 0, 0), plyfold::DaubHit{});
        Frame();
    }

    // Set only once the offscreen device is in place.
    bool installed_ = false;
    testing_support::TempDir dataDir;
    engine::Camera* camera = nullptr;
    PlyfoldPainter* painter = nullptr;
    std::shared_ptr<PaintToolData> brush, sticker;
    plyfold::PlyfoldPaintSphere* sphere = nullptr;
    plyfold::PlyfoldPaintDecal* decal = nullptr;
    engine::GameObject* fox = nullptr;
    AnimalCustomizationPanel* panel = nullptr;
    engine::GameObject* canvas = nullptr;
    std::string renderId;
    // PlaceFox replaces these starting values with the fox's own.
    glm::vec3 centre{0.0f}, toCamera{0, 0, 1};
    float size = 1.0f;

private:
    std::filesystem::path previousDataPath_;
};

TEST_F(CustomizationOnScreen, AStrokeAndAStickerOnTheFoxUndoAndRedoUnderThePage) {
    // The unpainted page is the baseline that the stroke is measured against.
    const std::vector<uint8_t> clean = Shot("0_page");
    // The page: the colour wheel of the fill tab is drawn in the tool box (a saturated pixel
    // right of its centre, where the hue is red).
    plyfold::ColorWheel* wheel = panel->paintToolBox->colorPicker.get();
    ASSERT_TRUE(wheel) << "the tool box has its wheel";
    EXPECT_TRUE(wheel->gameObject()->activeInHierarchy()) << "the fill tab's tool shows the wheel";
    ASSERT_TRUE(panel->paintToolBox->paintToolsContainer);
    EXPECT_GE(panel->paintToolBox->paintToolsContainer->numberOfCell, 1) << "the fill tab lists its tool";

    std::vector<glm::vec3> facing = FacingPoints();
    // Enough points for a visible stroke. The assertion also guards the later use of min_element,
    // which must not be dereferenced on an empty list.
    ASSERT_GT(facing.size(), 8u);
    // Sorting by x turns the loose vertices into a path across the fox.
    std::sort(facing.begin(), facing.end(), [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x; });
    std::vector<glm::vec3> line;
    // Thins the points to about sixteen: 100 points give a step of 6 and 17 hits. With fewer than
    // 16 points the division gives 0, and max raises the step to 1 so that the loop still moves
    // on.
    for (size_t i = 0; i < facing.size(); i += std::max<size_t>(1, facing.size() / 16)) line.push_back(facing[i]);
    Stroke(line, {0.85f, 0.15f, 0.2f, 1});
    const std::vector<uint8_t> stroked = Shot("1_stroke");
    const int strokePixels = Changed(clean, stroked);
    EXPECT_GT(strokePixels, 40) << "the stroke shows on the fox";

    // A sticker in the middle of the facing side, projected along the view.
    painter->SetToolEnable(brush, false);
    // The brush is switched off before the sticker is switched on, so that just one tool is
    // enabled and current when the hit arrives.
    painter->SetToolEnable(sticker, true);
    painter->set_CurrentPaintTool(sticker);
    // A second stored state, taken after the stroke. It lets one undo remove the sticker and leave
    // the stroke.
    DaubStateManager::StoreAllStates();
    // The facing point nearest the middle of the facing side.
    glm::vec3 mean(0.0f);
    // Dividing each point before adding gives the average position. That average usually lies off
    // the surface, so the nearest real vertex is taken as the place to hit.
    for (const glm::vec3& p : facing) mean += p / static_cast<float>(facing.size());
    const glm::vec3 middle = *std::min_element(facing.begin(), facing.end(), [&](const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(a, mean) < glm::distance(b, mean);
    });
    // The decal's rotation faces back along the view, as the sticker control's hit gives it.
    decal->HandleHitPoint(false, 0, 1.0f, 1, middle, glm::quatLookAt(toCamera, glm::vec3(0, 1, 0)), plyfold::DaubHit{});
    Frame();
    const std::vector<uint8_t> stickered = Shot("2_sticker");
    // The limit is higher than for the stroke because the sticker's radius is more than twice the
    // brush's.
    EXPECT_GT(Changed(stroked, stickered), 150) << "the sticker shows on the fox";

    // Despite its name, the call goes back by one stored state here: the result is compared with
    // the stroked picture, not with the clean one.
    DaubStateManager::UndoAll();
    Frame();
    const std::vector<uint8_t> undone = Shot("3_undo");
    // A few pixels may differ between two renderings of the same state, so the check allows up to
    // nine.
    EXPECT_LT(Changed(stroked, undone), 10) << "undo takes the sticker off";
    DaubStateManager::RedoAll();
    Frame();
    const std::vector<uint8_t> redone = Shot("4_redo");
    EXPECT_LT(Changed(stickered, redone), 10) << "redo puts it back";
}

// The colour tools beside the wheel: the preset swatches with the add cell after them, and the
// preview patch, which takes a tapped swatch's colour along with the wheel.
TEST_F(CustomizationOnScreen, TheSwatchesAndThePreviewFollowTheWheel) {
    plyfold::ColorWheel* wheel = panel->paintToolBox->colorPicker.get();
    ASSERT_TRUE(wheel);
    auto* swatches = panel->gameObject()->GetComponentInChildren<plyfold::ColorPickerSwatches>(true);
    auto* preview = panel->gameObject()->GetComponentInChildren<plyfold::ColorPreview>(true);
    ASSERT_TRUE(swatches && preview) << "the colour option carries both";
    // Both parts must refer to the tool box's own wheel, because a colour reaches the preview and
    // the tool box through it.
    EXPECT_EQ(swatches->colorPicker.get(), wheel);
    EXPECT_EQ(preview->colorPicker.get(), wheel);
    plyfold::UIElementCellContainer* grid = swatches->swatchesContainer.get();
    ASSERT_TRUE(grid);
    ASSERT_EQ(swatches->presetColors.size(), 3u);
    // The presets fill cells 0 to 2, so index 3 is the add cell in the checks below.
    ASSERT_EQ(grid->numberOfCell, 4) << "three presets and the add cell";
    EXPECT_TRUE(grid->GetCell<plyfold::UIElementCell>(3)->GetSwitch(0)->CurrentIndex() == 1) << "the last looks like an add button";
    const engine::Color before = preview->previewGraphic->color();
    EXPECT_EQ(before, wheel->CurrentColor());
    const std::vector<uint8_t> white = Shot("7_swatches");

    // Pressing the cell's button stands for a tap on the second preset. The colour should travel
    // from the swatch to the wheel, and from there to the preview and the tool box.
    grid->GetCell<plyfold::UIElementCell>(1)->GetButton(0)->Press();
    const engine::Color picked = wheel->CurrentColor();
    // The tolerance of 0.001 is finer than one step of an 8-bit channel, about 0.004, so the
    // swatch and the wheel would look the same.
    EXPECT_NEAR(picked.r, swatches->presetColors[1].r, 1e-3f);
    EXPECT_NEAR(picked.g, swatches->presetColors[1].g, 1e-3f);
    EXPECT_NEAR(picked.b, swatches->presetColors[1].b, 1e-3f);
    EXPECT_EQ(preview->previewGraphic->color(), picked);
    EXPECT_EQ(panel->paintToolBox->lastSelectColor, picked) << "the tool box takes the swatch's colour";
    const std::vector<uint8_t> yellow = Shot("8_swatch_picked");
    EXPECT_GT(Changed(white, yellow), 20) << "the preview shows the new colour";

    // The cell count stays at four, so the add cell itself takes on the wheel's current colour
    // instead of a new cell appearing.
    grid->GetCell<plyfold::UIElementCell>(3)->GetButton(0)->Press();
    EXPECT_EQ(grid->numberOfCell, 4);
    EXPECT_EQ(grid->GetCell<plyfold::UIElementCell>(3)->GetImage(0)->color(), picked) << "the add cell kept the colour";
    // Taken only for the PNG; the returned pixels are not used.
    Shot("9_swatch_added");
}

// The selection sheet of decoration mode from its shipped template, shown in place of the page.
TEST_F(CustomizationOnScreen, TheSelectionSheetDrawsItsTabsAndLists) {
    // The page and the fox are hidden before the baseline, so that the sheet is the one thing that
    // differs between the two shots.
    panel->gameObject()->SetActive(false);
    fox->SetActive(false);
    const std::vector<uint8_t> empty = Shot("5_no_sheet");
    auto page = engine::Resources::Load<engine::ObjectTemplate>("UI/Decoration/SelectDecoPanel");
    ASSERT_TRUE(page);
    // The sheet goes under the canvas that BuildPage made, and so uses the same scaling as the
    // page.
    auto* sheet = engine::Instantiate(*page, &canvas->transform())->GetComponent<plyfold::SelectDecoPanel>();
    ASSERT_TRUE(sheet);
    sheet->playPanelTweening = false;
    sheet->Initialize();
    sheet->Show(true, false);
    const std::vector<uint8_t> shown = Shot("6_sheet");
    // The sheet covers the lower third of the screen, below the camera's picture.
    int changedBelow = 0, changedAbove = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Rows are 270 pixels wide with four bytes each: the pixel at x 10, y 2 starts at byte
            // (2 * 270 + 10) * 4 = 2200. Row 0 is the top of the picture.
            const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
            // The limit is 40 here, lower than the 60 in Changed, so paler parts of the sheet
            // count as well.
            const bool changed = std::abs(empty[i] - shown[i]) + std::abs(empty[i + 1] - shown[i + 1]) + std::abs(empty[i + 2] - shown[i + 2]) > 40;
            (y > kHeight * 2 / 3 ? changedBelow : changedAbove) += changed ? 1 : 0;
        }
    // At least 25921 changed pixels are needed. The rows below 320 hold 42930, so the sheet has to
    // cover about 60 percent of them.
    EXPECT_GT(changedBelow, kWidth * kHeight / 5) << "the sheet is drawn at the bottom";
    // Fewer than 12960 of the 86670 pixels above may change, which leaves room for an edge or a
    // shadow of the sheet.
    EXPECT_LT(changedAbove, kWidth * kHeight / 10);
}

}  // namespace
