#pragma once

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "world/config/BoxConfig.h"

#include <memory>

namespace engine {
class Material;
class SphereCollider;
}  // namespace engine

namespace plyfold {

class PlyfoldLandmark;

// The root of a map area: its sea, boundary, extent, the folded box model shown while the area
// opens and the landmark that places the area's islands. Locked: base and landmark hidden. Open:
// base and landmark shown, boundary faded out. Opening is one-way.
class PlyfoldBox : public engine::Component {
public:
    enum class BoxAnimType { Opening = 0, Drop = 1 };

    engine::SphereCollider* areaCollider = nullptr;
    engine::Ref<engine::GameObject> boxAnim;
    engine::Ref<engine::GameObject> boxBase;
    engine::Ref<engine::GameObject> boxBoundary;
    engine::Ref<engine::GameObject> sea;
    std::shared_ptr<engine::Material> seaMat;
    PlyfoldLandmark* landmark = nullptr;
    engine::Ref<engine::GameObject> animalCreatePoint;
    const BoxConfig* boxConfig = nullptr;
    bool locked = false;
    // The area's extent: the radius of the sphere made at creation when the template has none.
    float areaRadius = 30.0f;
    // A box made from its model alone: the model's nodes "box_anim", "boundary", "sea" and
    // "landmark" (whose descendants are the landmark's markers) become the box's parts.
    std::string model;

    void SetLocked(bool locked);
    engine::Task<void> PlayBoxAnim(BoxAnimType type, float delaySeconds);
    void FadeBoxBoundary(bool fadeIn, float duration);
    void FadeBox(bool fadeIn, float duration);
    void OnQualityLevelChanged(int level);

    // The sea's material for levels without a depth texture; made once and kept while the box
    // lives, so switching levels back and forth makes no new material each time.
    const std::shared_ptr<engine::Material>& unlitSeaMaterial() const { return unlitSeaMat_; }

    template <class V>
    void Fields(V& v) {
        v.Field("boxAnim", boxAnim);
        v.Field("boxBase", boxBase);
        v.Field("boxBoundary", boxBoundary);
        v.Field("animalCreatePoint", animalCreatePoint);
        v.Field("areaRadius", areaRadius);
        v.Field("model", model);
    }

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    // Shows or hides the object once the duration has passed (at once for 0).
    void FadeObject(const engine::Ref<engine::GameObject>& object, bool fadeIn, float duration);
    void BuildFromModel();
    // The object whose animator plays the box model's fold clips.
    engine::GameObject* FoldHost() const;

    engine::rx::Disposable qualitySubscription_;
    std::shared_ptr<engine::Material> unlitSeaMat_;
};

}  // namespace plyfold
