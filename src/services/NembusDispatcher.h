#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace plyfold {

// The in-house service library's main-thread job queue. Outside services call back on threads of
// their own; RunOnMainThread may be called from any of them and queues the job under one lock,
// and the dispatcher runs every queued job on the main thread in its next Update, in the order
// queued. A job queued while the batch runs (also by a job of that batch) waits for the next frame.
class NembusDispatcher : public engine::Component {
public:
    using Job = std::function<void()>;

    // Creates the dispatcher's scene object "NembusDispatcher", kept across scene loads, unless a
    // dispatcher exists. Start-up calls it before anything else.
    static void Initialize();
    // Any thread. Before Initialize the job is queued all the same, with an error logged.
    static void RunOnMainThread(Job job);
    // The one dispatcher; nullptr before Initialize.
    static NembusDispatcher* instance();
    // Jobs queued and not yet run.
    static size_t WaitingCount();
    // Drops the jobs queued and not yet run (tests that start from an empty queue).
    static void DiscardWaitingForTests();

protected:
    void Update() override;
    void Teardown() override;

private:
    // The batch being run; kept on the instance so a job that queues another never touches it.
    std::vector<Job> executing_;
};

}  // namespace plyfold
