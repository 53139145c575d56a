/*
 * Finds what lies under a screen point and publishes taps on it. A tap from the gesture hub
 * reaches OnTapped, which casts into the scene and sends the object to the selectable or the
 * ground stream by its layer. The object cast tries a thin ray, then a sphere sweep, then the
 * floor. These casts share ScreenRay, which rejects unusable points, and the layer masks read in
 * SingletonInitialize, so that has to run before the first cast.
 */
#include "camera/SelectionControl.h"

#include "app/GlobalVar.h"
#include "camera/CameraControl.h"
#include "camera/CanvasGesture.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneRaycast.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <climits>
#include <cmath>

namespace plyfold {

engine::Camera* SelectionControl::Camera() const { return CameraControl::Instance()->Camera(); }

void SelectionControl::SingletonInitialize() {
    groundLayerMask_ = GlobalVar::LayerMasks::GroundLayerMasks();
    selectableLayerMask_ = GlobalVar::LayerMasks::SelectableLayerMask();
    obstacleLayerMask_ = GlobalVar::LayerMasks::ObstacleLayerMasks();
    CanvasGesture* hub = CanvasGesture::Instance();
    // The handlers hold this reference instead of a bare `this`, so an event that arrives after
    // destruction is ignored.
    engine::Ref<SelectionControl> self = this;
    subscriptions_.push_back(hub->OnTappedAsObservable().Subscribe([self](engine::TapGesture* tap) {
        if (self && tap) self->OnTapped(tap->ScreenPosition());
    }));
    subscriptions_.push_back(hub->OnLongPressedAsObservable().Subscribe([self](engine::LongPressGesture*) {
        if (self) self->OnLongPressed();
    }));
}

void SelectionControl::Teardown() {
    for (auto& s : subscriptions_) s.Dispose();
    subscriptions_.clear();
}

void SelectionControl::OnTapped(const glm::vec2& screenPosition) {
    // Tested before the cast, so switched-off selection costs no physics query.
    if (!EnableSelection) return;
    glm::vec3 hitPoint;
    engine::GameObject* obj = RayCastHitObject(screenPosition, hitPoint);
    if (!obj) return;
    int layer = obj->layer();
    // Selectable is tested first, so a layer that counts as both is published as selectable. A
    // layer that is neither publishes nothing.
    if (GlobalVar::LayerMasks::IsSelectable(layer)) {
        onSelectableTapped.OnNext(obj);
    } else if (GlobalVar::LayerMasks::IsGround(layer)) {
        engine::Log::Info("IsGround");
        onGroundTapped.OnNext(obj);
    }
}

// Publishes the object as if it had been tapped, without the EnableSelection test or a check of
// its layer.
void SelectionControl::SelectSceneObject(engine::GameObject* sceneObject) {
    Instance()->onSelectableTapped.OnNext(sceneObject);
}

// Accepts each hit, so the filtering in PickBest rests on the caller's predicate.
bool SelectionControl::IsSelectable(const engine::RaycastHit& hit) const {
    (void)hit;
    return true;
}

// Lower numbers win. A hit without an object gets the largest value and so ranks last.
int SelectionControl::PriorityOf(const engine::RaycastHit& hit) const {
    engine::GameObject* go = hit.gameObject();
    if (!go) return INT_MAX;
    const int32_t* order = ControlSettings.selectLayerOrderIndexedMap.find(go->layer());
    // A layer the table does not list loses to every listed one.
    return order ? *order : INT_MAX;
}

// A negative result means `a` is the better hit. Layer priority outweighs distance: priority 0 at
// distance 30 beats priority 1 at distance 5, and distance decides only between equal priorities.
int SelectionControl::HitObjectComparer(const engine::RaycastHit& a, const engine::RaycastHit& b) const {
    int pa = PriorityOf(a);
    int pb = PriorityOf(b);
    if (pa != pb) return pa < pb ? -1 : 1;
    if (a.distance != b.distance) return a.distance < b.distance ? -1 : 1;
    return 0;
}

bool SelectionControl::ScreenRay(const glm::vec2& castPos, engine::Ray& ray, float& length) const {
    // NaN makes each comparison below false, so without this test it would pass as a point on the
    // screen.
    if (std::isnan(castPos.x) || std::isnan(castPos.y)) return false;
    // The borders count as inside: on a screen 1080 wide, x = 1080 is still accepted.
    if (castPos.x < 0 || castPos.y < 0 || castPos.x > static_cast<float>(engine::Screen::width()) ||
        castPos.y > static_cast<float>(engine::Screen::height()))
        return false;
    engine::Camera* cam = Camera();
    if (!cam) return false;
    ray = cam->ScreenPointToRay(glm::vec3(castPos, 0.0f));
    // The cast reaches as far as the distance between the clip planes; near 0.5 and far 100 give
    // 99.5.
    length = cam->farClipPlane() - cam->nearClipPlane();
    return true;
}

// Moves the best accepted hit to the front of `hits` and returns false when none is left. The
// order of the others is unspecified, so callers should read only the first.
bool SelectionControl::PickBest(std::vector<engine::RaycastHit>& hits, const HitPredicate& hitPredicate) const {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (hitPredicate && !hitPredicate(hits[i])) continue;
        if (!IsSelectable(hits[i])) continue;
        // Accepted hits close the gaps in place: if 1 and 3 of five are rejected, hits 0, 2 and 4
        // end up in slots 0, 1 and 2.
        if (kept != i) hits[kept] = hits[i];
        ++kept;
    }
    hits.resize(kept);
    if (hits.empty()) return false;
    // Only the winner matters: one pass instead of a sort.
    std::size_t best = 0;
    for (std::size_t i = 1; i < hits.size(); ++i)
        if (HitObjectComparer(hits[i], hits[best]) < 0) best = i;
    if (best != 0) std::swap(hits[0], hits[best]);
    return true;
}

engine::GameObject* SelectionControl::RayCastHitObject(const glm::vec2& castPos, glm::vec3& hitPoint,
                                                       const HitPredicate& hitPredicate) {
    hitPoint = glm::vec3(0.0f);
    engine::Ray ray;
    float length = 0;
    if (!ScreenRay(castPos, ray, length)) return nullptr;
    auto& physics = engine::PhysicsWorld::Current();
    std::vector<engine::RaycastHit> hits =
        physics.RaycastAll(ray, length, selectableLayerMask_, engine::QueryTriggerInteraction::Collide);
    // The wider sweep runs only when the thin ray finds nothing acceptable. An exact hit therefore
    // beats a near miss, even one whose layer has a better priority.
    if (!PickBest(hits, hitPredicate)) {
        hits = physics.SphereCastAll(ray, ControlSettings.OverlapSize, length, selectableLayerMask_,
                                     engine::QueryTriggerInteraction::Collide);
        // The floor is the last resort and reuses the same ray, length and predicate; that call
        // also sets `hitPoint`.
        if (!PickBest(hits, hitPredicate)) return RayCastHitFloor(ray, length, hitPoint, hitPredicate);
    }
    hitPoint = hits.front().point;
    return hits.front().gameObject();
}

bool SelectionControl::CastFloor(const engine::Ray& ray, float length, const HitPredicate& hitPredicate,
                                 engine::RaycastHit& hit) const {
    // Ground and obstacles are cast together so that the nearest of either comes back; a cast
    // against the ground alone would pass through obstacles.
    if (!engine::PhysicsWorld::Current().Raycast(ray, hit, length, groundLayerMask_ | obstacleLayerMask_,
                                                 engine::QueryTriggerInteraction::Collide))
        return false;
    engine::GameObject* go = hit.gameObject();
    // An obstacle in front shadows the ground behind it.
    if (!go || (GlobalVar::LayerMasks::MaskOf(go->layer()) & obstacleLayerMask_) != 0) return false;
    // The predicate runs last and so sees only hits that passed the obstacle test. `hit` may
    // already be filled when the result is false, so callers test the result first.
    return !hitPredicate || hitPredicate(hit);
}

engine::GameObject* SelectionControl::RayCastHitFloor(const engine::Ray& ray, float castDis, glm::vec3& hitPoint,
                                                      const HitPredicate& hitPredicate) {
    hitPoint = glm::vec3(0.0f);
    engine::RaycastHit hit;
    if (!CastFloor(ray, castDis, hitPredicate, hit)) return nullptr;
    hitPoint = hit.point;
    return hit.gameObject();
}

bool SelectionControl::RayCastHitFloor(const glm::vec2& castPos, glm::vec3& hitPoint, glm::vec3& normal,
                                       const HitPredicate& hitPredicate) {
    // Both outputs are reset before the first early return, so a failed cast leaves zeros and not
    // the caller's old values.
    hitPoint = glm::vec3(0.0f);
    normal = glm::vec3(0.0f);
    engine::Ray ray;
    float length = 0;
    if (!ScreenRay(castPos, ray, length)) return false;
    engine::RaycastHit hit;
    if (!CastFloor(ray, length, hitPredicate, hit)) return false;
    hitPoint = hit.point;
    normal = hit.normal;
    return true;
}

bool SelectionControl::RayCastHit(const glm::vec2& castPos, glm::vec3& hitPoint, glm::vec3& normal, int layerMask,
                                  const HitPredicate& hitPredicate) {
    hitPoint = glm::vec3(0.0f);
    normal = glm::vec3(0.0f);
    engine::Ray ray;
    float length = 0;
    if (!ScreenRay(castPos, ray, length)) return false;
    engine::RaycastHit hit;
    if (!engine::PhysicsWorld::Current().Raycast(ray, hit, length, layerMask, engine::QueryTriggerInteraction::Collide))
        return false;
    // Only the one hit the cast returned is offered to the predicate. A refusal ends the search,
    // unlike RayCastHitObject, which goes on to other candidates.
    if (hitPredicate && !hitPredicate(hit)) return false;
    hitPoint = hit.point;
    normal = hit.normal;
    return true;
}

// Finds where the line from the camera through the screen point meets the plane y = 0. It uses
// plain geometry without physics, so colliders and layers play no part.
glm::vec3 SelectionControl::HorizontalLinePosition(const engine::Camera& camera, const glm::vec2& screenPosition) {
    const engine::Transform& t = camera.transform();
    // The depth only places a second point on the line of sight; for a perspective camera another
    // positive depth would give the same direction.
    float depth = glm::length(t.localPosition());
    glm::vec3 origin = t.position();
    glm::vec3 w = camera.ScreenToWorldPoint(glm::vec3(screenPosition, depth));
    engine::Ray line(origin, w - origin);
    float enter = 0.0f;
    engine::PlaneRaycast(engine::Plane(glm::vec3(0, 1, 0), 0.0f), line, enter);
    // Uses the direction stored in the ray, because `enter` is measured along it. From height 10
    // with direction (0, -1, 1), `enter` is 10 and the point lies 10 units ahead on the plane.
    return origin + line.direction * enter;
}

glm::vec3 SelectionControl::CalculateHorizontalLinePosition(const glm::vec2& screenPosition) const {
    engine::Camera* cam = Camera();
    // Without a camera the result is the zero vector, which is also a valid point on the plane, so
    // callers cannot tell the two apart.
    return cam ? HorizontalLinePosition(*cam, screenPosition) : glm::vec3(0.0f);
}

glm::vec3 SelectionControl::WorldToScreenPoint(const glm::vec3& world) const {
    engine::Camera* cam = Camera();
    return cam ? cam->WorldToScreenPoint(world) : glm::vec3(0.0f);
}

}  // namespace plyfold
