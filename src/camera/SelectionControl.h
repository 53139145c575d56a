#pragma once

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "foundation/DictionaryIntInt.h"
#include "foundation/Singleton.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace engine {
class Camera;
class TapGesture;
}  // namespace engine

namespace plyfold {

// Turns taps on the world into selections: a tap is cast into the scene against the selectable
// layers, the authored layer priority (then distance) picks among several hits, a thin miss is
// forgiven by a sphere sweep, and a tap on nothing selectable falls through to the ground, which
// obstacles shadow. Also the casts that placement, panning and the world-anchored markers share.
class SelectionControl : public Singleton<SelectionControl> {
public:
    struct SelectionControlSettings {
        // Radius of the sweep that catches taps just beside a thin object, in world units.
        float OverlapSize = 0.6f;
        // Layer index to priority; a lower value wins. A layer missing here comes last.
        DictionaryIntInt selectLayerOrderIndexedMap;

        template <class V>
        void Fields(V& v) {
            v.Field("OverlapSize", OverlapSize);
            v.Field("selectLayerOrderIndexedMap", selectLayerOrderIndexedMap);
        }
    };

    using HitPredicate = std::function<bool(const engine::RaycastHit&)>;

    engine::rx::Subject<engine::GameObject*> onGroundTapped;
    engine::rx::Subject<engine::GameObject*> onSelectableTapped;
    SelectionControlSettings ControlSettings;
    bool EnableSelection = true;

    int groundLayerMask() const { return groundLayerMask_; }
    int selectableLayerMask() const { return selectableLayerMask_; }
    // Decoration mode narrows what a tap may select while it runs.
    void set_selectableLayerMask(int mask) { selectableLayerMask_ = mask; }
    const DictionaryIntInt& selectLayerOrderIndexedMap() const { return ControlSettings.selectLayerOrderIndexedMap; }

    // The rig's camera.
    engine::Camera* Camera() const;

    // The object under a screen point: selectable hits first (by priority, then distance), then a
    // sphere sweep, then the floor. Off-screen or not-a-number points give none.
    engine::GameObject* RayCastHitObject(const glm::vec2& castPos, glm::vec3& hitPoint,
                                         const HitPredicate& hitPredicate = {});
    bool RayCastHitFloor(const glm::vec2& castPos, glm::vec3& hitPoint, glm::vec3& normal,
                         const HitPredicate& hitPredicate = {});
    engine::GameObject* RayCastHitFloor(const engine::Ray& ray, float castDis, glm::vec3& hitPoint,
                                        const HitPredicate& hitPredicate = {});
    bool RayCastHit(const glm::vec2& castPos, glm::vec3& hitPoint, glm::vec3& normal, int layerMask,
                    const HitPredicate& hitPredicate = {});
    glm::vec3 CalculateHorizontalLinePosition(const glm::vec2& screenPosition) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    static void SelectSceneObject(engine::GameObject* sceneObject);
    bool IsSelectable(const engine::RaycastHit& hit) const;
    int HitObjectComparer(const engine::RaycastHit& a, const engine::RaycastHit& b) const;

    // The ground projection through a given camera: the line from the camera through the screen
    // point meets the plane y = 0 at the plane test's signed distance, also when the plane lies
    // behind the camera (negative) or the line runs parallel to it (0).
    static glm::vec3 HorizontalLinePosition(const engine::Camera& camera, const glm::vec2& screenPosition);

    void OnTapped(const glm::vec2& screenPosition);
    void OnLongPressed() {}

    void SingletonInitialize() override;

    template <class V>
    void Fields(V& v) {
        v.Field("ControlSettings", ControlSettings);
    }

protected:
    void Teardown() override;

private:
    bool ScreenRay(const glm::vec2& castPos, engine::Ray& ray, float& length) const;
    // The ground cast both floor forms share: ground or obstacle layers, an obstacle hit is no ground.
    bool CastFloor(const engine::Ray& ray, float length, const HitPredicate& hitPredicate, engine::RaycastHit& hit) const;
    // Drops what the predicate or IsSelectable rejects and puts the winner first.
    bool PickBest(std::vector<engine::RaycastHit>& hits, const HitPredicate& hitPredicate) const;
    int PriorityOf(const engine::RaycastHit& hit) const;

    int groundLayerMask_ = 0;
    int selectableLayerMask_ = 0;
    int obstacleLayerMask_ = 0;
    std::vector<engine::rx::Disposable> subscriptions_;
};

}  // namespace plyfold
