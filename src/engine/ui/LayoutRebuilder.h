#pragma once

#include <vector>

namespace engine {

class RectTransform;

// Runs the layout of UI rectangles: groups place and size their children, fitters size their
// object. Changes mark a rectangle for layout; the pending ones run once before the canvases
// draw (children's sizes first, then the groups that place them), or at once with
// ForceRebuildLayoutImmediate.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out `rect` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    static void RebuildPending();
    static bool HasPending();
};

}  // namespace engine
