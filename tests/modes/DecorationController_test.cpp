// Decoration mode driven as the player drives it: choosing a decoration in the list, dragging,
// turning and scaling it with the gizmo, confirming, tapping it again, cancelling and putting it
// away; where a placement is valid; copies that never stood in the world leaving nothing behind;
// placements kept while their content cannot be loaded; and the world taps the mode keeps out.
#include "DecoModeFixture.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "modes/DecoControlPanel.h"
#include "painting/PlyfoldPainter.h"
#include "painting/PlyfoldRenderData.h"

#include <glm/gtc/epsilon.hpp>

using namespace deco_test;
using plyfold::ActiveDecoData;
using plyfold::DecoManager;
using plyfold::PlyfoldDeco;

namespace {

// Compares axis by axis, so eps bounds the difference on each axis and not the distance between
// the points. For Euler angles the tests pass 0.05, in degrees.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

class DecorationControllerTest : public DecoModeTest {
protected:
    // Puts one copy in the inventory and marks a record for it as placed, without going through
    // the controller. The caller sets no render id and reads it from the record later. The pointer
    // returned is the one the manager keeps, so tests can compare it by identity and see changes
    // made to the record.
    static std::shared_ptr<ActiveDecoData> SavedPlacement(const std::string& id, glm::vec3 at, glm::vec3 scale = glm::vec3(1)) {
        DecoManager::Instance()->AddNewDecoToInventory(id);
        auto record = std::make_shared<ActiveDecoData>();
        record->id = id;
        record->position = at;
        record->scale = scale;
        DecoManager::Instance()->SetDecoActiveState(record, true);
        return record;
    }
};

// Follows one copy through both kinds of edit. A new copy hangs under the gizmo and enters
// decoDict on Confirm; a placed copy is picked up by a tap and goes back to its old pose on
// Cancel.
TEST_F(DecorationControllerTest, PlacingMovingTurningAndScalingADecorationOnTheIsland) {
    DecoManager::Instance()->AddNewDecoToInventory("tulip");
    DecorationController& deco = OpenDecoTab();
    EXPECT_EQ(deco.State(), DecoState::Select);

    // An empty render id asks for a new copy; passing a known id brings that copy back instead.
    deco.AddDeco("tulip", "");
    EXPECT_EQ(deco.State(), DecoState::AddDeco);
    PlyfoldDeco* tulip = deco.SelectedDeco();
    ASSERT_NE(tulip, nullptr);
    // The rig looks at the origin, so the ray through the screen centre meets the ground at {0, 0,
    // 0}.
    EXPECT_TRUE(Near(tulip->DecoTransform()->position(), {0, 0, 0})) << "placed under the screen centre";
    EXPECT_TRUE(deco.decoDict.empty()) << "a new copy is not in the world until confirmed";
    EXPECT_EQ(tulip->DecoTransform()->parent(), &gizmo->transform()) << "the gizmo carries it while it is edited";

    // The target lies on the flat ground at y = 0, so the ray through its screen point comes back
    // to the same world point.
    gizmo->UpdateDecoPosition(ScreenOf({-20, 0, 6}));
    gizmo->OnRotateDeco(90);
    gizmo->OnScaleDeco(1.1f);
    EXPECT_TRUE(gizmo->available());
    deco.OnClickControlButton(static_cast<int>(DecorationController::ControlButton::Confirm));

    EXPECT_EQ(deco.State(), DecoState::Select);
    EXPECT_EQ(analytics.Count("Confirm edit deco"), 1u);
    ASSERT_EQ(deco.decoDict.size(), 1u);
    std::shared_ptr<ActiveDecoData> record = DecoManager::Instance()->GetDecoData("tulip", tulip->RenderId);
    ASSERT_TRUE(record);
    EXPECT_TRUE(Near(record->position, {-20, 0, 6}));
    // Either reading of the turn is accepted. Euler angles taken from a quaternion are not unique,
    // and glm gives the y angle through an arcsine that ends at 90 degrees, so at exactly this
    // turn x and z may come out differently for the same rotation.
    EXPECT_TRUE(Near(glm::eulerAngles(record->rotation) * (180.0f / glm::pi<float>()), {0, 90, 0}, 0.05f) ||
                Near(tulip->DecoTransform()->eulerAngles(), {0, 90, 0}, 0.05f));
    EXPECT_TRUE(Near(record->scale, glm::vec3(1.1f)));
    EXPECT_TRUE(plyfold::PlyfoldRenderManager::IsActive(tulip->RenderId));
    EXPECT_EQ(tulip->DecoTransform()->parent(), &deco.decoRoot->transform()) << "back under DecoRoot";

    // A tap on it edits it; a move then a cancel restores all of its pose.
    Frames(2);
    // Aims at the cube: its centre is 0.5 above the root, or 0.55 after scaling by 1.1, so y = 0.5
    // is well inside it.
    Tap(ScreenOf({-20, 0.5f, 6}));
    EXPECT_EQ(deco.State(), DecoState::EditDeco);
    // The edit works on the object already in the world and makes no second one.
    ASSERT_EQ(deco.SelectedDeco(), tulip);
    // Position, turn and scale are all changed, so a cancel that forgot one of them would fail one
    // of the checks below.
    gizmo->UpdateDecoPosition(ScreenOf({-30, 0, -4}));
    gizmo->OnRotateDeco(10);
    gizmo->OnScaleDeco(0.8f);
    EXPECT_TRUE(Near(tulip->DecoTransform()->position(), {-30, 0, -4}));
    deco.OnClickControlButton(static_cast<int>(DecorationController::ControlButton::Cancel));
    EXPECT_EQ(deco.State(), DecoState::Select);
    EXPECT_TRUE(Near(tulip->DecoTransform()->position(), {-20, 0, 6}));
    EXPECT_TRUE(Near(tulip->DecoTransform()->localScale(), glm::vec3(1.1f)));
    EXPECT_TRUE(Near(tulip->DecoTransform()->eulerAngles(), {0, 90, 0}, 0.05f));
    // record is the pointer fetched after the confirm, so an edit that wrote into it while
    // dragging would show here.
    EXPECT_TRUE(Near(record->position, {-20, 0, 6})) << "a cancelled edit leaves the record";
}

// Validity depends on two things: what lies under the finger and what the decoration is standing
// on now. The table below varies one of them at a time against the ground type of the row.
TEST_F(DecorationControllerTest, APlacementIsValidOnlyOnNearlyFlatGroundOrOpenSea) {
    // Tilting a flat top by an angle leaves a normal whose y is the cosine of that angle: cos 36 =
    // 0.809 and cos 37.5 = 0.793. The two slabs sit just either side of the limit, so a small
    // change to it turns one of the cases.
    Slab("gentle", Layers::GroundLayer(), {-30, 0, 30}, {6, 2, 6}, 36.0f);  // normal y 0.809
    Slab("steep", Layers::GroundLayer(), {-30, 0, -30}, {6, 2, 6}, 37.5f);  // normal y 0.793
    DecorationController& deco = StartController();
    const plyfold::DecoConfig* tulip = plyfold::GameConfigManager::Instance().decoConfig["tulip"];
    const plyfold::DecoConfig* buoy = plyfold::GameConfigManager::Instance().decoConfig["buoy"];
    // The probes have no collider and no template. They supply a position to stand at, one over
    // the ground slab and one over the sea slab.
    engine::GameObject* onGround = engine::GameObject::Create("probe");
    onGround->transform().set_position({-20, 0, 0});
    engine::GameObject* onSea = engine::GameObject::Create("probe");
    onSea->transform().set_position({40, 0, 0});

    struct Case {
        const char* what;
        const plyfold::DecoConfig* config;
        engine::GameObject* standing;
        glm::vec3 under;
        bool valid;
    };
    // The slope cases aim at y = 1.2 because the top of a slab of half height 1 is at 1 / cos 36 =
    // 1.24 above its centre, so the ray meets the slab and not the flat ground below.
    const std::vector<Case> cases = {
        {"ground decoration on flat ground", tulip, onGround, {-20, 0, 10}, true},
        {"ground decoration on a gentle slope", tulip, onGround, {-30, 1.2f, 30}, true},
        {"ground decoration on a steep slope", tulip, onGround, {-30, 1.2f, -30}, false},
        {"ground decoration over the sea", tulip, onGround, {40, 0, 0}, false},
        {"sea decoration standing on the sea, over the sea", buoy, onSea, {50, 0, 10}, true},
        {"sea decoration standing on the ground, over the sea", buoy, onGround, {50, 0, 10}, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a call that leaves the flag unwritten
        // fails the case.
        bool valid = !c.valid;
        deco.RayCastDecoPosition(ScreenOf(c.under), c.standing, c.config, valid);
        EXPECT_EQ(valid, c.valid) << c.what;
    }

    // A sea decoration standing over ground is put on the plane y = 0 under the finger.
    bool valid = true;
    // Here valid starts as true, so the false below must have been written by the call. A refused
    // placement still returns a usable position, which lets the decoration follow the finger.
    const glm::vec3 at = deco.RayCastDecoPosition(ScreenOf({50, 0, 10}), onGround, buoy, valid);
    EXPECT_FALSE(valid);
    EXPECT_TRUE(Near(at, {50, 0, 10}, 0.05f));
}

TEST_F(DecorationControllerTest, AnInvalidPlacementShowsRedAboveTheWorldAndCannotBeConfirmed) {
    // cos 45 = 0.707, clearly below the slope that still counts as flat enough.
    Slab("steep", Layers::GroundLayer(), {-30, 0, -30}, {6, 2, 6}, 45.0f);
    DecoManager::Instance()->AddNewDecoToInventory("tulip");
    DecorationController& deco = OpenDecoTab();
    std::vector<bool> confirmActive;
    // Set before AddDeco, so the calls made during the edit are recorded. The last entry is the
    // current state of the button.
    gizmo->decoControlUI.setConfirmActive = [&](bool on) { confirmActive.push_back(on); };
    deco.AddDeco("tulip", "");
    PlyfoldDeco* tulip = deco.SelectedDeco();
    ASSERT_NE(tulip, nullptr);
    engine::Renderer* renderer = tulip->DecoRenderer();
    // Read while the copy stands on valid ground, so this is the ordinary layer that has to come
    // back once the placement is valid again.
    const int layer = renderer->gameObject()->layer();
    // The overlay is appended, which leaves the decoration's own materials at their indices.
    ASSERT_EQ(renderer->sharedMaterials().back(), gizmo->decoUnavailableMaterial) << "the overlay goes on last";

    // The slab's top is 1 / cos 45 = 1.41 above its centre, so a point at 1.5 sends the ray onto
    // the steep face.
    gizmo->UpdateDecoPosition(ScreenOf({-30, 1.5f, -30}));
    EXPECT_FALSE(gizmo->available());
    // The tint is set on the gizmo's material itself and not on a copy held by the renderer, so it
    // can be read from there.
    EXPECT_EQ(gizmo->decoUnavailableMaterial->GetColor("_TintColor"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer->gameObject()->layer(), Layers::AlwaysOnTopLayer());
    ASSERT_FALSE(confirmActive.empty());
    EXPECT_FALSE(confirmActive.back());

    // Going back to flat ground has to undo all three signs: the tint, the layer and the inactive
    // confirm button.
    gizmo->UpdateDecoPosition(ScreenOf({-10, 0, 0}));
    EXPECT_TRUE(gizmo->available());
    EXPECT_EQ(gizmo->decoUnavailableMaterial->GetColor("_TintColor"), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(renderer->gameObject()->layer(), layer);
    EXPECT_TRUE(confirmActive.back());

    deco.OnConfirm(DecoState::Select);
    for (const auto& material : renderer->sharedMaterials())
        EXPECT_NE(material, gizmo->decoUnavailableMaterial) << "the edit materials come off";
}

TEST_F(DecorationControllerTest, CancellingACopyThatNeverStoodInTheWorldLeavesNoGhost) {
    DecoManager::Instance()->AddNewDecoToInventory("tulip");
    DecorationController& deco = OpenDecoTab();

    // Added, painted (which gives it a record that is not placed), then cancelled.
    deco.AddDeco("tulip", "");
    PlyfoldDeco* tulip = deco.SelectedDeco();
    ASSERT_NE(tulip, nullptr);
    // Copied as a string because the object that holds it is destroyed by the cancel.
    const std::string renderId = tulip->RenderId;
    deco.StartPaintDeco();
    EXPECT_EQ(deco.State(), DecoState::PrintDeco);
    ASSERT_TRUE(deco.paintingTarget);
    deco.EndPaintDeco();
    // Painting ends in EditDeco even though this copy came from AddDeco. The state is then the
    // same as for a placed decoration, so Cancel cannot use it alone to decide between restoring a
    // pose and removing the object.
    EXPECT_EQ(deco.State(), DecoState::EditDeco);
    EXPECT_FALSE(plyfold::PlyfoldRenderManager::IsActive(renderId)) << "painted, not placed";
    deco.OnClickControlButton(static_cast<int>(DecorationController::ControlButton::Cancel));
    Frames(1);
    EXPECT_TRUE(DecosInWorld().empty()) << "no ghost object";
    EXPECT_TRUE(deco.decoDict.empty());
    // The lookup by render id has to forget the copy as well, or a later choice could find an
    // object that is gone.
    EXPECT_EQ(deco.FindPlyfoldDeco(renderId), nullptr);

    // Chosen again in the list: one object, under the same render id (its paint stays with it).
    deco.AddDeco("tulip", renderId);
    // Confirming turns the unplaced record from painting into a placed one.
    deco.OnConfirm(DecoState::Select);
    Frames(1);
    ASSERT_EQ(DecosInWorld().size(), 1u);
    EXPECT_EQ(DecosInWorld()[0]->RenderId, renderId);
    // Still a single render id: neither painting nor choosing the copy again made a second one.
    EXPECT_EQ(Owned("tulip")->renderIds, std::vector<std::string>{renderId});
    EXPECT_TRUE(plyfold::PlyfoldRenderManager::IsActive(renderId));
}

// No frame runs between the cancel and the next choice. Choosing another decoration confirms the
// one being edited, so a selection still pointing at the cancelled tulip would place it.
TEST_F(DecorationControllerTest, ACopyDestroyedThisFrameIsNotConfirmedByTheNextChoice) {
    DecoManager::Instance()->AddNewDecoToInventory("tulip");
    DecoManager::Instance()->AddNewDecoToInventory("fence");
    DecorationController& deco = OpenDecoTab();
    deco.AddDeco("tulip", "");
    // Kept by value, since the decoration it is read from is cancelled on the next line.
    const std::string cancelled = deco.SelectedDeco()->RenderId;
    deco.OnCancelEditDeco();
    deco.AddDeco("fence", "");  // the same frame: the tulip's object is still waiting to go
    // No record and no render id: the cancelled copy was never confirmed, so the inventory holds
    // no trace of it.
    EXPECT_EQ(DecoManager::Instance()->GetDecoData("tulip", cancelled), nullptr);
    EXPECT_TRUE(Owned("tulip")->renderIds.empty());
    EXPECT_EQ(deco.SelectedDeco()->DecoId, "fence");
}

TEST_F(DecorationControllerTest, ChoosingTheSameNewDecorationTwiceDoesNothingAndAnotherPlacesTheFirst) {
    DecoManager::Instance()->AddNewDecoToInventory("tulip");
    DecoManager::Instance()->AddNewDecoToInventory("fence");
    DecorationController& deco = OpenDecoTab();
    deco.AddDeco("tulip", "");
    PlyfoldDeco* first = deco.SelectedDeco();
    // The same kind with an empty id, while the first copy is still unplaced, keeps the object
    // under edit and adds no second one.
    deco.AddDeco("tulip", "");
    EXPECT_EQ(deco.SelectedDeco(), first);
    EXPECT_EQ(DecosInWorld().size(), 1u);
    // Another kind confirms the first copy at its current spot and then starts a new edit, so the
    // state is AddDeco again and not Select.
    deco.AddDeco("fence", "");
    EXPECT_EQ(deco.State(), DecoState::AddDeco);
    EXPECT_TRUE(plyfold::PlyfoldRenderManager::IsActive(first->RenderId)) << "the tulip is placed where it stands";
    EXPECT_EQ(deco.decoDict.count(first->RenderId), 1u);
}

TEST_F(DecorationControllerTest, PuttingACopyAwayZeroesItsRecordSavesAndItComesBackUnderItsRenderId) {
    DecoManager::Instance()->AddNewDecoToInventory("tulip");
    DecorationController& deco = OpenDecoTab();
    deco.AddDeco("tulip", "");
    // Taken now because the object is gone after Retain, while the id is needed to find the record
    // and to bring the copy back.
    const std::string renderId = deco.SelectedDeco()->RenderId;
    deco.OnConfirm(DecoState::Select);
    Frames(2);
    Tap(ScreenOf({0, 0.5f, 0}));
    ASSERT_EQ(deco.State(), DecoState::EditDeco);
    // Retain takes the copy out of the world but not out of the inventory: its record stays, no
    // longer placed, with position and scale at zero.
    deco.OnClickControlButton(static_cast<int>(DecorationController::ControlButton::Retain));
    EXPECT_EQ(deco.State(), DecoState::Select);
    EXPECT_TRUE(SaveFileExists());
    auto record = DecoManager::Instance()->GetDecoData("tulip", renderId);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->position, glm::vec3(0));
    EXPECT_EQ(record->scale, glm::vec3(0));
    EXPECT_FALSE(plyfold::PlyfoldRenderManager::IsActive(renderId));
    Frames(1);
    EXPECT_TRUE(DecosInWorld().empty());

    // Passing the old render id reuses the stored copy, so it keeps its identity after being put
    // away.
    deco.AddDeco("tulip", renderId);
    EXPECT_EQ(deco.SelectedDeco()->RenderId, renderId);
    EXPECT_TRUE(Near(deco.SelectedDeco()->DecoTransform()->position(), {0, 0, 0})) << "anew at the screen centre";
}

// Five placements are saved before the controller starts: three tulips whose template is taken
// away, one with a row but no template, and one with no row at all. Failing to show them must
// neither drop their records nor mark them as put away.
TEST_F(DecorationControllerTest, PlacementsWhoseContentCannotLoadNowAreKeptAndShownOnceItLoads) {
    auto kept = SavedPlacement("tulip", {-12, 0, 3});
    auto zeroScale = SavedPlacement("tulip", {-14, 0, 3}, glm::vec3(0));
    // A scale with one tiny non-zero part is not a zero scale, so it must not be replaced by 1;
    // this guards the edge of that rule.
    auto tinyScale = SavedPlacement("tulip", {-16, 0, 3}, glm::vec3(0.001f, 0, 0));
    auto noTemplate = SavedPlacement("lost_statue", {-5, 0, 5});
    auto noRow = SavedPlacement("retired_kind", {-6, 0, 6});
    // Has to come before StartController, which loads the saved placements.
    plyfold::WorldContent::Provide("Deco/tulip", nullptr);  // the bundle is not there this run

    DecorationController& deco = StartController();
    EXPECT_TRUE(deco.decoDict.empty());
    EXPECT_TRUE(DecosInWorld().empty());
    for (const auto& [id, record] : std::vector<std::pair<std::string, std::shared_ptr<ActiveDecoData>>>{
             {"tulip", kept}, {"lost_statue", noTemplate}, {"retired_kind", noRow}}) {
        // Compares pointers, so a record thrown away and made again with equal values would fail.
        EXPECT_EQ(DecoManager::Instance()->GetDecoData(id, record->renderId), record) << id << " keeps its placement";
        EXPECT_TRUE(plyfold::PlyfoldRenderManager::IsActive(record->renderId)) << id << " still stands, when it can";
    }

    // The next run finds the content.
    ProvideTemplate("tulip");
    // The same call on the same records stands in for the next start. It shows the three tulips,
    // while lost_statue and retired_kind are passed over again: 5 - 2 = 3.
    deco.LoadActiveDeco(DecoManager::decoData().plyfoldDecos);
    ASSERT_EQ(deco.decoDict.size(), 3u);
    PlyfoldDeco* shown = deco.FindPlyfoldDeco(kept->renderId);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(Near(shown->DecoTransform()->position(), {-12, 0, 3}));
    EXPECT_EQ(shown->DecoTransform()->parent(), &deco.decoRoot->transform());
    // The correction is written into the record as well as the transform, so it holds for later
    // loads.
    EXPECT_EQ(zeroScale->scale, glm::vec3(1)) << "a zero scale is shown at 1 and kept so";
    EXPECT_TRUE(Near(deco.FindPlyfoldDeco(zeroScale->renderId)->DecoTransform()->localScale(), glm::vec3(1)));
    EXPECT_EQ(tinyScale->scale, glm::vec3(0.001f, 0, 0));
}

TEST_F(DecorationControllerTest, TapsSelectAnimalsOnlyOnTheAnimalsTabAndDecorationsOnlyOnTheirs) {
    SavedPlacement("tulip", {-10, 0, 0});
    // A box on the animal layer is enough for the mode to take it as an animal.
    engine::GameObject* animal = Slab("fox", Layers::AnimalLayer(), {-20, 0.5f, -5}, {1, 1, 1});
    DecorationController& deco = StartController();
    deco.StartDecoration();
    std::vector<engine::GameObject*> animals;
    auto sub = deco.onSelectAnimal.Subscribe([&](engine::GameObject* go) { animals.push_back(go); });
    Frames(2);

    // SelectingAnimal is what tells the tabs apart: the same taps are tried with it on and then
    // off, and give opposite results.
    deco.SelectingAnimal = true;
    Tap(ScreenOf({-10, 0.5f, 0}));
    EXPECT_EQ(deco.State(), DecoState::Select) << "a decoration on the animals tab";
    Tap(ScreenOf({-20, 0.5f, -5}));
    EXPECT_EQ(deco.State(), DecoState::SelectAnimal);
    EXPECT_EQ(deco.SelectedAnimal(), animal);
    // Selecting an animal moves the camera. ScreenOf is worked out just before the tap, so the
    // camera must be at rest or the point would be out of date when the tap is handled.
    Frames(240);  // the camera settles on the animal it follows
    Tap(ScreenOf({-20, 0.5f, -5}));
    // The one entry comes from the first tap; tapping the selected animal again sends no second
    // event.
    EXPECT_EQ(animals.size(), 1u) << "the selected animal again does nothing";

    deco.CancelSelect();
    deco.SelectingAnimal = false;
    // Wait again, as the camera may move once it lets go of the animal.
    Frames(240);
    Tap(ScreenOf({-20, 0.5f, -5}));
    EXPECT_EQ(deco.State(), DecoState::Select) << "an animal on the decorations tab";
    Tap(ScreenOf({-10, 0.5f, 0}));
    EXPECT_EQ(deco.State(), DecoState::EditDeco);
    sub.Dispose();
}

TEST_F(DecorationControllerTest, WhileTheModeRunsTapsReachOnlyFacilitiesAnimalsAndDecorations) {
    // Both masks are built from GlobalVar, so the test follows changes to the layers and checks
    // when the controller switches between them.
    const int everything = plyfold::GlobalVar::LayerMasks::SelectableLayerMask();
    const int modeOnly = plyfold::GlobalVar::LayerMasks::FacilityLayerMasks() |
                         plyfold::GlobalVar::LayerMasks::AnimalLayerMasks() | plyfold::GlobalVar::LayerMasks::DecoLayerMasks();
    auto record = SavedPlacement("tulip", {-10, 0, 0});
    DecorationController& deco = StartController();
    // Starting the controller leaves the mask alone; StartDecoration narrows it and EndDecoration
    // restores it.
    EXPECT_EQ(selection->selectableLayerMask(), everything);

    // A decoration that toggles its animation when tapped, outside the mode only.
    PlyfoldDeco* tulip = deco.FindPlyfoldDeco(record->renderId);
    ASSERT_NE(tulip, nullptr);
    // Switched off while the animator and the flag are added, so the decoration comes on again
    // with both present. The animator starts disabled, which makes a toggle visible as true.
    tulip->gameObject()->SetActive(false);
    tulip->gameObject()->AddComponent<engine::Animator>()->set_enabled(false);
    tulip->pressToggleAnimator = true;
    tulip->gameObject()->SetActive(true);
    engine::GameObject* pickup = Slab("pickup", Layers::PowerupLayer(), {-25, 0.5f, 5}, {1, 1, 1});
    std::vector<engine::GameObject*> tapped;
    // Records what selection lets through. The handler refers to a local vector, so it is disposed
    // of before the test ends.
    auto sub = selection->onSelectableTapped.Subscribe([&](engine::GameObject* go) { tapped.push_back(go); });
    Frames(2);

    deco.StartDecoration();
    deco.SelectingAnimal = true;  // the animals tab: the decoration is not selected either
    EXPECT_EQ(selection->selectableLayerMask(), modeOnly);
    Tap(ScreenOf({-25, 0.5f, 5}));
    EXPECT_TRUE(std::find(tapped.begin(), tapped.end(), pickup) == tapped.end()) << "a pickup is not selectable";
    // Decorations are in the mode's mask, so the mask does not stop this tap; the decoration
    // itself must leave its animation alone while the mode runs.
    Tap(ScreenOf({-10, 0.5f, 0}));
    EXPECT_FALSE(tulip->animatorEnableProperty.Value()) << "no animation toggle in the mode";

    deco.EndDecoration();
    EXPECT_EQ(selection->selectableLayerMask(), everything);
    // The same two taps as before, now with the opposite results, show that leaving the mode
    // undoes both limits.
    Tap(ScreenOf({-25, 0.5f, 5}));
    EXPECT_FALSE(std::find(tapped.begin(), tapped.end(), pickup) == tapped.end());
    Tap(ScreenOf({-10, 0.5f, 0}));
    EXPECT_TRUE(tulip->animatorEnableProperty.Value()) << "outside the mode a tap starts the animation";
    sub.Dispose();
}

// Without hooks of its own the mode hands the copy to its painter: the painter works on that copy
// under the copy's render id, and lets it go when painting ends.
TEST_F(DecorationControllerTest, PaintingADecorationHandsTheCopyToTheModesPainterAndTakesItBack) {
    DecoManager::Instance()->AddNewDecoToInventory("tulip");
    DecorationController& deco = OpenDecoTab();
    auto* painterObject = engine::GameObject::Create("Painter");
    auto* painter = painterObject->AddComponent<plyfold::PlyfoldPainter>();
    // The painter gets its root and camera before the mode is linked to it, as both are used once
    // painting starts.
    painter->PaintTargetRoot = engine::GameObject::Create("PaintTargetRoot");
    auto* cameraObject = engine::GameObject::Create("PaintingCamera");
    painter->PaintingCamera = cameraObject->AddComponent<engine::Camera>();
    // Off beforehand, so finding it on later proves that StartPaintDeco switched it on.
    cameraObject->SetActive(false);
    deco.plyfoldPainter = painter;

    deco.AddDeco("tulip", "");
    PlyfoldDeco* tulip = deco.SelectedDeco();
    ASSERT_NE(tulip, nullptr);
    deco.StartPaintDeco();
    ASSERT_TRUE(deco.paintingTarget);
    EXPECT_EQ(painter->model.get(), deco.paintingTarget.get()) << "the painter paints the mode's copy";
    ASSERT_TRUE(painter->renderData);
    // The paint data is keyed by the decoration's render id, which ties the painting to this copy
    // and not to its kind.
    EXPECT_EQ(painter->renderData->id, tulip->RenderId);
    EXPECT_EQ(deco.paintingTarget->transform().parent(), &painter->PaintTargetRoot->transform());
    EXPECT_TRUE(cameraObject->activeSelf()) << "the painting camera shows the copy";

    deco.EndPaintDeco();
    EXPECT_EQ(deco.State(), DecoState::EditDeco);
    EXPECT_FALSE(cameraObject->activeSelf()) << "painting ended";
    // The mode lets go of its target as well, so nothing is left pointing at the copy after
    // painting.
    EXPECT_FALSE(deco.paintingTarget);
}

}  // namespace

namespace {

// The gizmo's link to a control panel: the panel's turn and scale reach the edited decoration,
// and the edit keeps the panel's rectangle.
TEST_F(DecorationControllerTest, AnEditFollowsItsControlPanelAndKeepsThePanelsRectangle) {
    DecoManager::Instance()->AddNewDecoToInventory("tulip");
    DecorationController& deco = OpenDecoTab();
    auto* panelObject = engine::GameObject::Create("DecoControlPanel");
    panelObject->SetActive(false);
    auto* rect = panelObject->AddComponent<engine::RectTransform>();
    auto* panel = panelObject->AddComponent<plyfold::DecoControlPanel>();
    panelObject->SetActive(true);
    gizmo->decoControlUI = plyfold::TamporaryDecoController::LinkTo(*panel);
    // Linking alone does not fetch the rectangle; it is taken when AddDeco starts the edit, as the
    // check after it shows.
    EXPECT_EQ(gizmo->controlUIRectTransform.get(), nullptr) << "nothing before an edit";

    deco.AddDeco("tulip", "");
    PlyfoldDeco* tulip = deco.SelectedDeco();
    ASSERT_NE(tulip, nullptr);
    EXPECT_EQ(gizmo->controlUIRectTransform.get(), rect);
    // The events go from the panel through the link to the gizmo and on to the decoration it
    // carries; the test calls no gizmo method itself.
    panel->onRotate.OnNext(45.0f);
    panel->onScale.OnNext(1.2f);
    EXPECT_TRUE(Near(tulip->DecoTransform()->eulerAngles(), {0, 45, 0}, 0.05f));
    EXPECT_TRUE(Near(tulip->DecoTransform()->localScale(), glm::vec3(1.2f)));
}

}  // namespace
