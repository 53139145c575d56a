#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace plyfold {

class GraphicSwitch;
class SelectableCellContainer;

// Drives a switch from a selectable cell container: every cell the container selects switches
// the switch to that cell's index, so a page's tabs or options show their own state without
// code of the page.
class SelectToSwitch : public engine::Component {
public:
    engine::Ref<SelectableCellContainer> selectableCellContainer;
    engine::Ref<GraphicSwitch> graphicSwitch;

    template <class V>
    void Fields(V& v) {
        v.Field("selectableCellContainer", selectableCellContainer);
        v.Field("graphicSwitch", graphicSwitch);
    }

protected:
    // Subscribes once, before the first frame; the subscription lives as long as the component.
    void Start() override;
    void Teardown() override;

private:
    engine::rx::CompositeDisposable subscription_;
};

}  // namespace plyfold
