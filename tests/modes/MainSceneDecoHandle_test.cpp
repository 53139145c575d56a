// The decoration's drag handle in the running game on GL: a new decoration is added in decoration
// mode, a scripted finger drags its handle, and the decoration and the handle both go where the
// finger went and stay there. With PLYFOLD_SHOT_DIR set, the steps are written there as PNGs.
#include "app/startup/OnScreenStartupTest.h"

#include "camera/SelectionControl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "modes/DecoControlPanel.h"
#include "modes/DecorationController.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "modes/PlyfoldDeco.h"
#include "support/PointerScript.h"
#include "ui/DragUIControl.h"
#include "ui/ViewManager.h"

#include <array>

using namespace plyfold;

namespace {

class MainSceneDecoHandle : public startup_tests::OnScreenStartupTest {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(1.0 / 30);
    }
    std::vector<uint8_t> Shot(const std::string& name) { return KeepScreen("deco_handle_" + name); }
    static glm::vec2 OnScreen(PlyfoldDeco& deco) {
        return glm::vec2(SelectionControl::Instance()->WorldToScreenPoint(deco.DecoTransform()->position()));
    }
};

TEST_F(MainSceneDecoHandle, ADraggedHandleMovesTheDecorationAndStaysOnIt) {
    StartupTest::WritePlayedSave(1);
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_TRUE(DecorationController::Exists() && SelectionControl::Exists());
    DecorationController* deco = DecorationController::Instance();
    deco->StartDecoration();
    Frames(20);
    deco->AddDeco("deco_paper_tulip", "");
    Frames(20);
    PlyfoldDeco* tulip = deco->SelectedDeco();
    ASSERT_NE(tulip, nullptr);
    auto* controller = ViewManager::Instance()->GetViewController<DecorationView, DecorationViewController>();
    ASSERT_NE(controller, nullptr);
    DecoControlPanel* panel = controller->DecoControlUI();
    ASSERT_TRUE(panel && panel->dragUIControl);
    DragUIControl* drag = panel->dragUIControl.get();
    ASSERT_TRUE(drag->gameObject()->activeInHierarchy());
    const glm::vec2 before = OnScreen(*tulip);
    EXPECT_LT(glm::distance(glm::vec2(drag->transform().position()), before), 1.0f) << "the handle stands on the decoration";
    Shot("1_added");

    // Down and to the left, well inside the island's view.
    const glm::vec2 grab = Centre(*drag->dragAreaImage->gameObject());
    const glm::vec2 move{-40, -30};
    {
        testing_support::PointerScript script(engine());
        script.Press(0.0, 1, grab).Drag(0.05, 0.5, 1, grab, grab + move, 12).Release(0.6, 1, grab + move);
        script.Run(10);
    }
    Frames(20);
    const glm::vec2 after = OnScreen(*tulip);
    // The first few pixels of a drag only tell it from a tap; the rest move the decoration.
    EXPECT_GT(glm::dot(after - before, glm::normalize(move)), glm::length(move) - 15.0f) << "the decoration went with the finger";
    EXPECT_LT(glm::distance(after, before + move), 15.0f);
    EXPECT_LT(glm::distance(glm::vec2(drag->transform().position()), after), 1.0f) << "the handle stays on it";
    std::array<glm::vec3, 4> corners;
    drag->dragAreaImage->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    EXPECT_LT(corners[2].x - corners[0].x, 100.0f) << "the drag area is its own size again after the drag";
    EXPECT_GT(corners[2].x - corners[0].x, 10.0f);
    Shot("2_dragged");
    deco->EndDecoration();
    Frames(5);
}

}  // namespace
