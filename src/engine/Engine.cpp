#include "engine/Engine.h"

#include "engine/core/DateTime.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/input/InputManager.h"
#include "engine/nav/NavigationService.h"
#include "engine/platform/BootClock.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineOptions options) : options_(options) {
    if (g_engine) throw InvalidOperationException("An engine is already running.");
    g_engine = this;
    if (options_.manualClock) {
        auto manual = std::make_unique<ManualClock>();
        manual_ = manual.get();
        clock_ = std::move(manual);
        ManualClock* m = manual_;
        DateTime::SetUtcNowProvider([m] { return m->WallUtcTicks(); });
        BootClock::SetProvider([m] { return m->BootMs(); });
    } else {
        clock_ = std::make_unique<SystemClock>();
    }
    startSeconds_ = lastSeconds_ = clock_->NowSeconds();
    time_.fixedDeltaTime = options_.fixedDeltaTime;
    time_.targetFrameRate = options_.targetFrameRate;
    Time::Install(&time_);
    rx::FrameSource::SetCurrent(this);
    input_ = std::make_unique<InputManager>();
    world_ = std::make_unique<World>();
    scheduler_ = std::make_unique<TaskScheduler>();
    routines_ = std::make_unique<RoutineRunner>();
    tweens_ = std::make_unique<TweenManager>();
    // Code that makes objects before any scene is loaded puts them in an untitled scene.
    Scene* untitled = world_->CreateScene("Untitled");
    world_->ActivateScene(untitled);
}

Engine::~Engine() {
    // Tasks first, while everything they reference still lives; then the tweens (dropped without
    // callbacks); then the scenes. The scenes' teardown hooks may still kill or make tweens, so an
    // empty manager stands in while they run and goes after them.
    scheduler_->Shutdown();
    tweens_ = std::make_unique<TweenManager>();
    routines_.reset();
    world_.reset();
    tweens_.reset();
    // After the scenes: their colliders leave the collision world as they go.
    physics_.reset();
    navigation_.reset();  // after the scenes too: agents and obstacles sign off from it
    scheduler_->Shutdown();
    scheduler_.reset();
    input_.reset();  // after the scenes, whose layers and recognisers sign off from it
    SceneManager::ResetRuntimeState();
    DebugLines::Instance().Clear();  // one run's lines never reach the next
    frameCallbacks_.clear();
    if (rx::FrameSource::Current() == this) rx::FrameSource::SetCurrent(nullptr);
    Time::Install(nullptr);
    if (manual_) {
        DateTime::SetUtcNowProvider(nullptr);
        BootClock::SetProvider(nullptr);
    }
    g_engine = nullptr;
}

Engine& Engine::Current() {
    if (!g_engine) throw InvalidOperationException("No engine is running.");
    return *g_engine;
}

Engine* Engine::CurrentOrNull() { return g_engine; }

NavigationService& Engine::navigation() {
    if (!navigation_) navigation_ = std::make_unique<NavigationService>();
    return *navigation_;
}

PhysicsWorld& Engine::physics() {
    if (!physics_) physics_ = std::make_unique<PhysicsWorld>();
    return *physics_;
}

template <class Fn>
void Engine::ForEachEnabledComponent(Fn&& fn) {
    world_->MergePending();
    auto& list = world_->components();
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->enabledState_ || c->IsDestroyed()) continue;
        fn(c);
    }
}

template <class Fn>
void Engine::ForEachInHook(FrameHook hook, Fn&& fn) {
    world_->MergePending();
    auto& list = world_->hookList(hook);
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c) continue;
        if (c->HookEmpty(hook)) {
            world_->DropFromHook(hook, i);
            continue;
        }
        if (!c->enabledState_ || c->IsDestroyed()) continue;
        fn(c);
        // Still listed, so still alive (a destroyed component's entries are cleared at once).
        if (list[i] == c && c->HookEmpty(hook)) world_->DropFromHook(hook, i);
    }
}

void Engine::FixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    int guard = 0;
    const int maxSteps = std::max(1, static_cast<int>(time_.maximumDeltaTime / time_.fixedDeltaTime) + 1);
    while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime && guard++ < maxSteps) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        ForEachInHook(FrameHook::FixedUpdate, [](Component* c) { World::Guard("FixedUpdate", c, [c] { c->FixedUpdate(); }); });
        time_.inFixedStep = false;
    }
    if (guard >= maxSteps) fixedAccumulator_ = 0;  // drop what a long frame could not catch up
}

void Engine::RunFrame() {
    double now = clock_->NowSeconds();
    double real = std::max(0.0, now - lastSeconds_);
    lastSeconds_ = now;
    time_.frameCount++;
    time_.realtimeSinceStartup = now - startSeconds_;
    double capped = std::min(real, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = capped;
    time_.unscaledTime += capped;
    time_.deltaTime = capped * time_.timeScale;
    time_.time += time_.deltaTime;

    // Work posted from other threads.
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postMutex_);
        posted.swap(posted_);
    }
    for (auto& w : posted) World::Guard("posted work", nullptr, w);

    SceneManager::ProcessPending();
    FixedSteps();
    // Input after the scene operations, so that layers of a scene loaded this frame are asked, and
    // before Update, so that every component reads this frame's pointers and gesture events.
    input_->Update(time_.realtimeSinceStartup);

    // Start runs before a component's first Update.
    ForEachInHook(FrameHook::Start, [](Component* c) {
        if (!c->started_) {
            c->started_ = true;
            World::Guard("Start", c, [c] { c->Start(); });
        }
        c->MarkHookEmpty(FrameHook::Start);  // once only
    });
    ForEachInHook(FrameHook::Update, [](Component* c) {
        if (c->started_) World::Guard("Update", c, [c] { c->Update(); });
    });
    // After Update, so that destinations and requests made there are served in the same frame.
    if (navigation_) navigation_->Update(static_cast<float>(time_.deltaTime));

    RunFrameCallbacks(rx::FramePhase::Update);

    // Tweens after everything that moves things in Update, so that LateUpdate (a camera that
    // follows) sees this frame's tweened values; tasks awaiting a tween resume in the same frame.
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);

    scheduler_->RunPass(TaskScheduler::Timing::Update);
    routines_->RunUpdatePass();

    ForEachInHook(FrameHook::LateUpdate, [](Component* c) {
        if (c->started_) World::Guard("LateUpdate", c, [c] { c->LateUpdate(); });
    });
    RunFrameCallbacks(rx::FramePhase::LateUpdate);

    // Every camera, the overlay passes, the visibility notices (the null device draws nothing
    // but counts the same).
    RenderPipeline::Instance().RenderFrame();

    ForEachInHook(FrameHook::EndOfFrame, [](Component* c) {
        if (c->started_) World::Guard("OnEndOfFrame", c, [c] { c->OnEndOfFrame(); });
    });
    RunFrameCallbacks(rx::FramePhase::EndOfFrame);
    routines_->RunEndOfFramePass();
    scheduler_->RunPass(TaskScheduler::Timing::EndOfFrame);
    world_->ProcessDeferredDestroys();
}

void Engine::Step(double seconds) {
    if (!manual_) throw InvalidOperationException("Step needs the manual clock.");
    manual_->Advance(seconds);
    RunFrame();
}

void Engine::StepFrames(int frames, double secondsPerFrame) {
    for (int i = 0; i < frames; ++i) Step(secondsPerFrame);
}

void Engine::StepFor(double seconds, double secondsPerFrame) {
    double done = 0;
    while (done + 1e-9 < seconds) {
        double dt = std::min(secondsPerFrame, seconds - done);
        Step(dt);
        done += dt;
    }
}

void Engine::Post(std::function<void()> work) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(work));
}

int Engine::AddFrameCallback(std::function<void()> callback, rx::FramePhase phase) {
    int id = nextFrameCallbackId_++;
    frameCallbacks_.push_back(
        {id, std::make_shared<std::function<void()>>(std::move(callback)), phase, time_.frameCount, false});
    return id;
}

void Engine::RunFrameCallbacks(rx::FramePhase phase) {
    // Ones added during the walk (or earlier in this frame) start next frame.
    size_t count = frameCallbacks_.size();
    for (size_t i = 0; i < count && i < frameCallbacks_.size(); ++i) {
        const FrameCallback& f = frameCallbacks_[i];
        if (f.removed || f.phase != phase || f.addedFrame >= time_.frameCount) continue;
        auto fn = f.fn;  // the list may grow while it runs
        World::Guard("frame callback", nullptr, *fn);
    }
    std::erase_if(frameCallbacks_, [](const FrameCallback& f) { return f.removed; });
}

void Engine::RemoveFrameCallback(int id) {
    for (auto& f : frameCallbacks_)
        if (f.id == id) f.removed = true;
}

void Engine::SendApplicationPause(bool paused) {
    paused_ = paused;
    ForEachEnabledComponent(
        [paused](Component* c) { World::Guard("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); }); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachEnabledComponent([focused](Component* c) {
        World::Guard("OnApplicationFocus", c, [c, focused] { c->OnApplicationFocus(focused); });
    });
}

void Engine::SendApplicationQuit() {
    ForEachEnabledComponent([](Component* c) { World::Guard("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); }); });
}

}  // namespace engine
