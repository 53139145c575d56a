#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace plyfold {

// Tells a listener whenever its rectangle's dimensions change; a failing listener is logged.
class UIBehaviourEventListener : public engine::Component {
public:
    std::function<void()> onRectTransformDimensionsChanged;

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    engine::Ref<engine::RectTransform> rect_;
    uint64_t token_ = 0;
};

}  // namespace plyfold
