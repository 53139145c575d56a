#pragma once

#include "engine/anim/AnimationEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The methods clip events may call, by name. A clip event names a method; the animator calls it
// on every component of its object whose class registered a method of that name (a class and
// its subclasses). Registration happens at start-up on the main thread:
//
//     engine::AnimationEventMethods::Register<plyfold::AnimationEventReceiver>(
//         "OnEventTriggered", &plyfold::AnimationEventReceiver::OnEventTriggered);
class AnimationEventMethods {
public:
    template <class T>
    static void Register(const std::string& function, void (T::*method)(const std::string&)) {
        Add(function, &Accepts<T>, [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e.stringParameter); });
    }
    template <class T>
    static void Register(const std::string& function, void (T::*method)(const AnimationEvent&)) {
        Add(function, &Accepts<T>, [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e); });
    }
    template <class T>
    static void Register(const std::string& function, void (T::*method)()) {
        Add(function, &Accepts<T>, [method](Component& c, const AnimationEvent&) { (static_cast<T&>(c).*method)(); });
    }

    // Calls the event's method on each component of `target` that has it, in component order; a
    // receiver that throws is logged and the others still run. Returns how many were called.
    static int Send(GameObject& target, const AnimationEvent& event);
    static bool IsRegistered(const std::string& function);

private:
    using Invoker = std::function<void(Component&, const AnimationEvent&)>;
    template <class T>
    static bool Accepts(Component& c) {
        return dynamic_cast<T*>(&c) != nullptr;
    }
    static void Add(const std::string& function, bool (*accepts)(Component&), Invoker invoker);
};

}  // namespace engine
