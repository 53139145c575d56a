// A played save in the game's own main scene on GL (EGL on Mesa): decoration mode picks an animal
// out of the world, the edit button puts a copy of it under the painting camera, a drag on the
// page's touch area turns it in front of the camera, a stroke and a sticker go on it through the scene's tools, undo
// and redo take them off and back, the save writes the paint, and once the page is closed the
// animal in the world wears it. With PLYFOLD_SHOT_DIR set, every step is written there as a PNG.
#include "app/startup/OnScreenStartupTest.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/PlyfoldAnimalManager.h"
#include "camera/CameraControl.h"
#include "camera/PlyfoldDragPitchYaw.h"
#include "camera/SelectionControl.h"
#include "data/GameSave.h"
#include "engine/core/EnumInfo.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Guid.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameUtils.h"
#include "modes/AnimalCustomizationPanel.h"
#include "modes/AnimalSelectedPanel.h"
#include "modes/DecorationController.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "modes/PlyfoldScratchTicketMode.h"
#include "modes/config/ScratchTicketConfig.h"
#include "screens/PopupViewController.h"
#include "screens/ScratchTicketPages.h"
#include "painting/PlyfoldHitScreen.h"
#include "painting/PlyfoldPaintDecal.h"
#include "painting/PlyfoldPaintSphere.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldPainter.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/PlyfoldShaderIDs.h"
#include "support/PointerScript.h"
#include "tutorial/TutorialCheckpoint.h"
#include "ui/ViewManager.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/config/HabitatConfig.h"
#include "animals/config/PlyfoldAnimalConfig.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace plyfold;

namespace {

class MainSceneCustomization : public startup_tests::OnScreenStartupTest {
protected:
    using Button = AnimalCustomizationPanel::ButtonIndex;


    // Every habitat owned and one animal of every kind that has a home, the tutorial done.
    static void WritePlayedSave() { StartupTest::WritePlayedSave(1); }

    void StartPlayedGame() {
        WritePlayedSave();
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        ASSERT_TRUE(DecorationController::Exists());
        deco = DecorationController::Instance();
        painter = deco->plyfoldPainter.get();
        ASSERT_NE(painter, nullptr) << "decoration mode paints through the scene's rig";
        camera = painter->PaintingCamera.get();
        orbit = painter->DragPitchYaw();
        ASSERT_TRUE(camera && orbit);
        auto* controller = ViewManager::Instance()->GetViewController<DecorationView, DecorationViewController>();
        ASSERT_NE(controller, nullptr);
        view = controller->GetView();
        ASSERT_NE(view, nullptr);
    }

    // Decoration mode, the animal picked from the world and its edit button: the close-up.
    void OpenCustomisation() {
        ASSERT_TRUE(PlyfoldAnimalController::Exists());
        std::vector<PlyfoldAnimalEntity*> animals = PlyfoldAnimalController::Instance()->GetPlyfoldAnimalEntityList();
        ASSERT_FALSE(animals.empty());
        animal = animals.front();
        renderId = animal->RenderId();
        deco->StartDecoration();
        Frames(20);
        SelectionControl::SelectSceneObject(animal->gameObject());
        Frames(20);
        ASSERT_EQ(deco->State(), DecorationController::DecoState::SelectAnimal);
        AnimalSelectedPanel* selected = view->GetAnimalSelectedPanel();
        ASSERT_TRUE(selected && selected->IsShowing());
        selected->onClickButton.Raise(static_cast<int>(AnimalSelectedPanel::ButtonIndex::Edit));
        Frames(40);
        ASSERT_EQ(deco->State(), DecorationController::DecoState::EditAnimal);
        panel = view->GetAnimalCustomizationPanel();
        ASSERT_TRUE(panel && panel->IsShowing());
        copy = painter->paintable.get();
        ASSERT_NE(copy, nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(1.0 / 30);
    }

    // The screen, into PLYFOLD_SHOT_DIR when it is set.
    std::vector<uint8_t> Shot(const std::string& name) {
        Frames(2);
        std::vector<uint8_t> rgba = ReadScreen();
        WriteShot("customise_" + name, kWidth, kHeight, rgba);
        return rgba;
    }
    static int Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int changed = 0;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 60) ++changed;
        return changed;
    }

    // Where the copy's middle is on the screen.
    glm::vec2 CopyOnScreen() const {
        engine::Renderer* renderer = GameUtils::GetModelRenderer(copy);
        return glm::vec2(camera->WorldToScreenPoint(renderer->bounds().center));
    }
    static glm::vec2 Centre(engine::GameObject& object) {
        std::array<glm::vec3, 4> corners;
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    // Pixels of a picture close to a colour.
    static int Near(const std::vector<uint8_t>& rgba, int r, int g, int b, int tolerance = 50) {
        int n = 0;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4)
            if (std::abs(rgba[i] - r) + std::abs(rgba[i + 1] - g) + std::abs(rgba[i + 2] - b) < tolerance) ++n;
        return n;
    }

    DecorationController* deco = nullptr;
    PlyfoldPainter* painter = nullptr;
    engine::Camera* camera = nullptr;
    PlyfoldDragPitchYaw* orbit = nullptr;
    DecorationView* view = nullptr;
    AnimalCustomizationPanel* panel = nullptr;
    PlyfoldAnimalEntity* animal = nullptr;
    engine::GameObject* copy = nullptr;
    std::string renderId;
};

TEST_F(MainSceneCustomization, TheEditButtonPutsTheAnimalUnderThePaintingCameraAndADragOrbitsIt) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    OpenCustomisation();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(camera->gameObject()->activeInHierarchy());
    EXPECT_FALSE(camera->orthographic()) << "a model is seen in perspective";
    EXPECT_TRUE(orbit->enabled());
    EXPECT_TRUE(copy->transform().IsChildOf(&painter->PaintTargetRoot->transform()));
    // The whole copy is in view, in the part of the screen above the tool box.
    engine::Renderer* renderer = GameUtils::GetModelRenderer(copy);
    ASSERT_NE(renderer, nullptr);
    const engine::Bounds bounds = renderer->bounds();
    const glm::vec3 lo = bounds.min(), hi = bounds.max();
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
        const glm::vec3 viewport = camera->WorldToViewportPoint(p);
        EXPECT_GT(viewport.z, 0.0f);
        EXPECT_TRUE(viewport.x > 0 && viewport.x < 1 && viewport.y > 0.2f && viewport.y < 1) << corner;
    }
    const std::vector<uint8_t> before = Shot("1_close_up");

    // A one-finger drag over the touch area turns the view around the copy.
    ASSERT_TRUE(panel->TouchPad && panel->TouchPad->activeInHierarchy());
    const float yaw = orbit->yaw;
    const glm::quat turnedFrom = painter->PaintTargetRoot->transform().rotation();
    const glm::vec2 from = Centre(*panel->TouchPad);
    testing_support::PointerScript script(engine());
    script.Press(0.0, 1, from).Drag(0.05, 0.5, 1, from, from + glm::vec2(120, 0), 12).Release(0.6, 1, from + glm::vec2(120, 0));
    script.Run(30);
    EXPECT_GT(orbit->yaw - yaw, 5.0f) << "a drag to the right turns the orbit";
    EXPECT_LT(std::abs(glm::dot(painter->PaintTargetRoot->transform().rotation(), turnedFrom)), 0.999f) << "the model turned";
    EXPECT_FALSE(painter->NeedSave()) << "turning paints nothing";
    const std::vector<uint8_t> turned = Shot("2_orbited");
    EXPECT_GT(Changed(before, turned), 200) << "the copy is seen from another side";
}

TEST_F(MainSceneCustomization, AStrokeAndAStickerAreSavedAndTheAnimalInTheWorldWearsThem) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    OpenCustomisation();
    if (HasFatalFailure()) return;
    const std::vector<uint8_t> clean = Shot("3_page");

    // Folding the touch area away leaves the model to the brush.
    panel->OnPanelButtonClick(static_cast<int>(Button::Collapse));
    Frames(10);
    ASSERT_FALSE(panel->TouchPad->activeInHierarchy());
    std::shared_ptr<PaintToolData> brush = painter->GetPaintTool("tool_brush");
    ASSERT_TRUE(brush && brush->toolObject);
    painter->SetToolEnable(brush, true);
    painter->SetPaintToolColor(engine::Color{0.9f, 0.1f, 0.15f, 1});
    painter->SetPaintToolSize(0.08f);
    Frames(2);
    const glm::vec2 middle = CopyOnScreen();
    {
        testing_support::PointerScript stroke(engine());
        stroke.Press(0.0, 1, middle + glm::vec2(-30, 10))
            .Drag(0.05, 0.6, 1, middle + glm::vec2(-30, 10), middle + glm::vec2(30, -10), 16)
            .Release(0.7, 1, middle + glm::vec2(30, -10));
        stroke.Run(10);
    }
    EXPECT_TRUE(painter->NeedSave());
    const std::vector<uint8_t> stroked = Shot("4_stroke");
    EXPECT_GT(Changed(clean, stroked), 40) << "the stroke shows on the copy";

    // A sticker stamped where the stroke crossed, as its control confirms it.
    std::shared_ptr<PaintToolData> sticker = painter->GetPaintTool("tool_sticker");
    ASSERT_TRUE(sticker && sticker->toolObject);
    panel->OnChangeToolType(PaintToolData::ToolTab::tab_stickers);
    ASSERT_EQ(painter->CurrentPaintTool(), sticker);
    panel->SetStickerTexture(engine::Resources::Load<engine::Texture2D>("Textures/Sticker/sticker_star"));
    painter->SetPaintToolSize(0.12f);
    Frames(2);
    sticker->toolObject->GetComponent<PlyfoldHitScreen>()->PaintSticker(CopyOnScreen(), false);
    painter->ApplyStickerChange();
    Frames(4);
    const std::vector<uint8_t> stickered = Shot("5_sticker");
    EXPECT_GT(Changed(stroked, stickered), 60) << "the sticker shows on the copy";

    panel->OnPanelButtonClick(static_cast<int>(Button::Undo));
    const std::vector<uint8_t> undone = Shot("6_undo");
    EXPECT_LT(Changed(stroked, undone), 15) << "undo takes the sticker off";
    Frames(30);
    panel->OnPanelButtonClick(static_cast<int>(Button::Redo));
    const std::vector<uint8_t> redone = Shot("7_redo");
    EXPECT_LT(Changed(stickered, redone), 15) << "redo puts it back";

    // The side of the model the paint went on, in the model's own frame.
    engine::Transform& root = painter->PaintTargetRoot->transform();
    const glm::vec3 paintedSide = glm::inverse(root.rotation()) * glm::normalize(camera->transform().position() - root.position());

    // Confirm saves: the paint files are written and the record names them.
    panel->onClickButton.Raise(static_cast<int>(Button::Confirm));
    Frames(5);
    const std::optional<std::string> file = PlyfoldPaintableTextureCache::PaintFileName(renderId, 0, PlyfoldShaderIDs::Solid::PaintableTex);
    ASSERT_TRUE(file);
    const std::string path = PlyfoldPaintableTextureCache::Instance()->GetSaveTextureFullPath(*file);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    ASSERT_TRUE(PlyfoldRenderManager::GetRenderData(renderId));
    EXPECT_EQ(PlyfoldRenderManager::GetRenderData(renderId)->paintableId, renderId);
    EXPECT_FALSE(painter->NeedSave());

    // Closing the page and the mode: the world again, with the animal in its new look.
    panel->onClickButton.Raise(static_cast<int>(Button::Cancel));
    Frames(20);
    EXPECT_EQ(deco->State(), DecorationController::DecoState::Select);
    EXPECT_FALSE(camera->gameObject()->activeInHierarchy());
    deco->EndDecoration();
    Frames(20);
    engine::Renderer* world = GameUtils::GetModelRenderer(animal->rendererGO());
    ASSERT_NE(world, nullptr);
    auto worn = std::dynamic_pointer_cast<engine::Texture2D>(world->material()->GetTexture(PlyfoldShaderIDs::Solid::PaintableTex));
    ASSERT_TRUE(worn) << "the world model reads the saved paint";
    EXPECT_GT(Near(worn->pixels(), 230, 26, 38, 60), 20) << "the stroke's red is in the world model's paint";
    // The world camera held close to the animal, for the picture.
    if (CameraControl::Exists() && engine::Camera::main()) {
        CameraControl::Instance()->set_enabled(false);
        const engine::Bounds seen = world->bounds();
        const float size = std::max({seen.size().x, seen.size().y, seen.size().z});
        engine::Transform& eye = engine::Camera::main()->transform();
        const glm::vec3 side = animal->rendererGO()->transform().rotation() * paintedSide;
        eye.set_position(seen.center + glm::normalize(side + glm::vec3(0, 0.3f, 0)) * (1.8f * size));
        eye.LookAt(seen.center);
        Shot("8_world");
    }
}

// The camera and the root are shared with the scratch tickets, which look flat at a ticket the
// page fits: after a close-up, a ticket sees them as the scene placed them.
TEST_F(MainSceneCustomization, AfterAClose_UpAScratchTicketSeesTheFlatViewAsPlaced) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    const glm::vec3 placedAt = camera->transform().localPosition();
    ASSERT_TRUE(camera->orthographic());
    OpenCustomisation();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(camera->orthographic());
    panel->onClickButton.Raise(static_cast<int>(Button::Cancel));
    Frames(10);
    deco->EndDecoration();
    Frames(10);

    ASSERT_TRUE(PlyfoldScratchTicketMode::Exists());
    PlyfoldScratchTicketMode* tickets = PlyfoldScratchTicketMode::Instance();
    const ScratchTicketConfig* kind = GameConfigManager::Instance().scratchTicketConfig["scratch_daily"];
    ASSERT_NE(kind, nullptr);
    ScratchTicketPages::ShowScratchTicketPanel(*kind, ViewManager::Instance()->GetPopupViewController());
    ASSERT_TRUE(tickets->playing());
    Frames(10);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_FALSE(orbit->enabled()) << "nothing turns the ticket";
    EXPECT_LT(glm::distance(camera->transform().localPosition(), placedAt), 1e-4f);
    const glm::quat turned = painter->PaintTargetRoot->transform().localRotation();
    EXPECT_GT(std::abs(glm::dot(turned, glm::quat(1, 0, 0, 0))), 0.9999f) << "the root faces the camera again";
    tickets->EndScratchTicket();
    Frames(3);
}

}  // namespace
