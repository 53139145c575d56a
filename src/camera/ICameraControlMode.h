#pragma once

namespace plyfold {

// The handler of one camera mode: the rig's mode setter tells the old mode's handler OnExit and
// the new one's OnEnter.
class ICameraControlMode {
public:
    virtual ~ICameraControlMode() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

}  // namespace plyfold
