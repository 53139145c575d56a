// A played save in the game's own main scene on GL (EGL on Mesa): decoration mode picks an animal
// out of the world, the edit button puts a copy of it under the painting camera, a drag on the
// page's touch area turns it in front of the camera, a stroke and a sticker go on it through the scene's tools, undo
// and redo take them off and back, the save writes the paint, and once the page is closed the
// animal in the world wears it. With PLYFOLD_SHOT_DIR set, every step is written there as a PNG.
#include "modes/MainSceneCustomizationFixture.h"

using namespace plyfold;

namespace {

using customization_test::MainSceneCustomization;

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

    // The page opens with a tool in hand; the tool switch button hands a one-finger drag over
    // the touch area to the view, which turns around the copy.
    ASSERT_TRUE(panel->TouchPad && !panel->TouchPad->activeInHierarchy());
    panel->OnPanelButtonClick(static_cast<int>(Button::ToolSwitch));
    Frames(2);
    ASSERT_TRUE(panel->TouchPad->activeInHierarchy());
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

// The page stands over the painting backdrop, drawn by the painting camera behind the model,
// and the backdrop goes back to the world camera when painting ends.
TEST_F(MainSceneCustomization, ThePageStandsOverThePaintingBackdropUntilPaintingEnds) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    OpenCustomisation();
    if (HasFatalFailure()) return;
    BGView* background = ViewManager::Instance()->GetView<BGView>();
    ASSERT_TRUE(background && background->Canvas());
    EXPECT_EQ(background->Canvas()->worldCamera(), camera);
    const std::vector<uint8_t> page = Shot("0_backdrop");
    // Beside the model: the wall above the horizon, the floor below it, not the camera's clear
    // colour.
    const glm::ivec3 wall = PixelAt(page, 6, kHeight / 5);
    const glm::ivec3 floor = PixelAt(page, 6, kHeight * 52 / 100);
    const engine::Color clear = camera->backgroundColor();
    const glm::ivec3 cleared(clear.r * 255, clear.g * 255, clear.b * 255);
    EXPECT_GT(Distance(wall, cleared), 20) << "the wall is drawn";
    EXPECT_GT(Distance(wall, floor), 40) << "the floor is darker than the wall";

    panel->onClickButton.Raise(static_cast<int>(Button::Cancel));
    Frames(10);
    EXPECT_EQ(deco->State(), DecorationController::DecoState::Select);
    EXPECT_EQ(background->Canvas()->worldCamera(), CameraControl::Instance()->Camera()) << "back with the world";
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
    EXPECT_LT(Changed(stroked, undone, kModelRows), 15) << "undo takes the sticker off";
    Frames(30);
    panel->OnPanelButtonClick(static_cast<int>(Button::Redo));
    const std::vector<uint8_t> redone = Shot("7_redo");
    EXPECT_LT(Changed(stickered, redone, kModelRows), 15) << "redo puts it back";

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
