#pragma once

#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// Runs the step routines of components: the first step at start, later steps after the
// frame's Update (or at the end of the frame for WaitForEndOfFrame). A routine whose owner is
// disabled or destroyed stops; a failure inside a step is logged and ends the routine.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    static RoutineRunner& Current();
    static RoutineRunner* CurrentOrNull();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    bool IsRunning(const RoutineHandle& handle) const;
    size_t runningCount() const;

    void RunUpdatePass();
    void RunEndOfFramePass();

private:
    struct Entry {
        uint64_t id;
        Ref<Component> owner;
        std::vector<std::shared_ptr<Routine>> stack;  // innermost last
        YieldInstruction wait;
        double waitStart = 0;
        int64_t waitFrame = 0;
        bool stopped = false;
    };
    // Advances the entry until it yields a wait; false when it has ended.
    bool Step(Entry& e);
    bool IsReady(const Entry& e, bool endOfFrame) const;
    void RunPass(bool endOfFrame);

    std::vector<std::shared_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
