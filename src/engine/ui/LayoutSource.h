#pragma once

namespace engine {

// A component that tells layout how big its object wants to be: minimum, preferred and flexible
// sizes per axis (negative: no opinion). Several sources on one object are ranked by
// layoutPriority; the highest with an opinion wins. The layout asks for the horizontal values
// first, then, after widths are set, the vertical ones (a wrapped text's height needs its width).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
