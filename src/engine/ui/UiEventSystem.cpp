/*
 * Turns pointer changes and per-frame mouse polling into calls on UI handlers. The press picks a
 * pointer's targets by raycast and a walk up the parents, moves update enter and drag, and Release
 * ends the gesture before the pointer's State is erased. Update serves the wheel and, through the
 * separate hover_ State, the mouse while it is not pressed. Press and drag targets are looked up
 * again on later events, as handlers may have destroyed them.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/Engine.h"
#include "engine/input/InputManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

// Returned by reference so that enabling and disabling can assign it; the system enabled last
// becomes the current one.
UiEventSystem*& Current() {
    static UiEventSystem* current = nullptr;
    return current;
}

// The object itself or the first parent with a handler of that kind.
template <class H>
GameObject* FindHandler(GameObject* go) {
    for (; go; go = go->transform().parent() ? go->transform().parent()->gameObject() : nullptr) {
        if (!go->activeInHierarchy()) continue;
        for (auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && !c->IsDestroyed() && c->isActiveAndEnabled()) return go;
    }
    return nullptr;
}

// Sends to every enabled handler of that kind on the object; a handler may destroy objects.
template <class H, class F>
void Send(GameObject* go, F&& call) {
    if (!go) return;
    // Collected before the first call, since a handler that adds or removes components would upset
    // a loop over the list itself. Each target is checked again just before its call, so one
    // disabled by an earlier handler is skipped.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && !c->IsDestroyed() && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& t : targets)
        if (Component* c = t.get(); c && !c->IsDestroyed() && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

bool IsAncestorOrSelf(GameObject* ancestor, GameObject* go) {
    for (; go; go = go->transform().parent() ? go->transform().parent()->gameObject() : nullptr)
        if (go == ancestor) return true;
    return false;
}

}  // namespace

UiEventSystem::UiEventSystem() { priority = 100; }

UiEventSystem* UiEventSystem::current() { return Current(); }

void UiEventSystem::OnEnabled() {
    InputLayer::OnEnabled();
    Current() = this;
}

void UiEventSystem::OnDisabled() {
    InputLayer::OnDisabled();
    // Pointers still down end as cancelled: their objects get the up, end-drag and exit calls, but
    // no click.
    for (auto& [id, s] : pointers_) Release(s, true);
    pointers_.clear();
    SetEnter(hover_, nullptr);
    if (Current() == this) Current() = nullptr;
}

GameObject* UiEventSystem::RaycastTop(glm::vec2 point) const {
    // Reused between calls: every pointer and the hover ask each frame.
    static std::vector<Canvas*> order;
    static std::vector<UiRaycaster::Hit> hits;
    Canvas::DrawOrder(order);
    // The canvas drawn last is on top, so the order is walked from its end. A canvas without an
    // enabled raycaster lets the pointer through to those below.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* raycaster = (*it)->GetComponent<UiRaycaster>();
        if (!raycaster || !raycaster->isActiveAndEnabled()) continue;
        hits.clear();
        raycaster->Raycast(point, hits);
        if (!hits.empty()) return hits.front().graphic->gameObject();
    }
    return nullptr;
}

bool UiEventSystem::IsPointerOverUi(glm::vec2 point) const { return RaycastTop(point) != nullptr; }

bool UiEventSystem::IsPointerOverUi(int pointerId) const {
    // A tracked pointer counts as over the UI until its release, even after sliding off every
    // graphic.
    if (auto it = pointers_.find(pointerId); it != pointers_.end()) return true;
    if (pointerId == Pointer::MouseId) return hover_.enter.get() != nullptr;
    return false;
}

InputLayer::Hit UiEventSystem::HitTest(const Pointer& pointer) {
    Hit hit;
    GameObject* top = RaycastTop(pointer.position);
    hit.claimed = top != nullptr;
    // Recognisers on the element (or its parents) hear the pointer as well as the UI's handlers:
    // a touch area of a page drives a close-up camera through its own gestures.
    hit.target = top;
    return hit;
}

// Moving between two siblings exits the one and enters the other, while their parent hears
// nothing. Exits run from the inside out, enters from the outside in. With a null target there is
// no common parent, so the whole old chain is exited.
void UiEventSystem::SetEnter(State& s, GameObject* target) {
    GameObject* old = s.enter.get();
    if (old == target) return;
    // Exit the objects the pointer left (old and its parents up to the common parent), enter
    // the new ones, each once.
    GameObject* common = nullptr;
    for (GameObject* a = old; a && !common; a = a->transform().parent() ? a->transform().parent()->gameObject() : nullptr)
        if (IsAncestorOrSelf(a, target)) common = a;
    // Set before the exits, so exit handlers already see where the pointer went.
    s.data.pointerEnter = target;
    for (GameObject* a = old; a && a != common;
         a = a->transform().parent() ? a->transform().parent()->gameObject() : nullptr)
        Send<PointerExitHandler>(a, [&](PointerExitHandler& h) { h.OnPointerExit(s.data); });
    std::vector<GameObject*> entering;
    for (GameObject* a = target; a && a != common;
         a = a->transform().parent() ? a->transform().parent()->gameObject() : nullptr)
        entering.push_back(a);
    for (auto it = entering.rbegin(); it != entering.rend(); ++it)
        Send<PointerEnterHandler>(*it, [&](PointerEnterHandler& h) { h.OnPointerEnter(s.data); });
    s.enter = target;
}

void UiEventSystem::OnPointerChanged(const Pointer& p) {
    State& s = pointers_[p.id];
    s.data.pointerId = p.id;
    s.data.position = p.position;
    s.data.delta = p.delta;
    s.data.pressPosition = p.pressPosition;
    s.data.used = false;

    if (p.phase == PointerPhase::Began) {
        // The press takes over from hover: hovered objects are exited first, then entered through
        // the pointer's own State.
        if (p.id == Pointer::MouseId) SetEnter(hover_, nullptr);
        GameObject* hit = RaycastTop(p.position);
        SetEnter(s, hit);
        s.data.eligibleForClick = true;
        s.data.dragging = false;
        GameObject* press = FindHandler<PointerDownHandler>(hit);
        GameObject* click = FindHandler<PointerClickHandler>(hit);
        // Release clicks only when there is a press object, so an object that handles clicks alone
        // has to stand in as the press.
        if (!press) press = click;
        s.press = press;
        s.clickTarget = click;
        s.data.pointerPress = press;
        selected_ = press;
        Send<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(s.data); });
        GameObject* drag = FindHandler<DragHandler>(hit);
        s.drag = drag;
        s.data.pointerDrag = drag;
        s.potentialDrag = drag != nullptr;
        Send<InitializePotentialDragHandler>(drag, [&](InitializePotentialDragHandler& h) {
            h.OnInitializePotentialDrag(s.data);
        });
        return;
    }

    if (p.phase == PointerPhase::Moved || p.phase == PointerPhase::Stationary) {
        if (p.phase == PointerPhase::Moved) SetEnter(s, RaycastTop(p.position));
        GameObject* drag = s.drag.get();
        // Distance is measured from the press, not from the last event: pressed at (100, 100) with
        // a threshold of 5, a pointer at (103, 104) is exactly 5 away and starts the drag.
        if (drag && !s.data.dragging && s.potentialDrag &&
            glm::length(p.position - p.pressPosition) >= dragThreshold) {
            s.data.dragging = true;
            Send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(s.data); });
            // Dragging something other than what was pressed ends the press without a click.
            if (s.press.get() && s.press.get() != drag) {
                Send<PointerUpHandler>(s.press.get(), [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
                s.data.eligibleForClick = false;
                // With the press cleared, Release sends no second OnPointerUp.
                s.press = nullptr;
                s.data.pointerPress = nullptr;
            }
        }
        // The drag object is read again because OnBeginDrag may have destroyed it. The move that
        // starts a drag also delivers its first OnDrag.
        if (s.data.dragging && p.phase == PointerPhase::Moved && (drag = s.drag.get()))
            Send<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(s.data); });
        return;
    }

    Release(s, p.phase == PointerPhase::Cancelled);
    pointers_.erase(p.id);
}

// Handlers hear up, then click, then end of drag, then exit. Dragging the pressed object itself
// leaves eligibleForClick set, so a release over the click target still clicks.
void UiEventSystem::Release(State& s, bool cancelled) {
    GameObject* press = s.press.get();
    Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
    if (!cancelled && press && s.data.eligibleForClick) {
        // A click needs the release over the object that took the press.
        GameObject* under = FindHandler<PointerClickHandler>(RaycastTop(s.data.position));
        // A release over a child counts too, as the search climbs to the same handler.
        if (under && under == s.clickTarget.get()) {
            double now = Engine::CurrentOrNull() ? Engine::Current().UnscaledTime() : 0.0;
            s.data.clickCount = now - s.data.clickTime < 0.3 ? s.data.clickCount + 1 : 1;
            s.data.clickTime = now;
            Send<PointerClickHandler>(under, [&](PointerClickHandler& h) { h.OnPointerClick(s.data); });
        }
    }
    if (s.data.dragging)
        if (GameObject* drag = s.drag.get())
            Send<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(s.data); });
    s.data.dragging = false;
    s.press = nullptr;
    s.drag = nullptr;
    // Exits everything under the pointer; for the mouse, a later Update can enter it again through
    // hover.
    SetEnter(s, nullptr);
}

void UiEventSystem::Update() {
    InputManager* input = InputManager::CurrentOrNull();
    if (!input) return;
    glm::vec2 mouse = input->mousePosition();
    // A touch screen has no cursor: hover starts with the first mouse move.
    if (!mouseSeen_ && mouse != hover_.data.position) mouseSeen_ = true;
    // Hover only while the mouse is not pressed (a pressed mouse is a pointer like a touch).
    if (mouseSeen_ && pointers_.find(Pointer::MouseId) == pointers_.end()) {
        hover_.data.pointerId = Pointer::MouseId;
        hover_.data.delta = mouse - hover_.data.position;
        hover_.data.position = mouse;
        // While input is disabled the target is null, which exits whatever was hovered.
        SetEnter(hover_, InputManager::enabled() ? RaycastTop(mouse) : nullptr);
    }
    // The wheel is served even while the mouse is pressed. It goes to the nearest scroll handler
    // at or above the graphic under the cursor, with a fresh event that leaves hover and pointer
    // data alone.
    if (float notches = input->wheelNotches(); notches != 0) {
        GameObject* target = FindHandler<ScrollHandler>(RaycastTop(mouse));
        if (target) {
            PointerEventData e;
            e.pointerId = Pointer::MouseId;
            e.position = mouse;
            e.scrollDelta = {0.0f, notches * scrollPerNotch};
            Send<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(e); });
        }
    }
}

}  // namespace engine
