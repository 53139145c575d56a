#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "ui/GraphicSwitch.h"
#include "ui/TweenAnimation.h"

#include <vector>

namespace plyfold {

// One tween component per state: switching plays the previous state's tween backwards, waits
// for it, then plays the new state's forwards.
class TweenSwitch : public GraphicSwitch {
public:
    std::vector<engine::Ref<TweenAnimation>> tweenAnimations;
    engine::Sequence sequence;
    // Set to play the prepared sequence on the next frame.
    bool play = false;

    int NumOfOptions() override { return static_cast<int>(tweenAnimations.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("tweenAnimations", tweenAnimations);
    }

protected:
    void Update() override;

private:
    TweenAnimation* At(int idx) const;
};

}  // namespace plyfold
