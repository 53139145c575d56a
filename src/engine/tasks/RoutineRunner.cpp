/*
 * Drives component routines through an update pass and an end-of-frame pass. Each entry holds a
 * stack of nested routines: Step advances the innermost until one yields a wait and records that
 * wait, and IsReady tests it in later passes. Stopping only sets a flag; stopped entries leave the
 * list at the end of a pass, so the list does not shrink while steps are running.
 */
#include "engine/tasks/RoutineRunner.h"

#include "engine/core/Exception.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace engine {
namespace {
RoutineRunner* g_current = nullptr;
}

RoutineRunner::RoutineRunner() {
    if (!g_current) g_current = this;
}

RoutineRunner::~RoutineRunner() {
    if (g_current == this) g_current = nullptr;
}

RoutineRunner& RoutineRunner::Current() {
    if (!g_current) throw InvalidOperationException("No routine runner: create an engine::Engine first.");
    return *g_current;
}

RoutineRunner* RoutineRunner::CurrentOrNull() { return g_current; }

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    if (!owner || !owner->isActiveAndEnabled() || !routine.valid()) return {};
    auto e = std::make_shared<Entry>();
    e->id = nextId_++;
    e->owner = owner;
    e->stack.push_back(std::make_shared<Routine>(std::move(routine)));
    // Listed before its first step, so that a StopAll for the owner made inside that step finds
    // the entry; Step then sees the flag.
    entries_.push_back(e);
    // The first step runs now, inside the caller's frame.
    if (!Step(*e)) e->stopped = true;
    return RoutineHandle{e->id};
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    for (auto& e : entries_)
        if (e->id == handle.id) e->stopped = true;
}

void RoutineRunner::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner.get() == owner) e->stopped = true;
}

bool RoutineRunner::IsRunning(const RoutineHandle& handle) const {
    for (auto& e : entries_)
        if (e->id == handle.id) return !e->stopped;
    return false;
}

size_t RoutineRunner::runningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; }));
}

bool RoutineRunner::Step(Entry& e) {
    while (!e.stack.empty()) {
        auto top = e.stack.back();
        bool more;
        try {
            more = top->MoveNext();
        } catch (...) {
            LogCaughtException(std::current_exception(),
                               (e.owner ? e.owner->TypeName() : std::string("a component")) + " routine");
            // A failure in a nested routine ends the whole entry; the parent routine does not get
            // the exception.
            return false;
        }
        if (e.stopped) return false;  // the step stopped its own routine
        if (!more) {
            e.stack.pop_back();
            continue;  // the parent resumes in the same frame, as nested routines do
        }
        YieldInstruction& y = top->Current();
        if (auto* nested = std::get_if<std::shared_ptr<Routine>>(&y)) {
            // The nested routine takes its first step in this same call. With A on the stack and B
            // pushed, B runs until it ends, then is popped and A continues.
            e.stack.push_back(*nested);
            continue;
        }
        e.wait = y;
        e.waitStart = 0;
        if (std::holds_alternative<WaitForSeconds>(y)) e.waitStart = Time::time();
        if (std::holds_alternative<WaitForSecondsRealtime>(y)) e.waitStart = Time::realtimeSinceStartup();
        e.waitFrame = Time::frameCount();
        return true;
    }
    return false;
}

bool RoutineRunner::IsReady(const Entry& e, bool endOfFrame) const {
    bool wantsEnd = std::holds_alternative<WaitForEndOfFrame>(e.wait);
    if (wantsEnd != endOfFrame) return false;
    if (endOfFrame) return true;
    // An ordinary wait yielded in frame 10 is ready in frame 11 at the earliest, even
    // WaitForSeconds{0}. End-of-frame waits returned above, so they can end in the frame that
    // yielded them.
    if (Time::frameCount() <= e.waitFrame) return false;
    // A 0.5 second wait yielded at time 2.0 is ready once the time reaches 2.5.
    if (auto* w = std::get_if<WaitForSeconds>(&e.wait)) return Time::time() >= e.waitStart + w->seconds;
    if (auto* w = std::get_if<WaitForSecondsRealtime>(&e.wait))
        return Time::realtimeSinceStartup() >= e.waitStart + w->seconds;
    // An empty condition counts as fulfilled, here and in WaitWhileTrue, since calling an empty
    // std::function would throw.
    if (auto* w = std::get_if<WaitUntilTrue>(&e.wait)) return !w->condition || w->condition();
    if (auto* w = std::get_if<WaitWhileTrue>(&e.wait)) return !w->condition || !w->condition();
    return true;
}

void RoutineRunner::RunPass(bool endOfFrame) {
    // Routines started during the pass wait for the next one: walk a snapshot.
    auto snapshot = entries_;
    for (auto& e : snapshot) {
        if (e->stopped) continue;
        // Disabling the owner ends the routine rather than pausing it: enabling it again does not
        // bring the routine back.
        if (!e->owner.alive() || !e->owner->isActiveAndEnabled()) {
            e->stopped = true;
            continue;
        }
        bool ready;
        try {
            ready = IsReady(*e, endOfFrame);
        } catch (...) {
            LogCaughtException(std::current_exception(), "routine wait condition");
            e->stopped = true;
            continue;
        }
        if (ready && !Step(*e)) e->stopped = true;
    }
    std::erase_if(entries_, [](auto& e) { return e->stopped; });
}

void RoutineRunner::RunUpdatePass() { RunPass(false); }
void RoutineRunner::RunEndOfFramePass() { RunPass(true); }

}  // namespace engine
