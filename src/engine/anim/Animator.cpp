/*
 * Plays a controller's states on the transforms below an object, one Evaluate per update. Play,
 * the cross-fades and the triggers only leave a request; Evaluate turns it into current_ and
 * next_, advances them, derives root motion, writes the blended pose, then calls clip events and
 * finish notices. These callbacks and the state hooks may reset or destroy the animator, so
 * generation_ is compared after them and the update ends when it has changed. Bind resolves
 * channels to transforms beforehand, and the pose buffers share its indices.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/KeyframeSampler.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// clips() returns a reference, so its answer without a controller needs a list that outlives the
// call.
const std::vector<std::shared_ptr<AnimationClip>> kNoClips;
// One update never moves a state further than this (a speed of the largest float skips a clip to
// its end without overflowing the state's time).
constexpr double kMaxStep = 1e7;
// Events of at most this many loops are called in one update; a longer frame skips the middle.
constexpr double kMaxCyclesPerUpdate = 4;
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// The heading of a rotation: the angle about y from +z to where it turns +z.
float YawOf(const glm::quat& q) {
    // A quarter turn about y carries +z to +x, so f is (1, 0, 0) and the angle is pi/2.
    glm::vec3 f = q * glm::vec3(0.0f, 0.0f, 1.0f);
    return std::atan2(f.x, f.z);
}

// std::remainder rounds to the nearest multiple, so the result lies between -pi and pi: 350
// degrees comes back as -10, the short way round.
float WrapAngle(float a) { return static_cast<float>(std::remainder(a, 2.0 * glm::pi<double>())); }

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::set_controller(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    // Binding waits for the next EnsureBound, but the playback is dropped at once, because its
    // state numbers index the old controller.
    bindingDirty_ = true;
    ResetToDefault();
}

const std::vector<std::shared_ptr<AnimationClip>>& Animator::clips() const {
    return controller_ ? controller_->clips() : kNoClips;
}

std::shared_ptr<AnimationClip> Animator::GetClip(std::string_view name) const {
    return controller_ ? controller_->FindClip(name) : nullptr;
}

bool Animator::HasState(std::string_view stateName) const { return controller_ && controller_->FindState(stateName) >= 0; }

void Animator::Play(std::string_view stateName, float normalizedTime) {
    int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Log::Warning("[Animator] " + name() + " has no state " + std::string(stateName));
        return;
    }
    // Replaces a request that has not been applied yet, so the last call before an update wins.
    // The states change later, in ApplyRequests, so a call from a hook does not disturb the update
    // in progress.
    pending_ = Request{RequestKind::Play, s, normalizedTime, true, 0, true};
}

void Animator::PlayInFixedTime(std::string_view stateName, float fixedTime) {
    Play(stateName);
    if (pending_.kind != RequestKind::None) {
        pending_.offset = fixedTime;
        pending_.offsetNormalized = false;
    }
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, float normalizedTimeOffset) {
    Play(stateName, normalizedTimeOffset);
    // Without a positive duration the request stays a Play, which is a hard cut.
    if (pending_.kind != RequestKind::None && normalizedTransitionDuration > 0) {
        pending_.kind = RequestKind::CrossFade;
        pending_.duration = normalizedTransitionDuration;
        pending_.durationNormalized = true;
    }
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, float fixedTimeOffset) {
    PlayInFixedTime(stateName, fixedTimeOffset);
    if (pending_.kind != RequestKind::None && transitionSeconds > 0) {
        pending_.kind = RequestKind::CrossFade;
        pending_.duration = transitionSeconds;
        pending_.durationNormalized = false;
    }
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is just a name in the list, so setting it twice before it is used still allows one
    // transition.
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

// Binds afresh, which takes in clips and nodes added since the last time, and writes the default
// poses to the transforms at once instead of waiting for an update.
void Animator::Rebind() {
    Bind();
    ResetToDefault();
    for (const auto& b : bindings_)
        if (GameObject* go = b.object.get()) {
            Transform& t = go->transform();
            t.set_localPosition(b.defaults.position);
            t.set_localRotation(b.defaults.rotation);
            t.set_localScale(b.defaults.scale);
        }
}

void Animator::ResetToDefault() {
    // Tells an update or notification still on the stack that its states are gone; without the new
    // number it would go on with stale playbacks. No exit hooks run for the states dropped here.
    ++generation_;
    current_ = Playback{};
    current_.state = controller_ ? controller_->defaultState() : -1;
    next_ = Playback{};
    fading_ = false;
    fadeFromFrozen_ = false;
    pending_ = Request{};
    triggers_.clear();
    deltaPosition_ = glm::vec3(0.0f);
    deltaRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// When a controller is already set, binding now records the nodes' first poses before this
// animator has moved them.
void Animator::OnCreated() { EnsureBound(); }

void Animator::OnEnabled() {
    // The first enabling keeps what was requested since creation, so an early Play survives it.
    // Later ones start over from the default state unless keepState_ is set.
    if (everEnabled_ && !keepState_) ResetToDefault();
    everEnabled_ = true;
}

void Animator::Update() { Evaluate(static_cast<float>(Time::deltaTime())); }

void Animator::EnsureBound() {
    if (bindingDirty_) Bind();
}

// Builds the lookups the update relies on: state to clip, channel to binding, root motion
// channels, default poses and renderers. Paths are resolved only here, so a node that is renamed
// or added later goes unnoticed until the next Bind.
void Animator::Bind() {
    bindingDirty_ = false;
    bindings_.clear();
    clipBindings_.clear();
    stateClips_.clear();
    renderers_.clear();
    rootBinding_ = -1;
    if (!gameObject() || !controller_) return;
    // Kept in the order of the controller's states, so a state number indexes it directly.
    for (const auto& s : controller_->states()) stateClips_.push_back(controller_->FindClipIndex(s.clip));

    Transform& root = transform();
    std::unordered_map<const Transform*, int> index;
    int missing = 0;
    std::string firstMissing;
    auto bindPath = [&](const std::string& path) -> int {
        Transform* t = path.empty() ? &root : root.Find(path);
        if (!t) {
            if (missing++ == 0) firstMissing = path;
            return -1;
        }
        // A transform gets one binding however many channels and clips move it, so all their
        // values land in the same pose slot.
        auto it = index.find(t);
        if (it != index.end()) return it->second;
        int i = static_cast<int>(bindings_.size());
        bindings_.push_back({Ref<GameObject>(t->gameObject()), {}});
        index.emplace(t, i);
        return i;
    };
    for (const auto& clip : controller_->clips()) {
        ClipBinding cb;
        cb.channelBinding.reserve(clip->channels().size());
        for (const auto& ch : clip->channels()) cb.channelBinding.push_back(bindPath(ch.target));
        clipBindings_.push_back(std::move(cb));
    }
    if (!controller_->rootMotionNode().empty()) rootBinding_ = bindPath(controller_->rootMotionNode());

    // Parents before children, so that whoever reads world matrices while the pose is written
    // (and the skinning that follows) walks a chain that is already up to date.
    std::vector<int> depth(bindings_.size(), 0);
    for (size_t i = 0; i < bindings_.size(); ++i)
        for (Transform* t = bindings_[i].object->transform().parent(); t && t != &root; t = t->parent()) ++depth[i];
    std::vector<int> order(bindings_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return depth[static_cast<size_t>(a)] < depth[static_cast<size_t>(b)]; });
    // The channels still hold the positions from before the sort, so this maps old to new: an
    // order of {2, 0, 1} gives {1, 2, 0}.
    std::vector<int> newIndex(bindings_.size());
    std::vector<Binding> sorted;
    sorted.reserve(bindings_.size());
    for (size_t k = 0; k < order.size(); ++k) {
        newIndex[static_cast<size_t>(order[k])] = static_cast<int>(k);
        sorted.push_back(bindings_[static_cast<size_t>(order[k])]);
    }
    bindings_ = std::move(sorted);
    for (auto& cb : clipBindings_)
        for (int& b : cb.channelBinding)
            if (b >= 0) b = newIndex[static_cast<size_t>(b)];
    if (rootBinding_ >= 0) rootBinding_ = newIndex[static_cast<size_t>(rootBinding_)];

    // Notes for each clip which of its channels move the root motion node. A clip may have a
    // translation, a rotation, both or neither.
    for (size_t c = 0; c < clipBindings_.size(); ++c) {
        const auto& channels = controller_->clips()[c]->channels();
        auto& cb = clipBindings_[c];
        for (size_t i = 0; i < channels.size() && rootBinding_ >= 0; ++i) {
            if (cb.channelBinding[i] != rootBinding_) continue;
            if (channels[i].path == AnimationPath::Translation) cb.rootTranslation = static_cast<int>(i);
            if (channels[i].path == AnimationPath::Rotation) cb.rootRotation = static_cast<int>(i);
        }
    }

    for (auto& b : bindings_) {
        GameObject* go = b.object.get();
        // Keyed by instance id and kept from one Bind to the next. By a second Bind a clip may
        // already have posed the node, and taking that pose as the default would make it
        // permanent.
        auto it = firstPoses_.find(go->GetInstanceID());
        if (it == firstPoses_.end()) {
            const Transform& t = go->transform();
            it = firstPoses_.emplace(go->GetInstanceID(), LocalPose{t.localPosition(), t.localRotation(), t.localScale()}).first;
        }
        b.defaults = it->second;
    }
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) renderers_.emplace_back(r);
    // Sample and WritePose index these by binding without a range check, so their size has to
    // follow bindings_ here.
    poseA_.assign(bindings_.size(), LocalPose{});
    poseB_.assign(bindings_.size(), LocalPose{});
    frozenPose_.assign(bindings_.size(), LocalPose{});
    if (missing)
        Log::Warning("[Animator] " + name() + ": " + std::to_string(missing) + " animated node(s) not found below the animator (first: " +
                     firstMissing + ")");
}

int Animator::ClipIndexOf(int state) const {
    if (!controller_ || state < 0 || static_cast<size_t>(state) >= controller_->states().size()) return -1;
    // While a binding is due, the table belongs to the previous controller, so the clip is looked
    // up by name instead. The same goes for a state added after the table was made.
    if (!bindingDirty_ && static_cast<size_t>(state) < stateClips_.size()) return stateClips_[static_cast<size_t>(state)];
    return controller_->FindClipIndex(controller_->states()[static_cast<size_t>(state)].clip);
}

// The pointer is borrowed from the controller. Code that calls out while it needs the clip has to
// hold the clip or copy what it uses first.
const AnimationClip* Animator::ClipOf(const Playback& pb) const {
    int c = ClipIndexOf(pb.state);
    return c < 0 ? nullptr : controller_->clips()[static_cast<size_t>(c)].get();
}

double Animator::StateLength(int state) const {
    int c = ClipIndexOf(state);
    return c < 0 ? 0.0 : controller_->clips()[static_cast<size_t>(c)]->length();
}

float Animator::StateSpeed(int state) const {
    // An invalid state reads as normal speed, so the callers need no test of their own.
    if (!controller_ || state < 0 || static_cast<size_t>(state) >= controller_->states().size()) return 1;
    return controller_->states()[static_cast<size_t>(state)].speed;
}

bool Animator::AnyRendererVisible() const {
    // Without renderers nothing can be off screen (a camera's own clips).
    if (renderers_.empty()) return true;
    for (const auto& r : renderers_)
        if (Renderer* p = r.get(); p && p->isVisible()) return true;
    return false;
}

void Animator::Evaluate(float deltaTime) {
    // A hook of this update asking for another would advance the states under its own feet.
    if (!controller_ || !gameObject() || evaluating_) return;
    // Clears the flag on every way out, early returns included. It goes through a Ref because a
    // callback may have destroyed the animator by then.
    struct Busy {
        Ref<Animator> self;
        ~Busy() {
            if (Animator* a = self.get()) a->evaluating_ = false;
        }
    } busy{Ref<Animator>(this)};
    evaluating_ = true;
    EnsureBound();
    // Cleared before the culling test, so that a skipped update reports no motion instead of
    // repeating the last one.
    deltaPosition_ = glm::vec3(0.0f);
    deltaRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Culling needs every renderer out of sight. CullCompletely then stops here, leaving time,
    // requests and triggers untouched; otherwise time, root motion and events go on and only
    // WritePose is skipped.
    bool culled = cullingMode_ != AnimatorCullingMode::AlwaysAnimate && !AnyRendererVisible();
    if (culled && cullingMode_ == AnimatorCullingMode::CullCompletely) return;

    const uint64_t generation = generation_;
    const Ref<Animator>& self = busy.self;
    // Requests come before time moves, so a state begun here takes this update's delta as its
    // first step.
    if (!ApplyRequests()) return;
    // After a reset the default state is entered here, so its enter hooks run in the next
    // evaluation and not inside the reset.
    if (current_.state >= 0 && !current_.entered && !Enter(current_)) return;
    if (current_.state < 0) return;

    double delta = static_cast<double>(deltaTime) * speed_;
    // An infinite speed times a zero delta is NaN. std::clamp would let it through, and it would
    // then stay in the state's time.
    if (std::isnan(delta)) delta = 0;
    delta = std::clamp(delta, -kMaxStep, kMaxStep);
    if (!current_.frozen) Advance(current_, delta);
    if (fading_) {
        Advance(next_, delta);
        double step = std::abs(delta * StateSpeed(next_.state));
        // A normalized fade is measured on the target's clip: 0.1 seconds at speed 1 into a 2
        // second clip adds 0.05, so a duration of 0.25 takes about 0.5 seconds. A target without
        // length completes the fade at once.
        if (fadeNormalized_) {
            double length = StateLength(next_.state);
            fadeProgress_ = length > 0 ? fadeProgress_ + step / length : fadeDuration_;
        } else {
            // Seconds scaled by the animator's speed but not by the state's; the absolute value
            // lets a fade progress during backward play.
            fadeProgress_ += std::abs(delta);
        }
    }

    // Comes after the states and the fade have moved, so that the motion and the pose below use
    // the same times and the same weight.
    ComputeRootMotion();
    if (!culled) WritePose();
    if (moveHandler_) {
        // Called through a copy, so a handler that replaces or clears itself does not destroy the
        // function being run. With a handler set, the deltas are left for it to use and are not
        // applied here.
        auto handler = moveHandler_;
        World::Guard("OnAnimatorMove", this, [&] { handler(*this); });
        if (!self.get() || generation_ != generation) return;
    } else if (applyRootMotion_ && rootBinding_ >= 0) {
        Transform& t = transform();
        t.set_position(t.position() + deltaPosition_);
        t.set_localRotation(t.localRotation() * deltaRotation_);
    }

    if (fireEvents_) {
        // Events follow the pose, so receivers find the nodes where this update put them. A frozen
        // state is passed over because its window no longer moves and would call the same events
        // again.
        if (!current_.frozen && !FireEvents(current_)) return;
        if (fading_ && !FireEvents(next_)) return;
    }

    for (Playback* pb : {&current_, fading_ ? &next_ : nullptr}) {
        if (!pb || pb->frozen) continue;
        const AnimationClip* clip = ClipOf(*pb);
        if (!clip) continue;
        double length = clip->length();
        // A clip without length finishes on its first update, a looping one when a loop boundary
        // is crossed, any other when its end falls in the window. With a length of 2, going from
        // 3.9 to 4.1 raises the loop number from 1 to 2. Several loops in one update still give
        // one notice.
        bool finished = length <= 0 ? pb->windowFresh
                        : clip->isLooping() ? std::floor(pb->time / length) > std::floor(pb->from / length)
                                            : pb->from < length && pb->time >= length;
        if (!finished) continue;
        // Copied, since a listener may change the controller and so free the clip together with
        // its name.
        std::string clipName = clip->name();
        World::Guard("OnClipFinished", this, [&] { clipFinished_.OnNext(clipName); });
        if (!self.get() || generation_ != generation) return;
    }

    if (fading_ && fadeProgress_ >= fadeDuration_) {
        // The members change over before the exit hooks run, so a hook that asks for the current
        // state gets the new one and sees no transition.
        Playback left = current_;
        current_ = next_;
        next_ = Playback{};
        fading_ = false;
        fadeFromFrozen_ = false;
        if (!Exit(left)) return;
    }

    // A state that names a next state moves on once its clip has played through.
    if (!fading_ && pending_.kind == RequestKind::None && !current_.frozen) {
        const AnimatorState& state = controller_->states()[static_cast<size_t>(current_.state)];
        int next = state.next.empty() ? -1 : controller_->FindState(state.next);
        double length = StateLength(current_.state);
        // State time is not wrapped, so a looping clip passes its length at the end of its first
        // round and moves on then.
        bool done = length <= 0 ? current_.windowFresh : current_.from < length && current_.time >= length;
        if (next >= 0 && done) {
            // nextDuration is a fraction of the next state's clip, and zero or less makes a cut.
            // The new state takes its first step in the following update.
            Request r{state.nextDuration > 0 ? RequestKind::CrossFade : RequestKind::Play, next, 0, true, state.nextDuration, true};
            BeginState(r);
        }
    }
}

bool Animator::ApplyRequests() {
    Request r = pending_;
    // An explicit request goes first; the triggers stay set for a later update.
    if (r.kind == RequestKind::None && !triggers_.empty()) {
        // During a fade, transitions are matched against the state being entered, not the one
        // being left.
        const Playback& at = fading_ ? next_ : current_;
        const std::string* atName =
            at.state >= 0 ? &controller_->states()[static_cast<size_t>(at.state)].name : nullptr;
        // The controller's order decides: the first transition that fits, has its trigger set and
        // names an existing target is taken. An empty `from` fits any state. Just the trigger used
        // is removed, the others stay set.
        for (const auto& tr : controller_->transitions()) {
            if (!tr.from.empty() && (!atName || tr.from != *atName)) continue;
            auto trig = std::find(triggers_.begin(), triggers_.end(), tr.trigger);
            int to = controller_->FindState(tr.to);
            if (trig == triggers_.end() || to < 0) continue;
            triggers_.erase(trig);
            r = Request{tr.duration > 0 ? RequestKind::CrossFade : RequestKind::Play, to, 0, true, tr.duration, true};
            break;
        }
    }
    if (r.kind == RequestKind::None) return true;
    // Cleared before BeginState, because its hooks may leave a new request that would otherwise be
    // wiped out.
    pending_ = Request{};
    return BeginState(r);
}

bool Animator::BeginState(const Request& r) {
    Playback pb;
    pb.state = r.state;
    // A normalized offset of 0.5 into a 2 second clip starts at 1 second. With `from` equal to
    // `time` and `fresh` set, the first window includes its own start, so an event at exactly that
    // moment is called.
    pb.time = r.offsetNormalized ? r.offset * StateLength(r.state) : r.offset;
    pb.from = pb.time;
    pb.fresh = true;

    // A fade needs an entered state to start from; without one, a cross-fade turns into a cut.
    if (r.kind == RequestKind::Play || r.duration <= 0 || current_.state < 0 || !current_.entered) {
        // Copies, because the members are overwritten before the exit hooks report the old states.
        // A cut in the middle of a fade exits both of its sides.
        Playback leftCurrent = current_;
        Playback leftNext = next_;
        bool wasFading = fading_;
        current_ = pb;
        next_ = Playback{};
        fading_ = false;
        fadeFromFrozen_ = false;
        if (leftCurrent.entered && !Exit(leftCurrent)) return false;
        if (wasFading && leftNext.entered && !Exit(leftNext)) return false;
        return Enter(current_);
    }

    Playback interrupted;
    bool hasInterrupted = false;
    if (fading_) {
        // A fade interrupted by another starts from the pose it had reached, held still.
        if (fadeFromFrozen_) {
            poseA_ = frozenPose_;
        } else {
            Sample(current_, poseA_);
        }
        Sample(next_, poseB_);
        float w = transitionWeight();
        for (size_t i = 0; i < frozenPose_.size(); ++i) {
            frozenPose_[i].position = glm::mix(poseA_[i].position, poseB_[i].position, w);
            frozenPose_[i].rotation = glm::slerp(poseA_[i].rotation, poseB_[i].rotation, w);
            frozenPose_[i].scale = glm::mix(poseA_[i].scale, poseB_[i].scale, w);
        }
        // With A fading into B and C requested, A exits now, B becomes the frozen source and C the
        // new target. B exits later, when the fade to C ends or is itself interrupted.
        interrupted = current_;
        hasInterrupted = true;
        current_ = next_;
        current_.frozen = true;
        fadeFromFrozen_ = true;
    } else {
        fadeFromFrozen_ = false;
    }
    next_ = pb;
    fading_ = true;
    fadeNormalized_ = r.durationNormalized;
    fadeDuration_ = r.duration;
    fadeProgress_ = 0;
    if (hasInterrupted && interrupted.entered && !Exit(interrupted)) return false;
    return Enter(next_);
}

bool Animator::Enter(Playback& pb) {
    // Marks the state before its hooks run, so that Evaluate does not enter it a second time.
    pb.entered = true;
    return Notify(pb, true);
}

bool Animator::Exit(Playback& pb) { return Notify(pb, false); }

bool Animator::Notify(const Playback& pb, bool enter) {
    // Taken before any hook runs, since `pb` may refer to current_ or next_, which a reset made by
    // a hook would clear.
    AnimatorStateInfo info = InfoOf(pb);
    const uint64_t generation = generation_;
    Ref<Animator> self(this);
    // Collected first, because a hook may add behaviours and so move the list being walked. The
    // shared pointers keep the chosen ones alive meanwhile.
    std::vector<std::shared_ptr<StateMachineBehaviour>> hooks;
    for (const auto& [stateName, behaviour] : behaviours_)
        if (stateName == info.name) hooks.push_back(behaviour);
    for (const auto& hook : hooks) {
        World::Guard(enter ? "OnStateEnter" : "OnStateExit", this, [&] {
            if (enter)
                hook->OnStateEnter(*this, info, 0);
            else
                hook->OnStateExit(*this, info, 0);
        });
        // False tells the caller that the animator is destroyed or its states were reset, so it
        // has to return without touching members.
        if (!self.get() || generation_ != generation) return false;
    }
    AnimatorStateEvent event{this, std::move(info), 0};
    World::Guard(enter ? "OnStateEnter" : "OnStateExit", this, [&] { (enter ? stateEnter_ : stateExit_).OnNext(event); });
    return self.get() && generation_ == generation;
}

void Animator::Advance(Playback& pb, double delta) {
    // The stretch from `from` to `time` is the window that events, finish notices and root motion
    // read. Time runs on past the clip's length here; wrapping or clamping is left to the readers.
    pb.from = pb.time;
    pb.windowFresh = pb.fresh;
    pb.fresh = false;
    pb.time += delta * StateSpeed(pb.state);
}

bool Animator::FireEvents(const Playback& pb) {
    int c = ClipIndexOf(pb.state);
    if (c < 0) return true;
    // Held here: a receiver may change the controller, which would free the clip.
    std::shared_ptr<AnimationClip> clip = controller_->clips()[static_cast<size_t>(c)];
    if (clip->events().empty()) return true;
    double from = pb.from, to = pb.time;
    bool inclusive = pb.windowFresh;
    // Backward play has its ends exchanged, so its events go out in ascending clip time as well.
    if (to < from) std::swap(from, to);
    if (to == from && !inclusive) return true;

    const uint64_t generation = generation_;
    Ref<Animator> self(this);
    GameObject* go = gameObject();
    auto fireRange = [&](double lo, double hi, bool withStart) {
        for (const auto& e : clip->events()) {
            double t = e.time;
            // The start is left out because the window before had it as its end: with 0.4 to 0.5
            // and then 0.5 to 0.6, an event at 0.5 is called once.
            if (!((t > lo || (withStart && t == lo)) && t <= hi)) continue;
            int called = AnimationEventMethods::Send(*go, e);
            if (!self.get()) return false;
            // One warning for each function name, or a looping clip would repeat it every round.
            if (called == 0 && std::find(warnedFunctions_.begin(), warnedFunctions_.end(), e.functionName) == warnedFunctions_.end()) {
                warnedFunctions_.push_back(e.functionName);
                Log::Warning("[Animator] " + name() + ": no receiver for the clip event " + e.functionName + " of " + clip->name());
            }
            if (generation_ != generation) return false;
        }
        return true;
    };

    double length = clip->length();
    if (!clip->isLooping() || length <= 0) return fireRange(from, to, inclusive);
    double c0 = std::floor(from / length), c1 = std::floor(to / length);
    // With a length of 1 and a window from 0.5 to 10.25, c0 moves from 0 to 6. That leaves four
    // whole loops and the first quarter of the last, and the start becomes inclusive because it
    // now lies on a loop boundary.
    if (c1 - c0 > kMaxCyclesPerUpdate) {
        c0 = c1 - kMaxCyclesPerUpdate;
        from = c0 * length;
        inclusive = true;
    }
    for (double cycle = c0; cycle <= c1; ++cycle) {
        // Splits the window by loops: with a length of 2, going from 1.5 to 2.5 gives 1.5 to 2 in
        // loop 0 and 0 to 0.5 in loop 1. Loops after the first include time 0, which no earlier
        // window has covered for them.
        double lo = cycle == c0 ? from - cycle * length : 0.0;
        double hi = cycle == c1 ? to - cycle * length : length;
        if (!fireRange(lo, hi, cycle == c0 ? inclusive : true)) return false;
    }
    return true;
}

void Animator::Sample(const Playback& pb, std::vector<LocalPose>& pose) const {
    // Starts from the defaults, so a node this clip does not move goes back to its first pose
    // instead of keeping what another state left.
    for (size_t i = 0; i < bindings_.size(); ++i) pose[i] = bindings_[i].defaults;
    int c = ClipIndexOf(pb.state);
    // A clip added to the controller since the binding moves nothing until the next Rebind.
    if (c < 0 || static_cast<size_t>(c) >= clipBindings_.size()) return;
    const AnimationClip& clip = *controller_->clips()[static_cast<size_t>(c)];
    const ClipBinding& cb = clipBindings_[static_cast<size_t>(c)];
    float t = clip.ClipTime(pb.time);
    const auto& channels = clip.channels();
    for (size_t i = 0; i < channels.size(); ++i) {
        int b = cb.channelBinding[i];
        if (b < 0) continue;
        LocalPose& p = pose[static_cast<size_t>(b)];
        switch (channels[i].path) {
            case AnimationPath::Translation: p.position = KeyframeSampler::SampleVector(channels[i], t); break;
            case AnimationPath::Rotation: p.rotation = KeyframeSampler::SampleRotation(channels[i], t); break;
            case AnimationPath::Scale: p.scale = KeyframeSampler::SampleVector(channels[i], t); break;
        }
    }
    // With root motion on, the ground motion and the turn leave the node for the whole object:
    // the node stays where and as the clip starts, keeping its height and its sway.
    if (rootBinding_ >= 0 && (applyRootMotion_ || moveHandler_)) {
        LocalPose& p = pose[static_cast<size_t>(rootBinding_)];
        if (cb.rootTranslation >= 0) {
            // A node that starts at x 0, z 0 and has walked to z 3 is put back to z 0;
            // RootMotionOf hands the same walk to the object. Doing just one of the two would lose
            // the walk or count it twice.
            glm::vec3 start = KeyframeSampler::SampleVector(channels[static_cast<size_t>(cb.rootTranslation)], 0.0f);
            p.position.x = start.x;
            p.position.z = start.z;
        }
        if (cb.rootRotation >= 0) {
            float start = YawOf(KeyframeSampler::SampleRotation(channels[static_cast<size_t>(cb.rootRotation)], 0.0f));
            // Takes out the heading gained since the clip's start: at 30 degrees now and 10 at the
            // start, the node is turned back by 20, while its tilt remains.
            p.rotation = glm::angleAxis(-(YawOf(p.rotation) - start), kUp) * p.rotation;
        }
    }
}

void Animator::WritePose() {
    if (bindings_.empty()) return;
    if (fading_) {
        if (fadeFromFrozen_) {
            poseA_ = frozenPose_;
        } else {
            Sample(current_, poseA_);
        }
        Sample(next_, poseB_);
        float w = transitionWeight();
        for (size_t i = 0; i < poseA_.size(); ++i) {
            poseA_[i].position = glm::mix(poseA_[i].position, poseB_[i].position, w);
            poseA_[i].rotation = glm::slerp(poseA_[i].rotation, poseB_[i].rotation, w);
            poseA_[i].scale = glm::mix(poseA_[i].scale, poseB_[i].scale, w);
        }
    } else {
        Sample(current_, poseA_);
    }
    for (size_t i = 0; i < bindings_.size(); ++i) {
        GameObject* go = bindings_[i].object.get();
        // A node destroyed since the binding is passed over but keeps its slot, so the other
        // indices stay valid.
        if (!go) continue;
        Transform& t = go->transform();
        t.set_localPosition(poseA_[i].position);
        t.set_localRotation(poseA_[i].rotation);
        t.set_localScale(poseA_[i].scale);
    }
}

void Animator::RootAt(const AnimationClip& clip, const ClipBinding& cb, double time, glm::vec3& position, float& yaw) const {
    const auto& channels = clip.channels();
    const AnimationChannel* move = cb.rootTranslation >= 0 ? &channels[static_cast<size_t>(cb.rootTranslation)] : nullptr;
    const AnimationChannel* turn = cb.rootRotation >= 0 ? &channels[static_cast<size_t>(cb.rootRotation)] : nullptr;
    double length = clip.length();
    double cycles = 0;
    if (length > 0 && clip.isLooping()) {
        // Whole loops are counted and added back below, so the position keeps growing instead of
        // jumping to the start. With a length of 2 and 3 units walked per loop, time 5 gives the
        // position at 1 plus 6 units. Floor also makes negative times work: -0.5 is loop -1 at
        // 1.5.
        cycles = std::floor(time / length);
        time -= cycles * length;
    } else {
        // Beyond either end the position stands still, so a finished clip adds no more motion.
        time = std::clamp(time, 0.0, std::max(length, 0.0));
    }
    auto t = static_cast<float>(time);
    auto end = static_cast<float>(length);
    position = move ? KeyframeSampler::SampleVector(*move, t) : glm::vec3(0.0f);
    yaw = turn ? YawOf(KeyframeSampler::SampleRotation(*turn, t)) : 0.0f;
    if (cycles != 0) {
        if (move) position += static_cast<float>(cycles) * (KeyframeSampler::SampleVector(*move, end) - KeyframeSampler::SampleVector(*move, 0.0f));
        if (turn)
            yaw += static_cast<float>(cycles) * WrapAngle(YawOf(KeyframeSampler::SampleRotation(*turn, end)) -
                                                           YawOf(KeyframeSampler::SampleRotation(*turn, 0.0f)));
    }
}

void Animator::RootMotionOf(const Playback& pb, glm::vec3& move, float& turn) const {
    move = glm::vec3(0.0f);
    turn = 0;
    int c = ClipIndexOf(pb.state);
    if (c < 0 || pb.frozen || static_cast<size_t>(c) >= clipBindings_.size()) return;
    const AnimationClip& clip = *controller_->clips()[static_cast<size_t>(c)];
    const ClipBinding& cb = clipBindings_[static_cast<size_t>(c)];
    if (cb.rootTranslation < 0 && cb.rootRotation < 0) return;
    glm::vec3 p0, p1, start;
    float y0, y1, yawStart;
    RootAt(clip, cb, pb.from, p0, y0);
    RootAt(clip, cb, pb.time, p1, y1);
    RootAt(clip, cb, 0.0, start, yawStart);
    glm::vec3 step = p1 - p0;
    // Height is not handed to the object, as Sample leaves it in the node.
    step.y = 0;
    // The step in the frame the object faced when it began (the object turns with the clip).
    move = glm::angleAxis(-(y0 - yawStart), kUp) * step;
    turn = y1 - y0;
}

void Animator::ComputeRootMotion() {
    if (rootBinding_ < 0 || !(applyRootMotion_ || moveHandler_)) return;
    glm::vec3 move;
    float turn;
    RootMotionOf(fading_ ? next_ : current_, move, turn);
    if (fading_) {
        glm::vec3 fromMove(0.0f);
        float fromTurn = 0;
        // A frozen source contributes no motion, so the target's motion grows from zero: at a
        // weight of 0.25 a step of 4 units counts as 1.
        if (!fadeFromFrozen_) RootMotionOf(current_, fromMove, fromTurn);
        float w = transitionWeight();
        move = glm::mix(fromMove, move, w);
        turn = fromTurn + (turn - fromTurn) * w;
    }
    GameObject* node = bindings_[static_cast<size_t>(rootBinding_)].object.get();
    const Transform* frame = node && node->transform().parent() ? node->transform().parent() : &transform();
    // The 3x3 part leaves out the translation but keeps rotation and scale, so a step under a
    // parent scaled by 0.5 covers half the distance in the world.
    deltaPosition_ = glm::mat3(frame->localToWorldMatrix()) * move;
    deltaRotation_ = glm::angleAxis(turn, kUp);
}

float Animator::transitionWeight() const {
    if (!fading_) return 0;
    // Avoids dividing by zero, and counts a fade without duration as complete.
    if (fadeDuration_ <= 0) return 1;
    return static_cast<float>(std::clamp(fadeProgress_ / fadeDuration_, 0.0, 1.0));
}

AnimatorStateInfo Animator::InfoOf(const Playback& pb) const {
    AnimatorStateInfo info;
    if (!controller_ || pb.state < 0 || static_cast<size_t>(pb.state) >= controller_->states().size()) return info;
    const AnimatorState& s = controller_->states()[static_cast<size_t>(pb.state)];
    const AnimationClip* clip = ClipOf(pb);
    info.name = s.name;
    info.label = s.label;
    info.shortNameHash = StringToHash(s.name);
    info.fullPathHash = StringToHash("Base Layer." + s.name);
    info.tagHash = StringToHash(s.label);
    info.length = clip ? clip->length() : 0.0f;
    // Whole loops stay in the value: 5 seconds into a 2 second clip reads 2.5. A state without
    // length reads 0 until its first step and 1 afterwards.
    info.normalizedTime = info.length > 0 ? static_cast<float>(pb.time / info.length) : (pb.entered && !pb.fresh ? 1.0f : 0.0f);
    info.speed = s.speed;
    info.speedMultiplier = speed_;
    info.loop = clip && clip->isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    (void)layerIndex;
    // During a fade this is still the state being left; the target is in GetNextAnimatorStateInfo.
    return InfoOf(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    (void)layerIndex;
    return fading_ ? InfoOf(next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layerIndex) const {
    (void)layerIndex;
    return fading_;
}

void Animator::AddStateBehaviour(std::string_view stateName, std::shared_ptr<StateMachineBehaviour> behaviour) {
    // Kept by name, without a check that the state exists. ResetToDefault leaves the list alone,
    // so behaviours outlast a change of controller.
    if (behaviour) behaviours_.emplace_back(std::string(stateName), std::move(behaviour));
}

int Animator::ReplayEvents(std::string_view clipName, float upToTime) {
    std::shared_ptr<AnimationClip> clip = GetClip(clipName);
    if (!clip) {
        Log::Warning("[Animator] " + name() + " has no clip " + std::string(clipName));
        return 0;
    }
    Ref<Animator> self(this);
    GameObject* go = gameObject();
    int sent = 0;
    for (const auto& e : clip->events()) {
        // Events are kept in time order, so the first later one ends the walk; an event at exactly
        // upToTime is still sent.
        if (e.time > upToTime) break;
        AnimationEventMethods::Send(*go, e);
        // Counts events sent, whether or not a component received them.
        ++sent;
        if (!self.get()) break;
    }
    return sent;
}

int Animator::StringToHash(std::string_view text) {
    uint32_t h = 2166136261u;
    // This is 32-bit FNV-1a. Reading unsigned bytes keeps characters above 127 from being
    // sign-extended, and the unsigned product wraps on overflow by definition.
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace engine
