/*
 * Turns the engine's pointers into DaubFinger objects that keep their identity, recent positions
 * and down and up flags from frame to frame. Each Poll first retires the fingers lifted in the
 * frame before, then tracks the current pointers and the hover, and raises events only after that,
 * so handlers see fully updated fingers. A lifted finger stays listed with Up set until the next
 * Poll, which gives later readers one frame to notice it. Fingers are pooled, so a pointer to one
 * must not be kept past its lift.
 */
#include "painting/daubwork/DaubInputManager.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

namespace plyfold {
namespace {

engine::Ref<DaubInputManager>& Current() {
    static engine::Ref<DaubInputManager> current;
    return current;
}

}  // namespace

engine::Event<DaubFinger*> DaubInputManager::OnFingerDown;
engine::Event<DaubFinger*> DaubInputManager::OnFingerUpdate;
engine::Event<DaubFinger*> DaubInputManager::OnFingerUp;

DaubInputManager& DaubInputManager::GetOrCreateInstance() {
    // The handle is tried first, then a search of the scene, and a new object is made only if both
    // fail.
    if (DaubInputManager* m = Current().get()) return *m;
    if (auto* found = engine::FindObjectOfType<DaubInputManager>(true)) {
        Current() = found;
        return *found;
    }
    auto* go = engine::GameObject::Create("DaubInputManager");
    auto* m = go->AddComponent<DaubInputManager>();
    Current() = m;
    return *m;
}

void DaubInputManager::Teardown() {
    // Clears the handle only if it names this object, so tearing down another manager leaves the
    // current one in place.
    if (Current().get() == this) Current() = nullptr;
}

bool DaubInputManager::PointOverGui(const glm::vec2& screenPosition, int guiLayers) {
    engine::UiEventSystem* events = engine::UiEventSystem::current();
    if (!events) return false;
    engine::GameObject* top = events->RaycastTop(screenPosition);
    // Only the topmost element counts. With guiLayers at 32, an element on layer 5 gives 32 & 32
    // and blocks, while one on layer 0 gives 1 & 32, which is 0, even if a layer 5 element lies
    // beneath it.
    return top && ((1 << top->layer()) & guiLayers) != 0;
}

DaubFinger* DaubInputManager::Find(int index) {
    for (auto& f : fingers_)
        if (f->Index == index) return f.get();
    return nullptr;
}

// Starts a finger for an index not seen yet, or else moves the existing one on by a frame. Down is
// true only for the call that starts it.
DaubFinger* DaubInputManager::Track(int index, const glm::vec2& position, float pressure, bool up) {
    DaubFinger* f = Find(index);
    if (!f) {
        std::unique_ptr<DaubFinger> made;
        if (!pool_.empty()) {
            made = std::move(pool_.back());
            pool_.pop_back();
        } else {
            made = std::make_unique<DaubFinger>();
        }
        *made = DaubFinger{};
        made->Index = index;
        made->Down = true;
        made->Age = 0.0f;
        // The whole position history starts at the press point, so no movement is read from a
        // reused finger's past.
        made->StartScreenPosition = made->ScreenPosition = made->ScreenPositionOld = made->ScreenPositionOldOld =
            made->ScreenPositionOldOldOld = position;
        f = made.get();
        fingers_.push_back(std::move(made));
        // The hover finger goes through here too. It is never lifted, so it gets a single down
        // event, in the first poll that tracks it.
        downs_.push_back(f);
    } else {
        f->Down = false;
        // Oldest first: in the opposite order, one position would be copied through the whole
        // history.
        f->ScreenPositionOldOldOld = f->ScreenPositionOldOld;
        f->ScreenPositionOldOld = f->ScreenPositionOld;
        f->ScreenPositionOld = f->ScreenPosition;
        f->Age += static_cast<float>(engine::Time::deltaTime());
        f->ScreenPosition = position;
    }
    f->Pressure = pressure;
    f->Up = up;
    return f;
}

void DaubInputManager::Update() { Poll(); }

void DaubInputManager::Poll() {
    // Fingers lifted in the previous frame are done.
    for (size_t i = 0; i < fingers_.size();) {
        if (fingers_[i]->Up) {
            pool_.push_back(std::move(fingers_[i]));
            // The next finger slides into slot i, so the index stays put.
            fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    downs_.clear();
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return;
    const engine::InputManager& input = e->input();
    std::vector<int> seen;
    for (const engine::Pointer& p : input.pointers()) {
        // The mouse gets a fixed index of its own; a touch is followed by its pointer id.
        int index = p.kind == engine::PointerKind::Mouse ? DaubFinger::kMouseIndex : p.id;
        Track(index, p.position, p.kind == engine::PointerKind::Mouse ? 1.0f : p.pressure, p.ended());
        seen.push_back(index);
    }
    // A pointer that vanished without an end phase has lifted all the same.
    for (auto& f : fingers_) {
        // The hover finger has no entry among the pointers, so without this test it would be
        // lifted on each poll.
        if (f->Index == DaubFinger::kHoverIndex || f->Up) continue;
        if (std::find(seen.begin(), seen.end(), f->Index) == seen.end()) f->Up = true;
    }
    // The mouse hover follows the cursor whether or not a button is held.
    Track(DaubFinger::kHoverIndex, input.mousePosition(), 1.0f, false);
    for (auto& f : fingers_)
        if (!f->Down && f->Index != DaubFinger::kHoverIndex) OnFingerUpdate(f.get());
    // Looping over a copy means a handler that leads to another Poll can't change the list being
    // walked.
    std::vector<DaubFinger*> downs = downs_;
    for (DaubFinger* f : downs) OnFingerDown(f);
}

}  // namespace plyfold
