// A new game's first island as a player sees it, on a phone held upright and on its side: once
// the first habitat is bought the camera frames the whole island, and the markers over it (the
// next habitat's unlock card and its go-to button, the coin marker, the add-animal button and the
// first pickup's card) each stand on the screen, apart from one another. The first animal's
// presentation then closes in on the animal.
#include "StartupTestSupport.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/PlyfoldAnimalManager.h"
#include "camera/CameraControl.h"
#include "camera/SelectionControl.h"
#include "economy/PowerupRewardManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/CoinGeneratorCell.h"
#include "screens/CoinGeneratorCellContainer.h"
#include "screens/GameView.h"
#include "screens/HabitatCoinGeneratorPanel.h"
#include "screens/HabitatUnlockPanel.h"
#include "screens/InGameItemCollectPanel.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/PowerupRewardCollectorCell.h"
#include "screens/PowerupRewardCollectorCellContainer.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/PlyfoldIsland.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace startup_tests;

namespace {

// Plays the same opening moves on each screen size and checks the resulting layout in pixels. The
// fixture sets the screen from the test parameter before the game starts, then purchases bring up
// the markers and the animal presentation. World points go through the camera's projection and
// markers through the corners of their images, so both end up in the same pixel space. Order
// matters: each purchase changes what the camera shows, so the island and marker checks come
// before the fox is bought.
struct Orientation {
    const char* name;
    int width, height;
};

// A screen rectangle: lower left and upper right corners in pixels.
struct Box {
    // The corners start inside out, so the first point added becomes both of them and no separate
    // empty flag is needed. A box without points overlaps nothing.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    void Add(glm::vec2 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The comparisons are strict, so boxes that only share an edge count as apart: x from 0 to 100
    // and x from 100 to 200 fail at 100 < 100.
    bool Overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};

// What a marker draws: its own image and those of its shown children.
Box Drawn(const engine::GameObject& marker) {
    Box box;
    // A std::function held by reference lets the lambda call itself for the children.
    std::function<void(const engine::GameObject&)> add = [&](const engine::GameObject& go) {
        // An inactive object ends the walk here, so its whole subtree adds nothing to the box.
        if (!go.activeInHierarchy()) return;
        // An object without an Image adds no area itself, but its children are still visited.
        if (go.GetComponent<engine::Image>()) {
            std::array<glm::vec3, 4> corners;
            // The corners are used as pixels without conversion, which relies on the marker's
            // canvas having world units equal to screen pixels.
            go.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
            for (const auto& c : corners) box.Add({c.x, c.y});
        }
        for (engine::Transform* child : go.transform().children()) add(*child->gameObject());
    };
    add(marker);
    return box;
}

class FirstIslandLayout : public StartupTest, public testing::WithParamInterface<Orientation> {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The size is set before the test body calls StartGame, so the game starts with this
        // screen.
        engine::Screen::SetSize(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        StartupTest::TearDown();
        // The screen is global state; resetting it keeps this size from reaching later tests.
        engine::Screen::Reset();
    }

    static plyfold::GameView& View() { return *engine::FindObjectOfType<plyfold::GameView>(); }
    static plyfold::PopupViewController& Popups() { return *plyfold::ViewManager::Instance()->GetPopupViewController(); }
    // Waits for the page to become current before clicking, since it may open some frames after
    // the action that causes it, then waits until it is gone. A failed ASSERT here leaves only
    // this helper, not the calling test.
    void ClosePage(int page) {
        ASSERT_TRUE(RunUntil([&] { return Popups().CurrentPage() == page; }, 30)) << "page " << page;
        Popups().ClickCloseButton(page);
        ASSERT_TRUE(RunUntil([&] { return Popups().CurrentPage() != page; }, 5));
    }
    glm::vec2 OnScreen(glm::vec3 world) const {
        const glm::vec3 p = plyfold::SelectionControl::Instance()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

}  // namespace

TEST_P(FirstIslandLayout, TheBoughtIslandFillsTheViewItsMarkersStandApartAndTheFirstAnimalIsSeenClose) {
    const glm::vec2 screen(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_TRUE(plyfold::PlyfoldHabitatManager::Instance()->PurchaseNewHabitat("habitat_meadow"));
    ClosePage(plyfold::PopupView::HABITAT_DETAIL);
    // Finishes the wooden box's timer at once, so the pickup card is there to be measured below.
    plyfold::PowerupRewardManager::Instance()->DebugInstantCompleteTimer("woodenBox");
    RunFor(2.0);

    // The whole island is in view and takes a good part of it.
    plyfold::PlyfoldIsland* island = plyfold::PlyfoldHabitatController::Instance()->GetPlyfoldIsland("island_spring");
    ASSERT_NE(island, nullptr);
    const glm::vec3 centre = island->transform().position();
    Box islandBox;
    // Four points 6 units from the centre along the ground axes stand for the island's outline.
    for (glm::vec3 rim : {glm::vec3(6, 0, 0), glm::vec3(-6, 0, 0), glm::vec3(0, 0, 6), glm::vec3(0, 0, -6)})
        islandBox.Add(OnScreen(centre + rim));
    EXPECT_TRUE(islandBox.lo.x >= 0 && islandBox.lo.y >= 0 && islandBox.hi.x <= screen.x && islandBox.hi.y <= screen.y);
    // The minimum width follows the shorter screen side: 0.4 of 540 is 216 pixels upright, 0.4 of
    // 720 is 288 on its side.
    EXPECT_GT(islandBox.hi.x - islandBox.lo.x, 0.4f * std::min(screen.x, screen.y));

    plyfold::HabitatUnlockPanel& unlock = *View().GetHabitatUnlockPanel();
    ASSERT_NE(unlock.habitatConfig(), nullptr) << "the next habitat is offered";
    plyfold::CoinGeneratorCell* coin = View().GetHabitatCoinGeneratorPanel()->coinGeneratorContainer->GetCell<plyfold::CoinGeneratorCell>(0);
    ASSERT_NE(coin, nullptr);
    auto& pickups = *View().GetInGameItemCollectPanel()->powerupCollectorList;
    // The list must hold a cell before GetCell(0) is used for the pickup card below.
    ASSERT_TRUE(RunUntil([&] { return pickups.GetNumberOfCell() > 0; }, 5)) << "the wooden box waits";
    RunFor(1.0);
    std::vector<std::pair<std::string, Box>> markers{
        {"unlock card", Drawn(*unlock.panelButtons[0]->gameObject())},
        {"go-to button", Drawn(*unlock.panelButtons[1]->gameObject())},
        {"add-animal button", Drawn(*unlock.panelButtons[2]->gameObject())},
        {"coin marker", Drawn(*coin->anchorTransform->gameObject())},
        {"pickup card", Drawn(*pickups.GetCell<plyfold::PowerupRewardCollectorCell>(0)->anchorTransform->gameObject())}};
    for (size_t i = 0; i < markers.size(); ++i) {
        const Box& a = markers[i].second;
        EXPECT_TRUE(a.lo.x >= 0 && a.lo.y >= 0 && a.hi.x <= screen.x && a.hi.y <= screen.y) << markers[i].first << " is on the screen";
        // Starting at i + 1 compares each pair once and never a marker with itself: five markers
        // give ten pairs.
        for (size_t j = i + 1; j < markers.size(); ++j)
            EXPECT_FALSE(a.Overlaps(markers[j].second)) << markers[i].first << " and " << markers[j].first;
    }

    // At the presentation's still moment the camera is close on the new animal.
    ASSERT_TRUE(plyfold::PlyfoldAnimalManager::Instance()->PurchaseAnimal("fox"));
    plyfold::CameraControl& rig = *plyfold::CameraControl::Instance();
    ASSERT_TRUE(RunUntil([&] { return rig.cameraStateCaptured(); }, 10));
    const auto animals = plyfold::PlyfoldAnimalController::Instance()->GetPlyfoldAnimalEntityList();
    // With exactly one animal in the list, animals[0] must be the fox just bought.
    ASSERT_EQ(animals.size(), 1u);
    const glm::vec3 fox = animals[0]->transform().position();
    EXPECT_LT(glm::distance(rig.Camera()->transform().position(), fox), 12.0f);
    // Distance alone would also pass with the camera turned away, so the fox's projected position
    // must lie within the screen too.
    const glm::vec2 seen = OnScreen(fox);
    EXPECT_TRUE(seen.x > 0 && seen.y > 0 && seen.x < screen.x && seen.y < screen.y);
}

// The orientation's name becomes the end of the test name, so it must be unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(Phones, FirstIslandLayout,
                         testing::Values(Orientation{"Upright", 540, 960}, Orientation{"OnItsSide", 1280, 720}),
                         [](const testing::TestParamInfo<Orientation>& param) { return std::string(param.param.name); });
