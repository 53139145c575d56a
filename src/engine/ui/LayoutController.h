#pragma once

namespace engine {

// A component that sets rectangles during layout: groups set their children's, fitters their own
// object's. Widths are set for the whole tree before any height.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Whether it places its children (groups do): marks of the children climb to it.
    virtual bool controlsChildren() const { return false; }
};

}  // namespace engine
