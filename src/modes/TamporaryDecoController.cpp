/*
 * Runs the editing of one placed or new decoration. Setup saves its pose, parent and materials,
 * moves it under this controller and subscribes to the control panel; drags then go through a ray
 * cast that yields a position and whether it is valid. An invalid spot tints the decoration and
 * moves it to the overlay camera's layer. Reset ends the edit keeping the new pose, Cancel puts
 * the old one back, and both return the decoration to its parent. lastDecoAdded_ marks an open
 * edit, and the other methods do nothing to a decoration without it.
 */
#include "modes/TamporaryDecoController.h"

#include "app/GlobalVar.h"
#include "camera/CameraControl.h"
#include "camera/SelectionControl.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "modes/DecoControlPanel.h"
#include "modes/DecorationController.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "modes/PlyfoldDeco.h"
#include "ui/ViewManager.h"

namespace plyfold {
namespace {

const engine::Color kValidTint{0, 0, 0, 1};
const engine::Color kInvalidTint{1, 0, 0, 1};

// The control panel of the decoration view, when the game has that view.
DecoControlPanel* ViewControlPanel() {
    if (!ViewManager::Exists()) return nullptr;
    auto* controller = ViewManager::Instance()->GetViewController<DecorationView, DecorationViewController>();
    return controller ? controller->DecoControlUI() : nullptr;
}

}  // namespace

// The closures hold a Ref to the panel, so calls made after it is destroyed do nothing. Callers
// see function slots and streams instead of the panel, and test each for being empty before use.
TamporaryDecoController::ControlPanelLink TamporaryDecoController::LinkTo(DecoControlPanel& panel) {
    engine::Ref<DecoControlPanel> ref(&panel);
    ControlPanelLink link;
    link.setup = [ref](bool isNew, float scale, float heading) {
        if (ref) ref->Setup(isNew, scale, heading);
    };
    link.setConfirmActive = [ref](bool valid) {
        if (ref) ref->SetConfirmActive(valid);
    };
    link.updatePosition = [ref](const glm::vec2& screen) {
        if (ref) ref->UpdatePosition(screen);
    };
    link.drag = panel.OnDragAsObservable();
    link.rotate = panel.OnRotateAsObservable();
    link.scale = panel.OnScaleAsObservable();
    link.rectTransform = panel.PanelTransform();
    return link;
}

engine::Camera* TamporaryDecoController::alwaysOnTopCamera() const {
    return CameraControl::Exists() ? CameraControl::Instance()->alwaysOnTopCamera.get() : nullptr;
}

void TamporaryDecoController::OnCreated() {
    // Works on a private copy, because the tint is written into the material and would otherwise
    // show wherever the original is used.
    if (decoUnavailableMaterial) decoUnavailableMaterial = std::make_shared<engine::Material>(*decoUnavailableMaterial);
    engine::Camera* overlay = alwaysOnTopCamera();
    if (!overlay) return;
    // The overlay camera draws this one layer, which is why moving a decoration to the layer is
    // enough to hand it over.
    overlay->set_cullingMask(GlobalVar::LayerMasks::MaskOf(GlobalVar::Layers::AlwaysOnTopLayer()));
    // A non-null overlay proves that CameraControl exists, so its instance is used without another
    // test.
    if (engine::Camera* main = CameraControl::Instance()->Camera()) {
        // With the same field of view and a zero offset under the main camera, the overlay picture
        // lines up with the main one; any difference would make a decoration jump as it changes
        // layer.
        overlay->set_fieldOfView(main->fieldOfView());
        engine::Transform& t = overlay->transform();
        t.SetParent(&main->transform(), false);
        t.set_localPosition(glm::vec3(0.0f));
        t.set_localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t.set_localScale(glm::vec3(1.0f));
    }
    overlay->gameObject()->SetActive(false);
}

void TamporaryDecoController::Setup(PlyfoldDeco* deco, bool isNew) {
    if (engine::Camera* overlay = alwaysOnTopCamera()) overlay->gameObject()->SetActive(true);
    available_ = true;
    // Drops the handlers of an earlier edit, so that one drag does not move the decoration twice.
    uiDisposable_.Clear();
    if (!deco) return;
    // An edit left open ends first; one whose decoration is gone leaves nothing to give back.
    if (lastDecoAdded_ && lastDecoAdded_.get() != deco) Reset();
    // Materials saved from a destroyed decoration must not be put on the next one. Clearing the
    // flag makes SetupDecoMaterial save the new renderer's own list.
    if (!lastDecoAdded_) {
        editMaterialsOn_ = false;
        sharedMaterials_.clear();
    }
    lastDecoAdded_ = deco;
    isNew_ = isNew;
    engine::Transform* decoTransform = deco->DecoTransform();
    lastDecoAddedParent_ = decoTransform->parent();
    // The parent is kept as a plain pointer, which cannot tell when it dangles. The Ref to its
    // object can, and GiveBack tests that before using the pointer.
    lastDecoAddedParentObject_ = lastDecoAddedParent_ ? lastDecoAddedParent_->gameObject() : nullptr;
    if (engine::Collider* collider = deco->DecoCollider()) collider->set_enabled(true);
    decoConfig_ = GameConfigManager::Instance().decoConfig[deco->DecoId];
    // The pose has to be read before the reparenting below. Angles and position are in world
    // space, but the scale is local to the old parent.
    origEulerAngles_ = decoTransform->eulerAngles();
    origLocalScale_ = decoTransform->localScale();
    origPosition_ = decoTransform->position();
    SetupDecoMaterial();
    // The controller moves to a placed decoration first, so zeroing the local position leaves it
    // where it was: one at (3, 0, 2) stays at (3, 0, 2). A new one goes to wherever the controller
    // stands.
    if (!isNew) transform().set_position(decoTransform->position());
    decoTransform->SetParent(&transform(), true);
    decoTransform->set_localPosition(glm::vec3(0.0f));
    glm::vec3 screen = SelectionControl::Exists() ? SelectionControl::Instance()->WorldToScreenPoint(decoTransform->position())
                                                  : glm::vec3(0.0f);
    if (DecoControlPanel* panel = ViewControlPanel()) decoControlUI = LinkTo(*panel);
    // The panel works with one scale and one heading, so x stands for all three scale axes and y
    // for the rotation.
    if (decoControlUI.setup) decoControlUI.setup(isNew, decoTransform->localScale().x, decoTransform->eulerAngles().y);
    // The handlers hold a Ref and not a bare this, so an event that arrives after the controller
    // is destroyed is ignored.
    engine::Ref<TamporaryDecoController> self(this);
    if (decoControlUI.drag)
        uiDisposable_.Add(decoControlUI.drag.Subscribe([self](const glm::vec2& at) {
            if (self) self->UpdateDecoPosition(at);
        }));
    if (decoControlUI.rotate)
        uiDisposable_.Add(decoControlUI.rotate.Subscribe([self](float degrees) {
            if (self) self->OnRotateDeco(degrees);
        }));
    if (decoControlUI.scale)
        uiDisposable_.Add(decoControlUI.scale.Subscribe([self](float factor) {
            if (self) self->OnScaleDeco(factor);
        }));
    controlUIRectTransform = decoControlUI.rectTransform;
    // Comes last because it needs the config, the materials and the panel link. It casts from the
    // decoration's current screen point, so the tint and the confirm button are right before the
    // first drag.
    UpdateDecoPosition(glm::vec2(screen.x, screen.y));
}

void TamporaryDecoController::SetupDecoMaterial() {
    PlyfoldDeco* deco = lastDecoAdded_.get();
    engine::Renderer* renderer = deco ? deco->DecoRenderer() : nullptr;
    if (!renderer) return;
    // The flag stops a second call from saving the edit copies as if they were the shared
    // materials.
    if (!editMaterialsOn_) {
        sharedMaterials_ = renderer->sharedMaterials();
        editMaterialsOn_ = true;
        std::vector<std::shared_ptr<engine::Material>> edit;
        // One slot more than the original: a renderer with two materials gets its two copies and
        // then the unavailable material.
        edit.reserve(sharedMaterials_.size() + 1);
        // Empty slots stay empty, so the remaining materials keep their positions in the list.
        for (const auto& material : sharedMaterials_)
            edit.push_back(material ? std::make_shared<engine::Material>(*material) : nullptr);
        // Added without copying, so a later tint change on the member shows on the renderer at
        // once.
        if (decoUnavailableMaterial) edit.push_back(decoUnavailableMaterial);
        renderer->set_sharedMaterials(std::move(edit));
    }
    UpdateDecoMaterialWithAvailableState(available_);
}

void TamporaryDecoController::ResetDecoMaterial() {
    // Runs before the renderer test, so the layer is put back even when there are no materials to
    // restore.
    UpdateDecoMaterialWithAvailableState(true);
    PlyfoldDeco* deco = lastDecoAdded_.get();
    engine::Renderer* renderer = deco ? deco->DecoRenderer() : nullptr;
    if (!renderer || !editMaterialsOn_) return;
    renderer->set_sharedMaterials(sharedMaterials_);
    sharedMaterials_.clear();
    editMaterialsOn_ = false;
}

// Sets the tint and, for an invalid spot, moves the renderer's object to the overlay layer.
// materialsResetAction_ both undoes the move and records that it happened, so repeated calls with
// the same state change nothing further.
void TamporaryDecoController::UpdateDecoMaterialWithAvailableState(bool valid) {
    if (decoUnavailableMaterial) decoUnavailableMaterial->SetColor("_TintColor", valid ? kValidTint : kInvalidTint);
    if (valid) {
        if (materialsResetAction_) {
            auto reset = std::move(materialsResetAction_);
            // A moved-from function may still test as set, so it is emptied explicitly; the next
            // invalid spot would otherwise be taken as already handled.
            materialsResetAction_ = nullptr;
            reset();
        }
        return;
    }
    // Already on the overlay layer. Saving again would record that layer as the original, and the
    // decoration could not get back to its own.
    if (materialsResetAction_) return;
    PlyfoldDeco* deco = lastDecoAdded_.get();
    engine::Renderer* renderer = deco ? deco->DecoRenderer() : nullptr;
    if (!renderer) return;
    engine::Ref<engine::GameObject> object(renderer->gameObject());
    const int layer = object->layer();
    object->set_layer(GlobalVar::Layers::AlwaysOnTopLayer());
    materialsResetAction_ = [object, layer] {
        if (object) object->set_layer(layer);
    };
}

void TamporaryDecoController::UpdateDecoPosition(const glm::vec2& screen) {
    PlyfoldDeco* deco = lastDecoAdded_.get();
    if (!deco || !DecorationController::Exists()) return;
    bool valid = false;
    const glm::vec3 at =
        DecorationController::Instance()->RayCastDecoPosition(screen, deco->gameObject(), decoConfig_, valid);
    // The position is applied even when invalid, so the decoration keeps following the pointer;
    // what an invalid spot blocks is the confirm button.
    deco->DecoTransform()->set_position(at);
    available_ = valid;
    UpdateDecoMaterialWithAvailableState(available_);
    if (decoControlUI.setConfirmActive) decoControlUI.setConfirmActive(available_);
}

// The angle is absolute, not a step: 90 gives (0, 90, 0) however often it is sent, and any pitch
// or roll is set to zero.
void TamporaryDecoController::OnRotateDeco(float degrees) {
    if (PlyfoldDeco* deco = lastDecoAdded_.get()) deco->DecoTransform()->set_eulerAngles(glm::vec3(0.0f, degrees, 0.0f));
}

// The factor replaces the scale on all three axes: 1.5 gives (1.5, 1.5, 1.5), whatever the scale
// was before.
void TamporaryDecoController::OnScaleDeco(float factor) {
    if (PlyfoldDeco* deco = lastDecoAdded_.get()) deco->DecoTransform()->set_localScale(glm::vec3(factor));
}

// Moves the panel after the frame's updates, so it follows both a moved decoration and a moved
// camera.
void TamporaryDecoController::LateUpdate() {
    PlyfoldDeco* deco = lastDecoAdded_.get();
    if (!deco || !decoControlUI.updatePosition || !SelectionControl::Exists()) return;
    const glm::vec3 screen = SelectionControl::Instance()->WorldToScreenPoint(deco->DecoTransform()->position());
    decoControlUI.updatePosition(glm::vec2(screen.x, screen.y));
}

void TamporaryDecoController::GiveBack() {
    PlyfoldDeco* deco = lastDecoAdded_.get();
    if (!deco) return;
    // A parent destroyed during the edit leaves the decoration at the top of the scene.
    engine::Transform* parent = lastDecoAddedParentObject_ ? lastDecoAddedParent_ : nullptr;
    // Keeping the world pose leaves the decoration where the edit put it, even if its old parent
    // is placed elsewhere.
    deco->DecoTransform()->SetParent(parent, true);
}

// Ends the edit without restoring the pose. The overlay camera is left as it is, because Setup
// calls this after switching it on.
void TamporaryDecoController::Reset() {
    uiDisposable_.Clear();
    if (!lastDecoAdded_) return;
    // The materials and the parent are restored while lastDecoAdded_ is still set, since both
    // steps find the decoration through it.
    ResetDecoMaterial();
    GiveBack();
    lastDecoAdded_ = nullptr;
}

void TamporaryDecoController::Cancel() {
    PlyfoldDeco* deco = lastDecoAdded_.get();
    if (!deco) {
        engine::Log::Error("Last deco added is null");
        return;
    }
    ResetDecoMaterial();
    // Must come before the scale is written back: the saved scale is relative to the old parent,
    // and changing parents with the world pose kept recalculates it.
    GiveBack();
    engine::Transform* t = deco->DecoTransform();
    t->set_eulerAngles(origEulerAngles_);
    t->set_localScale(origLocalScale_);
    t->set_position(origPosition_);
    lastDecoAdded_ = nullptr;
    if (engine::Camera* overlay = alwaysOnTopCamera()) overlay->gameObject()->SetActive(false);
}

void TamporaryDecoController::Teardown() {
    disposable_.Dispose();
    uiDisposable_.Dispose();
    // Puts a decoration left on the overlay layer back on its own, and has to run before the
    // tinted material is released.
    UpdateDecoMaterialWithAvailableState(true);
    decoUnavailableMaterial.reset();
    Component::Teardown();
}

}  // namespace plyfold
