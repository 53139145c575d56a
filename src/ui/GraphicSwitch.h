#pragma once

#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"

namespace plyfold {

// Base of the switches that show one of several visual states by index. The full family adds
// the on/off, first/last and next/previous operations, the default index and the members that
// drive colours, sprites, texts, canvas groups and scene objects.
class GraphicSwitch : public engine::Component {
public:
    // Every index the switch takes.
    engine::rx::Subject<int> onSwitch;

    int CurrentIndex() const { return currentIdx_; }
    // The number of states; the base has none.
    virtual int NumOfOptions() { return 0; }
    // Nothing while the switch is disabled; otherwise takes `idx`, or 0 when idx is not below
    // the number of states, publishing each index it takes.
    virtual void Switch(int idx);

protected:
    void SetCurrentIndex(int idx);

private:
    int currentIdx_ = 0;
};

}  // namespace plyfold
