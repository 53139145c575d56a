// Whether the device is online, as the advert and remote-configuration flows ask it.
#include "engine/platform/NetworkReachability.h"

#include "engine/platform/HttpClient.h"
#include "support/EngineFixture.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using engine::NetworkReachability;
using State = NetworkReachability::State;

namespace {

// Puts a counting probe in place of the network one, so that tests choose the answer and see when
// and on which thread it was asked for.
class Reachability : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Stored before the probe is set, because the probe reads it from another thread.
        mainThread = std::this_thread::get_id();
        NetworkReachability::SetProbe([this] {
            ++probes;
            offMain = std::this_thread::get_id() != mainThread;
            return answer.load();
        });
    }
    void TearDown() override {
        // Back to what every test binary starts with: online, without asking the network.
        NetworkReachability::SetProbe([] { return State::ReachableViaLocalAreaNetwork; });
        // Comes after the probe is replaced, as the old one points into this fixture.
        EngineTest::TearDown();
    }
    // Runs frames until the task completes, with a pause of 1 ms so the probe's thread can work.
    // After 200 rounds it gives up and records a failure.
    State Check() {
        engine::Task<State> task = NetworkReachability::CheckAsync();
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    std::thread::id mainThread;
    // Atomic, like the two below, because the probe runs on another thread while the test reads
    // and sets them.
    std::atomic<int> probes{0};
    std::atomic<bool> offMain{false};
    // Starts as the opposite of the online guess, so a real answer can be told from an assumed
    // one.
    std::atomic<State> answer{State::NotReachable};
};

struct FixedClient : engine::HttpClient {
    bool online = false;
    std::string asked;
    std::mutex lock;
    engine::HttpResponse Get(const engine::HttpRequest& request) override {
        std::lock_guard guard(lock);
        asked = request.url;
        engine::HttpResponse response;
        response.completed = online;
        // Online answers with a server error on purpose: even 503 proves a connection. Offline
        // there is no status, hence 0.
        response.statusCode = online ? 503 : 0;
        return response;
    }
};

}  // namespace

TEST_F(Reachability, AFreshAnswerIsKeptAndTheProbeRunsOffTheMainThread) {
    EXPECT_EQ(Check(), State::NotReachable);
    EXPECT_EQ(probes.load(), 1);
    EXPECT_TRUE(offMain.load());
    // The network changes, but the kept answer still holds for both the task and the quick query;
    // only Forget makes the next check probe again.
    answer = State::ReachableViaLocalAreaNetwork;
    EXPECT_EQ(Check(), State::NotReachable) << "half a minute of the last answer";
    EXPECT_EQ(NetworkReachability::internetReachability(), State::NotReachable);
    EXPECT_EQ(probes.load(), 1);
    NetworkReachability::Forget();
    EXPECT_EQ(Check(), State::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(probes.load(), 2);
}

TEST_F(Reachability, WithoutAnAnswerTheQuickQueryAssumesOnlineAndAsksInTheBackground) {
    EXPECT_TRUE(NetworkReachability::IsReachable(NetworkReachability::internetReachability()));
    // The quick query does not wait, so it is repeated for up to about 2 seconds until the
    // background answer arrives. Asking again meanwhile must not start a second probe, as the
    // count below shows.
    for (int i = 0; i < 2000 && NetworkReachability::internetReachability() != State::NotReachable; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(NetworkReachability::internetReachability(), State::NotReachable);
    EXPECT_EQ(probes.load(), 1);
}

TEST_F(Reachability, TheDesktopProbeAsksAWellKnownHttpsPage) {
    auto client = std::make_shared<FixedClient>();
    engine::HttpClient::SetDefault(client);
    // Called directly, past the fixture's probe and the kept answer.
    EXPECT_EQ(NetworkReachability::ProbeNetwork(), State::NotReachable);
    client->online = true;
    EXPECT_EQ(NetworkReachability::ProbeNetwork(), State::ReachableViaLocalAreaNetwork)
        << "any answer with a status means a connection";
    EXPECT_EQ(client->asked, NetworkReachability::DefaultProbeAddress);
    EXPECT_EQ(client->asked.rfind("https://", 0), 0u);
    // Takes the fixed client out again, so that it does not answer for later tests.
    engine::HttpClient::SetDefault(nullptr);
}
