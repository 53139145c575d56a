/*
 * Builds the tweens callers ask for and hands them to the running engine's TweenManager, which
 * advances them from a later frame on. The general calls take a getter and a setter and set no
 * guard. The calls for transforms, materials and images make those accessors themselves and tie
 * the tween to its owner, so that it is dropped once the owner is gone. Transform punches and
 * shakes go through Offset, and the killing and finding calls pass straight to the manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Passes a copy of the pointer to the manager, so the manager and the returned handle refer to the
// same core. Needs a running engine, since Current() throws without one.
Tween Register(std::shared_ptr<detail::TweenCore> core) {
    TweenManager::Current().Add(core);
    return Tween(std::move(core));
}

// The tween's accessors reach into `owner`: it guards them and is the tween's first target.
Tween Guard(Tween tween, const TweenTarget& owner) {
    // These are set after the tween is registered, which is early enough: the manager does not
    // tick a tween in the frame that created it.
    tween.core()->guard = owner;
    tween.core()->target = owner;
    return tween;
}

// T has to be named at the call, because it cannot be deduced from a lambda passed as a
// std::function.
template <class T>
Tween Guarded(const TweenTarget& owner, std::function<T()> getter, std::function<void(const T&)> setter,
              const T& end, double duration) {
    return Guard(Tweens::To<T>(std::move(getter), std::move(setter), end, duration), owner);
}

// Getters and setters of transform properties. They hold the transform by address: the tween's
// target is its scene object, and a tween never calls them once that is destroyed.
struct TransformAccess {
    Transform* t;
    std::function<glm::vec3()> Position() const {
        // The init capture copies the pointer instead of capturing this. The accessors therefore
        // outlive the TransformAccess, which is a local in the functions that use it.
        return [t = t] { return t->position(); };
    }
    std::function<void(const glm::vec3&)> SetPosition() const {
        return [t = t](const glm::vec3& v) { t->set_position(v); };
    }
    std::function<glm::vec3()> LocalPosition() const {
        return [t = t] { return t->localPosition(); };
    }
    std::function<void(const glm::vec3&)> SetLocalPosition() const {
        return [t = t](const glm::vec3& v) { t->set_localPosition(v); };
    }
    std::function<glm::vec3()> LocalScale() const {
        return [t = t] { return t->localScale(); };
    }
    std::function<void(const glm::vec3&)> SetLocalScale() const {
        return [t = t](const glm::vec3& v) { t->set_localScale(v); };
    }
    std::function<glm::quat()> Rotation(bool local) const {
        if (local) return [t = t] { return t->localRotation(); };
        return [t = t] { return t->rotation(); };
    }
    std::function<void(const glm::quat&)> SetRotation(bool local) const {
        if (local) return [t = t](const glm::quat& q) { t->set_localRotation(q); };
        return [t = t](const glm::quat& q) { t->set_rotation(q); };
    }
};

// Picks what is blended. As quaternions, 0 to 720 degrees has equal ends and would not turn at
// all; as Euler angles it passes 360 halfway and turns twice.
Tween RotateTo(Transform& transform, const glm::vec3& euler, double duration, RotateMode mode, bool local) {
    TransformAccess a{&transform};
    if (mode == RotateMode::FastBeyond360) {
        // Through every degree: the Euler angles themselves are blended.
        Transform* t = &transform;
        // The start angles are converted from the current orientation, so they are whatever
        // equivalent angles EulerFromQuaternion yields, not the ones last assigned.
        auto getter =
            local ? std::function<glm::vec3()>([t] { return EulerFromQuaternion(t->localRotation()); })
                  : std::function<glm::vec3()>([t] { return EulerFromQuaternion(t->rotation()); });
        auto setter = local ? std::function<void(const glm::vec3&)>(
                                  [t](const glm::vec3& e) { t->set_localRotation(QuaternionFromEuler(e)); })
                            : std::function<void(const glm::vec3&)>(
                                  [t](const glm::vec3& e) { t->set_rotation(QuaternionFromEuler(e)); });
        return Guarded<glm::vec3>(&transform, std::move(getter), std::move(setter), euler, duration);
    }
    // The end becomes an orientation here, so whole turns in the angles are lost: 370 degrees ends
    // where 10 does, by the short way.
    return Guarded<glm::quat>(&transform, a.Rotation(local), a.SetRotation(local), QuaternionFromEuler(euler),
                              duration);
}

// Shared by the punches and shakes of a transform, which all act on local values. Rotation needs a
// quaternion tween while scale and position use vectors, so the core is built here and not through
// the general Punch and Shake.
Tween Offset(Transform& transform, detail::OffsetShape shape, double duration, int kind) {
    TransformAccess a{&transform};
    std::shared_ptr<detail::TweenCore> core;
    // The literals 1 and 2 must agree with kOffsetRotation and kOffsetScale, declared below; any
    // other kind is treated as position.
    if (kind == 1)
        core = std::make_shared<detail::OffsetTween<glm::quat>>(a.Rotation(true), a.SetRotation(true),
                                                                std::move(shape), duration);
    else if (kind == 2)
        core = std::make_shared<detail::OffsetTween<glm::vec3>>(a.LocalScale(), a.SetLocalScale(),
                                                                std::move(shape), duration);
    else
        core = std::make_shared<detail::OffsetTween<glm::vec3>>(a.LocalPosition(), a.SetLocalPosition(),
                                                                std::move(shape), duration);
    // The core is still at hand here, so the owner is set before registration and Guard is not
    // needed.
    core->target = core->guard = TweenTarget(&transform);
    return Register(std::move(core));
}
constexpr int kOffsetPosition = 0;
constexpr int kOffsetRotation = 1;
constexpr int kOffsetScale = 2;

}  // namespace

// type_identity_t keeps the getter and setter out of deduction, so T comes from the end value
// alone and lambdas convert freely: an end of 1.0f makes a float tween. With no guard set here,
// whatever the functions capture must stay valid for as long as the tween may call them.
template <TweenableValue T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(const T&)>> setter, const T& end, double duration) {
    return Register(
        std::make_shared<detail::PropertyTween<T>>(std::move(getter), std::move(setter), end, duration));
}

// The template body is in this source file, so other sources link only against the kinds
// instantiated here. A further kind needs its own line.
template Tween Tweens::To<float>(std::function<float()>, std::function<void(const float&)>, const float&,
                                 double);
template Tween Tweens::To<glm::vec2>(std::function<glm::vec2()>, std::function<void(const glm::vec2&)>,
                                     const glm::vec2&, double);
template Tween Tweens::To<glm::vec3>(std::function<glm::vec3()>, std::function<void(const glm::vec3&)>,
                                     const glm::vec3&, double);
template Tween Tweens::To<glm::vec4>(std::function<glm::vec4()>, std::function<void(const glm::vec4&)>,
                                     const glm::vec4&, double);
template Tween Tweens::To<engine::Color>(std::function<engine::Color()>,
                                         std::function<void(const engine::Color&)>, const engine::Color&,
                                         double);
template Tween Tweens::To<glm::quat>(std::function<glm::quat()>, std::function<void(const glm::quat&)>,
                                     const glm::quat&, double);

// The duration goes to both the shape and the tween, so the two must stay equal if either is
// changed. As with To, the caller answers for the lifetime of what the accessors use.
Tween Tweens::Punch(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                    const glm::vec3& punch, double duration, int vibrato, float elasticity) {
    return Register(std::make_shared<detail::OffsetTween<glm::vec3>>(
        std::move(getter), std::move(setter),
        detail::OffsetShape::Punch(punch, duration, vibrato, elasticity), duration));
}

// Differs from Punch only in the shape; both drive the same vector OffsetTween.
Tween Tweens::Shake(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                    const glm::vec3& strength, double duration, int vibrato, float randomness, bool fadeOut) {
    return Register(std::make_shared<detail::OffsetTween<glm::vec3>>(
        std::move(getter), std::move(setter),
        detail::OffsetShape::Shake(strength, duration, vibrato, randomness, fadeOut), duration));
}

// Registers without an owner; the transform overloads call this and add the guard to the tween it
// returns.
Tween Tweens::Jump(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                   const glm::vec3& end, float jumpPower, int numJumps, double duration) {
    return Register(std::make_shared<detail::JumpTween>(std::move(getter), std::move(setter), end, jumpPower,
                                                        numJumps, duration));
}

// The waypoints are taken by value and moved on, so a caller's list can change afterwards without
// affecting the tween.
Tween Tweens::Path(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                   std::vector<glm::vec3> waypoints, double duration, PathType type, int resolution) {
    return Register(std::make_shared<detail::PathTween>(std::move(getter), std::move(setter),
                                                        std::move(waypoints), type, resolution, duration));
}

// Passing &transform makes a target keyed by the scene object. Killing that object's tweens
// therefore reaches its moves, turns and scales together.
Tween Tweens::Move(Transform& transform, const glm::vec3& end, double duration, bool snapping) {
    TransformAccess a{&transform};
    return Guarded<glm::vec3>(&transform, a.Position(), a.SetPosition(), end, duration).SetSnapping(snapping);
}

Tween Tweens::LocalMove(Transform& transform, const glm::vec3& end, double duration, bool snapping) {
    TransformAccess a{&transform};
    return Guarded<glm::vec3>(&transform, a.LocalPosition(), a.SetLocalPosition(), end, duration)
        .SetSnapping(snapping);
}

Tween Tweens::LocalMove(Transform& transform, Axis axis, float end, double duration, bool snapping) {
    Transform* t = &transform;
    // The enum values double as vector indices: Axis::Y is 1 and selects p[1].
    int i = static_cast<int>(axis);
    return Guarded<float>(
               &transform, [t, i] { return t->localPosition()[i]; },
               [t, i](const float& v) {
                   // Reads the whole position again at each step and replaces one component.
                   // Separate tweens on x and y can thus run together without undoing each other.
                   glm::vec3 p = t->localPosition();
                   p[i] = v;
                   t->set_localPosition(p);
               },
               end, duration)
        .SetSnapping(snapping);
}

Tween Tweens::Rotate(Transform& transform, const glm::vec3& eulerDegrees, double duration, RotateMode mode) {
    return RotateTo(transform, eulerDegrees, duration, mode, false);
}

// A quaternion end cannot express whole turns, so there is no RotateMode to choose.
Tween Tweens::Rotate(Transform& transform, const glm::quat& end, double duration) {
    TransformAccess a{&transform};
    return Guarded<glm::quat>(&transform, a.Rotation(false), a.SetRotation(false), end, duration);
}

Tween Tweens::LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, double duration,
                          RotateMode mode) {
    return RotateTo(transform, eulerDegrees, duration, mode, true);
}

// Passes true to both accessors; a getter and setter from different spaces would start from one
// rotation and write another.
Tween Tweens::LocalRotate(Transform& transform, const glm::quat& end, double duration) {
    TransformAccess a{&transform};
    return Guarded<glm::quat>(&transform, a.Rotation(true), a.SetRotation(true), end, duration);
}

// Only the local scale is written, so the scale of any parent still applies on top.
Tween Tweens::Scale(Transform& transform, const glm::vec3& end, double duration) {
    TransformAccess a{&transform};
    return Guarded<glm::vec3>(&transform, a.LocalScale(), a.SetLocalScale(), end, duration);
}

Tween Tweens::Scale(Transform& transform, float end, double duration) {
    // The one number is spread over the three axes: 2 becomes (2, 2, 2).
    return Scale(transform, glm::vec3(end), duration);
}

Tween Tweens::Scale(Transform& transform, Axis axis, float end, double duration) {
    Transform* t = &transform;
    int i = static_cast<int>(axis);
    return Guarded<float>(
        &transform, [t, i] { return t->localScale()[i]; },
        [t, i](const float& v) {
            // Rereads the scale for the same reason as the single-axis LocalMove: the other two
            // axes keep changes made meanwhile.
            glm::vec3 s = t->localScale();
            s[i] = v;
            t->set_localScale(s);
        },
        end, duration);
}

// The punch is an offset in local space, not a destination. Snapping is set on the handle after
// registration, before the first tick.
Tween Tweens::PunchPosition(Transform& transform, const glm::vec3& punch, double duration, int vibrato,
                            float elasticity, bool snapping) {
    return Offset(transform, detail::OffsetShape::Punch(punch, duration, vibrato, elasticity), duration,
                  kOffsetPosition)
        .SetSnapping(snapping);
}

// The strength stays in degrees per axis although the animated property is a quaternion. No
// snapping is offered, as it leaves rotations unchanged.
Tween Tweens::PunchRotation(Transform& transform, const glm::vec3& punchDegrees, double duration, int vibrato,
                            float elasticity) {
    return Offset(transform, detail::OffsetShape::Punch(punchDegrees, duration, vibrato, elasticity),
                  duration, kOffsetRotation);
}

// The punch is in units of scale and goes through the vector branch of Offset.
Tween Tweens::PunchScale(Transform& transform, const glm::vec3& punch, double duration, int vibrato,
                         float elasticity) {
    return Offset(transform, detail::OffsetShape::Punch(punch, duration, vibrato, elasticity), duration,
                  kOffsetScale);
}

// The kind passed to Offset must match the property meant, since position and scale use the same
// tween type and a mix-up still compiles.
Tween Tweens::ShakePosition(Transform& transform, const glm::vec3& strength, double duration, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
    return Offset(transform, detail::OffsetShape::Shake(strength, duration, vibrato, randomness, fadeOut),
                  duration, kOffsetPosition)
        .SetSnapping(snapping);
}

// Strength is in degrees per axis, as in PunchRotation.
Tween Tweens::ShakeRotation(Transform& transform, const glm::vec3& strengthDegrees, double duration,
                            int vibrato, float randomness, bool fadeOut) {
    return Offset(transform,
                  detail::OffsetShape::Shake(strengthDegrees, duration, vibrato, randomness, fadeOut),
                  duration, kOffsetRotation);
}

// Takes the same shape as ShakePosition; only the kind differs.
Tween Tweens::ShakeScale(Transform& transform, const glm::vec3& strength, double duration, int vibrato,
                         float randomness, bool fadeOut) {
    return Offset(transform, detail::OffsetShape::Shake(strength, duration, vibrato, randomness, fadeOut),
                  duration, kOffsetScale);
}

Tween Tweens::Jump(Transform& transform, const glm::vec3& end, float jumpPower, int numJumps, double duration,
                   bool snapping) {
    TransformAccess a{&transform};
    // The std::function arguments select the general Jump, which registers the tween. Guard must
    // follow, because the general call knows nothing of the transform its accessors point at.
    return Guard(Jump(a.Position(), a.SetPosition(), end, jumpPower, numJumps, duration), &transform)
        .SetSnapping(snapping);
}

Tween Tweens::LocalJump(Transform& transform, const glm::vec3& end, float jumpPower, int numJumps,
                        double duration, bool snapping) {
    // Reads and writes the local position, so the end is relative to the parent, unlike in Jump.
    TransformAccess a{&transform};
    return Guard(Jump(a.LocalPosition(), a.SetLocalPosition(), end, jumpPower, numJumps, duration),
                 &transform)
        .SetSnapping(snapping);
}

Tween Tweens::Path(Transform& transform, std::vector<glm::vec3> waypoints, double duration, PathType type,
                   int resolution) {
    // The waypoints are in world space here and in the parent's space in LocalPath.
    TransformAccess a{&transform};
    return Guard(Path(a.Position(), a.SetPosition(), std::move(waypoints), duration, type, resolution),
                 &transform);
}

Tween Tweens::LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, double duration,
                        PathType type, int resolution) {
    TransformAccess a{&transform};
    return Guard(
        Path(a.LocalPosition(), a.SetLocalPosition(), std::move(waypoints), duration, type, resolution),
        &transform);
}

// engine::Color is spelled out because inside Tweens the plain name finds this function. A null
// material gives an empty target, which counts as alive and which Kill cannot find by target; the
// accessors therefore check m, and such a tween runs without effect.
Tween Tweens::Color(const std::shared_ptr<Material>& material, const engine::Color& end, double duration,
                    std::string property) {
    // The material is reached by address; the tween lives only while the material does.
    Material* m = material.get();
    // Both accessors share one string, so copying them copies a pointer and not the text.
    auto name = std::make_shared<const std::string>(std::move(property));
    return Guarded<engine::Color>(
        material, [m, name] { return m ? m->GetColor(*name) : engine::Color{}; },
        [m, name](const engine::Color& c) {
            if (m) m->SetColor(*name, c);
        },
        end, duration);
}

Tween Tweens::Fade(const std::shared_ptr<Material>& material, float alpha, double duration,
                   std::string property) {
    // Capturing the shared pointer instead would keep the material alive through its own tween,
    // and the weak target could never expire.
    Material* m = material.get();
    auto name = std::make_shared<const std::string>(std::move(property));
    return Guarded<float>(
        material, [m, name] { return m ? m->GetColor(*name).a : 0.0f; },
        [m, name](const float& a) {
            if (!m) return;
            // Takes the current colour and replaces only its alpha, so red, green and blue set
            // during the fade are kept.
            engine::Color c = m->GetColor(*name);
            c.a = a;
            m->SetColor(*name, c);
        },
        alpha, duration);
}

// The target is keyed by the image itself, not by its scene object, so Kill has to be given the
// image to find this tween.
Tween Tweens::Color(Image& image, const engine::Color& end, double duration) {
    Image* i = &image;
    return Guarded<engine::Color>(
        &image, [i] { return i->color(); }, [i](const engine::Color& c) { i->set_color(c); }, end, duration);
}

Tween Tweens::Fade(Image& image, float alpha, double duration) {
    Image* i = &image;
    return Guarded<float>(
        &image, [i] { return i->color().a; },
        [i](const float& a) {
            // Rereads the colour so that only alpha is overwritten, as in the material fade.
            engine::Color c = i->color();
            c.a = a;
            i->set_color(c);
        },
        alpha, duration);
}

// Does not use Register, because the caller needs a Sequence handle and not a Tween. The sequence
// is a root tween at once but is not ticked in this frame, which leaves time to fill it.
engine::Sequence Tweens::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenManager::Current().Add(core);
    return engine::Sequence(std::move(core));
}

// An empty target kills nothing and gives 0; it does not mean all tweens.
int Tweens::Kill(const TweenTarget& target, bool complete) {
    return TweenManager::Current().Kill(target, complete);
}
int Tweens::KillById(const TweenId& id, bool complete) {
    return TweenManager::Current().KillById(id, complete);
}
int Tweens::KillAll(bool complete) {
    return TweenManager::Current().KillAll(complete);
}
std::vector<Tween> Tweens::WithTarget(const TweenTarget& target) {
    return TweenManager::Current().WithTarget(target);
}
std::vector<Tween> Tweens::WithId(const TweenId& id) {
    return TweenManager::Current().WithId(id);
}
// Paused tweens do not count, nor do tweens nested in a sequence, which WithTarget leaves out. An
// empty target gives false.
bool Tweens::IsTweening(const TweenTarget& target) {
    for (const Tween& t : TweenManager::Current().WithTarget(target))
        if (t.IsPlaying()) return true;
    return false;
}

}  // namespace engine
