#include "engine/tween/TweenManager.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TweenManager::TweenManager() {
    roots_.reserve(256);
}

TweenManager::~TweenManager() {
    // The engine is going down: nothing may resume or call back any more.
    for (auto& t : roots_) t->KillSilently(false);
}

TweenManager& TweenManager::Current() {
    return Engine::Current().tweens();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    tween->createdFrame = Time::frameCount();
    roots_.push_back(std::move(tween));
}

void TweenManager::Update(double deltaTime, double unscaledDeltaTime) {
    const int64_t frame = Time::frameCount();
    // Tweens made by callbacks during the pass wait for the next frame; the list may grow
    // meanwhile, so entries are taken by index, and nothing leaves it before the pass ends.
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = roots_[i].get();
        if (t->killed() || t->nested()) continue;
        if (!t->Alive()) {
            t->KillSilently();
            continue;
        }
        if (t->createdFrame == frame || !t->playing()) continue;
        double dt = t->unscaled ? unscaledDeltaTime : deltaTime;
        // A stopped clock (time scale 0) leaves running tweens alone; a new one still begins, so
        // that an empty sequence or a tween of no length completes.
        if (dt <= 0 && t->touched()) continue;
        t->Tick(dt);
    }
    std::erase_if(roots_,
                  [](const std::shared_ptr<detail::TweenCore>& t) { return t->killed() || t->nested(); });
}

template <class Match>
int TweenManager::KillWhere(const Match& match, bool complete) {
    int killed = 0;
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        if (roots_[i]->killed() || roots_[i]->nested() || !roots_[i]->Refresh() || !match(*roots_[i]))
            continue;
        auto keep = roots_[i];  // completing may add tweens and move the list
        keep->Kill(complete);
        if (keep->killed()) ++killed;
    }
    return killed;
}

int TweenManager::Kill(const TweenTarget& target, bool complete) {
    if (target.empty()) return 0;
    return KillWhere([&target](const detail::TweenCore& t) { return t.target == target; }, complete);
}

int TweenManager::KillById(const TweenId& id, bool complete) {
    if (id.empty()) return 0;
    return KillWhere([&id](const detail::TweenCore& t) { return t.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const detail::TweenCore&) { return true; }, complete);
}

template <class Match>
std::vector<Tween> TweenManager::Where(const Match& match) const {
    std::vector<Tween> out;
    for (const auto& t : roots_)
        if (!t->nested() && t->Refresh() && match(*t)) out.emplace_back(t);
    return out;
}

std::vector<Tween> TweenManager::WithTarget(const TweenTarget& target) const {
    if (target.empty()) return {};
    return Where([&target](const detail::TweenCore& t) { return t.target == target; });
}

std::vector<Tween> TweenManager::WithId(const TweenId& id) const {
    if (id.empty()) return {};
    return Where([&id](const detail::TweenCore& t) { return t.id == id; });
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(roots_.begin(), roots_.end(),
                                             [](const auto& t) { return !t->nested() && t->Refresh(); }));
}

}  // namespace engine
