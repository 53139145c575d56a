/*
 * Runs decoration mode: choosing, adding, moving, painting and putting away decorations, and
 * choosing animals to paint. The state steers it: taps and control buttons lead to methods that
 * change the selection and then the state, and an observer of the state sets which layers can be
 * tapped. DecoManager stores the placements, decoDict maps render ids to scene objects, and
 * selectedDeco_ is the one being worked on. Initialiaze loads the active placements and installs
 * the habitat hooks, which Teardown takes out again. Painting happens on a separate copy that
 * lives from BeginPainting to EndPainting.
 */
#include "modes/DecorationController.h"

#include "app/bundles/AssetBundleManager.h"
#include "painting/PlyfoldCustomizationIconRenderSettings.h"
#include "painting/PlyfoldPainter.h"
#include "modes/DecorationViewController.h"
#include "modes/DecorationView.h"

#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/PlyfoldModelBoneCache.h"
#include "animals/anim/PlyfoldModelAnimationHandler.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/GlobalVar.h"
#include "camera/CameraControl.h"
#include "camera/SelectionControl.h"
#include "data/config/GameConfigManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "modes/DecoManager.h"
#include "modes/PlyfoldDeco.h"
#include "modes/TamporaryDecoController.h"
#include "modes/config/DecoConfig.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/PlyfoldRenderingSetup.h"
#include "services/SorrelUtils.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/WorldContent.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <vector>

namespace plyfold {
namespace {

const char* const kTag = "[DecorationController] ";

// A destroyed object is absent, and so is one whose destruction waits for the end of the frame.
bool IsPresent(const PlyfoldDeco* deco) {
    return deco && !deco->IsDestroyed() && deco->gameObject() && !deco->gameObject()->IsPendingDestroy();
}

bool IsValidNormal(const glm::vec3& normal) {
    // Compares the upward part of the normal alone, so the direction a slope faces does not
    // matter. The limits themselves do not pass.
    return normal.y > DecorationController::deco_normal_min && normal.y < DecorationController::deco_normal_max;
}

// What a decoration needs around its template: a bare model gets the component and the decoration
// layer, and a template without a collider (content cannot author one) gets a box around its
// renderers, so taps and the edit gizmo can find it.
PlyfoldDeco* GiveDecorationParts(engine::GameObject* object) {
    PlyfoldDeco* deco = object->GetComponentInChildren<PlyfoldDeco>(true);
    if (!deco) {
        object->set_layer(GlobalVar::Layers::DecoLayer());
        deco = object->AddComponent<PlyfoldDeco>();
    }
    engine::GameObject* owner = deco->gameObject();
    // Keeps an authored collider. It also makes a second call on the same object add nothing,
    // since the component and the box are both found.
    if (owner->GetComponentInChildren<engine::Collider>(true)) return deco;
    bool any = false;
    engine::Bounds bounds;
    for (engine::Renderer* renderer : owner->GetComponentsInChildren<engine::Renderer>(true)) {
        const engine::Bounds b = renderer->bounds();
        if (!any) {
            // The first renderer replaces the default bounds, so the box grows from real geometry
            // alone.
            bounds = b;
            any = true;
        } else {
            bounds.Encapsulate(b.min());
            bounds.Encapsulate(b.max());
        }
    }
    auto* box = owner->AddComponent<engine::BoxCollider>();
    if (any) {
        // The centre is converted from world space into the owner's space. Each side is at least
        // 0.1, so flat geometry of size (2, 0, 2) gets a box of (2, 0.1, 2) that a ray can still
        // hit.
        box->set_center(owner->transform().InverseTransformPoint(bounds.center));
        box->set_size(glm::max(bounds.size(), glm::vec3(0.1f)));
    }
    return deco;
}

}  // namespace

engine::rx::ReactiveProperty<DecorationController::DecoState>& DecorationController::stateProperty() const {
    // Made at first access, which lets observers subscribe before Initialiaze has run.
    if (!state_) state_ = std::make_unique<engine::rx::ReactiveProperty<DecoState>>(DecoState::None);
    return *state_;
}

engine::rx::Observable<DecorationController::DecoState> DecorationController::StateChangeAsObservable() const {
    return stateProperty().AsObservable();
}

engine::GameObject* DecorationController::SelectedAnimal() const { return selectedAnimal_.get(); }

PlyfoldAnimalEntity* DecorationController::SelectedAnimalEntity() const {
    engine::GameObject* animal = selectedAnimal_.get();
    // The tapped object may be a part of the animal, so the entity is looked for up its parents.
    return animal ? animal->GetComponentInParent<PlyfoldAnimalEntity>(true) : nullptr;
}

PlyfoldDeco* DecorationController::SelectedDeco() const {
    PlyfoldDeco* deco = selectedDeco_.get();
    // A decoration that is being destroyed reads as no selection, so callers need just the null
    // check.
    return IsPresent(deco) ? deco : nullptr;
}

void DecorationController::Initialiaze() {
    // Dropping the earlier subscriptions lets this method run again without handling each tap
    // twice.
    subscriptions_.Clear();
    if (!decoRoot) decoRoot = engine::GameObject::Create("DecoRoot");
    // The scene's gizmo, or one of the mode's own when the scene brings none.
    if (!tamporaryDecoController) tamporaryDecoController = engine::World::Current().FindObjectOfType<TamporaryDecoController>();
    if (!tamporaryDecoController)
        tamporaryDecoController = engine::GameObject::Create("TamporaryDecoController")->AddComponent<TamporaryDecoController>();
    // The painter of the scene's painting rig, unless one was handed over.
    if (!plyfoldPainter) plyfoldPainter = engine::World::Current().FindObjectOfType<PlyfoldPainter>();
    SetState(DecoState::None);
    // The root has to exist by now: SetupDecoObject puts each loaded decoration under it and skips
    // that step when there is none.
    LoadActiveDeco(DecoManager::decoData().plyfoldDecos);
    engine::Ref<DecorationController> self(this);
    subscriptions_.Add(StateChangeAsObservable().Subscribe([](DecoState state) {
        if (!SelectionControl::Exists()) return;
        // While the mode runs, taps reach only what the mode works on.
        const int mask = state == DecoState::None ? GlobalVar::LayerMasks::SelectableLayerMask()
                                                  : GlobalVar::LayerMasks::FacilityLayerMasks() |
                                                        GlobalVar::LayerMasks::AnimalLayerMasks() |
                                                        GlobalVar::LayerMasks::DecoLayerMasks();
        SelectionControl::Instance()->set_selectableLayerMask(mask);
    }));
    if (auto* selection = SelectionControl::Instance())
        subscriptions_.Add(selection->onSelectableTapped.Subscribe([self](engine::GameObject* tapped) {
            if (self) self->OnSelectableTapped(tapped);
        }));
    SubscribeHabitatHooks();
    // The mode's pages: their controller fills in the view hooks when it starts.
    if (ViewManager::Exists()) ViewManager::Instance()->GetViewController<DecorationView, DecorationViewController>();
}

void DecorationController::SubscribeHabitatHooks() {
    // The habitat controller has to exist when Initialiaze runs for the hooks to be set.
    if (!PlyfoldHabitatController::Exists()) return;
    PlyfoldHabitatController::Hooks& hooks = PlyfoldHabitatController::Instance()->hooks;
    hooks.addHabitatDecoData = [](const ModelMarkerData& marker) -> std::optional<ActiveDecoData> {
        // The marker's pose is the copy's placement, stored before the props loader makes it.
        auto record = std::make_shared<ActiveDecoData>();
        record->id = marker.targetName;
        if (engine::GameObject* at = marker.parent.get()) {
            record->position = at->transform().position();
            record->rotation = at->transform().rotation();
            record->scale = at->transform().localScale();
        }
        // An unowned decoration must stop here, because SetDecoActiveState would return without
        // storing the record or giving it a render id.
        if (!DecoManager::decoData().plyfoldDecos.ContainsKey(record->id)) return std::nullopt;
        DecoManager::Instance()->SetDecoActiveState(record, true);
        // SetDecoActiveState has filled in the render id by now, so the returned copy carries it.
        return *record;
    };
    hooks.setDecoRenderId = [](engine::GameObject& prop, const std::string& renderId) {
        PlyfoldDeco* deco = GiveDecorationParts(&prop);
        // The id has to be on the component before addHabitatDecoSceneObject runs, which files the
        // prop in decoDict under it.
        deco->RenderId = renderId;
    };
    hooks.addHabitatDecoSceneObject = [](engine::GameObject& prop) { AddHabitatDecoSceneObject(&prop); };
}

// The state decides what a tap may select. Choosing accepts both kinds, adding and editing accept
// another decoration, and a selected animal can be exchanged for a different one. In the painting
// states a tap does nothing.
void DecorationController::OnSelectableTapped(engine::GameObject* tapped) {
    if (!tapped) return;
    const int layer = tapped->layer();
    const bool animal = layer == GlobalVar::Layers::AnimalLayer();
    const bool deco = layer == GlobalVar::Layers::DecoLayer();
    switch (State()) {
        case DecoState::Select:
            // SelectAnimal needs SelectingAnimal to be set and SelectDeco refuses while it is, so
            // that flag settles which kind of tap has an effect here.
            if (animal) SelectAnimal(tapped);
            if (deco) SelectDeco(tapped);
            break;
        case DecoState::AddDeco:
        case DecoState::EditDeco:
            if (deco) SelectDeco(tapped);
            break;
        case DecoState::SelectAnimal:
            // Tapping the animal already selected would start the camera follow and announce the
            // selection again.
            if (animal && tapped != selectedAnimal_.get()) SelectAnimal(tapped);
            break;
        default:
            break;
    }
}

// Opens the mode; EndDecoration undoes each step. The island colliders are switched on just for
// the time the mode runs.
void DecorationController::StartDecoration() {
    if (ViewManager::Exists()) ViewManager::Instance()->HideMainUI(false);
    if (viewHooks.showDecorationView) viewHooks.showDecorationView();
    SetState(DecoState::Select);
    if (PlyfoldHabitatController::Exists()) PlyfoldHabitatController::Instance()->ActiveIslandColliders(true);
}

void DecorationController::EndDecoration() {
    if (CameraControl::Exists()) CameraControl::Instance()->enableControl = true;
    // Has to come before the change to None: cancelling reads the current state to decide what
    // becomes of the decoration, and itself ends in Select.
    OnCancelEditDeco();
    SetState(DecoState::None);
    if (PlyfoldHabitatController::Exists()) PlyfoldHabitatController::Instance()->ActiveIslandColliders(false);
    if (viewHooks.hideDecorationView) viewHooks.hideDecorationView();
    if (ViewManager::Exists()) ViewManager::Instance()->ShowMainUI(false);
}

void DecorationController::OnClickControlButton(int buttonIndex) {
    switch (static_cast<ControlButton>(buttonIndex)) {
        case ControlButton::Cancel:
            OnCancelEditDeco();
            break;
        case ControlButton::Confirm:
            OnConfirm(DecoState::Select);
            break;
        case ControlButton::Retain:
            OnRetain();
            break;
        case ControlButton::Paint:
            StartPaintDeco();
            break;
        // The control panel switches its slider between turning and scaling by itself, so nothing
        // is left to do here.
        case ControlButton::RotateScale:
            break;
    }
}

void DecorationController::SelectDeco(engine::GameObject* tapped) {
    if (SelectingAnimal || !tapped) return;
    PlyfoldDeco* picked = tapped->GetComponentInParent<PlyfoldDeco>(true);
    if (!IsPresent(picked)) return;
    // The decoration in hand is stored before the selection moves on. OnConfirm clears
    // selectedDeco_, so the new one can be assigned only after it.
    if (SelectedDeco()) OnConfirm(DecoState::EditDeco);
    selectedDeco_ = picked;
    SetState(DecoState::EditDeco);
    if (TamporaryDecoController* gizmo = tamporaryDecoController.get()) gizmo->Setup(picked, false);
    onSelectDeco.OnNext(picked);
}

void DecorationController::SelectAnimal(engine::GameObject* tapped) {
    if (!SelectingAnimal || !tapped) return;
    if (SelectedDeco()) {
        OnConfirm(DecoState::Select);
        // Nothing is selected any more after the confirmation, so this call just steps the view
        // back one page, resets the gizmo and returns to Select.
        OnCancelEditDeco();
    }
    selectedAnimal_ = tapped;
    if (CameraControl::Exists()) CameraControl::Instance()->FollowTarget(&tapped->transform());
    SetState(DecoState::SelectAnimal);
    onSelectAnimal.OnNext(tapped);
}

void DecorationController::CancelSelect() { SetState(DecoState::Select); }

void DecorationController::AddDeco(const std::string& decoId, std::string renderId) {
    // dummyDecoId names the decoration being added. Choosing the same one again while it is
    // pending is ignored, whereas choosing another confirms the pending one first.
    if (!dummyDecoId.empty() && dummyDecoId == decoId) return;
    if (SelectedDeco()) OnConfirm(DecoState::AddDeco);
    SetState(DecoState::AddDeco);
    glm::vec3 at(0.0f);
    if (SelectionControl* selection = SelectionControl::Instance()) {
        const glm::vec2 centre(static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height() / 2));
        glm::vec3 normal(0.0f);
        // The new decoration appears where the middle of the screen meets the floor. When the ray
        // misses the floor, a point on a horizontal plane takes its place.
        if (!selection->RayCastHitFloor(centre, at, normal)) at = selection->CalculateHorizontalLinePosition(centre);
    }
    dummyDecoId = decoId;
    // An empty id asks for a new copy; a given id brings back a stored one under the same
    // appearance record.
    if (renderId.empty()) renderId = DecoManager::Instance()->GetNewDecoRenderId(decoId);
    PlyfoldDeco* deco = CreateDecoObject(decoId, renderId);
    selectedDeco_ = deco;
    // No object (its template cannot be loaded now): the mode stays in AddDeco with nothing
    // selected, and the same decoration can be chosen again.
    if (!deco) {
        dummyDecoId.clear();
        return;
    }
    if (engine::Collider* collider = deco->DecoCollider()) collider->set_enabled(true);
    if (TamporaryDecoController* gizmo = tamporaryDecoController.get()) {
        // With a gizmo, the start position goes to the gizmo before it takes the decoration over;
        // without one, the decoration is moved directly.
        gizmo->transform().set_position(at);
        gizmo->Setup(deco, true);
    } else {
        deco->DecoTransform()->set_position(at);
    }
}

// Stores the selected decoration as standing in the world, ends the editing and moves to the given
// state. A copy without a placement record gets one from AddDecoData; a recorded one, such as a
// copy painted before it was placed, is set active and then takes the current pose. With nothing
// selected even the state stays as it was.
void DecorationController::OnConfirm(DecoState next) {
    PlyfoldDeco* deco = SelectedDeco();
    if (!deco) return;
    std::shared_ptr<ActiveDecoData> record = DecoManager::Instance()->GetDecoData(deco->DecoId, deco->RenderId);
    if (record) {
        DecoManager::Instance()->SetDecoActiveState(record, true);
        decoDict[deco->RenderId] = deco;
    } else {
        record = AddDecoData(deco, true);
    }
    // The save data holds this same record by shared pointer, so the pose written below reaches it
    // without another store.
    const DecoState state = State();
    if (record && (state == DecoState::EditDeco || state == DecoState::AddDeco)) {
        const engine::Transform* t = deco->DecoTransform();
        record->position = t->position();
        record->rotation = t->rotation();
        record->scale = t->localScale();
    }
    deco->Activate();
    dummyDecoId.clear();
    if (TamporaryDecoController* gizmo = tamporaryDecoController.get()) gizmo->Reset();
    if (engine::Collider* collider = deco->DecoCollider()) collider->set_enabled(true);
    selectedDeco_ = nullptr;
    // Changes last, so observers of the state find the selection already cleared.
    SetState(next);
    SorrelUtils::LogEvent("Confirm edit deco");
}

void DecorationController::OnRetain() {
    PlyfoldDeco* deco = SelectedDeco();
    if (!deco) return;
    // A fresh record with a zeroed pose replaces the stored one under the same render id, which
    // keeps the copy tied to its appearance record. LoadActiveDeco reads a zero scale as 1.
    auto record = std::make_shared<ActiveDecoData>();
    record->id = deco->DecoId;
    record->renderId = deco->RenderId;
    record->position = glm::vec3(0.0f);
    record->rotation = glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
    record->scale = glm::vec3(0.0f);
    DecoManager::Instance()->SetDecoActiveState(record, false);
    decoDict.erase(deco->RenderId);
    dummyDecoId.clear();
    if (TamporaryDecoController* gizmo = tamporaryDecoController.get()) gizmo->Reset();
    engine::Destroy(deco->gameObject());
    selectedDeco_ = nullptr;
    SetState(DecoState::Select);
}

// Leaves editing without storing the pose. A copy that is not yet part of the world is destroyed,
// while one already standing there is given back through the gizmo's Cancel. With nothing
// selected, it still steps the page back and returns to Select.
void DecorationController::OnCancelEditDeco() {
    if (viewHooks.backOnePage) viewHooks.backOnePage();
    dummyDecoId.clear();
    PlyfoldDeco* deco = SelectedDeco();
    TamporaryDecoController* gizmo = tamporaryDecoController.get();
    const DecoState state = State();
    // A copy that never stood in the world (added, perhaps painted, not confirmed) goes with its
    // entry here; its placement record stays put away, so the list offers it again.
    const bool unconfirmed = deco && !PlyfoldRenderManager::IsActive(deco->RenderId);
    // For example, a new copy that was painted is listed in decoDict and comes back from the
    // painter in EditDeco, but its appearance record is inactive, so it is removed here instead of
    // being left standing.
    if (deco && (state == DecoState::AddDeco || (state == DecoState::EditDeco && unconfirmed))) {
        if (gizmo) gizmo->Reset();
        auto it = decoDict.find(deco->RenderId);
        // The entry goes only if it points to this very object, so another object filed under the
        // same id keeps its place.
        if (it != decoDict.end() && it->second.get() == deco) decoDict.erase(it);
        engine::Destroy(deco->gameObject());
        selectedDeco_ = nullptr;
    } else if (deco && state == DecoState::EditDeco) {
        if (gizmo) gizmo->Cancel();
        if (engine::Collider* collider = deco->DecoCollider()) collider->set_enabled(true);
    }
    if (gizmo) gizmo->Reset();
    SetState(DecoState::Select);
}

void DecorationController::ConfirmAndEixtEditDeco() {
    // Works with or without a selection: after a decoration failed to load in AddDeco there is
    // nothing to confirm, and cancelling leads back to Select.
    if (SelectedDeco())
        OnConfirm(DecoState::Select);
    else
        OnCancelEditDeco();
}

// Makes a placement record from the decoration's present pose and files the object in decoDict.
// StartPaintDeco passes false for a copy not placed yet: it needs records to be painted, but must
// not count as standing in the world.
std::shared_ptr<ActiveDecoData> DecorationController::AddDecoData(PlyfoldDeco* deco, bool active) {
    if (!deco) return nullptr;
    // The component, the record and the decoDict key have to share one id, so a missing one is
    // made before any of them is written.
    if (deco->RenderId.empty()) deco->RenderId = DecoManager::Instance()->GetNewDecoRenderId(deco->DecoId);
    auto record = std::make_shared<ActiveDecoData>();
    record->id = deco->DecoId;
    record->renderId = deco->RenderId;
    const engine::Transform* t = deco->DecoTransform();
    record->position = t->position();
    record->rotation = t->rotation();
    record->scale = t->localScale();
    DecoManager::Instance()->SetDecoActiveState(record, active);
    decoDict[deco->RenderId] = deco;
    return record;
}

PlyfoldDeco* DecorationController::CreateDecoObject(const std::string& decoId, const std::string& renderId) {
    const DecoConfig* config = GameConfigManager::Instance().decoConfig[decoId];
    if (!config) return nullptr;
    std::shared_ptr<engine::ObjectTemplate> original = WorldContent::LoadTemplate(config->templatePath);
    if (!original) {
        engine::Log::Error(std::string(kTag) + "Deco template not found: " + config->templatePath);
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(*original);
    if (!object) return nullptr;
    PlyfoldDeco* deco = GiveDecorationParts(object);
    deco->DecoId = decoId;
    deco->RenderId = renderId;
    // An animated model is switched on and its skinned renderers are prepared before
    // SetupDecoObject asks the decoration for its renderer.
    if (auto* handler = object->GetComponentInChildren<PlyfoldModelAnimationHandler>(true)) {
        object->SetActive(true);
        handler->gameObject()->SetActive(true);
        handler->Initialize();
        handler->HandleSkinnedMeshRenderersAfterAnim();
    }
    return SetupDecoObject(deco, renderId);
}

PlyfoldDeco* DecorationController::SetupDecoObject(PlyfoldDeco* deco, const std::string& renderId) {
    if (!deco) return nullptr;
    // A pooled prop taken again keeps its one component rather than gaining another.
    auto* setup = deco->gameObject()->GetComponent<PlyfoldRenderingSetup>();
    if (!setup) setup = deco->gameObject()->AddComponent<PlyfoldRenderingSetup>();
    engine::Renderer* renderer = deco->DecoRenderer();
    // A decoration without a renderer is set up on its own object instead.
    setup->Setup(renderId, renderer ? renderer->gameObject() : deco->gameObject());
    if (engine::GameObject* root = decoRoot.get()) deco->DecoTransform()->SetParent(&root->transform(), true);
    return deco;
}

void DecorationController::LoadActiveDeco(
    const engine::rx::ReactiveDictionary<std::string, std::shared_ptr<PlyfoldDecoData>>& decos) {
    for (const auto& [decoId, owned] : decos) {
        if (!owned) continue;
        // Collected first, so that savedDecos is not being walked while objects are created.
        std::vector<std::shared_ptr<ActiveDecoData>> active;
        for (const auto& [renderId, record] : owned->savedDecos)
            if (record && PlyfoldRenderManager::IsActive(renderId)) active.push_back(record);
        for (const std::shared_ptr<ActiveDecoData>& record : active) {
            // The dot product is the squared length, so this catches scales shorter than 0.00001,
            // such as the zero scale OnRetain writes. Left alone, the decoration would be
            // invisible.
            if (glm::dot(record->scale, record->scale) < 1e-10f) record->scale = glm::vec3(1.0f);
            PlyfoldDeco* deco = CreateDecoObject(decoId, record->renderId);
            if (!deco) {
                // The content may be back next time (a bundle not yet extracted, a table that
                // failed to load): the placement stays saved and is only left out of this run.
                engine::Log::Warning(std::string(kTag) + "Deco skipped, its content is missing: " + record->renderId);
                continue;
            }
            // The pose goes on after SetupDecoObject has put the object under decoRoot, because a
            // local scale counts relative to the parent.
            engine::Transform* t = deco->DecoTransform();
            t->set_position(record->position);
            t->set_rotation(record->rotation);
            t->set_localScale(record->scale);
            decoDict[record->renderId] = deco;
            deco->Activate();
        }
    }
}

PlyfoldDeco* DecorationController::FindPlyfoldDeco(const std::string& renderId) const {
    auto it = decoDict.find(renderId);
    if (it == decoDict.end()) return nullptr;
    // An entry can outlast its object; such a decoration is reported as not found, and the entry
    // stays in the map.
    PlyfoldDeco* deco = it->second.get();
    return IsPresent(deco) ? deco : nullptr;
}

// Stores an active placement for a decoration already in the scene, with the id from its component
// and the pose from the object. The decoration has to be owned: for an unowned id
// SetDecoActiveState stores nothing, yet the record is returned all the same. The new render id is
// found in that record; the component's own is left alone.
std::shared_ptr<ActiveDecoData> DecorationController::AddHabitatDecoData(engine::GameObject* sceneObject) {
    PlyfoldDeco* deco = sceneObject ? sceneObject->GetComponent<PlyfoldDeco>() : nullptr;
    if (!deco) {
        engine::Log::Error("AddHabitatDeco error : " + std::string(sceneObject ? sceneObject->name() : "none") +
                           " has no PlyfoldDeco");
        return nullptr;
    }
    if (deco->DecoId.empty()) {
        engine::Log::Error("AddHabitatDeco error : DecoId.IsNullOrEmpty " + sceneObject->name());
        return nullptr;
    }
    if (!GameConfigManager::Instance().decoConfig[deco->DecoId]) {
        engine::Log::Error("AddHabitatDeco error : Can not find  decoConfig " + deco->DecoId);
        return nullptr;
    }
    auto record = std::make_shared<ActiveDecoData>();
    record->id = deco->DecoId;
    record->renderId = DecoManager::Instance()->GetNewDecoRenderId(deco->DecoId);
    const engine::Transform& t = sceneObject->transform();
    record->position = t.position();
    record->rotation = t.rotation();
    record->scale = t.localScale();
    DecoManager::Instance()->SetDecoActiveState(record, true);
    return record;
}

void DecorationController::AddHabitatDecoSceneObject(engine::GameObject* sceneObject) {
    PlyfoldDeco* deco = sceneObject ? sceneObject->GetComponentInChildren<PlyfoldDeco>(true) : nullptr;
    if (!deco) return;
    DecorationController* self = Instance();
    // A render id already in decoDict keeps its object, so a repeated call changes nothing.
    if (!self || self->decoDict.contains(deco->RenderId)) return;
    self->decoDict[deco->RenderId] = deco;
    self->SetupDecoObject(deco, deco->RenderId);
}

// Builds a preview object that belongs to the caller, who has to destroy it. Without a mesh
// renderer in the template, the whole model is copied.
engine::GameObject* DecorationController::LoadDecoModel(const std::string& decoId) {
    const DecoConfig* config = GameConfigManager::Instance().decoConfig[decoId];
    if (!config) return nullptr;
    std::shared_ptr<engine::ObjectTemplate> original = WorldContent::LoadTemplate(config->templatePath);
    if (!original) {
        engine::Log::Error(std::string(kTag) + "Deco template not found: " + config->templatePath);
        return nullptr;
    }
    // The template is built once to find its first mesh, which is what the preview shows.
    engine::GameObject* full = engine::Instantiate(*original);
    if (!full) return nullptr;
    engine::GameObject* part = full;
    if (auto* mesh = full->GetComponentInChildren<engine::MeshRenderer>(true)) part = mesh->gameObject();
    engine::GameObject* copy = engine::Instantiate(part);
    // The copy must not hang under the full model, or it would be destroyed along with it below.
    if (copy) copy->transform().SetParent(nullptr, true);
    engine::DestroyImmediate(full);
    return copy;
}

// Finds where a decoration dragged to a screen point would stand, and reports through `valid`
// whether it may stand there. A point comes back even when the place is not allowed, so the
// decoration can keep following the finger. Default ground needs a floor hit with an accepted
// slope, Sea needs the sea surface and no floor beneath, and other ground types stay invalid on
// the horizontal plane.
glm::vec3 DecorationController::RayCastDecoPosition(const glm::vec2& screen, engine::GameObject* decoObject,
                                                    const DecoConfig* config, bool& valid) {
    valid = false;
    SelectionControl* selection = SelectionControl::Exists() ? SelectionControl::Instance() : nullptr;
    if (!selection) return glm::vec3(0.0f);
    auto fallback = [&] {
        valid = false;
        return selection->CalculateHorizontalLinePosition(screen);
    };
    // A decoration without a configuration row is treated as one for ordinary ground.
    const DecoGroundType ground = config ? config->groundType : DecoGroundType::Default;
    glm::vec3 hit(0.0f);
    glm::vec3 normal(0.0f);
    if (ground == DecoGroundType::Default) {
        if (!selection->RayCastHitFloor(screen, hit, normal)) return fallback();
        valid = IsValidNormal(normal);
        return hit;
    }
    if (ground == DecoGroundType::Sea) {
        // A sea decoration over ground is judged where it stood before this move.
        engine::Camera* cam = selection->Camera();
        const float length = cam ? cam->farClipPlane() - cam->nearClipPlane() : 1000.0f;
        // The ray starts 100 units above the object and points straight down, so that floor rising
        // above the object is found too: an object at height 2 is tested from height 102.
        const glm::vec3 from = (decoObject ? decoObject->transform().position() : glm::vec3(0.0f)) + glm::vec3(0.0f, 100.0f, 0.0f);
        glm::vec3 floorHit(0.0f);
        // Floor in that column rules the place out before the sea is even looked at.
        if (selection->RayCastHitFloor(engine::Ray(from, glm::vec3(0.0f, -1.0f, 0.0f)), length, floorHit)) return fallback();
        if (!selection->RayCastHit(screen, hit, normal, GlobalVar::LayerMasks::SeaLayerMasks())) return fallback();
        valid = IsValidNormal(normal);
        return hit;
    }
    return fallback();
}

// Reaches the decorations filed in decoDict and passes over entries whose object is gone. A copy
// just added by AddDeco is not among them until it is confirmed or painted.
void DecorationController::ActiveAllDecoColliders(bool active) {
    for (auto& [renderId, ref] : decoDict)
        if (PlyfoldDeco* deco = ref.get())
            if (engine::Collider* collider = deco->DecoCollider()) collider->set_enabled(active);
}

void DecorationController::StartPaintDeco() {
    PlyfoldDeco* deco = SelectedDeco();
    if (!deco) return;
    TamporaryDecoController* gizmo = tamporaryDecoController.get();
    // The gizmo's material change is taken back before the materials are copied for painting;
    // EndPaintDeco applies it again.
    if (gizmo) gizmo->ResetDecoMaterial();
    // Painting works on an appearance record, so a copy not placed yet gets an inactive one here.
    // This also files it in decoDict, which is why EndPaintDeco then returns to EditDeco.
    if (!DecoManager::Instance()->GetDecoData(deco->DecoId, deco->RenderId)) AddDecoData(deco, false);
    engine::Renderer* renderer = deco->DecoRenderer();
    std::shared_ptr<engine::Mesh> mesh;
    // Both kinds of renderer yield a shared mesh. The copy draws it with a plain MeshRenderer, so
    // a skinned decoration is painted in its unposed shape.
    if (auto* skinnedRenderer = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
        mesh = skinnedRenderer->sharedMesh();
    } else if (renderer) {
        if (auto* filter = renderer->GetComponent<engine::MeshFilter>()) mesh = filter->sharedMesh();
    }
    // Also catches a decoration without a renderer, which is why the renderer can be used
    // unchecked further down.
    if (!mesh) {
        engine::Log::Error("Mesh is null");
        return;
    }
    engine::GameObject* copy = engine::GameObject::Create("PaintableDeco");
    auto* copyRenderer = copy->AddComponent<engine::MeshRenderer>();
    std::vector<std::shared_ptr<engine::Material>> materials;
    // The gizmo's marker for an unavailable place must not be painted along; the remaining
    // materials keep their order.
    for (const auto& material : renderer->sharedMaterials())
        if (!gizmo || material != gizmo->decoUnavailableMaterial) materials.push_back(material);
    copyRenderer->set_sharedMaterials(std::move(materials));
    copyRenderer->set_shadowCastingMode(engine::ShadowCastingMode::Off);
    copy->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
    copy->set_layer(GlobalVar::Layers::PaintableLayer());
    const DecoConfig* config = GameConfigManager::Instance().decoConfig[deco->DecoId];
    BeginPainting(copy, deco->RenderId, false, config ? config->iconRenderId : std::string(), DecoState::PrintDeco);
}

// The common start of painting a decoration or an animal. The copy passes to the mode as
// paintingTarget and is destroyed by EndPainting, so the caller must not destroy it. The world
// camera is off until then, and the state changes last.
void DecorationController::BeginPainting(engine::GameObject* copy, const std::string& renderId, bool animal,
                                         const std::string& iconRenderId, DecoState state) {
    paintingTarget = copy;
    // An installed hook takes the place of the painter. With neither of them, the background,
    // camera and state still change.
    if (painterHooks.startPaint)
        painterHooks.startPaint(copy, renderId, animal, iconRenderId);
    else if (PlyfoldPainter* painter = plyfoldPainter.get())
        StartPainter(*painter, copy, renderId, animal, iconRenderId);
    if (viewHooks.showPaintingBG) viewHooks.showPaintingBG();
    if (CameraControl::Exists()) CameraControl::Instance()->SetActiveCamera(false);
    SetState(state);
}

void DecorationController::StartPainter(PlyfoldPainter& painter, engine::GameObject* copy, const std::string& renderId,
                                        bool animal, const std::string& iconRenderId) {
    // Framing is optional content: without it the copy stands at the painting root unscaled.
    std::shared_ptr<PlyfoldCustomizationIconRenderSettings> framing;
    if (!iconRenderId.empty())
        framing = AssetBundleManager::Instance().LoadAsset<PlyfoldCustomizationIconRenderSettings>(
            std::string(PlyfoldCustomizationIconRenderSettings::kPathPrefix) + iconRenderId);
    // Passed on even when null, so that the framing of an earlier target does not carry over to
    // this one.
    painter.set_iconRenderSettings(std::move(framing));
    painter.set_enabled(true);
    painter.SetRenderTarget(copy, renderId, animal);
    painter.SetPaintingMode();
    // Painting starts once the framing, the target and the mode are all set.
    painter.StartPaint(paintTouchPad.get());
}

// Undoes BeginPainting except for the state, which the callers set because they return to
// different ones.
void DecorationController::EndPainting() {
    if (engine::GameObject* copy = paintingTarget.get()) engine::Destroy(copy);
    paintingTarget = nullptr;
    if (painterHooks.endPaint)
        painterHooks.endPaint();
    else if (PlyfoldPainter* painter = plyfoldPainter.get())
        painter->EndPaint();
    if (viewHooks.showDefaultBG) viewHooks.showDefaultBG();
    if (CameraControl::Exists()) CameraControl::Instance()->SetActiveCamera(true);
}

void DecorationController::EndPaintDeco() {
    EndPainting();
    PlyfoldDeco* deco = SelectedDeco();
    if (!deco) {
        engine::Log::Error("Selected deco is null");
        return;
    }
    // A decoration filed in decoDict goes back to being edited; one that is not is still being
    // added.
    SetState(decoDict.contains(deco->RenderId) ? DecoState::EditDeco : DecoState::AddDeco);
    if (TamporaryDecoController* gizmo = tamporaryDecoController.get()) gizmo->SetupDecoMaterial();
}

void DecorationController::StartEditAnimal() {
    engine::GameObject* animal = selectedAnimal_.get();
    if (!animal) return;
    auto* skinned = animal->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    PlyfoldAnimalEntity* entity = SelectedAnimalEntity();
    // Checked before the copy is created, so that leaving early leaves no stray object behind.
    if (!skinned || !entity) return;
    engine::GameObject* copy = engine::GameObject::Create("Paintable");
    auto* copyRenderer = copy->AddComponent<engine::MeshRenderer>();
    copyRenderer->set_sharedMaterials(skinned->sharedMaterials());
    copyRenderer->set_shadowCastingMode(engine::ShadowCastingMode::Off);
    if (PlyfoldModelBoneCache::Exists() && entity->modelGO()) {
        // Accessories hang on the skeleton, which the static copy does not have of its own.
        const engine::Ref<engine::GameObject>* cached =
            PlyfoldModelBoneCache::Instance()->templateCache.find(entity->modelGO()->name());
        if (cached && *cached) {
            engine::GameObject* bones = engine::Instantiate(cached->get(), &copy->transform());
            if (bones) {
                bones->set_name((*cached)->name());
                bones->transform().SetParent(&copy->transform(), false);
            }
        }
    }
    copy->AddComponent<engine::MeshFilter>()->set_sharedMesh(skinned->sharedMesh());
    copy->set_layer(GlobalVar::Layers::PaintableLayer());
    std::string iconRenderId;
    // Without animal data the id stays empty, and StartPainter then loads no framing.
    if (const auto& data = entity->Data())
        if (const PlyfoldAnimalConfig* config = data->config()) iconRenderId = config->iconRenderId();
    BeginPainting(copy, entity->RenderId(), true, iconRenderId, DecoState::EditAnimal);
}

void DecorationController::EndEditAnimal() {
    EndPainting();
    // selectedAnimal_ is kept, so the animal just painted can still be asked for.
    SetState(DecoState::Select);
}

// Reads the texture from a fresh instance of the animal's template, so changes made to the
// selected animal's own materials do not show in it. The result is null when a step on the way is
// missing or the main texture is not a Texture2D.
std::shared_ptr<engine::Texture2D> DecorationController::GetDefaultTextureOfSelectedAnimal() const {
    PlyfoldAnimalEntity* entity = SelectedAnimalEntity();
    if (!selectedAnimal_ || !entity || !entity->Data()) return nullptr;
    const PlyfoldAnimalConfig* config = entity->Data()->config();
    if (!config) return nullptr;
    std::shared_ptr<engine::ObjectTemplate> original = WorldContent::LoadTemplate(config->templatePath());
    if (!original) return nullptr;
    engine::GameObject* probe = engine::Instantiate(*original);
    if (!probe) return nullptr;
    std::shared_ptr<engine::Texture2D> texture;
    if (auto* skinned = probe->GetComponentInChildren<engine::SkinnedMeshRenderer>(true))
        if (auto material = skinned->sharedMaterial()) texture = std::dynamic_pointer_cast<engine::Texture2D>(material->mainTexture());
    // The shared pointer keeps the texture alive after the instance it was read from is gone.
    engine::DestroyImmediate(probe);
    return texture;
}

void DecorationController::Teardown() {
    subscriptions_.Dispose();
    if (PlyfoldHabitatController::Exists()) {
        PlyfoldHabitatController::Hooks& hooks = PlyfoldHabitatController::Instance()->hooks;
        // The hooks live in the habitat controller, which can outlast this component; emptied,
        // they no longer store placements or register props for a mode that has ended.
        hooks.addHabitatDecoData = nullptr;
        hooks.setDecoRenderId = nullptr;
        hooks.addHabitatDecoSceneObject = nullptr;
    }
    Component::Teardown();
}

}  // namespace plyfold
