#pragma once

// A played save in the game's own main scene on GL: decoration mode, an animal picked out of the
// world and its edit button, which puts a copy under the painting camera with the customisation
// page over it. Pictures go to PLYFOLD_SHOT_DIR when it is set.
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
#include "engine/ui/Canvas.h"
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
#include "screens/BGView.h"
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
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


namespace customization_test {

using namespace plyfold;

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
    std::vector<uint8_t> Shot(const std::string& name) { return KeepScreen("customise_" + name); }
    // Pixels that differ clearly between two pictures, in their first `rows` rows from the top.
    static int Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int rows = kHeight) {
        int changed = 0;
        const size_t end = static_cast<size_t>(rows) * kWidth * 4;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size() && i < end; i += 4)
            if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 60) ++changed;
        return changed;
    }

    // The rows above the tool box, where the model is.
    static constexpr int kModelRows = kHeight * 6 / 10;

    // Where the copy's middle is on the screen.
    glm::vec2 CopyOnScreen() const {
        engine::Renderer* renderer = GameUtils::GetModelRenderer(copy);
        return glm::vec2(camera->WorldToScreenPoint(renderer->bounds().center));
    }

    // The colour of the screen pixel x, y (from the top left) of a read-back picture.
    static glm::ivec3 PixelAt(const std::vector<uint8_t>& rgba, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    static int Distance(const glm::ivec3& a, const glm::ivec3& b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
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

}  // namespace customization_test
