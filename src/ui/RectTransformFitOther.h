#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace plyfold {

// Keeps a rectangle on top of another after every frame: same size, pivot and world position.
class RectTransformFitOther : public engine::Component {
public:
    engine::Ref<engine::RectTransform> otherTransform;
    engine::Ref<engine::RectTransform> rectTransform;
    bool ready = false;

    // For code that sets the component up itself; without another rectangle the component
    // switches itself off.
    void Init(engine::RectTransform* target, engine::RectTransform* other);

    template <class V>
    void Fields(V& v) {
        v.Field("otherTransform", otherTransform);
        v.Field("rectTransform", rectTransform);
    }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Follow();
};

}  // namespace plyfold
