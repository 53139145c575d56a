/*
 * Holds the fingers a screen hit source has taken and turns their screen positions into hits in
 * the scene. The input manager's down event feeds TakeFinger, and LateUpdate then passes each
 * taken finger to the subclass's HandleFingerUpdate and, once lifted, to HandleFingerUp. The
 * subclass calls back into PaintAt, which casts the ray, tests the face and sends the hit on.
 * storeStateIfHit links the two sides: the subclass arms it, and PaintAt clears it after the
 * snapshot. The finger pointers belong to DaubInputManager and must be dropped in the frame of the
 * lift.
 */
#include "painting/daubwork/DaubHitScreenBase.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ray.h"
#include "engine/input/InputManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "painting/daubwork/DaubFinger.h"
#include "painting/daubwork/DaubHelper.h"
#include "painting/daubwork/DaubHit.h"
#include "painting/daubwork/DaubHitCache.h"
#include "painting/daubwork/DaubInputManager.h"
#include "painting/daubwork/DaubPointConnector.h"
#include "painting/daubwork/DaubStateManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plyfold {

DaubHitScreenBase::DaubHitScreenBase() = default;
// Defined here, where DaubHitCache is a complete type that unique_ptr can delete.
DaubHitScreenBase::~DaubHitScreenBase() = default;

DaubHitCache& DaubHitScreenBase::hitCache() {
    if (!hitCache_) hitCache_ = std::make_unique<DaubHitCache>();
    return *hitCache_;
}

engine::Camera* DaubHitScreenBase::ActiveCamera() const { return camera ? camera.get() : engine::Camera::main(); }

void DaubHitScreenBase::OnEnabled() {
    DaubInputManager::GetOrCreateInstance();
    // The callback captures this and the event is static, so the token has to be kept and removed
    // in OnDisabled; otherwise the event would go on calling this object.
    downToken_ = DaubInputManager::OnFingerDown.Add([this](DaubFinger* f) { TakeFinger(f); });
}

void DaubHitScreenBase::OnDisabled() {
    DaubInputManager::OnFingerDown.Remove(downToken_);
    downToken_ = 0;
    fingers_.clear();
}

bool DaubHitScreenBase::ShouldCheckOverGUI() { return true; }

bool DaubHitScreenBase::ValidateRaycastHit(const engine::RaycastHit& hit) {
    (void)hit;
    return true;
}

// Runs once per finger, on its down event. The UI test is therefore made at the press alone: a
// stroke begun beside the UI goes on when it crosses it.
void DaubHitScreenBase::TakeFinger(DaubFinger* finger) {
    if (!finger) return;
    if (ShouldCheckOverGUI() && DaubInputManager::PointOverGui(finger->ScreenPosition, guiLayers)) return;
    bool mouse = finger->Index == DaubFinger::kMouseIndex || finger->Index == DaubFinger::kHoverIndex;
    int mouseBits = kLeftMouse | kRightMouse | kMiddleMouse;
    // Any of the three mouse bits admits both the mouse and the hover finger; which button is held
    // isn't looked at here. With requiredButtons at 32, touch alone, 32 & 7 is 0 and the mouse is
    // refused.
    if (mouse ? (requiredButtons & mouseBits) == 0 : (requiredButtons & kTouch) == 0) return;
    // At most one hover finger is kept, so a new one replaces the old pointer.
    if (finger->Index == DaubFinger::kHoverIndex) {
        fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                      [](DaubFinger* f) { return f->Index == DaubFinger::kHoverIndex; }),
                       fingers_.end());
    }
    // A finger listed twice would be updated, and so painted, twice per frame.
    if (std::find(fingers_.begin(), fingers_.end(), finger) == fingers_.end()) fingers_.push_back(finger);
}

void DaubHitScreenBase::LateUpdate() {
    if (requiredKey != engine::Key::None) {
        engine::Engine* e = engine::Engine::CurrentOrNull();
        // Without an engine the key counts as not held.
        keyPressed = e && e->input().KeyHeld(requiredKey);
    } else {
        keyPressed = true;
    }
    // A copy: a finger that lifts is dropped while the walk goes on.
    std::vector<DaubFinger*> fingers = fingers_;
    for (DaubFinger* f : fingers) {
        // The update comes before the lift, so the finger's last position is handled, and a paint
        // on release can happen, while its stroke still exists.
        HandleFingerUpdate(f, f->Down, f->Up);
        if (f->Up) {
            HandleFingerUp(f);
            // The input manager's next Poll moves a lifted finger to its pool for reuse, so a
            // pointer kept here could later stand for a different finger.
            fingers_.erase(std::remove(fingers_.begin(), fingers_.end(), f), fingers_.end());
        }
    }
}

bool DaubHitScreenBase::DoQuery(const glm::vec2& screenPosition, engine::RaycastHit& hit3D) {
    engine::Camera* cam = ActiveCamera();
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!cam || !e) return false;
    engine::Ray ray = cam->ScreenPointToRay(glm::vec3(screenPosition, 0.0f));
    // The ray has no length limit; layers is a bit mask, and its default leaves out layer 2 alone.
    return e->physics().Raycast(ray, hit3D, std::numeric_limits<float>::infinity(), layers);
}

// The first switch returns for the fixed rotations. Only Normal goes on to build one from a
// forward direction and an up vector. A custom mode without a customTransform gives the identity.
glm::quat DaubHitScreenBase::HitRotation(const engine::RaycastHit& hit, const glm::vec2& screenPosition,
                                         const glm::vec2& screenPositionOld) const {
    engine::Camera* cam = ActiveCamera();
    switch (rotateTo) {
        case DaubRotateTo::World: return glm::quat(1, 0, 0, 0);
        case DaubRotateTo::ThisRotation: return transform().rotation();
        case DaubRotateTo::ThisLocalRotation: return transform().localRotation();
        case DaubRotateTo::CustomRotation: return customTransform ? customTransform->rotation() : glm::quat(1, 0, 0, 0);
        case DaubRotateTo::CustomLocalRotation:
            return customTransform ? customTransform->localRotation() : glm::quat(1, 0, 0, 0);
        case DaubRotateTo::Normal: break;
    }
    engine::Ray ray = cam ? cam->ScreenPointToRay(glm::vec3(screenPosition, 0.0f)) : engine::Ray{};
    glm::vec3 direction(0, 0, 1);
    switch (normalDirection) {
        // Negated so that the rotation looks into the surface, not away from it.
        case DaubNormalDirection::HitNormal: direction = -hit.normal; break;
        case DaubNormalDirection::RayDirection: direction = ray.direction; break;
        case DaubNormalDirection::CameraDirection:
            direction = cam ? cam->transform().forward() : glm::vec3(0, 0, 1);
            break;
    }
    glm::vec3 up(0, 1, 0);
    switch (normalRelativeTo) {
        case DaubNormalRelativeTo::WorldUp: break;
        case DaubNormalRelativeTo::CameraUp: up = cam ? cam->transform().up() : up; break;
        case DaubNormalRelativeTo::DrawAngle: {
            if (!cam) break;
            engine::Ray old = cam->ScreenPointToRay(glm::vec3(screenPositionOld, 0.0f));
            if (cam->orthographic()) {
                // Orthographic rays are parallel, so crossing their directions would give zero.
                // Points one unit along each ray, both taken from the current origin, bring in the
                // sideways shift instead.
                up = glm::cross(old.GetPoint(1.0f) - ray.origin, ray.GetPoint(1.0f) - ray.origin);
            } else {
                // The up vector stands at right angles to the movement. From an old direction of
                // (0, 0, 1) to (0.1, 0, 1) the cross product is (0, 0.1, 0): moving along x gives
                // an up along y.
                up = glm::cross(old.direction, ray.direction);
            }
            break;
        }
    }
    return DaubHelper::LookRotation(direction, up);
}

void DaubHitScreenBase::PaintAt(DaubPointConnector* connector, DaubHitCache* cache, const glm::vec2& screenPosition,
                                const glm::vec2& screenPositionOld, bool preview, float pressure, const void* owner) {
    glm::vec2 at = screenPosition;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (touchOffset != 0.0f && e) {
        bool touched = false;
        for (const auto& p : e->input().pointers())
            if (p.kind == engine::PointerKind::Touch) touched = true;
        float dpi = engine::Screen::dpi();
        // The offset is meant for 200 dpi: a touchOffset of 20 raises the point by 20 pixels there
        // and by 40 at 400 dpi.
        if (touched && dpi > 0.0f) at.y += touchOffset / (200.0f / dpi);
    }
    engine::RaycastHit hit;
    bool found = DoQuery(at, hit);
    // Also asked when the ray found nothing, so an override must cope with a default hit. A veto
    // returns before BreakHits is called.
    if (!ValidateRaycastHit(hit)) return;
    if (found && hit.distance > 0.0f && e) {
        bool front = true;
        engine::PhysicsWorld& physics = e->physics();
        if (physics.queriesHitBackfaces()) {
            // With backface hits on, the first ray may have met the back of a triangle. A second
            // cast without them must land on the same point for the hit to count as front. If it
            // passes a back face at distance 5 and meets a wall at 5.5, the points differ and
            // front is false. With the setting already off, front simply stays true.
            physics.set_queriesHitBackfaces(false);
            engine::Camera* cam = ActiveCamera();
            // The camera isn't tested again, since DoQuery reports no hit without one. An override
            // of DoQuery has to keep to that.
            engine::Ray ray = cam->ScreenPointToRay(glm::vec3(at, 0.0f));
            engine::RaycastHit second;
            bool again = physics.Raycast(ray, second, hit.distance + 1.0f, layers);
            glm::vec3 d = glm::abs(second.point - hit.point);
            front = again && d.x <= 0.00001f && d.y <= 0.00001f && d.z <= 0.00001f;
            // The setting belongs to the shared physics world, so it must be put back before
            // anything else casts a ray.
            physics.set_queriesHitBackfaces(true);
        }
        if (storeStateIfHit) {
            // Taken before the hit is sent on, so the snapshot holds the state without this paint.
            // Clearing the flag stops the stroke's later hits from taking another.
            DaubStateManager::StoreAllStates();
            storeStateIfHit = false;
        }
        // A positive offset lifts the point off the surface along its normal, a negative one sinks
        // it in.
        glm::vec3 position = hit.point + hit.normal * offset;
        glm::quat rotation = HitRotation(hit, at, screenPositionOld);
        DaubHit daubHit(hit, front);
        switch (emit) {
            case DaubEmit::TrianglesIn3D:
                engine::Log::Error("Not used for plyfold. Need to turn Mesh.isReadable on in order to use it ");
                return;
            case DaubEmit::PointsOnUV:
                if (cache) cache->InvokeCoord(gameObject(), preview, priority, pressure, daubHit, rotation);
                return;
            case DaubEmit::PointsIn3D:
                if (connector) connector->SubmitPoint(gameObject(), preview, priority, pressure, position, rotation, owner, daubHit);
                else if (cache) cache->InvokePoint(gameObject(), preview, priority, pressure, position, rotation, daubHit);
                return;
        }
        return;
    }
    // The engine has no 2D colliders, so nothing else can be hit.
    if (connector) connector->BreakHits(owner);
}

}  // namespace plyfold
