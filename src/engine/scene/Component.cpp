/*
 * Carries out enabling and disabling and keeps the listeners. set_enabled stores the flag, but
 * runs hooks only once OnCreated has run and while the object is active; a disable then goes on to
 * NotifyListeners, which stops the routines before it calls the listeners.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"

namespace engine {
namespace {
// Shared by all components, so a token from one matches no listener of another.
int g_nextListenerToken = 1;
}

Component::Component() = default;

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const {
    // Gives a component without a game object something lasting to return by reference.
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroyed();
}

void Component::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !created_ || IsDestroyed()) return;
    if (value && !enabledState_) {
        // Set before the hook runs, so an OnEnabled that disables the component again still gets
        // its OnDisabled.
        enabledState_ = true;
        World::Guard("OnEnabled", this, [this] { OnEnabled(); });
    } else if (!value && enabledState_) {
        enabledState_ = false;
        World::Guard("OnDisabled", this, [this] { OnDisabled(); });
        NotifyListeners(false);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineRunner::Current().Start(this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) { RoutineRunner::Current().Stop(handle); }

void Component::StopAllRoutines() { RoutineRunner::Current().StopAll(this); }

int Component::AddDisabledListener(std::function<void()> listener) {
    int token = g_nextListenerToken++;
    listeners_.push_back({token, false, std::move(listener)});
    return token;
}

int Component::AddDestroyedListener(std::function<void()> listener) {
    int token = g_nextListenerToken++;
    listeners_.push_back({token, true, std::move(listener)});
    return token;
}

void Component::RemoveListener(int token) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->token == token) {
            listeners_.erase(it);
            return;
        }
}

void Component::NotifyListeners(bool destroyed) {
    // Routines stop with their component.
    if (auto* runner = RoutineRunner::CurrentOrNull()) runner->StopAll(this);
    // Listeners may remove themselves (or others) while being told: walk a copy of the tokens.
    std::vector<int> tokens;
    // On destruction the disabled listeners are told too; on a disable, only they are.
    for (auto& l : listeners_)
        if (destroyed || !l.onDestroy) tokens.push_back(l.token);
    for (int token : tokens) {
        // Looked up afresh by token: a listener removed by an earlier one is skipped, and one
        // added meanwhile waits for the next round.
        for (auto& l : listeners_) {
            if (l.token != token) continue;
            // A copy, since a listener that removes itself would otherwise destroy the function
            // while it runs.
            auto fn = l.fn;
            World::Guard(destroyed ? "destroyed listener" : "disabled listener", this, fn);
            break;
        }
    }
}

}  // namespace engine
