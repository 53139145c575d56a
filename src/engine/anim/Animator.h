#pragma once

#include "engine/anim/AnimatorStateEvent.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AnimationClip;
class AnimatorController;
class GameObject;
class Renderer;
class StateMachineBehaviour;
class Transform;

// What an animator does while none of the renderers below it is seen by a camera.
enum class AnimatorCullingMode {
    AlwaysAnimate,         // everything, seen or not
    CullUpdateTransforms,  // time, states, events and root motion go on; the pose is not written
    CullCompletely,        // nothing: the animator waits where it is until it is seen again
};

// Plays the states of its controller on the transforms below its object: one state at a time,
// or two while cross-fading. Clips move transforms found by their paths below this object
// (bound on first use and by Rebind), written parent first; nodes the playing clip leaves alone
// get their pose from the first binding. Clip events call the methods registered with
// AnimationEventMethods on this object's components.
//
// Each frame, after the Update of ordinary components, the animator: applies the last Play or
// CrossFade asked for (or a set trigger's transition), advances the states by the frame's time x
// its speed x the state's speed, writes the pose, applies root motion, calls the clip events
// passed (each once, also across loops and long frames), reports clips that reached their end,
// and finishes a cross-fade or starts a state's move to its next state. State entries and exits
// call the state's behaviours and are published on OnStateEnter / OnStateExit.
class Animator final : public Component {
public:
    static constexpr int kExecutionOrder = 10000;

    Animator();
    ~Animator() override;

    int ExecutionOrder() const override { return kExecutionOrder; }

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // Binds again and starts over from the default state.
    void set_controller(std::shared_ptr<AnimatorController> controller);

    // The controller's clips (none without a controller).
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const;
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    bool HasState(std::string_view stateName) const;

    float speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }
    AnimatorCullingMode cullingMode() const { return cullingMode_; }
    void set_cullingMode(AnimatorCullingMode mode) { cullingMode_ = mode; }
    // Clip events are called only while this is on (the default).
    bool fireEvents() const { return fireEvents_; }
    void set_fireEvents(bool fire) { fireEvents_ = fire; }
    // Off (the default): enabling the animator again starts over from the default state.
    bool keepAnimatorStateOnDisable() const { return keepState_; }
    void set_keepAnimatorStateOnDisable(bool keep) { keepState_ = keep; }
    // Moves this object by the root motion when no move handler takes it.
    bool applyRootMotion() const { return applyRootMotion_; }
    void set_applyRootMotion(bool apply) { applyRootMotion_ = apply; }
    // The animator knows the skeleton of its model (models with a skin give it one).
    bool hasAvatar() const { return hasAvatar_; }
    void set_hasAvatar(bool has) { hasAvatar_ = has; }

    // Plays the state from the given point of its clip at the next animation update.
    void Play(std::string_view stateName, float normalizedTime = 0);
    void PlayInFixedTime(std::string_view stateName, float fixedTime = 0);
    // Fades from what plays now into the state: the fade lasts `normalizedTransitionDuration` of
    // the state's clip (0.1 = a tenth of it, measured on that state's own time) and the state
    // starts at `normalizedTimeOffset` of its clip.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, float normalizedTimeOffset = 0);
    void CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, float fixedTimeOffset = 0);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Finds the animated transforms and renderers again (after the hierarchy changed), starts over
    // from the default state and puts the bound transforms back in their first pose.
    void Rebind();
    // One animation update of `deltaTime` seconds now (the engine runs one per frame); asked for
    // from a hook of an update that is running, it does nothing.
    void Evaluate(float deltaTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;
    // The state being faded into; an empty record outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex = 0) const;
    bool IsInTransition(int layerIndex = 0) const;
    // The weight of the next state in the running cross-fade, 0 to 1 (0 outside one).
    float transitionWeight() const;

    // The root motion of the last update: in world space, and as a turn in this object's frame.
    const glm::vec3& deltaPosition() const { return deltaPosition_; }
    const glm::quat& deltaRotation() const { return deltaRotation_; }
    // Called after each update in place of applying the root motion (root-motion relays).
    void SetMoveHandler(std::function<void(Animator&)> handler) { moveHandler_ = std::move(handler); }

    rx::Observable<AnimatorStateEvent> OnStateEnter() const { return stateEnter_.AsObservable(); }
    rx::Observable<AnimatorStateEvent> OnStateExit() const { return stateExit_.AsObservable(); }
    // The name of a clip each update in which a state's clip reached its end (every loop of a
    // looping clip).
    rx::Observable<std::string> OnClipFinished() const { return clipFinished_.AsObservable(); }

    void AddStateBehaviour(std::string_view stateName, std::shared_ptr<StateMachineBehaviour> behaviour);

    // Calls the events of the clip whose times are at most `upToTime` on this object's receivers
    // at once, in the clip's order, whether events are switched on or not. Returns how many.
    int ReplayEvents(std::string_view clipName, float upToTime);

    // The hash of a state name or label in the state information.
    static int StringToHash(std::string_view text);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void Update() override;

private:
    struct LocalPose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    struct Binding {
        Ref<GameObject> object;
        LocalPose defaults;
    };
    struct Playback {
        int state = -1;
        double time = 0;       // seconds of the state's own time since it began
        double from = 0;       // the time before the last advance
        bool entered = false;  // the enter hooks ran
        bool fresh = true;     // events at the start time are still to be called
        bool windowFresh = false;
        bool frozen = false;   // left by an interrupted cross-fade: no longer advanced
    };
    enum class RequestKind { None, Play, CrossFade };
    struct Request {
        RequestKind kind = RequestKind::None;
        int state = -1;
        double offset = 0;     // normalised or seconds, see offsetNormalized
        bool offsetNormalized = true;
        double duration = 0;   // normalised or seconds, see durationNormalized
        bool durationNormalized = true;
    };
    struct ClipBinding {
        std::vector<int> channelBinding;  // per channel: the binding it moves, -1 when unbound
        int rootTranslation = -1;         // the channels that move the root-motion node
        int rootRotation = -1;
    };

    void Bind();
    void EnsureBound();
    void ResetToDefault();
    int ClipIndexOf(int state) const;
    const AnimationClip* ClipOf(const Playback& pb) const;
    double StateLength(int state) const;
    float StateSpeed(int state) const;
    bool AnyRendererVisible() const;

    // Each returns false when a hook reset the animator or destroyed it (the update then ends).
    bool ApplyRequests();
    bool BeginState(const Request& request);
    bool Enter(Playback& pb);
    bool Exit(Playback& pb);
    bool Notify(const Playback& pb, bool enter);
    bool FireEvents(const Playback& pb);
    bool Still(uint64_t generation) const;

    void Advance(Playback& pb, double delta);
    void Sample(const Playback& pb, std::vector<LocalPose>& pose) const;
    void WritePose();
    // Ground motion (x, z) and turn about y of the root-motion node between two state times.
    void RootMotionOf(const Playback& pb, glm::vec3& move, float& turn) const;
    void RootAt(const AnimationClip& clip, const ClipBinding& cb, double time, glm::vec3& position, float& yaw) const;
    void ComputeRootMotion();
    AnimatorStateInfo InfoOf(const Playback& pb) const;

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    bool fireEvents_ = true;
    bool keepState_ = false;
    bool applyRootMotion_ = false;
    bool hasAvatar_ = false;
    bool bindingDirty_ = true;
    bool everEnabled_ = false;
    bool evaluating_ = false;

    std::vector<Binding> bindings_;
    std::vector<ClipBinding> clipBindings_;
    std::vector<int> stateClips_;  // per state: its clip's index, -1 for none
    std::unordered_map<int, LocalPose> firstPoses_;  // by instance id: the pose of first binding
    std::vector<Ref<Renderer>> renderers_;
    int rootBinding_ = -1;

    Playback current_;
    Playback next_;
    bool fading_ = false;
    bool fadeNormalized_ = true;
    double fadeDuration_ = 0;
    double fadeProgress_ = 0;
    bool fadeFromFrozen_ = false;
    Request pending_;
    std::vector<std::string> triggers_;
    uint64_t generation_ = 0;  // bumped by every reset, so an update notices one made by a hook

    std::vector<LocalPose> poseA_, poseB_, frozenPose_;
    glm::vec3 deltaPosition_{0.0f};
    glm::quat deltaRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::function<void(Animator&)> moveHandler_;

    std::vector<std::pair<std::string, std::shared_ptr<StateMachineBehaviour>>> behaviours_;
    std::vector<std::string> warnedFunctions_;
    rx::Subject<AnimatorStateEvent> stateEnter_;
    rx::Subject<AnimatorStateEvent> stateExit_;
    rx::Subject<std::string> clipFinished_;
};

}  // namespace engine
