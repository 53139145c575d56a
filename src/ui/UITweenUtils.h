#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollView;
class Text;
class Transform;
}  // namespace engine

namespace plyfold {

class ViewPanel;

// The canned tweens of the UI. Every preset answers the tween or sequence it built, already
// started. Callbacks marked safe run through ActionExtensions::SafeInvoke, so a failing callback
// is logged instead of breaking the tween's frame; an absent one is skipped.
class UITweenUtils {
public:
    enum class PanelTweenType { Scale = 0, Fade = 1, CustomizeTween = 2 };
    using Callback = std::function<void()>;

    // Scale: the page's transform from zero to one; Fade: the page's canvas group (added when the
    // page has none) from alpha 0 to 1; both with the defaults of TweenSettings. CustomizeTween
    // (and any other type): an empty handle, which a caller joining it must skip.
    static engine::Tween CreateViewPanelShowTween(ViewPanel& panel, PanelTweenType type);

    // Press feedback: scale 1 to 0.9 and back, 0.05 s on real time.
    static engine::Tween CreateButtonDownTween(engine::Transform& transform, Callback callback);
    static engine::Tween CreateButtonUpTween(engine::Transform& transform, Callback callback);
    // The anchored x position on real time; the y form runs on game time.
    static engine::Tween MoveAnchorPosX(engine::RectTransform& rect, float value, float time, Callback callback = {});
    static engine::Tween MoveAnchorPosY(engine::RectTransform& rect, float value, float time, Callback callback = {});
    // About the z axis, turning the whole way even past 360 degrees.
    static engine::Tween LocalRotate(engine::Transform& transform, float angle, float time, Callback callback = {});
    // toHide folds away on its y scale, then toShow unfolds.
    static engine::Sequence Switch(engine::Transform& toHide, engine::Transform& toShow, float hideTime,
                                   float showTime, Callback callback = {});
    static engine::Tween BounceOut(engine::Transform& transform, float time, Callback callback = {});
    static engine::Tween BounceIn(engine::Transform& transform, float time, Callback callback = {});
    // Calls back after `time` seconds of real time.
    static engine::Sequence DelayedCall(float time, Callback callback);
    // Counts a label from `from` to `to`, writing the format ("{0}" when empty) of the value on
    // every update while the label exists.
    static engine::Tween PlayNumTextChange(engine::Text& text, float from, float to, std::string format, float time);
    static engine::Tween PlayNumTextChange(float from, float to, float time, std::function<void(float)> onValue);
    // Stops the icon's running tweens, resets its scale and punches it.
    static engine::Tween PlayPunchIconTween(float value, engine::Transform& transform, float time);
    // `bounceTime` bounces to `value` and back within about `duration`, calling `loopCallback`
    // before each; the scale ends at exactly one.
    static engine::Sequence PlayBouncingIconTween(float value, engine::Transform& transform, int bounceTime,
                                                  float duration, Callback loopCallback);
    // A floating "+n": fades in, rises from yFrom to yTo, fades out over the last 40 %.
    static engine::Sequence PlayConsumeChangeValueTween(engine::CanvasGroup& group, int yFrom, int yTo, float time);
    // Flips the x scale to its mirror through zero, calling `halfway` at the edge.
    static engine::Sequence PlayFlipAnimation(engine::Transform& transform, float time, Callback halfway = {},
                                              Callback end = {});
    static engine::Tween ScrollToItem(engine::ScrollView& scrollView, glm::vec2 position);
    // Fades the label out, swaps its text, fades it back in.
    static engine::Sequence DoFadeToNewText(engine::Text& text, std::string newText, float duration);
};

}  // namespace plyfold
