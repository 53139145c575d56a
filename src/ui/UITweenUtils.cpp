/*
 * Builds ready-made tweens and sequences for panels, buttons, icons, texts and scroll views, and
 * returns them so that the caller can hold or extend them. Small helpers animate a single value,
 * such as an alpha or one axis of a position, through a getter and a setter. These hold a checked
 * reference to the component, so a tween that outlives it does nothing. Single tweens mostly run
 * their completion callback through SafeOnComplete, while sequences call theirs directly.
 */
#include "ui/UITweenUtils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtensions.h"
#include "foundation/StringFormat.h"
#include "ui/TweenSettings.h"
#include "ui/ViewPanel.h"

#include <memory>

namespace plyfold {

namespace {

using engine::Tweens;

// A completion step that runs the callback safely; none for an absent callback.
template <class H>
H& SafeOnComplete(H& tween, UITweenUtils::Callback callback) {
    // The callback moves into the completion step, so the tween owns it and the caller need not
    // keep it alive.
    if (callback) tween.OnComplete([callback = std::move(callback)] { ActionExtensions::SafeInvoke(callback); });
    return tween;
}

engine::Tween GroupAlpha(engine::CanvasGroup& group, float end, double duration) {
    engine::Ref<engine::CanvasGroup> ref = &group;
    return Tweens::To<float>(
        &group, [ref] { return ref ? ref->alpha() : 0.0f; },
        [ref](const float& a) {
            if (ref) ref->set_alpha(a);
        },
        end, duration);
}

engine::Tween TextAlpha(engine::Text& text, float end, double duration) {
    engine::Ref<engine::Text> ref = &text;
    return Tweens::To<float>(
        &text, [ref] { return ref ? ref->color().a : 0.0f; },
        [ref](const float& a) {
            if (!ref) return;
            // Reads the colour again on every step and replaces just its alpha, so a tint set
            // during the fade is kept.
            engine::Color c = ref->color();
            c.a = a;
            ref->set_color(c);
        },
        end, duration);
}

}  // namespace

engine::Tween UITweenUtils::CreateViewPanelShowTween(ViewPanel& panel, PanelTweenType type) {
    switch (type) {
        case PanelTweenType::Scale:
            return Tweens::Scale(panel.transform(), 1.0f, TweenSettings::DefaultPanelScaleDuration)
                .From(0.0f)
                .SetEase(TweenSettings::DefaultPanelScaleEaseType);
        case PanelTweenType::Fade: {
            auto* group = panel.GetComponent<engine::CanvasGroup>();
            // A panel without a CanvasGroup gets one here and keeps it, so later fades find it.
            if (!group) group = panel.AddComponent<engine::CanvasGroup>();
            return GroupAlpha(*group, 1.0f, TweenSettings::DefaultFadeInOutDuration)
                .From(0.0f)
                .SetEase(TweenSettings::DefaultFadeInOutEaseType);
        }
        default:
            // An unhandled type gives an empty tween, so callers must be ready for one that
            // animates nothing.
            return {};
    }
}

engine::Tween UITweenUtils::CreateButtonDownTween(engine::Transform& transform, Callback callback) {
    auto t = Tweens::Scale(transform, 0.9f, 0.05).From(1.0f).SetUnscaledTime().SetAutoKill(true);
    return SafeOnComplete(t, std::move(callback));
}

engine::Tween UITweenUtils::CreateButtonUpTween(engine::Transform& transform, Callback callback) {
    // Starts at 0.9, where the button-down tween ends, so the two join without a jump once the
    // press has finished.
    auto t = Tweens::Scale(transform, 1.0f, 0.05).From(0.9f).SetUnscaledTime().SetAutoKill(true);
    return SafeOnComplete(t, std::move(callback));
}

namespace {

engine::Tween AnchorAxis(engine::RectTransform& rect, int axis, float value, float time) {
    engine::Ref<engine::RectTransform> ref = &rect;
    return Tweens::To<float>(
        &rect, [ref, axis] { return ref ? ref->anchoredPosition()[axis] : 0.0f; },
        [ref, axis](const float& v) {
            if (!ref) return;
            // Reads the whole position and writes back one changed axis, so an X and a Y move can
            // run on the same element together.
            glm::vec2 p = ref->anchoredPosition();
            p[axis] = v;
            ref->set_anchoredPosition(p);
        },
        value, time);
}

}  // namespace

engine::Tween UITweenUtils::MoveAnchorPosX(engine::RectTransform& rect, float value, float time, Callback callback) {
    auto t = AnchorAxis(rect, 0, value, time).SetUnscaledTime();
    return SafeOnComplete(t, std::move(callback));
}

engine::Tween UITweenUtils::MoveAnchorPosY(engine::RectTransform& rect, float value, float time, Callback callback) {
    auto t = AnchorAxis(rect, 1, value, time);
    return SafeOnComplete(t, std::move(callback));
}

engine::Tween UITweenUtils::LocalRotate(engine::Transform& transform, float angle, float time, Callback callback) {
    // FastBeyond360 keeps whole turns, so an angle of 720 spins twice instead of being reduced to
    // no turn.
    auto t = Tweens::LocalRotate(transform, glm::vec3(0, 0, angle), time, engine::RotateMode::FastBeyond360);
    return SafeOnComplete(t, std::move(callback));
}

engine::Sequence UITweenUtils::Switch(engine::Transform& toHide, engine::Transform& toShow, float hideTime,
                                      float showTime, Callback callback) {
    auto s = Tweens::CreateSequence();
    // The old element is flattened completely before the new one grows: with times 0.2 and 0.3 the
    // whole switch takes 0.5. The starting scale of toShow is not set here, so it must already be
    // flat on Y for the growth to be seen.
    s.Append(Tweens::Scale(toHide, engine::Axis::Y, 0.0f, hideTime));
    s.Append(Tweens::Scale(toShow, engine::Axis::Y, 1.0f, showTime));
    if (callback) s.OnComplete(std::move(callback));
    return s;
}

engine::Tween UITweenUtils::BounceOut(engine::Transform& transform, float time, Callback callback) {
    // InBack swells slightly above full size before shrinking. The object ends at scale 0 but
    // stays active.
    auto t = Tweens::Scale(transform, 0.0f, time).From(1.0f).SetEase(engine::Ease::InBack).SetAutoKill(true);
    return SafeOnComplete(t, std::move(callback));
}

engine::Tween UITweenUtils::BounceIn(engine::Transform& transform, float time, Callback callback) {
    // OutBack passes full size briefly and then settles on 1.
    auto t = Tweens::Scale(transform, 1.0f, time).From(0.0f).SetEase(engine::Ease::OutBack).SetAutoKill(true);
    return SafeOnComplete(t, std::move(callback));
}

engine::Sequence UITweenUtils::DelayedCall(float time, Callback callback) {
    auto s = Tweens::CreateSequence();
    s.AppendInterval(time);
    // Appended after the interval, so it runs once the delay is over. Without a callback the
    // sequence is a plain pause.
    if (callback) s.AppendCallback(std::move(callback));
    s.SetUnscaledTime().SetAutoKill(true);
    return s;
}

engine::Tween UITweenUtils::PlayNumTextChange(engine::Text& text, float from, float to, std::string format,
                                              float time) {
    // An empty format shows the bare number.
    if (format.empty()) format = "{0}";
    engine::Ref<engine::Text> ref = &text;
    // A malformed authored format writes the empty text rather than failing every frame.
    return PlayNumTextChange(from, to, time, [ref, format](float v) {
        if (ref) ref->set_text(StringFormat::SafeFormat(std::string_view(format), v));
    });
}

engine::Tween UITweenUtils::PlayNumTextChange(float from, float to, float time, std::function<void(float)> onValue) {
    // Getter, setter and update step share this value on the heap, because they run long after
    // this function has returned. A local variable would be gone by then.
    auto value = std::make_shared<float>(from);
    auto t = Tweens::To<float>([value] { return *value; }, [value](const float& v) { *value = v; }, to, time)
                 .SetUnscaledTime()
                 .SetAutoKill(true);
    t.OnUpdate([value, onValue] {
        if (onValue) onValue(*value);
    });
    return t;
}

engine::Tween UITweenUtils::PlayPunchIconTween(float value, engine::Transform& transform, float time) {
    // Stops a running tween and restores scale 1 first. A punch started in the middle of another
    // would take the distorted scale as its resting size and leave the icon at it.
    Tweens::Kill(engine::TweenTarget(transform), false);
    transform.set_localScale(glm::vec3(1));
    return Tweens::PunchScale(transform, glm::vec3(value), time, 10, 1).SetUnscaledTime().SetAutoKill(true);
}

engine::Sequence UITweenUtils::PlayBouncingIconTween(float value, engine::Transform& transform, int bounceTime,
                                                     float duration, Callback loopCallback) {
    Tweens::Kill(engine::TweenTarget(transform), false);
    engine::Transform* t = &transform;
    engine::Ref<engine::GameObject> owner = transform.gameObject();
    // The plain transform pointer is valid only while its game object lives, so the owner is
    // checked before each use.
    auto reset = [t, owner] {
        if (owner) t->set_localScale(glm::vec3(1));
    };
    auto s = Tweens::CreateSequence();
    // Ties the sequence to the transform, so that the Kill at the start of the next call finds and
    // stops it.
    s.SetTarget(engine::TweenTarget(transform));
    s.AppendCallback(reset);
    // Without bounces there is no step length to divide by.
    float half = bounceTime > 0 ? duration / static_cast<float>(bounceTime) * 0.5f : 0.0f;
    for (int i = 0; i < bounceTime; ++i) {
        s.AppendCallback([loopCallback] {
            if (loopCallback) loopCallback();
        });
        // Two yoyo loops go out to value and back. With 3 bounces in 1.2, each bounce takes 0.4
        // and half is 0.2. The loop callback comes before this step, so it runs as each bounce
        // begins.
        s.Append(Tweens::Scale(transform, value, half).SetLoops(2, engine::LoopType::Yoyo));
    }
    // Ends on exactly scale 1. With no bounces, the sequence consists of just the two resets.
    s.AppendCallback(reset);
    s.SetUnscaledTime().SetAutoKill(true);
    return s;
}

engine::Sequence UITweenUtils::PlayConsumeChangeValueTween(engine::CanvasGroup& group, int yFrom, int yTo,
                                                           float time) {
    auto s = Tweens::CreateSequence();
    s.Append(GroupAlpha(group, 1.0f, time * 0.4).From(0.0f));
    // Join starts the move together with the fade-in. For a time of 1, the group fades in from 0
    // to 0.4, moves from 0 to 1 and fades out from 0.6 to 1, so it is gone as the move ends.
    s.Join(Tweens::LocalMove(group.transform(), engine::Axis::Y, static_cast<float>(yTo), time)
               .From(static_cast<float>(yFrom)));
    s.Insert(time * 0.6, GroupAlpha(group, 0.0f, time * 0.4));
    s.SetUnscaledTime().SetAutoKill(true);
    return s;
}

engine::Sequence UITweenUtils::PlayFlipAnimation(engine::Transform& transform, float time, Callback halfway,
                                                 Callback end) {
    // Read once, when the sequence is built. A scale of 1 goes through 0 to -1, and the next flip
    // brings it back to 1. Called in the middle of a flip, say at 0.3, it would end at -0.3, so
    // let a running flip finish first.
    float x0 = transform.localScale().x;
    auto s = Tweens::CreateSequence();
    s.Append(Tweens::Scale(transform, engine::Axis::X, 0.0f, time * 0.5));
    // Runs at zero width, the moment when content can be swapped unseen.
    if (halfway) s.AppendCallback(std::move(halfway));
    s.Append(Tweens::Scale(transform, engine::Axis::X, -x0, time * 0.5));
    if (end) s.OnComplete(std::move(end));
    s.SetUnscaledTime().SetAutoKill(true);
    return s;
}

engine::Tween UITweenUtils::ScrollToItem(engine::ScrollView& scrollView, glm::vec2 position) {
    engine::Ref<engine::ScrollView> ref = &scrollView;
    return Tweens::To<glm::vec2>(
               &scrollView, [ref] { return ref ? ref->normalizedPosition() : glm::vec2(0); },
               [ref](const glm::vec2& p) {
                   if (ref) ref->set_normalizedPosition(p);
               },
               position, 0.2)
        .SetUnscaledTime()
        .SetAutoKill(true);
}

engine::Sequence UITweenUtils::DoFadeToNewText(engine::Text& text, std::string newText, float duration) {
    engine::Ref<engine::Text> ref = &text;
    auto s = Tweens::CreateSequence();
    s.Append(TextAlpha(text, 0.0f, duration * 0.5));
    // The text changes while its alpha is 0, so the swap is not visible. The second half fades to
    // full alpha even if the text was partly transparent before.
    s.AppendCallback([ref, newText = std::move(newText)] {
        if (ref) ref->set_text(newText);
    });
    s.Append(TextAlpha(text, 1.0f, duration * 0.5));
    s.SetAutoKill(true);
    return s;
}

}  // namespace plyfold
