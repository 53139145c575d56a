#pragma once

#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Ref.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Gesture;
class InputLayer;
class GameObject;

// The engine's input: raw touches, mouse and keys in, pointers, gesture events and per-frame
// queries out. One per engine (Engine::input()); it updates once per frame before the components'
// Update, so everything a component reads in Update belongs to the same frame.
//
// Raw input (from the platform's event pump, or a test script) is queued and takes effect at the
// next update. A pointer that goes down is offered to the enabled input layers by priority; the
// first layer that claims it hands it to the gesture recognisers on its target object and that
// object's parents, and only those see it for the rest of its life. A release that arrives in the
// same frame as its press waits for the next frame, so that every pointer is down for at least one
// frame and no press is lost between two frames.
//
// The game's input switch (SetEnabled) gates everything: switched off, every pointer is cancelled
// (its recognisers stop without firing), and until it is switched on again no pointer, key, back key
// or pointer press is reported. A finger held through the switch stays ignored until it lifts.
//
// Main thread only: the platform pumps its events on the main thread between frames.
class InputManager {
public:
    InputManager();
    ~InputManager();
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // The input of the running engine.
    static InputManager& Current();
    static InputManager* CurrentOrNull();

    // The game's switch; it outlives engines, like the screen's facts. Switching off cancels at once.
    static void SetEnabled(bool enabled);
    static bool enabled();

    // --- Raw input, in screen pixels with the origin at the bottom left. `finger` is the platform's
    // identity of a touch; the pointer gets its own id.
    void TouchDown(std::int64_t finger, glm::vec2 position, float pressure = 1);
    void TouchMove(std::int64_t finger, glm::vec2 position, float pressure = 1);
    void TouchUp(std::int64_t finger, glm::vec2 position);
    void MouseMove(glm::vec2 position);
    void MouseDown(MouseButton button, glm::vec2 position);
    void MouseUp(MouseButton button, glm::vec2 position);
    // Wheel notches at the mouse position, positive away from the user: a pinch about the cursor,
    // spreading (zooming in) for positive notches.
    void MouseWheel(float notches);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Text the platform composed from key presses (UTF-8, already in the keyboard's layout).
    void TextInput(std::string_view utf8);

    // The frame's input pass, at the frame's real time (called by the engine).
    void Update(double now);
    double frameTime() const { return now_; }

    // --- This frame.
    // The pointers held (in the order they went down), then those that ended or were cancelled this frame.
    const std::vector<Pointer>& pointers() const { return frame_; }
    const Pointer* FindPointer(int id) const;
    // Pointers held on the screen (ended and cancelled ones not counted).
    int pointerCount() const;

    glm::vec2 mousePosition() const { return mousePosition_; }
    bool MouseButtonHeld(MouseButton button) const;
    bool MouseButtonPressed(MouseButton button) const;   // went down this frame
    bool MouseButtonReleased(MouseButton button) const;  // went up this frame

    bool KeyHeld(Key key) const;
    bool KeyPressed(Key key) const;   // went down this frame
    bool KeyReleased(Key key) const;  // went up this frame
    // The back key (Escape, or a phone's back button) went down this frame.
    bool backKeyPressed() const { return enabled() && backPressed_; }

    // Once per frame with the pointers that went down in it (before the recognisers' frame events).
    Event<const std::vector<Pointer>&> onPointersPressed;
    // The back key went down.
    Event<> onBackKeyPressed;

    // The text typed this frame, in order, as UTF-8: the platform's composed characters, with
    // '\b' for each Backspace press and '\n' for each Return press among them. Empty while input
    // is off.
    const std::string& inputString() const;

    // A text field asks for text entry while it has the focus (a phone shows its keyboard); the
    // platform layer installs what does it. Nothing happens without a listener.
    static void RequestTextInput(bool active);
    static bool textInputRequested();
    static void SetTextInputListener(std::function<void(bool)> listener);

    // Wheel notches turned this frame (0 while input is off); the UI scrolls by them.
    float wheelNotches() const { return enabled() ? wheel_ : 0.0f; }

    // How much one wheel notch scales.
    float wheelScalePerNotch = 1.1f;

    // --- Called by layers and recognisers as they are switched on and off.
    void AddLayer(InputLayer* layer);
    void RemoveLayer(InputLayer* layer);
    void AddGesture(Gesture* gesture);
    void RemoveGesture(Gesture* gesture);

    // Cancels every pointer for its layers and recognisers at once; the pointers stay ignored until
    // they lift. Outside the input pass they leave the frame's pointers at once and are reported as
    // cancelled by the next pass.
    void CancelAll();

private:
    enum class RawType { TouchDown, TouchMove, TouchUp, MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp, Text };
    struct Raw {
        RawType type;
        std::int64_t source = 0;  // finger, mouse button or key: what a deferred release waits on
        glm::vec2 position{0};
        float value = 1;          // pressure or wheel notches
        int code = 0;             // mouse button or key; for text, its index in queuedText_
    };
    // One contact on the screen, from its press until it lifts.
    struct Contact {
        std::int64_t finger = 0;
        Pointer pointer;
        bool ignored = false;  // cancelled, or pressed while input was off
        Ref<InputLayer> layer;
        std::vector<Ref<Gesture>> gestures;
    };
    struct LayerEntry {
        Ref<InputLayer> layer;
        long long order;
    };

    void Process(const Raw& raw, std::vector<std::pair<int, std::int64_t>>& waiting, std::vector<Raw>& deferred);
    void Press(std::int64_t finger, PointerKind kind, glm::vec2 position, float pressure);
    void Move(Contact& contact, glm::vec2 position, float pressure);
    void Lift(std::size_t index, glm::vec2 position);
    void Route(Contact& contact);
    void Cancel(Contact& contact);
    void RouteWheel(float notches);
    static void Notify(const Ref<InputLayer>& layer, const Pointer& pointer);
    GameObject* HitLayers(const Pointer& pointer, InputLayer** claimedBy);
    Contact* FindContact(std::int64_t finger);
    int FreeId() const;
    void RebuildFrame();

    std::vector<Raw> queue_;
    std::vector<std::string> queuedText_;
    std::vector<Contact> contacts_;
    std::vector<Pointer> ended_;   // lifted or cancelled this frame
    std::vector<Pointer> cancelledBetweenPasses_;  // to be reported as cancelled by the next pass
    bool inPass_ = false;
    std::vector<Pointer> frame_;   // what pointers() shows
    std::vector<LayerEntry> layers_;
    long long nextLayerOrder_ = 0;
    std::vector<Ref<Gesture>> gestures_;
    double now_ = 0;
    glm::vec2 mousePosition_{0};
    float wheel_ = 0;
    std::string inputString_;
    bool backPressed_ = false;
    std::array<bool, static_cast<int>(Key::Count)> keyHeld_{};
    std::array<bool, static_cast<int>(Key::Count)> keyPressed_{};
    std::array<bool, static_cast<int>(Key::Count)> keyReleased_{};
    std::array<bool, static_cast<int>(MouseButton::Count)> buttonHeld_{};
    std::array<bool, static_cast<int>(MouseButton::Count)> buttonPressed_{};
    std::array<bool, static_cast<int>(MouseButton::Count)> buttonReleased_{};
};

}  // namespace engine
