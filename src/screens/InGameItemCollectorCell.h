#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Ref.h"
#include "ui/UIElementCell.h"

#include <glm/vec3.hpp>

#include <memory>

namespace engine {
class RectTransform;
}

namespace plyfold {

class PlyfoldEntity;
class TweenAnimation;
struct InGameItemVisualData;

// A marker over an item waiting in the world (a heart bubble, a power-up pickup). It shows the
// record at its own index of its container and follows the record's entity on screen. A
// collected cell has left its container and lives on only for its collect animation.
class InGameItemCollectorCell : public UIElementCell {
public:
    // ---- authored ----
    engine::Ref<engine::RectTransform> anchorTransform;
    // Added to the entity's position.
    glm::vec3 offset{0.0f};
    engine::Ref<TweenAnimation> collectAnimation;

    // ---- state ----
    std::shared_ptr<InGameItemVisualData> itemVisualData;
    bool collected = false;

    void Initialize(UICellContainer* container, int index) override;
    virtual void UpdatePosition();
    // Plays the collect animation, then destroys the cell.
    virtual void PlayCollect();

    template <class V>
    void Fields(V& v) {
        UIElementCell::Fields(v);
        v.Field("anchorTransform", anchorTransform);
        v.Field("offsetX", offset.x);
        v.Field("offsetY", offset.y);
        v.Field("offsetZ", offset.z);
        v.Field("collectAnimation", collectAnimation);
    }

protected:
    // Binds the record's streams; the group is cleared at each initialisation.
    virtual void Bind(engine::rx::CompositeDisposable& disposable) { (void)disposable; }
    void SetItemVisualData(const std::shared_ptr<InGameItemVisualData>& data);
    PlyfoldEntity* TargetEntity() const;
    void OnEnabled() override;
    void OnDisabled() override;
    void Teardown() override;

    engine::rx::CompositeDisposable disposable_;

private:
    engine::Ref<PlyfoldEntity> attachedTo_;
};

}  // namespace plyfold
