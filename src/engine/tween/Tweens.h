#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Image;
class Material;
class Transform;

// The kinds of values tweens animate.
template <class T>
concept TweenableValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4> || std::same_as<T, Color> || std::same_as<T, glm::quat>;

// Making tweens and sequences, and finding and killing them, on the running engine's manager.
// Every tween starts playing on the next frame with the default ease (OutQuad), one loop and
// auto-kill, and is given its target (for the transform forms: the transform's scene object;
// colour and fade: the material or image):
//
//     Tweens::Move(transform, {0, 2, 0}, 0.5).SetEase(Ease::OutBack).OnComplete([] { ... });
//     Tweens::To<float>([&] { return zoom; }, [&](float z) { zoom = z; }, 2.0f, 1.0).SetTarget(this);
//
// Any getter and setter pair makes a tween, so a new kind of target is one line over To.
class Tweens {
public:
    // ---- any getter and setter ----
    template <TweenableValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                    double duration);
    // The same with its target set.
    template <TweenableValue T>
    static Tween To(TweenTarget target, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                    double duration) {
        return To<T>(std::move(getter), std::move(setter), end, duration).SetTarget(std::move(target));
    }
    // Punch and shake offsets (see the transform forms), a jump and a path over a 3-vector.
    static Tween Punch(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                       const glm::vec3& punch, double duration, int vibrato = 10, float elasticity = 1);
    static Tween Shake(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                       const glm::vec3& strength, double duration, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
    static Tween Jump(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                      const glm::vec3& end, float jumpPower, int numJumps, double duration);
    static Tween Path(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                      std::vector<glm::vec3> waypoints, double duration, PathType type = PathType::Linear,
                      int resolution = 10);

    // ---- transforms ----
    static Tween Move(Transform& transform, const glm::vec3& end, double duration, bool snapping = false);
    static Tween LocalMove(Transform& transform, const glm::vec3& end, double duration,
                           bool snapping = false);
    static Tween LocalMove(Transform& transform, Axis axis, float end, double duration,
                           bool snapping = false);
    // Euler angles in degrees: the short way (Fast) or through every degree (FastBeyond360).
    static Tween Rotate(Transform& transform, const glm::vec3& eulerDegrees, double duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween Rotate(Transform& transform, const glm::quat& end, double duration);
    static Tween LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, double duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& transform, const glm::quat& end, double duration);
    // The local scale: to a vector, to a uniform value, or along one axis.
    static Tween Scale(Transform& transform, const glm::vec3& end, double duration);
    static Tween Scale(Transform& transform, float end, double duration);
    static Tween Scale(Transform& transform, Axis axis, float end, double duration);
    // Offsets that come back to the start: the local position, the local rotation (Euler
    // degrees) and the local scale. `vibrato`: swings (punch) or shake points per second;
    // `elasticity` (0 to 1): how far a punch swings back past the start; `randomness` (0 to 180
    // degrees): how far each shake point turns from straight back.
    static Tween PunchPosition(Transform& transform, const glm::vec3& punch, double duration,
                               int vibrato = 10, float elasticity = 1, bool snapping = false);
    static Tween PunchRotation(Transform& transform, const glm::vec3& punchDegrees, double duration,
                               int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform& transform, const glm::vec3& punch, double duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween ShakePosition(Transform& transform, const glm::vec3& strength, double duration,
                               int vibrato = 10, float randomness = 90, bool snapping = false,
                               bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, const glm::vec3& strengthDegrees, double duration,
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, const glm::vec3& strength, double duration,
                            int vibrato = 10, float randomness = 90, bool fadeOut = true);
    // To `end` (world or local position) in `numJumps` hops that rise `jumpPower` above the way.
    static Tween Jump(Transform& transform, const glm::vec3& end, float jumpPower, int numJumps,
                      double duration, bool snapping = false);
    static Tween LocalJump(Transform& transform, const glm::vec3& end, float jumpPower, int numJumps,
                           double duration, bool snapping = false);
    // From the position at the start through the waypoints (world or local), at constant speed.
    static Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, double duration,
                      PathType type = PathType::Linear, int resolution = 10);
    static Tween LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, double duration,
                           PathType type = PathType::Linear, int resolution = 10);

    // ---- materials (a colour property by name) and UI images ----
    static Tween Color(const std::shared_ptr<Material>& material, const engine::Color& end, double duration,
                       std::string property = "_Color");
    static Tween Fade(const std::shared_ptr<Material>& material, float alpha, double duration,
                      std::string property = "_Color");
    static Tween Color(Image& image, const engine::Color& end, double duration);
    static Tween Fade(Image& image, float alpha, double duration);

    // ---- sequences ----
    static engine::Sequence CreateSequence();

    // ---- finding and killing (root tweens; see TweenManager) ----
    static int Kill(const TweenTarget& target, bool complete = false);
    static int KillById(const TweenId& id, bool complete = false);
    static int KillAll(bool complete = false);
    static std::vector<Tween> WithTarget(const TweenTarget& target);
    static std::vector<Tween> WithId(const TweenId& id);
    static bool IsTweening(const TweenTarget& target);
};

}  // namespace engine
