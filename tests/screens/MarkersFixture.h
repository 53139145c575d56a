/*
 * Assembles a small game world and its screen layers for tests of markers that sit over habitats.
 * Config tables are written in the popup hook, after which SetUp builds the world, the effect
 * layer and the game view in that order and runs frames to let them settle. The habitat record is
 * shared between the save, the simulation and the test, so a change made through one is seen by
 * the others. Tests then call AnnounceHabitat to bring the marker up, Ticks to move the habitat's
 * simulation on, and Cell or CollectPointOnScreen to find the result.
 */
#pragma once

// The world-anchored HUD over a small world: the HUD and popup layers of the HUD fixture, the
// presentation layer, a habitat that waits for its payouts to be collected, its island with the
// coin collect point, a camera looking at it, and the game view with its coin marker page built
// as content authors it (a cell template under the container).
#include "HudFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/CoinGeneratorCell.h"
#include "screens/CoinGeneratorCellContainer.h"
#include "screens/FlyingCurrencyEffectPanel.h"
#include "screens/GameView.h"
#include "screens/GameViewController.h"
#include "screens/HabitatCoinGeneratorPanel.h"
#include "screens/VisualEffectView.h"
#include "screens/VisualEffectViewController.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/ModelMarkerTableBuilder.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"
#include "world/SimulationController.h"

#include <memory>
#include <string>

namespace markers_test {

// One habitat of 10 coins every 2 s on slot 1 of island_spring.
inline constexpr const char* kHabitats = R"({"data":[
  {"name":"habitat_meadow","id":"habitat_meadow","available":true,"index":1,"interval":2.0,
   "incomeType":"COIN","baseIncome":"10","incomeExponent":1.0,"unlockCost":"0","incomeUpgradeType":"COIN",
   "baseIncomeUpgradeCost":"100","incomeUpgradeExponent":1.5,"multiplierConfigId":"multiplier_meadow",
   "incomeMultiplierUpgradeType":"HEART","baseMultiplierUpgradeCost":"10","multiplierUpgradeExponent":2.0,
   "unlockRewardId":"","visualId":"habitat_visual_meadow"}]})";
// The id must equal the multiplierConfigId in kHabitats.
inline constexpr const char* kMultipliers = R"({"data":[
  {"name":"multiplier_meadow","id":"multiplier_meadow","increment":[1.0,1.0],"multiplier":[1.0,2.0,3.0]}]})";
// Joins the habitat's visualId to an island. The islandId must match kIslands, and islandIndex 1
// goes with the slot1 object that BuildWorld creates.
inline constexpr const char* kVisuals = R"({"data":[
  {"name":"habitat_visual_meadow","id":"habitat_visual_meadow","islandId":"island_spring","assetId":"habitat_meadow","islandIndex":1}]})";
// BuildWorld registers its island object under this same id.
inline constexpr const char* kIslands = R"({"data":[
  {"name":"island_spring","id":"island_spring","templatePath":"Island/island_spring","index":1,"boxId":"box_meadowlands"}]})";

// The raw pointers below refer to engine objects made during set-up and stay null until their
// build step has run. Derived fixtures that override SetUp or BuildPopupPages need to call the
// versions here, or the world and its tables are missing.
class MarkersTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // A skip in the base set-up returns from that function alone. Without this check the rest
        // would be built on a fixture that was not finished.
        if (IsSkipped()) return;
        // Brings the shipped world templates into the test's content folder. It has to happen
        // before BuildGameView, which names one of them, and the recursive option takes nested
        // folders along. A missing source folder makes the copy throw.
        std::filesystem::copy(std::filesystem::path(testing_support::BuildPaths::ContentDir()) / "UI" / "World",
                              content.path() / "UI" / "World", std::filesystem::copy_options::recursive);
        // The world comes first, because it creates the camera, the habitat and its generator
        // before any layer that shows them.
        BuildWorld();
        BuildEffectLayer();
        BuildGameView();
        Frames(40);
    }

    void BuildPopupPages(plyfold::PopupView& popups) override {
        // The base version runs first, so its pages and tables are in place and the tables below
        // are added after them.
        HudTest::BuildPopupPages(popups);
        content.WriteTable("HabitatConfig", kHabitats);
        content.WriteTable("HabitatMultiplierConfig", kMultipliers);
        content.WriteTable("HabitatVisualConfig", kVisuals);
        content.WriteTable("IslandConfig", kIslands);
        // Types 0 Box, 1 TreasureShip, 3 Offline, 4 Crane, 5 LuckyCat, 6 CameraMission; cost 0 Free, 4 Video.
        content.WriteTable("PowerupRewardConfig", R"({"data":[
          {"name":"box","id":"box","powerupType":0,"costType":0},
          {"name":"ship","id":"ship","powerupType":1,"costType":4},
          {"name":"crane","id":"crane","powerupType":4,"costType":4},
          {"name":"video_box","id":"video_box","powerupType":0,"costType":4},
          {"name":"video_cat","id":"video_cat","powerupType":5,"costType":4},
          {"name":"offline","id":"offline","powerupType":3,"costType":4},
          {"name":"camera","id":"camera","powerupType":6,"costType":0}]})");
        // These tables exist but have no rows, so lookups in them find nothing.
        for (const char* empty : {"AttributeEffectConfig", "UnlockConditionConfig", "DecoConfig"})
            content.WriteTable(empty, R"({"data":[]})");
    }

    // The island at the origin, its collect point 3 units above its slot 1; the camera 30 units
    // back and 10 up, looking at the island.
    void BuildWorld() {
        auto* worldObject = engine::GameObject::Create("World");
        worldObject->AddComponent<plyfold::PlyfoldHabitatController>();
        // Read after the component has been added, so the instance is the one on this object.
        habitats = plyfold::PlyfoldHabitatController::Instance();
        auto* islandObject = engine::GameObject::Create("island_spring");
        auto* collect = engine::GameObject::Create("island_ui_collect_slot1");
        collect->transform().SetParent(&islandObject->transform(), false);
        // The island is neither moved nor turned, so this local position is also the world
        // position (4, 3, 0).
        collect->transform().set_localPosition({4, 3, 0});
        auto* holder = islandObject->AddComponent<plyfold::ModelMarkerDataHolder>();
        // The collect point is already a child of the island at this point, so the table is filled
        // from a complete object. Creating the child later would leave it out of the table.
        plyfold::ModelMarkerTableBuilder::Fill(*holder);
        island = islandObject->AddComponent<plyfold::PlyfoldIsland>();
        island->markerDataHolder = holder;
        // Registered once its marker table is set, under the id used by the visual and island
        // tables.
        habitats->islandObjects.Set("island_spring", island);

        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->set_tag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
        // Plain black keeps the background apart from the marker and flight colours in a rendered
        // picture.
        camera->set_backgroundColor({0, 0, 0, 1});
        cameraObject->transform().set_position({0, 10, -30});
        // The direction is worked out from the camera's own position, so the position must be set
        // first.
        cameraObject->transform().LookAt({0, 0, 0});

        record = Own("habitat_meadow");
        plyfold::SimulationController::Instance()->AddHabitat(record);
        // One habitat was added, so its generator is the first entry; at() throws if the
        // simulation made none.
        generator = plyfold::SimulationController::Instance()->GetSimulationEntites<plyfold::HabitatCurrencyGenerator>().at(0);
    }

    // Puts a habitat into the save as owned, at income level 1, with evolutionLevel stored as the
    // multiplier level. The caller gets the same shared record, so later changes to it are changes
    // to the saved habitat.
    static std::shared_ptr<plyfold::HabitatCurrencyGeneratorData> Own(const std::string& id, int evolutionLevel = 0) {
        auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
        record->configId = id;
        record->incomeLevel.SetValue(1);
        record->incomeMultiplierLevel.SetValue(evolutionLevel);
        save().habitatData.habitats.Add(id, record);
        return record;
    }

    // The presentation layer with its flight page; each flying icon is a small image.
    void BuildEffectLayer() {
        auto* layer = Layer("VisualEffectView");
        // Above the game view's order of 5, so the flights are drawn over the markers.
        layer->GetComponent<engine::Canvas>()->set_sortingOrder(30);
        // Its first page, the flights, opens with the layer.
        auto* effects = layer->AddComponent<plyfold::VisualEffectView>();
        auto* page = engine::GameObject::Create("CoinEffect");
        page->transform().SetParent(&layer->transform(), false);
        Stretch(page->AddComponent<engine::RectTransform>());
        page->AddComponent<engine::Canvas>();
        page->AddComponent<engine::CanvasGroup>();
        flights = page->AddComponent<plyfold::FlyingCurrencyEffectPanel>();
        auto* icon = engine::GameObject::Create("FlyingCoin");
        icon->transform().SetParent(&page->transform(), false);
        icon->AddComponent<engine::RectTransform>()->set_sizeDelta({160, 160});
        icon->AddComponent<engine::Image>()->set_color(kFlightColour);
        // The icon is a template and stays inactive, so it is not drawn itself.
        icon->SetActive(false);
        flights->currencyTemplate = icon;
        // Grown just far enough that the COIN_EFFECT index exists; slots before it, if there are
        // any, stay empty.
        effects->ViewPanels.resize(plyfold::VisualEffectView::COIN_EFFECT + 1);
        effects->ViewPanels[plyfold::VisualEffectView::COIN_EFFECT] = flights;
        // Called for its effect, with the result unused. It comes after the page list is filled,
        // so the controller meets a complete view.
        plyfold::ViewManager::Instance()->GetVisualEffectViewController();
    }

    // The game view: three pages, the coin page with a container and one cell template of a
    // 120 x 120 collect button with the coin icon (image 0) on it.
    void BuildGameView() {
        auto* layer = Layer("GameView");
        layer->GetComponent<engine::Canvas>()->set_sortingOrder(5);
        gameView = layer->AddComponent<plyfold::GameView>();
        // The view does not open a first page by itself; the ShowPanel call at the end of this
        // method chooses the coin page.
        gameView->gotoInitViewOnStart = false;
        gameView->ViewPanels.resize(3);
        // The unlock marker as the game ships it; the coin page is built below.
        gameView->pageTemplates = {"UI/World/HabitatUnlockPanel", "", ""};
        auto* page = engine::GameObject::Create("HabitatCoinPage");
        page->transform().SetParent(&layer->transform(), false);
        // The page, the list and the cell are all stretched, so a cell covers the same area as the
        // layer and a position inside it can be read as one on the layer.
        Stretch(page->AddComponent<engine::RectTransform>());
        page->AddComponent<engine::Canvas>();
        page->AddComponent<engine::CanvasGroup>();
        coinPage = page->AddComponent<plyfold::HabitatCoinGeneratorPanel>();
        auto* list = engine::GameObject::Create("CoinMarkers");
        list->transform().SetParent(&page->transform(), false);
        Stretch(list->AddComponent<engine::RectTransform>());
        container = list->AddComponent<plyfold::CoinGeneratorCellContainer>();
        coinPage->coinGeneratorContainer = container;

        auto* cellObject = engine::GameObject::Create("CoinMarker");
        cellObject->transform().SetParent(&list->transform(), false);
        Stretch(cellObject->AddComponent<engine::RectTransform>());
        auto* cell = cellObject->AddComponent<plyfold::CoinGeneratorCell>();
        auto* anchor = engine::GameObject::Create("Anchor");
        anchor->transform().SetParent(&cellObject->transform(), false);
        auto* anchorRect = anchor->AddComponent<engine::RectTransform>();
        // Both anchors sit on the lower left corner, so the button keeps its fixed size of 120 x
        // 120 and its place is an offset from that corner of the cell.
        anchorRect->set_anchorMin({0, 0});
        anchorRect->set_anchorMax({0, 0});
        anchorRect->set_sizeDelta({120, 120});
        anchor->AddComponent<engine::Image>()->set_color(kMarkerColour);
        cell->buttons.emplace_back(anchor->AddComponent<engine::Button>());
        cell->anchorTransform = anchorRect;
        auto* icon = engine::GameObject::Create("CoinIcon");
        icon->transform().SetParent(&anchor->transform(), false);
        icon->AddComponent<engine::RectTransform>()->set_sizeDelta({60, 60});
        auto* iconImage = icon->AddComponent<engine::Image>();
        iconImage->set_color(kMarkerColour);
        // The icon lies over the middle of the button. With raycasts off, a tap there goes to the
        // button's own image.
        iconImage->set_raycastTarget(false);
        cell->iconImages.emplace_back(iconImage);
        auto* bar = engine::GameObject::Create("Bar");
        bar->transform().SetParent(&anchor->transform(), false);
        // Below the button's centre, where the tap lands.
        bar->AddComponent<engine::RectTransform>()->set_sizeDelta({100, 10});
        // With centred pivots the button reaches from -60 to 60 and the icon from -30 to 30. The
        // bar, 10 high at -45, covers -50 to -40, so it stays inside the button and clear of the
        // icon.
        bar->transform().set_localPosition({0, -45, 0});
        cell->progressBarCanvasGroup = bar->AddComponent<engine::CanvasGroup>();
        cell->barValueImage = bar->AddComponent<engine::Image>();
        // Turned off once it is complete, as the cell serves as a template and must not show up as
        // a marker.
        cellObject->SetActive(false);
        container->cellTemplate = cell;
        gameView->ViewPanels[plyfold::GameView::HABITAT_COIN] = coinPage;

        // Fetched after the pages are in ViewPanels; the view is then shown before its coin page
        // is opened.
        game = plyfold::ViewManager::Instance()->GetGameViewController();
        game->Show(true, false);
        game->ShowPanel(plyfold::GameView::HABITAT_COIN, true);
    }

    // Makes a rect match its parent. Its size is the parent's size times the anchor span plus
    // sizeDelta, so a parent 1000 wide gives 1000 * (1 - 0) + 0 = 1000.
    static void Stretch(engine::RectTransform* rect) {
        rect->set_anchorMin({0, 0});
        rect->set_anchorMax({1, 1});
        rect->set_sizeDelta({0, 0});
    }

    // The world hands the markers its habitats, as the world scene controller does at start.
    void AnnounceHabitat() {
        // Markers appear in answer to this stream, so a test calls this before it asks for a cell.
        // The two frames give the page time to react.
        habitats->onAddHabitat.OnNext("habitat_meadow");
        Frames(2);
    }
    plyfold::CoinGeneratorCell* Cell(int i = 0) { return container->GetCell<plyfold::CoinGeneratorCell>(i); }
    // Simulation steps of 0.2 s.
    void Ticks(int n) {
        // Steps the generator directly and runs no engine frames, so payouts advance while the
        // screen stands still. Ten ticks make up the 2 s interval of kHabitats.
        for (int i = 0; i < n; ++i) generator->Update(0.2f);
    }
    // Where the habitat's collect point lies on the screen.
    glm::vec2 CollectPointOnScreen() const {
        // Projected through the same camera the scene uses, with the depth dropped. The config
        // entry is dereferenced, so the habitat table must have been loaded.
        glm::vec3 p = camera->WorldToScreenPoint(island->GetCurrencyCollectPoint(
            *plyfold::GameConfigManager::Instance().habitatConfig["habitat_meadow"])->position());
        return {p.x, p.y};
    }

    // The marker is mainly green and the flight mainly blue, so a pixel can be assigned to one or
    // the other.
    static inline const engine::Color kMarkerColour{0.1f, 0.9f, 0.2f, 1.0f};
    static inline const engine::Color kFlightColour{0.2f, 0.3f, 1.0f, 1.0f};

    plyfold::PlyfoldHabitatController* habitats = nullptr;
    plyfold::PlyfoldIsland* island = nullptr;
    engine::Camera* camera = nullptr;
    // Shared with the save and the simulation; writing to it changes the habitat that the
    // generator works on.
    std::shared_ptr<plyfold::HabitatCurrencyGeneratorData> record;
    std::shared_ptr<plyfold::HabitatCurrencyGenerator> generator;
    plyfold::FlyingCurrencyEffectPanel* flights = nullptr;
    plyfold::GameView* gameView = nullptr;
    plyfold::HabitatCoinGeneratorPanel* coinPage = nullptr;
    plyfold::CoinGeneratorCellContainer* container = nullptr;
    plyfold::GameViewController* game = nullptr;
};

}  // namespace markers_test
