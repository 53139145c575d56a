/*
 * Answers reachability from one cached probe result, shared under one mutex by both ways of
 * asking. internetReachability returns what is cached and refreshes a stale answer on a worker
 * thread, while CheckAsync awaits a probe of its own and then stores the result.
 */
#include "engine/platform/NetworkReachability.h"

#include "engine/assets/BackgroundWork.h"
#include "engine/platform/HttpClient.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Cache {
    std::mutex lock;
    NetworkReachability::Probe probe;
    std::optional<NetworkReachability::State> state;
    SteadyClock::time_point answeredAt;
    // The background probe of internetReachability; joined before the next one and at exit.
    std::thread worker;
    // Set before the worker starts and cleared once its answer is stored, so at most one worker
    // runs.
    bool probing = false;
    // Destroying a std::thread that is still joinable ends the process, so exit waits for a
    // running probe.
    ~Cache() {
        if (worker.joinable()) worker.join();
    }
};

Cache& C() {
    static Cache cache;
    return cache;
}

// The caller holds the lock. An answer 29 s old still counts, one of 30 s does not.
bool Fresh(const Cache& c) {
    return c.state && SteadyClock::now() - c.answeredAt <
                          std::chrono::duration<double>(NetworkReachability::AnswerLifetimeSeconds);
}

NetworkReachability::Probe CurrentProbe() {
    std::lock_guard lock(C().lock);
    return C().probe ? C().probe : NetworkReachability::Probe(&NetworkReachability::ProbeNetwork);
}

void Remember(NetworkReachability::State state) {
    std::lock_guard lock(C().lock);
    C().state = state;
    C().answeredAt = SteadyClock::now();
}

}  // namespace

NetworkReachability::State NetworkReachability::ProbeNetwork() {
    HttpRequest request;
    request.url = DefaultProbeAddress;
    request.maxBodyBytes = 80;
    request.connectTimeoutSeconds = 3;
    request.timeoutSeconds = 3;
    HttpResponse response = HttpClient::Default()->Get(request);
    return response.completed ? State::ReachableViaLocalAreaNetwork : State::NotReachable;
}

NetworkReachability::State NetworkReachability::internetReachability() {
    Cache& c = C();
    std::lock_guard lock(c.lock);
    if (!Fresh(c) && !c.probing) {
        // Joining under the lock cannot deadlock: seeing probing false here means the worker has
        // already released the lock for the last time.
        if (c.worker.joinable()) c.worker.join();  // done: probing is cleared only at its end
        c.probing = true;
        // The worker gets its own copy and runs it without the lock, so callers are not held up by
        // the network.
        Probe probe = c.probe ? c.probe : Probe(&NetworkReachability::ProbeNetwork);
        c.worker = std::thread([probe] {
            State state = probe();
            std::lock_guard done(C().lock);
            C().state = state;
            C().answeredAt = SteadyClock::now();
            C().probing = false;
        });
    }
    return c.state.value_or(State::ReachableViaLocalAreaNetwork);
}

Task<NetworkReachability::State> NetworkReachability::CheckAsync() {
    {
        // The block releases the lock before the co_await; a mutex held across it could be
        // unlocked on another thread.
        std::lock_guard lock(C().lock);
        if (Fresh(C())) co_return *C().state;
    }
    // Named, not a temporary of the co_await: the compiler destroys such temporaries twice.
    std::function<State()> probe = CurrentProbe();
    Task<State> probing = RunInBackground<State>(probe);
    State state = co_await probing;
    Remember(state);
    co_return state;
}

void NetworkReachability::SetProbe(Probe probe) {
    std::lock_guard lock(C().lock);
    C().probe = std::move(probe);
    C().state.reset();
}

void NetworkReachability::Forget() {
    std::lock_guard lock(C().lock);
    C().state.reset();
}

}  // namespace engine
