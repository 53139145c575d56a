#pragma once

#include "engine/tasks/Task.h"

#include <functional>

namespace engine {

// Whether the device has a network connection, as the advert and remote-configuration flows ask
// before they try something that needs one. A phone answers from the system's connection state;
// the desktop has no such state and asks the network instead: the probe fetches a well-known page
// through the HTTP client (https, the environment's proxies, a 3 s time-out) off the main thread,
// and the answer is kept for half a minute.
class NetworkReachability {
public:
    enum class State { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
    // Blocking; runs off the main thread.
    using Probe = std::function<State()>;

    static constexpr const char* DefaultProbeAddress = "https://example.com/";
    static constexpr double AnswerLifetimeSeconds = 30;

    // The last answer; never blocks. A missing or stale answer starts a probe in the background
    // and the call answers with what it knew (reachable before the first probe has answered, so
    // that a slow network never turns an attempt away by itself).
    static State internetReachability();
    // A fresh answer: a probe off the main thread unless the last one is younger than the lifetime.
    static Task<State> CheckAsync();
    static bool IsReachable(State state) { return state != State::NotReachable; }

    // Replaces the probe (a phone's connection state, tests); none restores the desktop's.
    static void SetProbe(Probe probe);
    // Forgets the last answer.
    static void Forget();

    // The desktop's probe: a GET of DefaultProbeAddress through HttpClient::Default(); any answer
    // with a status means a connection.
    static State ProbeNetwork();
};

}  // namespace engine
