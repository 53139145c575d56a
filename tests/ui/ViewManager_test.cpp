// The view registry: controllers made once, views found once active, pages by name, the main
// HUD layers, the tutorial input block, visibility snapshots, the tap breadcrumb and quest links.
#include "ToolkitFixture.h"

#include "animals/PlyfoldAnimalController.h"
#include "app/GlobalVar.h"
#include "camera/CameraControl.h"
#include "economy/config/QuestConfig.h"
#include "engine/render/Camera.h"
#include "screens/BGViewController.h"
#include "screens/GameViewController.h"
#include "screens/HabitatPanel.h"
#include "screens/MainViewController.h"
#include "screens/MiniMapViewController.h"
#include "screens/PopupViewController.h"
#include "tutorial/TutorialViewController.h"
#include "ui/SceneObjectSwitch.h"
#include "world/PlyfoldPowerupRewardVisualController.h"

#include <functional>
#include <string>

using namespace plyfold;
using economy_testing::Condition;
using Type = UnlockConditionType;

namespace {

// Counts its set-up calls.
class CountingController : public TypedViewController<MainView> {
public:
    // The two counts show whether a second request sets the controller up again.
    int initializes = 0;
    int starts = 0;
    using TypedViewController<MainView>::Initialize;
    // This override would hide the base's other Initialize overloads by name; the using line above
    // keeps them callable. Both overrides count first and then pass on to the base, so the
    // controller still works normally.
    void Initialize() override {
        ++initializes;
        TypedViewController<MainView>::Initialize();
    }
    void StartView() override {
        ++starts;
        TypedViewController<MainView>::StartView();
    }
};

using ViewManagerTest = toolkit_testing::ToolkitTest;

// The first request creates, initializes and starts the controller and the second returns the same
// pointer, so both counts stay at 1. An unknown page name and a layer that is not in the scene
// give null, which callers have to expect.
TEST_F(ViewManagerTest, TwoRequestsAnswerOneControllerSetUpOnceAndItsPagesAreKnownByName) {
    MakeView<MainView>("MainView", 2);
    auto* first = registry->GetViewController<MainView, CountingController>();
    auto* second = registry->GetViewController<MainView, CountingController>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->initializes, 1);
    EXPECT_EQ(first->starts, 1);
    EXPECT_NE(registry->GetRegisteredPanel("MainViewPage1"), nullptr);
    EXPECT_EQ(registry->GetRegisteredPanel("NoSuchPage"), nullptr);
    EXPECT_EQ(registry->GetPopupViewController(), nullptr);  // no popup layer here
}

// A view looked up while its object was inactive used to stay recorded as missing for good.
TEST_F(ViewManagerTest, AViewLookedUpWhileInactiveIsFoundOnceActive) {
    MainView* view = MakeView<MainView>("MainView", 1);
    view->gameObject()->SetActive(false);
    // While the object is inactive, both the view and its controller are answered with null. That
    // answer must not be remembered, because the same two calls have to succeed after the object
    // is switched on.
    EXPECT_EQ(registry->GetView<MainView>(), nullptr);
    EXPECT_EQ(registry->GetMainViewController(), nullptr);
    view->gameObject()->SetActive(true);
    EXPECT_EQ(registry->GetView<MainView>(), view);
    ASSERT_NE(registry->GetMainViewController(), nullptr);
    Run(0.6);
    EXPECT_TRUE(registry->IsViewShowing<MainView>());
    // Asking about a view type that is not in the scene is allowed and gives false.
    EXPECT_FALSE(registry->IsViewShowing<GameView>());
}

TEST_F(ViewManagerTest, HideMainUILeavesAHiddenLayerAloneAndShowMainUIAsksAllThree) {
    MakeView<MainView>("MainView", 1);
    MakeView<GameView>("GameView", 3)->gotoInitViewOnStart = false;
    MiniMapView* minimap = MakeView<MiniMapView>("MiniMapView", 1);
    auto* mini = registry->GetMiniMapViewController();
    // Hidden immediately and before the others, so the minimap is the one layer that is already
    // off when HideMainUI reaches it.
    mini->Show(false, true);
    Run(0.6);
    ASSERT_FALSE(minimap->Canvas()->enabled());
    registry->HideMainUI(false);
    // The minimap was hidden already: no hide fade switches its canvas back on.
    EXPECT_FALSE(minimap->Canvas()->enabled());
    EXPECT_FALSE(registry->GetMainViewController()->IsShowing());
    EXPECT_FALSE(registry->GetGameViewController()->IsShowing());
    Run(0.6);
    // Read after the fades, when the three layers have gone from the list of showing views.
    EXPECT_TRUE(registry->viewsShowing().empty());
    registry->ShowMainUI(false);
    Run(0.6);
    // The minimap counts here too: ShowMainUI shows all three layers and does not bring back the
    // earlier state, in which it was hidden.
    EXPECT_EQ(registry->viewsShowing().size(), 3u);
}

// The main view's two pages are switched off and counted, while the tutorial's page keeps taking
// input. The count is the size of what a later reset has to switch on again.
TEST_F(ViewManagerTest, TheTutorialBlockSwitchesOffEveryPageButTheTutorialsAndAgainOnASecondCall) {
    MainView* main = MakeView<MainView>("MainView", 2);
    TutorialView* tutorial = MakeView<TutorialView>("TutorialView", 1);
    registry->DisableAllViewRaycaster();
    EXPECT_EQ(registry->disabledPanelCount(), 2u);
    EXPECT_FALSE(main->GetPanel(0)->GraphicRaycaster()->enabled());
    EXPECT_TRUE(tutorial->GetPanel(0)->GraphicRaycaster()->enabled());
    // Something else switches a page back on during the block. The second call must catch it
    // again, yet the count stays at 2, so a page is not recorded twice.
    main->GetPanel(1)->GraphicRaycaster()->set_enabled(true);
    registry->DisableAllViewRaycaster();
    EXPECT_EQ(registry->disabledPanelCount(), 2u);
    EXPECT_FALSE(main->GetPanel(1)->GraphicRaycaster()->enabled());
    registry->ResetAllViewRaycaster();
    EXPECT_TRUE(main->GetPanel(0)->GraphicRaycaster()->enabled());
    EXPECT_TRUE(main->GetPanel(1)->GraphicRaycaster()->enabled());
    EXPECT_TRUE(tutorial->GetPanel(0)->GraphicRaycaster()->enabled());
    // The record is emptied by the reset, so a later block starts afresh.
    EXPECT_EQ(registry->disabledPanelCount(), 0u);
}

TEST_F(ViewManagerTest, ControllerVisibilityIsCapturedAndRestored) {
    MakeView<MainView>("MainView", 1);
    MakeView<GameView>("GameView", 3)->gotoInitViewOnStart = false;
    auto* hud = registry->GetMainViewController();
    auto* game = registry->GetGameViewController();
    // One layer is shown and one hidden at the capture. Both are then flipped, so the restore has
    // to work in both directions: show the HUD and hide the game layer.
    game->Show(false, true);
    registry->CaptureViewsState();
    hud->Show(false, true);
    game->Show(true, true);
    registry->RestoreViewsState(true);
    EXPECT_TRUE(hud->IsShowing());
    EXPECT_FALSE(game->IsShowing());
}

TEST_F(ViewManagerTest, ThePageShownStreamOfARegisteredPageTellsEveryCompletedShow) {
    MainView* main = MakeView<MainView>("MainView", 2);
    // Called for its effect, as the result is dropped: the controller is set up before one of its
    // pages is asked for by name.
    registry->GetMainViewController();
    int shows = 0;
    auto stream = registry->ViewPanelShowAsObservable("MainViewPage1");
    // The stream converts to bool. It is true for a registered page and false for an unknown name,
    // so it can be tested before subscribing.
    ASSERT_TRUE(stream);
    auto subscription = stream.Subscribe([&](engine::rx::Unit) { ++shows; });
    main->ShowPanel(1, true, false);
    // The event belongs to the completed show, so the count is read after the page has had time to
    // finish appearing.
    Run(0.6);
    EXPECT_EQ(shows, 1);
    subscription.Dispose();
    EXPECT_FALSE(registry->ViewPanelShowAsObservable("Nothing"));
}

TEST_F(ViewManagerTest, TheBreadcrumbOfTheAnimalPurchase) {
    struct Step {
        enum { Add, Reset, Remove } kind;
        const char* step;
        const char* after;
    };
    // The rows run in order on one path, so each expected value depends on the rows before it. A
    // reset replaces the path, and adding the step that is already last changes nothing. Removing
    // works on the last step alone: Detail stays while PurchaseAnimal follows it. Removing from an
    // empty path leaves it empty.
    const std::vector<Step> steps = {
        {Step::Add, "Detail", "Detail"},  // before any reset: the step alone
        {Step::Reset, "PlyfoldAnimal", "PlyfoldAnimal"},
        {Step::Add, "Detail", "PlyfoldAnimal/Detail"},
        {Step::Add, "Detail", "PlyfoldAnimal/Detail"},
        {Step::Add, "PurchaseAnimal", "PlyfoldAnimal/Detail/PurchaseAnimal"},
        {Step::Remove, "Detail", "PlyfoldAnimal/Detail/PurchaseAnimal"},
        {Step::Remove, "PurchaseAnimal", "PlyfoldAnimal/Detail"},
        {Step::Reset, "SceneAnimalPoint", "SceneAnimalPoint"},
        {Step::Remove, "SceneAnimalPoint", ""},
        {Step::Remove, "Detail", ""},
    };
    for (const Step& s : steps) {
        if (s.kind == Step::Remove)
            registry->RemoveFlowStep(s.step);
        else
            registry->AddFlowStep(s.step, s.kind == Step::Reset);
        // The step is given as the message, because a failure in the loop would not tell which row
        // it came from.
        EXPECT_EQ(registry->UITapFlow, s.after) << s.step;
    }
}

// Adds what a quest link needs to find its target: a reward table, one unlock condition per quest
// kind and a popup layer with its pages. Tests name a quest by the id of its condition.
class QuestLinkTest : public toolkit_testing::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Links a pickup's rewardId to its kind. A pickup carries just the id, so without these
        // rows its powerupType could not be looked up.
        content.WriteTable("PowerupRewardConfig", R"({"data": [
            {"name": "box", "id": "box", "powerupType": 0},
            {"name": "ship", "id": "ship", "powerupType": 1},
            {"name": "crane", "id": "crane", "powerupType": 4}]})");
        std::vector<Condition> links;
        // The id is what a test passes to Quest, and the type decides where the link leads. The
        // two habitat conditions also name the habitat they are about.
        for (auto [id, type] : std::vector<std::pair<std::string, Type>>{
                 {"habitat", Type::HabitatLevel},      {"evo", Type::HabitatEvoCount},
                 {"creatures", Type::NormalPlyfoldCount}, {"tokens", Type::TimeTokenCount},
                 {"explore", Type::ExplorationStartCount}, {"boxes", Type::RewardBoxCount},
                 {"chests", Type::TreasureChestCount},  {"hearts", Type::PlyfoldHeartCount},
                 {"camera", Type::CameraMissionReward},  {"deco", Type::DecoCount}})
            links.emplace_back(id, type, id == "habitat" || id == "evo" ? "habitat_meadow" : "");
        WriteConditions(links);
        auto* popupObject = engine::GameObject::Create("PopupView");
        popupObject->transform().SetParent(&registryObject->transform(), false);
        AddCanvasParts(popupObject);
        popup = popupObject->AddComponent<PopupView>();
        // No page opens by itself, so CurrentPage stays at -1 until a link opens one.
        popup->gotoInitViewOnStart = false;
        // Twenty slots cover the page constants the tests use. The habitat slot needs a real
        // HabitatPanel because a test casts that page to it; the others are plain pages.
        for (int i = 0; i < 20; ++i)
            popup->ViewPanels.emplace_back(i == PopupView::HABITAT ? MakePanel<HabitatPanel>("HabitatPanel", popupObject)
                                                                   : MakePanel("Page" + std::to_string(i), popupObject));
    }
    QuestConfig Quest(const std::string& unlockId) {
        // The other fields keep their defaults, so the link has to be worked out from unlockId and
        // the condition behind it.
        QuestConfig quest;
        quest.unlockId = unlockId;
        return quest;
    }
    PlyfoldEntity* Entity(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<PlyfoldEntity>();
    }
    // Appends to the controller's own list, so the order of the calls is the order in which
    // pickups are found. The list belongs to a single shared instance, reached through Instance().
    void AddPickup(const std::string& rewardId, PlyfoldEntity* entity) {
        auto pickup = std::make_shared<PowerupRewardVisualData>();
        pickup->rewardId = rewardId;
        pickup->targetEntity = entity;
        PlyfoldPowerupRewardVisualController::Instance()->InGameItemVisualDatas.Add(pickup);
    }
    int CurrentPage() { return registry->GetPopupViewController()->CurrentPage(); }
    // Null when the camera follows nothing, which is how the tests recognise a link without a
    // target.
    engine::GameObject* Followed() { return CameraControl::Instance()->followTarget(); }

    PopupView* popup = nullptr;
};

TEST_F(QuestLinkTest, FeatureQuestsOpenTheirPopupPages) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"creatures", PopupView::CREATURE_PAGE},
        {"tokens", PopupView::SHOP_POPUP},
        {"explore", PopupView::EXPLORATION_POPUP},
        {"evo", PopupView::HABITAT},
    };
    // The quests run on the same popup controller without closing anything in between, so a link
    // must also work while another page is open. The page is checked at once, since it counts as
    // showing from the start of its appearance.
    for (const auto& [quest, page] : cases) {
        registry->HandleQuestLink(Quest(quest));
        EXPECT_EQ(CurrentPage(), page) << quest;
        EXPECT_TRUE(popup->GetPanel(page)->IsShowing()) << quest;
    }
}

TEST_F(QuestLinkTest, AHabitatQuestHighlightsItsHabitatOnceAtThePagesNextCompletedShow) {
    auto* habitats = static_cast<HabitatPanel*>(popup->GetPanel(PopupView::HABITAT));
    registry->HandleQuestLink(Quest("habitat"));
    // The page is already opening, but the highlight waits until it has been shown completely.
    EXPECT_TRUE(habitats->highlightedHabitat.empty());
    Run(0.6);
    EXPECT_EQ(habitats->highlightedHabitat, "habitat_meadow");
    // Cleared by hand so that a second highlight would be noticed. The page is then closed and
    // opened without a quest, and the field must stay empty, which shows that the link acts on one
    // show and then lets go.
    habitats->highlightedHabitat.clear();
    registry->GetPopupViewController()->GoBack();
    registry->GetPopupViewController()->GoTo(PopupView::HABITAT, true);
    Run(0.6);
    EXPECT_TRUE(habitats->highlightedHabitat.empty());
}

TEST_F(QuestLinkTest, PickupQuestsFollowTheFirstPickupOfTheirKind) {
    PlyfoldEntity* ship = Entity("ship");
    PlyfoldEntity* crane = Entity("crane");
    PlyfoldEntity* secondCrane = Entity("crane2");
    AddPickup("ship", ship);
    AddPickup("crane", crane);
    AddPickup("crane", secondCrane);
    // The ship was added first but is of type 1, so it is passed over. The two cranes are of type
    // 4, and the one added first wins.
    registry->HandleQuestLink(Quest("chests"));
    EXPECT_EQ(Followed(), crane->gameObject());
    // Without this the crane would still be followed, and the next check could not tell a link
    // that finds nothing from one that leaves the camera alone.
    CameraControl::Instance()->FollowTarget(nullptr);
    registry->HandleQuestLink(Quest("boxes"));  // no box waits
    EXPECT_EQ(Followed(), nullptr);
}

TEST_F(QuestLinkTest, AHeartQuestFollowsTheFirstReadyBubbleAndNothingWhenNoneIsReady) {
    // Held by reference, so the bubbles added below go into the list the link searches.
    auto& hearts = PlyfoldAnimalController::Instance()->heartCollectVisualDatas;
    auto waiting = std::make_shared<HeartCollectVisualData>();
    waiting->targetEntity = Entity("waiting");
    // This bubble stays first in the list and never becomes ready. The second link must skip it,
    // so being first is not enough.
    hearts.Add(waiting);
    registry->HandleQuestLink(Quest("hearts"));
    EXPECT_EQ(Followed(), nullptr);
    auto ready = std::make_shared<HeartCollectVisualData>();
    ready->targetEntity = Entity("ready");
    // Set before the bubble is added, so it is already ready when the link looks at the list.
    ready->ready.SetValue(true);
    hearts.Add(ready);
    registry->HandleQuestLink(Quest("hearts"));
    EXPECT_EQ(Followed(), ready->targetEntity->gameObject());
}

TEST_F(QuestLinkTest, ACameraMissionSwitchesToPhotoModeAndOtherQuestsDoNothing) {
    // The quest without a link goes first, while the page and the camera mode still have their
    // starting values. After the camera quest the mode would be Photography and the check for no
    // effect would fail.
    registry->HandleQuestLink(Quest("deco"));
    EXPECT_EQ(CurrentPage(), -1);
    EXPECT_EQ(CameraControl::Instance()->cameraMode(), CameraControl::CameraMode::Default);
    registry->HandleQuestLink(Quest("camera"));
    EXPECT_EQ(CameraControl::Instance()->cameraMode(), CameraControl::CameraMode::Photography);
}

}  // namespace

namespace {

TEST_F(ViewManagerTest, TheWorldBackdropPutsTheBackgroundLayerInFrontOfTheWorldCamera) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    // Camera::main() finds its camera by this tag, and the backdrop is expected in front of that
    // one.
    cameraObject->set_tag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    BGView* background = MakeView<BGView>("BGView", 1);
    MakeView<MiniMapView>("MiniMapView", 1);
    // Hidden first, so that the layer showing at the end is the work of ShowDefaultBG.
    registry->GetBGViewController()->Show(false, true);
    registry->ShowDefaultBG();
    EXPECT_EQ(background->Canvas()->worldCamera(), engine::Camera::main());
    EXPECT_EQ(engine::Camera::main(), camera);
    EXPECT_FLOAT_EQ(background->Canvas()->planeDistance(), 6000.0f);
    EXPECT_TRUE(registry->GetBGViewController()->IsShowing());
    EXPECT_TRUE(registry->GetMiniMapViewController()->IsShowing());
}

}  // namespace

namespace {

TEST_F(ViewManagerTest, TheScratchTicketBackdropMovesToThePaintingCameraAndKeepsItsPlaneDistance) {
    auto* worldCamera = engine::GameObject::Create("Main Camera");
    worldCamera->set_tag("MainCamera");
    worldCamera->AddComponent<engine::Camera>();
    auto* paintingCamera = engine::GameObject::Create("PaintingCamera")->AddComponent<engine::Camera>();
    BGView* background = MakeView<BGView>("BGView", 1);
    MakeView<MiniMapView>("MiniMapView", 1);
    // Sets the plane distance to 6000 on the world camera. The later check then proves that the
    // ticket backdrop changes the camera and leaves the distance alone.
    registry->ShowDefaultBG();
    registry->GetBGViewController()->Show(false, true);

    registry->ShowScratchTicketBG(paintingCamera);
    EXPECT_EQ(background->Canvas()->worldCamera(), paintingCamera);
    EXPECT_FLOAT_EQ(background->Canvas()->planeDistance(), 6000.0f) << "left as it was";
    // The page moves to the paintable layer along with the camera; in this mode the minimap is
    // hidden as well.
    EXPECT_EQ(background->GetPanel(0)->gameObject()->layer(), GlobalVar::Layers::PaintableLayer());
    EXPECT_TRUE(registry->GetBGViewController()->IsShowing());
    EXPECT_FALSE(registry->GetMiniMapViewController()->IsShowing());
}

}  // namespace

namespace {

// The close-up backdrops: the layer moves onto the painting camera, in front of the model at its
// plane distance, on the layer that camera draws, showing that mode's picture.
TEST_F(ViewManagerTest, TheCloseUpBackdropsMoveOntoThePaintingCameraAndShowTheirPicture) {
    // Holds one backdrop mode: a name for failure messages, the call that shows it and the index
    // of the picture it must select.
    struct Case {
        const char* name;
        std::function<void(ViewManager&, engine::Camera*)> show;
        int picture;
    };
    // Picture 0 belongs to the default backdrop, so the two modes are expected at 1 and 2.
    const Case cases[] = {
        {"painting", [](ViewManager& views, engine::Camera* camera) { views.ShowPaintingBG(camera); }, 1},
        {"cleaning", [](ViewManager& views, engine::Camera* camera) { views.ShowCleaningBG(camera); }, 2},
    };
    auto* worldCamera = engine::GameObject::Create("Main Camera");
    worldCamera->set_tag("MainCamera");
    worldCamera->AddComponent<engine::Camera>();
    auto* paintingCamera = engine::GameObject::Create("PaintingCamera")->AddComponent<engine::Camera>();
    BGView* background = MakeView<BGView>("BGView", 1);
    ViewPanel* page = background->GetPanel(0);
    auto* pictures = page->gameObject()->AddComponent<SceneObjectSwitch>();
    // The pictures are children of the page, one per index, so the switch can be checked both by
    // its index and by which object is active.
    for (int i = 0; i < 3; ++i) {
        auto* picture = engine::GameObject::Create("Backdrop" + std::to_string(i));
        picture->transform().SetParent(&page->transform(), false);
        pictures->contents.emplace_back(picture);
    }
    // The backdrop calls are not given the switch; the page's own list is where they can reach it.
    page->panelSwitches.emplace_back(pictures);
    MakeView<MiniMapView>("MiniMapView", 1);

    // Each round starts again from the default backdrop, so the second mode is not helped by what
    // the first one left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registry->ShowDefaultBG();
        // Asserted, not merely expected: if the minimap were already hidden or another picture
        // were selected, the checks after the call would prove nothing.
        ASSERT_TRUE(registry->GetMiniMapViewController()->IsShowing());
        ASSERT_EQ(pictures->CurrentIndex(), 0);
        registry->GetBGViewController()->Show(false, true);

        c.show(*registry, paintingCamera);
        EXPECT_EQ(background->Canvas()->worldCamera(), paintingCamera);
        // The default backdrop has just put the plane at 6000, so 100 must come from the mode's
        // own call. The scratch ticket backdrop differs here, as it keeps the old distance.
        EXPECT_FLOAT_EQ(background->Canvas()->planeDistance(), 100.0f);
        EXPECT_EQ(page->gameObject()->layer(), GlobalVar::Layers::PaintableLayer());
        EXPECT_EQ(background->gameObject()->layer(), GlobalVar::Layers::PaintableLayer()) << "the camera culls by the canvas's layer";
        EXPECT_EQ(pictures->CurrentIndex(), c.picture);
        // Exactly one picture may be active: the chosen one is on and the other two are off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pictures->contents[static_cast<size_t>(i)]->activeSelf(), i == c.picture) << i;
        EXPECT_TRUE(registry->GetBGViewController()->IsShowing());
        EXPECT_FALSE(registry->GetMiniMapViewController()->IsShowing());
    }
    // The last round leaves the layer on the painting camera's side, so this also checks the way
    // back: the canvas object must return to the UI layer.
    registry->ShowDefaultBG();
    EXPECT_EQ(background->gameObject()->layer(), GlobalVar::Layers::UILayer()) << "back in front of the world camera";
}

}  // namespace
