/*
 * Turns one TweenSetting into one tween on a game object. BuildTween chooses by the setting's
 * type, looks up the component that type works on, and returns an empty handle when there is
 * nothing to act on. Values without a ready-made library tween go through Property or a
 * hand-written getter and setter, which test a Ref before touching the component. The from and
 * relative flags are applied once at the end, so a case that must stay absolute clears the
 * relative flag first.
 */
#include "ui/TweenUtils.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>

namespace plyfold {

namespace {

using engine::Tweens;

// The anchored position of a rectangle as a 3-vector (its local z kept).
engine::Tween AnchoredTween(engine::RectTransform& rect, const glm::vec3& end, double duration) {
    engine::Ref<engine::RectTransform> ref = &rect;
    return Tweens::To<glm::vec3>(
        &rect,
        [ref] {
            if (!ref) return glm::vec3(0);
            glm::vec2 p = ref->anchoredPosition();
            return glm::vec3(p.x, p.y, ref->transform().localPosition().z);
        },
        [ref](const glm::vec3& v) {
            if (!ref) return;
            ref->set_anchoredPosition({v.x, v.y});
            // Read back after the anchored position is set, so that writing z keeps the x and y
            // this step has just produced.
            glm::vec3 lp = ref->transform().localPosition();
            // Skipped while z is unchanged, so a flat move makes no second write.
            if (lp.z != v.z) ref->transform().set_localPosition({lp.x, lp.y, v.z});
        },
        end, duration);
}

// Packs a rectangle into four numbers that can be interpolated; AsRect undoes it, with z as the
// width and w as the height.
glm::vec4 AsVector(const engine::Rect& r) { return {r.x, r.y, r.width, r.height}; }
engine::Rect AsRect(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

// The camera's viewport from pixels of what it draws into (the screen or its target texture),
// the inverse of its pixel rectangle.
void SetPixelRect(engine::Camera& camera, const engine::Rect& pixels) {
    const auto& target = camera.targetTexture();
    const float w = static_cast<float>(target ? target->width() : engine::Screen::width());
    const float h = static_cast<float>(target ? target->height() : engine::Screen::height());
    // Prevents a division by zero; the camera keeps its present viewport.
    if (w <= 0.0f || h <= 0.0f) return;
    // On a 1920 x 1080 screen, pixels (960, 0, 960, 1080) become the viewport (0.5, 0, 0.5, 1).
    camera.set_rect({pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h});
}

// Tweens one value of a component. The getters and setters passed in hold raw pointers to the
// owner, so they are called just while the Ref to it is set; after that the getter yields a
// default T and the setter is skipped. `owner` must therefore be the component those pointers
// refer to.
template <class T, class Get, class Set>
engine::Tween Property(engine::Component& owner, Get get, Set set, const T& end, double duration) {
    engine::Ref<engine::Component> ref = &owner;
    return Tweens::To<T>(
        &owner, [ref, get] { return ref ? get() : T{}; },
        [ref, set](const T& v) {
            if (ref) set(v);
        },
        end, duration);
}

}  // namespace

// `s` is not const for a reason: the Color and Fade cases clear isRelative in the caller's own
// setting, and the change remains there for later builds. Callers must expect an empty handle,
// which comes back for None, an unknown type or a missing component.
engine::Tween TweenUtils::BuildTween(engine::GameObject& target, TweenSetting& s) {
    using T = AnimationType;
    engine::Transform& tr = target.transform();
    // Null on an object without a RectTransform. Move and the position punch and shake then fall
    // back to the plain transform, while the UI types build nothing.
    auto* rect = target.GetComponent<engine::RectTransform>();
    const double d = s.duration;
    engine::Tween tween;
    switch (s.type) {
        case T::None:
            return {};
        case T::Move:
            tween = rect ? AnchoredTween(*rect, s.endValueV3, d) : Tweens::Move(tr, s.endValueV3, d, s.optionalBool0);
            // Tweens::Move takes the snapping flag as an argument; AnchoredTween has no such
            // parameter, so it is set here.
            if (rect) tween.SetSnapping(s.optionalBool0);
            break;
        case T::LocalMove:
            // Makes no exception for rectangles, unlike Move, and works on the local position.
            tween = Tweens::LocalMove(tr, s.endValueV3, d, s.optionalBool0);
            break;
        case T::Rotate:
            tween = Tweens::Rotate(tr, s.endValueV3, d, s.optionalRotationMode);
            break;
        case T::LocalRotate:
            tween = Tweens::LocalRotate(tr, s.endValueV3, d, s.optionalRotationMode);
            break;
        case T::Scale:
            // Takes the float end value, one factor for all axes, whereas the punch and shake of
            // the scale take the vector.
            tween = Tweens::Scale(tr, s.endValueFloat, d);
            break;
        case T::Color: {
            // The end color is absolute: added to the start, a channel at 0.8 with an end of 0.5
            // would run to 1.3. The flag is cleared even if no Graphic is found.
            s.isRelative = false;
            auto* g = target.GetComponent<engine::Graphic>();
            if (!g) return {};
            tween = Property<engine::Color>(
                *g, [g] { return g->color(); }, [g](const engine::Color& c) { g->set_color(c); }, s.endValueColor, d);
            break;
        }
        case T::Fade: {
            s.isRelative = false;
            // A Graphic takes precedence: with both components present, the CanvasGroup's alpha is
            // left as it is.
            if (auto* g = target.GetComponent<engine::Graphic>()) {
                tween = Property<float>(
                    *g, [g] { return g->color().a; },
                    [g](const float& a) {
                        // The color is read afresh on each step, so red, green and blue changed by
                        // something else meanwhile are kept.
                        engine::Color c = g->color();
                        c.a = a;
                        g->set_color(c);
                    },
                    s.endValueFloat, d);
            } else if (auto* cg = target.GetComponent<engine::CanvasGroup>()) {
                tween = Property<float>(
                    *cg, [cg] { return cg->alpha(); }, [cg](const float& a) { cg->set_alpha(a); }, s.endValueFloat,
                    d);
            } else {
                return {};
            }
            break;
        }
        case T::Text: {
            // Typed out: the label shows a growing prefix of the end text.
            auto* text = target.GetComponent<engine::Text>();
            if (!text) return {};
            // The label has no character count to read back, so getter and setter share this one.
            auto shown = std::make_shared<float>(0.0f);
            std::string full = s.endValueString;
            engine::Ref<engine::Text> ref = text;
            tween = Tweens::To<float>(
                text, [shown] { return *shown; },
                [shown, ref, full](const float& n) {
                    *shown = n;
                    // A count of 2.7 is floored to 2, so "Hello" shows as "He". An ease that
                    // overshoots can leave the range at either end: max stops a negative number
                    // from being cast to size_t, and substr cuts a count beyond the end by itself.
                    if (ref) ref->set_text(full.substr(0, static_cast<size_t>(std::max(0.0f, std::floor(n)))));
                },
                static_cast<float>(full.size()), d);
            break;
        }
        case T::PunchPosition:
            if (rect) {
                engine::Ref<engine::RectTransform> ref = rect;
                // The general Punch is used because PunchPosition works on the transform, not on
                // the anchored position. That has two axes, so z is zero in both the start and the
                // punch.
                tween = Tweens::Punch(
                    [ref] { return ref ? glm::vec3(ref->anchoredPosition(), 0) : glm::vec3(0); },
                    [ref](const glm::vec3& v) {
                        if (ref) ref->set_anchoredPosition({v.x, v.y});
                    },
                    glm::vec3(s.endValueV3.x, s.endValueV3.y, 0), d, s.optionalInt0, s.optionalFloat0);
                // The general form is given no object, so the target is set here; otherwise
                // killing the rectangle's tweens would miss this one.
                tween.SetTarget(rect).SetSnapping(s.optionalBool0);
            } else {
                tween = Tweens::PunchPosition(tr, s.endValueV3, d, s.optionalInt0, s.optionalFloat0, s.optionalBool0);
            }
            break;
        case T::PunchRotation:
            // Rotation and scale go through the transform for rectangles too, so they need no
            // second branch.
            tween = Tweens::PunchRotation(tr, s.endValueV3, d, s.optionalInt0, s.optionalFloat0);
            break;
        case T::PunchScale:
            tween = Tweens::PunchScale(tr, s.endValueV3, d, s.optionalInt0, s.optionalFloat0);
            break;
        case T::ShakePosition:
            // Same split as for PunchPosition: optionalBool0 is again the snapping flag, and
            // optionalBool1 goes to the shake itself.
            if (rect) {
                engine::Ref<engine::RectTransform> ref = rect;
                tween = Tweens::Shake(
                    [ref] { return ref ? glm::vec3(ref->anchoredPosition(), 0) : glm::vec3(0); },
                    [ref](const glm::vec3& v) {
                        if (ref) ref->set_anchoredPosition({v.x, v.y});
                    },
                    glm::vec3(s.endValueV3.x, s.endValueV3.y, 0), d, s.optionalInt0, s.optionalFloat0,
                    s.optionalBool1);
                tween.SetTarget(rect).SetSnapping(s.optionalBool0);
            } else {
                tween = Tweens::ShakePosition(tr, s.endValueV3, d, s.optionalInt0, s.optionalFloat0, s.optionalBool0,
                                              s.optionalBool1);
            }
            break;
        case T::ShakeRotation:
            tween = Tweens::ShakeRotation(tr, s.endValueV3, d, s.optionalInt0, s.optionalFloat0, s.optionalBool1);
            break;
        case T::ShakeScale:
            tween = Tweens::ShakeScale(tr, s.endValueV3, d, s.optionalInt0, s.optionalFloat0, s.optionalBool1);
            break;
        case T::CameraAspect:
        case T::CameraFieldOfView:
        case T::CameraOrthoSize: {
            auto* cam = target.GetComponent<engine::Camera>();
            if (!cam) return {};
            // The three types share the lookup and the float end value, and differ in the camera
            // property they read and write.
            if (s.type == T::CameraAspect)
                tween = Property<float>(
                    *cam, [cam] { return cam->aspect(); }, [cam](const float& v) { cam->set_aspect(v); },
                    s.endValueFloat, d);
            else if (s.type == T::CameraFieldOfView)
                tween = Property<float>(
                    *cam, [cam] { return cam->fieldOfView(); }, [cam](const float& v) { cam->set_fieldOfView(v); },
                    s.endValueFloat, d);
            else
                tween = Property<float>(
                    *cam, [cam] { return cam->orthographicSize(); },
                    [cam](const float& v) { cam->set_orthographicSize(v); }, s.endValueFloat, d);
            break;
        }
        case T::CameraBackgroundColor: {
            auto* cam = target.GetComponent<engine::Camera>();
            if (!cam) return {};
            // Leaves isRelative alone, unlike Color above, so a relative end color is added to the
            // current one.
            tween = Property<engine::Color>(
                *cam, [cam] { return cam->backgroundColor(); },
                [cam](const engine::Color& c) { cam->set_backgroundColor(c); }, s.endValueColor, d);
            break;
        }
        case T::CameraPixelRect:
        case T::CameraRect: {
            auto* cam = target.GetComponent<engine::Camera>();
            if (!cam) return {};
            // A rectangle tweens as (x, y, width, height).
            const glm::vec4 end(s.endValueRect.x, s.endValueRect.y, s.endValueRect.width, s.endValueRect.height);
            // CameraRect works on the viewport fractions directly. The pixel form writes through
            // SetPixelRect, which divides by the target's size on each step and so follows a
            // resize during the tween.
            if (s.type == T::CameraRect)
                tween = Property<glm::vec4>(
                    *cam, [cam] { return AsVector(cam->rect()); },
                    [cam](const glm::vec4& v) { cam->set_rect(AsRect(v)); }, end, d);
            else
                tween = Property<glm::vec4>(
                    *cam, [cam] { return AsVector(cam->pixelRect()); },
                    [cam](const glm::vec4& v) { SetPixelRect(*cam, AsRect(v)); }, end, d);
            break;
        }
        case T::UIWidthHeight:
            if (!rect) return {};
            tween = Property<glm::vec2>(
                *rect, [rect] { return rect->sizeDelta(); }, [rect](const glm::vec2& v) { rect->set_sizeDelta(v); },
                s.endValueV2, d);
            break;
        case T::UIAnchorPosition:
            if (!rect) return {};
            // Uses the two-component end value, while Move on a rectangle drives the same position
            // from the 3-vector.
            tween = Property<glm::vec2>(
                *rect, [rect] { return rect->anchoredPosition(); },
                [rect](const glm::vec2& v) { rect->set_anchoredPosition(v); }, s.endValueV2, d);
            break;
        case T::Jump:
            // The float goes before the int here and both before the duration, the reverse of the
            // punch and shake calls.
            tween = Tweens::Jump(tr, s.endValueV3, s.optionalFloat0, s.optionalInt0, d, s.optionalBool0);
            break;
        case T::LocalJump:
            tween = Tweens::LocalJump(tr, s.endValueV3, s.optionalFloat0, s.optionalInt0, d, s.optionalBool0);
            break;
        default:
            return {};
    }
    if (!tween) return tween;
    // The two calls exclude each other, since From takes the relative flag itself. With x at 100
    // and an end value of 20, a plain tween runs from 100 to 20, a relative one from 100 to 120, a
    // from tween from 20 to 100, and a relative from tween from 120 to 100.
    if (s.isFrom)
        tween.From(s.isRelative);
    else if (s.isRelative)
        tween.SetRelative();
    return tween;
}

}  // namespace plyfold
