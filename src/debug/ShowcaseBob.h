#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// Bobs its object up and down and turns it for ever ("plyfold.ShowcaseBob"): two looping
// tweens on its transform, killed with the object.
class ShowcaseBob final : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v.Field("height", height_);
        v.Field("period", period_);
    }

protected:
    void Start() override;

private:
    float height_ = 0.3f;
    float period_ = 2.0f;
};

}  // namespace plyfold
