/*
 * Keeps one process-wide list of event methods and calls the matching ones on an object's
 * components. Add appends to the list, and Send takes, for each component, the first entry whose
 * name and type test both match.
 */
#include "engine/anim/AnimationEventMethods.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Entry {
    std::string function;
    bool (*accepts)(Component&);
    std::function<void(Component&, const AnimationEvent&)> invoke;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void AnimationEventMethods::Add(const std::string& function, bool (*accepts)(Component&), Invoker invoker) {
    Entries().push_back({function, accepts, std::move(invoker)});
}

bool AnimationEventMethods::IsRegistered(const std::string& function) {
    for (const auto& e : Entries())
        if (e.function == function) return true;
    return false;
}

int AnimationEventMethods::Send(GameObject& target, const AnimationEvent& event) {
    int called = 0;
    // A receiver may destroy the target, so this is asked after each component, before the
    // component list is read again.
    Ref<GameObject> alive(&target);
    // By index: a receiver may add components to the object.
    for (size_t i = 0; i < target.components().size(); ++i) {
        Component* c = target.components()[i].get();
        if (c->IsDestroyed()) continue;
        for (const auto& e : Entries()) {
            if (e.function != event.functionName || !e.accepts(*c)) continue;
            // Counted before the call, so a receiver that throws still counts as called.
            ++called;
            World::Guard(event.functionName.c_str(), c, [&] { e.invoke(*c, event); });
            break;  // one call per component, even when a base and a subclass both registered
        }
        if (!alive.alive()) break;
    }
    return called;
}

}  // namespace engine
