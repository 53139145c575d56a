#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "ui/RectAnchorData.h"

namespace engine {
class RectTransform;
}

namespace plyfold {

// The joined property tweens that move a rectangle to a layout, shared by the animated anchor
// and size-reference switches. A property already at the layout's value (squared distance below
// 1e-5 squared) gets no tween.
class RectLayoutTween {
public:
    // Answers how many tweens were joined.
    static int JoinPropertyTweens(engine::Sequence& sequence, engine::RectTransform& rect,
                                   const RectAnchorData& layout, float duration, bool switchAnchor,
                                   engine::Ease ease);
    // Sets the anchored position exactly, then the anchors (when asked).
    static void Finish(engine::RectTransform& rect, const RectAnchorData& layout, bool switchAnchor);
};

}  // namespace plyfold
