#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "modes/AdjustUIControlBase.h"
#include "ui/DragUIControl.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <vector>

namespace engine {
class GameObject;
}

namespace plyfold {

class AdjustUIControlBase;
class DragUIControl;
class PlyfoldHitScreen;
class PlyfoldPaintDecal;

// The sticker handle over the close-up model: dragged to where the sticker goes, scaled, turned
// and mirrored through its scale-and-rotate control, previewed on the model every frame and
// painted for real on confirm.
class AnimalCustomizationStickerControl : public engine::Component {
public:
    engine::rx::Subject<bool> onFlip;
    engine::Ref<DragUIControl> dragUIControl;
    engine::Ref<AdjustUIControlBase> adjustUIControl;
    engine::Ref<PlyfoldHitScreen> hitScreen;
    std::vector<engine::Ref<PlyfoldPaintDecal>> stickers;
    glm::vec3 defaultPosition{-std::numeric_limits<float>::infinity()};
    float defaultSize = 0.0f;
    float defaultAngle = 0.0f;
    bool initialized = false;
    bool isMirror = false;

    // Each time the sticker tab opens: takes the tool object's hit screen and decal brushes and
    // re-reads the first decal's radius and angle.
    void Initialize(engine::GameObject* stickerTool, float scaleMin, float scaleMax);
    engine::rx::Observable<glm::vec2> onDrag() const;
    engine::rx::Observable<engine::rx::Unit> onConfirm() const { return confirms_.AsObservable(); }
    engine::rx::Observable<engine::rx::Unit> onCancel() const { return cancels_.AsObservable(); }
    void ResetSticker();
    bool IsMirror() const { return isMirror; }

    void OnScale(float s);
    void OnRotate(float r);
    void Mirror();
    void Confirm();
    void Cancel();

    // The decal angle for a rotation from the default: the remainder by 360 keeping the sign, so
    // 20 + 350 gives 10 and 20 - 200 gives -180.
    static float StickerAngle(float defaultAngle, float rotation);

    template <class V>
    void Fields(V& v) {
        v.Field("dragUIControl", dragUIControl);
        v.Field("adjustUIControl", adjustUIControl);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void LateUpdate() override;
    void Teardown() override;

private:
    // The handle's target point on the screen.
    bool StickerPoint(glm::vec2& point) const;

    engine::rx::Subject<engine::rx::Unit> confirms_;
    engine::rx::Subject<engine::rx::Unit> cancels_;
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
