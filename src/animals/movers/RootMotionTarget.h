#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// In scenes without an animal behaviour: the clips' motion moves this object.
class RootMotionTarget : public engine::Component {
protected:
    void Start() override;
};

}  // namespace plyfold
