#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace plyfold {

// Press feedback: the pressed element grows to downSizeValue (10 % larger by default) and
// returns to 1 on release. With an image layer, the picture and the content scale and not the
// object that receives the pointer. Active only for an interactable control (decided once, on
// its first frame).
class UIButtonTweener : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
public:
    static constexpr const char* kLayerName = "ButtonTweenLayer";

    float downSizeValue = 1.1f;
    // The own transform when unset.
    engine::Transform* target = nullptr;
    bool createImageLayer = false;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void CreateTweenLayer();
    void RemoveTweenLayer();
    // Gets or adds an image on `destination` that ignores raycasts and copies the source's look.
    static engine::Image* CloneImage(engine::GameObject& destination, const engine::Image& source);

    template <class V>
    void Fields(V& v) {
        v.Field("downSizeValue", downSizeValue);
        v.Field("createImageLayer", createImageLayer);
    }

protected:
    void OnCreated() override;
    void Start() override;
};

}  // namespace plyfold
