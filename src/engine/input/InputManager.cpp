/*
 * Turns queued raw touches, mouse, keys and text into per-frame pointers, key and button states
 * and gesture calls. The raw entry points only validate and append to queue_; Update drains it
 * through Process, which presses, moves or lifts contacts and tells their recognisers and layer.
 * contacts_ holds what is physically down, ended_ what finished this pass, and frame_ is the
 * public view rebuilt from both. Handlers run in the middle of this and may cancel pointers or
 * change registrations, so loops that call out work on copies or look things up again.
 */
#include "engine/input/InputManager.h"

#include "engine/core/Exception.h"
#include "engine/input/Gesture.h"
#include "engine/input/InputLayer.h"
#include "engine/input/TransformGesture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

InputManager* g_current = nullptr;
bool g_enabled = true;

// The mouse's contact among the fingers; platform finger ids never take this value in practice.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

// Both coordinates must be usable: a NaN or infinity let in here would carry over into the
// pointer's position and delta.
bool Finite(glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A pressure that is not finite counts as full, so the touch itself is kept; others are clamped,
// 1.7 to 1 and -0.2 to 0.
float Pressure(float p) { return std::isfinite(p) ? std::clamp(p, 0.0f, 1.0f) : 1.0f; }

// Array index of a key, or -1 for one out of range. Value 0 is refused here, whereas ButtonIndex
// accepts it as a real button.
int KeyIndex(Key key) {
    int i = static_cast<int>(key);
    return i > 0 && i < static_cast<int>(Key::Count) ? i : -1;
}

int ButtonIndex(MouseButton button) {
    int i = static_cast<int>(button);
    return i >= 0 && i < static_cast<int>(MouseButton::Count) ? i : -1;
}

// What a release waiting for the next frame holds back: later input of the same finger, button or key.
using WaitKey = std::pair<int, std::int64_t>;
// The kind is part of the wait key, so that a waiting key 2 does not hold back finger 2 or button
// 2.
constexpr int kTouch = 0, kButton = 1, kKey = 2;

}  // namespace

InputManager::InputManager() {
    // A constructor that throws gets no destructor call, so the manager already running stays the
    // current one.
    if (g_current) throw InvalidOperationException("An input manager already exists.");
    g_current = this;
}

InputManager::~InputManager() {
    if (g_current == this) g_current = nullptr;
}

InputManager& InputManager::Current() {
    if (!g_current) throw InvalidOperationException("No engine is running.");
    return *g_current;
}

InputManager* InputManager::CurrentOrNull() { return g_current; }

// The flag changes before the cancelling, so handlers called by CancelAll already see input as
// off. With no manager only the flag is stored, and the next Update catches up.
void InputManager::SetEnabled(bool enabled) {
    g_enabled = enabled;
    if (!enabled && g_current) g_current->CancelAll();
}

bool InputManager::enabled() { return g_enabled; }

// --- Raw input

void InputManager::TouchDown(std::int64_t finger, glm::vec2 position, float pressure) {
    if (!Finite(position)) return;
    queue_.push_back({RawType::TouchDown, finger, position, Pressure(pressure)});
}

void InputManager::TouchMove(std::int64_t finger, glm::vec2 position, float pressure) {
    if (!Finite(position)) return;
    queue_.push_back({RawType::TouchMove, finger, position, Pressure(pressure)});
}

void InputManager::TouchUp(std::int64_t finger, glm::vec2 position) {
    // A lift without a usable position still lifts, where the finger was last seen.
    Raw raw{RawType::TouchUp, finger, position};
    // For a lift, code says whether the position can be used (1) or Process must take the
    // contact's last one (0).
    raw.code = Finite(position) ? 1 : 0;
    queue_.push_back(raw);
}

void InputManager::MouseMove(glm::vec2 position) {
    if (!Finite(position)) return;
    queue_.push_back({RawType::MouseMove, kMouseFinger, position});
}

void InputManager::MouseDown(MouseButton button, glm::vec2 position) {
    if (ButtonIndex(button) < 0 || !Finite(position)) return;
    queue_.push_back({RawType::MouseDown, ButtonIndex(button), position, 1, ButtonIndex(button)});
}

// Unlike MouseDown, a bad position does not drop the event: the button would otherwise stay held
// after the user let go.
void InputManager::MouseUp(MouseButton button, glm::vec2 position) {
    if (ButtonIndex(button) < 0) return;
    Raw raw{RawType::MouseUp, ButtonIndex(button), position, 1, ButtonIndex(button)};
    if (!Finite(position)) raw.value = 0;  // lifts where the mouse was last seen
    queue_.push_back(raw);
}

void InputManager::MouseWheel(float notches) {
    if (!std::isfinite(notches) || notches == 0) return;
    queue_.push_back({RawType::Wheel, 0, glm::vec2{0}, notches});
}

void InputManager::KeyDown(Key key) {
    if (KeyIndex(key) < 0) return;
    queue_.push_back({RawType::KeyDown, KeyIndex(key), glm::vec2{0}, 1, KeyIndex(key)});
}

void InputManager::KeyUp(Key key) {
    if (KeyIndex(key) < 0) return;
    queue_.push_back({RawType::KeyUp, KeyIndex(key), glm::vec2{0}, 1, KeyIndex(key)});
}

void InputManager::TextInput(std::string_view utf8) {
    if (utf8.empty()) return;
    // The index is taken before the text is appended, so the first text gets 0. The queue entry
    // keeps the text's place among key presses: "a", Backspace, "b" comes out as "a\bb".
    queue_.push_back({RawType::Text, 0, glm::vec2{0}, 1, static_cast<int>(queuedText_.size())});
    queuedText_.emplace_back(utf8);
}

const std::string& InputManager::inputString() const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return enabled() ? inputString_ : none;
}

namespace {
// A function-local static is built on first use, so the listener can be installed before any
// manager exists.
std::function<void(bool)>& TextInputListener() {
    static std::function<void(bool)> listener;
    return listener;
}
bool& TextInputRequested() {
    static bool requested = false;
    return requested;
}
}  // namespace

void InputManager::RequestTextInput(bool active) {
    // Only changes reach the listener; asking twice for the same state calls it once. The new
    // state is stored before the call, so a listener reading textInputRequested() gets the current
    // answer.
    if (TextInputRequested() == active) return;
    TextInputRequested() = active;
    if (TextInputListener()) TextInputListener()(active);
}
bool InputManager::textInputRequested() { return TextInputRequested(); }
// Replaces the previous listener and does not call the new one; a request already standing can be
// read from textInputRequested().
void InputManager::SetTextInputListener(std::function<void(bool)> listener) { TextInputListener() = std::move(listener); }

// --- The frame's pass

void InputManager::Update(double now) {
    now_ = now;
    // Decides where Cancel reports: into this frame's ended_ during the pass, into
    // cancelledBetweenPasses_ outside it.
    inPass_ = true;
    // Last frame's lifted pointers go; the held ones start the frame at rest. Pointers cancelled
    // since the last pass are reported in this one, so that every reader of the frame sees them end.
    ended_.swap(cancelledBetweenPasses_);
    cancelledBetweenPasses_.clear();
    for (auto& c : contacts_) {
        Pointer& p = c.pointer;
        p.previousPosition = p.position;
        p.delta = glm::vec2{0};
        if (p.phase == PointerPhase::Began || p.phase == PointerPhase::Moved) p.phase = PointerPhase::Stationary;
    }
    // Only the edges are cleared for each pass; the held arrays live on until the matching release
    // is processed.
    keyPressed_.fill(false);
    keyReleased_.fill(false);
    buttonPressed_.fill(false);
    buttonReleased_.fill(false);
    backPressed_ = false;
    wheel_ = 0;
    inputString_.clear();
    // The switch may have been turned off while no engine ran.
    if (!enabled()) CancelAll();

    // Iterates over a copy, since a recogniser may be added to or removed from gestures_ while
    // these calls run.
    std::vector<Ref<Gesture>> gestures = gestures_;
    for (auto& g : gestures)
        if (g) g->ComeToRest();

    // Swapping empties the queue first, so raw input that a handler sends during the pass waits
    // for the next one.
    std::vector<Raw> raws;
    raws.swap(queue_);
    // Text is never held back, so the texts queued so far belong to this pass.
    std::vector<std::string> texts;
    // Must be swapped together with the queue: the text entries' indices refer to this list, and
    // texts queued from now on count from 0 again.
    texts.swap(queuedText_);
    std::vector<WaitKey> waiting;
    std::vector<Raw> deferred;
    for (const Raw& raw : raws) {
        if (raw.type == RawType::Text) {
            if (raw.code >= 0 && static_cast<size_t>(raw.code) < texts.size()) inputString_ += texts[static_cast<size_t>(raw.code)];
            continue;
        }
        Process(raw, waiting, deferred);
        RebuildFrame();  // handlers of this pass read the pointers as they stand
    }
    // Held back for the next frame, ahead of anything that arrives meanwhile.
    queue_.insert(queue_.begin(), deferred.begin(), deferred.end());
    // With an empty queue the loop above never ran, yet the phases reset at the start and the old
    // ended pointers still have to be brought up to date in frame_.
    RebuildFrame();

    if (enabled()) {
        // Taken from frame_, so ignored contacts are left out. A pointer that went down and moved
        // in the same pass still counts, because Move keeps its Began phase.
        std::vector<Pointer> pressed;
        for (const auto& p : frame_)
            if (p.phase == PointerPhase::Began) pressed.push_back(p);
        if (!pressed.empty()) World::Guard("pointers pressed", nullptr, [&] { onPointersPressed.Raise(pressed); });
        if (backPressed_) World::Guard("back key", nullptr, [&] { onBackKeyPressed.Raise(); });
        // The wheel is routed once with the sum of the frame's notches; +2 and -2 in one frame
        // cancel out and nothing is routed.
        if (wheel_ != 0) RouteWheel(wheel_);
    }

    // Presses first, so that whatever reacts to a touch beginning hears of it before its drag.
    gestures = gestures_;
    // Round 0 runs the recognisers that answer true to ReportsFirst, round 1 the others. The
    // enabled check is made just before each call, because an earlier recogniser's handler may
    // have switched this one off.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& g : gestures)
            if (g && g->isActiveAndEnabled() && g->ReportsFirst() == (pass == 0)) g->FrameUpdate();
    inPass_ = false;
}

// Applies one raw event, or puts it into deferred. Take down, up, down of one finger in a single
// frame: the first down presses, the up finds the contact still Began and waits, and the second
// down is deferred behind it. The next pass lifts the contact, then presses a new one, so order is
// kept and both presses are seen.
void InputManager::Process(const Raw& raw, std::vector<std::pair<int, std::int64_t>>& waiting,
                           std::vector<Raw>& deferred) {
    auto isWaiting = [&](int kind, std::int64_t source) {
        return std::find(waiting.begin(), waiting.end(), WaitKey(kind, source)) != waiting.end();
    };
    // Starts a wait: the release itself is deferred, and later events of the same source then go
    // through defer to stay behind it.
    auto wait = [&](int kind, std::int64_t source) {
        waiting.push_back(WaitKey(kind, source));
        deferred.push_back(raw);
    };
    auto defer = [&] { deferred.push_back(raw); };
    const int left = static_cast<int>(MouseButton::Left);

    switch (raw.type) {
        case RawType::TouchDown: {
            if (isWaiting(kTouch, raw.source)) return defer();
            // A second down of a finger that already has a contact is taken as a move, so one
            // finger never owns two contacts.
            if (Contact* c = FindContact(raw.source)) return Move(*c, raw.position, raw.value);
            return Press(raw.source, PointerKind::Touch, raw.position, raw.value);
        }
        case RawType::TouchMove: {
            if (isWaiting(kTouch, raw.source)) return defer();
            if (Contact* c = FindContact(raw.source)) Move(*c, raw.position, raw.value);
            return;
        }
        case RawType::TouchUp: {
            if (isWaiting(kTouch, raw.source)) return defer();
            for (std::size_t i = 0; i < contacts_.size(); ++i) {
                if (contacts_[i].finger != raw.source) continue;
                if (contacts_[i].pointer.phase == PointerPhase::Began) return wait(kTouch, raw.source);
                // Lift erases from contacts_, so the loop must not go on after it.
                return Lift(i, raw.code ? raw.position : contacts_[i].pointer.position);
            }
            return;
        }
        case RawType::MouseMove: {
            // Moves queue up only behind a waiting left release, as only the left button makes a
            // contact; otherwise the pointer would move before its own lift.
            if (isWaiting(kButton, left)) return defer();
            mousePosition_ = raw.position;
            if (Contact* c = FindContact(kMouseFinger)) Move(*c, raw.position, 1);
            return;
        }
        case RawType::MouseDown: {
            if (isWaiting(kButton, raw.code)) return defer();
            if (buttonHeld_[raw.code]) return;
            // Buttons are tracked even while input is off and the queries do the gating, so a
            // button still down when input comes back reads as held.
            buttonHeld_[raw.code] = true;
            buttonPressed_[raw.code] = true;
            mousePosition_ = raw.position;
            if (raw.code == left) Press(kMouseFinger, PointerKind::Mouse, raw.position, 1);
            return;
        }
        case RawType::MouseUp: {
            if (isWaiting(kButton, raw.code)) return defer();
            // An up without a recorded down is dropped and gives no release edge.
            if (!buttonHeld_[raw.code]) return;
            if (buttonPressed_[raw.code]) return wait(kButton, raw.code);
            buttonHeld_[raw.code] = false;
            buttonReleased_[raw.code] = true;
            if (raw.value != 0) mousePosition_ = raw.position;
            if (raw.code != left) return;
            for (std::size_t i = 0; i < contacts_.size(); ++i)
                if (contacts_[i].finger == kMouseFinger) return Lift(i, mousePosition_);
            return;
        }
        case RawType::Wheel: wheel_ += raw.value; return;
        case RawType::Text: return;  // taken by the pass itself
        case RawType::KeyDown: {
            if (isWaiting(kKey, raw.code)) return defer();
            if (keyHeld_[raw.code]) return;  // the platform's key repeat
            keyHeld_[raw.code] = true;
            keyPressed_[raw.code] = true;
            // Control characters are added as the press is processed, which puts them in order
            // with the composed text; key repeats have already returned above and add none.
            if (raw.code == static_cast<int>(Key::Backspace)) inputString_ += '\b';
            if (raw.code == static_cast<int>(Key::Return)) inputString_ += '\n';
            if (raw.code == static_cast<int>(Key::Escape) || raw.code == static_cast<int>(Key::Back))
                backPressed_ = true;
            return;
        }
        case RawType::KeyUp: {
            if (isWaiting(kKey, raw.code)) return defer();
            if (!keyHeld_[raw.code]) return;
            // A tap within one frame shows as pressed in this pass and as released in the next.
            if (keyPressed_[raw.code]) return wait(kKey, raw.code);
            keyHeld_[raw.code] = false;
            keyReleased_[raw.code] = true;
            return;
        }
    }
}

// Starts a contact. Pressed while input is off, it is still stored, but ignored: its later events
// find it and do nothing visible, even if input is switched on before it lifts.
void InputManager::Press(std::int64_t finger, PointerKind kind, glm::vec2 position, float pressure) {
    Contact c;
    c.finger = finger;
    Pointer& p = c.pointer;
    p.id = kind == PointerKind::Mouse ? Pointer::MouseId : FreeId();
    p.kind = kind;
    p.phase = PointerPhase::Began;
    p.position = p.previousPosition = p.pressPosition = position;
    p.pressure = pressure;
    p.pressTime = now_;
    c.ignored = !enabled();
    contacts_.push_back(std::move(c));
    if (!contacts_.back().ignored) Route(contacts_.back());
}

// The delta is measured from where the pointer stood at the start of the pass, so moves add up:
// from x 10 to 13 to 17 in one frame, recognisers get 3, then 7. A contact that is still Began
// keeps that phase.
void InputManager::Move(Contact& contact, glm::vec2 position, float pressure) {
    Pointer& p = contact.pointer;
    // Repeated reports of the same position and pressure reach nobody and leave the pointer
    // Stationary.
    if (p.position == position && p.pressure == pressure) return;
    p.position = position;
    p.pressure = pressure;
    p.delta = p.position - p.previousPosition;
    if (p.phase != PointerPhase::Began) p.phase = PointerPhase::Moved;
    if (contact.ignored) return;
    // Copies: a handler may switch input off, which changes the contact.
    Pointer view = p;
    std::vector<Ref<Gesture>> gestures = contact.gestures;
    Ref<InputLayer> layer = contact.layer;
    for (auto& g : gestures)
        if (g) g->UpdatePointer(view);
    Notify(layer, view);
}

void InputManager::Lift(std::size_t index, glm::vec2 position) {
    // Taken out of contacts_ before anyone is told, so a release handler that cancels all input
    // cannot cancel this pointer as well, and pointerCount() no longer includes it.
    Contact c = std::move(contacts_[index]);
    contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(index));
    // Either its cancellation was already reported or it was never shown, so there is no end to
    // report.
    if (c.ignored) return;
    Pointer& p = c.pointer;
    p.position = position;
    p.delta = p.position - p.previousPosition;
    p.phase = PointerPhase::Ended;
    ended_.push_back(p);
    // Every recogniser reports what it still owes before any of them hears of the lift, so that a
    // release handler sees the drag's last step already done.
    for (auto& g : c.gestures)
        if (g) g->FlushPointer(p);
    for (auto& g : c.gestures)
        if (g) g->RemovePointer(p, false);
    Notify(c.layer, p);
}

// Finds the claiming layer, then hands the new pointer to the enabled recognisers on the target
// and its ancestors, the target's own first, and last to the layer.
void InputManager::Route(Contact& contact) {
    Pointer view = contact.pointer;
    InputLayer* layer = nullptr;
    GameObject* target = HitLayers(view, &layer);
    // An unclaimed pointer stays in contacts_ and in pointers(); it simply has no layer or
    // recogniser to inform.
    if (!layer) return;
    // The hit test ran outside code; find the contact again rather than trust the reference.
    Contact* c = nullptr;
    for (auto& x : contacts_)
        if (x.pointer.id == view.id && !x.ignored) c = &x;
    if (!c) return;
    // Layer and recognisers are recorded before the first of them is called, so a cancel from
    // inside a handler can reach them.
    c->layer = layer;
    std::vector<Gesture*> found;
    for (GameObject* go = target; go;
         go = go->transform().parent() ? go->transform().parent()->gameObject() : nullptr)
        for (Gesture* g : go->GetComponents<Gesture>())
            if (g->isActiveAndEnabled()) found.push_back(g);
    for (Gesture* g : found) c->gestures.emplace_back(g);
    std::vector<Ref<Gesture>> gestures = c->gestures;
    Ref<InputLayer> claimed = layer;
    // Looked up by id each time: a recogniser's handler may cancel the pointer, and those after it
    // must then not receive it.
    auto stillLive = [&] {
        for (auto& x : contacts_)
            if (x.pointer.id == view.id) return !x.ignored;
        return false;
    };
    for (auto& g : gestures)
        if (g && stillLive()) g->AddPointer(view);
    if (stillLive()) Notify(claimed, view);
}

// Does nothing for a pointer that no layer claimed or whose layer was removed.
void InputManager::Notify(const Ref<InputLayer>& layer, const Pointer& pointer) {
    if (layer) World::Guard("input layer", layer.get(), [&] { layer->OnPointerChanged(pointer); });
}

// Returns the target of the first claim and sets claimedBy. A layer may claim without a target, so
// callers test claimedBy, not the result; it is left untouched when nobody claims.
GameObject* InputManager::HitLayers(const Pointer& pointer, InputLayer** claimedBy) {
    // Works on a sorted copy, since a hit test may switch layers on or off; that is also why each
    // layer is checked again before it is asked.
    std::vector<LayerEntry> order;
    for (const auto& e : layers_)
        if (e.layer) order.push_back(e);
    std::stable_sort(order.begin(), order.end(), [](const LayerEntry& a, const LayerEntry& b) {
        if (a.layer->priority != b.layer->priority) return a.layer->priority > b.layer->priority;
        return a.order < b.order;
    });
    for (const auto& entry : order) {
        const Ref<InputLayer>& layer = entry.layer;
        if (!layer || !layer->isActiveAndEnabled()) continue;
        InputLayer::Hit hit;
        World::Guard("input layer hit test", layer.get(), [&] { hit = layer->HitTest(pointer); });
        if (!hit.claimed) continue;
        *claimedBy = layer.get();
        return hit.target;
    }
    return nullptr;
}

void InputManager::RouteWheel(float notches) {
    // A made-up pointer for the hit test only: it never enters contacts_, and the claiming layer
    // gets no OnPointerChanged for it.
    Pointer probe;
    probe.id = Pointer::MouseId;
    probe.kind = PointerKind::Mouse;
    probe.phase = PointerPhase::Stationary;
    probe.position = probe.previousPosition = probe.pressPosition = mousePosition_;
    probe.pressTime = now_;
    InputLayer* layer = nullptr;
    GameObject* target = HitLayers(probe, &layer);
    if (!layer) return;
    std::vector<Ref<TransformGesture>> found;
    for (GameObject* go = target; go;
         go = go->transform().parent() ? go->transform().parent()->gameObject() : nullptr)
        for (TransformGesture* g : go->GetComponents<TransformGesture>())
            if (g->isActiveAndEnabled()) found.emplace_back(g);
    // Notches multiply: at 1.1 per notch, two give 1.21 and minus one gives about 0.91.
    float scale = std::pow(wheelScalePerNotch, notches);
    // Checked again for each one, because an earlier scale may have led to a handler that disabled
    // this recogniser or all input.
    for (auto& g : found)
        if (g && g->isActiveAndEnabled() && enabled()) g->ApplyScale(mousePosition_, scale);
}

void InputManager::Cancel(Contact& contact) {
    if (contact.ignored) return;
    // Set before any call out, so a handler that cancels again returns at the check above and the
    // pointer is reported once.
    contact.ignored = true;
    Pointer p = contact.pointer;
    p.phase = PointerPhase::Cancelled;
    p.delta = glm::vec2{0};
    (inPass_ ? ended_ : cancelledBetweenPasses_).push_back(p);
    std::vector<Ref<Gesture>> gestures;
    // Emptied into a local list first, so the contact holds no recognisers while they are being
    // told.
    gestures.swap(contact.gestures);
    Ref<InputLayer> layer = contact.layer;
    contact.layer = nullptr;
    for (auto& g : gestures)
        if (g) g->RemovePointer(p, true);
    Notify(layer, p);
}

void InputManager::CancelAll() {
    // Contacts are marked, not erased: the finger is still down, and its later moves and lift must
    // match a contact instead of looking like new input.
    for (std::size_t i = 0; i < contacts_.size(); ++i) Cancel(contacts_[i]);
    RebuildFrame();
}

// --- Registration

void InputManager::AddLayer(InputLayer* layer) {
    for (const auto& e : layers_)
        if (e.layer.get() == layer) return;
    // The counter only grows, so a layer switched off and on again goes behind others of equal
    // priority.
    layers_.push_back({Ref<InputLayer>(layer), nextLayerOrder_++});
}

void InputManager::RemoveLayer(InputLayer* layer) {
    // Entries whose layer no longer exists are swept out along the way.
    std::erase_if(layers_, [layer](const LayerEntry& e) { return !e.layer || e.layer.get() == layer; });
    // Its pointers stay on the screen, but what they were doing stops.
    for (auto& c : contacts_) {
        if (c.layer.get() != layer) continue;
        // Only the copy sent to the recognisers says Cancelled. The contact is not ignored, so
        // pointers() goes on showing it as held, without a layer or recognisers.
        Pointer p = c.pointer;
        p.phase = PointerPhase::Cancelled;
        std::vector<Ref<Gesture>> gestures;
        gestures.swap(c.gestures);
        c.layer = nullptr;
        for (auto& g : gestures)
            if (g) g->RemovePointer(p, true);
    }
}

void InputManager::AddGesture(Gesture* gesture) {
    // Registering twice has no effect; a duplicate would get its frame update twice per pass.
    for (const auto& g : gestures_)
        if (g.get() == gesture) return;
    gestures_.emplace_back(gesture);
}

void InputManager::RemoveGesture(Gesture* gesture) {
    std::erase_if(gestures_, [gesture](const Ref<Gesture>& g) { return !g || g.get() == gesture; });
}

// --- Queries

InputManager::Contact* InputManager::FindContact(std::int64_t finger) {
    for (auto& c : contacts_)
        if (c.finger == finger) return &c;
    return nullptr;
}

// Smallest id in use nowhere, counting pointers that ended this frame or wait to be reported as
// cancelled. If 0 lifts and a finger goes down in the same pass, the new one gets 1, so readers do
// not confuse the two.
int InputManager::FreeId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(contacts_.begin(), contacts_.end(), [id](const Contact& c) { return c.pointer.id == id; }) ||
                    std::any_of(ended_.begin(), ended_.end(), [id](const Pointer& p) { return p.id == id; }) ||
                    std::any_of(cancelledBetweenPasses_.begin(), cancelledBetweenPasses_.end(),
                                [id](const Pointer& p) { return p.id == id; });
        if (!used) return id;
    }
}

void InputManager::RebuildFrame() {
    frame_.clear();
    for (const auto& c : contacts_)
        if (!c.ignored) frame_.push_back(c.pointer);
    frame_.insert(frame_.end(), ended_.begin(), ended_.end());
}

// Held pointers come first in frame_, so when the mouse is released and pressed again in one
// frame, its shared id finds the new press. The result is valid until the next rebuild.
const Pointer* InputManager::FindPointer(int id) const {
    for (const auto& p : frame_)
        if (p.id == id) return &p;
    return nullptr;
}

// Counts contacts_ directly, so it is current even between two rebuilds of frame_.
int InputManager::pointerCount() const {
    return static_cast<int>(std::count_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return !c.ignored; }));
}

// In all six queries the index test comes first: -1 for an unknown button or key must not reach
// the array.
bool InputManager::MouseButtonHeld(MouseButton button) const {
    int i = ButtonIndex(button);
    return i >= 0 && enabled() && buttonHeld_[i];
}

bool InputManager::MouseButtonPressed(MouseButton button) const {
    int i = ButtonIndex(button);
    return i >= 0 && enabled() && buttonPressed_[i];
}

bool InputManager::MouseButtonReleased(MouseButton button) const {
    int i = ButtonIndex(button);
    return i >= 0 && enabled() && buttonReleased_[i];
}

bool InputManager::KeyHeld(Key key) const {
    int i = KeyIndex(key);
    return i >= 0 && enabled() && keyHeld_[i];
}

bool InputManager::KeyPressed(Key key) const {
    int i = KeyIndex(key);
    return i >= 0 && enabled() && keyPressed_[i];
}

// Can be true together with KeyPressed: a key held from an earlier frame that goes up and down
// again in one frame gives both edges and still reads as held.
bool InputManager::KeyReleased(Key key) const {
    int i = KeyIndex(key);
    return i >= 0 && enabled() && keyReleased_[i];
}

}  // namespace engine
