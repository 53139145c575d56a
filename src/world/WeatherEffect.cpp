/*
 * Interpolates shared materials and overlays for a weather and undoes that on unload. Enabling
 * calls StartEffect, whose Lerp calls start fade-ins through Run and queue fade-backs; disabling
 * runs the queue and arms a timer that destroys the object after the longest one. Run records each
 * interpolation in a static claim table common to all effects, which is how a newer one finds and
 * ends an older one of the same target.
 */
#include "world/WeatherEffect.h"

#include "app/audio/PlayBGM.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/ReactiveHelpers.h"
#include "world/ParticlePlayer.h"

#include <algorithm>

namespace plyfold {

namespace {

glm::vec4 ToVec(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }
engine::Color ToColor(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

}  // namespace

// Holds weak pointers, so a claim does not keep an interpolation's handle alive; an expired one
// simply has nothing to end.
std::map<WeatherEffect::Key, std::weak_ptr<engine::rx::Disposable>>& WeatherEffect::Claims() {
    static std::map<Key, std::weak_ptr<engine::rx::Disposable>> claims;
    return claims;
}

WeatherEffect::~WeatherEffect() {
    for (auto& [key, handle] : handles_) {
        handle->Dispose();
        auto found = Claims().find(key);
        // Another effect may have claimed the target since; its claim must survive this
        // destructor.
        if (found != Claims().end() && found->second.lock() == handle) Claims().erase(found);
    }
}

void WeatherEffect::Run(const Key& key, const std::function<engine::rx::Disposable()>& start) {
    // The older interpolation ends before the new one starts, so the two never write the same
    // target in turn.
    if (Handle previous = Claims()[key].lock()) previous->Dispose();
    Handle handle = std::make_shared<engine::rx::Disposable>(start());
    Claims()[key] = handle;
    // Ended handles are dropped here so that a long rain does not collect them.
    std::erase_if(handles_, [](const std::pair<Key, Handle>& entry) { return entry.second->IsEmpty(); });
    handles_.emplace_back(key, handle);
    if (!disposable) disposable = std::make_unique<engine::rx::CompositeDisposable>();
    // Ties the interpolation to the current group: disposing the group ends it.
    disposable->Add(engine::rx::Disposable([handle] { handle->Dispose(); }));
}

void WeatherEffect::AddUnloadAction(float ownDuration, std::function<void(float duration)> fadeBack) {
    const float fixed = FixedUnloadDuration();
    // With the default of 5, a fade-in of 1 second still fades back over 5; with an override of -1
    // it would take 1.
    const float duration = fixed >= 0 ? fixed : ownDuration;
    maxUnloadDuration = std::max(maxUnloadDuration, duration);
    unloadActions.push_back([fadeBack = std::move(fadeBack), duration] { fadeBack(duration); });
}

void WeatherEffect::LerpFloat(const std::shared_ptr<engine::Material>& material, const std::string& property,
                              float from, float to, float duration, bool addToUnloadList) {
    if (!material) return;
    const Key key{material.get(), property};
    Run(key, [&] {
        return ReactiveHelpers::Lerp(from, to, duration,
                                     [material, property](float value) { material->SetFloat(property, value); });
    });
    if (!addToUnloadList) return;
    AddUnloadAction(duration, [this, material, property, from, key](float fadeDuration) {
        // Read when the unload runs, not when it is queued: a fade from 1 to 0 cut off at 0.6 goes
        // back from 0.6 to 1 without a jump.
        const float current = material->GetFloat(property);
        Run(key, [&] {
            return ReactiveHelpers::Lerp(current, from, fadeDuration,
                                         [material, property](float value) { material->SetFloat(property, value); });
        });
    });
}

void WeatherEffect::LerpColor(const std::shared_ptr<engine::Material>& material, const std::string& property,
                              const engine::Color& from, const engine::Color& to, float duration, bool addToUnloadList) {
    if (!material) return;
    LerpColor(
        material.get(), [material, property] { return material->GetColor(property); },
        [material, property](const engine::Color& value) { material->SetColor(property, value); }, from, to, duration,
        addToUnloadList);
}

void WeatherEffect::LerpColor(const void* target, std::function<engine::Color()> getter,
                              std::function<void(const engine::Color&)> setter, const engine::Color& from,
                              const engine::Color& to, float duration, bool addToUnloadList) {
    if (!target || !getter || !setter) return;
    // A material names its colour by property; an image has one colour.
    const Key key{target, std::string("color")};
    Run(key, [&] {
        return ReactiveHelpers::Lerp(ToVec(from), ToVec(to), duration,
                                     [setter](const glm::vec4& value) { setter(ToColor(value)); });
    });
    if (!addToUnloadList) return;
    AddUnloadAction(duration, [this, getter, setter, from, key](float fadeDuration) {
        // The getter gives the colour at unload time, so an unfinished fade-in turns round from
        // where it stands.
        const engine::Color current = getter();
        Run(key, [&] {
            return ReactiveHelpers::Lerp(ToVec(current), ToVec(from), fadeDuration,
                                         [setter](const glm::vec4& value) { setter(ToColor(value)); });
        });
    });
}

void WeatherEffect::OnEnabled() {
    // Enabled again before its unload ended: the effect stays.
    unloadTimer_.Clear();
    disposable = std::make_unique<engine::rx::CompositeDisposable>();
    StartEffect();
    // The players destroy themselves once Unload stops them.
    for (const auto& player : particleList)
        if (player) player->destroyOnStop = true;
    if (bgm) bgm->set_enabled(true);
}

void WeatherEffect::OnDisabled() { Unload(); }

void WeatherEffect::Unload() {
    // Ends the fade-ins still running; the fade-backs then go into a new group, as this one is
    // spent.
    if (disposable) disposable->Dispose();
    disposable = std::make_unique<engine::rx::CompositeDisposable>();
    // Emptied so that each fade-back runs once; enabling again queues new ones through
    // StartEffect.
    std::vector<std::function<void()>> actions = std::move(unloadActions);
    unloadActions.clear();
    for (auto& action : actions) action();

    // Without any fade-back the object still lives for 0.02 seconds; with fade-backs of 2 and 5
    // seconds it lives for 5.
    maxUnloadDuration = std::max(0.02f, maxUnloadDuration);
    engine::Ref<WeatherEffect> self(this);
    // Kept outside the fade group, because OnEnabled must be able to cancel the destruction by
    // itself.
    unloadTimer_.Add(engine::rx::Timer(maxUnloadDuration).Subscribe([self](std::int64_t) {
        if (!self) return;
        if (self->disposable) self->disposable->Dispose();
        self->disposable.reset();
        engine::Destroy(self->gameObject());
    }));
    // The timer already has its duration; the next enabling measures its longest fade-back from
    // zero.
    maxUnloadDuration = 0;

    // Particles and music stop at once, while the fades go on until the timer ends.
    for (const auto& player : particleList)
        if (player) player->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
    if (bgm) bgm->set_enabled(false);
}

// Cancels the pending destruction and the running interpolations, as the object is already going
// away.
void WeatherEffect::Teardown() {
    unloadTimer_.Dispose();
    if (disposable) disposable->Dispose();
    Component::Teardown();
}

}  // namespace plyfold
