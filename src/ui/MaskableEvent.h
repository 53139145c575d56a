#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace plyfold {

// Logs every time a mask culls or shows the graphic on its object (a diagnostic for masks).
class MaskableEvent : public engine::Component {
public:
    engine::Ref<engine::Graphic> mMaskableGraphic;

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    uint64_t token_ = 0;
};

}  // namespace plyfold
