#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "ui/GraphicSwitch.h"
#include "ui/TweenAnimation.h"

#include <vector>

namespace plyfold {

// Several tween components restarted together when on, and played backwards (or rewound) when
// off, on the tweening library's next update.
class TweenOnOffSwitchCombo : public GraphicSwitch {
public:
    std::vector<engine::Ref<TweenAnimation>> targets;
    engine::Sequence sequence;
    bool playBackwards = true;

    int NumOfOptions() override { return 2; }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    void SetDuration(float d);

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("targets", targets);
        v.Field("playBackwards", playBackwards);
    }
};

}  // namespace plyfold
