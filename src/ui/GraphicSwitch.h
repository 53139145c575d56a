#pragma once

#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"

namespace plyfold {

// Base of the switches that show one of several visual states by index. The index rules are
// shared by every member: an index at or above the number of states shows state 0, a negative
// index shows no state, and a disabled switch ignores the call. Members override the number of
// states and Switch(int) to drive one kind of target; every per-state value is authored on the
// member, switching only reads it.
class GraphicSwitch : public engine::Component {
public:
    // Every index the switch takes, before the member applies the state.
    engine::rx::Subject<int> onSwitch;
    // Inverts the on/off mapping of Switch(bool); some members also invert their on/off sense.
    bool invarse = false;
    // Applied when the component is created; -1 for none.
    int defaultIndex = -1;

    // Whether authoring tools offer per-index switch buttons; nothing at run time reads it.
    virtual bool ShowSwitchControl() const { return true; }
    // The number of states; the base has none.
    virtual int NumOfOptions() { return 0; }
    // On: state 1, off: state 0 (the other way round with `invarse`).
    virtual void Switch(bool on);
    // Nothing while the switch is disabled; otherwise takes `idx`, then 0 when idx is not below
    // the number of states, publishing each index it takes.
    virtual void Switch(int idx);
    // Run on every enable and disable.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

    int CurrentIndex() const { return currentIdx_; }
    void On() { Switch(true); }
    void Off() { Switch(false); }
    void First() { Switch(0); }
    void Last() { Switch(NumOfOptions() - 1); }
    // Steps round: the last state's next is the first, the first's previous the last. Nothing
    // without states.
    void Next();
    void Previous();

    template <class V>
    void Fields(V& v) {
        v.Field("invarse", invarse);
        v.Field("defaultIndex", defaultIndex);
    }

protected:
    // Stores the index and publishes it, also when unchanged.
    void SetCurrentIndex(int idx);
    // The member's own creation step (own targets, default tables); runs before the default index.
    virtual void OnSwitchCreated() {}

    void OnCreated() override;
    void OnEnabled() override { OnActivate(); }
    void OnDisabled() override { OnDeactivate(); }

    int currentIdx_ = 0;
};

}  // namespace plyfold
