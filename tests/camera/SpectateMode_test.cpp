// The idle tour of the islands: when idleness starts it, what stops it, and how it walks the
// island list, including an island the camera bounds keep out of reach.
#include "CameraRigFixture.h"

#include "camera/SpectateMode.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"

#include <glm/geometric.hpp>

#include <string>
#include <utility>
#include <vector>

using namespace plyfold;
using Mode = CameraControl::CameraMode;

namespace {

class SpectateModeTest : public camera_testing::CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        rigObject->SetActive(false);
        spectate = rigObject->AddComponent<SpectateMode>();
        spectate->enterSpectateModeInterval = 2.0f;
        spectate->idleDuration = 3.0f;
        spectate->autoPanSpeed = 20.0f;
        rig->spectateMode = spectate;
        rigObject->SetActive(true);
        habitats = engine::GameObject::Create("Habitats")->AddComponent<PlyfoldHabitatController>();
    }

    PlyfoldIsland* AddIsland(const std::string& id, glm::vec3 at) {
        engine::GameObject* go = engine::GameObject::Create(id);
        go->transform().set_position(at);
        auto* island = go->AddComponent<PlyfoldIsland>();
        habitats->islandObjects[id] = island;
        return island;
    }

    void Touch() { Script().Press(0, 1, {640, 360}).Release(0.05, 1, {640, 360}).Run(); }

    float DistanceTo(const PlyfoldIsland* island) const {
        return glm::distance(rig->transform().position(), island->transform().position());
    }

    SpectateMode* spectate = nullptr;
    PlyfoldHabitatController* habitats = nullptr;
};

TEST_F(SpectateModeTest, StartsOnlyAfterTheIdleTimeAndNotOutsideTheDefaultMode) {
    AddIsland("a", {30, 0, 0});
    Frames(60);  // 1 s of 2
    EXPECT_FALSE(spectate->CanEnterSpectateMode());
    Frames(54);  // 1.9 s
    EXPECT_EQ(rig->cameraMode(), Mode::Default);
    Frames(130);  // by the check at 4 s at the latest
    EXPECT_EQ(rig->cameraMode(), Mode::Spectate);

    rig->set_cameraMode(Mode::Photography);
    EXPECT_FALSE(spectate->CanEnterSpectateMode());
    Frames(300);
    EXPECT_EQ(rig->cameraMode(), Mode::Photography);
}

TEST_F(SpectateModeTest, ATouchEndsTheTourAndRestartsTheIdleWait) {
    AddIsland("a", {30, 0, 0});
    Frames(4 * 60 + 2);
    ASSERT_EQ(rig->cameraMode(), Mode::Spectate);
    Touch();
    EXPECT_EQ(rig->cameraMode(), Mode::Default);
    EXPECT_FALSE(spectate->CanEnterSpectateMode());
    Frames(60);
    EXPECT_EQ(rig->cameraMode(), Mode::Default);
    Frames(3 * 60);
    EXPECT_EQ(rig->cameraMode(), Mode::Spectate);
}

TEST_F(SpectateModeTest, ATouchOutsideTheTourOnlyPostponesIt) {
    Frames(60);
    Touch();
    Frames(2 * 60);  // 3 s in, 2 s after the touch
    EXPECT_EQ(rig->cameraMode(), Mode::Default);
}

TEST_F(SpectateModeTest, WithNoIslandsTheTourExitsOnItsFirstStep) {
    rig->set_cameraMode(Mode::Spectate);
    Frames(2);
    EXPECT_EQ(rig->cameraMode(), Mode::Default);
}

TEST_F(SpectateModeTest, VisitsEachIslandInTurnRestsThereAndStartsOverAfterTheLast) {
    PlyfoldIsland* a = AddIsland("a", {20, 0, 0});
    PlyfoldIsland* b = AddIsland("b", {20, 0, 20});
    std::vector<std::pair<Mode, Mode>> changes;
    auto watch = rig->OnCameraModeChange.Subscribe([&](std::pair<Mode, Mode> change) { changes.push_back(change); });
    rig->set_cameraMode(Mode::Spectate);
    Frames(2 * 60);  // about 20 units per second at the default zoom: there after 1 s
    EXPECT_LT(DistanceTo(a), 0.1f);
    EXPECT_EQ(spectate->tour().state, SpectateMode::SpectateModeState::Idle);
    EXPECT_EQ(spectate->tour().idx, 0);
    Frames(90);  // 3.5 s: still resting
    EXPECT_LT(DistanceTo(a), 0.1f);
    Frames(150);  // 6 s: left at 4 s, there at 5 s
    EXPECT_EQ(spectate->tour().idx, 1);
    EXPECT_LT(DistanceTo(b), 0.1f);
    Frames(3 * 60);  // 9 s: past the rest at the last island
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], std::make_pair(Mode::Spectate, Mode::Default));
    // Nobody touched the screen, so the next check starts over from the first island.
    Frames(2 * 60 + 10);
    EXPECT_EQ(rig->cameraMode(), Mode::Spectate);
    EXPECT_EQ(spectate->tour().idx, 0);
    watch.Dispose();
}

TEST_F(SpectateModeTest, AnIslandOutsideTheBoundsIsLeftForTheNextOne) {
    rig->bounds = engine::Bounds(glm::vec3(0.0f), glm::vec3(40.0f, 40.0f, 40.0f));
    AddIsland("far", {500, 0, 0});
    PlyfoldIsland* near = AddIsland("near", {0, 0, 10});
    rig->set_cameraMode(Mode::Spectate);
    Frames(2 * 60);  // held at x = 20 by the bound after 1 s
    EXPECT_NEAR(rig->transform().position().x, 20.0f, 1e-3f);
    EXPECT_EQ(spectate->tour().state, SpectateMode::SpectateModeState::Idle);
    EXPECT_EQ(spectate->tour().idx, 0);
    Frames(4 * 60);  // 6 s: left at 4 s, 22 units to the next one
    EXPECT_EQ(spectate->tour().idx, 1);
    EXPECT_LT(DistanceTo(near), 0.1f);
}

}  // namespace
