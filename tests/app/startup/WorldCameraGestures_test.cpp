// The world camera of the real main scene, driven the way a window drives it: mouse and touch
// events go onto SDL's own queue, are pumped from it and read through SdlInput as the host does
// each frame. A drag pans, the wheel and a two-finger pinch zoom, in the world view and in photo
// mode, and after a new animal's presentation the player's zoom takes the camera back, so the
// view stops drifting after the animal.
#include "StartupTestSupport.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalManager.h"
#include "camera/CameraControl.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Screen.h"
#include "screens/GameView.h"
#include "screens/HabitatUnlockPanel.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "support/SdlEvents.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldHabitatManager.h"

#include <SDL.h>
#include <glm/geometric.hpp>

#include <initializer_list>
#include <string>
#include <vector>

using namespace startup_tests;
using Mode = plyfold::CameraControl::CameraMode;

namespace {

// The window is as large as the screen; SDL counts from the top left.
constexpr int kWidth = 540, kHeight = 960;
// Places on a new game's screen where the world shows, clear of every marker and HUD button.
const glm::ivec2 kOpenSea{160, 560};
const glm::ivec2 kOpenSeaFurther{300, 420};
// Open sea below the unlock marker, with room for two fingers either side.
const glm::vec2 kOpenWater{270, 600};

// The left button in window coordinates.
SDL_Event Mouse(Uint32 type, glm::ivec2 at) {
    return type == SDL_MOUSEMOTION ? testing_support::SdlMotion(at.x, at.y) : testing_support::SdlButton(type, SDL_BUTTON_LEFT, at.x, at.y);
}
SDL_Event Wheel(int notches) { return testing_support::SdlWheel(static_cast<float>(notches)); }
SDL_Event Finger(Uint32 type, SDL_FingerID finger, glm::vec2 at) {
    return testing_support::SdlFinger(type, at.x / static_cast<float>(kWidth), at.y / static_cast<float>(kHeight), finger, 1, 1.0f);
}

class WorldCameraGestures : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    void TearDown() override {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        StartupTest::TearDown();
        engine::Screen::Reset();
    }

    // A new game, playable, with its first unlock marker revealed.
    void StartNewGame() {
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        auto marker = [] {
            auto* view = engine::FindObjectOfType<plyfold::GameView>();
            return view && view->GetHabitatUnlockPanel() && view->GetHabitatUnlockPanel()->IsShowing();
        };
        ASSERT_TRUE(RunUntil(marker, 10));
        RunFor(1.0);
    }

    // One frame after these events went onto SDL's queue and were pumped into the engine's input.
    void FrameWith(std::initializer_list<SDL_Event> events) {
        for (SDL_Event e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        SDL_Event e;
        while (SDL_PollEvent(&e)) engine::SdlInput::Feed(engine().input(), e, kWidth, kHeight);
        Frame(1.0 / 30);
    }

    void MouseDrag(glm::ivec2 from, glm::ivec2 to, int steps = 8) {
        FrameWith({Mouse(SDL_MOUSEMOTION, from), Mouse(SDL_MOUSEBUTTONDOWN, from)});
        for (int i = 1; i <= steps; ++i) FrameWith({Mouse(SDL_MOUSEMOTION, from + (to - from) * i / steps)});
        FrameWith({Mouse(SDL_MOUSEBUTTONUP, to)});
        FrameWith({});
    }

    // Two fingers about a centre, their spread going from one distance to another.
    void Pinch(glm::vec2 centre, float fromSpread, float toSpread, int steps = 6) {
        auto at = [&](int finger, float spread) { return centre + glm::vec2(finger == 1 ? -spread : spread, 0) / 2.0f; };
        FrameWith({Finger(SDL_FINGERDOWN, 1, at(1, fromSpread)), Finger(SDL_FINGERDOWN, 2, at(2, fromSpread))});
        for (int i = 1; i <= steps; ++i) {
            const float spread = fromSpread + (toSpread - fromSpread) * static_cast<float>(i) / static_cast<float>(steps);
            FrameWith({Finger(SDL_FINGERMOTION, 1, at(1, spread)), Finger(SDL_FINGERMOTION, 2, at(2, spread))});
        }
        FrameWith({Finger(SDL_FINGERUP, 1, at(1, toSpread)), Finger(SDL_FINGERUP, 2, at(2, toSpread))});
        FrameWith({});
    }

    static glm::vec2 ScreenOf(glm::ivec2 window) {
        return {static_cast<float>(window.x), static_cast<float>(kHeight - window.y)};
    }
    static plyfold::CameraControl& Rig() { return *plyfold::CameraControl::Instance(); }
    static float CameraDistance() {
        return glm::distance(Rig().Camera()->transform().position(), Rig().GetCurrentPositon());
    }
};

}  // namespace

TEST_F(WorldCameraGestures, AMouseDragPansTheWorldViewAndPhotoModeWithTheGroundStayingUnderThePointer) {
    StartNewGame();
    for (Mode mode : {Mode::Default, Mode::Photography}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Rig().set_cameraMode(mode);
        RunFor(0.5);
        const glm::vec3 before = Rig().GetCurrentPositon();
        const glm::vec3 grabbed = Rig().GroundPoint(ScreenOf(kOpenSea));
        MouseDrag(kOpenSea, kOpenSeaFurther);
        const glm::vec3 under = Rig().GroundPoint(ScreenOf(kOpenSeaFurther));
        EXPECT_NEAR(under.x, grabbed.x, 0.05f);
        EXPECT_NEAR(under.z, grabbed.z, 0.05f);
        EXPECT_GT(glm::distance(Rig().GetCurrentPositon(), before), 2.0f);
        // The camera rests where the drag left it.
        const glm::vec3 left = Rig().GetCurrentPositon();
        RunFor(2.0);
        EXPECT_EQ(Rig().GetCurrentPositon(), left);
        MouseDrag(kOpenSeaFurther, kOpenSea);
    }
    Rig().set_cameraMode(Mode::Default);
}

TEST_F(WorldCameraGestures, TheWheelAndATwoFingerPinchZoomAlongTheCamerasLine) {
    StartNewGame();
    const float start = Rig().zoom;
    const float startDistance = CameraDistance();
    // A notch away from the player zooms in by one notch's scale, two back zoom out.
    FrameWith({Mouse(SDL_MOUSEMOTION, kOpenSea), Wheel(1)});
    EXPECT_NEAR(Rig().zoom, start - 0.1f, 1e-4f);
    EXPECT_LT(CameraDistance(), startDistance);
    FrameWith({Wheel(-2)});
    EXPECT_NEAR(Rig().zoom, start - 0.1f + (1.0f - 1.0f / 1.21f), 1e-4f);
    EXPECT_GT(CameraDistance(), startDistance);

    // Fingers closing to half their spread zoom out by about the logarithm of two; spreading
    // them back zooms in again, and neither moves the rig.
    const float beforePinch = Rig().zoom;
    const glm::vec3 at = Rig().GetCurrentPositon();
    Pinch(kOpenWater, 200, 100);
    EXPECT_GT(Rig().zoom, beforePinch + 0.45f);
    EXPECT_LT(Rig().zoom, beforePinch + 0.75f);
    const float pinched = Rig().zoom;
    Pinch(kOpenWater, 100, 200);
    EXPECT_LT(Rig().zoom, pinched - 0.45f);
    EXPECT_EQ(Rig().GetCurrentPositon(), at);
}

// The near plane grows in bands with the zoom; the camera's line keeps it short of the islands'
// top at the foot of the screen, the nearest ground the camera sees, at every zoom.
TEST_F(WorldCameraGestures, AtEveryZoomTheGroundAtTheFootOfTheScreenLiesBeyondTheNearPlane) {
    StartNewGame();
    plyfold::CameraControl& rig = Rig();
    const float islandTop = 0.3f;
    for (float zoom : {0.0f, 0.008f, 0.049f, 0.05f, 0.099f, 0.1f, 0.2f, 0.499f, 0.5f, 0.749f, 0.75f, 1.0f}) {
        rig.zoom = zoom;
        rig.UpdateZoom();
        const engine::Camera& cam = *rig.Camera();
        const engine::Ray ray = cam.ViewportPointToRay({0.5f, 0.0f, 0.0f});
        ASSERT_LT(ray.direction.y, 0.0f);
        const glm::vec3 ground = ray.origin + ray.direction * ((islandTop - ray.origin.y) / ray.direction.y);
        const float depth = glm::dot(ground - cam.transform().position(), cam.transform().forward());
        EXPECT_GT(depth, cam.nearClipPlane() + 1.0f) << "zoom " << zoom;
        EXPECT_LT(glm::distance(cam.transform().position(), rig.GetCurrentPositon()), cam.farClipPlane()) << "zoom " << zoom;
    }
}

TEST_F(WorldCameraGestures, AfterANewAnimalsPresentationTheWheelTakesTheCameraBackAndTheViewStaysPut) {
    StartNewGame();
    ASSERT_TRUE(plyfold::PlyfoldHabitatManager::Instance()->PurchaseNewHabitat("habitat_meadow"));
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == plyfold::PopupView::HABITAT_DETAIL; }, 30));
    popups->ClickCloseButton(plyfold::PopupView::HABITAT_DETAIL);
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() != plyfold::PopupView::HABITAT_DETAIL; }, 5));

    bool presented = false;
    auto watch = plyfold::PlyfoldAnimalController::Instance()->onAddPlyfoldAnimal.Subscribe(
        [&](const plyfold::PlyfoldAnimalConfig*) { presented = true; });
    ASSERT_TRUE(plyfold::PlyfoldAnimalManager::Instance()->PurchaseAnimal("fox"));
    ASSERT_TRUE(RunUntil([&] { return presented; }, 20));
    watch.Dispose();
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == plyfold::PopupView::ANIMAL_SPAWNED_PAGE; }, 5));
    popups->ClickCloseButton(plyfold::PopupView::ANIMAL_SPAWNED_PAGE);
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() != plyfold::PopupView::ANIMAL_SPAWNED_PAGE; }, 5));
    RunFor(1.0);
    // The presentation leaves the camera on the new animal; the player's zoom ends that.
    EXPECT_TRUE(Rig().following());
    for (int i = 0; i < 3; ++i) FrameWith({Mouse(SDL_MOUSEMOTION, kOpenSea), Wheel(-1)});
    EXPECT_FALSE(Rig().following());
    const glm::vec3 left = Rig().GetCurrentPositon();
    RunFor(4.0);
    EXPECT_EQ(Rig().GetCurrentPositon(), left) << "the view does not drift after the walking animal";
}
