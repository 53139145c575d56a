#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace plyfold {

// The scale-and-rotate control beside the sticker handle: it reports a scale factor and a
// rotation in degrees and carries the confirm, cancel and mirror buttons. Layouts pick one of the
// two forms (slider or ring); the sticker control talks only to this base.
class AdjustUIControlBase : public engine::Component {
public:
    engine::rx::Subject<float> onScale;
    engine::rx::Subject<float> onRotate;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> flipButton;
    float scaleMin = 0.8f;
    float scaleMax = 1.2f;

    void Initialize(float min, float max) {
        scaleMin = min;
        scaleMax = max;
    }
    virtual void Reset() {}

    template <class V>
    void Fields(V& v) {
        v.Field("confirmButton", confirmButton);
        v.Field("cancelButton", cancelButton);
        v.Field("flipButton", flipButton);
        v.Field("scaleMin", scaleMin);
        v.Field("scaleMax", scaleMax);
    }

protected:
    void Teardown() override { disposables_.Dispose(); }
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
