#include "services/NembusDispatcher.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <atomic>
#include <mutex>

namespace plyfold {
namespace {

std::mutex& QueueLock() {
    static std::mutex lock;
    return lock;
}
std::vector<NembusDispatcher::Job>& Waiting() {
    static std::vector<NembusDispatcher::Job> waiting;
    return waiting;
}
// Read without the lock on every frame, so that an empty queue costs nothing.
std::atomic<bool> g_jobsWaiting{false};
// Whether a dispatcher lives; other threads test this, never the scene handle.
std::atomic<bool> g_exists{false};
engine::Ref<NembusDispatcher>& Stored() {
    static engine::Ref<NembusDispatcher> instance;
    return instance;
}

}  // namespace

void NembusDispatcher::Initialize() {
    if (Stored()) return;
    auto* go = engine::GameObject::Create("NembusDispatcher");
    Stored() = go->AddComponent<NembusDispatcher>();
    engine::DontDestroyOnLoad(go);
    g_exists = true;
}

NembusDispatcher* NembusDispatcher::instance() {
    return Stored().get();
}

void NembusDispatcher::RunOnMainThread(Job job) {
    if (!g_exists)
        engine::Log::Error("[NembusDispatcher] Please run Initialize() before calling RunOnMainThread");
    std::lock_guard lock(QueueLock());
    Waiting().push_back(std::move(job));
    g_jobsWaiting = true;
}

size_t NembusDispatcher::WaitingCount() {
    std::lock_guard lock(QueueLock());
    return Waiting().size();
}

void NembusDispatcher::DiscardWaitingForTests() {
    std::lock_guard lock(QueueLock());
    Waiting().clear();
    g_jobsWaiting = false;
}

void NembusDispatcher::Teardown() {
    if (Stored().get() == this) g_exists = false;
}

void NembusDispatcher::Update() {
    if (!g_jobsWaiting) return;
    {
        std::lock_guard lock(QueueLock());
        executing_.swap(Waiting());
        g_jobsWaiting = false;
    }
    // Outside the lock: a job may queue more work (it lands in the waiting list for next frame).
    // Each job is guarded, so one failing service callback does not drop the rest of the batch.
    for (auto& job : executing_)
        if (job) engine::World::Guard("NembusDispatcher job", this, job);
    executing_.clear();
}

}  // namespace plyfold
