// The gacha stage on the manual clock: what showing it switches, the draw and its end, a skip
// during the draw, a restarted draw, and the cleanup that must always give the world its camera.
#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/anim/FixtureClips.h"
#include "app/audio/PlaySFX.h"
#include "camera/CameraControl.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "screens/GachaVisualController.h"
#include "support/EngineFixture.h"
#include "world/ModelMarkerDataHolder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

using namespace plyfold;

namespace {

// Writes down what the stage plays and stops, by setup name.
class RecordingSFX : public PlaySFX {
public:
    using PlaySFX::Play;
    // Plays and stops share one list, so a test can check their order as well as their number.
    std::vector<std::string> calls;
    void Play(int index) override {
        const PlaySFXSetup* setup = GetSetup(index);
        // An index without a setup is written down as "?", so it shows up as a mismatch in the
        // comparison and not as a null dereference.
        calls.push_back(setup ? setup->name : "?");
    }
    void StopLast() override { calls.push_back("stop"); }
};

// Builds the stage from bare objects: a world camera on its rig, a machine with three clips and
// two markers, a stage camera, and a recorder in place of the sound player. The tests call the
// controller and check cameras, sounds and the count of end events.
class GachaStageTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* rigObject = engine::GameObject::Create("CameraRig");
        worldCam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        rig = rigObject->AddComponent<CameraControl>();
        rig->camera = worldCam;

        holder = engine::GameObject::Create("GachaStage");
        // The holder stays inactive while its components are added, so the controller starts only
        // once its model, camera and sound fields are set. SetActive(true) below lets it go.
        holder->SetActive(false);
        stageRoot = engine::GameObject::Create("Stage");
        stageRoot->SetActive(false);
        engine::GameObject* model = engine::GameObject::Create("Machine");
        model->transform().SetParent(&stageRoot->transform(), false);
        // The lengths matter to the frame counts in the tests. At 60 frames a second the 2 s spin
        // takes 120 frames and the 0.5 s skip clip 30.
        auto clips = animals_test::MakeClips({{"idle", 1.0f}, {"spin", 2.0f}, {"skip", 0.5f}});
        animator = model->AddComponent<engine::Animator>();
        animator->set_controller(animals_test::MakeController(clips));
        model->AddComponent<AnimationClipDataHolder>()->SetAnimationClips(clips);
        auto* markers = model->AddComponent<ModelMarkerDataHolder>();
        camMarker = Marker(model, "gacha_camera_marker", ModelMarkerType::GachaCamera, markers);
        ballMarker = Marker(model, "gacha_ball_marker", ModelMarkerType::GachaBall, markers);
        stageCam = engine::GameObject::Create("StageCamera")->AddComponent<engine::Camera>();

        sfx = holder->AddComponent<RecordingSFX>();
        // The position is the index that Play receives: 0 is recorded as "draw" and 1 as "reveal".
        std::vector<PlaySFXSetup> setups(2);
        setups[0].name = "draw";
        setups[1].name = "reveal";
        sfx->SetSfxSetups(setups);
        stage = holder->AddComponent<GachaVisualController>();
        stage->sceneObject = stageRoot;
        stage->gachaModel = model;
        stage->gachaCam = stageCam;
        stage->playSFX = sfx;
        holder->SetActive(true);
        // This frame lets the controller start and find its markers. The first test reads the
        // outcome without running another.
        Frame();
        finished = 0;
        finishedWatch = stage->OnAnimationFinished.Subscribe([this](engine::rx::Unit) { ++finished; });
    }

    void TearDown() override {
        finishedWatch.Dispose();
        EngineTest::TearDown();
    }

    // Hangs an empty object under the model and registers it by type with the marker holder, which
    // is where the controller can look it up.
    engine::GameObject* Marker(engine::GameObject* model, const char* name, ModelMarkerType type,
                               ModelMarkerDataHolder* markers) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetParent(&model->transform(), false);
        ModelMarkerData record;
        record.parent = go;
        record.type = type;
        markers->Add(record);
        return go;
    }

    // Plays and stops after the draw started.
    std::vector<std::string> SoundsSince(size_t from) const {
        // Takes a position in the call list, read before the draw, so sounds made while the stage
        // was being shown do not count.
        return std::vector<std::string>(sfx->calls.begin() + static_cast<long>(from), sfx->calls.end());
    }

    CameraControl* rig = nullptr;
    engine::Camera* worldCam = nullptr;
    engine::Camera* stageCam = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* stageRoot = nullptr;
    engine::GameObject* camMarker = nullptr;
    engine::GameObject* ballMarker = nullptr;
    engine::Animator* animator = nullptr;
    RecordingSFX* sfx = nullptr;
    GachaVisualController* stage = nullptr;
    int finished = 0;
    engine::rx::Disposable finishedWatch;
};

TEST_F(GachaStageTest, StartFindsTheMarkersAndHangsTheCameraOnItsMarker) {
    EXPECT_EQ(stage->gachaAnimator.get(), animator);
    EXPECT_EQ(stage->cameraMarker.get(), camMarker);
    EXPECT_EQ(stage->gachaOutcomeMarker.get(), ballMarker);
    EXPECT_EQ(stageCam->transform().parent(), &camMarker->transform());
    glm::quat turned = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1. The expected turn is 180 degrees about the vertical axis.
    EXPECT_NEAR(std::abs(glm::dot(stageCam->transform().localRotation(), turned)), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(stageCam->transform().localPosition()), 0.0f, 1e-5f);
}

TEST_F(GachaStageTest, ShowingTheStageTurnsTheWorldCameraOffAndCleanupTurnsItBack) {
    stage->ShowGachaStage();
    EXPECT_TRUE(stage->needCleanup());
    EXPECT_TRUE(stageRoot->activeSelf());
    EXPECT_FALSE(worldCam->enabled());
    stage->Cleanup();
    EXPECT_TRUE(worldCam->enabled());
    EXPECT_FALSE(stageRoot->activeSelf());
}

TEST_F(GachaStageTest, TheDrawEndsAfterTheSpinClipWithTheEventAndTheReveal) {
    stage->ShowGachaStage();
    size_t from = sfx->calls.size();
    stage->PlayGachaAnim();
    Frames(90);  // 1.5 s of the 2 s clip
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(SoundsSince(from), (std::vector<std::string>{"draw"}));
    // That makes 130 frames or about 2.17 s, just past the end of the 2 s clip.
    Frames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(SoundsSince(from), (std::vector<std::string>{"draw", "stop", "reveal"}));
}

TEST_F(GachaStageTest, ASkipRevealsAtOnceAndAgainAtTheClipEndWithoutTheEvent) {
    stage->ShowGachaStage();
    size_t from = sfx->calls.size();
    stage->PlayGachaAnim();
    Frames(30);
    // The skip comes 0.5 s into the draw. The sounds are checked before another frame runs, so the
    // stop and the reveal must happen inside this call.
    stage->SkipGachaAnim();
    EXPECT_TRUE(stage->skipped());
    EXPECT_EQ(SoundsSince(from), (std::vector<std::string>{"draw", "stop", "reveal"}));
    // Two more seconds outlast both the 1.5 s left of the spin and the 0.5 s skip clip, so
    // whichever end the controller waits for has passed.
    Frames(120);
    EXPECT_EQ(finished, 0);
    // The flag is cleared at the end, so the skip does not carry over into a later draw.
    EXPECT_FALSE(stage->skipped());
    EXPECT_EQ(SoundsSince(from), (std::vector<std::string>{"draw", "stop", "reveal", "stop", "reveal"}));
}

TEST_F(GachaStageTest, PlayingAgainRestartsTheDrawFromItsBeginning) {
    stage->ShowGachaStage();
    stage->PlayGachaAnim();
    Frames(90);
    stage->PlayGachaAnim();
    Frames(90);  // 3 s after the first start, 1.5 s after the second
    // Had the first draw kept its own end, it would have come at 2 s and the count would already
    // be 1.
    EXPECT_EQ(finished, 0);
    Frames(40);
    // The second draw is now about 2.17 s old. A count of exactly 1 also shows that the replaced
    // draw added no event of its own.
    EXPECT_EQ(finished, 1);
}

TEST_F(GachaStageTest, DisablingTheStageWhileItIsUpCleansUpOnce) {
    stage->ShowGachaStage();
    // The stage root is a separate object and not a child of the holder, so it goes inactive only
    // if the controller cleans up when it is disabled.
    holder->SetActive(false);
    EXPECT_TRUE(worldCam->enabled());
    EXPECT_FALSE(stage->needCleanup());
    EXPECT_FALSE(stageRoot->activeSelf());
}

}  // namespace
